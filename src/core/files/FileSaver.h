#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QString>

// Saves a file without ever losing a byte of what it held. Only regular files are written; a
// symbolic link is followed to the file it names. An existing file is replaced by a new one
// renamed over it only when that leaves it exactly as writing it would: its one name, owner,
// group and mode all kept, and the rename permitted. Otherwise it is written in place, with its
// old bytes held in memory and put back should any step fail. A new file that cannot be
// completed is removed, and no temporary file outlives the call.
class FileSaver {
public:
    struct Result : Outcome {
        // After a failure, what the path holds now, in a sentence for the user.
        QString aftermath;
    };

    static Result replace(const QString &path, const QByteArray &content);
};
