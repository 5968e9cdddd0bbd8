#include "PageAppender.h"

#include "FileName.h"

#include "Descriptor.h"
#include "SystemFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Appending and its rollback rely on POSIX calls (O_APPEND, ftruncate, unlink of what was made).
#ifndef Q_OS_UNIX
#error "Velumark appends gallery pages with POSIX calls only; this system offers none."
#endif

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

// An existing file opened. A symbolic link is followed only as SystemFile::followLinks allows,
// whatever the system's own protection is set to: a link planted in a shared folder does not
// get the page appended to the file it leads to. Plain files cost no extra call.
SystemFile::Opened openExisting(const QByteArray &name, int flags)
{
    int fd = ::open(name.constData(), flags | O_NOFOLLOW);
    if (fd >= 0 || errno != ELOOP)
        return SystemFile::Opened { fd, fd >= 0 ? 0 : errno };
    QByteArray target = name;
    if (const int error = SystemFile::followLinks(target))
        return SystemFile::Opened { -1, error };
    fd = ::open(target.constData(), flags | O_NOFOLLOW);
    return SystemFile::Opened { fd, fd >= 0 ? 0 : errno };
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

} // namespace

Appended append(const QString &path, const QByteArray &bytes, bool guessMissing, const QByteArray &lead)
{
    const QByteArray name = FileName::toSystem(path);
    // O_NONBLOCK: a FIFO must not wait for a reader here (it fails at once without one, and is
    // refused below with one); regular files ignore the flag.
    constexpr int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

    // A plain open finds an existing file; only the exclusive create tells for certain that
    // this call made the file. The guess decides which is tried first, so that a run of
    // existing pages (a second Generate) or of missing ones (a fresh folder) costs no failed
    // open per page.
    Descriptor fd;
    bool created = false;
    QByteArray made = name; // the name of the file this call creates, if it does
    if (!guessMissing) {
        const SystemFile::Opened existing = openExisting(name, flags);
        fd.reset(existing.fd);
        if (!fd.isOpen() && existing.error != ENOENT)
            return failure(Outcome::failure(openFailureReason(name, existing.error)));
    }
    int error = 0;
    if (!fd.isOpen()) {
        SystemFile::Opened opened = SystemFile::createExclusive(AT_FDCWD, name.constData(), flags, 0666);
        if (opened.error == EEXIST) {
            // It exists after all (made meanwhile), or is a link to a file not there yet. That
            // file is made where the link leads, so that a rollback removes the file and keeps
            // the link; exclusively, so that a file another program makes there meanwhile is
            // never taken for this call's own.
            opened = openExisting(name, flags);
            if (opened.error == ENOENT) {
                if (const int followError = SystemFile::followLinks(made))
                    return failure(Outcome::failure(openFailureReason(name, followError)));
                opened = SystemFile::createExclusive(AT_FDCWD, made.constData(), flags, 0666);
                created = opened.error == 0;
            }
        } else {
            created = opened.error == 0;
        }
        fd.reset(opened.fd);
        error = opened.error;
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
        oldSize = info.st_size;
    }

    // What the file held decides, as the descriptor saw it, so no other look at the file can
    // disagree with what is written.
    const QByteArray written = oldSize == 0 && !lead.isEmpty() ? lead + bytes : bytes;
    if (const int writeError = SystemFile::writeAll(fd.get(), written.constData(), written.size())) {
        if (!created)
            SystemFile::truncate(fd.get(), oldSize); // the write's error is the one reported
        fd.reset();
        if (created)
            SystemFile::unlinkAt(AT_FDCWD, made.constData());
        return failure(writeError);
    }
    // A file system that writes back late (NFS, a full disk found out at close) reports it here.
    if (const int closeError = fd.close()) {
        if (created) {
            SystemFile::unlinkAt(AT_FDCWD, made.constData());
        } else {
            // glibc's checked build insists the result is taken.
            [[maybe_unused]] const int undone = ::truncate(name.constData(), oldSize);
        }
        return failure(closeError);
    }
    Appended result;
    result.created = created;
    return result;
}

} // namespace PageAppender
