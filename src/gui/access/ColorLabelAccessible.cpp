#include "ColorLabelAccessible.h"

#include "gui/widgets/ColorLabel.h"

#include <QTimer>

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
        // The click opens a modal dialog whose event loop would run inside the screen reader's call,
        // so the reader would wait until the dialog closed: answer first, click after (as Qt's own
        // buttons do with animateClick).
        QTimer::singleShot(0, label(), &ColorLabel::click);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList ColorLabelAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && !label()->shortcutText().isEmpty())
        return { label()->shortcutText() };
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
