#include "SystemFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SystemFile {

namespace {

std::function<int(Call)> &watcher()
{
    static std::function<int(Call)> instance;
    return instance;
}

// The error a test asked for this call; 0 when none.
int takeFault(Call call)
{
    if (!watcher())
        return 0;
    const std::function<int(Call)> asked = watcher(); // it may replace itself
    return asked(call);
}

// Writes until all is written or a call fails; a call cut short by a signal is made again.
template <class WriteOnce> int writeInFull(const char *data, qint64 size, WriteOnce writeOnce)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = writeOnce(data + done, static_cast<size_t>(size - done), done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += written;
    }
    return 0;
}

} // namespace

int writeAll(int fd, const char *data, qint64 size)
{
    if (const int error = takeFault(Call::Write))
        return error;
    return writeInFull(data, size, [fd](const char *from, size_t length, qint64) { return ::write(fd, from, length); });
}

int writeAllAt(int fd, const char *data, qint64 size, qint64 offset)
{
    if (const int error = takeFault(Call::WriteAt))
        return error;
    return writeInFull(data, size, [fd, offset](const char *from, size_t length, qint64 done) {
        return ::pwrite(fd, from, length, static_cast<off_t>(offset + done));
    });
}

int truncate(int fd, qint64 size)
{
    if (const int error = takeFault(Call::Truncate))
        return error;
    return ::ftruncate(fd, static_cast<off_t>(size)) == 0 ? 0 : errno;
}

int syncData(int fd)
{
    if (const int error = takeFault(Call::SyncData))
        return error;
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

int syncFolder(int folder)
{
    if (const int error = takeFault(Call::SyncFolder))
        return error;
    if (::fsync(folder) == 0)
        return 0;
    return errno == EBADF || errno == EINVAL ? 0 : errno;
}

int close(int fd)
{
    const int error = takeFault(Call::Close);
    // Retrying a close after EINTR could close a descriptor that another open has reused.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        return errno;
    return error;
}

int renameAt(int fromFolder, const char *from, int toFolder, const char *to)
{
    if (const int error = takeFault(Call::Rename))
        return error;
    return ::renameat(fromFolder, from, toFolder, to) == 0 ? 0 : errno;
}

int linkAt(int fd, int folder, const char *name)
{
    if (const int error = takeFault(Call::Link))
        return error;
    // Linking the descriptor itself (AT_EMPTY_PATH) needs a privilege; its name under /proc does not.
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, self, folder, name, AT_SYMLINK_FOLLOW) == 0)
        return 0;
#ifdef AT_EMPTY_PATH
    if (errno == ENOENT && ::linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0)
        return 0;
#endif
    return errno;
}

int unlinkAt(int folder, const char *name)
{
    if (const int error = takeFault(Call::Unlink))
        return error;
    return ::unlinkat(folder, name, 0) == 0 ? 0 : errno;
}

int followLinks(QByteArray &path)
{
    constexpr int maxLinks = 40;
    for (int links = 0;; ++links) {
        struct stat info;
        if (::lstat(path.constData(), &info) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode))
            return 0;
        if (links == maxLinks)
            return ELOOP;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0)
            return errno;
        if (length >= target.size())
            return ENAMETOOLONG;
        target.truncate(length);
        if (target.startsWith('/')) {
            path = target;
        } else {
            const qsizetype slash = path.lastIndexOf('/');
            path = slash < 0 ? target : path.left(slash + 1) + target;
        }
    }
}

void setWatcher(const std::function<int(Call)> &watcher)
{
    SystemFile::watcher() = watcher;
}

void failNext(Call call, int error)
{
    if (error == 0) {
        watcher() = nullptr;
        return;
    }
    watcher() = [call, error](Call made) {
        if (made != call)
            return 0;
        watcher() = nullptr; // once
        return error;
    };
}

} // namespace SystemFile
