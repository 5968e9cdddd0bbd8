#include "Backup.h"
#include "SaveRoutes.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>

namespace SaveRoutes {

namespace {

FileSaver::Result damaged(int error, int restoreError, const Backup &backup)
{
    return failed(error,
        QCoreApplication::translate("FileSaver", "Its old content could not be put back either (%1); it is kept in %2.")
            .arg(Outcome::systemError(restoreError).reason, backup.shown()));
}

} // namespace

// Overwrites the file's bytes from the start and cuts it to the new length. No order of those
// steps keeps the file whole if the program stops between them, so a backup of the old bytes is
// on disk first; it also puts them back if any step fails. The old bytes are never all in memory.
FileSaver::Result writeInPlace(const SavePlace &place, Descriptor file, const struct stat &info,
    const QByteArray &content, const QString &whyInPlace)
{
    // Under a file-size limit below the old size the old bytes could not be copied or put back.
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && static_cast<rlim_t>(info.st_size) > limit.rlim_cur) {
        return failed(Outcome::failure(QCoreApplication::translate("FileSaver",
                          "It has to be written in place, since %1, and its old content "
                          "(%2 bytes) is larger than the file-size limit of this program "
                          "(%3 bytes), so no copy of it could be made")
                              .arg(whyInPlace)
                              .arg(qint64(info.st_size))
                              .arg(qint64(limit.rlim_cur))),
            keptAftermath());
    }
    Backup backup;
    if (const Outcome made = backup.make(place, file.get(), info); !made.ok)
        return failed(made, keptAftermath());

    int error = SystemFile::writeAllAt(file.get(), content.constData(), content.size(), 0);
    if (error == 0)
        error = SystemFile::truncate(file.get(), content.size());
    if (error == 0)
        error = SystemFile::syncData(file.get());
    if (error != 0) {
        const int restoreError = backup.restoreInto(file.get());
        if (restoreError != 0)
            return damaged(error, restoreError, backup);
        backup.remove();
        return failed(error, keptAftermath());
    }
    error = file.close();
    if (error != 0) {
        // The new bytes were synced, but a close that fails leaves that in doubt: put back the old.
        const Descriptor again(::openat(
            place.folder.fd.get(), place.name.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        const int restoreError = again.isOpen() ? backup.restoreInto(again.get()) : errno;
        if (restoreError != 0)
            return damaged(error, restoreError, backup);
        backup.remove();
        return failed(error, keptAftermath());
    }
    backup.remove();
    return {};
}

} // namespace SaveRoutes
