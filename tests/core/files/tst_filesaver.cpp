#include "core/files/Descriptor.h"
#include "core/files/FileName.h"
#include "core/files/FileSaver.h"
#include "core/files/SystemFile.h"
#include "core/startup/ProcessSetup.h"

#include "RawNames.h"
#include "TestFiles.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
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
#include <sys/xattr.h>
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
    struct stat info {};
    ::stat(encoded(path).constData(), &info);
    return info;
}

// Fails the nth call of one kind (counting from 1) with error, through the system-call seam.
void failAt(SystemFile::Call call, int nth, int error)
{
    auto seen = std::make_shared<int>(0);
    SystemFile::setWatcher([=](SystemFile::Call made) { return made == call && ++*seen == nth ? error : 0; });
}

// Where a file system offers files without a name, nothing is left of a new file until it is
// complete.
bool unnamedFilesOffered(const QString &folder)
{
#ifdef O_TMPFILE
    const int fd = ::open(encoded(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#else
    Q_UNUSED(folder);
    return false;
#endif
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
    void readOnlyPlaces_data();
    void readOnlyPlaces();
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
    void folderNotUtf8();
    void durableOrder_data();
    void durableOrder();
    void killedAtEveryStep_data();
    void killedAtEveryStep();
    void failedRestoreKeepsTheBackup();
    void earlierBackupIsNeverTouched();
    void noBackupNoWrite();
    void hostileSetUps_data();
    void hostileSetUps();
    void sizeLimitSaysWhy();
    void backupIsPrivateAndTagged();
    void failedRestoreNeverEmpties_data();
    void failedRestoreNeverEmpties();
    void sparseFilesComeBackWhole_data();
    void sparseFilesComeBackWhole();
    void fileChangedDuringBackup_data();
    void fileChangedDuringBackup();
    void leftoversAreReported_data();
    void leftoversAreReported();
    void leftoversAfterAFailure_data();
    void leftoversAfterAFailure();
    void roomForTheBackup_data();
    void roomForTheBackup();
    void sameSizeRewriteDuringBackup_data();
    void sameSizeRewriteDuringBackup();
    void linkAppearingBeforeTheOpen();
    void nameAppearingDuringTheSave();
    void backupsNameTheirFile_data();
    void backupsNameTheirFile();
    void stateFolderWhereThereIsNone_data();
    void stateFolderWhereThereIsNone();
    void newFileModeFollowsUmask();
    void writeOnlyFiles_data();
    void writeOnlyFiles();
    void deniedReaderNeverOpensTheNewFile();
    void appendOnlyFolder();
    void markedFilesSayWhy_data();
    void markedFilesSayWhy();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // The unprivileged children's XDG_STATE_HOME, where backups go when the file's folder takes no new ones.
    std::unique_ptr<QTemporaryDir> m_state;
    QString stateBackups() const { return m_state->filePath(QStringLiteral("velumark/backups")); }
    // The name a backup of the file at path takes in the state folder: its whole path, each "/"
    // written as "!" (the test folders hold no "!").
    static QString stateBackupName(const QString &path)
    {
        return QString(path).replace(QLatin1Char('/'), QLatin1Char('!')) + QStringLiteral(".velumark-backup");
    }
    // Sets the child's XDG_STATE_HOME and HOME to the test's own folder.
    void useOwnStateFolder() const
    {
        qputenv("XDG_STATE_HOME", encoded(m_state->path()));
        qputenv("HOME", encoded(m_state->path()));
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The file a save route starts from: none for "new", page.htm holding old for the others, and
    // a second name other.htm for "hardlink". names gets the names made, in the folder's order.
    bool layRoute(const QString &route, const QByteArray &old, QStringList &names) const
    {
        names.clear();
        if (route.startsWith(QLatin1String("new")))
            return true;
        const QString target = path(QStringLiteral("page.htm"));
        if (!writeFile(target, old))
            return false;
        names << QStringLiteral("page.htm");
        if (!route.startsWith(QLatin1String("hardlink")))
            return true;
        names.prepend(QStringLiteral("other.htm"));
        return ::link(encoded(target).constData(), encoded(path(QStringLiteral("other.htm"))).constData()) == 0;
    }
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
    m_state = std::make_unique<QTemporaryDir>();
    QVERIFY(m_state->isValid());
    // Every save of this process, not only the children's, keeps its backups in the test's folder.
    qputenv("XDG_STATE_HOME", encoded(m_state->path()));
}

void TestFileSaver::cleanup()
{
    SystemFile::setWatcher(nullptr);
    SystemFile::setSpaceReport(nullptr);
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

// What an unprivileged user may not write stays as it was, and says why; a writable file in a
// folder that takes no new files is written in place, its backup in the state folder gone after.
void TestFileSaver::readOnlyPlaces_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("ok");
    QTest::newRow("read-only file") << true << 0444 << 0700 << false;
    QTest::newRow("new file in a read-only folder") << false << 0 << 0555 << false;
    QTest::newRow("writable file in a read-only folder") << true << 0644 << 0555 << true;
}

void TestFileSaver::readOnlyPlaces()
{
    QFETCH(bool, fileExists);
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    QFETCH(bool, ok);
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
    QVERIFY(Unprivileged::prepareFolder(m_state->path()));
    const QString folder = path(QStringLiteral("shelf"));
    const QString target = folder + QStringLiteral("/page.htm");
    const int status = Unprivileged::run([&] {
        useOwnStateFolder();
        if (!QDir().mkdir(folder))
            return 2;
        if (fileExists
            && (!writeFile(target, oldContent) || ::chmod(encoded(target).constData(), mode_t(fileMode)) != 0))
            return 2;
        if (::chmod(encoded(folder).constData(), mode_t(folderMode)) != 0)
            return 2;
        const FileSaver::Result result = FileSaver::replace(target, newContent);
        return result.ok == ok && (ok || !result.reason.isEmpty()) ? 0 : 3;
    });
    ::chmod(encoded(folder).constData(), 0700);
    QCOMPARE(status, 0);
    if (fileExists) {
        QCOMPARE(readAll(target), ok ? newContent : oldContent);
        QCOMPARE(entries(folder), QStringList { QStringLiteral("page.htm") });
    } else {
        QCOMPARE(entries(folder), QStringList());
    }
    QCOMPARE(entries(stateBackups()), QStringList()); // a backup goes once the new bytes are safe
}

// The file-size limit strikes in the middle of the write, in a process set up as the program
// sets itself up: the save fails with the system's reason instead of ending the program, and
// the path holds its old bytes exactly (or no file, where there was none), with nothing beside.
void TestFileSaver::sizeLimitMidWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("aftermath");
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("File too large");
    QTest::newRow("replaced by rename") << "rename" << 16 << kept << tooLarge;
    QTest::newRow("hard link written in place") << "hardlink" << 100 << kept << tooLarge;
    // Refused before anything is written, with why.
    QTest::newRow("hard link, limit below its old size")
        << "hardlink" << 16 << kept
        << "It has to be written in place, since it has more than one name, and its old content (45 bytes) is larger "
           "than the file-size limit of this program (16 bytes), so no copy of it could be made";
    QTest::newRow("folder that takes no new files") << "readonly" << 100 << kept << tooLarge;
    QTest::newRow("new file") << "new" << 16 << unchanged << tooLarge;
}

void TestFileSaver::sizeLimitMidWriteKeepsOldFile()
{
    QFETCH(QString, route);
    QFETCH(int, limit);
    QFETCH(QString, aftermath);
    QFETCH(QString, reason);
    const QString target = path(QStringLiteral("page.htm"));
    QStringList expected;
    QVERIFY(layRoute(route, oldContent, expected));
    const QByteArray content(4096, 'x');
    const auto save = [&] {
        if (!limitFileSize(rlim_t(limit)))
            return 2;
        const FileSaver::Result result = FileSaver::replace(target, content);
        if (result.ok)
            return 3;
        return result.reason == reason && result.aftermath == aftermath ? 0 : 4;
    };
    int status = 0;
    if (route == QLatin1String("readonly")) {
        // A user's writable file in a folder where that user may make no file: written in place.
        if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
        QVERIFY(Unprivileged::prepareFolder(target));
        QVERIFY(Unprivileged::prepareFolder(m_state->path()));
        const QByteArray folder = encoded(m_dir->path());
        status = Unprivileged::run([&] {
            useOwnStateFolder();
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
            useOwnStateFolder();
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
// could, or where only the folder's sync failed), and nothing is left beside it. The hard-linked
// file takes the in-place road, where the backup's own sync and close come first.
void TestFileSaver::systemFaults_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("reason");

    const int rename = int(SystemFile::Call::Rename);
    const int sync = int(SystemFile::Call::SyncData);
    const int close = int(SystemFile::Call::Close);
    const int syncFolder = int(SystemFile::Call::SyncFolder);
    const QString io = QStringLiteral("Input/output error");
    QTest::newRow("rename refused (EPERM), written in place") << "rename" << rename << 1 << EPERM << true << QString();
    QTest::newRow("rename refused (EACCES), written in place")
        << "rename" << rename << 1 << EACCES << true << QString();
    QTest::newRow("rename refused (EBUSY), written in place") << "rename" << rename << 1 << EBUSY << true << QString();
    QTest::newRow("rename refused (EXDEV), written in place") << "rename" << rename << 1 << EXDEV << true << QString();
    QTest::newRow("rename fails") << "rename" << rename << 1 << EIO << false << io;
    QTest::newRow("mode refused to the new file, written in place")
        << "rename" << int(SystemFile::Call::ChangeMode) << 1 << EPERM << true << QString();
    QTest::newRow("open of the file fails") << "rename" << int(SystemFile::Call::Open) << 1 << EIO << false << io;
    QTest::newRow("sync of the new file fails") << "rename" << sync << 1 << EIO << false << io;
    QTest::newRow("close of the new file fails") << "rename" << close << 1 << EIO << false << io;
    QTest::newRow("folder sync after the rename fails") << "rename" << syncFolder << 1 << EIO << false << io;
    QTest::newRow("sync in place fails") << "hardlink" << sync << 2 << EIO << false << io;
    QTest::newRow("close in place fails") << "hardlink" << close << 2 << EIO << false << io;
    QTest::newRow("sync of a new file fails") << "new" << sync << 1 << EIO << false << io;
    QTest::newRow("close of a new file fails") << "new" << close << 1 << ENOSPC << false << "No space left on device";
    QTest::newRow("folder sync after a new file fails") << "new" << syncFolder << 1 << EIO << false << io;
}

void TestFileSaver::systemFaults()
{
    QFETCH(QString, route);
    QFETCH(int, call);
    QFETCH(int, nth);
    QFETCH(int, error);
    QFETCH(bool, ok);
    QFETCH(QString, reason);
    const QString target = path(QStringLiteral("page.htm"));
    QStringList expected;
    QVERIFY(layRoute(route, oldContent, expected));

    failAt(SystemFile::Call(call), nth, error);
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QCOMPARE(result.ok, ok);
    const bool unsettled = call == int(SystemFile::Call::SyncFolder);
    if (ok) {
        QCOMPARE(readAll(target), newContent);
    } else if (unsettled) {
        // The name is in place; only the folder's sync could not be confirmed.
        QCOMPARE(result.reason, reason);
        QCOMPARE(result.aftermath,
            QStringLiteral(
                "The new content is in the file, but the system could not confirm that it is safely on disk."));
        QCOMPARE(readAll(target), newContent);
        expected = QStringList { QStringLiteral("page.htm") };
    } else {
        QCOMPARE(result.reason, reason);
        QCOMPARE(result.aftermath, route == QLatin1String("new") ? unchanged : kept);
        for (const QString &name : expected)
            QCOMPARE(readAll(path(name)), oldContent);
    }
    QCOMPARE(entries(), expected);
}

// The path is handed to the system in the bytes the file dialog's name stands for: a folder
// whose name is Latin-1 is written into, not a folder of another name.
void TestFileSaver::folderNotUtf8()
{
    const QByteArray folder = encoded(m_dir->path()) + "/caf\xE9";
    RawNames::Cleanup cleanup(encoded(m_dir->path()));
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    const QString target = FileName::fromSystem(folder + "/page.htm");
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(RawNames::read(folder + "/page.htm"), newContent);
    // And replaced there, the second time by rename.
    QVERIFY(FileSaver::replace(target, oldContent).ok);
    QCOMPARE(RawNames::read(folder + "/page.htm"), oldContent);
}

// What must be on disk before the next step may change anything, in the order the calls are
// made: the new content synced before its name is given or moved, the folder synced after any
// name changes, and before a file is written in place its backup synced and named.
void TestFileSaver::durableOrder_data()
{
    using C = SystemFile::Call;
    QTest::addColumn<QString>("route");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("new file") << "new"
                              << QList<int> { int(C::OpenUnnamed), int(C::Write), int(C::SyncData), int(C::Link),
                                     int(C::SyncFolder) };
    // The new file is this user's alone until its content is in; only then does it take the old
    // file's mode.
    QTest::newRow("replaced by rename") << "rename"
                                        << QList<int> { int(C::Open), int(C::OpenUnnamed), int(C::Write),
                                               int(C::ChangeMode), int(C::SyncData), int(C::Link), int(C::Rename),
                                               int(C::SyncFolder) };
    QTest::newRow("written in place") << "hardlink"
                                      << QList<int> { int(C::Open), int(C::Room), int(C::OpenUnnamed), int(C::Write),
                                             int(C::Compare), int(C::SyncData), int(C::Link), int(C::SyncFolder),
                                             int(C::WriteAt), int(C::Truncate), int(C::SyncData), int(C::Unlink) };
}

void TestFileSaver::durableOrder()
{
    QFETCH(QString, route);
    QFETCH(QList<int>, steps);
    const QString target = path(QStringLiteral("page.htm"));
    if (!unnamedFilesOffered(m_dir->path()))
        QSKIP("the file system here offers no unnamed files");
    QStringList names;
    QVERIFY(layRoute(route, oldContent, names));
    QList<int> made;
    SystemFile::setWatcher([&made](SystemFile::Call call) {
        if (call != SystemFile::Call::Close)
            made.append(int(call));
        return 0;
    });
    QVERIFY(FileSaver::replace(target, newContent).ok);
    SystemFile::setWatcher(nullptr);
    QCOMPARE(made, steps);
}

// The program killed (SIGKILL) just before one system call of a save: the file then holds its old
// bytes or its new ones, or its old bytes wait in the backup; what else is left is a backup with
// the old bytes or, killed in the instant between naming the new file and renaming it, a
// ".vm*.tmp" file with the new bytes. The old page is long and the new one short, so a file
// written in place but not yet cut holds neither.
void TestFileSaver::killedAtEveryStep_data()
{
    using C = SystemFile::Call;
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("holds");
    QTest::addColumn<QString>("leftover");

    QTest::newRow("new file: writing") << "new" << int(C::Write) << 1 << "nothing"
                                       << "";
    QTest::newRow("new file: naming") << "new" << int(C::Link) << 1 << "nothing"
                                      << "";
    QTest::newRow("new file: folder sync") << "new" << int(C::SyncFolder) << 1 << "new"
                                           << "";
    QTest::newRow("rename: writing") << "rename" << int(C::Write) << 1 << "old"
                                     << "";
    QTest::newRow("rename: sync") << "rename" << int(C::SyncData) << 1 << "old"
                                  << "";
    QTest::newRow("rename: copying an attribute") << "rename-attr" << int(C::SetAttribute) << 1 << "old"
                                                  << "";
    QTest::newRow("rename: giving the mode") << "rename" << int(C::ChangeMode) << 1 << "old"
                                             << "";
    QTest::newRow("rename: naming") << "rename" << int(C::Link) << 1 << "old"
                                    << "";
    QTest::newRow("rename: renaming") << "rename" << int(C::Rename) << 1 << "old"
                                      << "tmp";
    QTest::newRow("rename: folder sync") << "rename" << int(C::SyncFolder) << 1 << "new"
                                         << "";
    QTest::newRow("in place: looking for room") << "hardlink" << int(C::Room) << 1 << "old"
                                                << "";
    QTest::newRow("in place: writing the backup") << "hardlink" << int(C::Write) << 1 << "old"
                                                  << "";
    QTest::newRow("in place: checking the backup's copy") << "hardlink" << int(C::Compare) << 1 << "old"
                                                          << "";
    QTest::newRow("in place: naming the backup") << "hardlink" << int(C::Link) << 1 << "old"
                                                 << "";
    QTest::newRow("in place: syncing the backup's name") << "hardlink" << int(C::SyncFolder) << 1 << "old"
                                                         << "backup";
    QTest::newRow("in place: writing") << "hardlink" << int(C::WriteAt) << 1 << "old"
                                       << "backup";
    QTest::newRow("in place: cutting") << "hardlink" << int(C::Truncate) << 1 << "torn"
                                       << "backup";
    QTest::newRow("in place: sync") << "hardlink" << int(C::SyncData) << 2 << "new"
                                    << "backup";
    QTest::newRow("in place: removing the backup") << "hardlink" << int(C::Unlink) << 1 << "new"
                                                   << "backup";
    QTest::newRow("folder that takes no new files: cutting") << "readonly" << int(C::Truncate) << 1 << "torn"
                                                             << "state backup";
    // There the record of the file's path takes its name first, so no backup goes without it.
    QTest::newRow("folder that takes no new files: writing the path record")
        << "readonly" << int(C::Write) << 2 << "old"
        << "";
    QTest::newRow("folder that takes no new files: naming the path record") << "readonly" << int(C::Link) << 1 << "old"
                                                                            << "";
    QTest::newRow("folder that takes no new files: naming the backup") << "readonly" << int(C::Link) << 2 << "old"
                                                                       << "state record";
    // A backup an earlier save left without its record holds the backup's name: the record named
    // for it is removed again (the first removal), and the next tag is tried.
    QTest::newRow("folder that takes no new files: removing a record whose backup name was taken")
        << "readonly-taken" << int(C::Unlink) << 1 << "old"
        << "state earlier backup";
    QTest::newRow("folder that takes no new files: removing the backup") << "readonly" << int(C::Unlink) << 1 << "new"
                                                                         << "state backup";
    QTest::newRow("folder that takes no new files: removing the path record")
        << "readonly" << int(C::Unlink) << 2 << "new"
        << "state record";
    // Where the file system has neither unnamed files nor hard links, a new file and a backup are
    // made under a temporary name and renamed to theirs once complete and synced.
    QTest::newRow("no unnamed files, new file: writing") << "new-nounnamed" << int(C::Write) << 1 << "nothing"
                                                         << "tmp empty";
    QTest::newRow("no unnamed files, new file: naming") << "new-nounnamed" << int(C::Rename) << 1 << "nothing"
                                                        << "tmp";
    QTest::newRow("no unnamed files, new file: folder sync") << "new-nounnamed" << int(C::SyncFolder) << 1 << "new"
                                                             << "";
    QTest::newRow("no unnamed files, in place: making the backup")
        << "hardlink-nounnamed" << int(C::Create) << 1 << "old"
        << "";
    QTest::newRow("no unnamed files, in place: copying the backup")
        << "hardlink-nounnamed" << int(C::Write) << 1 << "old"
        << "tmp empty";
    QTest::newRow("no unnamed files, in place: checking the backup's copy")
        << "hardlink-nounnamed" << int(C::Compare) << 1 << "old"
        << "tmp old";
    QTest::newRow("no unnamed files, in place: syncing the backup")
        << "hardlink-nounnamed" << int(C::SyncData) << 1 << "old"
        << "tmp old";
    QTest::newRow("no unnamed files, in place: naming the backup")
        << "hardlink-nounnamed" << int(C::Rename) << 1 << "old"
        << "tmp old";
    QTest::newRow("no unnamed files, in place: syncing the backup's name")
        << "hardlink-nounnamed" << int(C::SyncFolder) << 1 << "old"
        << "backup";
    QTest::newRow("no unnamed files, in place: cutting") << "hardlink-nounnamed" << int(C::Truncate) << 1 << "torn"
                                                         << "backup";
}

void TestFileSaver::killedAtEveryStep()
{
    QFETCH(QString, route);
    QFETCH(int, call);
    QFETCH(int, nth);
    QFETCH(QString, holds);
    QFETCH(QString, leftover);
    if (!unnamedFilesOffered(m_dir->path()))
        QSKIP("the file system here offers no unnamed files");
    const bool readOnly = route.startsWith(QLatin1String("readonly"));
    if (readOnly) {
        if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
    }
    const QByteArray oldPage(20000, 'o');
    const QByteArray newPage(164, 'n');
    const QString target = path(QStringLiteral("page.htm"));
    QStringList names;
    QVERIFY(layRoute(route, oldPage, names));
    if (route.endsWith(QLatin1String("-attr"))
        && ::setxattr(encoded(target).constData(), "user.note", "mine", 4, 0) != 0)
        QSKIP("the file system here keeps no extended attributes");
    if (readOnly) {
        QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
        QVERIFY(Unprivileged::prepareFolder(target));
        QVERIFY(Unprivileged::prepareFolder(m_state->path()));
    }
    if (route.endsWith(QLatin1String("-taken"))) {
        const QString earlier = stateBackups() + QLatin1Char('/') + stateBackupName(target);
        QVERIFY(QDir().mkpath(stateBackups()));
        QVERIFY(writeFile(earlier, "earlier\n"));
        for (const QString &made : { m_state->filePath(QStringLiteral("velumark")), stateBackups(), earlier }) {
            QCOMPARE(::chmod(encoded(made).constData(), QFileInfo(made).isDir() ? 0700 : 0600), 0);
            QVERIFY(Unprivileged::prepareFolder(made));
        }
    }

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        useOwnStateFolder();
        if (readOnly && (!Unprivileged::drop() || ::chmod(encoded(m_dir->path()).constData(), 0555) != 0))
            ::_exit(2);
        int seen = 0;
        const bool noUnnamed = route.endsWith(QLatin1String("-nounnamed"));
        SystemFile::setWatcher([&](SystemFile::Call made) {
            if (int(made) == call && ++seen == nth)
                ::raise(SIGKILL);
            if (noUnnamed && made == SystemFile::Call::OpenUnnamed)
                return EOPNOTSUPP;
            if (noUnnamed && made == SystemFile::Call::Link)
                return EPERM; // as FAT answers
            return 0;
        });
        FileSaver::replace(target, newPage);
        ::_exit(3); // the step was never reached
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
        qPrintable(QStringLiteral("the child ended with status %1").arg(status)));
    ::chmod(encoded(m_dir->path()).constData(), 0700);

    const QByteArray now = readAll(target);
    if (holds == QLatin1String("nothing"))
        QVERIFY(!QFileInfo::exists(target));
    else if (holds == QLatin1String("old"))
        QCOMPARE(now, oldPage);
    else if (holds == QLatin1String("new"))
        QCOMPARE(now, newPage);
    else
        QVERIFY(now != oldPage && now != newPage);
    for (const QString &name : names)
        QCOMPARE(readAll(path(name)), now);

    QStringList beside = entries();
    beside.removeOne(QStringLiteral("page.htm"));
    beside.removeOne(QStringLiteral("other.htm"));
    const QStringList elsewhere = entries(stateBackups());
    if (leftover.isEmpty()) {
        QCOMPARE(beside, QStringList());
    } else if (leftover.startsWith(QLatin1String("tmp"))) {
        // Only ever under a temporary name, never under a name the user would take for a whole file.
        QCOMPARE(beside.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\.vm[0-9a-f]{8}\\.tmp$")).match(beside.first()).hasMatch(),
            qPrintable(beside.first()));
        const QByteArray expected = leftover == QLatin1String("tmp empty") ? QByteArray()
            : leftover == QLatin1String("tmp old")                         ? oldPage
                                                                           : newPage;
        QCOMPARE(readAll(path(beside.first())), expected);
    } else if (leftover == QLatin1String("backup")) {
        QCOMPARE(beside, QStringList { QStringLiteral("page.htm.velumark-backup") });
        QCOMPARE(readAll(path(beside.first())), oldPage);
    } else {
        // In the backups folder: the record of the path, named first and removed last, and the
        // backup while it is needed.
        QCOMPARE(beside, QStringList());
        const QString name = stateBackupName(target);
        const QString record = name.chopped(int(std::strlen("backup"))) + QStringLiteral("path");
        QStringList expected { record };
        if (leftover == QLatin1String("state backup") || leftover == QLatin1String("state earlier backup"))
            expected.prepend(name);
        QCOMPARE(elsewhere, expected);
        if (leftover == QLatin1String("state backup"))
            QCOMPARE(readAll(stateBackups() + QLatin1Char('/') + name), oldPage);
        // An earlier backup is never touched.
        if (leftover == QLatin1String("state earlier backup"))
            QCOMPARE(readAll(stateBackups() + QLatin1Char('/') + name), QByteArray("earlier\n"));
        QCOMPARE(readAll(stateBackups() + QLatin1Char('/') + record), encoded(target) + '\0');
    }
    if (!leftover.startsWith(QLatin1String("state")))
        QCOMPARE(elsewhere, QStringList());
}

// When the old bytes cannot be put back after a failed write in place, they wait in the backup,
// and the message says where.
void TestFileSaver::failedRestoreKeepsTheBackup()
{
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, oldContent));
    QCOMPARE(::link(encoded(target).constData(), encoded(path(QStringLiteral("other.htm"))).constData()), 0);
    int writes = 0;
    SystemFile::setWatcher(
        [&writes](SystemFile::Call call) { return call == SystemFile::Call::WriteAt && ++writes <= 2 ? EIO : 0; });
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QStringLiteral("Input/output error"));
    const QString backup = path(QStringLiteral("page.htm.velumark-backup"));
    QCOMPARE(result.aftermath,
        QStringLiteral("Its old content could not be put back either (Input/output error): the file may hold part of "
                       "its old content and part of the new. The whole old content is kept in %1.")
            .arg(backup));
    QCOMPARE(readAll(backup), oldContent);
}

// A backup that an earlier crash left is the user's, and stays as it is; this save's backup takes
// another name, and goes.
void TestFileSaver::earlierBackupIsNeverTouched()
{
    const QString target = path(QStringLiteral("page.htm"));
    const QString earlier = path(QStringLiteral("page.htm.velumark-backup"));
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(writeFile(earlier, "older\r\n"));
    QCOMPARE(::link(encoded(target).constData(), encoded(path(QStringLiteral("other.htm"))).constData()), 0);
    QVERIFY(FileSaver::replace(target, newContent).ok);
    QCOMPARE(readAll(target), newContent);
    QCOMPARE(readAll(earlier), QByteArray("older\r\n"));
    QCOMPARE(entries(),
        (QStringList {
            QStringLiteral("other.htm"), QStringLiteral("page.htm"), QStringLiteral("page.htm.velumark-backup") }));
}

// Where no backup can be made, neither beside the file nor in the backup folder, the file is not
// written in place at all.
void TestFileSaver::noBackupNoWrite()
{
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString folder = path(QStringLiteral("shelf"));
    const QString target = folder + QStringLiteral("/page.htm");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(writeFile(m_state->filePath(QStringLiteral("velumark")), "a file where the folder would be"));
    QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
    QVERIFY(Unprivileged::prepareFolder(m_state->path()));
    QVERIFY(Unprivileged::prepareFolder(folder));
    QVERIFY(Unprivileged::prepareFolder(target));
    QCOMPARE(::chmod(encoded(folder).constData(), 0555), 0);
    const int status = Unprivileged::run([&] {
        useOwnStateFolder();
        const FileSaver::Result result = FileSaver::replace(target, newContent);
        if (result.ok)
            return 3;
        // Each place tried, with its own reason.
        if (result.reason
                != QStringLiteral("No backup of its old content could be made (in %1: Permission denied; in %2: Not a "
                                  "directory)")
                    .arg(folder, m_state->filePath(QStringLiteral("velumark")))
            || result.aftermath != kept)
            return 4;
        return 0;
    });
    ::chmod(encoded(folder).constData(), 0700);
    QCOMPARE(status, 0);
    QCOMPARE(readAll(target), oldContent);
    QCOMPARE(entries(folder), QStringList { QStringLiteral("page.htm") });
}

// Set-ups that another user on the machine could make, or a file system could impose, each run
// by an unprivileged user: the save neither follows another user's link out of a shared folder,
// nor drops a file's ACL or attributes, nor holds a huge file in memory, nor names a backup
// before it is whole, nor puts a backup into a folder that another user controls.
void TestFileSaver::hostileSetUps_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("reason"); // empty when the save works; %1 the state folder, %2 the file's folder

    const QString noBackup
        = QStringLiteral("No backup of its old content could be made (in %2: Permission denied; in %1: ");
    QTest::newRow("another user's link in a sticky folder")
        << "planted link"
        << "It is a symbolic link that another user made in a folder everyone may write to, and such a link is not "
           "followed";
    QTest::newRow("the folder owner's link in a sticky folder") << "owner's link" << QString();
    QTest::newRow("the user's own link in a sticky folder of root's") << "own link" << QString();
    // Only everyone's write right makes a sticky folder shared: the system follows this link.
    QTest::newRow("another user's link in a sticky folder only its group may write to")
        << "group folder link" << QString();
    QTest::newRow("another user's empty file in a sticky folder")
        << "planted file"
        << "It belongs to another user and lies in a folder everyone may write to, and such a file is not written "
           "into";
    QTest::newRow("folder whose default ACL would let another user in") << "default acl" << QString();
    QTest::newRow("ACL and extended attribute kept") << "acl" << QString();
    QTest::newRow("attribute that cannot be copied: written in place") << "attribute refused" << QString();
    QTest::newRow("sparse file of 4 TB with a second name") << "sparse" << QString();
    QTest::newRow("no unnamed files, no hard links") << "no unnamed" << QString();
    QTest::newRow("state folder of another user") << "state owner" << noBackup + "It belongs to another user)";
    QTest::newRow("state folder a link to another user's") << "state link" << noBackup + "It is a symbolic link)";
    QTest::newRow("state folder others may write to") << "state writable" << noBackup + "Other users may write to it)";
    QTest::newRow("state folder its group may write to") << "state group" << noBackup + "Other users may write to it)";
}

void TestFileSaver::hostileSetUps()
{
    QFETCH(QString, setUp);
    QFETCH(QString, reason);
    if (::geteuid() != 0)
        QSKIP("only root can make the files of another user that these set-ups need");
    // The other user, and the one who saves (getpwnam answers in one shared record: copied at once).
    const passwd *entry = ::getpwnam("daemon");
    if (!entry)
        QSKIP("the user 'daemon' is needed");
    const passwd other = *entry;
    if (!(entry = ::getpwnam("nobody")))
        QSKIP("the user 'nobody' is needed");
    const passwd user = *entry;
    QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
    QVERIFY(Unprivileged::prepareFolder(m_state->path()));
    const QByteArray state = encoded(m_state->path());
    const QString secret = path(QStringLiteral("secret.txt"));
    QString target = path(QStringLiteral("page.htm"));
    QString folder = m_dir->path();
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(Unprivileged::prepareFolder(target));

    if (setUp.endsWith(QLatin1String("link")) && setUp != QLatin1String("state link")) {
        // A shared folder like /tmp, root's; the link in it leads to the user's own file.
        const QString shared = path(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(shared));
        QCOMPARE(::chmod(encoded(shared).constData(), 01777), 0);
        QVERIFY(QFile::rename(target, secret));
        target = shared + QStringLiteral("/page.htm");
        QCOMPARE(::symlink(encoded(secret).constData(), encoded(target).constData()), 0);
        const uid_t owner = setUp == QLatin1String("own link") ? user.pw_uid
            : setUp == QLatin1String("owner's link")           ? 0
                                                               : other.pw_uid;
        QCOMPARE(::lchown(encoded(target).constData(), owner, owner), 0);
        if (setUp == QLatin1String("group folder link"))
            QCOMPARE(::chmod(encoded(shared).constData(), 01775), 0);
    } else if (setUp == QLatin1String("planted file")) {
        // Another user's empty file, ready for the user's page, in a shared folder like /tmp.
        folder = path(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(encoded(folder).constData(), 01777), 0);
        target = folder + QStringLiteral("/page.htm");
        QVERIFY(writeFile(target, QByteArray()));
        QCOMPARE(::chown(encoded(target).constData(), other.pw_uid, other.pw_gid), 0);
        QCOMPARE(::chmod(encoded(target).constData(), 0666), 0);
    } else if (setUp == QLatin1String("default acl")) {
        const QByteArray command = "setfacl -d -m u:daemon:rw- '" + encoded(m_dir->path()) + "'";
        if (std::system(command.constData()) != 0)
            QSKIP("the file system here keeps no ACLs");
    } else if (setUp.startsWith(QLatin1String("state"))) {
        // The file in a folder that takes no new files, so the backup would go to the state folder.
        folder = path(QStringLiteral("shelf"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::rename(target, folder + QStringLiteral("/page.htm")));
        target = folder + QStringLiteral("/page.htm");
        QVERIFY(Unprivileged::prepareFolder(folder));
        QCOMPARE(::chmod(encoded(folder).constData(), 0555), 0);
        const QByteArray velumark = state + "/velumark";
        if (setUp == QLatin1String("state owner")) {
            QCOMPARE(::mkdir(velumark.constData(), 0755), 0); // root's
        } else if (setUp == QLatin1String("state link")) {
            // XDG_STATE_HOME in a shared sticky folder, where another user made "velumark" a link
            // to a folder of his.
            QCOMPARE(::chown(state.constData(), 0, 0), 0);
            QCOMPARE(::chmod(state.constData(), 01777), 0);
            QCOMPARE(::mkdir((state + "/his").constData(), 0777), 0);
            QCOMPARE(::chown((state + "/his").constData(), other.pw_uid, other.pw_gid), 0);
            QCOMPARE(::symlink("his", velumark.constData()), 0);
            QCOMPARE(::lchown(velumark.constData(), other.pw_uid, other.pw_gid), 0);
        } else {
            QCOMPARE(::mkdir(velumark.constData(), 0700), 0);
            QCOMPARE(::chown(velumark.constData(), user.pw_uid, user.pw_gid), 0);
            QCOMPARE(::chmod(velumark.constData(), setUp == QLatin1String("state group") ? 0770 : 0777), 0);
        }
    } else if (setUp != QLatin1String("acl") && setUp != QLatin1String("attribute refused")
        && setUp != QLatin1String("planted file") && setUp != QLatin1String("default acl")) {
        // A second name, so that the file is written in place.
        QCOMPARE(::link(encoded(target).constData(), encoded(path(QStringLiteral("other.htm"))).constData()), 0);
    }
    const QByteArray file = encoded(target);
    const ino_t inode = statOf(target).st_ino;

    const int status = Unprivileged::run([&]() -> int {
        useOwnStateFolder();
        QByteArray acl;
        if (setUp == QLatin1String("acl") || setUp == QLatin1String("attribute refused")) {
            // An entry that keeps one other user out, and a note of the user's own.
            const QByteArray command = "setfacl -m u:daemon:--- '" + file + "'";
            if (std::system(command.constData()) != 0 || ::setxattr(file.constData(), "user.note", "mine", 4, 0) != 0)
                return 77;
            acl.resize(4096);
            const ssize_t size = ::getxattr(file.constData(), "system.posix_acl_access", acl.data(), acl.size());
            if (size <= 0)
                return 77;
            acl.truncate(size);
        }
        if (setUp == QLatin1String("sparse")) {
            const Descriptor sparse(::open(file.constData(), O_WRONLY | O_CLOEXEC));
            if (::ftruncate(sparse.get(), off_t(4) << 40) != 0)
                return 78;
        }
        if (setUp == QLatin1String("attribute refused"))
            SystemFile::failNext(SystemFile::Call::SetAttribute, EPERM);
        bool namedWhole = true;
        if (setUp == QLatin1String("no unnamed")) {
            SystemFile::setWatcher([&](SystemFile::Call made) {
                if (made == SystemFile::Call::OpenUnnamed)
                    return EOPNOTSUPP;
                if (made == SystemFile::Call::Link)
                    return EPERM;
                // Just before the backup is renamed to its name: complete under a temporary one.
                if (made == SystemFile::Call::Rename) {
                    const QStringList now = entries();
                    const QStringList temporary
                        = now.filter(QRegularExpression(QStringLiteral("^\\.vm[0-9a-f]{8}\\.tmp$")));
                    namedWhole = !now.contains(QStringLiteral("page.htm.velumark-backup")) && temporary.size() == 1
                        && readAll(path(temporary.first())) == oldContent;
                }
                return 0;
            });
        }
        const FileSaver::Result result = FileSaver::replace(target, newContent);
        SystemFile::setWatcher(nullptr);
        const QString expected = reason.contains(QLatin1Char('%'))
            ? reason.arg(m_state->filePath(QStringLiteral("velumark")), folder)
            : reason;
        if (result.ok != reason.isEmpty() || result.reason != expected) {
            qWarning("%s", qPrintable(result.reason));
            return 3;
        }
        if (!namedWhole)
            return 4;
        if (!acl.isEmpty()) {
            QByteArray now(4096, '\0');
            const ssize_t size = ::getxattr(file.constData(), "system.posix_acl_access", now.data(), now.size());
            char note[16] = {};
            if (size < 0 || now.left(size) != acl || ::getxattr(file.constData(), "user.note", note, sizeof note) != 4
                || QByteArray(note) != "mine")
                return 5;
        }
        return 0;
    });
    ::chmod(encoded(folder).constData(), 0700);
    if (status == 77)
        QSKIP("the file system here keeps no ACLs or extended attributes");
    if (status == 78)
        QSKIP("the file system here holds no sparse file of 4 TB");
    QCOMPARE(status, 0);

    const bool refused = !reason.isEmpty();
    if (setUp == QLatin1String("planted file")) {
        QCOMPARE(readAll(target), QByteArray());
        QCOMPARE(statOf(target).st_uid, other.pw_uid);
        QCOMPARE(entries(folder), QStringList { QStringLiteral("page.htm") });
        return;
    }
    if (setUp == QLatin1String("default acl")) {
        char acl[256];
        QCOMPARE(::getxattr(encoded(target).constData(), "system.posix_acl_access", acl, sizeof acl), ssize_t(-1));
        QCOMPARE(errno, ENODATA);
    }
    if (setUp.endsWith(QLatin1String("link")) && setUp != QLatin1String("state link")) {
        QCOMPARE(readAll(secret), refused ? oldContent : newContent);
        QVERIFY(QFileInfo(target).isSymLink());
    } else {
        QCOMPARE(readAll(target), refused ? oldContent : newContent);
    }
    if (setUp == QLatin1String("acl"))
        QVERIFY(statOf(target).st_ino != inode); // replaced by rename, and still nobody else's to read
    if (setUp == QLatin1String("attribute refused"))
        QCOMPARE(statOf(target).st_ino, inode);
    // No backup is left anywhere, and none went into the other user's folder.
    QStringList beside = entries(folder);
    beside.removeOne(QStringLiteral("page.htm"));
    beside.removeOne(QStringLiteral("other.htm"));
    beside.removeOne(QStringLiteral("secret.txt"));
    beside.removeOne(QStringLiteral("shared"));
    beside.removeOne(QStringLiteral("shelf"));
    QCOMPARE(beside, QStringList());
    if (setUp == QLatin1String("state link"))
        QCOMPARE(entries(m_state->filePath(QStringLiteral("his"))), QStringList());
    QCOMPARE(entries(stateBackups()), QStringList());
}

// A file that can only be written in place, under a file-size limit below its old size, is
// refused with why, not with the "File too large" of a write the page itself never needed.
void TestFileSaver::sizeLimitSaysWhy()
{
    if (::geteuid() != 0)
        QSKIP("only root can give a file a group its owner is not in");
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString target = path(QStringLiteral("page.htm"));
    const QByteArray old(2000, 'o');
    QVERIFY(writeFile(target, old));
    QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
    QVERIFY(Unprivileged::prepareFolder(target));
    QCOMPARE(::chown(encoded(target).constData(), uid_t(-1), 0), 0); // a group the user is not in
    QCOMPARE(::chmod(encoded(target).constData(), 0664), 0);
    const int status = Unprivileged::run([&] {
        useOwnStateFolder();
        ProcessSetup::apply();
        if (!limitFileSize(1024))
            return 2;
        const FileSaver::Result result = FileSaver::replace(target, QByteArray(163, 'n'));
        if (result.ok)
            return 3;
        // The sizes written as the locale writes them (Qt groups the digits of the C locale with commas).
        return result.reason
                    == QLatin1String("It has to be written in place, since its group cannot be given to a new "
                                     "file, and its old content (2,000 bytes) is larger than the file-size limit of "
                                     "this program (1,024 bytes), so no copy of it could be made")
                && result.aftermath == kept
            ? 0
            : 4;
    });
    QCOMPARE(status, 0);
    QCOMPARE(readAll(target), old);
    QCOMPARE(entries(), QStringList { QStringLiteral("page.htm") });
}

// While the file is written in place, its backup is readable by the user alone, and where an
// earlier backup holds the first name, this one takes the tagged second name.
void TestFileSaver::backupIsPrivateAndTagged()
{
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, oldContent));
    QCOMPARE(::chmod(encoded(target).constData(), 0644), 0);
    QCOMPARE(::link(encoded(target).constData(), encoded(path(QStringLiteral("other.htm"))).constData()), 0);
    QVERIFY(writeFile(path(QStringLiteral("page.htm.velumark-backup")), "older\r\n"));
    QStringList tagged;
    mode_t mode = 0;
    SystemFile::setWatcher([&](SystemFile::Call call) {
        if (call == SystemFile::Call::WriteAt) {
            tagged
                = entries().filter(QRegularExpression(QStringLiteral("^page\\.htm\\.[0-9a-f]{8}\\.velumark-backup$")));
            if (tagged.size() == 1)
                mode = statOf(path(tagged.first())).st_mode & 07777;
        }
        return 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(tagged.size(), 1);
    QCOMPARE(mode, mode_t(0600));
    QCOMPARE(readAll(target), newContent);
}

// A save in place that fails on a full disk puts the old bytes back over the file's bytes before
// it sets the length, so a disk that gives no more room never leaves the file (and its other name)
// emptier than before; when even that fails, the message says what the file may hold and where
// the old bytes are.
void TestFileSaver::failedRestoreNeverEmpties_data()
{
    using C = SystemFile::Call;
    QTest::addColumn<int>("failing"); // the step of the save that fails first, with ENOSPC
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("restored");
    const QByteArray longer(3000, 'n');
    const QByteArray shorter(100, 'n');
    QTest::newRow("new bytes refused, old ones go back") << int(C::WriteAt) << longer << true;
    QTest::newRow("cut refused, old ones go back") << int(C::Truncate) << shorter << true;
    QTest::newRow("new bytes refused, putting back refused too") << int(C::WriteAt) << longer << false;
    QTest::newRow("cut refused, putting back refused too") << int(C::Truncate) << shorter << false;
}

void TestFileSaver::failedRestoreNeverEmpties()
{
    QFETCH(int, failing);
    QFETCH(QByteArray, content);
    QFETCH(bool, restored);
    const QByteArray old(949, 'o');
    const QString target = path(QStringLiteral("page.htm"));
    const QString other = path(QStringLiteral("other.htm"));
    QVERIFY(writeFile(target, old));
    QCOMPARE(::link(encoded(target).constData(), encoded(other).constData()), 0);
    int writesAt = 0;
    bool full = false;
    SystemFile::setWatcher([&](SystemFile::Call call) {
        writesAt += call == SystemFile::Call::WriteAt;
        if (int(call) == failing && !full) {
            full = true;
            return ENOSPC;
        }
        // Putting the old bytes back is the second WriteAt.
        return call == SystemFile::Call::WriteAt && writesAt == 2 && !restored ? ENOSPC : 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, content);
    SystemFile::setWatcher(nullptr);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QStringLiteral("No space left on device"));
    const QByteArray now = readAll(target);
    QCOMPARE(readAll(other), now);
    QVERIFY2(now.size() >= old.size(), "the file is never left shorter than it was");
    const QString backup = path(QStringLiteral("page.htm.velumark-backup"));
    if (restored) {
        QCOMPARE(now, old);
        QCOMPARE(result.aftermath, kept);
        QVERIFY(!QFileInfo::exists(backup));
    } else {
        QVERIFY(now.startsWith(content.left(old.size())) || now == old);
        QCOMPARE(result.aftermath,
            QStringLiteral("Its old content could not be put back either (No space left on device): the file may "
                           "hold part of its old content and part of the new. The whole old content is kept in %1.")
                .arg(backup));
        QCOMPARE(readAll(backup), old);
    }
}

// A sparse file's holes are holes again after its old bytes are put back, whatever the new bytes
// wrote into them, and a file that ends in a hole keeps its whole length, in the backup and in
// the file. The new page is long enough to cover the old file's first hole.
void TestFileSaver::sparseFilesComeBackWhole_data()
{
    QTest::addColumn<bool>("endsInHole");
    QTest::addColumn<QString>("kept"); // "file": a failed save puts the old bytes back; "backup": they stay there
    QTest::newRow("ends in a hole, put back") << true << "file";
    QTest::newRow("ends in data, put back") << false << "file";
    QTest::newRow("ends in a hole, in the backup") << true << "backup";
    QTest::newRow("ends in data, in the backup") << false << "backup";
}

void TestFileSaver::sparseFilesComeBackWhole()
{
    QFETCH(bool, endsInHole);
    QFETCH(QString, kept);
    const QString target = path(QStringLiteral("page.htm"));
    {
        const Descriptor file(::open(encoded(target).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        QVERIFY(file.isOpen());
        const QByteArray first(4096, 'a');
        const QByteArray second(4096, 'b');
        QCOMPARE(::pwrite(file.get(), first.constData(), first.size(), 0), ssize_t(first.size()));
        QCOMPARE(::pwrite(file.get(), second.constData(), second.size(), 256 * 1024), ssize_t(second.size()));
        if (endsInHole)
            QCOMPARE(::ftruncate(file.get(), 1024 * 1024), 0);
    }
    const QByteArray old = readAll(target);
    QCOMPARE(::link(encoded(target).constData(), encoded(path(QStringLiteral("other.htm"))).constData()), 0);
    const QByteArray content(400 * 1024, 'n'); // over the first hole and the second piece of data
    int writesAt = 0;
    int syncsAfter = 0;
    SystemFile::setWatcher([&](SystemFile::Call call) {
        // Putting the old bytes back fails too, where they are to stay in the backup.
        if (call == SystemFile::Call::WriteAt && ++writesAt == 2 && kept == QLatin1String("backup"))
            return EIO;
        // The new bytes are in; their sync fails.
        return call == SystemFile::Call::SyncData && writesAt > 0 && ++syncsAfter == 1 ? EIO : 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, content);
    SystemFile::setWatcher(nullptr);
    QVERIFY(!result.ok);
    const QString backup = path(QStringLiteral("page.htm.velumark-backup"));
    if (kept == QLatin1String("file")) {
        QCOMPARE(result.aftermath, ::kept);
        QCOMPARE(readAll(target).size(), old.size());
        QVERIFY(readAll(target) == old);
    } else {
        QCOMPARE(readAll(backup).size(), old.size());
        QVERIFY(readAll(backup) == old);
    }
}

// Another program that cuts or lengthens the file while its old bytes are copied for the backup
// makes the save refuse, with that reason: a backup of bytes the file never held together could
// later be "put back". Nothing is written, and no backup is left.
void TestFileSaver::fileChangedDuringBackup_data()
{
    QTest::addColumn<int>("newSize");
    QTest::newRow("cut to 1,000 bytes") << 1000;
    QTest::newRow("grown by 10 bytes") << 20010;
}

void TestFileSaver::fileChangedDuringBackup()
{
    QFETCH(int, newSize);
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, QByteArray(20000, 'o')));
    QCOMPARE(::link(encoded(target).constData(), encoded(path(QStringLiteral("other.htm"))).constData()), 0);
    const QByteArray changed(newSize, 'x');
    bool done = false;
    SystemFile::setWatcher([&](SystemFile::Call call) {
        if (call == SystemFile::Call::Write && !done) { // the backup's copy begins
            done = true;
            const Descriptor other(::open(encoded(target).constData(), O_WRONLY | O_CLOEXEC));
            if (::pwrite(other.get(), changed.constData(), changed.size(), 0) != changed.size()
                || ::ftruncate(other.get(), changed.size()) != 0)
                return EINVAL;
        }
        return 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason,
        QStringLiteral("It was changed by another program while its old content was copied for a backup, so it "
                       "was not written"));
    QCOMPARE(result.aftermath, kept);
    QVERIFY(!result.saved);
    QCOMPARE(readAll(target), changed);
    QCOMPARE(entries(), (QStringList { QStringLiteral("other.htm"), QStringLiteral("page.htm") }));
    QCOMPARE(entries(stateBackups()), QStringList());
}

// A name that the save made and could not remove again (a folder that takes no removals, say) is
// never passed over: the save says what was left where, even when the new content is in. The
// first removal fails; some rows fail one more call (the nth of its kind) to reach a rarer
// leftover, and "elsewhere" makes the folder beside the file refuse the backup, so that it goes to
// the backups folder with its record of the path.
void TestFileSaver::leftoversAreReported_data()
{
    using C = SystemFile::Call;
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("left"); // a regular expression for the name left
    QTest::addColumn<QString>("aftermath");
    QTest::addColumn<int>("call"); // -1: no other fault
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("elsewhere");
    const QString saved = QStringLiteral("The new content is in the file.");
    QTest::newRow("backup after the new bytes are in")
        << "hardlink"
        << "page\\.htm\\.velumark-backup" << saved << -1 << 0 << 0 << false;
    QTest::newRow("temporary name of a new file") << "new-nounnamed"
                                                  << "\\.vm[0-9a-f]{8}\\.tmp" << saved << -1 << 0 << 0 << false;
    QTest::newRow("temporary name of a backup") << "hardlink-nounnamed"
                                                << "\\.vm[0-9a-f]{8}\\.tmp" << saved << -1 << 0 << 0 << false;
    QTest::newRow("a new file whose rename was refused") << "rename-refused"
                                                         << "\\.vm[0-9a-f]{8}\\.tmp" << saved << -1 << 0 << 0 << false;
    // The copy beside the file fails on a full disk and its temporary name stays; the backups
    // folder takes the copy.
    QTest::newRow("temporary name of a copy that failed")
        << "hardlink-nounnamed"
        << "\\.vm[0-9a-f]{8}\\.tmp" << saved << int(C::Write) << 1 << ENOSPC << false;
    // The record is named first (the first link), then the backup's name is found taken (the
    // second): the record named for it goes again, and the backup takes a tagged name.
    QTest::newRow("record of a backup whose name was taken")
        << "hardlink"
        << "[^/]*!page\\.htm\\.velumark-path" << saved << int(C::Link) << 2 << EEXIST << true;
}

void TestFileSaver::leftoversAreReported()
{
    QFETCH(QString, route);
    QFETCH(QString, left);
    QFETCH(QString, aftermath);
    QFETCH(int, call);
    QFETCH(int, nth);
    QFETCH(int, error);
    QFETCH(bool, elsewhere);
    const QString target = path(QStringLiteral("page.htm"));
    QStringList names;
    QVERIFY(layRoute(route, oldContent, names));
    const bool noUnnamed = route.endsWith(QLatin1String("-nounnamed"));
    const bool refused = route == QLatin1String("rename-refused");
    bool unlinked = false;
    bool besideRefused = false;
    int seen = 0;
    SystemFile::setWatcher([&](SystemFile::Call made) {
        if (noUnnamed && made == SystemFile::Call::OpenUnnamed)
            return EOPNOTSUPP;
        if (elsewhere && made == SystemFile::Call::OpenUnnamed && !besideRefused) {
            besideRefused = true;
            return EACCES;
        }
        if (refused && made == SystemFile::Call::Rename)
            return EPERM;
        if (made == SystemFile::Call::Unlink && !unlinked) {
            unlinked = true;
            return EPERM;
        }
        return int(made) == call && ++seen == nth ? error : 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QVERIFY2(!result.ok, "a leftover is never passed over");
    QVERIFY(result.saved);
    QCOMPARE(readAll(target), newContent);
    const QString folder = elsewhere ? stateBackups() : m_dir->path();
    const QRegularExpression expected(
        QStringLiteral("^%1/(%2) could not be removed \\(Operation not permitted\\); it is not needed and can be "
                       "deleted$")
            .arg(QRegularExpression::escape(folder), left));
    const QRegularExpressionMatch match = expected.match(result.reason);
    QVERIFY2(match.hasMatch(), qPrintable(result.reason));
    QCOMPARE(result.aftermath, aftermath);
    QVERIFY(entries(folder).contains(match.captured(1)));
    // Nothing else is left: the backup and the record that took their names are gone.
    if (!names.contains(QStringLiteral("page.htm")))
        names << QStringLiteral("page.htm");
    QCOMPARE(entries(folder).size(), elsewhere ? 1 : names.size() + 1);
}

// A failed save that cannot remove what it made says that too, after what the file holds: the
// temporary name of a new file whose write failed, a copy for a backup that failed in the first
// place tried (the next place tried fails alike, so nothing is written), and the temporary name
// of a backup whose old bytes could not be put back (the backup itself stays, as it must). The
// first removal fails; every call of the kind fails with the error.
void TestFileSaver::leftoversAfterAFailure_data()
{
    using C = SystemFile::Call;
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason"); // a regular expression; %1 the folder, %2 the backups folder
    QTest::addColumn<QString>("aftermath"); // a regular expression; %1 the folder
    QTest::addColumn<int>("besides"); // names left beside the file's own
    const QString tmp = QStringLiteral("\\.vm[0-9a-f]{8}\\.tmp");
    QTest::newRow("temporary name of a new file whose write failed")
        << "new-nounnamed" << int(C::Write) << EIO << "Input/output error"
        << "Nothing was changed\\. %1/" + tmp
            + " could not be removed \\(Operation not permitted\\); it is not needed and can be deleted\\."
        << 1;
    QTest::newRow("temporary name of a backup copy that failed")
        << "hardlink-nounnamed" << int(C::Write) << ENOSPC
        << "No backup of its old content could be made \\(in %1: No space left on device, and %1/" + tmp
            + " was left behind \\(Operation not permitted\\); in %2: No space left on device\\)"
        << "The file was left as it was\\." << 1;
    QTest::newRow("temporary name of a backup whose old bytes could not be put back")
        << "hardlink-nounnamed" << int(C::WriteAt) << EIO << "Input/output error"
        << "Its old content could not be put back either \\(Input/output error\\): the file may hold part of its old "
           "content and part of the new\\. The whole old content is kept in %1/page\\.htm\\.velumark-backup\\. %1/"
            + tmp + " could not be removed \\(Operation not permitted\\); it is not needed and can be deleted\\."
        << 2;
}

void TestFileSaver::leftoversAfterAFailure()
{
    QFETCH(QString, route);
    QFETCH(int, call);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(QString, aftermath);
    QFETCH(int, besides);
    const QString target = path(QStringLiteral("page.htm"));
    QStringList names;
    QVERIFY(layRoute(route, oldContent, names));
    bool unlinked = false;
    SystemFile::setWatcher([&](SystemFile::Call made) {
        if (made == SystemFile::Call::OpenUnnamed)
            return EOPNOTSUPP;
        if (made == SystemFile::Call::Unlink && !unlinked) {
            unlinked = true;
            return EPERM;
        }
        return int(made) == call ? error : 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QVERIFY(!result.ok);
    QVERIFY(!result.saved);
    const QString dir = QRegularExpression::escape(m_dir->path());
    QVERIFY2(QRegularExpression(
                 QLatin1Char('^') + reason.arg(dir, QRegularExpression::escape(stateBackups())) + QLatin1Char('$'))
                 .match(result.reason)
                 .hasMatch(),
        qPrintable(result.reason));
    QVERIFY2(
        QRegularExpression(QLatin1Char('^') + aftermath.arg(dir) + QLatin1Char('$')).match(result.aftermath).hasMatch(),
        qPrintable(result.aftermath));
    for (const QString &name : names)
        QCOMPARE(readAll(path(name)), oldContent);
    // The one name left is the one said.
    const QStringList left = entries().filter(QRegularExpression(QStringLiteral("^\\.vm[0-9a-f]{8}\\.tmp$")));
    QCOMPARE(left.size(), 1);
    QVERIFY(result.reason.contains(left.first()) || result.aftermath.contains(left.first()));
    QCOMPARE(entries().size(), names.size() + besides);
}

// The backup's copy is not begun where it would not fit in the room this user may use on the
// disk: root may use the blocks the file system keeps back for it, another user only what is free
// to everyone. The system's report of the space is edited through the seam; where the system
// cannot tell the room at all, the copy is tried.
void TestFileSaver::roomForTheBackup_data()
{
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<bool>("reserveFree"); // the blocks kept back for root are free, no others are
    QTest::addColumn<int>("roomError"); // the look at the room fails with this
    QTest::addColumn<bool>("ok");
    QTest::newRow("nothing free, root") << true << false << 0 << false;
    QTest::newRow("only the reserve free, root") << true << true << 0 << true;
    QTest::newRow("only the reserve free, another user") << false << true << 0 << false;
    QTest::newRow("room unknown, root") << true << false << ENOSYS << true;
}

void TestFileSaver::roomForTheBackup()
{
    QFETCH(bool, asRoot);
    QFETCH(bool, reserveFree);
    QFETCH(int, roomError);
    QFETCH(bool, ok);
    if (::geteuid() != 0)
        QSKIP("the rows run as root and as another user");
    if (!asRoot) {
        if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
    }
    const QString target = path(QStringLiteral("page.htm"));
    QStringList names;
    QVERIFY(layRoute(QStringLiteral("hardlink"), oldContent, names));
    if (!asRoot) {
        QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
        QVERIFY(Unprivileged::prepareFolder(target));
        QVERIFY(Unprivileged::prepareFolder(m_state->path()));
    }
    SystemFile::setSpaceReport([reserveFree](struct statvfs &space) {
        space.f_bavail = 0;
        space.f_bfree = reserveFree ? 1 << 20 : 0;
    });
    SystemFile::setWatcher(
        [roomError](SystemFile::Call call) { return call == SystemFile::Call::Room ? roomError : 0; });
    const auto save = [&] {
        const FileSaver::Result result = FileSaver::replace(target, newContent);
        if (result.ok != ok)
            return 3;
        if (ok)
            return 0;
        // Each place says how much the copy needs and how much there is.
        const QRegularExpression said(QStringLiteral(
            "^No backup of its old content could be made \\(in %1: There is no room for a copy of [0-9,]+ bytes \\(0 "
            "bytes free\\); in %2: There is no room for a copy of [0-9,]+ bytes \\(0 bytes free\\)\\)$")
                .arg(QRegularExpression::escape(m_dir->path()), QRegularExpression::escape(stateBackups())));
        return said.match(result.reason).hasMatch() && result.aftermath == kept ? 0 : 4;
    };
    int status = 0;
    if (asRoot) {
        status = save();
    } else {
        status = Unprivileged::run([&] {
            useOwnStateFolder();
            return save();
        });
    }
    SystemFile::setWatcher(nullptr);
    SystemFile::setSpaceReport(nullptr);
    QCOMPARE(status, 0);
    for (const QString &name : names)
        QCOMPARE(readAll(path(name)), ok ? newContent : oldContent);
    QCOMPARE(entries(), names);
    QCOMPARE(entries(stateBackups()), QStringList());
}

// A rewrite of the same size that the file's size and times cannot show (one within a tick of a
// coarse clock, which stamps both writes alike) is found by comparing the copy's bytes with the
// file's: the save is refused and nothing is written. It is stood in for by a rewrite just after
// the size and times are looked at, before the bytes are compared. A rewrite that leaves the
// same bytes changes nothing.
void TestFileSaver::sameSizeRewriteDuringBackup_data()
{
    QTest::addColumn<QByteArray>("rewrite");
    QTest::addColumn<bool>("refused");
    QTest::newRow("other bytes") << QByteArray(20000, 'x') << true;
    QTest::newRow("one other byte at the end") << QByteArray(19999, 'o') + 'x' << true;
    QTest::newRow("the same bytes") << QByteArray(20000, 'o') << false;
}

void TestFileSaver::sameSizeRewriteDuringBackup()
{
    QFETCH(QByteArray, rewrite);
    QFETCH(bool, refused);
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, QByteArray(20000, 'o')));
    QCOMPARE(::link(encoded(target).constData(), encoded(path(QStringLiteral("other.htm"))).constData()), 0);
    bool done = false;
    SystemFile::setWatcher([&](SystemFile::Call call) {
        if (call == SystemFile::Call::Compare && !done) {
            done = true;
            const Descriptor other(::open(encoded(target).constData(), O_WRONLY | O_CLOEXEC));
            if (::pwrite(other.get(), rewrite.constData(), rewrite.size(), 0) != rewrite.size())
                return EINVAL;
        }
        return 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QVERIFY(done);
    QCOMPARE(!result.ok, refused);
    if (refused) {
        QCOMPARE(result.reason,
            QStringLiteral("It was changed by another program while its old content was copied for a backup, so it "
                           "was not written"));
        QCOMPARE(result.aftermath, kept);
        QCOMPARE(readAll(target), rewrite);
    } else {
        QCOMPARE(readAll(target), newContent);
    }
    QCOMPARE(entries(), (QStringList { QStringLiteral("other.htm"), QStringLiteral("page.htm") }));
    QCOMPARE(entries(stateBackups()), QStringList());
}

// A symbolic link that takes the file's place between the first look and the open is not
// followed: the file it leads to keeps its bytes.
void TestFileSaver::linkAppearingBeforeTheOpen()
{
    const QString target = path(QStringLiteral("page.htm"));
    const QString secret = path(QStringLiteral("secret.txt"));
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(writeFile(secret, "secret\n"));
    bool swapped = false;
    SystemFile::setWatcher([&](SystemFile::Call call) {
        if (call == SystemFile::Call::Open && !swapped) {
            swapped = true;
            if (::unlink(encoded(target).constData()) != 0
                || ::symlink(encoded(secret).constData(), encoded(target).constData()) != 0)
                return EINVAL;
        }
        return 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason,
        QStringLiteral("A symbolic link appeared in its place while it was being saved, and it was not followed"));
    QCOMPARE(readAll(secret), QByteArray("secret\n"));
    QVERIFY(QFileInfo(target).isSymLink());
}

// A name that appears while a new file is saved is not replaced, and the message says so.
void TestFileSaver::nameAppearingDuringTheSave()
{
    const QString target = path(QStringLiteral("page.htm"));
    SystemFile::setWatcher([&](SystemFile::Call call) {
        if (call == SystemFile::Call::Link && !QFileInfo::exists(target))
            return writeFile(target, "theirs\n") ? 0 : EINVAL;
        return 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason,
        QStringLiteral("A file or link of that name appeared while it was being saved, and it was not replaced"));
    QCOMPARE(result.aftermath, unchanged);
    QCOMPARE(readAll(target), QByteArray("theirs\n"));
    QCOMPARE(entries(), QStringList { QStringLiteral("page.htm") });
}

// Backups of two files never share a name, and each can be traced to its file: a name that is
// too long to be the path starts with a hash of the whole path and ends in the file's own name,
// and a record beside the backup holds the path. The backups are left by failing saves whose old
// bytes could not be put back.
void TestFileSaver::backupsNameTheirFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("inState"); // in the backups folder, rather than beside the file
    const QString longFolder = QString(120, QLatin1Char('d')) + QLatin1Char('/') + QString(120, QLatin1Char('e'));
    QTest::newRow("a \"!\" in a folder or in a name") << "a!/b.htm"
                                                      << "a/!b.htm" << true;
    QTest::newRow("a \"!\" or its escape") << "x!.htm"
                                           << "x%21.htm" << true;
    QTest::newRow("two long paths that differ early")
        << QStringLiteral("p1/") + longFolder + QStringLiteral("/page.htm")
        << QStringLiteral("p2/") + longFolder + QStringLiteral("/page.htm") << true;
    QTest::newRow("two long names that end alike beside their files")
        << QStringLiteral("f/a") + QString(235, QLatin1Char('n'))
        << QStringLiteral("f/b") + QString(235, QLatin1Char('n')) << false;
}

void TestFileSaver::backupsNameTheirFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, inState);
    const QStringList files { path(first), path(second) };
    QStringList olds;
    for (const QString &file : files) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        olds << file;
        QVERIFY(writeFile(file, encoded(file)));
        QCOMPARE(::link(encoded(file).constData(), encoded(file + QStringLiteral(".2")).constData()), 0);
    }
    for (const QString &file : files) {
        int unnamed = 0;
        SystemFile::setWatcher([&](SystemFile::Call call) {
            if (inState && call == SystemFile::Call::OpenUnnamed && ++unnamed == 1)
                return EACCES; // the file's folder takes no backup
            return call == SystemFile::Call::WriteAt ? EIO : 0; // neither the new bytes nor the old ones go in
        });
        const FileSaver::Result result = FileSaver::replace(file, newContent);
        SystemFile::setWatcher(nullptr);
        QVERIFY(!result.ok);
        QCOMPARE(readAll(file), encoded(file));
    }
    const QString folder = inState ? stateBackups() : QFileInfo(files.first()).path();
    const QStringList backups = QDir(folder).entryList({ QStringLiteral("*.velumark-backup") }, QDir::Files);
    QCOMPARE(backups.size(), 2);
    QSet<QString> traced;
    for (const QString &backup : backups) {
        QVERIFY(encoded(backup).size() <= NAME_MAX);
        const QString record = backup.chopped(int(std::strlen("backup"))) + QStringLiteral("path");
        const QByteArray recorded = readAll(folder + QLatin1Char('/') + record);
        QVERIFY2(recorded.endsWith('\0'), qPrintable(record));
        const QString original = QFile::decodeName(recorded.chopped(1));
        QVERIFY(files.contains(original));
        // The file's own name ends the backup's, and its bytes are that file's old ones.
        const QString ownName = QFileInfo(original)
                                    .fileName()
                                    .replace(QLatin1Char('%'), QStringLiteral("%25"))
                                    .replace(QLatin1Char('!'), QStringLiteral("%21"));
        QVERIFY2(backup.endsWith(ownName.right(200) + QStringLiteral(".velumark-backup")), qPrintable(backup));
        QCOMPARE(readAll(folder + QLatin1Char('/') + backup), encoded(original));
        traced.insert(original);
    }
    QCOMPARE(traced.size(), 2);
}

// A backup needs a folder of the user's own: one is made where the account has none yet, and
// only under an absolute XDG_STATE_HOME (a relative one is ignored, as the base directory rules
// say).
void TestFileSaver::stateFolderWhereThereIsNone_data()
{
    QTest::addColumn<QByteArray>("stateHome"); // empty: not set
    QTest::newRow("a fresh account without ~/.local") << QByteArray();
    QTest::newRow("a relative XDG_STATE_HOME") << QByteArray("relative/state");
}

void TestFileSaver::stateFolderWhereThereIsNone()
{
    QFETCH(QByteArray, stateHome);
    const QString home = m_state->filePath(QStringLiteral("home"));
    const QString work = m_state->filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(work));
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, oldContent));
    QCOMPARE(::link(encoded(target).constData(), encoded(path(QStringLiteral("other.htm"))).constData()), 0);
    const QString expected = home + QStringLiteral("/.local/state/velumark/backups/") + stateBackupName(target);
    const int status = inChild([&] {
        if (::chdir(encoded(work).constData()) != 0)
            return 2;
        qputenv("HOME", encoded(home));
        if (stateHome.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);
        int unnamed = 0;
        SystemFile::setWatcher([&](SystemFile::Call call) {
            if (call == SystemFile::Call::OpenUnnamed && ++unnamed == 1)
                return EACCES;
            return call == SystemFile::Call::WriteAt ? EIO : 0;
        });
        const FileSaver::Result result = FileSaver::replace(target, newContent);
        if (!result.aftermath.endsWith(expected + QLatin1Char('.'))) {
            qWarning("%s", qPrintable(result.aftermath));
            return 3;
        }
        return 0;
    });
    QCOMPARE(status, 0);
    QCOMPARE(readAll(expected), oldContent);
    QCOMPARE(entries(work), QStringList());
}

// A new file gets the mode every program gives one: 0666 less the umask.
void TestFileSaver::newFileModeFollowsUmask()
{
    const QString target = path(QStringLiteral("page.htm"));
    const int status = inChild([&] {
        ::umask(027);
        return FileSaver::replace(target, newContent).ok ? 0 : 3;
    });
    QCOMPARE(status, 0);
    QCOMPARE(statOf(target).st_mode & 07777, mode_t(0640));
}

// A file the user may write but not read is saved by replacing it; with a second name it would
// have to be written in place, which needs its old bytes read for the backup: refused, with why.
void TestFileSaver::writeOnlyFiles_data()
{
    QTest::addColumn<bool>("secondName");
    QTest::addColumn<QString>("reason");
    QTest::newRow("one name: replaced") << false << QString();
    QTest::newRow("two names: refused")
        << true
        << "It has to be written in place, since it has more than one name, and that needs its old content read for "
           "a backup, but this user may only write it";
}

void TestFileSaver::writeOnlyFiles()
{
    QFETCH(bool, secondName);
    QFETCH(QString, reason);
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(Unprivileged::prepareFolder(m_dir->path()));
    QVERIFY(Unprivileged::prepareFolder(m_state->path()));
    const QString target = path(QStringLiteral("page.htm"));
    QStringList names;
    QVERIFY(layRoute(secondName ? QStringLiteral("hardlink") : QStringLiteral("rename"), oldContent, names));
    QVERIFY(Unprivileged::prepareFolder(target));
    QCOMPARE(::chmod(encoded(target).constData(), 0200), 0);
    const int status = Unprivileged::run([&] {
        useOwnStateFolder();
        const FileSaver::Result result = FileSaver::replace(target, newContent);
        if (result.ok != reason.isEmpty() || result.reason != reason) {
            qWarning("%s", qPrintable(result.reason));
            return 3;
        }
        return 0;
    });
    QCOMPARE(status, 0);
    QCOMPARE(readAll(target), reason.isEmpty() ? newContent : oldContent);
    QCOMPARE(statOf(target).st_mode & 07777, mode_t(0200));
    QCOMPARE(entries(), names);
}

// Where the file system has no unnamed files, the new file has a name in the folder while it is
// written. A user whom the old file's ACL shuts out, polling the folder at every step of the
// save, never opens it: not while it holds the folder's default ACL, not while the content goes
// in, not before the old file's ACL is on it.
void TestFileSaver::deniedReaderNeverOpensTheNewFile()
{
    if (::geteuid() != 0)
        QSKIP("only root can save a file that the unprivileged reader may not read");
    if (const QString why = Unprivileged::unavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QByteArray folder = encoded(m_dir->path());
    QCOMPARE(::chmod(folder.constData(), 0755), 0);
    const QString target = path(QStringLiteral("page.htm"));
    const QString control = path(QStringLiteral("open.txt"));
    QVERIFY(writeFile(target, oldContent));
    QVERIFY(writeFile(control, "anyone\n"));
    QCOMPARE(::chmod(encoded(target).constData(), 0644), 0);
    QCOMPARE(::chmod(encoded(control).constData(), 0644), 0);
    // The folder's default would let the reader in; the file's own entry keeps him out.
    const QByteArray command
        = "setfacl -d -m u:nobody:rw- '" + folder + "' && setfacl -m u:nobody:--- '" + encoded(target) + "'";
    if (std::system(command.constData()) != 0)
        QSKIP("the file system here keeps no ACLs");
    const auto readerOpens = [](const QString &file) {
        const QByteArray name = encoded(file);
        return Unprivileged::run([&] {
            const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            return fd >= 0 ? 0 : 1;
        }) == 0;
    };
    QVERIFY2(readerOpens(control), "the reader can reach the folder at all");
    QVERIFY(!readerOpens(target));

    QStringList opened;
    int polls = 0;
    SystemFile::setWatcher([&](SystemFile::Call call) {
        if (call == SystemFile::Call::OpenUnnamed)
            return EOPNOTSUPP;
        for (const QString &name : entries().filter(QRegularExpression(QStringLiteral("^\\.vm[0-9a-f]{8}\\.tmp$")))) {
            ++polls;
            if (readerOpens(path(name)))
                opened << QStringLiteral("%1 before call %2").arg(name).arg(int(call));
        }
        return 0;
    });
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    SystemFile::setWatcher(nullptr);
    QVERIFY2(result.ok, qPrintable(result.reason));
    QCOMPARE(opened, QStringList());
    QVERIFY(polls >= 4);
    QCOMPARE(readAll(target), newContent);
    QVERIFY(!readerOpens(target));
    QCOMPARE(entries(), (QStringList { QStringLiteral("open.txt"), QStringLiteral("page.htm") }));
}

// In an append-only folder no name can be removed or replaced: the file is written in place
// with its backup in the backups folder, where it can be removed again, and nothing is left.
void TestFileSaver::appendOnlyFolder()
{
    if (::geteuid() != 0)
        QSKIP("only root can mark a folder append-only");
    const QString folder = path(QStringLiteral("log"));
    QVERIFY(QDir().mkdir(folder));
    const QString target = folder + QStringLiteral("/page.htm");
    QVERIFY(writeFile(target, oldContent));
    const QByteArray mark = "chattr +a '" + encoded(folder) + "' 2>/dev/null";
    if (std::system(mark.constData()) != 0)
        QSKIP("the file system here has no append-only folders");
    const ino_t inode = statOf(target).st_ino;
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    const QByteArray unmark = "chattr -a '" + encoded(folder) + "'";
    QCOMPARE(std::system(unmark.constData()), 0);
    QVERIFY2(result.ok, qPrintable(result.reason + QLatin1Char(' ') + result.aftermath));
    QCOMPARE(readAll(target), newContent);
    QCOMPARE(statOf(target).st_ino, inode);
    QCOMPARE(entries(folder), QStringList { QStringLiteral("page.htm") });
    QCOMPARE(entries(stateBackups()), QStringList());
}

// A file marked immutable or append-only cannot be saved over even by root; the message says
// which mark stands in the way, not only "Operation not permitted".
void TestFileSaver::markedFilesSayWhy_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QString>("reason");
    QTest::newRow("immutable") << QByteArray("i")
                               << "It is marked immutable, so no program may change it while that mark is on (chattr "
                                  "-i takes it off)";
    QTest::newRow("append-only") << QByteArray("a")
                                 << "It is marked append-only, so it can only grow and cannot be saved over (chattr "
                                    "-a takes the mark off)";
}

void TestFileSaver::markedFilesSayWhy()
{
    QFETCH(QByteArray, mark);
    QFETCH(QString, reason);
    if (::geteuid() != 0)
        QSKIP("only root can mark a file");
    const QString target = path(QStringLiteral("page.htm"));
    QVERIFY(writeFile(target, oldContent));
    const QByteArray on = "chattr +" + mark + " '" + encoded(target) + "' 2>/dev/null";
    if (std::system(on.constData()) != 0)
        QSKIP("the file system here has no such marks");
    const FileSaver::Result result = FileSaver::replace(target, newContent);
    const QByteArray off = "chattr -" + mark + " '" + encoded(target) + "'";
    QCOMPARE(std::system(off.constData()), 0);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, reason);
    QCOMPARE(result.aftermath, kept);
    QCOMPARE(readAll(target), oldContent);
    QCOMPARE(entries(), QStringList { QStringLiteral("page.htm") });
}

QTEST_GUILESS_MAIN(TestFileSaver)
#include "tst_filesaver.moc"
