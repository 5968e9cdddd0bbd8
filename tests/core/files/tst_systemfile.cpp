#include "core/files/SystemFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/syscall.h>
#include <unistd.h>

// This executable's own fdatasync and fsync stand in for the C library's: they count each call
// by descriptor and then make the real system call. So a sync that answers success without
// asking the system is seen.
namespace {

std::map<int, int> &dataSyncs()
{
    static std::map<int, int> counts;
    return counts;
}

std::map<int, int> &fullSyncs()
{
    static std::map<int, int> counts;
    return counts;
}

} // namespace

extern "C" int fdatasync(int fd) noexcept
{
    ++dataSyncs()[fd];
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int fsync(int fd) noexcept
{
    ++fullSyncs()[fd];
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

class TestSystemFile : public QObject {
    Q_OBJECT

private slots:
    void syncDataAsksTheSystem();
    void syncFolderAsksTheSystem();
    void injectedFaultSkipsTheCall();
};

void TestSystemFile::syncDataAsksTheSystem()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int fd = ::open(
        QFile::encodeName(dir.filePath(QStringLiteral("page"))).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    dataSyncs().clear();
    QCOMPARE(SystemFile::syncData(fd), 0);
    QCOMPARE(dataSyncs()[fd], 1);
    QCOMPARE(SystemFile::close(fd), 0);
    // A closed descriptor is the system's error, not a success.
    QCOMPARE(SystemFile::syncData(fd), EBADF);
}

void TestSystemFile::syncFolderAsksTheSystem()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    fullSyncs().clear();
    QCOMPARE(SystemFile::syncFolder(folder), 0);
    QCOMPARE(fullSyncs()[folder], 1);
    ::close(folder);
}

// A fault a test asks for is answered without the system: nothing is synced.
void TestSystemFile::injectedFaultSkipsTheCall()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int fd = ::open(
        QFile::encodeName(dir.filePath(QStringLiteral("page"))).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    dataSyncs().clear();
    SystemFile::failNext(SystemFile::Call::SyncData, EIO);
    QCOMPARE(SystemFile::syncData(fd), EIO);
    QCOMPARE(dataSyncs()[fd], 0);
    QCOMPARE(SystemFile::syncData(fd), 0); // once only
    QCOMPARE(dataSyncs()[fd], 1);
    ::close(fd);
}

QTEST_GUILESS_MAIN(TestSystemFile)
#include "tst_systemfile.moc"
