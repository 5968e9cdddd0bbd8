/*
 * Shows a modal box with one OK button, or, once a handler is set, hands the icon, title and text
 * to that handler and shows nothing. The handler is a function-local static, so it starts empty
 * and stays in place until replaced.
 */
#include "MessageBox.h"

namespace {
std::function<void(const MessageBox::Message &)> &handler()
{
    static std::function<void(const MessageBox::Message &)> instance;
    return instance;
}
} // namespace

void MessageBox::show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (handler()) {
        handler()(Message{icon, title, text});
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Plain text, so any markup in the text shows as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MessageBox::missingTitle(QWidget *parent)
{
    show(parent, QMessageBox::Warning, QStringLiteral("Error Message"), QStringLiteral("Please add a title."));
}

void MessageBox::setHandler(std::function<void(const Message &)> newHandler)
{
    handler() = std::move(newHandler);
}
