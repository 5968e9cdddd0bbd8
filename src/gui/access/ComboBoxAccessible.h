#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A drop-down list as a screen reader should hear it: named after what it is for (its accessible
// name, or the label that is its buddy) followed by the chosen entry ("Basic Colors, Brown"), with
// the chosen entry as its value, its open list as its one child, and an action that opens the list.
// Qt's own interface names such a list after its chosen entry alone on some platforms, so a drive
// list would be announced as "/".
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox *comboBox);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *comboBox() const;
};
