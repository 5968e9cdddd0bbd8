#include "FileSaver.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

#ifdef Q_OS_UNIX

Outcome systemFailure(int error)
{
    return Outcome::failure(QString::fromLocal8Bit(std::strerror(error)));
}

// Writes everything or reports why not. A short write is retried, so a size limit or a full
// disk shows up as an error rather than a silently shortened file.
int writeAll(int fd, const QByteArray &content)
{
    const char *data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

// The final target of a chain of symbolic links, so that the link itself stays a link.
QString resolvedTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Devices and pipes, and regular files in a folder where no temporary file can be made. A pipe
// without a reader must not hang the program, so the file is opened without blocking first.
Outcome writeInPlace(const QByteArray &path, const QByteArray &content, bool regular)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | (regular ? O_TRUNC : 0));
    if (fd < 0)
        return systemFailure(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int error = writeAll(fd, content);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 ? Outcome{} : systemFailure(error);
}

Outcome replaceOnUnix(const QString &requested, const QByteArray &content)
{
    const QByteArray path = QFile::encodeName(resolvedTarget(requested));
    struct stat existing;
    const bool exists = ::stat(path.constData(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            return systemFailure(EISDIR);
        if (!S_ISREG(existing.st_mode))
            return writeInPlace(path, content, false);
        if (::access(path.constData(), W_OK) != 0)
            return systemFailure(errno);
    }

    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : path.left(slash + 1);
    const QByteArray name = path.mid(slash + 1);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36)
            + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        // A writable file in a folder that takes no new files is still written, in place.
        if (exists && (error == EACCES || error == EPERM || error == EROFS))
            return writeInPlace(path, content, true);
        return systemFailure(error);
    }

    if (exists) {
        ::fchmod(fd, existing.st_mode & 07777);
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            // Only root may hand a file to another owner; the new file stays the writer's.
        }
    }
    int error = writeAll(fd, content);
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), path.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return systemFailure(error);
    }
    return {};
}

#else

Outcome replaceWithSaveFile(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    if (target.isDir())
        return Outcome::failure(QStringLiteral("It is a folder, not a file"));
    if (target.exists() && !target.isFile()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || device.write(content) != content.size())
            return Outcome::failure(device.errorString());
        return {};
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::failure(file.errorString());
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Outcome::failure(reason);
    }
    if (!file.commit())
        return Outcome::failure(file.errorString());
    return {};
}

#endif

} // namespace

Outcome FileSaver::replace(const QString &path, const QByteArray &content)
{
#ifdef Q_OS_UNIX
    return replaceOnUnix(path, content);
#else
    return replaceWithSaveFile(path, content);
#endif
}
