#include "FileSaver.h"

#include "FileName.h"
#include "SaveRoutes.h"
#include "SystemFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Saving relies on what POSIX systems promise: rename over a name, descriptors relative to a
// folder, owners and modes handed on with fchown and fchmod. Elsewhere none of the promises the
// README makes would hold, so the program is not built there.

using namespace SaveRoutes;

namespace {

// The file's inode flags (immutable, append-only), 0 where they cannot be read.
int inodeFlags(int fd)
{
    int flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? flags : 0;
}

// Why a file that exists could not be opened for writing, in words that name the cause where the
// system's would not.
Outcome openFailure(const SavePlace &place, int error)
{
    if (error == ELOOP) {
        return Outcome::failure(QCoreApplication::translate(
            "FileSaver", "A symbolic link appeared in its place while it was being saved, and it was not followed"));
    }
    if (error == EPERM) {
        const Descriptor look(::openat(
            place.folder.fd.get(), place.name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        const int flags = look.isOpen() ? inodeFlags(look.get()) : 0;
        if (flags & FS_IMMUTABLE_FL) {
            return Outcome::failure(QCoreApplication::translate("FileSaver",
                "It is marked immutable, so no program may change it while that mark is on (chattr -i takes it off)"));
        }
        if (flags & FS_APPEND_FL) {
            return Outcome::failure(QCoreApplication::translate("FileSaver",
                "It is marked append-only, so it can only grow and cannot be saved over (chattr -a takes the mark "
                "off)"));
        }
    }
    return Outcome::systemError(error);
}

// Whether the system, protecting shared folders from planted files (fs.protected_regular),
// would refuse to open this file for a save: in a folder that is sticky and everyone may write
// to, a file that neither this user nor the folder's owner owns.
bool plantedFile(const SavePlace &place, const struct stat &info)
{
    struct stat folder;
    if (::fstat(place.folder.fd.get(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && info.st_uid != ::geteuid() && info.st_uid != folder.st_uid;
}

// A save that worked but left a name behind says so.
FileSaver::Result withLeftover(FileSaver::Result result, const QString &leftover)
{
    if (leftover.isEmpty())
        return result;
    if (result.ok)
        return savedWithLeftover(Outcome::failure(leftover));
    result.aftermath += QLatin1Char(' ') + leftover + QLatin1Char('.');
    return result;
}

FileSaver::Result replaceExisting(SavePlace &place, const QByteArray &content)
{
    const int folder = place.folder.fd.get();
    struct stat info;
    if (::fstatat(folder, place.name.constData(), &info, 0) != 0)
        return errno == ENOENT ? createNew(place, content) : failed(errno, untouchedAftermath());
    if (S_ISDIR(info.st_mode))
        return failed(EISDIR, untouchedAftermath());
    // A pipe, socket or device is never opened: a pipe could block, and none can be given back.
    if (!S_ISREG(info.st_mode))
        return failed(Outcome::notARegularFile(), untouchedAftermath());

    // Opening it is the test that it may be written at all; without read rights it can still
    // be replaced, but not written in place, which needs the old bytes. The links were followed
    // already: one that appears meanwhile is not.
    constexpr int flags = O_NONBLOCK;
    SystemFile::Opened opened = SystemFile::openExisting(folder, place.name.constData(), O_RDWR | flags);
    const bool readable = opened.error == 0;
    if (opened.error == EACCES)
        opened = SystemFile::openExisting(folder, place.name.constData(), O_WRONLY | flags);
    Descriptor file(opened.fd);
    if (!file.isOpen())
        return failed(openFailure(place, opened.error), keptAftermath());
    if (::fstat(file.get(), &info) != 0)
        return failed(errno, keptAftermath());
    if (!S_ISREG(info.st_mode))
        return failed(Outcome::notARegularFile(), untouchedAftermath());
    if (plantedFile(place, info))
        return failed(Outcome::plantedFile(), untouchedAftermath());

    // A second name would keep the old content under a rename.
    //: Why a file is written in place rather than replaced, completing "It has to be written in place,
    //: since %1" and the like; it refers to the file.
    QString whyInPlace = QCoreApplication::translate("FileSaver", "it has more than one name");
    QString leftover;
    place.keepsNames = inodeFlags(folder) & FS_APPEND_FL;
    if (place.keepsNames) {
        whyInPlace = QCoreApplication::translate(
            "FileSaver", "its folder is append-only, so a new file could not take its name");
    } else if (info.st_nlink == 1) {
        const RenameAttempt attempt = replaceByRename(place, file.get(), info, content);
        leftover = attempt.leftover;
        switch (attempt.kind) {
        case RenameAttempt::Replaced:
            return withLeftover(settled(place), leftover);
        case RenameAttempt::Failed:
            return withLeftover(failed(attempt.error, keptAftermath()), leftover);
        case RenameAttempt::NotPossible:
            whyInPlace = attempt.whyNot;
            break;
        }
    }
    if (!readable) {
        return withLeftover(failed(Outcome::failure(QCoreApplication::translate("FileSaver",
                                       "It has to be written in place, since %1, and that needs its old content "
                                       "read for a backup, but this user may only write it")
                                           .arg(whyInPlace)),
                                keptAftermath()),
            leftover);
    }
    return withLeftover(writeInPlace(place, std::move(file), info, content, whyInPlace), leftover);
}

} // namespace

FileSaver::Result FileSaver::replace(const QString &requested, const QByteArray &content)
{
    QByteArray path = FileName::toSystem(requested);
    if (const int error = SystemFile::followLinks(path)) {
        return failed(error == SystemFile::refusedLink ? Outcome::refusedLink() : Outcome::systemError(error),
            untouchedAftermath());
    }
    SavePlace place;
    if (const int error = place.open(path))
        return failed(error, untouchedAftermath());
    return replaceExisting(place, content);
}
