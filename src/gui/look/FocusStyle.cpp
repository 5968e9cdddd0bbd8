#include "FocusStyle.h"

#include "gui/widgets/MultiLineTextBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor &color)
{
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The contrast ratio of two colours, 1 (the same) to 21 (black and white).
double contrast(const QColor &one, const QColor &other)
{
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QColor mixed(const QColor &from, const QColor &to, double part)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * part),
        float(from.greenF() + (to.greenF() - from.greenF()) * part),
        float(from.blueF() + (to.blueF() - from.blueF()) * part));
}

} // namespace

FocusStyle::FocusStyle(QStyle *base)
    : QProxyStyle(base)
{
}

bool FocusStyle::edgesFaint(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    // Styles draw field edges about this much darker than the window: 1.5 is where the eye
    // starts to lose them.
    return contrast(window, window.darker(140)) < 1.5;
}

double FocusStyle::contrastRatio(const QColor &one, const QColor &other)
{
    return contrast(one, other);
}

QColor FocusStyle::edgeColor(const QPalette &palette, bool enabled)
{
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    const QColor window = palette.color(group, QPalette::Window);
    const QColor base = palette.color(group, QPalette::Base);
    const QColor text = palette.color(group, QPalette::WindowText);
    if (!enabled)
        return mixed(window, text, 0.45);
    if (edgesFaint(palette))
        return mixed(window, text, 0.75);
    // A light palette: the lightest edge that still stands out 3:1 from the window and the field.
    for (double part = 0.3; part < 1.0; part += 0.05) {
        const QColor edge = mixed(window, text, part);
        if (contrast(edge, window) >= 3.2 && contrast(edge, base) >= 3.2)
            return edge;
    }
    return text;
}

QColor FocusStyle::focusColor(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor button = palette.color(QPalette::Active, QPalette::Button);
    // The highlight where it stands out 3:1 from every background the mark is drawn on; the text
    // colour otherwise (a dark palette's blue on dark grey).
    for (const QColor &mark : { palette.color(QPalette::Active, QPalette::Highlight),
             palette.color(QPalette::Active, QPalette::WindowText) }) {
        if (contrast(mark, window) >= 3.2 && contrast(mark, base) >= 3.2 && contrast(mark, button) >= 3.2)
            return mark;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

int FocusStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_DefaultFrameWidth && qobject_cast<const MultiLineTextBox *>(widget))
        return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void FocusStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit || element == PE_IndicatorCheckBox) {
        drawEdge(option, painter);
        if (option->state & State_HasFocus)
            drawFocusMark(option, painter);
    }
}

void FocusStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar || control == CC_ComboBox || control == CC_Slider) {
        drawEdge(option, painter);
        // The thumb stands out from its groove, whatever the palette.
        if (control == CC_ScrollBar) {
            QStyleOption thumb = *option;
            thumb.rect = subControlRect(control, option, SC_ScrollBarSlider, widget);
            if (thumb.rect.isValid())
                drawEdge(&thumb, painter);
        }
    }
    if ((control == CC_ScrollBar || control == CC_ComboBox) && (option->state & State_HasFocus))
        drawFocusMark(option, painter);
}

void FocusStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // A button with the focus is drawn as the one that takes Enter, as an auto-default button is;
    // the windows' buttons are not auto-default (no button is a window's default button).
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        button && element == CE_PushButton && !(button->features & QStyleOptionButton::Flat)) {
        QStyleOptionButton shown = *button;
        shown.features |= QStyleOptionButton::AutoDefaultButton;
        if (shown.state & State_HasFocus)
            shown.features |= QStyleOptionButton::DefaultButton;
        QProxyStyle::drawControl(element, &shown, painter, widget);
        drawEdge(option, painter);
        if (shown.state & State_HasFocus)
            drawFocusMark(option, painter);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    const bool framed
        = qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const MultiLineTextBox *>(widget);
    if (element == CE_ShapedFrame && framed)
        drawEdge(option, painter);
    // The frame of a folder or file list, or of a multi-line text box, whose caret alone is easy
    // to miss; what the frame holds is drawn inside it.
    if (element == CE_ShapedFrame && framed && (option->state & State_HasFocus))
        drawFocusMark(option, painter);
}

void FocusStyle::drawFocusMark(const QStyleOption *option, QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(focusColor(option->palette), 2));
    // Two pixels wide, just inside the control's edge: a two-pixel pen along a rectangle two
    // pixels inside covers the second and third pixels from the edge.
    painter->drawRect(QRectF(option->rect).adjusted(2, 2, -2, -2));
    painter->restore();
}

void FocusStyle::drawEdge(const QStyleOption *option, QPainter *painter)
{
    const bool enabled = option->state & State_Enabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(edgeColor(option->palette, enabled), 1, enabled ? Qt::SolidLine : Qt::DashLine));
    painter->drawRect(QRect(option->rect).adjusted(0, 0, -1, -1));
    painter->restore();
}

void FocusStyle::drawViewportFocusMark(QWidget *viewport)
{
    QPainter painter(viewport);
    painter.setPen(QPen(focusColor(viewport->palette()), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(viewport->rect()).adjusted(1, 1, -1, -1));
}
