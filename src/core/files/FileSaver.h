#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QString>

// Saves a file so that, whenever the program stops (a crash, a kill, a power cut), the file holds
// its old bytes or its new ones, or the old bytes wait in a backup copy. Only regular files are
// written; a symbolic link is followed to the file it names.
//
// A new file is written complete before it takes its name. An existing file is replaced by a new
// one renamed over it only when that leaves it exactly as writing it would: its one name, owner,
// group and mode all kept, and the rename permitted. Otherwise it is written in place: first its
// old bytes are copied, synced, to a backup ("<name>.velumark-backup" beside it or, where its
// folder takes no new files, in $XDG_STATE_HOME/velumark/backups, by default
// ~/.local/state/velumark/backups), then the file is overwritten; the backup is
// removed once the new bytes are on disk, or once the old ones are put back after a failure.
// Before success is reported the folder is synced, so that a new name survives a power cut too.
// A failure removes only names that the save itself made.
class FileSaver {
public:
    struct Result : Outcome {
        // After a failure, what the path holds now, in a sentence for the user.
        QString aftermath;
    };

    static Result replace(const QString &path, const QByteArray &content);
};
