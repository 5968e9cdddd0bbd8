#pragma once

#include "Descriptor.h"
#include "NewFile.h"
#include "Outcome.h"
#include "SavePlace.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// A copy of a file's old bytes, made before the file is written in place, that the user finds
// after a crash. It gets its final name only once it is complete and synced, so a backup under
// that name always holds the whole old content.
//
// It goes beside the file as "<name>.velumark-backup" or, where that folder takes no new files,
// into $XDG_STATE_HOME/velumark/backups (by default ~/.local/state/velumark/backups) under the
// file's whole path with each "/" written as "!" and each "!" as "!!" (editors name their backup
// copies so), as "!home!ann!site!index.htm.velumark-backup". That folder is used only when it and
// "velumark" above it are this user's own and nobody else may write to them. A name that is taken
// (a backup an earlier crash left) is never touched: the copy gets "<8 hex digits>." before the
// ending instead.
class Backup {
public:
    // Copies the old bytes of the open file, streamed in pieces of bounded size with its holes
    // kept; a copy that would not fit on the disk is not begun. The reason of every place tried
    // when none took the copy.
    Outcome make(const SavePlace &place, int file, const struct stat &old);
    // Puts the old bytes back into the file (cut to nothing first) and syncs them; 0 or the
    // system's error.
    int restoreInto(int file) const;
    // Once the file holds whole bytes again, old or new, the copy is not needed.
    void remove();
    // Its path, for a message.
    const QString &shown() const { return m_shown; }

private:
    // An empty text when the copy was made in the folder, or why not.
    QString writeIn(const Folder &folder, const Naming &naming, int file, const struct stat &old);

    Folder m_stateFolder; // when the copy is not beside the file
    int m_folder = -1;
    QByteArray m_name;
    QString m_shown;
    Descriptor m_reader; // the copy, open for putting the old bytes back
    qint64 m_size = 0;
};
