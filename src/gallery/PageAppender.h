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

} // namespace PageAppender
