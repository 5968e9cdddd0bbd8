/*
 * Tests for FilePattern and FolderListing, each on its own temporary folder. FilePattern is
 * checked for name matching, for a quick verdict on undecoded bytes and for comparing two pattern
 * sets. FolderListing is checked for sorting names, listing files and subfolders, and reporting
 * failures. Each listing returns a Result whose outcome carries ok and a reason, alongside the
 * sorted names. Names that are not UTF-8 are checked to round-trip through FileName::toSystem back
 * to their original bytes.
 */
#include "RawNames.h"
#include "Unprivileged.h"
#include "core/files/FileName.h"
#include "core/gallery/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Creates an empty file. QVERIFY2 returns only from this helper, so a failed open is recorded but
// the calling test keeps going.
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
    void sortOrder_data();
    void sortOrder();
    void sortOrderAgreesWithFoldedComparison();
    void filesAreFilteredAndOrdered();
    void subfolders();
    void namesThatAreNotUtf8();
    void unreadableFolder();
    void folderWithoutReadPermission();
    void listAboveSixteenBits();
};

// These rows show the rules. Matching ignores case and covers the whole name, so "cat.gif.txt"
// fails. A ';' separates alternatives. An empty pattern matches nothing, while "*.*" matches a
// name with no dot. The dotless ı does not fold to i, so "cat.gıf" fails "*.gif".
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
    QTest::newRow("non-ASCII before the suffix") << "*.gif;*.jpg" << QString::fromUtf8("Bild_ä.JPG") << true;
    QTest::newRow("dotless i is not i") << "*.gif" << QString::fromUtf8("cat.gıf") << false;
    QTest::newRow("non-ASCII suffix") << "*.bäd" << QString::fromUtf8("X.BÄD") << true;
    QTest::newRow("name shorter than the suffix") << "*.jpeg;*.gif"
                                                  << "a.gi" << false;
    QTest::newRow("everything") << "*.*"
                                << "noextension" << true;
}

// quickVerdict may answer Unknown and leave the decision to matches(). When it does decide, it
// must give the same answer as the decoded match.
void TestFolderListing::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    const FilePattern filePattern(pattern);
    QCOMPARE(filePattern.matches(name), matches);
    // Deciding on the undecoded bytes must never disagree.
    const QByteArray bytes = QFile::encodeName(name);
    const FilePattern::Verdict verdict = filePattern.quickVerdict(bytes.constData(), std::size_t(bytes.size()));
    if (verdict != FilePattern::Verdict::Unknown)
        QCOMPARE(verdict == FilePattern::Verdict::Yes, matches);
}

void TestFolderListing::sortOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    // Folded "a.jpg" ties for "A.jpg" and "a.jpg". The tie goes to the exact names, where 'A'
    // (0x41) sorts before 'a' (0x61).
    QTest::newRow("case ignored, ties by the exact name") << QStringList { "b.gif", "PIC.GIF", "a.jpg", "pic.gif",
        "A.jpg", "B.gif" } << QStringList { "A.jpg", "a.jpg", "B.gif", "b.gif", "PIC.GIF", "pic.gif" };
    QTest::newRow("a prefix comes first")
        << QStringList { "ab.gif", "a.gif", "a", "A" } << QStringList { "A", "a", "a.gif", "ab.gif" };
    // The folded code units are '1' 0x31, '9' 0x39, '_' 0x5F, 'b' 0x62 and 'z' 0x7A. So "10" comes
    // before "9", and "Z" folds to z and lands last.
    QTest::newRow("digits and punctuation by code")
        << QStringList { "b", "_a", "10", "9", "Z" } << QStringList { "10", "9", "_a", "b", "Z" };
    // 'Ö' folds to 'ö' (0xF6), which is above 'z' (0x7A), so both umlaut names follow "zz.gif".
    QTest::newRow("non-ASCII folded") << QStringList {
        QString::fromUtf8("Öl.gif"), QString::fromUtf8("öl.gif"), "ol.gif", "zz.gif"
    } << QStringList { "ol.gif", "zz.gif", QString::fromUtf8("Öl.gif"), QString::fromUtf8("öl.gif") };
}

// Case-insensitive order, ties broken by the exact name: the case-folded texts compared first,
// then the names, both by their UTF-16 code units.
void TestFolderListing::sortOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    FolderListing::sortNames(names);
    QCOMPARE(names, expected);
}

// Checks sortNames against a plain std::sort with the same rule: folded text first, then the exact
// name.
void TestFolderListing::sortOrderAgreesWithFoldedComparison()
{
    QStringList names;
    // The emoji takes two UTF-16 code units, so letters.size() counts it twice. Picking by index
    // can therefore put either half alone into a name.
    const QString letters = QString::fromUtf8("aAbBzZ_09.äÄßẞ\U0001F600");
    // Name i has i % 7 + 1 characters, chosen by k = k * 31 + 7 starting from i. The set is the
    // same on every run, so a failure can be repeated.
    for (int i = 0; i < 3000; ++i) {
        QString name;
        unsigned k = unsigned(i);
        for (int j = 0; j < i % 7 + 1; ++j, k = k * 31 + 7)
            name += letters.at(qsizetype(k % unsigned(letters.size())));
        names.append(name);
    }
    QStringList reference = names;
    std::sort(reference.begin(), reference.end(), [](const QString &a, const QString &b) {
        const QString foldedA = a.toCaseFolded();
        const QString foldedB = b.toCaseFolded();
        return foldedA != foldedB ? foldedA < foldedB : a < b;
    });
    FolderListing::sortNames(names);
    QCOMPARE(names, reference);
}

// Alternatives in another order select the same names, but a set that is missing one alternative
// does not.
void TestFolderListing::samePatternsInAnotherOrder()
{
    QVERIFY(FilePattern(QStringLiteral("*.jpg;*.gif")).selectsSameAs(FilePattern(QStringLiteral("*.gif;*.jpg"))));
    QVERIFY(!FilePattern(QStringLiteral("*.gif")).selectsSameAs(FilePattern(QStringLiteral("*.gif;*.jpg"))));
}

void TestFolderListing::filesAreFilteredAndOrdered()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Of the entries made here, only the eight in the expected list should be listed. The hidden
    // ".hidden.gif", the folder "folder.gif", "notes.txt", "c.jpeg" and the dangling link
    // "broken.gif" are left out. "link.gif" points to a real file and is kept.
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

void TestFolderListing::subfolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    // ".git" is hidden and "file" is not a folder, so both are left out. "gamma" is a link to a
    // folder and is listed.
    for (const char *name : { "beta", "Alpha", ".git", "alpha" })
        QVERIFY(root.mkdir(QLatin1String(name)));
    touch(dir.filePath(QStringLiteral("file")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("beta")), dir.filePath(QStringLiteral("gamma"))));

    const FolderListing::Result listing = FolderListing::subfolders(dir.path());
    QVERIFY(listing.outcome.ok);
    QCOMPARE(listing.names, (QStringList { "Alpha", "alpha", "beta", "gamma" }));
}

// Names from a disk written by an older system, Latin-1 rather than UTF-8: listed, told apart
// and handed back to the system as the same bytes.
void TestFolderListing::namesThatAreNotUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const RawNames::Cleanup cleanup(QFile::encodeName(dir.path()));
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    // The bytes 0xFF, 0xFE and 0xE9 are not valid UTF-8 here. "x\xE9.png" fails the pattern, so
    // three names are expected.
    for (const char *name : { "bad\xFF.gif", "bad\xFE.gif", "caf\xE9.JPG", "x\xE9.png" })
        QVERIFY(RawNames::create(base + name));
    QCOMPARE(::mkdir((base + "d\xE9st").constData(), 0700), 0);

    const FolderListing::Result files = FolderListing::files(dir.path(), FilePattern(QStringLiteral("*.gif;*.jpg")));
    QVERIFY(files.outcome.ok);
    QList<QByteArray> bytes;
    // toSystem must give back exactly the bytes on disk, or opening a listed name would miss the
    // file.
    for (const QString &name : files.names)
        bytes.append(FileName::toSystem(name));
    QCOMPARE(bytes, (QList<QByteArray> { "bad\xFE.gif", "bad\xFF.gif", "caf\xE9.JPG" }));

    const FolderListing::Result folders = FolderListing::subfolders(dir.path());
    QCOMPARE(folders.names.size(), qsizetype(1));
    QCOMPARE(FileName::toSystem(folders.names.first()), QByteArray("d\xE9st"));
    // The decoded folder name, joined to the path, must still reach the real folder when listed
    // again.
    const QString inside = dir.path() + QLatin1Char('/') + folders.names.first();
    QVERIFY(FolderListing::subfolders(inside).outcome.ok);
}

// Listing a path that does not exist fails with the system's text for the error and returns no
// names.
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

// A folder the user may enter but not read: both lists fail with the system's reason and name
// nothing, for the dialog to report. Root reads every folder, so an unprivileged child asks.
void TestFolderListing::folderWithoutReadPermission()
{
    // Skips when no unprivileged child can be run, giving the helper's reason as the skip message.
    if (const QString reason = Unprivileged::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    touch(folder + QStringLiteral("/cat.gif"));
    QVERIFY(Unprivileged::prepareFolder(folder));
    // Write and execute without read: the folder can be entered but its entries cannot be listed.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    // The child's exit code tells what went wrong. 1 means the listing succeeded or gave another
    // reason, and 2 means it still returned names.
    const int result = Unprivileged::run([&] {
        const FolderListing::Result files = FolderListing::files(folder, FilePattern(QStringLiteral("*.gif")));
        const FolderListing::Result folders = FolderListing::subfolders(folder);
        for (const FolderListing::Result *listing : { &files, &folders }) {
            if (listing->outcome.ok || listing->outcome.reason != QLatin1String("Permission denied"))
                return 1;
            if (!listing->names.isEmpty())
                return 2;
        }
        return 0;
    });
    // Read permission is restored before the comparison, which returns early on failure.
    // QTemporaryDir can then list and remove the folder's contents.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(result, 0);
}

// The five-digit zero padding makes name order match number order. Index 32767 is the 32768th
// entry, one more than a signed 16-bit count can hold.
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
