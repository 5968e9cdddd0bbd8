/*
 * Tests FilePattern, which matches file names against semicolon-separated wildcard patterns, and
 * FolderListing, which lists a folder's matching files or its subfolders. The listing results
 * carry names and an outcome with ok and reason. Pattern tests are data-driven over single names.
 * The listing tests build real files, folders and symbolic links in a QTemporaryDir, then check
 * which entries are kept, their order, the error for a missing folder, and a listing of 40000
 * files.
 */
#include "gallery/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates an empty file. A failed QVERIFY2 here records the failure and returns from touch only,
// so the calling test carries on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

} // namespace

class TestFolderListing : public QObject {
    Q_OBJECT

private slots:
    void patterns_data();
    void patterns();
    void samePatternsInAnotherOrder();
    void filesAreFilteredAndOrdered();
    void subfolders();
    void unreadableFolder();
    void listAboveSixteenBits();
};

// The rows show that matching is on the whole name ("cat.gif.txt" fails) and ignores case. "*" may
// match nothing (".gif" passes), "?" stands for one character, and an empty pattern matches no
// name.
void TestFolderListing::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");

    QTest::newRow("gif") << "*.gif"
                         << "cat.gif" << true;
    QTest::newRow("upper-case name") << "*.gif"
                                     << "PIC.GIF" << true;
    QTest::newRow("other extension") << "*.gif"
                                     << "cat.jpg" << false;
    QTest::newRow("extension inside the name") << "*.gif"
                                               << "cat.gif.txt" << false;
    QTest::newRow("second of two") << "*.gif;*.jpg"
                                   << "Cat.JPG" << true;
    QTest::newRow("neither of two") << "*.gif;*.jpg"
                                    << "cat.png" << false;
    QTest::newRow("jpeg is not jpg") << "*.jpg"
                                     << "cat.jpeg" << false;
    QTest::newRow("bare extension") << "*.gif"
                                    << ".gif" << true;
    QTest::newRow("question mark") << "c?t.*"
                                   << "CAT.png" << true;
    QTest::newRow("empty pattern matches nothing") << ""
                                                   << "cat.gif" << false;
}

void TestFolderListing::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(FilePattern(pattern).matches(name), matches);
}

// Order within the pattern list does not matter, but a pattern with fewer parts selects something
// different.
void TestFolderListing::samePatternsInAnotherOrder()
{
    QVERIFY(FilePattern(QStringLiteral("*.jpg;*.gif")).selectsSameAs(FilePattern(QStringLiteral("*.gif;*.jpg"))));
    QVERIFY(!FilePattern(QStringLiteral("*.gif")).selectsSameAs(FilePattern(QStringLiteral("*.gif;*.jpg"))));
}

// Besides the names that fail the pattern, the result leaves out ".hidden.gif", the folder
// "folder.gif" and the link to a missing file. It keeps "link.gif", which points to a real file.
void TestFolderListing::filesAreFilteredAndOrdered()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name :
        { "b.gif", "a.jpg", "B.gif", "A.jpg", "PIC.GIF", "pic.gif", "pic.jpg", ".hidden.gif", "notes.txt", "c.jpeg" })
        touch(dir.filePath(QLatin1String(name)));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.gif")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.gif")), dir.filePath(QStringLiteral("link.gif"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("broken.gif"))));

    const FolderListing::Result listing = FolderListing::files(dir.path(), FilePattern(QStringLiteral("*.gif;*.jpg")));
    QVERIFY(listing.outcome.ok);
    // Case-insensitive order; a tie in that order goes to the exact name, upper case first.
    QCOMPARE(listing.names,
        (QStringList { "A.jpg", "a.jpg", "B.gif", "b.gif", "link.gif", "PIC.GIF", "pic.gif", "pic.jpg" }));
}

// Kept: the plain folders in case-insensitive order with "Alpha" before "alpha", and the link
// "gamma" to a folder. Left out: ".git" and the plain file.
void TestFolderListing::subfolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    for (const char *name : { "beta", "Alpha", ".git", "alpha" })
        QVERIFY(root.mkdir(QLatin1String(name)));
    touch(dir.filePath(QStringLiteral("file")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("beta")), dir.filePath(QStringLiteral("gamma"))));

    const FolderListing::Result listing = FolderListing::subfolders(dir.path());
    QVERIFY(listing.outcome.ok);
    QCOMPARE(listing.names, (QStringList { "Alpha", "alpha", "beta", "gamma" }));
}

// A missing folder gives ok false, the system's text for that error as reason, and no names.
void TestFolderListing::unreadableFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const FolderListing::Result listing
        = FolderListing::files(dir.filePath(QStringLiteral("gone")), FilePattern(QStringLiteral("*.gif")));
    QVERIFY(!listing.outcome.ok);
    QCOMPARE(listing.outcome.reason, QStringLiteral("No such file or directory"));
    QVERIFY(listing.names.isEmpty());
}

// 40000 names go past the range of a 16-bit count. Five-digit zero padding makes name order equal
// number order, so index 32767 (the largest signed 16-bit value) holds img32767.gif and the last
// entry holds img39999.gif.
void TestFolderListing::listAboveSixteenBits()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr int count = 40000;
    for (int i = 0; i < count; ++i)
        touch(dir.filePath(QStringLiteral("img%1.gif").arg(i, 5, 10, QLatin1Char('0'))));
    const FolderListing::Result listing = FolderListing::files(dir.path(), FilePattern(QStringLiteral("*.gif")));
    QCOMPARE(listing.names.size(), qsizetype(count));
    QCOMPARE(listing.names.at(32767), QStringLiteral("img32767.gif"));
    QCOMPARE(listing.names.last(), QStringLiteral("img39999.gif"));
}

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
