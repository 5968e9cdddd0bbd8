/*
 * Tests FileName, which carries file names between the system's bytes and QString. fromSystem
 * makes a QString from any bytes, and toSystem must give exactly those bytes back. shown gives the
 * text to display, with each undecodable byte as U+FFFD, and currentFolder reads the working
 * folder in the same form. RawNames::Cleanup is set up on the temporary folder before any name
 * that is not UTF-8 is made in it.
 */
#include "RawNames.h"
#include "core/files/FileName.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestFileName : public QObject {
    Q_OBJECT

private slots:
    void bytesSurviveTheRoundTrip_data();
    void bytesSurviveTheRoundTrip();
    void namesThatDifferInOneByteStayApart();
    void typedTextGoesOutAsUtf8_data();
    void typedTextGoesOutAsUtf8();
    void currentFolderKeepsItsBytes();
};

void TestFileName::bytesSurviveTheRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    // Each byte that is not part of valid UTF-8 shows as one U+FFFD, while toSystem must still
    // return the exact bytes.
    const QString bad(QChar::ReplacementCharacter);
    QTest::newRow("ASCII") << QByteArray("cat.gif") << QStringLiteral("cat.gif");
    QTest::newRow("valid UTF-8") << QByteArray("Stra\xC3\x9F"
                                               "e.jpg")
                                 << QString::fromUtf8("Straße.jpg");
    QTest::newRow("Latin-1") << QByteArray("caf\xE9.gif") << QStringLiteral("caf") + bad + QStringLiteral(".gif");
    QTest::newRow("FF at the start") << QByteArray("\xFFx") << bad + QStringLiteral("x");
    QTest::newRow("stray continuation byte") << QByteArray("a\x80.gif") << QStringLiteral("a") + bad + ".gif";
    // Overlong, surrogate and beyond-U+10FFFF sequences are invalid UTF-8, so each of their bytes
    // shows as its own replacement character: two, three and four here.
    QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF.gif") << QStringLiteral("a") + bad + bad + ".gif";
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80.gif") << bad + bad + bad + ".gif";
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << bad + bad + bad + bad;
    // A sequence that is cut off shows one replacement for each byte present, whether it ends the
    // name or comes before ASCII.
    QTest::newRow("cut off at the end") << QByteArray("a\xE2\x82") << QStringLiteral("a") + bad + bad;
    QTest::newRow("cut off before ASCII") << QByteArray("\xE2\x82"
                                                        "a")
                                          << bad + bad + QStringLiteral("a");
    QTest::newRow("valid around invalid")
        << QByteArray("\xC3\xA4\xFF\xC3\xB6") << QString::fromUtf8("ä") + bad + QString::fromUtf8("ö");
    // U+10080 is the pair D800 DC80, whose second half looks like a stand-in for byte 80.
    QTest::newRow("pair with a low half in the byte range")
        << QByteArray("\xF0\x90\x82\x80.gif") << QString::fromUtf8("\xF0\x90\x82\x80.gif");
    // Real U+FFFD bytes in a name also show as U+FFFD, yet namesThatDifferInOneByteStayApart
    // requires their QString to differ from that of an invalid byte.
    QTest::newRow("replacement character itself") << QByteArray("\xEF\xBF\xBD") << bad;
    // A name may begin with the byte order mark's bytes, or hold them after a byte that is not UTF-8.
    const QString mark(QChar(char16_t(0xFEFF)));
    QTest::newRow("byte order mark at the start") << QByteArray("\xEF\xBB\xBF"
                                                                "bom.gif")
                                                  << mark + QStringLiteral("bom.gif");
    QTest::newRow("two marks after a stray byte")
        << QByteArray("\xFF\xEF\xBB\xBF\xEF\xBB\xBFx") << bad + mark + mark + QStringLiteral("x");
    // Empty bytes give an empty name, and the empty name gives empty bytes back.
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestFileName::bytesSurviveTheRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = FileName::fromSystem(bytes);
    QCOMPARE(FileName::toSystem(name), bytes);
    QCOMPARE(FileName::shown(name), shown);
}

// Two different invalid bytes, and an invalid byte against a real U+FFFD, must give three distinct
// QStrings even though shown displays all three alike; otherwise two files could compare as one
// name.
void TestFileName::namesThatDifferInOneByteStayApart()
{
    const QString ff = FileName::fromSystem(QByteArray("bad\xFF.gif"));
    const QString fe = FileName::fromSystem(QByteArray("bad\xFE.gif"));
    const QString replaced = FileName::fromSystem(QByteArray("bad\xEF\xBF\xBD.gif"));
    QVERIFY(ff != fe);
    QVERIFY(ff != replaced);
    QVERIFY(fe != replaced);
}

// Text that never came from the system, such as a typed folder, holds no stand-ins for bytes.
void TestFileName::typedTextGoesOutAsUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Typed text, which fromSystem never produced, goes out as plain UTF-8.
    QTest::newRow("plain") << QStringLiteral("/web/pics") << QByteArray("/web/pics");
    QTest::newRow("umlaut") << QString::fromUtf8("/Bilder/ä") << QByteArray("/Bilder/\xC3\xA4");
}

void TestFileName::typedTextGoesOutAsUtf8()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FileName::toSystem(text), bytes);
}

// The folder a user chose ("&OK" makes it the current one) is found again under its own bytes.
void TestFileName::currentFolderKeepsItsBytes()
{
    // The folder made here holds the Latin-1 byte E9, which is not valid UTF-8, so currentFolder
    // must keep that byte for toSystem to find the folder again.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const RawNames::Cleanup cleanup(QFile::encodeName(dir.path()));
    const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xE9";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    // The working folder is saved as bytes and changed back before the comparisons, so a failing
    // QCOMPARE cannot leave the process inside the temporary folder.
    const QByteArray saved = QFile::encodeName(FileName::currentFolder());
    QCOMPARE(::chdir(folder.constData()), 0);
    const QString current = FileName::currentFolder();
    const bool back = ::chdir(saved.constData()) == 0;
    QCOMPARE(FileName::toSystem(current), folder);
    QVERIFY(back);
}

QTEST_GUILESS_MAIN(TestFileName)
#include "tst_filename.moc"
