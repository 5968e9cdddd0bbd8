/*
 * Reports a ColorLabel as a button or a graphic, depending on isPressable() at the moment the
 * reader asks. The press action is offered only while the label is pressable and enabled, and it
 * calls click(), which emits the same clicked() as the mouse.
 */
#include "ColorLabelAccessible.h"

#include "ColorLabel.h"

ColorLabelAccessible::ColorLabelAccessible(ColorLabel *label)
    : QAccessibleWidget(label, QAccessible::Graphic)
{
}

ColorLabel *ColorLabelAccessible::label() const
{
    return static_cast<ColorLabel *>(widget());
}

QAccessible::Role ColorLabelAccessible::role() const
{
    // Overrides the Graphic role given to the constructor, so setPressable() takes effect without
    // recreating this object.
    return label()->isPressable() ? QAccessible::Button : QAccessible::Graphic;
}

QStringList ColorLabelAccessible::actionNames() const
{
    if (!label()->isPressable() || !label()->isEnabled())
        return QAccessibleWidget::actionNames();
    return QStringList { pressAction() } + QAccessibleWidget::actionNames();
}

void ColorLabelAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && label()->isPressable() && label()->isEnabled()) {
        label()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList ColorLabelAccessible::keyBindingsForAction(const QString &actionName) const
{
    // The binding is shown even when the label is not pressable, as long as a shortcut text has
    // been set.
    if (actionName == pressAction() && !label()->shortcutText().isEmpty())
        return { label()->shortcutText() };
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
