#pragma once

#include "core/files/Outcome.h"

#include <QHash>
#include <QString>

// The folder the program works in, with one owner (the main window) who hands it to whoever asks:
// the Directories dialog's lists start there, and Save As opens there once one was chosen. It is
// the process's working folder, read when asked, until OK in the Directories dialog moves it to
// the destination; the process's own working folder never changes, so nothing else (a relative
// path, a backup's name) moves with it. It also keeps the folder last opened on each volume, where
// a drive list set to that volume goes.
class WorkingFolder {
public:
    // The folder now: the one chosen, else the process's working folder; empty when that has
    // vanished and none was chosen.
    QString path() const;

    // The folder chosen with OK in the Directories dialog; empty until one is.
    QString chosen() const { return m_chosen; }

    // Makes folder the working folder, when it is a folder that can be entered; on failure nothing
    // changes and the system's reason is returned.
    Outcome moveTo(const QString &folder);

    // Where a folder list set to the volume at rootPath goes: the working folder when it lies on
    // that volume, else the folder last opened on it, else its root.
    QString folderOn(const QString &rootPath) const;

    // Notes a folder opened in a folder list, for folderOn of its volume.
    void remember(const QString &folder);

private:
    QString m_chosen;
    QHash<QString, QString> m_opened; // by the volume's cleaned root path
};
