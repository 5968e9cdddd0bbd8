#include "PageAppender.h"

#include <QFile>
#include <QFileInfo>

namespace PageAppender {

namespace {

Outcome rollBack(QFile &file, bool created, qint64 oldSize, const QString &reason)
{
    if (!created)
        file.resize(oldSize);
    file.close();
    if (created)
        file.remove();
    return Outcome::failure(reason);
}

} // namespace

Outcome append(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path); // follows a symbolic link to the file it names
    const bool existed = target.exists();
    // Appending to a device or a pipe could block or could not be undone: only plain files.
    if (existed && target.isDir())
        return Outcome::failure(QStringLiteral("A folder of that name exists"));
    if (existed && !target.isFile())
        return Outcome::failure(QStringLiteral("It is not a regular file"));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return Outcome::failure(file.errorString());
    const qint64 oldSize = file.size();
    const bool created = !existed;

    if (file.write(bytes) != bytes.size())
        return rollBack(file, created, oldSize, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        if (created)
            QFile::remove(path);
        else
            QFile::resize(path, oldSize);
        return Outcome::failure(reason);
    }
    return {};
}

} // namespace PageAppender
