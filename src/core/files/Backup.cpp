#include "Backup.h"

#include "SystemFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QByteArray backupSuffix = QByteArrayLiteral(".velumark-backup");

QString systemReason(int error)
{
    return Outcome::systemError(error).reason;
}

// "<start>.velumark-backup", and should that be taken, "<start>.<8 hex digits>.velumark-backup".
// A start too long for a name keeps its end (where the file's own name is).
Naming backupNames(const QByteArray &start)
{
    return [start](int attempt) {
        const QByteArray tag = attempt == 0 ? QByteArray() : '.' + randomTag();
        return start.right(NAME_MAX - backupSuffix.size() - tag.size()) + tag + backupSuffix;
    };
}

// The file's whole path as one name: "!" for each "/", "!!" for each "!".
QByteArray pathAsName(const QByteArray &path)
{
    QByteArray name;
    name.reserve(path.size() + 8);
    for (const char c : path) {
        if (c == '/')
            name += '!';
        else if (c == '!')
            name += "!!";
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
    return parent.open(slash == 0 ? QByteArrayLiteral("/") : path.left(slash)) == 0
        ? SystemFile::syncFolder(parent.fd.get())
        : 0;
}

// Opens (making it if need be) the folder name inside parent, provided it is this user's own and
// nobody else may write to it; an empty text then, or why not.
QString openOwnFolder(const Folder &parent, const QByteArray &name, Folder &folder)
{
    if (::mkdirat(parent.fd.get(), name.constData(), 0700) == 0) {
        if (const int error = SystemFile::syncFolder(parent.fd.get()))
            return systemReason(error);
    } else if (errno != EEXIST) {
        folder.path = parent.path + '/' + name;
        return systemReason(errno);
    }
    if (const int error = folder.openInside(parent, name)) {
        struct stat link;
        const bool isLink = error == ELOOP
            || (error == ENOTDIR && ::fstatat(parent.fd.get(), name.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISLNK(link.st_mode));
        return isLink ? QCoreApplication::translate("FileSaver", "It is a symbolic link") : systemReason(error);
    }
    struct stat info;
    if (::fstat(folder.fd.get(), &info) != 0)
        return systemReason(errno);
    if (info.st_uid != ::geteuid())
        return QCoreApplication::translate("FileSaver", "It belongs to another user");
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return QCoreApplication::translate("FileSaver", "Other users may write to it");
    return QString();
}

} // namespace

Outcome Backup::make(const SavePlace &place, int file, const struct stat &old)
{
    QStringList tried;
    QString whyNot = writeIn(place.folder, backupNames(place.name), file, old);
    if (whyNot.isEmpty())
        return {};
    tried << QStringLiteral("in %1: %2").arg(place.folder.shown(), whyNot);

    const QByteArray state = stateHome();
    if (state.isEmpty()) {
        tried << QCoreApplication::translate("FileSaver", "in the state folder: no home folder is known");
    } else {
        Folder base;
        Folder velumark;
        int error = makeFolders(state);
        if (error == 0)
            error = base.open(state);
        if (error != 0) {
            base.path = state;
            whyNot = systemReason(error);
        } else {
            whyNot = openOwnFolder(base, QByteArrayLiteral("velumark"), velumark);
            if (whyNot.isEmpty())
                whyNot = openOwnFolder(velumark, QByteArrayLiteral("backups"), m_stateFolder);
        }
        const Folder &last = !m_stateFolder.path.isEmpty() ? m_stateFolder : !velumark.path.isEmpty() ? velumark : base;
        if (whyNot.isEmpty())
            whyNot = writeIn(m_stateFolder, backupNames(pathAsName(place.absolutePath())), file, old);
        if (whyNot.isEmpty())
            return {};
        tried << QStringLiteral("in %1: %2").arg(last.shown(), whyNot);
    }
    return Outcome::failure(QCoreApplication::translate("FileSaver", "No backup of its old content could be made (%1)")
            .arg(tried.join(QStringLiteral("; "))));
}

QString Backup::writeIn(const Folder &folder, const Naming &naming, int file, const struct stat &old)
{
    // What the copy takes on the disk is what the file takes (its holes take nothing).
    struct statvfs space;
    const qint64 needed = qint64(old.st_blocks) * 512;
    if (::fstatvfs(folder.fd.get(), &space) == 0 && qint64(space.f_bavail) * qint64(space.f_frsize) < needed) {
        return QCoreApplication::translate("FileSaver", "There is no room for a copy of %1 bytes (%2 bytes free)")
            .arg(needed)
            .arg(qint64(space.f_bavail) * qint64(space.f_frsize));
    }
    NewFile copy(folder.fd.get());
    int error = copy.open(0600);
    if (error == 0)
        error = SystemFile::copyInto(file, copy.fd(), old.st_size);
    if (error == 0)
        error = copy.name(naming);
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
        return systemReason(error);
    copy.keep();
    m_folder = folder.fd.get();
    m_name = copy.currentName();
    m_shown = folder.shown(m_name);
    m_reader = std::move(reader);
    m_size = old.st_size;
    return QString();
}

int Backup::restoreInto(int file) const
{
    int error = SystemFile::truncate(file, 0);
    if (error == 0)
        error = SystemFile::copyBack(m_reader.get(), file, m_size);
    if (error == 0)
        error = SystemFile::syncData(file);
    return error;
}

void Backup::remove()
{
    m_reader.reset();
    SystemFile::unlinkAt(m_folder, m_name.constData());
}
