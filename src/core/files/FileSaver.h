#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QString>

// Saves a file so that, whenever the program stops (a crash, a kill, a power cut), the file holds
// its old bytes or its new ones, or the old bytes wait in a backup copy. Only regular files are
// written. A symbolic link is followed to the file it names only where the system itself would
// follow it with its protection of shared folders on: a link that another user planted in a
// sticky folder everyone may write to (/tmp) is refused, and nothing is written.
//
// A new file is written complete before it takes its name. An existing file is replaced by a new
// one renamed over it only when that leaves it exactly as writing it would: its one name, owner,
// group, mode and every extended attribute (its ACL and security label among them) all kept, and
// the rename permitted (RenameRoute.cpp). Otherwise it is written in place (InPlaceRoute.cpp):
// first its old bytes are copied, streamed and synced, to a backup (Backup.h says where and under
// which name), then the file is overwritten; the backup is removed once the new bytes are on disk,
// or once the old ones are put back after a failure. Before success is reported the folder is
// synced, so that a new name survives a power cut too. A failure removes only names that the save
// itself made. Memory use does not grow with the old file's size.
//
// Why not QSaveFile: it always writes a new file and renames it over the old one. That drops a
// hard link's other names (they keep the old content), hands the file to whoever saves (root
// saving a user's page makes it root's) and keeps no ACL or extended attribute; and where the
// folder takes no new files (a writable file in a read-only folder) it cannot save at all, while
// writing in place with a backup can. Its fallback (setDirectWriteFallback) writes in place with
// no backup, so a crash then leaves a torn file. Each of these is a case in tst_filesaver.
class FileSaver {
public:
    struct Result : Outcome {
        // After a failure, what the path holds now, in a sentence for the user.
        QString aftermath;
        // The new content is in the file, whole and synced, although the save failed to tidy up
        // after itself (a backup or temporary name it could not remove, named in the reason).
        bool saved = false;
    };

    static Result replace(const QString &path, const QByteArray &content);
};
