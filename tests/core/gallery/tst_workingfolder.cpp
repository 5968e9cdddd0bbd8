/*
 * Tests WorkingFolder, which keeps a current folder of its own apart from the process's. Its
 * path() starts at QDir::currentPath, and chosen() stays empty until moveTo succeeds. moveTo
 * returns an Outcome whose ok and reason tell whether the folder could be entered, and a failed
 * move leaves the folder as it was. remember notes folders per volume, and folderOn gives the one
 * noted on a volume, else that volume's root. folderOnAVolume relies on a table set through
 * Volumes::setOverride, which cleanup clears; the other tests use real folders from QTemporaryDir.
 */
#include "core/gallery/Volumes.h"
#include "core/gallery/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The program's working folder: the process's until one is chosen, never the process's changed,
// and the folder last opened on each volume.
class TestWorkingFolder : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void startsAsTheProcesssFolder();
    void moveToChangesOnlyItself();
    void moveToRefusesWhatCannotBeEntered_data();
    void moveToRefusesWhatCannotBeEntered();
    void folderOnAVolume();
};

void TestWorkingFolder::cleanup()
{
    Volumes::setOverride(std::nullopt);
}

void TestWorkingFolder::startsAsTheProcesssFolder()
{
    const WorkingFolder folder;
    QCOMPARE(folder.path(), QDir::currentPath());
    // No move has happened, so chosen() is empty even though path() already has a value.
    QCOMPARE(folder.chosen(), QString());
}

void TestWorkingFolder::moveToChangesOnlyItself()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString started = QDir::currentPath();
    WorkingFolder folder;
    QVERIFY(folder.moveTo(dir.path()).ok);
    QCOMPARE(folder.path(), dir.path());
    QCOMPARE(folder.chosen(), dir.path());
    // The process's own folder is unchanged after the move.
    QCOMPARE(QDir::currentPath(), started);
}

void TestWorkingFolder::moveToRefusesWhatCannotBeEntered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // The reason is matched with contains, so these system error texts need only appear somewhere
    // in it.
    QTest::newRow("missing") << "gone" << "No such file or directory";
    QTest::newRow("a file") << "file.txt" << "Not a directory";
}

void TestWorkingFolder::moveToRefusesWhatCannotBeEntered()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file now exists, so the "file.txt" row names something real that is not a folder.
    file.close();

    WorkingFolder folder;
    // A first move that succeeds gives a known folder, so the check at the end can show that the
    // failed move kept it.
    QVERIFY(folder.moveTo(dir.path()).ok);
    const Outcome outcome = folder.moveTo(dir.filePath(name));
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.reason.contains(reason), qPrintable(outcome.reason));
    QCOMPARE(folder.path(), dir.path());
}

// None of these folders is read: the volume table and the folders noted decide.
void TestWorkingFolder::folderOnAVolume()
{
    Volumes::setOverride(QList<Volume> { { QStringLiteral("/"), QString() },
        { QStringLiteral("/media/usb"), QString() }, { QStringLiteral("/media/usb2"), QString() } });
    WorkingFolder folder;
    folder.remember(QStringLiteral("/media/usb2/photos"));
    // Nothing was remembered on "/media/usb", so folderOn gives the volume's root itself.
    QCOMPARE(folder.folderOn(QStringLiteral("/media/usb")), QStringLiteral("/media/usb"));
    // "/media/usb2/photos" counts as on "/media/usb2" only, despite the shared text prefix.
    QCOMPARE(folder.folderOn(QStringLiteral("/media/usb2")), QStringLiteral("/media/usb2/photos"));
    folder.remember(QStringLiteral("/media/usb/a"));
    QCOMPARE(folder.folderOn(QStringLiteral("/media/usb")), QStringLiteral("/media/usb/a"));
    // Remembering a folder on one volume leaves the other volume's folder as it was.
    QCOMPARE(folder.folderOn(QStringLiteral("/media/usb2")), QStringLiteral("/media/usb2/photos"));
    // The working folder wins on its own volume.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(folder.moveTo(dir.path()).ok);
    // The temporary folder falls under the table's "/" root, and folderOn gives that folder there,
    // not the root.
    QCOMPARE(folder.folderOn(QStringLiteral("/")), dir.path());
}

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "tst_workingfolder.moc"
