#include "core/files/SystemFile.h"

#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// This executable's own fdatasync and fsync stand in for the C library's: they count each call
// by descriptor and then make the real system call. So a sync that answers success without
// asking the system is seen. Each is declared as the C library declares it (fdatasync and fsync
// are cancellation points, without noexcept), which clang holds them to.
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

extern "C" int fdatasync(int fd)
{
    ++dataSyncs()[fd];
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

std::map<int, int> &cuts()
{
    static std::map<int, int> counts;
    return counts;
}

extern "C" int ftruncate(int fd, off_t length) noexcept
{
    ++cuts()[fd];
    return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

extern "C" int fsync(int fd)
{
    ++fullSyncs()[fd];
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

class TestSystemFile : public QObject {
    Q_OBJECT

private slots:
    void syncAsksTheSystem_data();
    void syncAsksTheSystem();
    void closedDescriptorIsAnError();
    void cutOnlyWhereTheLengthChanges_data();
    void cutOnlyWhereTheLengthChanges();
    void compareReadsEveryRangeOfData_data();
    void compareReadsEveryRangeOfData();
};

// A sync asks the system (once), unless a test injected a fault: then nothing is synced, and only
// that one call fails.
void TestSystemFile::syncAsksTheSystem_data()
{
    QTest::addColumn<bool>("folder"); // a folder's names (fsync) rather than a file's data (fdatasync)
    QTest::addColumn<int>("fault");
    QTest::newRow("file data") << false << 0;
    QTest::newRow("folder") << true << 0;
    QTest::newRow("file data, fault injected") << false << EIO;
    QTest::newRow("folder, fault injected") << true << EIO;
}

void TestSystemFile::syncAsksTheSystem()
{
    QFETCH(bool, folder);
    QFETCH(int, fault);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int fd = folder ? ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                          : ::open(QFile::encodeName(dir.filePath(QStringLiteral("page"))).constData(),
                                O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    std::map<int, int> &counts = folder ? fullSyncs() : dataSyncs();
    const SystemFile::Call call = folder ? SystemFile::Call::SyncFolder : SystemFile::Call::SyncData;
    const auto sync = [&] { return folder ? SystemFile::syncFolder(fd) : SystemFile::syncData(fd); };
    counts.clear();
    SystemFile::failNext(call, fault);
    QCOMPARE(sync(), fault);
    QCOMPARE(counts[fd], fault == 0 ? 1 : 0);
    if (fault != 0) {
        QCOMPARE(sync(), 0); // once only
        QCOMPARE(counts[fd], 1);
    }
    ::close(fd);
}

// A closed descriptor is the system's error, not a success.
void TestSystemFile::closedDescriptorIsAnError()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int fd = ::open(
        QFile::encodeName(dir.filePath(QStringLiteral("page"))).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(SystemFile::close(fd), 0);
    QCOMPARE(SystemFile::syncData(fd), EBADF);
}

// Some file systems (FAT through FUSE) refuse any cut, even one that changes nothing: a file that
// has the asked length already is not cut at all.
void TestSystemFile::cutOnlyWhereTheLengthChanges_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cutsMade");
    QTest::newRow("same length") << 5 << 0;
    QTest::newRow("shorter") << 3 << 1;
    QTest::newRow("longer") << 8 << 1;
}

void TestSystemFile::cutOnlyWhereTheLengthChanges()
{
    QFETCH(int, length);
    QFETCH(int, cutsMade);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int fd = ::open(
        QFile::encodeName(dir.filePath(QStringLiteral("page"))).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "12345", 5), ssize_t(5));
    cuts().clear();
    QCOMPARE(SystemFile::truncate(fd, length), 0);
    QCOMPARE(cuts()[fd], cutsMade);
    struct stat info;
    QCOMPARE(::fstat(fd, &info), 0);
    QCOMPARE(info.st_size, off_t(length));
    ::close(fd);
}

// Two files compared: a hole reads as zeros, so a hole and written zeros are the same, while a
// byte in one file's hole, or a file of another length (also where the difference lies in a
// hole), is not. Each file is given as pieces "offset:bytes" over a length.
void TestSystemFile::compareReadsEveryRangeOfData_data()
{
    QTest::addColumn<QList<QPair<int, QByteArray>>>("first");
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<QList<QPair<int, QByteArray>>>("second");
    QTest::addColumn<int>("secondLength");
    QTest::addColumn<bool>("same");
    using Pieces = QList<QPair<int, QByteArray>>;
    const int mib = 1 << 20;
    const Pieces sparse { { 0, QByteArray(4096, 'a') }, { 3 * mib, QByteArray(4096, 'b') } };
    Pieces filled = sparse;
    filled.append({ mib, QByteArray(mib, '\0') }); // zeros written where the other has a hole
    Pieces inHole = sparse;
    inHole.append({ 2 * mib, QByteArray("x") }); // a byte where the other has a hole
    Pieces lateByte = sparse;
    lateByte.append({ 3 * mib + 4095, QByteArray("c") }); // the last byte differs
    QTest::newRow("the same, with holes") << sparse << 4 * mib << sparse << 4 * mib << true;
    QTest::newRow("a hole and written zeros") << sparse << 4 * mib << filled << 4 * mib << true;
    QTest::newRow("a byte in the other's hole") << sparse << 4 * mib << inHole << 4 * mib << false;
    QTest::newRow("the other's byte in a hole") << inHole << 4 * mib << sparse << 4 * mib << false;
    QTest::newRow("the last byte of data") << sparse << 4 * mib << lateByte << 4 * mib << false;
    QTest::newRow("longer by a hole") << sparse << 4 * mib << sparse << 5 * mib << false;
    QTest::newRow("shorter by a hole") << sparse << 4 * mib << sparse << 3 * mib + 4096 << false;
}

void TestSystemFile::compareReadsEveryRangeOfData()
{
    using Pieces = QList<QPair<int, QByteArray>>;
    QFETCH(Pieces, first);
    QFETCH(int, firstLength);
    QFETCH(Pieces, second);
    QFETCH(int, secondLength);
    QFETCH(bool, same);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto make = [&](const QString &name, const Pieces &pieces, int length) {
        const int fd = ::open(QFile::encodeName(dir.filePath(name)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        for (const auto &[offset, bytes] : pieces) {
            if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), offset) != bytes.size())
                return -1;
        }
        return ::ftruncate(fd, length) == 0 ? fd : -1;
    };
    const int a = make(QStringLiteral("a"), first, firstLength);
    const int b = make(QStringLiteral("b"), second, secondLength);
    QVERIFY(a >= 0 && b >= 0);
    bool answer = !same;
    QCOMPARE(SystemFile::compare(a, b, firstLength, answer), 0);
    QCOMPARE(answer, same);
    // Through the seam, a fault is the answer.
    SystemFile::failNext(SystemFile::Call::Compare, EIO);
    QCOMPARE(SystemFile::compare(a, b, firstLength, answer), EIO);
    ::close(a);
    ::close(b);
}

QTEST_GUILESS_MAIN(TestSystemFile)
#include "tst_systemfile.moc"
