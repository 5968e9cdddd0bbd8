#include "FileSaver.h"

#include "FileName.h"
#include "SystemFile.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Saving relies on what POSIX systems promise: rename over a name, descriptors relative to a
// folder, owners and modes handed on with fchown and fchmod. Elsewhere none of the promises the
// README makes would hold, so the program is not built there.
#ifndef Q_OS_UNIX
#error "Velumark saves files with POSIX calls only; this system offers none."
#endif

namespace {

// What a failed save left, said after its reason; asked for when it is said, in the language then in use.
QString keptAftermath()
{
    return QCoreApplication::translate("FileSaver", "The file was left as it was.");
}

QString untouchedAftermath()
{
    return QCoreApplication::translate("FileSaver", "Nothing was changed.");
}

QString unsettledAftermath()
{
    return QCoreApplication::translate(
        "FileSaver", "The new content is in the file, but the system could not confirm that it is safely on disk.");
}
const QByteArray backupSuffix = QByteArrayLiteral(".velumark-backup");

FileSaver::Result failed(const Outcome &outcome, const QString &aftermath)
{
    FileSaver::Result result;
    result.ok = false;
    result.reason = outcome.reason;
    result.aftermath = aftermath;
    return result;
}

FileSaver::Result failed(int error, const QString &aftermath)
{
    return failed(Outcome::systemError(error), aftermath);
}

// A folder, opened once; every later step names files relative to it, so a temporary name beside
// a long one never makes a path too long. Opened for reading where allowed, since only then can
// it be synced; a folder that may be searched but not listed is opened as a path only.
struct Folder {
    int fd = -1;
    QByteArray path;

    Folder() = default;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }

    int open(const QByteArray &folderPath)
    {
        path = folderPath;
        fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
        if (fd < 0 && errno == EACCES)
            fd = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
        return fd < 0 ? errno : 0;
    }

    QString shown(const QByteArray &name) const
    {
        return FileName::shown(FileName::fromSystem(path == "/" ? path + name : path + '/' + name));
    }
};

// The file's folder and its bare name.
struct Place {
    Folder folder;
    QByteArray name;
};

int openPlace(const QByteArray &path, Place &place)
{
    const qsizetype slash = path.lastIndexOf('/');
    place.name = path.mid(slash + 1);
    if (place.name.isEmpty())
        return EISDIR;
    return place.folder.open(slash < 0 ? QByteArrayLiteral(".")
            : slash == 0               ? QByteArrayLiteral("/")
                                       : path.left(slash));
}

// The names a new file may take, tried in turn while the one before is taken; an empty name ends
// the tries (the last one was taken).
using Naming = std::function<QByteArray(int attempt)>;

Naming exactly(const QByteArray &name)
{
    return [name](int attempt) { return attempt == 0 ? name : QByteArray(); };
}

QByteArray randomTag()
{
    return QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
}

// A short name of fixed length, so that it fits wherever the file's own name fits.
QByteArray temporaryName(int)
{
    return ".vm" + randomTag() + ".tmp";
}

// "<name>.velumark-backup", and should that be taken (a backup kept by an earlier crash),
// "<name>.<8 hex digits>.velumark-backup"; a long name is cut to leave room for the ending.
Naming backupNames(const QByteArray &name)
{
    return [name](int attempt) {
        const QByteArray tag = attempt == 0 ? QByteArray() : '.' + randomTag();
        return name.left(NAME_MAX - backupSuffix.size() - tag.size()) + tag + backupSuffix;
    };
}

constexpr int maxAttempts = 100;

// A new file that takes its name only once it is complete: where the file system offers files
// without a name (O_TMPFILE), a crash before the name is given leaves nothing behind. Elsewhere
// it is made under its name from the start, and a crash can leave it incomplete.
struct NewFile {
    int folder = -1;
    int fd = -1;
    bool named = false; // the name is this file's, made by it
    QByteArray name;

    NewFile() = default;
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;
    ~NewFile() { discard(); }

    int open(int inFolder, const Naming &naming, mode_t mode)
    {
        folder = inFolder;
#ifdef O_TMPFILE
        fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0)
            return 0;
        // Only a file system without unnamed files is worked around; a refusal is an answer.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
#endif
        for (int attempt = 0; attempt < maxAttempts; ++attempt) {
            name = naming(attempt);
            if (name.isEmpty())
                break;
            fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
            if (fd >= 0) {
                named = true;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    // The content written and synced, the name given, the file closed.
    int complete(const QByteArray &content, const Naming &naming)
    {
        int error = SystemFile::writeAll(fd, content.constData(), content.size());
        if (error == 0)
            error = SystemFile::syncData(fd);
        for (int attempt = 0; error == 0 && !named; ++attempt) {
            name = attempt < maxAttempts ? naming(attempt) : QByteArray();
            if (name.isEmpty())
                error = EEXIST;
            else if ((error = SystemFile::linkAt(fd, folder, name.constData())) == 0)
                named = true;
            else if (error == EEXIST)
                error = 0;
        }
        if (error != 0)
            return error;
        error = SystemFile::close(fd);
        fd = -1;
        return error;
    }

    // Undoes what this made: the descriptor closed, the name it made removed.
    void discard()
    {
        if (fd >= 0)
            SystemFile::close(fd);
        fd = -1;
        if (named)
            SystemFile::unlinkAt(folder, name.constData());
        named = false;
    }

    // The name is the file's for good.
    void keep()
    {
        named = false;
    }
};

FileSaver::Result settled(const Place &place)
{
    const int error = SystemFile::syncFolder(place.folder.fd);
    return error == 0 ? FileSaver::Result() : failed(error, unsettledAftermath());
}

FileSaver::Result createNew(const Place &place, const QByteArray &content)
{
    NewFile file;
    int error = file.open(place.folder.fd, exactly(place.name), 0666);
    if (error == 0)
        error = file.complete(content, exactly(place.name));
    if (error != 0)
        return failed(error, untouchedAftermath());
    file.keep();
    return settled(place);
}

enum class RenameResult { Replaced, NotPossible, Failed };

// The new content in a temporary file that takes the old one's owner, group and mode, then
// renamed over it. NotPossible when the result would differ from writing the file (the owner
// or group cannot be given, the rename is refused): nothing has changed and the caller writes
// in place instead. The temporary name exists only between its link and the rename.
RenameResult replaceByRename(const Place &place, const struct stat &old, const QByteArray &content, int &error)
{
    NewFile file;
    if (file.open(place.folder.fd, temporaryName, 0600) != 0)
        return RenameResult::NotPossible; // a folder that takes no new files

    struct stat made;
    const bool sameOwner = old.st_uid == ::geteuid() && old.st_gid == ::getegid();
    const bool sameAsOld = (sameOwner || ::fchown(file.fd, old.st_uid, old.st_gid) == 0)
        && ::fchmod(file.fd, old.st_mode & 07777) == 0 && ::fstat(file.fd, &made) == 0 && made.st_uid == old.st_uid
        && made.st_gid == old.st_gid && (made.st_mode & 07777) == (old.st_mode & 07777);
    if (!sameAsOld)
        return RenameResult::NotPossible;
    error = file.complete(content, temporaryName);
    if (error == 0)
        error = SystemFile::renameAt(place.folder.fd, file.name.constData(), place.folder.fd, place.name.constData());
    if (error == 0) {
        file.keep();
        return RenameResult::Replaced;
    }
    // A sticky folder may refuse the rename, a mount point is busy: writing in place remains.
    const bool refused = error == EPERM || error == EACCES || error == EBUSY || error == EXDEV;
    return refused ? RenameResult::NotPossible : RenameResult::Failed;
}

QByteArray homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return home;
    const passwd *user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
}

// Where backups go when the file's own folder takes no new files.
QByteArray backupFolder()
{
    QByteArray state = qgetenv("XDG_STATE_HOME");
    if (!state.startsWith('/')) { // a relative one is to be ignored
        const QByteArray home = homeFolder();
        if (home.isEmpty())
            return {};
        state = home + "/.local/state";
    }
    return state + "/velumark/backups";
}

// Makes the folder and any missing folder above it, each synced into its parent.
int makeFolders(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0700) != 0) {
        if (errno == EEXIST)
            return 0;
        const qsizetype slash = path.lastIndexOf('/');
        if (errno != ENOENT || slash <= 0)
            return errno;
        if (const int error = makeFolders(path.left(slash)))
            return error;
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    Folder parent;
    const qsizetype slash = path.lastIndexOf('/');
    return parent.open(slash == 0 ? QByteArrayLiteral("/") : path.left(slash)) == 0 ? SystemFile::syncFolder(parent.fd)
                                                                                    : 0;
}

// A copy of the old bytes, synced and under its name, that the user finds after a crash.
struct Backup {
    Folder stateFolder; // when the copy is not beside the file
    int folder = -1;
    QByteArray name;
    QString shown;

    // Tries beside the file, then the backup folder; the error is the first place's.
    int make(const Place &place, const QByteArray &old)
    {
        int firstError = write(place.folder, place, old);
        if (firstError == 0)
            return 0;
        const QByteArray elsewhere = backupFolder();
        if (elsewhere.isEmpty() || makeFolders(elsewhere) != 0 || stateFolder.open(elsewhere) != 0)
            return firstError;
        return write(stateFolder, place, old) == 0 ? 0 : firstError;
    }

    int write(const Folder &in, const Place &place, const QByteArray &old)
    {
        NewFile copy;
        int error = copy.open(in.fd, backupNames(place.name), 0600);
        if (error == 0)
            error = copy.complete(old, backupNames(place.name));
        if (error == 0)
            error = SystemFile::syncFolder(in.fd);
        if (error != 0)
            return error;
        copy.keep();
        folder = in.fd;
        name = copy.name;
        shown = in.shown(name);
        return 0;
    }

    // Once the file holds whole bytes again, old or new, the copy is not needed.
    void remove() { SystemFile::unlinkAt(folder, name.constData()); }
};

// Puts the old bytes back after a failed write in place; 0 when they are all back on disk.
int restore(int fd, const QByteArray &old)
{
    int error = SystemFile::writeAllAt(fd, old.constData(), old.size(), 0);
    if (error == 0)
        error = SystemFile::truncate(fd, old.size());
    if (error == 0)
        error = SystemFile::syncData(fd);
    return error;
}

FileSaver::Result damaged(int error, int restoreError, const Backup &backup)
{
    return failed(error,
        QCoreApplication::translate("FileSaver", "Its old content could not be put back either (%1); it is kept in %2.")
            .arg(Outcome::systemError(restoreError).reason, backup.shown));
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

// Overwrites the file's bytes from the start and cuts it to the new length. No order of those
// steps keeps the file whole if the program stops between them, so a backup of the old bytes is
// on disk first. The old bytes also stay in memory and go back if any step fails.
FileSaver::Result writeInPlace(const Place &place, int fd, const QByteArray &content)
{
    QByteArray old;
    struct stat info;
    if (const int error = ::fstat(fd, &info) != 0 ? errno : readAll(fd, info.st_size, old)) {
        SystemFile::close(fd);
        return failed(error, keptAftermath());
    }
    // Under a file-size limit below the old size the old bytes could not be written back.
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && static_cast<rlim_t>(old.size()) > limit.rlim_cur) {
        SystemFile::close(fd);
        return failed(EFBIG, keptAftermath());
    }
    Backup backup;
    if (const int error = backup.make(place, old)) {
        SystemFile::close(fd);
        return failed(
            Outcome::failure(QCoreApplication::translate("FileSaver", "No backup of its old content could be made (%1)")
                                 .arg(Outcome::systemError(error).reason)),
            keptAftermath());
    }

    int error = SystemFile::writeAllAt(fd, content.constData(), content.size(), 0);
    if (error == 0)
        error = SystemFile::truncate(fd, content.size());
    if (error == 0)
        error = SystemFile::syncData(fd);
    if (error != 0) {
        const int restoreError = restore(fd, old);
        SystemFile::close(fd);
        if (restoreError != 0)
            return damaged(error, restoreError, backup);
        backup.remove();
        return failed(error, keptAftermath());
    }
    error = SystemFile::close(fd);
    if (error != 0) {
        // The new bytes were synced, but a close that fails leaves that in doubt: put back the old.
        const int again
            = ::openat(place.folder.fd, place.name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        const int restoreError = again < 0 ? errno : restore(again, old);
        if (again >= 0)
            SystemFile::close(again);
        if (restoreError != 0)
            return damaged(error, restoreError, backup);
        backup.remove();
        return failed(error, keptAftermath());
    }
    backup.remove();
    return {};
}

FileSaver::Result replaceExisting(const Place &place, const QByteArray &content)
{
    const int folder = place.folder.fd;
    struct stat info;
    if (::fstatat(folder, place.name.constData(), &info, 0) != 0)
        return errno == ENOENT ? createNew(place, content) : failed(errno, untouchedAftermath());
    if (S_ISDIR(info.st_mode))
        return failed(EISDIR, untouchedAftermath());
    // A pipe, socket or device is never opened: a pipe could block, and none can be given back.
    if (!S_ISREG(info.st_mode))
        return failed(Outcome::notARegularFile(), untouchedAftermath());

    // Opening it is the test that it may be written at all; without read rights it can still
    // be replaced, but not written in place, which needs the old bytes.
    constexpr int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::openat(folder, place.name.constData(), O_RDWR | flags);
    const bool readable = fd >= 0;
    if (fd < 0 && errno == EACCES)
        fd = ::openat(folder, place.name.constData(), O_WRONLY | flags);
    if (fd < 0)
        return failed(errno, keptAftermath());
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        SystemFile::close(fd);
        return S_ISREG(info.st_mode) ? failed(error, keptAftermath())
                                     : failed(Outcome::notARegularFile(), untouchedAftermath());
    }

    // A second name would keep the old content under a rename.
    if (info.st_nlink == 1) {
        int error = 0;
        switch (replaceByRename(place, info, content, error)) {
        case RenameResult::Replaced:
            SystemFile::close(fd);
            return settled(place);
        case RenameResult::Failed:
            SystemFile::close(fd);
            return failed(error, keptAftermath());
        case RenameResult::NotPossible:
            break;
        }
    }
    if (!readable) {
        SystemFile::close(fd);
        return failed(EACCES, keptAftermath());
    }
    return writeInPlace(place, fd, content);
}

} // namespace

FileSaver::Result FileSaver::replace(const QString &requested, const QByteArray &content)
{
    QByteArray path = FileName::toSystem(requested);
    if (const int error = SystemFile::followLinks(path))
        return failed(error, untouchedAftermath());
    Place place;
    if (const int error = openPlace(path, place))
        return failed(error, untouchedAftermath());
    return replaceExisting(place, content);
}
