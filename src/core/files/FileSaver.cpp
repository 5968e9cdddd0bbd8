#include "FileSaver.h"

#include "FileName.h"
#include "SaveRoutes.h"
#include "SystemFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Saving relies on what POSIX systems promise: rename over a name, descriptors relative to a
// folder, owners and modes handed on with fchown and fchmod. Elsewhere none of the promises the
// README makes would hold, so the program is not built there.
#ifndef Q_OS_UNIX
#error "Velumark saves files with POSIX calls only; this system offers none."
#endif

using namespace SaveRoutes;

namespace {

FileSaver::Result replaceExisting(const SavePlace &place, const QByteArray &content)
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
    constexpr int flags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    Descriptor file(::openat(folder, place.name.constData(), O_RDWR | flags));
    const bool readable = file.isOpen();
    if (!file.isOpen() && errno == EACCES)
        file.reset(::openat(folder, place.name.constData(), O_WRONLY | flags));
    if (!file.isOpen())
        return failed(errno, keptAftermath());
    if (::fstat(file.get(), &info) != 0)
        return failed(errno, keptAftermath());
    if (!S_ISREG(info.st_mode))
        return failed(Outcome::notARegularFile(), untouchedAftermath());

    // A second name would keep the old content under a rename.
    //: Why a file is written in place rather than replaced, completing "It has to be written in place,
    //: since %1" and the like; it refers to the file.
    QString whyInPlace = QCoreApplication::translate("FileSaver", "it has more than one name");
    if (info.st_nlink == 1) {
        const RenameAttempt attempt = replaceByRename(place, file.get(), info, content);
        switch (attempt.kind) {
        case RenameAttempt::Replaced:
            return settled(place);
        case RenameAttempt::Failed:
            return failed(attempt.error, keptAftermath());
        case RenameAttempt::NotPossible:
            whyInPlace = attempt.whyNot;
            break;
        }
    }
    if (!readable)
        return failed(EACCES, keptAftermath());
    return writeInPlace(place, std::move(file), info, content, whyInPlace);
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
