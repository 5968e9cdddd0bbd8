#include "core/files/FileSaver.h"
#include "core/files/SystemFile.h"
#include "core/startup/ProcessSetup.h"

#include "TestFiles.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using TestFiles::readAll;
using TestFiles::writeFile;

namespace {

const QByteArray oldContent = "old content that is longer than the new one\r\n";
const QByteArray newContent = "<HTML>\r\n</HTML>\r\n";
const QString kept = QStringLiteral("The file was left as it was.");
const QString unchanged = QStringLiteral("Nothing was changed.");

// Runs body in a child process that starts as the program does, and returns its exit code
// (-1 when it died from a signal).
int inChild(const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        ProcessSetup::apply();
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool limitFileSize(rlim_t bytes)
{
    const rlimit limit { bytes, bytes };
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

struct stat statOf(const QString &path)
{
    struct stat info { };
    ::stat(encoded(path).constData(), &info);
    return info;
}

} // namespace

class TestFileSaver : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createsNewFile();
    void replacesLongerFileWithoutTail();
    void keepsPermissions();
    void followsSymbolicLink();
    void linkToAMissingFileMakesIt();
    void failures_data();
    void failures();
    void refusedAtOnce_data();
    void refusedAtOnce();
    void devicesAreRefused();
    void readOnlyFileIsRefusedAndKept();
    void newFileInReadOnlyFolderFails();
    void writableFileInReadOnlyFolderIsWrittenInPlace();
    void sizeLimitMidWriteKeepsOldFile_data();
    void sizeLimitMidWriteKeepsOldFile();
    void closedReaderIsAnError();
    void hardLinkKeepsItsOtherName();
    void ownerAndGroupAreKept_data();
    void ownerAndGroupAreKept();
    void longNamesCanBeReplaced_data();
    void longNamesCanBeReplaced();
    void systemFaults_data();
    void systemFaults();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Every entry of the folder, hidden ones too.
    QStringList entries(const QString &folder = QString()) const
    {
        return QDir(folder.isEmpty() ? m_dir->path() : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

void TestFileSaver::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileSaver::cleanup()
{
    SystemFile::failNext(SystemFile::Call::Rename, 0);
}

void TestFileSaver::createsNewFile()
{
    const QString target = path(QStringLiteral("page"));
    QVERIFY(FileSaver::replace(target, newContent).ok);
    QCOMPARE(readAll(target), newContent);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("page") });
}

void TestFileSaver::replacesLongerFileWithoutTail()
{
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(FileSaver::replace(target, newContent).ok);
    QCOMPARE(readAll(target), newContent);
    QVERIFY(FileSaver::replace(target, newContent + newContent).ok);
    QCOMPARE(readAll(target), newContent + newContent);
}

void TestFileSaver::keepsPermissions()
{
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(FileSaver::replace(target, newContent).ok);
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
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), newContent);
}

void TestFileSaver::linkToAMissingFileMakesIt()
{
    const QString target = path(QStringLiteral("real.htm"));
    const QString link = path(QStringLiteral("link.htm"));
    QVERIFY(QFile::link(QStringLiteral("real.htm"), link)); // relative to the link's folder
    QVERIFY(FileSaver::replace(link, newContent).ok);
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
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    const Outcome result = FileSaver::replace(path(name), newContent);
    QVERIFY(!result.ok);
    QVERIFY2(!result.reason.isEmpty(), "the system's reason is reported");
    QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("missing"))));
}

// What is not a regular file is refused before anything is opened or written, in the words the
// gallery uses, and stays as it was. A pipe would otherwise wait for a reader for ever, or give
// its bytes to one that could not give them back; a link loop would be replaced by a file.
void TestFileSaver::refusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe without reader") << "fifo"
                                         << "It is not a regular file";
    QTest::newRow("pipe with a reader that never reads") << "fifo+reader"
                                                         << "It is not a regular file";
    QTest::newRow("socket") << "socket"
                            << "It is not a regular file";
    QTest::newRow("symbolic link loop") << "loop"
                                        << "Too many levels of symbolic links";
}

void TestFileSaver::refusedAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString target = path(QStringLiteral("page.htm"));
    const QByteArray name = encoded(target);
    int reader = -1;
    int socket = -1;
    if (kind.startsWith(QLatin1String("fifo"))) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (kind == QLatin1String("fifo+reader")) {
            reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        }
    } else if (kind == QLatin1String("socket")) {
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socket >= 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        QVERIFY(name.size() < qsizetype(sizeof address.sun_path));
        std::memcpy(address.sun_path, name.constData(), name.size());
        QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    } else {
        QVERIFY(QFile::link(QStringLiteral("other.htm"), target));
        QVERIFY(QFile::link(QStringLiteral("page.htm"), path(QStringLiteral("other.htm"))));
    }
    const mode_t type = statOf(target).st_mode & S_IFMT;

    const FileSaver::Result result = FileSaver::replace(target, newContent);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, reason);
    QCOMPARE(result.aftermath, unchanged);
    if (kind == QLatin1String("loop")) {
        QVERIFY(QFileInfo(target).isSymLink());
        QCOMPARE(entries(), (QStringList { QStringLiteral("other.htm"), QStringLiteral("page.htm") }));
    } else {
        QCOMPARE(statOf(target).st_mode & S_IFMT, type);
        QCOMPARE(entries(), QStringList { QStringLiteral("page.htm") });
    }
    if (reader >= 0) {
        char byte;
        QVERIFY(::read(reader, &byte, 1) <= 0); // nothing reached the reader
        ::close(reader);
    }
    if (socket >= 0)
        ::close(socket);
}

// A device is not replaced, and not written either: /dev/null would take the page and say
// nothing, /dev/full would fail; both answers are the same refusal, and both stay devices.
void TestFileSaver::devicesAreRefused()
{
    for (const char *device : { "/dev/full", "/dev/null" }) {
        struct stat before;
        if (::stat(device, &before) != 0 || !S_ISCHR(before.st_mode))
            QSKIP("the device is not available here");
        const FileSaver::Result result = FileSaver::replace(QString::fromLatin1(device), newContent);
        QVERIFY(!result.ok);
        QCOMPARE(result.reason, QStringLiteral("It is not a regular file"));
        struct stat after;
        QCOMPARE(::stat(device, &after), 0);
        QVERIFY(S_ISCHR(after.st_mode));
        QCOMPARE(after.st_rdev, before.st_rdev);
    }
}

void TestFileSaver::readOnlyFileIsRefusedAndKept()
{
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
        if (!QDir().mkdir(folder) || ::chmod(QFile::encodeName(folder).constData(), 0555) != 0)
            return 2;
        const Outcome result = FileSaver::replace(folder + QStringLiteral("/new.htm"), newContent);
        if (result.ok || result.reason.isEmpty())
            return 3;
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

// The file-size limit strikes in the middle of the write, in a process set up as the program
// sets itself up: the save fails with the system's reason instead of ending the program, and
// the path holds its old bytes exactly (or no file, where there was none), with nothing beside.
void TestFileSaver::sizeLimitMidWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("aftermath");
    QTest::newRow("replaced by rename") << "rename" << 16 << kept;
    QTest::newRow("hard link written in place") << "hardlink" << 100 << kept;
    QTest::newRow("hard link, limit below its old size") << "hardlink" << 16 << kept;
    QTest::newRow("folder that takes no new files") << "readonly" << 100 << kept;
    QTest::newRow("new file") << "new" << 16 << unchanged;
}

void TestFileSaver::sizeLimitMidWriteKeepsOldFile()
{
    QFETCH(QString, route);
    QFETCH(int, limit);
    QFETCH(QString, aftermath);
    const QString target = path(QStringLiteral("page.htm"));
    const QString other = path(QStringLiteral("other.htm"));
    QStringList expected;
    if (route != QLatin1String("new")) {
        QVERIFY(writeFile(target, oldContent));
        expected << QStringLiteral("page.htm");
    }
    if (route == QLatin1String("hardlink")) {
        QCOMPARE(::link(encoded(target).constData(), encoded(other).constData()), 0);
        expected.prepend(QStringLiteral("other.htm"));
    }
    const QByteArray content(4096, 'x');
    const auto save = [&] {
        if (!limitFileSize(rlim_t(limit)))
            return 2;
        const FileSaver::Result result = FileSaver::replace(target, content);
        if (result.ok)
            return 3;
        return result.reason == QLatin1String("File too large") && result.aftermath == aftermath ? 0 : 4;
    };
    int status = 0;
    if (route == QLatin1String("readonly")) {
        // A user's writable file in a folder where that user may make no file: written in place.
        if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
        QVERIFY(Unprivileged::prepareFolder(target));
        const QByteArray folder = encoded(m_dir->path());
        status = Unprivileged::run([&] {
            if (::chmod(folder.constData(), 0555) != 0)
                return 5;
            ProcessSetup::apply();
            const int saved = save();
            ::chmod(folder.constData(), 0700);
            return saved;
        });
    } else {
        status = inChild(save);
    }
    QCOMPARE(status, 0);
    QCOMPARE(entries(), expected);
    for (const QString &name : expected)
        QCOMPARE(readAll(path(name)), oldContent);
}

// A reader that goes away is an error for the write, not the end of the program.
void TestFileSaver::closedReaderIsAnError()
{
    const int status = inChild([] {
        int ends[2];
        if (::pipe(ends) != 0)
            return 2;
        ::close(ends[0]);
        return SystemFile::writeAll(ends[1], newContent.constData(), newContent.size()) == EPIPE ? 0 : 3;
    });
    QCOMPARE(status, 0);
}

// Replacing by rename would leave the other name with the old page: a file with two names is
// written in place, and both names show the new content.
void TestFileSaver::hardLinkKeepsItsOtherName()
{
    const QString target = path(QStringLiteral("page.htm"));
    const QString other = path(QStringLiteral("other.htm"));
    QVERIFY(writeFile(target, oldContent));
    QCOMPARE(::link(encoded(target).constData(), encoded(other).constData()), 0);
    const ino_t inode = statOf(target).st_ino;
    QVERIFY(FileSaver::replace(target, newContent).ok);
    QCOMPARE(readAll(target), newContent);
    QCOMPARE(readAll(other), newContent);
    QCOMPARE(statOf(target).st_ino, inode);
    QCOMPARE(statOf(target).st_nlink, nlink_t(2));
    QCOMPARE(entries(), (QStringList { QStringLiteral("other.htm"), QStringLiteral("page.htm") }));
}

// Whoever saves, the file keeps its owner, group and mode: root replacing a user's file hands
// the new one to that user; a user who may write a root-owned file, but not give a file to
// root, writes it in place, also in a sticky folder that refuses the rename.
void TestFileSaver::ownerAndGroupAreKept_data()
{
    QTest::addColumn<QString>("who");
    QTest::newRow("root saves a user's file") << "root saves";
    QTest::newRow("a user saves root's 0666 file") << "user saves";
    QTest::newRow("a user saves root's 0666 file in a sticky folder") << "sticky";
}

void TestFileSaver::ownerAndGroupAreKept()
{
    QFETCH(QString, who);
    if (::geteuid() != 0)
        QSKIP("only root can make files of two owners");
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const passwd *nobody = ::getpwnam("nobody");
    QVERIFY(nobody);
    const QString folder = path(QStringLiteral("site"));
    QVERIFY(QDir().mkdir(folder));
    const QString target = folder + QStringLiteral("/page.htm");
    QVERIFY(writeFile(target, oldContent));
    const QByteArray name = encoded(target);
    QCOMPARE(::chmod(name.constData(), 0666), 0);

    uid_t owner = 0;
    gid_t group = 0;
    if (who == QLatin1String("root saves")) {
        owner = nobody->pw_uid;
        group = nobody->pw_gid;
        QCOMPARE(::chown(name.constData(), owner, group), 0);
        QVERIFY(FileSaver::replace(target, newContent).ok);
    } else {
        if (who == QLatin1String("sticky"))
            QCOMPARE(::chmod(encoded(folder).constData(), 01777), 0);
        else
            QVERIFY(Unprivileged::prepareFolder(folder));
        QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
        const int status = Unprivileged::run([&] {
            ProcessSetup::apply();
            return FileSaver::replace(target, newContent).ok ? 0 : 3;
        });
        QCOMPARE(status, 0);
    }
    const struct stat after = statOf(target);
    QCOMPARE(after.st_uid, owner);
    QCOMPARE(after.st_gid, group);
    QCOMPARE(after.st_mode & 07777, mode_t(0666));
    QCOMPARE(readAll(target), newContent);
    QCOMPARE(entries(folder), QStringList { QStringLiteral("page.htm") });
}

// Any name the file system takes can be replaced: the temporary name is short and made in the
// file's own folder by its descriptor, so neither a 255-byte name nor a path one step short of
// the system's limit leaves it too long.
void TestFileSaver::longNamesCanBeReplaced_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("pathLength");
    QTest::newRow("name of 255 bytes") << 255 << 0;
    QTest::newRow("name of 244 bytes") << 244 << 0;
    QTest::newRow("path near PATH_MAX") << 5 << PATH_MAX - 2; // and its terminating zero
}

void TestFileSaver::longNamesCanBeReplaced()
{
    QFETCH(int, nameLength);
    QFETCH(int, pathLength);
    QString folder = m_dir->path();
    while (pathLength > 0 && folder.size() + 204 + nameLength <= pathLength)
        folder += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    if (pathLength > 0)
        folder += QLatin1Char('/') + QString(pathLength - folder.size() - 2 - nameLength, QLatin1Char('e'));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QLatin1Char('/') + QString(nameLength, QLatin1Char('n'));
    if (pathLength > 0)
        QCOMPARE(encoded(target).size(), qsizetype(pathLength));
    QVERIFY(writeFile(target, oldContent));
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(readAll(target), newContent);
    QCOMPARE(entries(folder), QStringList { QString(nameLength, QLatin1Char('n')) });
}

// Failures only the system causes, injected at the one call: after each, the save reports the
// system's reason, the file holds its old bytes (or the new ones, where writing in place still
// could), and nothing is left beside it. The hard-linked file takes the in-place road.
void TestFileSaver::systemFaults_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("reason");

    const int rename = int(SystemFile::Call::Rename);
    const int sync = int(SystemFile::Call::SyncData);
    const int close = int(SystemFile::Call::Close);
    QTest::newRow("rename refused, written in place") << "rename" << rename << EPERM << true << QString();
    QTest::newRow("rename fails") << "rename" << rename << EIO << false << "Input/output error";
    QTest::newRow("sync of the new file fails") << "rename" << sync << EIO << false << "Input/output error";
    QTest::newRow("close of the new file fails") << "rename" << close << EIO << false << "Input/output error";
    QTest::newRow("sync in place fails") << "hardlink" << sync << EIO << false << "Input/output error";
    QTest::newRow("close in place fails") << "hardlink" << close << EIO << false << "Input/output error";
    QTest::newRow("sync of a new file fails") << "new" << sync << EIO << false << "Input/output error";
    QTest::newRow("close of a new file fails") << "new" << close << ENOSPC << false << "No space left on device";
}

void TestFileSaver::systemFaults()
{
    QFETCH(QString, route);
    QFETCH(int, call);
    QFETCH(int, error);
    QFETCH(bool, ok);
    QFETCH(QString, reason);
    const QString target = path(QStringLiteral("page.htm"));
    const QString other = path(QStringLiteral("other.htm"));
    QStringList expected;
    if (route != QLatin1String("new")) {
        QVERIFY(writeFile(target, oldContent));
        expected << QStringLiteral("page.htm");
    }
    if (route == QLatin1String("hardlink")) {
        QCOMPARE(::link(encoded(target).constData(), encoded(other).constData()), 0);
        expected.prepend(QStringLiteral("other.htm"));
    }

    SystemFile::failNext(SystemFile::Call(call), error);
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    QCOMPARE(result.ok, ok);
    if (ok) {
        QCOMPARE(readAll(target), newContent);
    } else {
        QCOMPARE(result.reason, reason);
        QCOMPARE(result.aftermath, route == QLatin1String("new") ? unchanged : kept);
        for (const QString &name : expected)
            QCOMPARE(readAll(path(name)), oldContent);
    }
    QCOMPARE(entries(), expected);
}

QTEST_GUILESS_MAIN(TestFileSaver)
#include "tst_filesaver.moc"
