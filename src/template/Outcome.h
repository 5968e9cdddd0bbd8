#pragma once

#include <QString>

// Whether a file or folder operation worked, and if not, the system's reason in words.
struct Outcome {
    bool ok = true;
    QString reason;

    static Outcome failure(const QString &reason) { return Outcome { false, reason }; }
};
