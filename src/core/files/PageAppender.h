#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QString>

// Appends a page to a file, all or nothing: a missing file is created, an existing one keeps
// its content and gets the page after it. When the append fails part way (a full disk, a size
// limit), the file is cut back to the size it had before, and a file this call created is
// removed, so the file holds exactly what it held before.
namespace PageAppender {

Outcome append(const QString &path, const QByteArray &bytes);

// The same for many pages in a row. missing is a guess that the file does not exist yet (which
// only decides what is tried first) and on return tells whether it did not: pass the previous
// page's answer.
Outcome append(const QString &path, const QByteArray &bytes, bool &missing);

} // namespace PageAppender
