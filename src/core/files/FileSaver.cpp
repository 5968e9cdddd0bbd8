#include "FileSaver.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include "SystemFile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

const QString keptAftermath = QStringLiteral("The file was left as it was.");
const QString untouchedAftermath = QStringLiteral("Nothing was changed.");

FileSaver::Result failed(const Outcome &outcome, const QString &aftermath)
{
    FileSaver::Result result;
    result.ok = false;
    result.reason = outcome.reason;
    result.aftermath = aftermath;
    return result;
}

#ifdef Q_OS_UNIX

FileSaver::Result failed(int error, const QString &aftermath)
{
    return failed(Outcome::systemError(error), aftermath);
}

// The symbolic links of a path followed to the name they finally lead to, which need not exist
// yet: a link to a missing file makes that file. A chain that never ends fails as the system
// would, with ELOOP.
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

// The file is named by its folder, opened once, and its bare name: every later step works
// relative to the folder, so a temporary name beside a long one never makes a path too long.
struct Place {
    int folder = -1;
    QByteArray name;
};

int openPlace(const QByteArray &path, Place &place)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArrayLiteral(".")
        : slash == 0                    ? QByteArrayLiteral("/")
                                        : path.left(slash);
    place.name = path.mid(slash + 1);
    if (place.name.isEmpty())
        return EISDIR;
#ifdef O_PATH
    constexpr int folderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    place.folder = ::open(folder.constData(), folderFlags);
    return place.folder < 0 ? errno : 0;
}

int writeSyncClose(int fd, const QByteArray &content)
{
    int error = SystemFile::writeAll(fd, content.constData(), content.size());
    if (error == 0)
        error = SystemFile::syncData(fd);
    const int closeError = SystemFile::close(fd);
    return error != 0 ? error : closeError;
}

FileSaver::Result createNew(const Place &place, const QByteArray &content)
{
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = ::openat(place.folder, place.name.constData(), flags, 0666);
    if (fd < 0)
        return failed(errno, untouchedAftermath);
    if (const int error = writeSyncClose(fd, content)) {
        ::unlinkat(place.folder, place.name.constData(), 0);
        return failed(error, untouchedAftermath);
    }
    return {};
}

// A short name of fixed length, so that it fits wherever the file's own name fits.
QByteArray temporaryName()
{
    return ".vm" + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0') + ".tmp";
}

enum class RenameResult { Replaced, NotPossible, Failed };

// The new content in a temporary file that takes the old one's owner, group and mode, then
// renamed over it. NotPossible when the result would differ from writing the file (the owner
// or group cannot be given, the rename is refused): nothing has changed and the caller writes
// in place instead.
RenameResult replaceByRename(const Place &place, const struct stat &old, const QByteArray &content, int &error)
{
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName();
        fd = ::openat(place.folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return RenameResult::NotPossible; // a folder that takes no new files

    const auto discard = [&] { ::unlinkat(place.folder, temporary.constData(), 0); };
    struct stat made;
    const bool sameOwner = old.st_uid == ::geteuid() && old.st_gid == ::getegid();
    const bool sameAsOld = (sameOwner || ::fchown(fd, old.st_uid, old.st_gid) == 0)
        && ::fchmod(fd, old.st_mode & 07777) == 0 && ::fstat(fd, &made) == 0 && made.st_uid == old.st_uid
        && made.st_gid == old.st_gid && (made.st_mode & 07777) == (old.st_mode & 07777);
    if (!sameAsOld) {
        SystemFile::close(fd);
        discard();
        return RenameResult::NotPossible;
    }
    error = writeSyncClose(fd, content);
    if (error == 0)
        error = SystemFile::renameAt(place.folder, temporary.constData(), place.folder, place.name.constData());
    if (error == 0)
        return RenameResult::Replaced;
    discard();
    // A sticky folder may refuse the rename, a mount point is busy: writing in place remains.
    const bool refused = error == EPERM || error == EACCES || error == EBUSY || error == EXDEV;
    return refused ? RenameResult::NotPossible : RenameResult::Failed;
}

// Puts the old bytes back after a failed write in place; 0 when they are all back on disk.
int restore(int fd, const QByteArray &old)
{
    int error = SystemFile::writeAllAt(fd, old.constData(), old.size(), 0);
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(old.size())) != 0)
        error = errno;
    if (error == 0)
        error = SystemFile::syncData(fd);
    return error;
}

FileSaver::Result damaged(int error, int restoreError)
{
    return failed(error,
        QStringLiteral("Its old content could not be put back either (%1); the file may be damaged.")
            .arg(Outcome::systemError(restoreError).reason));
}

int readAll(int fd, qint64 sizeHint, QByteArray &bytes)
{
    bytes.resize(sizeHint + 1);
    qint64 have = 0;
    for (;;) {
        if (have == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::pread(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have), have);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break;
        have += got;
    }
    bytes.truncate(have);
    return 0;
}

// Overwrites the file's bytes from the start and cuts it to the new length. The old bytes stay
// in memory until the new ones are on disk, and go back if any step fails.
FileSaver::Result writeInPlace(const Place &place, int fd, const QByteArray &content)
{
    QByteArray old;
    struct stat info;
    if (const int error = ::fstat(fd, &info) != 0 ? errno : readAll(fd, info.st_size, old)) {
        SystemFile::close(fd);
        return failed(error, keptAftermath);
    }
    // Under a file-size limit below the old size the old bytes could not be written back.
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && static_cast<rlim_t>(old.size()) > limit.rlim_cur) {
        SystemFile::close(fd);
        return failed(EFBIG, keptAftermath);
    }

    int error = SystemFile::writeAllAt(fd, content.constData(), content.size(), 0);
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(content.size())) != 0)
        error = errno;
    if (error == 0)
        error = SystemFile::syncData(fd);
    if (error != 0) {
        const int restoreError = restore(fd, old);
        SystemFile::close(fd);
        return restoreError == 0 ? failed(error, keptAftermath) : damaged(error, restoreError);
    }
    error = SystemFile::close(fd);
    if (error != 0) {
        // The new bytes were synced, but a close that fails leaves that in doubt: put back the old.
        const int again = ::openat(place.folder, place.name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        const int restoreError = again < 0 ? errno : restore(again, old);
        if (again >= 0)
            SystemFile::close(again);
        return restoreError == 0 ? failed(error, keptAftermath) : damaged(error, restoreError);
    }
    return {};
}

FileSaver::Result replaceExisting(const Place &place, const QByteArray &content)
{
    struct stat info;
    if (::fstatat(place.folder, place.name.constData(), &info, 0) != 0)
        return errno == ENOENT ? createNew(place, content) : failed(errno, untouchedAftermath);
    if (S_ISDIR(info.st_mode))
        return failed(EISDIR, untouchedAftermath);
    // A pipe, socket or device is never opened: a pipe could block, and none can be given back.
    if (!S_ISREG(info.st_mode))
        return failed(Outcome::notARegularFile(), untouchedAftermath);

    // Opening it is the test that it may be written at all; without read rights it can still
    // be replaced, but not written in place, which needs the old bytes.
    constexpr int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::openat(place.folder, place.name.constData(), O_RDWR | flags);
    const bool readable = fd >= 0;
    if (fd < 0 && errno == EACCES)
        fd = ::openat(place.folder, place.name.constData(), O_WRONLY | flags);
    if (fd < 0)
        return failed(errno, keptAftermath);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        SystemFile::close(fd);
        return S_ISREG(info.st_mode) ? failed(error, keptAftermath)
                                     : failed(Outcome::notARegularFile(), untouchedAftermath);
    }

    // A second name would keep the old content under a rename.
    if (info.st_nlink == 1) {
        int error = 0;
        switch (replaceByRename(place, info, content, error)) {
        case RenameResult::Replaced:
            SystemFile::close(fd);
            return {};
        case RenameResult::Failed:
            SystemFile::close(fd);
            return failed(error, keptAftermath);
        case RenameResult::NotPossible:
            break;
        }
    }
    if (!readable) {
        SystemFile::close(fd);
        return failed(EACCES, keptAftermath);
    }
    return writeInPlace(place, fd, content);
}

FileSaver::Result replaceOnUnix(const QString &requested, const QByteArray &content)
{
    QByteArray path = QFile::encodeName(requested);
    if (const int error = followLinks(path))
        return failed(error, untouchedAftermath);
    Place place;
    if (const int error = openPlace(path, place))
        return failed(error, untouchedAftermath);
    const FileSaver::Result result = replaceExisting(place, content);
    ::close(place.folder);
    return result;
}

#else

FileSaver::Result replaceWithSaveFile(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    if (target.isDir())
        return failed(Outcome::isAFolder(), untouchedAftermath);
    if (target.exists() && !target.isFile())
        return failed(Outcome::notARegularFile(), untouchedAftermath);
    const QString aftermath = target.exists() ? keptAftermath : untouchedAftermath;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(Outcome::failure(file.errorString()), aftermath);
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(Outcome::failure(reason), aftermath);
    }
    if (!file.commit())
        return failed(Outcome::failure(file.errorString()), aftermath);
    return {};
}

#endif

} // namespace

FileSaver::Result FileSaver::replace(const QString &path, const QByteArray &content)
{
#ifdef Q_OS_UNIX
    return replaceOnUnix(path, content);
#else
    return replaceWithSaveFile(path, content);
#endif
}
