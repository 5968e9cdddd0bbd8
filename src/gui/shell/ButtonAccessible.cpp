/*
 * Presents a QPushButton to screen readers with its name, access key, state and press action all
 * read live from the button. The name is the caption with its mnemonic markers removed, and the
 * access key is Qt's mnemonic for that same caption. The press action and its key binding both go
 * through accessKey(), and pressing uses animateClick.
 */
#include "ButtonAccessible.h"

#include <QKeySequence>
#include <QPushButton>

ButtonAccessible::ButtonAccessible(QPushButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QPushButton *ButtonAccessible::button() const
{
    return static_cast<QPushButton *>(widget());
}

QString ButtonAccessible::accessKey() const
{
    return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
        // The caption without the "&" that marks its access key ("&&" stands for one "&").
        const QString caption = button()->text();
        QString name;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            // The "&" is skipped and the character after it is kept, so "Fish && &Chips" reads
            // "Fish & Chips". A lone "&" at the very end is dropped.
            if (caption[i] == QLatin1Char('&') && ++i == caption.size())
                break;
            name += caption[i];
        }
        return name;
    }
    if (t == QAccessible::Accelerator)
        return accessKey();
    return QAccessibleWidget::text(t);
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // These three flags are read from the button on each query, so a toggled button's checked
    // state is always current.
    state.pressed = button()->isDown();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    return state;
}

QStringList ButtonAccessible::actionNames() const
{
    return QStringList { pressAction() } + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // Like a key press, the click lands after the reader's call has returned.
        if (button()->isEnabled())
            button()->animateClick();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    // A caption without a mnemonic gives an empty key, and the base class answers instead.
    if (actionName == pressAction() && !accessKey().isEmpty())
        return { accessKey() };
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
