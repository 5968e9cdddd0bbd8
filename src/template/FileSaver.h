#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QString>

// Replaces a file's content without ever leaving it damaged: a regular file gets the new
// content in a temporary file beside it, flushed to disk and then renamed over it (keeping its
// permissions and owner, following a symbolic link to its target); where no temporary file can
// be made there, a writable file is written in place. Anything that is not a regular file (a
// device, a pipe) is only ever written in place, never replaced. Every short write counts as a
// failure: Qt's own save file was seen to report success after a size limit cut a write short.
class FileSaver
{
public:
    static Outcome replace(const QString &path, const QByteArray &content);
};
