#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the command line asks of the program. Velumark has only --help and --version of its own;
// Qt's own options (-platform, -display, -style and the rest) are left in place for Qt, and
// anything else is refused with one line. Read before any Qt application object exists, so that
// --help and --version work without a display.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Run, Help, Version, Refuse };

    // The arguments after the program's name, and that name as it was started.
    explicit CommandLine(const QStringList &arguments, const QString &program = QStringLiteral("velumark"));
    static CommandLine fromMain(int argc, const char *const *argv);

    Action action() const { return m_action; }
    // For Refuse: what is wrong, in one line that starts with "velumark: ", in the language of the
    // translations installed when it is asked.
    QString refusal() const;
    // The values of Qt's -platform and -display options, empty when not given.
    QString platform() const { return m_platform; }
    QString display() const { return m_display; }
    QString program() const { return m_program; }

    static QString helpText();
    static QString versionText();

    // For an action other than Run: prints the help, the version or the refusal and returns the
    // exit status (0, or 2 for a refusal).
    int respond() const;

private:
    enum class Fault { None, UnexpectedArgument, MissingValue, UnknownOption };

    Action m_action = Action::Run;
    Fault m_fault = Fault::None;
    QString m_faultyArgument;
    QString m_platform;
    QString m_display;
    QString m_program;
};
