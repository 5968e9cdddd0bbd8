#include "FileDialog.h"

#include <QFileDialog>

namespace {
std::function<QString(const QString &)> &handler()
{
    static std::function<QString(const QString &)> instance;
    return instance;
}
} // namespace

QString FileDialog::saveFileName(QWidget *parent, const QString &filter)
{
    if (handler())
        return handler()(filter);
    // No title, folder, file name or default extension of our own: the path comes back as chosen.
    // Qt's own dialog asks before replacing an existing file.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
}

void FileDialog::setHandler(std::function<QString(const QString &)> newHandler)
{
    handler() = std::move(newHandler);
}
