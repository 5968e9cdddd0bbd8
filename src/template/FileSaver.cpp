#include "FileSaver.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

FileSaver::Result failure(const QString &reason)
{
    return FileSaver::Result{false, reason};
}

// Devices and pipes: written where they are. On Unix a pipe without a reader must not hang the
// program, so it is opened without blocking and set back to blocking writes once open.
FileSaver::Result writeInPlace(const QString &path, const QByteArray &content)
{
    QFile file;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(QString::fromLocal8Bit(std::strerror(errno)));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failure(file.errorString());
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file.errorString());
#endif
    if (file.write(content) != content.size())
        return failure(file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failure(file.errorString());
    return {};
}

} // namespace

FileSaver::Result FileSaver::replace(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path); // follows symbolic links for the type tests
    if (target.exists()) {
        if (target.isDir())
            return failure(QStringLiteral("It is a folder, not a file"));
        if (!target.isFile())
            return writeInPlace(path, content);
    }

    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit())
        return failure(file.errorString());
    return {};
}
