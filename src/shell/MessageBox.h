#pragma once

#include <QMessageBox>

#include <functional>

// Modal message boxes with one OK button. Tests replace the box with a recorder, so that no
// test waits on a modal window.
class MessageBox
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    static void show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

    // "Please add a title." under "Error Message", with the warning icon.
    static void missingTitle(QWidget *parent);

    // Replaces the box; an empty function restores it.
    static void setHandler(std::function<void(const Message &)> handler);
};
