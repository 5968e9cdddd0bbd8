/*
 * Exercises FileSaver::replace, which writes bytes to a path and returns an Outcome holding ok and
 * a reason text. init gives each test a fresh temporary folder, and the tests check the content,
 * that no stray file is left beside the target, kept permissions, symbolic links, failures that
 * leave things as they were, and devices. Tests that need a folder or file the process cannot
 * change run their body through Unprivileged::run and compare the status it returns: 0 passes, 2
 * means setup failed, 3 means replace gave the wrong outcome, 4 means the files ended wrong.
 */
#include "template/FileSaver.h"

#include "Unprivileged.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using TestFiles::readAll;
using TestFiles::writeFile;

namespace {

// Longer than newContent, so a replace that wrote without cutting the file to length would leave
// old bytes after the new ones, and the compare would fail.
const QByteArray oldContent = "old content that is longer than the new one\r\n";
const QByteArray newContent = "<HTML>\r\n</HTML>\r\n";

} // namespace

class TestFileSaver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void createsNewFile();
    void replacesLongerFileWithoutTail();
    void keepsPermissions();
    void followsSymbolicLink();
    void failures_data();
    void failures();
    void deviceIsWrittenInPlaceNotReplaced();
    void readOnlyFileIsRefusedAndKept();
    void newFileInReadOnlyFolderFails();
    void writableFileInReadOnlyFolderIsWrittenInPlace();
    void sizeLimitMidWriteKeepsOldFile();

private:
    // init makes a new one for every test; replacing the old one destroys it, and QTemporaryDir
    // removes its folder by default.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestFileSaver::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileSaver::createsNewFile()
{
    const QString target = path(QStringLiteral("page"));
    QVERIFY(FileSaver::replace(target, newContent).ok);
    QCOMPARE(readAll(target), newContent);
    // Only the target is listed, so no temporary file was left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("page")});
}

void TestFileSaver::replacesLongerFileWithoutTail()
{
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(FileSaver::replace(target, newContent).ok);
    QCOMPARE(readAll(target), newContent);
    // The second replace makes the file longer, so growing is covered as well as shrinking.
    QVERIFY(FileSaver::replace(target, newContent + newContent).ok);
    QCOMPARE(readAll(target), newContent + newContent);
}

void TestFileSaver::keepsPermissions()
{
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(FileSaver::replace(target, newContent).ok);
    // ReadOther is in the mask to prove it was not added: the file was 0640 before and must still
    // be 0640.
    QCOMPARE(QFile::permissions(target) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

void TestFileSaver::followsSymbolicLink()
{
    const QString target = path(QStringLiteral("real.htm"));
    const QString link = path(QStringLiteral("link.htm"));
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(QFile::link(target, link));
    QVERIFY(FileSaver::replace(link, newContent).ok);
    // The link must still be a link, and its target gets the new bytes.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), newContent);
}

void TestFileSaver::failures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << QStringLiteral("missing/page.htm");
    QTest::newRow("folder chosen as the file") << QStringLiteral("folder");
}

void TestFileSaver::failures()
{
    QFETCH(QString, name);
    // The folder is made for both rows, so "folder" names an existing directory. Afterwards it
    // must still be a directory, and "missing" must not have been created.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    const Outcome result = FileSaver::replace(path(name), newContent);
    QVERIFY(!result.ok);
    QVERIFY2(!result.reason.isEmpty(), "the system's reason is reported");
    QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("missing"))));
}

// A full device reports the failure and stays a device: it is never renamed over.
void TestFileSaver::deviceIsWrittenInPlaceNotReplaced()
{
    const QString device = QStringLiteral("/dev/full");
    struct stat before;
    if (::stat(device.toLocal8Bit().constData(), &before) != 0 || !S_ISCHR(before.st_mode))
        QSKIP("/dev/full is not available here");
    const Outcome result = FileSaver::replace(device, newContent);
    QVERIFY(!result.ok);
    QVERIFY(!result.reason.isEmpty());
    struct stat after;
    QCOMPARE(::stat(device.toLocal8Bit().constData(), &after), 0);
    QVERIFY(S_ISCHR(after.st_mode));
    // The same device numbers mean the node is the same device, not a regular file put in its
    // place.
    QCOMPARE(after.st_rdev, before.st_rdev);

    // /dev/null takes the bytes and stays a device too.
    QVERIFY(FileSaver::replace(QStringLiteral("/dev/null"), newContent).ok);
    QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists() && !QFileInfo(QStringLiteral("/dev/null")).isFile());
}

void TestFileSaver::readOnlyFileIsRefusedAndKept()
{
    // A non-empty reason from the helper skips the test and becomes the skip message.
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
    const QString target = path(QStringLiteral("locked.htm"));
    const int status = Unprivileged::run([&] {
        if (!writeFile(target, oldContent) || ::chmod(QFile::encodeName(target).constData(), 0444) != 0)
            return 2;
        const Outcome result = FileSaver::replace(target, newContent);
        if (result.ok || result.reason.isEmpty())
            return 3;
        return readAll(target) == oldContent ? 0 : 4;
    });
    QCOMPARE(status, 0);
}

void TestFileSaver::newFileInReadOnlyFolderFails()
{
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
    const QString folder = path(QStringLiteral("shelf"));
    const int status = Unprivileged::run([&] {
        // With mode 0555 the folder takes no new entries.
        if (!QDir().mkdir(folder) || ::chmod(QFile::encodeName(folder).constData(), 0555) != 0)
            return 2;
        const Outcome result = FileSaver::replace(folder + QStringLiteral("/new.htm"), newContent);
        if (result.ok || result.reason.isEmpty())
            return 3;
        // The folder must be empty: no partial or temporary file may be left.
        return QDir(folder).isEmpty() ? 0 : 4;
    });
    QCOMPARE(status, 0);
}

void TestFileSaver::writableFileInReadOnlyFolderIsWrittenInPlace()
{
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
    const QString folder = path(QStringLiteral("shelf"));
    const QString target = folder + QStringLiteral("/page.htm");
    // The file stays writable but its folder does not. Success therefore means the existing file
    // was written in place, with no new entry in the folder.
    const int status = Unprivileged::run([&] {
        if (!QDir().mkdir(folder) || !writeFile(target, oldContent)
            || ::chmod(QFile::encodeName(folder).constData(), 0555) != 0)
            return 2;
        if (!FileSaver::replace(target, newContent).ok)
            return 3;
        return readAll(target) == newContent ? 0 : 4;
    });
    QCOMPARE(status, 0);
}

// The file-size limit strikes in the middle of the write: the old file stays byte for byte.
void TestFileSaver::sizeLimitMidWriteKeepsOldFile()
{
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, oldContent));
    // The limit and the ignored signal apply only in the child, so the test runner keeps writing
    // normally.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process, so replace can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are both 16 bytes, so the 4096-byte write fails partway
        // through.
        const rlimit limit{16, 16};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        const Outcome result = FileSaver::replace(target, QByteArray(4096, 'x'));
        ::_exit(result.ok || result.reason.isEmpty() ? 3 : 0);
    }
    int status = 0;
    // _exit(0) in the child means replace reported a failure with a reason. Status 2 means the
    // limit could not be set, and 3 means the outcome was wrong.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readAll(target), oldContent);
    // Hidden is included so that a dot-named temporary file left behind would also show up.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("page.htm")});
}

QTEST_GUILESS_MAIN(TestFileSaver)
#include "tst_filesaver.moc"
