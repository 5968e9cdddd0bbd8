#include "SystemFile.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace SystemFile {

namespace {

std::function<int(Call)> &watcher()
{
    static std::function<int(Call)> instance;
    return instance;
}

std::function<void(struct statvfs &)> &spaceReport()
{
    static std::function<void(struct statvfs &)> instance;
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

// What a system call answers when the file system lacks the feature rather than refusing the
// caller: the next way is tried then.
bool notOffered(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EXDEV || error == ENOTSUP;
}

// Copies bytes from..from+length of one file to the same offsets of the other: by the system's
// own copy where it can (which may share blocks on the disk), else through a buffer of 1 MiB.
int copyRange(int from, int to, off_t offset, off_t length)
{
    const off_t end = offset + length;
    bool byCopy = true;
    QByteArray buffer;
    while (offset < end) {
        const size_t piece = static_cast<size_t>(std::min<off_t>(end - offset, off_t(1) << 30));
        if (byCopy) {
            loff_t in = offset;
            loff_t out = offset;
            const ssize_t copied = ::copy_file_range(from, &in, to, &out, piece, 0);
            if (copied > 0) {
                offset += copied;
                continue;
            }
            if (copied == 0)
                return EIO; // the file grew shorter while it was copied
            if (errno == EINTR)
                continue;
            if (!notOffered(errno) && errno != EBADF)
                return errno;
            byCopy = false;
            buffer.resize(1 << 20);
        }
        const size_t chunk = std::min<size_t>(piece, static_cast<size_t>(buffer.size()));
        const ssize_t got = ::pread(from, buffer.data(), chunk, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return EIO;
        const int error
            = writeInFull(buffer.constData(), got, [to, offset](const char *data, size_t size, qint64 done) {
                  return ::pwrite(to, data, size, static_cast<off_t>(offset + done));
              });
        if (error != 0)
            return error;
        offset += got;
    }
    return 0;
}

// The file's length set to size, unless it has that length already.
int setLength(int fd, qint64 size)
{
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_size == size)
        return 0;
    return ::ftruncate(fd, static_cast<off_t>(size)) == 0 ? 0 : errno;
}

// The next range of data at or after at, below end, in from: its start and end; start is end when
// only a hole is left. A file system that knows no holes has data everywhere.
int nextData(int from, off_t at, off_t end, off_t &data, off_t &hole)
{
    data = ::lseek(from, at, SEEK_DATA);
    if (data < 0) {
        if (errno == ENXIO) {
            data = hole = end; // nothing but a hole up to the end
            return 0;
        }
        if (!notOffered(errno))
            return errno;
        data = at;
    }
    if (data >= end) {
        data = hole = end;
        return 0;
    }
    hole = ::lseek(from, data, SEEK_HOLE);
    if (hole < 0 || hole > end)
        hole = end;
    return 0;
}

// Makes offset..offset+length of the file read as zeros where it holds data: a hole punched
// where the file system can (which needs no room on the disk), zeros written over it otherwise.
int clearRange(int fd, off_t offset, off_t length)
{
    const off_t end = offset + length;
    QByteArray zeros;
    while (offset < end) {
        off_t data = 0;
        off_t hole = 0;
        if (const int error = nextData(fd, offset, end, data, hole))
            return error;
        if (data >= end)
            return 0;
        if (::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, data, hole - data) != 0) {
            if (!notOffered(errno))
                return errno;
            zeros.resize(1 << 20, '\0');
            for (off_t at = data; at < hole;) {
                const qint64 piece = std::min<qint64>(hole - at, zeros.size());
                const int error
                    = writeInFull(zeros.constData(), piece, [fd, at](const char *bytes, size_t size, qint64 done) {
                          return ::pwrite(fd, bytes, size, static_cast<off_t>(at + done));
                      });
                if (error != 0)
                    return error;
                at += piece;
            }
        }
        offset = hole;
    }
    return 0;
}

// Copies the data ranges of from into an empty file; its holes stay holes.
int copyData(int from, int to, qint64 size)
{
    off_t at = 0;
    while (at < size) {
        off_t data = 0;
        off_t hole = 0;
        if (const int error = nextData(from, at, static_cast<off_t>(size), data, hole))
            return error;
        if (data >= size)
            break;
        if (const int error = copyRange(from, to, data, hole - data))
            return error;
        at = hole;
    }
    return setLength(to, size);
}

// Puts the bytes of from back over those of to, in the order of the file and without cutting it
// first: every range is written over what is there (a hole of from cleared in to), and the
// length is set last.
int restoreData(int from, int to, qint64 size)
{
    struct stat target;
    if (::fstat(to, &target) != 0)
        return errno;
    off_t at = 0;
    while (at < size) {
        off_t data = 0;
        off_t hole = 0;
        if (const int error = nextData(from, at, static_cast<off_t>(size), data, hole))
            return error;
        // A hole of the old file may hold new bytes now, where the target still reaches.
        const off_t cleared = std::min<off_t>(data, target.st_size);
        if (cleared > at) {
            if (const int error = clearRange(to, at, cleared - at))
                return error;
        }
        if (data >= size)
            break;
        if (const int error = copyRange(from, to, data, hole - data))
            return error;
        at = hole;
    }
    return setLength(to, size);
}

// Reads size bytes at offset in full; got is less only where the file ends before.
int readInFull(int fd, char *data, qint64 size, off_t offset, qint64 &got)
{
    got = 0;
    while (got < size) {
        const ssize_t read = ::pread(fd, data + got, static_cast<size_t>(size - got), offset + got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return errno;
        if (read == 0)
            break;
        got += read;
    }
    return 0;
}

// Whether offset..offset+length of the two files hold the same bytes, read through two buffers
// of 64 KiB: small enough to come from the heap the program has, where larger ones would be
// mapped afresh, page by page, for every file compared.
int sameRange(int a, int b, off_t offset, off_t length, bool &same)
{
    const qint64 bufferSize = std::min<qint64>(length, 64 * 1024);
    QByteArray first(bufferSize, Qt::Uninitialized);
    QByteArray second(bufferSize, Qt::Uninitialized);
    const off_t end = offset + length;
    while (offset < end) {
        const qint64 piece = std::min<qint64>(end - offset, bufferSize);
        qint64 gotFirst = 0;
        qint64 gotSecond = 0;
        if (const int error = readInFull(a, first.data(), piece, offset, gotFirst))
            return error;
        if (const int error = readInFull(b, second.data(), piece, offset, gotSecond))
            return error;
        if (gotFirst != piece || gotSecond != piece
            || std::memcmp(first.constData(), second.constData(), static_cast<size_t>(piece)) != 0) {
            same = false;
            return 0;
        }
        offset += piece;
    }
    return 0;
}

// The data ranges of either file compared, in the order of the files; a range that is a hole in
// one and data in the other is read in both (the hole as zeros).
int sameBytes(int a, int b, qint64 size, bool &same)
{
    same = true;
    for (const int fd : { a, b }) {
        struct stat info;
        if (::fstat(fd, &info) != 0)
            return errno;
        if (info.st_size != size) {
            same = false;
            return 0;
        }
    }
    off_t at = 0;
    while (at < size && same) {
        off_t dataA = 0;
        off_t holeA = 0;
        off_t dataB = 0;
        off_t holeB = 0;
        if (const int error = nextData(a, at, static_cast<off_t>(size), dataA, holeA))
            return error;
        if (const int error = nextData(b, at, static_cast<off_t>(size), dataB, holeB))
            return error;
        const off_t start = std::min(dataA, dataB);
        if (start >= size)
            break;
        const off_t end = dataA <= dataB ? holeA : holeB;
        if (const int error = sameRange(a, b, start, end - start, same))
            return error;
        at = end;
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
    return setLength(fd, size);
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

Opened openExisting(int folder, const char *name, int flags)
{
    if (const int error = takeFault(Call::Open))
        return Opened { -1, error };
    const int fd = ::openat(folder, name, flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    return fd >= 0 ? Opened { fd, 0 } : Opened { -1, errno };
}

Opened openUnnamed(int folder, mode_t mode)
{
    if (const int error = takeFault(Call::OpenUnnamed))
        return Opened { -1, error };
#ifdef O_TMPFILE
    const int fd = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd >= 0)
        return Opened { fd, 0 };
    // Only a file system without unnamed files is worked around; any other refusal is an answer.
    return Opened { -1, errno == EISDIR || notOffered(errno) ? EOPNOTSUPP : errno };
#else
    Q_UNUSED(folder);
    Q_UNUSED(mode);
    return Opened { -1, EOPNOTSUPP };
#endif
}

Opened createExclusive(int folder, const char *name, int flags, mode_t mode)
{
    if (const int error = takeFault(Call::Create))
        return Opened { -1, error };
    const int fd = ::openat(folder, name, flags | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    return fd >= 0 ? Opened { fd, 0 } : Opened { -1, errno };
}

int setAttribute(int fd, const char *name, const void *value, size_t size)
{
    if (const int error = takeFault(Call::SetAttribute))
        return error;
    return ::fsetxattr(fd, name, value, size, 0) == 0 ? 0 : errno;
}

int nameAgain(int folder, const char *from, const char *to)
{
    int error = takeFault(Call::Link);
    if (error == 0 && ::linkat(folder, from, folder, to, 0) == 0)
        return 0; // the old name stays, for the caller to remove
    if (error == 0)
        error = errno;
    // A file system without hard links (FAT, some network and FUSE ones) renames instead.
    if (error != EPERM && error != EMLINK && !notOffered(error))
        return error;
    if (const int fault = takeFault(Call::Rename))
        return fault;
    if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (!notOffered(errno))
        return errno;
    // Not even that: a look, then a rename. In a folder of this user's or a sticky one, no one
    // else can slip a file of theirs in between and have it replaced.
    struct stat info;
    if (::fstatat(folder, to, &info, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::renameat(folder, from, folder, to) == 0 ? 0 : errno;
}

int copyInto(int from, int to, qint64 size)
{
    if (const int error = takeFault(Call::Write))
        return error;
    return copyData(from, to, size);
}

int copyBack(int from, int to, qint64 size)
{
    if (const int error = takeFault(Call::WriteAt))
        return error;
    return restoreData(from, to, size);
}

int room(int folder, qint64 &bytes)
{
    if (const int error = takeFault(Call::Room))
        return error;
    struct statvfs space;
    if (::fstatvfs(folder, &space) != 0)
        return errno;
    if (spaceReport())
        spaceReport()(space);
    const auto blocks = ::geteuid() == 0 ? space.f_bfree : space.f_bavail;
    bytes = qint64(blocks) * qint64(space.f_frsize);
    return 0;
}

int compare(int a, int b, qint64 size, bool &same)
{
    if (const int error = takeFault(Call::Compare))
        return error;
    return sameBytes(a, b, size, same);
}

int removeAttribute(int fd, const char *name)
{
    if (const int error = takeFault(Call::RemoveAttribute))
        return error;
    return ::fremovexattr(fd, name) == 0 ? 0 : errno;
}

int changeOwner(int fd, uid_t owner, gid_t group)
{
    if (const int error = takeFault(Call::ChangeOwner))
        return error;
    return ::fchown(fd, owner, group) == 0 ? 0 : errno;
}

int changeMode(int fd, mode_t mode)
{
    if (const int error = takeFault(Call::ChangeMode))
        return error;
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

int makeFolder(int folder, const char *name, mode_t mode)
{
    if (const int error = takeFault(Call::MakeFolder))
        return error;
    return ::mkdirat(folder, name, mode) == 0 ? 0 : errno;
}

namespace {

// Whether the system, protecting shared folders, would follow the link (described by info) at path.
bool followedBySystem(const QByteArray &path, const struct stat &info)
{
    if (info.st_uid == ::geteuid())
        return true;
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArrayLiteral(".")
        : slash == 0                    ? QByteArrayLiteral("/")
                                        : path.left(slash);
    struct stat shared;
    if (::stat(folder.constData(), &shared) != 0)
        return false;
    const bool sharedFolder = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
    return !sharedFolder || info.st_uid == shared.st_uid;
}

} // namespace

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
        if (!followedBySystem(path, info))
            return refusedLink;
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

void setSpaceReport(const std::function<void(struct statvfs &)> &edit)
{
    spaceReport() = edit;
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
