#include "FileDialog.h"

#include <QFileDialog>

namespace {
std::function<QString(const QString &, const QString &)> &handler()
{
    static std::function<QString(const QString &, const QString &)> instance;
    return instance;
}
} // namespace

QString FileDialog::saveFileName(QWidget *parent, const QString &folder, const QString &filter)
{
    if (handler())
        return handler()(folder, filter);
    // No title, file name or default extension of our own: the path comes back as chosen. With no
    // folder, Qt's dialog opens in the folder last saved to, else in the process's working folder.
    // Qt's own dialog asks before replacing an existing file.
    return QFileDialog::getSaveFileName(parent, QString(), folder, filter);
}

void FileDialog::setHandler(std::function<QString(const QString &, const QString &)> newHandler)
{
    handler() = std::move(newHandler);
}
