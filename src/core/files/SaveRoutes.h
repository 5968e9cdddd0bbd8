#pragma once

#include "Descriptor.h"
#include "FileSaver.h"
#include "SavePlace.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// The ways FileSaver puts new content under a name, one file each.
namespace SaveRoutes {

QString keptAftermath();
QString untouchedAftermath();
QString unsettledAftermath();
// A save whose new content is in the file, but which left the name in the outcome behind.
FileSaver::Result savedWithLeftover(const Outcome &leftover);

FileSaver::Result failed(const Outcome &outcome, const QString &aftermath);
FileSaver::Result failed(int error, const QString &aftermath);
// A name this save made that could not be removed again, for a message.
Outcome leftBehind(const Folder &folder, const QByteArray &name, int error);
// Success once the folder's names are synced.
FileSaver::Result settled(const SavePlace &place);

// No file under the name: a new one, complete before it takes the name (NewFileRoute.cpp).
FileSaver::Result createNew(const SavePlace &place, const QByteArray &content);

// A new file renamed over the old one (RenameRoute.cpp).
struct RenameAttempt {
    enum Kind { Replaced, NotPossible, Failed };
    Kind kind = NotPossible;
    int error = 0; // when Failed
    QString whyNot; // when NotPossible: why the result would differ from writing the file, for a message
    QString leftover; // a name of the new file that could not be removed again, with why
};
RenameAttempt replaceByRename(const SavePlace &place, int old, const struct stat &info, const QByteArray &content);

// The file's own bytes overwritten, its old ones first in a backup (InPlaceRoute.cpp). whyInPlace
// says why it is not replaced instead.
FileSaver::Result writeInPlace(const SavePlace &place, Descriptor file, const struct stat &info,
    const QByteArray &content, const QString &whyInPlace);

} // namespace SaveRoutes
