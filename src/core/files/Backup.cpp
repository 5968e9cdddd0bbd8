#include "Backup.h"

#include "SaveRoutes.h"
#include "SystemFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

const QByteArray backupSuffix = QByteArrayLiteral(".velumark-backup");
const QByteArray recordSuffix = QByteArrayLiteral(".velumark-path");
// The start of a name, so that the longer ending and a tag ("." and 8 digits) still fit.
constexpr qsizetype maxStem = NAME_MAX - 16 - 9;
constexpr int maxAttempts = 100;

Outcome systemError(int error)
{
    return Outcome::systemError(error);
}

// "in <folder>: <why>", one place that was tried.
QString triedIn(const QString &folder, const QString &why)
{
    //: One place where a backup could not be made: the folder, then why.
    return QCoreApplication::translate("FileSaver", "in %1: %2").arg(folder, why);
}

// The start of the backup's name: readable itself where it fits, otherwise 16 hexadecimal digits
// of its SHA-256 and as much of its end as fits, from a folder's "!" or a character's first byte
// on, so that the file's own name stays whole wherever it can.
QByteArray stemOf(const QByteArray &readable)
{
    if (readable.size() <= maxStem)
        return readable;
    const QByteArray hash = QCryptographicHash::hash(readable, QCryptographicHash::Sha256).toHex().left(16);
    QByteArray end = readable.right(maxStem - hash.size() - 1);
    const qsizetype folder = end.indexOf('!');
    if (folder >= 0 && folder + 1 < end.size())
        end = end.mid(folder + 1);
    qsizetype first = 0;
    while (first < end.size() && (static_cast<unsigned char>(end.at(first)) & 0xC0) == 0x80)
        ++first;
    return hash + '.' + end.mid(first);
}

// The file's whole path as one name: "!" for each "/", "%21" for each "!", "%25" for each "%".
// Each name stands for one path only.
QByteArray pathAsName(const QByteArray &path)
{
    QByteArray name;
    name.reserve(path.size() + 8);
    for (const char c : path) {
        if (c == '/')
            name += '!';
        else if (c == '!')
            name += "%21";
        else if (c == '%')
            name += "%25";
        else
            name += c;
    }
    return name;
}

QByteArray homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return home;
    const passwd *user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
}

// The folder above "velumark": $XDG_STATE_HOME, or ~/.local/state.
QByteArray stateHome()
{
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    if (state.startsWith('/')) // a relative one is to be ignored
        return state;
    const QByteArray home = homeFolder();
    return home.isEmpty() ? QByteArray() : home + "/.local/state";
}

// Makes the folder and any missing folder above it, each synced into its parent.
int makeFolders(const QByteArray &path)
{
    int error = SystemFile::makeFolder(AT_FDCWD, path.constData(), 0700);
    if (error == EEXIST)
        return 0;
    const qsizetype slash = path.lastIndexOf('/');
    if (error == ENOENT && slash > 0) {
        error = makeFolders(path.left(slash));
        if (error == 0)
            error = SystemFile::makeFolder(AT_FDCWD, path.constData(), 0700);
        if (error == EEXIST)
            return 0;
    }
    if (error != 0)
        return error;
    Folder parent;
    return parent.open(slash == 0 ? QByteArrayLiteral("/") : path.left(slash)) == 0
        ? SystemFile::syncFolder(parent.fd.get())
        : 0;
}

// Opens (making it if need be) the folder name inside parent, provided it is this user's own and
// nobody else may write to it.
Outcome openOwnFolder(const Folder &parent, const QByteArray &name, Folder &folder)
{
    const int made = SystemFile::makeFolder(parent.fd.get(), name.constData(), 0700);
    if (made == 0) {
        if (const int error = SystemFile::syncFolder(parent.fd.get()))
            return systemError(error);
    } else if (made != EEXIST) {
        folder.path = parent.path + '/' + name;
        return systemError(made);
    }
    if (const int error = folder.openInside(parent, name)) {
        struct stat link;
        const bool isLink = error == ELOOP
            || (error == ENOTDIR && ::fstatat(parent.fd.get(), name.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISLNK(link.st_mode));
        //: Why the backups folder (or a folder above it) cannot be used; "it" is that folder.
        return isLink ? Outcome::failure(QCoreApplication::translate("FileSaver", "It is a symbolic link"))
                      : systemError(error);
    }
    struct stat info;
    if (::fstat(folder.fd.get(), &info) != 0)
        return systemError(errno);
    if (info.st_uid != ::geteuid())
        //: Why the backups folder (or a folder above it) cannot be used; "it" is that folder.
        return Outcome::failure(QCoreApplication::translate("FileSaver", "It belongs to another user"));
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        //: Why the backups folder (or a folder above it) cannot be used; "it" is that folder.
        return Outcome::failure(QCoreApplication::translate("FileSaver", "Other users may write to it"));
    return {};
}

bool sameTime(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the file changed between two looks: any write or cut changes its change time.
bool changedBetween(const struct stat &before, const struct stat &after)
{
    return before.st_ino != after.st_ino || before.st_size != after.st_size || !sameTime(before.st_mtim, after.st_mtim)
        || !sameTime(before.st_ctim, after.st_ctim);
}

} // namespace

Outcome Backup::make(const SavePlace &place, int file)
{
    QStringList tried;
    // In an append-only folder a backup could never be removed again, and would look like one a
    // crash left.
    Outcome made = place.keepsNames
        ? Outcome::failure(
              QCoreApplication::translate("FileSaver", "it is append-only, so a backup could not be removed from it"))
        : writeIn(place.folder, stemOf(place.name), place.name.size() > maxStem, place, file);
    if (made.ok || m_changed)
        return made;
    tried << triedIn(place.folder.shown(), made.reason);

    const QByteArray state = stateHome();
    if (state.isEmpty()) {
        //: %1 lists each place tried and why it failed, separated by semicolons.
        //: One of the places tried for a backup, listed in "No backup of its old content could be made (%1)".
        tried << QCoreApplication::translate("FileSaver", "in the state folder: no home folder is known");
    } else {
        Folder base;
        Folder velumark;
        if (int error = makeFolders(state); error != 0 || (error = base.open(state)) != 0) {
            base.path = state;
            made = systemError(error);
        } else {
            made = openOwnFolder(base, QByteArrayLiteral("velumark"), velumark);
            if (made.ok)
                made = openOwnFolder(velumark, QByteArrayLiteral("backups"), m_stateFolder);
        }
        const Folder &last = !m_stateFolder.path.isEmpty() ? m_stateFolder : !velumark.path.isEmpty() ? velumark : base;
        if (made.ok)
            made = writeIn(m_stateFolder, stemOf(pathAsName(place.absolutePath())), true, place, file);
        if (made.ok || m_changed)
            return made;
        tried << triedIn(last.shown(), made.reason);
    }
    return Outcome::failure(QCoreApplication::translate("FileSaver", "No backup of its old content could be made (%1)")
            .arg(tried.join(QStringLiteral("; "))));
}

Outcome Backup::writeIn(const Folder &folder, const QByteArray &stem, bool record, const SavePlace &place, int file)
{
    const qsizetype leftBefore = m_leftovers.size();
    NewFile copy(folder.fd.get());
    std::unique_ptr<NewFile> pathRecord;
    // Removes a new file this made; a name of it that cannot go is kept, to be said.
    const auto drop = [&](NewFile &made) {
        const QByteArray name = made.currentName();
        if (const int error = made.discard())
            m_leftovers.append({ folder.shown(name), error });
    };
    // A failure: what this made goes again, and every name it left here is said after the reason.
    const auto undone = [&](Outcome failed) {
        const QByteArray copyName = copy.currentName();
        if (const int error = copy.discard()) {
            m_leftovers.append({ folder.shown(copyName), error });
            // A record stays with the backup that it names.
            if (pathRecord && copyName.endsWith(backupSuffix))
                pathRecord->keep();
        }
        if (pathRecord)
            drop(*pathRecord);
        for (qsizetype i = leftBefore; i < m_leftovers.size(); ++i) {
            failed.reason
                = QCoreApplication::translate("FileSaver", "%1, and %2 was left behind (%3)")
                      .arg(failed.reason, m_leftovers.at(i).shown, systemError(m_leftovers.at(i).error).reason);
        }
        return failed;
    };

    struct stat before;
    if (::fstat(file, &before) != 0)
        return systemError(errno);
    // What the copy takes on the disk is what the file takes (its holes take nothing). Where the
    // system cannot tell the room, the copy is tried: a full disk then fails the copy itself.
    const qint64 needed = qint64(before.st_blocks) * 512;
    qint64 room = 0;
    if (SystemFile::room(folder.fd.get(), room) == 0 && room < needed) {
        return Outcome::failure(
            QCoreApplication::translate("FileSaver", "There is no room for a copy of %L1 bytes (%L2 bytes free)")
                .arg(needed)
                .arg(room));
    }
    int error = copy.open(0600);
    if (error == 0)
        error = SystemFile::copyInto(file, copy.fd(), before.st_size);
    if (error == 0 || error == EIO) {
        // A cut or a write by another program meanwhile would make a copy of bytes the file never
        // held together (a cut shows as the copy's end of file, EIO). Its size and times tell most
        // changes; a rewrite of the same size within one tick of the clock that stamps them
        // (which is coarse on many systems) only the bytes tell, so they are compared too.
        struct stat after;
        if (::fstat(file, &after) != 0) {
            error = errno;
        } else {
            bool same = !changedBetween(before, after);
            if (same && error == 0)
                error = SystemFile::compare(file, copy.fd(), before.st_size, same);
            if (!same) {
                m_changed = true;
                return undone(Outcome::failure(QCoreApplication::translate("FileSaver",
                    "It was changed by another program while its old content was copied for a backup, so it was "
                    "not written")));
            }
        }
    }
    if (error != 0)
        return undone(systemError(error));

    // The record of the path takes its name first, so a backup never goes without it; a taken
    // name of either tries the next tag, and a record named for a tag whose backup name was taken
    // goes again.
    QByteArray recordName;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const QByteArray tag = attempt == 0 ? QByteArray() : '.' + randomTag();
        if (record) {
            if (pathRecord)
                drop(*pathRecord);
            pathRecord = std::make_unique<NewFile>(folder.fd.get());
            const QByteArray path = place.absolutePath() + '\0';
            recordName = stem + tag + recordSuffix;
            error = pathRecord->open(0600);
            if (error == 0)
                error = SystemFile::writeAll(pathRecord->fd(), path.constData(), path.size());
            if (error == 0)
                error = pathRecord->name(exactName(recordName));
            if (error == EEXIST)
                continue;
            if (error != 0)
                return undone(systemError(error));
        }
        error = copy.name(exactName(stem + tag + backupSuffix));
        if (error != EEXIST)
            break;
    }
    if (error == 0 && pathRecord)
        error = pathRecord->close();
    Descriptor reader;
    if (error == 0) {
        reader.reset(::fcntl(copy.fd(), F_DUPFD_CLOEXEC, 0));
        if (!reader.isOpen())
            error = errno;
    }
    if (error == 0)
        error = copy.close();
    if (error == 0)
        error = SystemFile::syncFolder(folder.fd.get());
    if (error != 0)
        return undone(systemError(error));
    // A temporary name that stayed when a file took its own is said once the save is done.
    if (!copy.leftover().isEmpty())
        m_leftovers.append({ folder.shown(copy.leftover()), copy.leftoverError() });
    if (pathRecord && !pathRecord->leftover().isEmpty())
        m_leftovers.append({ folder.shown(pathRecord->leftover()), pathRecord->leftoverError() });
    copy.keep();
    if (pathRecord) {
        pathRecord->keep();
        m_record = recordName;
        m_recordShown = folder.shown(recordName);
    }
    m_folder = folder.fd.get();
    m_name = copy.currentName();
    m_shown = folder.shown(m_name);
    m_reader = std::move(reader);
    m_copied = before;
    return {};
}

int Backup::restoreInto(int file) const
{
    int error = SystemFile::copyBack(m_reader.get(), file, m_copied.st_size);
    if (error == 0)
        error = SystemFile::syncData(file);
    return error;
}

Outcome Backup::remove()
{
    m_reader.reset();
    int error = SystemFile::unlinkAt(m_folder, m_name.constData());
    QString left = m_shown;
    // The record goes only with its backup.
    if (error == 0 && !m_record.isEmpty()) {
        error = SystemFile::unlinkAt(m_folder, m_record.constData());
        left = m_recordShown;
    }
    if (error != 0)
        m_leftovers.append({ left, error });
    const QString said = leftBehind();
    return said.isEmpty() ? Outcome() : Outcome::failure(said);
}

QString Backup::leftBehind() const
{
    QStringList said;
    for (const Leftover &left : m_leftovers) {
        said << QCoreApplication::translate(
            "FileSaver", "%1 could not be removed (%2); it is not needed and can be deleted")
                    .arg(left.shown, systemError(left.error).reason);
    }
    return said.join(QStringLiteral("; "));
}
