#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's content without ever leaving it damaged: a regular file gets the new
// content in a temporary file beside it that is then renamed over it (keeping its permissions,
// following a symbolic link to its target); where no temporary file can be made there, it is
// written in place. Anything that is not a regular file (a device, a pipe) is only ever written
// in place, never replaced.
class FileSaver
{
public:
    struct Result
    {
        bool ok = true;
        QString reason; // the system's reason when ok is false
    };

    static Result replace(const QString &path, const QByteArray &content);
};
