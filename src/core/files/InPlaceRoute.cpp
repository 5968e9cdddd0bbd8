#include "Backup.h"
#include "SaveRoutes.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>

namespace SaveRoutes {

namespace {

// Puts the old bytes back after error, over the file's bytes (never cutting it first, so that a
// full disk cannot leave it emptier), and says what the file holds then.
FileSaver::Result rolledBack(int error, Backup &backup, int file)
{
    if (const int restoreError = backup.restoreInto(file)) {
        FileSaver::Result result = failed(error,
            QCoreApplication::translate("FileSaver",
                "Its old content could not be put back either (%1): the file may hold part of its old content and "
                "part of the new. The whole old content is kept in %2.")
                .arg(Outcome::systemError(restoreError).reason, backup.shown()));
        if (const QString left = backup.leftBehind(); !left.isEmpty())
            result.aftermath += QLatin1Char(' ') + left + QLatin1Char('.');
        return result;
    }
    const Outcome gone = backup.remove();
    return failed(
        error, gone.ok ? keptAftermath() : keptAftermath() + QLatin1Char(' ') + gone.reason + QLatin1Char('.'));
}

} // namespace

// Overwrites the file's bytes from the start and cuts it to the new length. No order of those
// steps keeps the file whole if the program stops between them, so a backup of the old bytes is
// on disk first; it also puts them back if any step fails. The old bytes are never all in memory.
// Every step after the open, the rollback too, works on the open file, never on its path.
FileSaver::Result writeInPlace(const SavePlace &place, Descriptor file, const struct stat &info,
    const QByteArray &content, const QString &whyInPlace)
{
    // Under a file-size limit below the old size the old bytes could not be copied or put back.
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && static_cast<rlim_t>(info.st_size) > limit.rlim_cur) {
        return failed(Outcome::failure(QCoreApplication::translate("FileSaver",
                          "It has to be written in place, since %1, and its old content "
                          "(%L2 bytes) is larger than the file-size limit of this program "
                          "(%L3 bytes), so no copy of it could be made")
                              .arg(whyInPlace)
                              .arg(qint64(info.st_size))
                              .arg(qint64(limit.rlim_cur))),
            keptAftermath());
    }
    Backup backup;
    if (const Outcome made = backup.make(place, file.get()); !made.ok)
        return failed(made, keptAftermath());

    int error = SystemFile::writeAllAt(file.get(), content.constData(), content.size(), 0);
    if (error == 0)
        error = SystemFile::truncate(file.get(), content.size());
    if (error == 0)
        error = SystemFile::syncData(file.get());
    if (error != 0)
        return rolledBack(error, backup, file.get());
    // A second descriptor of the same open file, so that a close that reports a lost write (a
    // network file system) can still be rolled back on this file and no other.
    Descriptor again(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
    if (!again.isOpen())
        return rolledBack(errno, backup, file.get());
    error = file.close();
    if (error != 0)
        return rolledBack(error, backup, again.get());
    again.reset();
    if (const Outcome gone = backup.remove(); !gone.ok)
        return savedWithLeftover(gone);
    return {};
}

} // namespace SaveRoutes
