#pragma once

#include <QAccessibleWidget>

class QPushButton;

// A command button as a screen reader should hear it: named after its caption, pressed by its
// press action or its access key, and never "default". Every button takes Enter while it has the
// focus, so Qt marks whichever has the focus as the default button and would announce each one so,
// though no window has a default button.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QPushButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPushButton *button() const;
    QString accessKey() const;
};
