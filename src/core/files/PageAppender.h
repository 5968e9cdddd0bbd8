#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QString>

// Appends a page to a file, all or nothing: a missing file is created, an existing one keeps
// its content and gets the page after it. When the append fails part way (a full disk, a size
// limit), the file is cut back to the size it had before, and a file this call created is
// removed, so the file holds exactly what it held before. A name that existed before the call
// (a symbolic link to a file not there yet, say) is never removed.
namespace PageAppender {

// What an append did: whether it worked, and whether this call made the file.
struct Appended : Outcome {
    bool created = false;
};

// guessMissing is a guess that the file does not exist yet, which only decides what is tried
// first: for many pages in a row, pass the previous page's created.
// lead, when given, goes in front of the bytes where they begin the file (a new or empty one),
// in the same write; appended after content, the bytes go alone.
Appended append(const QString &path, const QByteArray &bytes, bool guessMissing, const QByteArray &lead = {});

} // namespace PageAppender
