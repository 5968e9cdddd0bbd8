#pragma once

#include <QMessageBox>

#include <functional>
#include <memory>

// Modal message boxes with one OK button. Tests replace the box with a recorder, so that no
// test waits on a modal window.
class MessageBox {
public:
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    static void show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

    // The text under "Error Message", with the warning icon.
    static void error(QWidget *parent, const QString &text);

    // "<what>:", the path, and the reason, under "Error Message".
    static void failure(QWidget *parent, const QString &what, const QString &path, const QString &reason);

    // "Please add a title." under "Error Message", with the warning icon.
    static void missingTitle(QWidget *parent);

    // Replaces the box; an empty function restores it.
    static void setHandler(std::function<void(const Message &)> handler);

    // The box that show() runs, not yet shown.
    static std::unique_ptr<QMessageBox> create(
        QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);
};
