#include "FocusStyle.h"

#include "MultiLineTextBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOption>

FocusStyle::FocusStyle(QStyle *base)
    : QProxyStyle(base)
{
}

void FocusStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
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

void FocusStyle::drawViewportFocusMark(QWidget *viewport)
{
    QPainter painter(viewport);
    painter.setPen(viewport->palette().color(QPalette::Active, QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(viewport->rect().adjusted(0, 0, -1, -1));
}
