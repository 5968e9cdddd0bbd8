#pragma once

#include <QCoreApplication>
#include <QString>

class CommandLine;

// Whether the program can hope to open a display, and the one line it prints when it cannot.
// Qt's platform plugin ends the program with abort() and several lines of its own when it fails to
// connect; while a Guard lives (around the building of the application object), that failure
// prints the one line instead and exits with status 1, and Qt's warnings about it are held back.
class DisplayCheck {
    Q_DECLARE_TR_FUNCTIONS(DisplayCheck)

public:
    // Reads the environment (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM) and Qt's options.
    explicit DisplayCheck(const CommandLine &commandLine);

    // False when nothing names a display or a platform at all: there is nothing to try.
    bool displayNamed() const { return m_named; }
    // "velumark: ...", one line without its line end.
    QString failureLine() const { return m_failureLine; }

    class Guard {
    public:
        explicit Guard(const DisplayCheck &check);
        ~Guard(); // passes on the messages it held back
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
    };

private:
    bool m_named = false;
    QString m_failureLine;
};
