#include "PageAppender.h"

#include "FileName.h"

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
    if (error == EISDIR)
        return Outcome::isAFolder().reason;
    struct stat info;
    if (error == ENXIO && ::stat(path.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return Outcome::notARegularFile().reason;
    return Outcome::systemError(error).reason;
}

} // namespace

Outcome append(const QString &path, const QByteArray &bytes, bool &missing, const QByteArray &lead)
{
    const QByteArray name = FileName::toSystem(path);
    // O_NONBLOCK: a FIFO must not wait for a reader here (it fails at once without one, and is
    // refused below with one); regular files ignore the flag.
    constexpr int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

    // A plain open finds an existing file; only the exclusive create tells for certain that
    // this call made the file. The guess decides which is tried first, so that a run of
    // existing pages (a second Generate) or of missing ones (a fresh folder) costs no failed
    // open per page.
    int fd = -1;
    bool created = false;
    QByteArray made = name; // the name of the file this call creates, if it does
    if (!missing) {
        fd = ::open(name.constData(), flags);
        if (fd < 0 && errno != ENOENT)
            return Outcome::failure(openFailureReason(name, errno));
    }
    if (fd < 0) {
        fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0666);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST) {
            // It exists after all (made meanwhile), or is a link to a file not there yet. That
            // file is made where the link leads, so that a rollback removes the file and keeps
            // the link.
            fd = ::open(name.constData(), flags);
            if (fd < 0 && errno == ENOENT) {
                if (const int error = SystemFile::followLinks(made))
                    return Outcome::systemError(error);
                fd = ::open(made.constData(), flags | O_CREAT | O_EXCL, 0666);
                created = fd >= 0;
            }
        }
    }
    missing = created;
    if (fd < 0)
        return Outcome::failure(openFailureReason(name, errno));

    off_t oldSize = 0;
    if (!created) {
        struct stat info;
        if (::fstat(fd, &info) != 0) {
            const int error = errno;
            ::close(fd);
            return Outcome::systemError(error);
        }
        // Appending to a device or a pipe could block or could not be undone: only plain files.
        if (!S_ISREG(info.st_mode)) {
            ::close(fd);
            return Outcome::notARegularFile();
        }
        oldSize = info.st_size;
    }

    // What the file held decides, as the descriptor saw it, so no other look at the file can
    // disagree with what is written.
    const QByteArray written = oldSize == 0 && !lead.isEmpty() ? lead + bytes : bytes;
    if (const int error = SystemFile::writeAll(fd, written.constData(), written.size())) {
        if (!created)
            SystemFile::truncate(fd, oldSize); // the write's error is the one reported
        ::close(fd);
        if (created)
            SystemFile::unlinkAt(AT_FDCWD, made.constData());
        return Outcome::systemError(error);
    }
    // A file system that writes back late (NFS, a full disk found out at close) reports it here.
    if (const int error = SystemFile::close(fd)) {
        if (created) {
            SystemFile::unlinkAt(AT_FDCWD, made.constData());
        } else {
            // glibc's checked build insists the result is taken.
            [[maybe_unused]] const int undone = ::truncate(name.constData(), oldSize);
        }
        return Outcome::systemError(error);
    }
    return {};
}

} // namespace PageAppender
