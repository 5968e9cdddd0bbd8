#pragma once

#include "Descriptor.h"

#include <QByteArray>
#include <QString>

// A folder, opened once; every later step names files relative to it, so a temporary name beside
// a long one never makes a path too long, and a folder renamed meanwhile is still the one meant.
// Opened for reading where allowed, since only then can it be synced; a folder that may be
// searched but not listed is opened as a path only.
struct Folder {
    Descriptor fd;
    QByteArray path;

    // 0 or the system's error.
    int open(const QByteArray &folderPath);
    // Opens the folder name inside parent without following a link (ELOOP or ENOTDIR then).
    int openInside(const Folder &parent, const QByteArray &name);
    // The path of a name in the folder, as the user reads it: the bytes exactly as on disk, a
    // byte that is not UTF-8 shown as U+FFFD.
    QString shown(const QByteArray &name = QByteArray()) const;
};

// The file's folder and its bare name.
struct SavePlace {
    Folder folder;
    QByteArray name;
    // The folder is append-only: a name made in it could never be removed again.
    bool keepsNames = false;

    // 0 or the system's error; EISDIR for a path that ends in a slash.
    int open(const QByteArray &path);
    QString shown() const { return folder.shown(name); }
    // The file's path from the root, for telling the user which file a backup belongs to.
    QByteArray absolutePath() const;
};
