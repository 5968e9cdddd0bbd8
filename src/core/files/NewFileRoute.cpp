/*
 * Builds the FileSaver::Result values that the save routes return, and creates a file that did not
 * exist. failed and savedWithLeftover fill reason and aftermath from an Outcome or an error
 * number, and settled syncs the folder so that a new name lasts before success is reported.
 * createNew writes a NewFile, gives it exactly the requested name, closes it, keeps it and then
 * settles, reporting any name it could not remove.
 */
#include "NewFile.h"
#include "SaveRoutes.h"

#include <QCoreApplication>

namespace SaveRoutes {

// What a failed save left, said after its reason; asked for when it is said, in the language then in use.
QString keptAftermath()
{
    return QCoreApplication::translate("FileSaver", "The file was left as it was.");
}

QString untouchedAftermath()
{
    return QCoreApplication::translate("FileSaver", "Nothing was changed.");
}

QString unsettledAftermath()
{
    return QCoreApplication::translate(
        "FileSaver", "The new content is in the file, but the system could not confirm that it is safely on disk.");
}

FileSaver::Result failed(const Outcome &outcome, const QString &aftermath)
{
    FileSaver::Result result;
    result.ok = false;
    result.reason = outcome.reason;
    result.aftermath = aftermath;
    return result;
}

FileSaver::Result savedWithLeftover(const Outcome &leftover)
{
    // saved is set while ok stays false: the content is written, and the reason names only what
    // was left behind.
    FileSaver::Result result
        = failed(leftover, QCoreApplication::translate("FileSaver", "The new content is in the file."));
    result.saved = true;
    return result;
}

FileSaver::Result failed(int error, const QString &aftermath)
{
    return failed(Outcome::systemError(error), aftermath);
}

FileSaver::Result settled(const SavePlace &place)
{
    const int error = SystemFile::syncFolder(place.folder.fd.get());
    // A default Result is ok with no reason; a failed folder sync still says that the content is
    // in the file.
    return error == 0 ? FileSaver::Result() : failed(error, unsettledAftermath());
}

FileSaver::Result createNew(const SavePlace &place, const QByteArray &content)
{
    NewFile file(place.folder.fd.get());
    int error = file.open(0666);
    if (error == 0)
        error = SystemFile::writeAll(file.fd(), content.constData(), content.size());
    if (error == 0)
        error = file.name(exactName(place.name));
    if (error == 0)
        error = file.close();
    if (error != 0) {
        // Nothing was there when the save began; the name is never taken from what came meanwhile.
        FileSaver::Result result = error == EEXIST
            ? failed(Outcome::failure(QCoreApplication::translate("FileSaver",
                         "A file or link of that name appeared while it was being saved, and it was not replaced")),
                  untouchedAftermath())
            : failed(error, untouchedAftermath());
        // What this made goes again; a name of it that cannot go is said.
        const QByteArray name = file.currentName();
        if (const int left = file.discard())
            result.aftermath += QLatin1Char(' ') + leftBehind(place.folder, name, left).reason + QLatin1Char('.');
        return result;
    }
    // keep comes before settled, so a failed folder sync no longer removes the name, since the
    // content is already under it.
    file.keep();
    const FileSaver::Result result = settled(place);
    // Only after a sync that worked does a leftover temporary name turn success into
    // savedWithLeftover.
    if (result.ok && !file.leftover().isEmpty())
        return savedWithLeftover(leftBehind(place.folder, file.leftover(), file.leftoverError()));
    return result;
}

Outcome leftBehind(const Folder &folder, const QByteArray &name, int error)
{
    return Outcome::failure(
        QCoreApplication::translate("FileSaver", "%1 could not be removed (%2); it is not needed and can be deleted")
            .arg(folder.shown(name), Outcome::systemError(error).reason));
}

} // namespace SaveRoutes
