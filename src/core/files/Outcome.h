#pragma once

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cstring>

// Whether a file or folder operation worked, and if not, the system's reason in words.
struct Outcome {
    bool ok = true;
    QString reason;

    static Outcome failure(const QString &reason) { return Outcome { false, reason }; }

    // A failed system call, in the words the system gives its error number; a folder where a file
    // should be is said in the program's one wording for it.
    static Outcome systemError(int error)
    {
        if (error == EISDIR)
            return isAFolder();
        return failure(QString::fromLocal8Bit(std::strerror(error)));
    }

    // A pipe, socket or device where only a plain file is written; saving and the gallery say it alike.
    static Outcome notARegularFile()
    {
        return failure(QCoreApplication::translate("Outcome", "It is not a regular file"));
    }

    // A folder where a file is to be written.
    static Outcome isAFolder() { return failure(QCoreApplication::translate("Outcome", "It is a folder, not a file")); }

    // A symbolic link that the system would not follow either (see SystemFile::followLinks).
    static Outcome refusedLink()
    {
        return failure(QCoreApplication::translate("Outcome",
            "It is a symbolic link that another user made in a folder everyone may write "
            "to, and such a link is not followed"));
    }

    // A file that another user owns in a folder that is sticky and everyone may write to (/tmp),
    // where he could have put it for this user to fill: the system's own protection of such
    // folders (fs.protected_regular) refuses it too.
    static Outcome plantedFile()
    {
        return failure(QCoreApplication::translate("Outcome",
            "It belongs to another user and lies in a folder everyone may write to, and such a file is not "
            "written into"));
    }

    // A folder to be listed or entered that is not there.
    static Outcome missingFolder()
    {
        return failure(QCoreApplication::translate("Outcome", "The folder does not exist"));
    }
};
