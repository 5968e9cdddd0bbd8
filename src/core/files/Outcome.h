#pragma once

#include <QString>

#include <cstring>

// Whether a file or folder operation worked, and if not, the system's reason in words.
struct Outcome {
    bool ok = true;
    QString reason;

    static Outcome failure(const QString &reason) { return Outcome { false, reason }; }

    // A failed system call, in the words the system gives its error number.
    static Outcome systemError(int error) { return failure(QString::fromLocal8Bit(std::strerror(error))); }

    // A pipe, socket or device where only a plain file is written; saving and the gallery say it alike.
    static Outcome notARegularFile() { return failure(QStringLiteral("It is not a regular file")); }
};
