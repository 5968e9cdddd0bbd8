// The program as a user starts it from a terminal: --help and --version need no display, a wrong
// argument is refused in one line, and a display that cannot be opened is reported in one line.

#include "VelumarkVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// The result of one run. The defaults, -1 and CrashExit, are what a run that does not finish in
// time keeps, so any test expecting NormalExit fails on a hang.
struct Run {
    int status = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString out;
    QString err;
};

// The program's environment without any display, platform or session type chosen, plus the given
// variables; its standard output goes to `outputFile` when one is named.
Run runVelumark(const QStringList &arguments, const QStringList &variables, const QString &outputFile = QString())
{
    // Starts from the test's own environment but drops the variables that choose a display or
    // platform, so the host session cannot decide whether a display is found.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE" })
        environment.remove(QString::fromLatin1(name));
    // Each entry is split at its first '=': "LC_ALL=" gives LC_ALL an empty value, replacing the
    // host's rather than keeping it, and a value that holds '=' stays whole.
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));

    QProcess process;
    process.setProcessEnvironment(environment);
    // With a file named, standard output is not piped back, so run.out stays empty.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // VELUMARK_EXECUTABLE is the path of the built program; the display failure line is expected
    // to end with the same path.
    process.start(QStringLiteral(VELUMARK_EXECUTABLE), arguments);
    Run run;
    // Two minutes at most; a run that does not finish returns the default Run.
    if (!process.waitForFinished(120000))
        return run;
    run.status = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// An X display number with no server behind it on this machine.
QString unusedDisplay()
{
    // Tries :4000 to :4099 and takes the first whose socket under /tmp/.X11-unix is absent: if
    // only X4000 exists, ":4001" is returned. If all hundred exist, the result is an empty string.
    for (int number = 4000; number < 4100; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    return QString();
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void answerThatCannotBeWrittenFails_data();
    void answerThatCannotBeWrittenFails();
    void refusesInOneLine_data();
    void refusesInOneLine();
    void displayFailureInOneLine_data();
    void displayFailureInOneLine();
};

void TestStartup::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("firstLine");

    // With the display variables removed, a zero exit here shows that --help and --version answer
    // without opening a display.
    QTest::newRow("--help") << QStringList { "--help" } << QStringList() << "Usage: velumark [Qt options]";
    QTest::newRow("-h") << QStringList { "-h" } << QStringList() << "Usage: velumark [Qt options]";
    const QString version = QStringLiteral("Velumark " VELUMARK_VERSION);
    QTest::newRow("--version") << QStringList { "--version" } << QStringList() << version;
    QTest::newRow("-v") << QStringList { "-v" } << QStringList() << version;
    // A Qt option and its value before --version do not stop the answer.
    QTest::newRow("after a Qt option") << QStringList { "-style", "fusion", "--version" } << QStringList() << version;
    // A German user's --help, as the locale of the user's session asks for it.
    QTest::newRow("--help in German") << QStringList { "--help" }
                                      << QStringList { "LANGUAGE=de", "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8" }
                                      << "Aufruf: velumark [Qt-Optionen]";
    // The user's order of languages, as LANGUAGE gives it, over the locale's own language.
    QTest::newRow("--help, English first")
        << QStringList { "--help" } << QStringList { "LANGUAGE=en:de", "LANG=de_DE.UTF-8", "LC_ALL=" }
        << "Usage: velumark [Qt options]";
    // Finnish comes first in LANGUAGE but is not had, so the next entry, German, is used.
    QTest::newRow("--help, German after one not had")
        << QStringList { "--help" } << QStringList { "LANGUAGE=fi:de", "LANG=fi_FI.UTF-8", "LC_ALL=" }
        << "Aufruf: velumark [Qt-Optionen]";
    // LC_MESSAGES, not LANG, decides the language of the help.
    QTest::newRow("--help, LC_MESSAGES") << QStringList { "--help" }
                                         << QStringList { "LC_MESSAGES=de_DE.UTF-8", "LANG=en_US.UTF-8", "LC_ALL=" }
                                         << "Aufruf: velumark [Qt-Optionen]";
    // LC_ALL=C.UTF-8 makes the answer English although LANGUAGE asks for German.
    QTest::newRow("--help, German with C")
        << QStringList { "--help" } << QStringList { "LANGUAGE=de", "LANG=de_DE.UTF-8", "LC_ALL=C.UTF-8" }
        << "Usage: velumark [Qt options]";
}

void TestStartup::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, firstLine);

    const Run run = runVelumark(arguments, variables);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.status, 0);
    // Only the first line is compared, so the rest of the text may change without touching these
    // rows; the final newline and an empty standard error are still required.
    QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0), firstLine);
    QVERIFY(run.out.endsWith(QLatin1Char('\n')));
    QCOMPARE(run.err, QString());
}

void TestStartup::answerThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("--version") << "--version";
}

// `velumark --help >/dev/full`: a text that never reached its reader is no success.
void TestStartup::answerThatCannotBeWrittenFails()
{
    QFETCH(QString, option);
    // Every write to /dev/full fails for lack of space, so the program cannot deliver its text and
    // must exit with 1.
    const QString full = QStringLiteral("/dev/full");
    if (!QFileInfo::exists(full))
        QSKIP("this system has no /dev/full");
    // Standard output goes straight to /dev/full; no variables are added beyond removing the
    // display ones.
    const Run run = runVelumark({ option }, {}, full);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    // 1 here, against 0 for an answer written and 2 for a refused argument.
    QCOMPARE(run.status, 1);
}

void TestStartup::refusesInOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("line");

    // A refusal exits with 2, with the whole message and its newline on standard error and nothing
    // on standard output.
    QTest::newRow("unknown option") << QStringList { "--bogus" } << QStringList()
                                    << "velumark: unknown option '--bogus' (see 'velumark --help')\n";
    // With the offscreen platform a display could be had, yet the refusal is the same single line.
    QTest::newRow("unknown option with a display")
        << QStringList { "--bogus" } << QStringList { "QT_QPA_PLATFORM=offscreen" }
        << "velumark: unknown option '--bogus' (see 'velumark --help')\n";
    QTest::newRow("a file name") << QStringList { "page.html" } << QStringList()
                                 << "velumark: unexpected argument 'page.html': Velumark opens no files "
                                    "(see 'velumark --help')\n";
}

void TestStartup::refusesInOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, line);

    const Run run = runVelumark(arguments, variables);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, line);
    QCOMPARE(run.out, QString());
}

void TestStartup::displayFailureInOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("start");

    // One unused display is picked for both rows, so the name sent to the program and the name in
    // the expected text agree.
    const QString display = unusedDisplay();
    // The runner removed DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM and XDG_SESSION_TYPE, so
    // nothing names a display here.
    QTest::newRow("no display at all") << QStringList() << QStringList() << "velumark: no display found; ";
    QTest::newRow("DISPLAY with no server") << QStringList() << QStringList { "DISPLAY=" + display }
                                            << "velumark: cannot open the display \"" + display + "\"; ";
    // The -display option must fail with the same line as the DISPLAY variable.
    QTest::newRow("-display with no server") << QStringList { "-display", display } << QStringList()
                                             << "velumark: cannot open the display \"" + display + "\"; ";
    // -platform reaches Qt, which fails to find the plugin.
    QTest::newRow("-platform that does not exist") << QStringList { "-platform",
        "nosuchplatform" } << QStringList() << "velumark: cannot start Qt's platform plugin \"nosuchplatform\"; ";
    // The variable must give the same line as the -platform option.
    QTest::newRow("QT_QPA_PLATFORM that does not exist")
        << QStringList() << QStringList { "QT_QPA_PLATFORM=nosuchplatform" }
        << "velumark: cannot start Qt's platform plugin \"nosuchplatform\"; ";
}

void TestStartup::displayFailureInOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, start);

    const Run run = runVelumark(arguments, variables);
    QCOMPARE(run.exitStatus, QProcess::NormalExit); // not Qt's abort
    QCOMPARE(run.status, 1);
    // Each failure starts with its own cause and ends with the xvfb-run hint naming the
    // executable; a single newline, the one at the end, keeps it to one line.
    QVERIFY2(run.err.startsWith(start), qPrintable(run.err));
    QVERIFY2(run.err.endsWith(QStringLiteral("xvfb-run " VELUMARK_EXECUTABLE "\n")), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(run.out, QString());
}

// A QCoreApplication is enough, since the program under test runs in its own process.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
