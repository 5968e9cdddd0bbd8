#include "NewFile.h"
#include "SaveRoutes.h"

#include <QCoreApplication>
#include <QList>

#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

namespace SaveRoutes {

namespace {

QString reasonOf(int error)
{
    return Outcome::systemError(error).reason;
}

// The names of the file's extended attributes, each ending in a zero byte; false with the error.
bool attributeNames(int fd, QByteArray &names, int &error)
{
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            error = errno;
            if (error == ENOTSUP) { // the file system keeps none
                names.clear();
                return true;
            }
            return false;
        }
        names.resize(size);
        const ssize_t got = size == 0 ? 0 : ::flistxattr(fd, names.data(), static_cast<size_t>(size));
        if (got >= 0) {
            names.truncate(got);
            return true;
        }
        if (errno != ERANGE) { // grown meanwhile: ask again
            error = errno;
            return false;
        }
    }
}

QList<QByteArray> split(const QByteArray &names)
{
    QList<QByteArray> list = names.split('\0');
    list.removeAll(QByteArray());
    return list;
}

// Removes the new file again; a name of it that cannot be removed is named in the attempt.
void leaveNothing(RenameAttempt &attempt, NewFile &file, const SavePlace &place)
{
    const QByteArray name = file.currentName();
    if (const int error = file.discard())
        attempt.leftover = leftBehind(place.folder, name, error).reason;
}

RenameAttempt &notPossible(RenameAttempt &attempt, NewFile &file, const SavePlace &place)
{
    leaveNothing(attempt, file, place);
    return attempt;
}

// The names of the old file's extended attributes, or why they cannot be read.
Outcome wantedAttributes(int from, QList<QByteArray> &wanted)
{
    QByteArray names;
    int error = 0;
    if (!attributeNames(from, names, error))
        //: Why a file is written in place rather than replaced, completing "It has to be written in place,
        //: since %1" and the like; it refers to the file. %1 or %2 in brackets is the system's reason.
        return Outcome::failure(QCoreApplication::translate("FileSaver", "its extended attributes cannot be read (%1)")
                .arg(reasonOf(error)));
    wanted = split(names);
    return {};
}

// Takes from the new file every extended attribute the old one lacks (an ACL it took from its
// folder's default, which could let in someone the old file kept out), or why not.
Outcome removeOthers(int to, const QList<QByteArray> &wanted)
{
    QByteArray names;
    int error = 0;
    if (!attributeNames(to, names, error))
        return Outcome::failure(
            //: Why a file is written in place rather than replaced, completing "It has to be written in place,
            //: since %1" and the like; it refers to the file. %1 or %2 in brackets is the system's reason.
            QCoreApplication::translate("FileSaver", "the extended attributes of a new file cannot be read (%1)")
                .arg(reasonOf(error)));
    for (const QByteArray &name : split(names)) {
        if (wanted.contains(name))
            continue;
        if (const int removeError = SystemFile::removeAttribute(to, name.constData())) {
            return Outcome::failure(
                //: Why a file is written in place rather than replaced, completing "It has to be written in place,
                //: since %1" and the like; it refers to the file. %1 or %2 in brackets is the system's reason.
                QCoreApplication::translate("FileSaver", "a new file's extended attribute %1 cannot be removed (%2)")
                    .arg(QString::fromUtf8(name), reasonOf(removeError)));
        }
    }
    return {};
}

// Gives the new file the old one's extended attributes (its ACL, its security label, a user's
// notes), or which could not be given and why.
Outcome copyAttributes(int from, int to, const QList<QByteArray> &wanted)
{
    for (const QByteArray &name : wanted) {
        QByteArray value;
        ssize_t size = 0;
        for (;;) {
            size = ::fgetxattr(from, name.constData(), nullptr, 0);
            if (size >= 0) {
                value.resize(size);
                size = size == 0 ? 0 : ::fgetxattr(from, name.constData(), value.data(), static_cast<size_t>(size));
            }
            if (size >= 0 || errno != ERANGE)
                break;
        }
        const int error
            = size < 0 ? errno : SystemFile::setAttribute(to, name.constData(), value.constData(), size_t(size));
        if (error != 0) {
            return Outcome::failure(
                QCoreApplication::translate("FileSaver", "its extended attribute %1 cannot be given to a new file (%2)")
                    .arg(QString::fromUtf8(name), reasonOf(error)));
        }
    }
    return {};
}

// Gives the new file the old one's owner, group and mode, the mode last (a change of owner
// clears the set-user-ID bit), or why not.
Outcome makeAlike(int fd, const struct stat &old)
{
    const bool sameOwner = old.st_uid == ::geteuid() && old.st_gid == ::getegid();
    if (!sameOwner && SystemFile::changeOwner(fd, old.st_uid, old.st_gid) != 0) {
        return Outcome::failure(SystemFile::changeOwner(fd, old.st_uid, gid_t(-1)) != 0
                //: Why a file is written in place rather than replaced, completing "It has to be written in place,
                //: since %1" and the like; it refers to the file.
                ? QCoreApplication::translate("FileSaver", "its owner cannot be given to a new file")
                : QCoreApplication::translate("FileSaver", "its group cannot be given to a new file"));
    }
    if (SystemFile::changeMode(fd, old.st_mode & 07777) != 0)
        return Outcome::failure(
            //: Why a file is written in place rather than replaced, completing "It has to be written in place,
            //: since %1" and the like; it refers to the file. %1 or %2 in brackets is the system's reason.
            QCoreApplication::translate("FileSaver", "its permissions cannot be given to a new file"));
    return {};
}

} // namespace

// The new file stays this user's alone (0600, no ACL of its folder) while its content is written;
// then it takes the old file's ACL and other attributes, its owner, and its mode last. So nobody
// whom the old file kept out can open the new one at any moment, not even under its temporary
// name on a file system without unnamed files.
RenameAttempt replaceByRename(const SavePlace &place, int old, const struct stat &info, const QByteArray &content)
{
    RenameAttempt attempt;
    NewFile file(place.folder.fd.get());
    if (const int error = file.open(0600)) {
        //: Why a file is written in place rather than replaced, completing "It has to be written in place,
        //: since %1" and the like; it refers to the file. %1 or %2 in brackets is the system's reason.
        attempt.whyNot = QCoreApplication::translate("FileSaver", "no new file can be made in its folder (%1)")
                             .arg(reasonOf(error));
        return attempt;
    }
    QList<QByteArray> wanted;
    Outcome alike = wantedAttributes(old, wanted);
    if (alike.ok)
        alike = removeOthers(file.fd(), wanted);
    if (!alike.ok) {
        attempt.whyNot = alike.reason;
        return notPossible(attempt, file, place);
    }

    int error = SystemFile::writeAll(file.fd(), content.constData(), content.size());
    if (error != 0) {
        attempt.kind = RenameAttempt::Failed;
        attempt.error = error;
        leaveNothing(attempt, file, place);
        return attempt;
    }
    alike = copyAttributes(old, file.fd(), wanted);
    if (alike.ok)
        alike = makeAlike(file.fd(), info);
    struct stat made;
    if (alike.ok
        && (::fstat(file.fd(), &made) != 0 || made.st_uid != info.st_uid || made.st_gid != info.st_gid
            || (made.st_mode & 07777) != (info.st_mode & 07777)))
        alike = Outcome::failure(
            //: Why a file is written in place rather than replaced, completing "It has to be written in place,
            //: since %1" and the like; it refers to the file. %1 or %2 in brackets is the system's reason.
            QCoreApplication::translate("FileSaver", "a new file does not keep its owner, group and permissions"));
    if (!alike.ok) {
        attempt.whyNot = alike.reason;
        return notPossible(attempt, file, place);
    }

    error = file.nameTemporarily();
    if (error == 0)
        error = file.close();
    if (error == 0)
        error = SystemFile::renameAt(
            place.folder.fd.get(), file.currentName().constData(), place.folder.fd.get(), place.name.constData());
    if (error == 0) {
        file.keep();
        attempt.kind = RenameAttempt::Replaced;
        return attempt;
    }
    // A sticky folder may refuse the rename, a mount point is busy: writing in place remains.
    if (error == EPERM || error == EACCES || error == EBUSY || error == EXDEV) {
        attempt.whyNot
            //: Why a file is written in place rather than replaced, completing "It has to be written in place,
            //: since %1" and the like; it refers to the file. %1 or %2 in brackets is the system's reason.
            = QCoreApplication::translate("FileSaver", "the system refused to rename a new file over it (%1)")
                  .arg(reasonOf(error));
        return notPossible(attempt, file, place);
    }
    attempt.kind = RenameAttempt::Failed;
    attempt.error = error;
    leaveNothing(attempt, file, place);
    return attempt;
}

} // namespace SaveRoutes
