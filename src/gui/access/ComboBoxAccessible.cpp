/*
 * Gives a screen reader a combo box whose name carries its chosen entry, whose state tells whether
 * its list is open, whose one child is the list view, and whose actions open or close that list.
 * Every method reads the combo box when called, so nothing is kept between calls.
 */
#include "ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

ComboBoxAccessible::ComboBoxAccessible(QComboBox *comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
}

QComboBox *ComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    // The value is the chosen entry alone; every other text goes through the name rule below or
    // the base class.
    if (t == QAccessible::Value)
        return comboBox()->currentText();
    // AT-SPI carries no value of a drop-down list, only its name (Qt announces a new choice as a
    // change of name), so the name holds the chosen entry after the list's purpose.
    const QString name = QAccessibleWidget::text(t);
    // With no entry chosen the name stays as it is; with no name of its own, the chosen entry
    // stands alone.
    if (t == QAccessible::Name && !comboBox()->currentText().isEmpty())
        return name.isEmpty() ? comboBox()->currentText() : name + QStringLiteral(", ") + comboBox()->currentText();
    return name;
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // The list counts as open only when the view exists and is shown; expandable is set either
    // way.
    const bool open = comboBox()->view() && comboBox()->view()->isVisible();
    state.expanded = open;
    state.collapsed = !open;
    return state;
}

int ComboBoxAccessible::childCount() const
{
    return comboBox()->view() ? 1 : 0;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    if (index != 0 || !comboBox()->view())
        return nullptr;
    return QAccessible::queryAccessibleInterface(comboBox()->view());
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && comboBox()->view() && child->object() == comboBox()->view() ? 0 : -1;
}

QAccessibleInterface *ComboBoxAccessible::childAt(int, int) const
{
    return nullptr;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return QStringList { showMenuAction(), pressAction() } + QAccessibleWidget::actionNames();
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    // Both actions toggle the list: a second press closes a list that the first one opened.
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (comboBox()->view() && comboBox()->view()->isVisible())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
