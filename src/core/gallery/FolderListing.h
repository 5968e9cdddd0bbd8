#pragma once

#include "FilePattern.h"
#include "core/files/Outcome.h"

#include <QStringList>

// Reads folders the way the Directories dialog shows them. Hidden entries are left out, and
// names come in case-insensitive order with ties broken by the exact name, so that two images
// that share a page name are always written in the same order. Large folders are read at the
// speed of the system's directory reading: one pass, no per-entry sorting of file information.
namespace FolderListing {

struct Result {
    Outcome outcome;
    QStringList names;
};

// The plain files (or links to them) of a folder whose names match the pattern.
Result files(const QString &folder, const FilePattern &pattern);

// The subfolders of a folder.
Result subfolders(const QString &folder);

// Case-insensitive order, ties broken by the exact name. (For names as file systems give them:
// none holds the character 0.)
void sortNames(QStringList &names);

} // namespace FolderListing
