/*
 * Tests PageAppender::append and GalleryGenerator::run against real files in temporary folders.
 * Each failure case first sets up files and permissions and passes them to
 * Unprivileged::prepareFolder. It then runs the attempt through Unprivileged::run with a lambda
 * whose int result encodes what it saw, 0 meaning as expected. Afterwards the test checks the
 * disk: old content intact, no stray file, the next page still written. Cases that need
 * Unprivileged are skipped with its reason when it is unavailable.
 */
#include "Unprivileged.h"
#include "gallery/GalleryGenerator.h"
#include "gallery/PageAppender.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // True only when every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Lets the child write no file beyond limit bytes: a write past it fails part way, as on a full
// disk, instead of killing the process.
void limitFileSize(rlim_t limit)
{
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits are equal, so the soft limit cannot be raised past it from within.
    const rlimit rl { limit, limit };
    ::setrlimit(RLIMIT_FSIZE, &rl);
}

// 300 bytes, more than both limits used below (250 and 50), so every limited append falls short.
const QByteArray page(300, 'p');

} // namespace

class TestPageAppender : public QObject {
    Q_OBJECT

private slots:
    void createsAndAppends();
    void failingAppendRestoresTheOldContent();
    void failingAppendLeavesNoNewFile();
    void readOnlyDestinationFolder();
    void readOnlyPage();
    void refusesWhatIsNotAPlainFile();
};

void TestPageAppender::createsAndAppends()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cat.htm"));
    // The first call creates the file and the second adds to its end; CR LF pairs must come
    // through byte for byte.
    QVERIFY(PageAppender::append(path, "one\r\n").ok);
    QVERIFY(PageAppender::append(path, "two\r\n").ok);
    QCOMPARE(readAll(path), QByteArray("one\r\ntwo\r\n"));
}

void TestPageAppender::failingAppendRestoresTheOldContent()
{
    if (const QString reason = Unprivileged::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cat.htm"));
    // The 250-byte limit is less than 100 old bytes plus the 300-byte page, which is 400, so the
    // whole page can never fit.
    const QByteArray old(100, 'o');
    QVERIFY(writeFile(path, old));
    QVERIFY(Unprivileged::prepareFolder(dir.path()));
    QVERIFY(Unprivileged::prepareFolder(path));

    // 1 means the append reported success, 2 that it failed without a reason, and 0 that it failed
    // and gave one.
    const int result = Unprivileged::run([&] {
        limitFileSize(250); // room for part of the page only
        const Outcome outcome = PageAppender::append(path, page);
        if (outcome.ok)
            return 1;
        if (outcome.reason.isEmpty())
            return 2;
        return 0;
    });
    QCOMPARE(result, 0);
    // Exactly the old 100 bytes, with no part of the page left after them.
    QCOMPARE(readAll(path), old);
}

void TestPageAppender::failingAppendLeavesNoNewFile()
{
    if (const QString reason = Unprivileged::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(Unprivileged::prepareFolder(dir.path()));
    const QString path = dir.filePath(QStringLiteral("cat.htm"));

    const int result = Unprivileged::run([&] {
        // The file does not exist yet and 50 bytes cannot hold the page, so the attempt fails and
        // must leave no partial file.
        limitFileSize(50);
        return PageAppender::append(path, page).ok ? 1 : 0;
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
    // The folder loses write permission, so no new file can be created in it.
    QVERIFY(QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::ReadOther));

    // Every page fails with the system's reason; the one that existed keeps its content.
    const int result = Unprivileged::run([&] {
        // The same 300-byte page is returned for each image: a.htm and c.htm would be new files in
        // the locked folder, and b.htm is read-only, so all three must fail.
        const QList<GalleryGenerator::Failure> failures = GalleryGenerator::run(folder,
            { QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.jpg") },
            [](const QString &) { return page; });
        if (failures.size() != 3)
            return 1;
        for (const GalleryGenerator::Failure &failure : failures) {
            // The reason is compared as text, so it must be the system's own wording for the
            // permission error.
            if (failure.reason != QLatin1String("Permission denied"))
                return 2;
        }
        return 0;
    });
    // Write permission comes back before any check can end the test early, so QTemporaryDir can
    // still remove the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(result, 0);
    // Only the page that existed before; no new or temporary file is left behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("b.htm") });
    QCOMPARE(readAll(existing), QByteArray("old"));
}

void TestPageAppender::readOnlyPage()
{
    if (const QString reason = Unprivileged::unavailableReason(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString locked = dir.filePath(QStringLiteral("a.htm"));
    QVERIFY(writeFile(locked, "old"));
    QVERIFY(Unprivileged::prepareFolder(dir.path()));
    QVERIFY(Unprivileged::prepareFolder(locked));
    // Only the page is locked; the folder stays writable, so b.htm can still be created.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadOther));

    // The locked page fails; the next one is still written.
    const int result = Unprivileged::run([&] {
        const QList<GalleryGenerator::Failure> failures = GalleryGenerator::run(
            dir.path(), { QStringLiteral("a.gif"), QStringLiteral("b.gif") }, [](const QString &) { return page; });
        // 0 only when exactly one page failed and that page is a.htm.
        return failures.size() == 1 && failures.first().pagePath.endsWith(QLatin1String("a.htm")) ? 0 : 1;
    });
    QCOMPARE(result, 0);
    QCOMPARE(readAll(locked), QByteArray("old"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("b.htm"))), page);
}

void TestPageAppender::refusesWhatIsNotAPlainFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.htm"));
    // A FIFO with a page's name gives a path that exists but is not a regular file; mkfifo returns
    // 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Without the check this would wait for a reader for ever.
    const Outcome outcome = PageAppender::append(fifo, page);
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.reason.isEmpty());
}

QTEST_GUILESS_MAIN(TestPageAppender)
#include "tst_pageappender.moc"
