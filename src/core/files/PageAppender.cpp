#include "PageAppender.h"

#include "FileName.h"

#include <QCoreApplication>

#include "Descriptor.h"
#include "SystemFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Appending and its rollback rely on POSIX calls (O_APPEND, ftruncate, unlink of what was made).

namespace PageAppender {

// A Generate writes thousands of small pages, so each costs no more system calls than it must:
// an existing page is open, fstat (its kind and size, for the rollback), write, close; a new one
// is an exclusive create, write, close. (QFile with QFileInfo adds several stat and access calls
// and a seek to each.) What is not a plain file is found by the fstat and closed unwritten.
namespace {

// The reason for a failed open, in the words of the other failures where the system's would
// mislead: a FIFO without a reader answers "No such device or address".
QString openFailureReason(const QByteArray &path, int error)
{
    if (error == SystemFile::refusedLink)
        return Outcome::refusedLink().reason;
    if (error == EISDIR)
        return Outcome::isAFolder().reason;
    struct stat info;
    if (error == ENXIO && ::stat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return Outcome::notARegularFile().reason;
    return Outcome::systemError(error).reason;
}

Appended failure(const Outcome &outcome)
{
    Appended result;
    result.ok = false;
    result.reason = outcome.reason;
    return result;
}

Appended failure(int error)
{
    return failure(Outcome::systemError(error));
}

// An existing file opened; opened gets the path of the file itself. A symbolic link is followed
// only as SystemFile::followLinks allows, whatever the system's own protection is set to: a link
// planted in a shared folder does not get the page appended to the file it leads to. Plain files
// cost no extra call.
SystemFile::Opened openExisting(const QByteArray &name, int flags, QByteArray &opened)
{
    opened = name;
    SystemFile::Opened file = SystemFile::openExisting(AT_FDCWD, name.constData(), flags);
    if (file.error != ELOOP)
        return file;
    if (const int error = SystemFile::followLinks(opened))
        return SystemFile::Opened { -1, error };
    return SystemFile::openExisting(AT_FDCWD, opened.constData(), flags);
}

// Whether the system, protecting shared folders from planted files (fs.protected_regular), would
// refuse this file to a create: another user's file in a folder that is sticky and everyone may
// write to, unless the folder is his. Applied whatever the system's own setting; the user's own
// files cost no extra call.
bool plantedFile(const QByteArray &path, const struct stat &info)
{
    if (info.st_uid == ::geteuid())
        return false;
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folderPath = slash < 0 ? QByteArrayLiteral(".")
        : slash == 0                        ? QByteArrayLiteral("/")
                                            : path.left(slash);
    struct stat folder;
    if (::stat(folderPath.constData(), &folder) != 0)
        return true; // a folder that cannot be looked at is not taken for a safe one
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && info.st_uid != folder.st_uid;
}

// Takes the page out of the file again, by its descriptor: a file this call made loses the name
// it was given (only while that name is still this file's), an existing one is cut back to its
// old size. The error is the one reported; a rollback that fails says what the file holds.
Appended rolledBack(int error, int fd, bool created, const QByteArray &made, off_t oldSize)
{
    Appended result = failure(error);
    if (created) {
        struct stat mine;
        struct stat named;
        if (::fstat(fd, &mine) == 0 && ::fstatat(AT_FDCWD, made.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
            if (const int left = SystemFile::unlinkAt(AT_FDCWD, made.constData())) {
                result.reason = QCoreApplication::translate(
                    "PageAppender", "%1; the new file could not be removed again (%2) and holds part of the page")
                                    .arg(result.reason, Outcome::systemError(left).reason);
            }
        }
    } else if (const int left = SystemFile::truncate(fd, oldSize)) {
        result.reason = QCoreApplication::translate("PageAppender",
            "%1; the page could not be taken out again (%2), so the file holds its old content and part of the page")
                            .arg(result.reason, Outcome::systemError(left).reason);
    }
    return result;
}

} // namespace

Appended append(const QString &path, const QByteArray &bytes, bool guessMissing, const QByteArray &lead)
{
    const QByteArray name = FileName::toSystem(path);
    // O_NONBLOCK: a FIFO must not wait for a reader here (it fails at once without one, and is
    // refused below with one); regular files ignore the flag.
    constexpr int flags = O_WRONLY | O_APPEND | O_NONBLOCK;

    // A plain open finds an existing file; only the exclusive create tells for certain that
    // this call made the file. The guess decides which is tried first, so that a run of
    // existing pages (a second Generate) or of missing ones (a fresh folder) costs no failed
    // open per page.
    Descriptor fd;
    bool created = false;
    QByteArray made = name; // the name of the file this call creates, if it does
    QByteArray opened = name; // the path of the existing file opened
    if (!guessMissing) {
        const SystemFile::Opened existing = openExisting(name, flags, opened);
        fd.reset(existing.fd);
        if (!fd.isOpen() && existing.error != ENOENT)
            return failure(Outcome::failure(openFailureReason(name, existing.error)));
    }
    int error = 0;
    if (!fd.isOpen()) {
        SystemFile::Opened file = SystemFile::createExclusive(AT_FDCWD, name.constData(), flags, 0666);
        if (file.error == EEXIST) {
            // It exists after all (made meanwhile), or is a link to a file not there yet. That
            // file is made where the link leads, so that a rollback removes the file and keeps
            // the link; exclusively, so that a file another program makes there meanwhile is
            // never taken for this call's own.
            file = openExisting(name, flags, opened);
            if (file.error == ENOENT) {
                if (const int followError = SystemFile::followLinks(made))
                    return failure(Outcome::failure(openFailureReason(name, followError)));
                file = SystemFile::createExclusive(AT_FDCWD, made.constData(), flags, 0666);
                created = file.error == 0;
            }
        } else {
            created = file.error == 0;
        }
        fd.reset(file.fd);
        error = file.error;
    }
    if (!fd.isOpen())
        return failure(Outcome::failure(openFailureReason(name, error)));

    off_t oldSize = 0;
    if (!created) {
        struct stat info;
        if (::fstat(fd.get(), &info) != 0)
            return failure(errno);
        // Appending to a device or a pipe could block or could not be undone: only plain files.
        if (!S_ISREG(info.st_mode))
            return failure(Outcome::notARegularFile());
        if (plantedFile(opened, info))
            return failure(Outcome::plantedFile());
        oldSize = info.st_size;
    }

    // What the file held decides, as the descriptor saw it, so no other look at the file can
    // disagree with what is written.
    const QByteArray written = oldSize == 0 && !lead.isEmpty() ? lead + bytes : bytes;
    if (const int writeError = SystemFile::writeAll(fd.get(), written.constData(), written.size()))
        return rolledBack(writeError, fd.get(), created, made, oldSize);
    // A file system that writes back late (NFS, a full disk found out at close) reports it at the
    // close; a second descriptor of the same open file is kept for the rollback, so that it works
    // on this file and never on whatever its name leads to by then.
    Descriptor rollback(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!rollback.isOpen())
        return rolledBack(errno, fd.get(), created, made, oldSize);
    if (const int closeError = fd.close())
        return rolledBack(closeError, rollback.get(), created, made, oldSize);
    Appended result;
    result.created = created;
    return result;
}

} // namespace PageAppender
