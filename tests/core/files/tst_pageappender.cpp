#include "TestFiles.h"
#include "Unprivileged.h"
#include "core/files/PageAppender.h"
#include "core/files/SystemFile.h"
#include "core/gallery/GalleryGenerator.h"
#include "core/startup/ProcessSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using TestFiles::readAll;
using TestFiles::writeFile;

namespace {

// Sets the child up as the program sets itself up, then lets it write no file beyond limit
// bytes: a write past it fails part way, as on a full disk.
void limitFileSize(rlim_t limit)
{
    ProcessSetup::apply();
    const rlimit rl { limit, limit };
    ::setrlimit(RLIMIT_FSIZE, &rl);
}

const QByteArray page(300, 'p');

} // namespace

class TestPageAppender : public QObject {
    Q_OBJECT

private slots:
    void createsAndAppends();
    void wrongGuessStillAppends_data();
    void wrongGuessStillAppends();
    void linkToAMissingFile();
    void fileMadeMeanwhileWhereTheLinkLeads();
    void plantedLinkIsNotFollowed_data();
    void plantedLinkIsNotFollowed();
    void failingAppendKeepsADanglingLink_data();
    void failingAppendKeepsADanglingLink();
    void failingAppendRestoresTheOldContent_data();
    void failingAppendRestoresTheOldContent();
    void failingAppendLeavesNoNewFile_data();
    void failingAppendLeavesNoNewFile();
    void readOnlyDestinationFolder();
    void readOnlyPage();
    void sizeLimitMidGenerate();
    void refusesWhatIsNotAPlainFile_data();
    void refusesWhatIsNotAPlainFile();
    void failingCloseRollsBack_data();
    void failingCloseRollsBack();
    void rollbackTouchesNothingElse_data();
    void rollbackTouchesNothingElse();
    void failedRollbackIsReported_data();
    void failedRollbackIsReported();
    void plantedFileIsNotWrittenInto_data();
    void plantedFileIsNotWrittenInto();
};

void TestPageAppender::createsAndAppends()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cat.htm"));
    const PageAppender::Appended first = PageAppender::append(path, "one\r\n", false);
    QVERIFY(first.ok);
    QVERIFY(first.created);
    const PageAppender::Appended second = PageAppender::append(path, "two\r\n", first.created);
    QVERIFY(second.ok);
    QVERIFY(!second.created);
    QCOMPARE(readAll(path), QByteArray("one\r\ntwo\r\n"));
}

// The guess only decides what is tried first: existing files keep their content, missing ones
// are made, and the answer tells which it was. A lead goes in front only where the page begins
// the file (a new or empty one), whatever the guess said.
void TestPageAppender::wrongGuessStillAppends_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("guessMissing");
    QTest::addColumn<QByteArray>("lead");
    QTest::addColumn<QByteArray>("expected");
    for (const QByteArray &lead : { QByteArray(), QByteArray("<lead>") }) {
        const char *led = lead.isEmpty() ? "" : ", with a lead";
        QTest::addRow("exists, guessed so%s", led)
            << true << QByteArray("old\r\n") << false << lead << QByteArray("old\r\nnew\r\n");
        QTest::addRow("exists, guessed missing%s", led)
            << true << QByteArray("old\r\n") << true << lead << QByteArray("old\r\nnew\r\n");
        QTest::addRow("missing, guessed so%s", led) << false << QByteArray() << true << lead << lead + "new\r\n";
        QTest::addRow("missing, guessed existing%s", led) << false << QByteArray() << false << lead << lead + "new\r\n";
        QTest::addRow("empty, guessed so%s", led) << true << QByteArray() << false << lead << lead + "new\r\n";
        QTest::addRow("empty, guessed missing%s", led) << true << QByteArray() << true << lead << lead + "new\r\n";
    }
}

void TestPageAppender::wrongGuessStillAppends()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, old);
    QFETCH(bool, guessMissing);
    QFETCH(QByteArray, lead);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cat.htm"));
    if (exists)
        QVERIFY(writeFile(path, old));
    const PageAppender::Appended appended = PageAppender::append(path, "new\r\n", guessMissing, lead);
    QVERIFY(appended.ok);
    QCOMPARE(appended.created, !exists);
    QCOMPARE(readAll(path), expected);
}

void TestPageAppender::linkToAMissingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("real.htm"));
    const QString link = dir.filePath(QStringLiteral("cat.htm"));
    QVERIFY(QFile::link(target, link));
    for (const bool guessMissing : { false, true }) {
        bool missing = guessMissing;
        QVERIFY(PageAppender::append(link, "one\r\n", missing).ok);
    }
    QCOMPARE(readAll(target), QByteArray("one\r\none\r\n"));
}

// Another program makes the file a dangling link leads to just before this append would: the
// append does not take that file for its own (nor append to it, nor remove it in a rollback).
void TestPageAppender::fileMadeMeanwhileWhereTheLinkLeads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("real.htm"));
    const QString link = dir.filePath(QStringLiteral("cat.htm"));
    QVERIFY(QFile::link(target, link));
    int creates = 0;
    SystemFile::setWatcher([&](SystemFile::Call call) {
        // The first exclusive create is of the link's own name; the second, of its target.
        if (call == SystemFile::Call::Create && ++creates == 2)
            writeFile(target, "another program's\n");
        return 0;
    });
    const PageAppender::Appended appended = PageAppender::append(link, "one\r\n", true);
    SystemFile::setWatcher(nullptr);
    QCOMPARE(creates, 2);
    QVERIFY(!appended.ok);
    QCOMPARE(appended.reason, QStringLiteral("File exists"));
    QCOMPARE(readAll(target), QByteArray("another program's\n"));
    QVERIFY(QFileInfo(link).isSymLink());
}

// A link that another user planted in a folder everyone may write to is not followed to make
// the file it leads to, as the system would not follow it either.
void TestPageAppender::plantedLinkIsNotFollowed_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("guessMissing");
    QTest::newRow("to a missing file") << false << true;
    QTest::newRow("to a missing file, guessed existing") << false << false;
    QTest::newRow("to the user's own file") << true << false;
    QTest::newRow("to the user's own file, guessed missing") << true << true;
}

void TestPageAppender::plantedLinkIsNotFollowed()
{
    QFETCH(bool, targetExists);
    QFETCH(bool, guessMissing);
    if (::geteuid() != 0)
        QSKIP("only root can make a link of another user");
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    const QString own = dir.filePath(QStringLiteral("own"));
    QVERIFY(QDir().mkdir(own));
    QVERIFY(Unprivileged::prepareFolder(own));
    const QString link = dir.filePath(QStringLiteral("cat.htm"));
    const QString target = own + QStringLiteral("/made.htm");
    if (targetExists) {
        QVERIFY(writeFile(target, "the user's own\n"));
        QVERIFY(Unprivileged::prepareFolder(target));
    }
    QVERIFY(QFile::link(target, link));
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), 1, 1), 0); // daemon's, not the folder owner's
    const int status = Unprivileged::run([&] {
        const PageAppender::Appended appended = PageAppender::append(link, "one\r\n", guessMissing);
        return !appended.ok
                && appended.reason
                    == QLatin1String("It is a symbolic link that another user made in a folder everyone may write to, "
                                     "and such a link is not followed")
            ? 0
            : 3;
    });
    QCOMPARE(status, 0);
    if (targetExists)
        QCOMPARE(readAll(target), QByteArray("the user's own\n"));
    else
        QVERIFY(!QFileInfo::exists(target));
}

// The append makes the file the link leads to; when the write then fails, the rollback removes
// that file and nothing else: the link stays, leading nowhere as before.
void TestPageAppender::failingAppendKeepsADanglingLink_data()
{
    QTest::addColumn<bool>("guessMissing");
    QTest::newRow("guessed existing") << false;
    QTest::newRow("guessed missing") << true;
}

void TestPageAppender::failingAppendKeepsADanglingLink()
{
    QFETCH(bool, guessMissing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("cat.htm"));
    QVERIFY(QFile::link(QStringLiteral("real.htm"), link));
    SystemFile::failNext(SystemFile::Call::Write, ENOSPC);
    bool missing = guessMissing;
    const Outcome outcome = PageAppender::append(link, page, missing);
    SystemFile::failNext(SystemFile::Call::Write, 0);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.reason, QStringLiteral("No space left on device"));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo::exists(link));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("cat.htm") });
}

void TestPageAppender::failingAppendRestoresTheOldContent_data()
{
    QTest::addColumn<bool>("guessMissing");
    QTest::newRow("guessed existing") << false;
    QTest::newRow("guessed missing") << true;
}

void TestPageAppender::failingAppendRestoresTheOldContent()
{
    QFETCH(bool, guessMissing);
    if (const QString reason = Unprivileged::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cat.htm"));
    const QByteArray old(100, 'o');
    QVERIFY(writeFile(path, old));
    QVERIFY(Unprivileged::prepareFolder(dir.path()));
    QVERIFY(Unprivileged::prepareFolder(path));

    const int result = Unprivileged::run([&] {
        limitFileSize(250); // room for part of the page only
        bool missing = guessMissing;
        const Outcome outcome = PageAppender::append(path, page, missing);
        if (outcome.ok)
            return 1;
        if (outcome.reason.isEmpty())
            return 2;
        return 0;
    });
    QCOMPARE(result, 0);
    QCOMPARE(readAll(path), old);
}

void TestPageAppender::failingAppendLeavesNoNewFile_data()
{
    failingAppendRestoresTheOldContent_data();
}

void TestPageAppender::failingAppendLeavesNoNewFile()
{
    QFETCH(bool, guessMissing);
    if (const QString reason = Unprivileged::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(Unprivileged::prepareFolder(dir.path()));
    const QString path = dir.filePath(QStringLiteral("cat.htm"));

    const int result = Unprivileged::run([&] {
        limitFileSize(50);
        bool missing = guessMissing;
        return PageAppender::append(path, page, missing).ok ? 1 : 0;
    });
    QCOMPARE(result, 0);
    QVERIFY(!QFile::exists(path));
}

void TestPageAppender::readOnlyDestinationFolder()
{
    if (const QString reason = Unprivileged::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkdir(folder));
    const QString existing = folder + QStringLiteral("/b.htm");
    QVERIFY(writeFile(existing, "old"));
    QVERIFY(Unprivileged::prepareFolder(folder));
    QVERIFY(Unprivileged::prepareFolder(existing));
    QVERIFY(QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::ReadOther));

    // Every page fails with the system's reason; the one that existed keeps its content.
    const int result = Unprivileged::run([&] {
        const QList<GalleryGenerator::Failure> failures = GalleryGenerator::run(folder,
            { QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.jpg") },
            [](const QString &) { return page; });
        if (failures.size() != 3)
            return 1;
        for (const GalleryGenerator::Failure &failure : failures) {
            if (failure.reason != QLatin1String("Permission denied"))
                return 2;
        }
        // The user's message names every page with the reason (the path marked to read left to right).
        const QString report = GalleryGenerator::failureReport(failures, 3);
        for (const char *page : { "/a.htm", "/b.htm", "/c.htm" }) {
            const QString line = QStringLiteral("\u2066%1\u2069: Permission denied")
                                     .arg(QDir::toNativeSeparators(folder + QLatin1String(page)));
            if (!report.contains(line))
                return 3;
        }
        return 0;
    });
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(result, 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("b.htm") });
    QCOMPARE(readAll(existing), QByteArray("old"));
}

void TestPageAppender::readOnlyPage()
{
    if (const QString reason = Unprivileged::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString before = dir.filePath(QStringLiteral("a.htm"));
    const QString locked = dir.filePath(QStringLiteral("b.htm"));
    QVERIFY(writeFile(before, "old a\r\n"));
    QVERIFY(writeFile(locked, "old b\r\n"));
    QVERIFY(Unprivileged::prepareFolder(dir.path()));
    QVERIFY(Unprivileged::prepareFolder(before));
    QVERIFY(Unprivileged::prepareFolder(locked));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadOther));

    // The locked page fails and is named with its reason; the pages before and after it, one
    // existing and one new, are still written.
    const int result = Unprivileged::run([&] {
        const QList<GalleryGenerator::Failure> failures = GalleryGenerator::run(dir.path(),
            { QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.gif") },
            [](const QString &) { return page; });
        if (failures.size() != 1 || failures.first().pagePath != QDir::toNativeSeparators(locked))
            return 1;
        const QString report = GalleryGenerator::failureReport(failures, 3);
        return report.contains(QDir::toNativeSeparators(locked) + QStringLiteral("\u2069: Permission denied")) ? 0 : 2;
    });
    QCOMPARE(result, 0);
    QCOMPARE(readAll(before), QByteArray("old a\r\n") + page);
    QCOMPARE(readAll(locked), QByteArray("old b\r\n"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("c.htm"))), page);
}

// A size limit reached in the middle of a Generate: the page that does not fit is rolled back
// to exactly what it held, and the pages around it are complete.
void TestPageAppender::sizeLimitMidGenerate()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString full = dir.filePath(QStringLiteral("b.htm"));
    const QByteArray old(900, 'o');
    QVERIFY(writeFile(full, old));

    // The limit holds for root too, so the child needs no other user.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        limitFileSize(1000); // room for a new page, not for one more after b's 900 bytes
        const QList<GalleryGenerator::Failure> failures = GalleryGenerator::run(dir.path(),
            { QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.gif") },
            [](const QString &) { return page; });
        const bool named = failures.size() == 1 && failures.first().pagePath == QDir::toNativeSeparators(full)
            && failures.first().reason == QLatin1String("File too large");
        ::_exit(named ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readAll(full), old);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("a.htm"))), page);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("c.htm"))), page);
}

void TestPageAppender::refusesWhatIsNotAPlainFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe without reader") << "fifo"
                                         << "It is not a regular file";
    QTest::newRow("pipe with a reader") << "fifo+reader"
                                        << "It is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "It is a folder, not a file";
}

void TestPageAppender::refusesWhatIsNotAPlainFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pipe.htm"));
    int reader = -1;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == QLatin1String("fifo+reader")) {
            reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        }
    }
    // Without the check a pipe would wait for a reader for ever, or take a page it cannot give back.
    for (const bool guessMissing : { false, true }) {
        bool missing = guessMissing;
        const Outcome outcome = PageAppender::append(path, page, missing);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.reason, reason);
    }
    if (reader >= 0) {
        char byte;
        QVERIFY(::read(reader, &byte, 1) <= 0); // nothing reached the reader
        ::close(reader);
    }
}

// A file system may report a failed write only when the page is closed: the page is then
// rolled back as after any other failure, and the reason given.
void TestPageAppender::failingCloseRollsBack_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("guessMissing");
    QTest::newRow("existing page") << true << false;
    QTest::newRow("existing page, guessed missing") << true << true;
    QTest::newRow("new page") << false << true;
    QTest::newRow("new page, guessed existing") << false << false;
}

void TestPageAppender::failingCloseRollsBack()
{
    QFETCH(bool, exists);
    QFETCH(bool, guessMissing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cat.htm"));
    if (exists)
        QVERIFY(writeFile(path, "old\r\n"));
    SystemFile::failNext(SystemFile::Call::Close, EIO);
    bool missing = guessMissing;
    const Outcome outcome = PageAppender::append(path, page, missing);
    SystemFile::failNext(SystemFile::Call::Close, 0);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.reason, QStringLiteral("Input/output error"));
    QCOMPARE(QFile::exists(path), exists);
    if (exists)
        QCOMPARE(readAll(path), QByteArray("old\r\n"));

    // The next page is written as usual.
    QVERIFY(PageAppender::append(path, page, missing).ok);
    QCOMPARE(readAll(path), (exists ? QByteArray("old\r\n") : QByteArray()) + page);
}

// The page's file is swapped for a link to another file while the page is written, and then its
// close fails (a network file system's late write error): the rollback works on the file that was
// written, never on the file the name leads to by then.
void TestPageAppender::rollbackTouchesNothingElse_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("failing");
    QTest::newRow("existing page, failing close") << true << int(SystemFile::Call::Close);
    QTest::newRow("new page, failing close") << false << int(SystemFile::Call::Close);
    QTest::newRow("existing page, failing write") << true << int(SystemFile::Call::Write);
    QTest::newRow("new page, failing write") << false << int(SystemFile::Call::Write);
}

void TestPageAppender::rollbackTouchesNothingElse()
{
    QFETCH(bool, exists);
    QFETCH(int, failing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cat.htm"));
    const QString moved = dir.filePath(QStringLiteral("moved.htm"));
    const QString secret = dir.filePath(QStringLiteral("thesis.txt"));
    const QByteArray thesis(135091, 't');
    QVERIFY(writeFile(secret, thesis));
    if (exists)
        QVERIFY(writeFile(path, "old\r\n"));
    SystemFile::setWatcher([&](SystemFile::Call call) {
        if (int(call) != failing)
            return 0;
        SystemFile::setWatcher(nullptr);
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(moved).constData()) != 0
            || ::symlink(QFile::encodeName(secret).constData(), QFile::encodeName(path).constData()) != 0)
            return EINVAL;
        return EIO;
    });
    const PageAppender::Appended outcome = PageAppender::append(path, page, !exists);
    SystemFile::setWatcher(nullptr);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.reason, QStringLiteral("Input/output error"));
    QCOMPARE(readAll(secret), thesis);
    QVERIFY(QFileInfo(path).isSymLink());
    // The page went back out of the file it was written into, where that file was there before.
    if (exists)
        QCOMPARE(readAll(moved), QByteArray("old\r\n"));
}

// A rollback that cannot be done (an append-only page, a folder that takes no removals) is said
// with what the file holds now.
void TestPageAppender::failedRollbackIsReported_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("reason");
    QTest::newRow("existing page that cannot be cut")
        << true
        << "No space left on device; the page could not be taken out again (Operation not permitted), so the file "
           "holds its old content and part of the page";
    QTest::newRow("new page that cannot be removed")
        << false
        << "No space left on device; the new file could not be removed again (Operation not permitted) and holds "
           "part of the page";
}

void TestPageAppender::failedRollbackIsReported()
{
    QFETCH(bool, exists);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cat.htm"));
    if (exists)
        QVERIFY(writeFile(path, "old\r\n"));
    SystemFile::setWatcher([](SystemFile::Call call) {
        if (call == SystemFile::Call::Write)
            return ENOSPC;
        return call == SystemFile::Call::Truncate || call == SystemFile::Call::Unlink ? EPERM : 0;
    });
    const PageAppender::Appended outcome = PageAppender::append(path, page, !exists);
    SystemFile::setWatcher(nullptr);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.reason, reason);
}

// The system's protection of shared folders from planted files applies whatever it is set to:
// another user's file in a sticky folder everyone may write to does not get the user's page,
// unless the folder is that user's own. Run as an unprivileged user.
void TestPageAppender::plantedFileIsNotWrittenInto_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("folderOwners"); // the file belongs to the folder's owner
    QTest::addColumn<bool>("refused");
    QTest::newRow("another user's file in a shared sticky folder") << 01777 << false << true;
    QTest::newRow("the folder owner's file there") << 01777 << true << false;
    QTest::newRow("another user's file in a sticky folder only its group may write to") << 01775 << false << false;
}

void TestPageAppender::plantedFileIsNotWrittenInto()
{
    QFETCH(int, folderMode);
    QFETCH(bool, folderOwners);
    QFETCH(bool, refused);
    if (::geteuid() != 0)
        QSKIP("only root can make the file of another user");
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), mode_t(folderMode)), 0);
    const QString path = dir.filePath(QStringLiteral("img1.htm"));
    QVERIFY(writeFile(path, QByteArray()));
    const uid_t owner = folderOwners ? 0 : 1; // root's, or daemon's
    QCOMPARE(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    for (const bool guessMissing : { true, false }) {
        const int status = Unprivileged::run([&] {
            const PageAppender::Appended appended = PageAppender::append(path, "one\r\n", guessMissing);
            if (appended.ok == refused)
                return 3;
            return !refused
                    || appended.reason
                        == QLatin1String("It belongs to another user and lies in a folder everyone may write to, and "
                                         "such a file is not written into")
                ? 0
                : 4;
        });
        QCOMPARE(status, 0);
    }
    QCOMPARE(readAll(path), refused ? QByteArray() : QByteArray("one\r\none\r\n"));
    QCOMPARE(QFileInfo(path).ownerId(), owner);
}

QTEST_GUILESS_MAIN(TestPageAppender)
#include "tst_pageappender.moc"
