#pragma once

#include <QAccessibleWidget>

class ColorLabel;

// What a screen reader finds in a colour label: a label that starts a command when clicked is a
// button named after its colour and hex value, whose press action does what a click does once the
// action has returned; any other colour label is a picture with its name.
class ColorLabelAccessible : public QAccessibleWidget {
public:
    explicit ColorLabelAccessible(ColorLabel *label);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    ColorLabel *label() const;
};
