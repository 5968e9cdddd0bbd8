/*
 * Checks how CommandLine reads the program's arguments, without the program's own name, into one
 * Action, with a one-line refusal, the platform and display asked for, and the fixed help and
 * version texts. Each test builds a CommandLine from a plain QStringList and reads it back, so
 * nothing here starts a display or installs a translator.
 */
#include "VelumarkVersion.h"
#include "core/startup/CommandLine.h"

#include <QTest>

// Registers Action as a metatype so it can be stored in a QTest data column and read back with
// QFETCH.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void action_data();
    void action();
    void refusal_data();
    void refusal();
    void qtPlatformAndDisplayAreRead();
    void helpNamesBothOptions();
    void versionNamesTheProjectVersion();
};

void TestCommandLine::action_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("expected");

    using A = CommandLine::Action;
    // An empty list means Run, which shows the list holds only the arguments and not the program's
    // name.
    QTest::newRow("nothing") << QStringList() << A::Run;
    QTest::newRow("--help") << QStringList { "--help" } << A::Help;
    QTest::newRow("-h") << QStringList { "-h" } << A::Help;
    QTest::newRow("--version") << QStringList { "--version" } << A::Version;
    QTest::newRow("-v") << QStringList { "-v" } << A::Version;
    // --help wins even when --version comes before it.
    QTest::newRow("help wins over version") << QStringList { "--version", "--help" } << A::Help;
    // A Qt option and its value are stepped over, so one of ours after them still counts.
    QTest::newRow("Qt option before --version") << QStringList { "-platform", "offscreen", "--version" } << A::Version;
    QTest::newRow("-platform") << QStringList { "-platform", "xcb" } << A::Run;
    // Qt's options are taken with one dash or two, while ours are not: see -help below.
    QTest::newRow("--platform, two dashes") << QStringList { "--platform", "xcb" } << A::Run;
    QTest::newRow("-display") << QStringList { "-display", ":1" } << A::Run;
    QTest::newRow("-style value") << QStringList { "-style", "fusion" } << A::Run;
    // A Qt option's value may also be joined with '='.
    QTest::newRow("-style=value") << QStringList { "-style=fusion" } << A::Run;
    QTest::newRow("-stylesheet file") << QStringList { "-stylesheet", "look.qss" } << A::Run;
    QTest::newRow("-qwindowgeometry") << QStringList { "-qwindowgeometry", "640x480+0+0" } << A::Run;
    QTest::newRow("-geometry") << QStringList { "-geometry", "640x480" } << A::Run;
    QTest::newRow("-reverse") << QStringList { "-reverse" } << A::Run;
    QTest::newRow("-widgetcount") << QStringList { "-widgetcount" } << A::Run;
    QTest::newRow("-qmljsdebugger=port") << QStringList { "-qmljsdebugger=port:1234" } << A::Run;
    // -qwindowtitle takes the next argument as its value, so this --help is a title and asks for
    // nothing.
    QTest::newRow("value that looks like our option") << QStringList { "-qwindowtitle", "--help" } << A::Run;
    QTest::newRow("unknown option") << QStringList { "--bogus" } << A::Refuse;
    // An unknown option is refused even beside --help, so a refusal goes before help and version.
    QTest::newRow("unknown beside --help") << QStringList { "--help", "--bogus" } << A::Refuse;
    QTest::newRow("a file name") << QStringList { "page.html" } << A::Refuse;
    // '-' and '--' alone are refused like any other stray argument.
    QTest::newRow("a lone dash") << QStringList { "-" } << A::Refuse;
    QTest::newRow("a double dash alone") << QStringList { "--" } << A::Refuse;
    // A Qt option that needs a value is refused when the list ends before it.
    QTest::newRow("-platform without its value") << QStringList { "-platform" } << A::Refuse;
    // Our options take no value and have only the spellings -h, --help, -v and --version.
    QTest::newRow("--help=yes") << QStringList { "--help=yes" } << A::Refuse;
    QTest::newRow("-help, one dash") << QStringList { "-help" } << A::Refuse;
}

void TestCommandLine::action()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, expected);

    QCOMPARE(CommandLine(arguments).action(), expected);
}

void TestCommandLine::refusal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    // refusal() gives the line without its newline; the printed form, checked in tst_startup, ends
    // with one.
    QTest::newRow("unknown option") << QStringList { "--bogus" }
                                    << "velumark: unknown option '--bogus' (see 'velumark --help')";
    QTest::newRow("a file name") << QStringList { "page.html" }
                                 << "velumark: unexpected argument 'page.html': Velumark opens no files "
                                    "(see 'velumark --help')";
    QTest::newRow("missing value") << QStringList { "-style" }
                                   << "velumark: option '-style' needs a value (see 'velumark --help')";
    // With two unknown options only the first is named.
    QTest::newRow("the first fault is named")
        << QStringList { "-x", "-y" } << "velumark: unknown option '-x' (see 'velumark --help')";
}

void TestCommandLine::refusal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    const CommandLine commandLine(arguments);
    QCOMPARE(commandLine.action(), CommandLine::Action::Refuse);
    QCOMPARE(commandLine.refusal(), expected);
}

void TestCommandLine::qtPlatformAndDisplayAreRead()
{
    // -display with one dash and --platform with two are both read, and the -style pair between
    // them disturbs neither.
    const CommandLine commandLine({ "-display", ":7", "--platform", "xcb", "-style", "fusion" });
    QCOMPARE(commandLine.platform(), QStringLiteral("xcb"));
    QCOMPARE(commandLine.display(), QStringLiteral(":7"));
}

void TestCommandLine::helpNamesBothOptions()
{
    // No translator is installed here, so the texts compared are the English ones.
    const QString help = CommandLine::helpText();
    QVERIFY(help.startsWith(QStringLiteral("Usage: velumark [Qt options]\n")));
    QVERIFY(help.contains(QStringLiteral("  -h, --help ")));
    QVERIFY(help.contains(QStringLiteral("  -v, --version ")));
    QVERIFY(help.endsWith(QLatin1Char('\n')));
}

void TestCommandLine::versionNamesTheProjectVersion()
{
    // VELUMARK_VERSION is joined at compile time into the expected first line; QVERIFY2 prints the
    // actual text when it differs.
    QVERIFY2(CommandLine::versionText().startsWith(QStringLiteral("Velumark " VELUMARK_VERSION "\n")),
        qPrintable(CommandLine::versionText()));
}

// Runs with a QCoreApplication, so none of these tests needs a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
