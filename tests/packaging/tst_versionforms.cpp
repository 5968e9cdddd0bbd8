// The version is written once, in CMake; the build writes it into the readme, the metainfo, the
// Debian changelog, the manual page, the package and the header the program and its Windows
// resource read. Each form must say the same version.

#include <QFile>
#include <QTest>

// Each data row names a file under the build folder and one whole line it must hold word for word;
// the single test slot checks every row the same way.
class TestVersionForms : public QObject {
    Q_OBJECT

private slots:
    void fileHoldsLine_data();
    void fileHoldsLine();
};

// The same version appears in four written forms here: dotted in four parts, short with a "v"
// prefix, zero-padded for the resource text, and as comma-separated numbers for the resource.
void TestVersionForms::fileHoldsLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");

    QTest::newRow("readme title") << "packaging/readme.txt"
                                  << "Velumark v0.92";
    // A row of its own, because the rule under the readme title must be a whole line. The rule and
    // the title are both 14 characters.
    QTest::newRow("readme title rule") << "packaging/readme.txt"
                                       << "==============";
    QTest::newRow("metainfo release") << "packaging/org.example.Velumark.metainfo.xml"
                                      << R"(    <release version="0.9.0.2" date="2026-12-13"/>)";
    QTest::newRow("Debian changelog") << "packaging/changelog"
                                      << "velumark (0.9.0.2) unstable; urgency=medium";
    QTest::newRow("manual page") << "packaging/velumark.1"
                                 << R"(.TH VELUMARK 1 2026-12-13 "Velumark 0.9.0.2" "User Commands")";
    QTest::newRow("package") << "CPackConfig.cmake"
                             << R"(set(CPACK_PACKAGE_VERSION "0.9.0.2"))";
    QTest::newRow("program version") << "generated/VelumarkVersion.h"
                                     << R"(#define VELUMARK_VERSION "0.9.0.2")";
    QTest::newRow("About and resource name") << "generated/VelumarkVersion.h"
                                             << R"(#define VELUMARK_PRODUCT_NAME "Velumark v0.92")";
    QTest::newRow("resource text") << "generated/VelumarkVersion.h"
                                   << R"(#define VELUMARK_VERSION_RESOURCE "0.09.0002")";
    QTest::newRow("resource numbers") << "generated/VelumarkVersion.h"
                                      << "#define VELUMARK_VERSION_NUMBERS 0,9,0,2";
}

// A line counts only if it matches exactly, so leading spaces and quoting matter; the metainfo
// row, for example, needs its four-space indent.
void TestVersionForms::fileHoldsLine()
{
    QFETCH(QString, file);
    QFETCH(QString, line);

    // BUILD_DIR is joined to the relative path as a string literal, so every path is read from the
    // build tree, where the build writes these files.
    QFile input(QStringLiteral(BUILD_DIR "/") + file);
    QVERIFY2(input.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(input.fileName()));
    // In text mode Qt turns line ends into '\n', so splitting gives whole lines without '\r'. A
    // trailing newline only adds an empty last entry.
    const QStringList lines = QString::fromUtf8(input.readAll()).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(line), qPrintable(line));
}

// Reads files only, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestVersionForms)
#include "tst_versionforms.moc"
