#include "FocusStyle.h"

#include "MultiLineTextBox.h"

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

void FocusStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if ((element == PE_PanelLineEdit || element == PE_IndicatorCheckBox) && edgesFaint(option->palette))
        drawEdge(option, painter);
}

void FocusStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ScrollBar || control == CC_ComboBox || control == CC_Slider) && edgesFaint(option->palette))
        drawEdge(option, painter);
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
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_ShapedFrame && edgesFaint(option->palette)
        && (qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const MultiLineTextBox *>(widget)))
        drawEdge(option, painter);
    // The frame of a folder or file list, or of a multi-line text box, whose caret alone is easy
    // to miss; what the frame holds is drawn inside it.
    if (element == CE_ShapedFrame && (option->state & State_HasFocus)
        && (qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const MultiLineTextBox *>(widget)))
        drawFocusMark(option, painter);
}

void FocusStyle::drawFocusMark(const QStyleOption *option, QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 2));
    // A two-pixel pen drawn along a rectangle one pixel inside the edge covers the outer two pixels.
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void FocusStyle::drawEdge(const QStyleOption *option, QPainter *painter)
{
    const bool enabled = option->state & State_Enabled;
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    const QColor window = option->palette.color(group, QPalette::Window);
    const QColor text = option->palette.color(group, QPalette::WindowText);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(mixed(window, text, enabled ? 0.75 : 0.45), 1, enabled ? Qt::SolidLine : Qt::DashLine));
    painter->drawRect(QRect(option->rect).adjusted(0, 0, -1, -1));
    painter->restore();
}

void FocusStyle::drawViewportFocusMark(QWidget *viewport)
{
    QPainter painter(viewport);
    painter.setPen(viewport->palette().color(QPalette::Active, QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(viewport->rect().adjusted(0, 0, -1, -1));
}
