#pragma once

#include "Descriptor.h"
#include "NewFile.h"
#include "Outcome.h"
#include "SavePlace.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/stat.h>

// A copy of a file's old bytes, made before the file is written in place, that the user finds
// after a crash. It gets its final name only once it is complete and synced, so a backup under
// that name always holds the whole old content.
//
// It goes beside the file as "<name>.velumark-backup" or, where that folder takes no new files,
// into $XDG_STATE_HOME/velumark/backups (by default ~/.local/state/velumark/backups) under the
// file's whole path with each "/" written as "!", each "!" as "%21" and each "%" as "%25", so
// that no two paths share a name: "!home!ann!site!index.htm.velumark-backup". That folder is used
// only when it and "velumark" above it are this user's own and nobody else may write to them.
// A name too long for the file system starts with 16 hexadecimal digits of the whole path's
// SHA-256 and keeps the path's end. Every backup in the backups folder, and every backup whose
// name was shortened, has "<same start>.velumark-path" beside it, named before the backup and
// holding the file's whole path followed by a zero byte. A name that is taken (a backup an earlier
// crash left) is never touched: the copy gets "<8 hex digits>." before the ending instead.
class Backup {
public:
    // Copies the old bytes of the open file, streamed in pieces of bounded size with its holes
    // kept; a copy that would not fit on the disk is not begun. A file that changes while it is
    // copied gets no backup (the save is refused). The reason of every place tried when none
    // took the copy.
    Outcome make(const SavePlace &place, int file);
    // Puts the old bytes back over the file's bytes and only then sets its length, then syncs;
    // 0 or the system's error.
    int restoreInto(int file) const;
    // Once the file holds whole bytes again, old or new, the copy is not needed: removed with its
    // record of the path; what could not be removed, with why, and every other name that making
    // it left behind.
    Outcome remove();
    // The names that making the copy left behind (a temporary name, a record whose backup name was
    // taken) and could not remove, each with why, in the words of a message; empty when none.
    QString leftBehind() const;
    // Its path, for a message.
    const QString &shown() const { return m_shown; }
    // The file's size and times when it was copied.
    const struct stat &copied() const { return m_copied; }

private:
    Outcome writeIn(const Folder &folder, const QByteArray &stem, bool record, const SavePlace &place, int file);

    Folder m_stateFolder; // when the copy is not beside the file
    int m_folder = -1;
    QByteArray m_name;
    QByteArray m_record; // the name of its record of the path, if it has one
    QString m_recordShown;
    QString m_shown;
    Descriptor m_reader; // the copy, open for putting the old bytes back
    struct stat m_copied {};
    struct Leftover {
        QString shown; // its path, for a message
        int error = 0; // why it could not be removed
    };
    QList<Leftover> m_leftovers; // names that stayed behind
    bool m_changed = false; // the file changed while it was copied: no other place is tried
};
