#include "GalleryFixture.h"
#include "WindowControls.h"
#include "core/gallery/WorkingFolder.h"
#include "gui/gallery/DriveList.h"
#include "gui/gallery/FileList.h"
#include "gui/gallery/FolderList.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/window/OwnedWindow.h"

#include <QTreeWidget>

#include <functional>

using WindowControls::control;

namespace {

// The names a folder list shows, each indented by two blanks per level.
QStringList shownFolders(const QTreeWidget *list)
{
    QStringList names;
    std::function<void(QTreeWidgetItem *, int)> add = [&](QTreeWidgetItem *item, int depth) {
        names.append(QString(depth * 2, QLatin1Char(' ')) + item->text(0));
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i), depth + 1);
    };
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        add(list->topLevelItem(i), 0);
    return names;
}

// Highlights the folder shown as name and opens it with Enter.
bool openFolder(FolderList *list, const QString &name)
{
    const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.size() != 1)
        return false;
    list->setCurrentItem(found.first());
    QTest::keyClick(list, Qt::Key_Return);
    return true;
}

} // namespace

// The drive lists and folder lists of the Directories dialog on a volume table of our own: a
// folder list shows folders of the volume its drive list shows, with that volume's root on top.
class TestDirectoryVolumes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void volumeRootIsTheTopOfTheFolderList_data();
    void volumeRootIsTheTopOfTheFolderList();
    void openingAMountedVolumeTakesTheDriveListAlong_data();
    void openingAMountedVolumeTakesTheDriveListAlong();

private:
    frmDirectories *dialog() { return m_dialogs.get(); }
    DriveList *drive(bool image)
    {
        return image ? control<DriveList>(dialog(), QStringLiteral("drvImg"))
                     : control<DriveList>(dialog(), QStringLiteral("drvExport"));
    }
    FolderList *folders(bool image)
    {
        return image ? control<FolderList>(dialog(), QStringLiteral("dirImg"))
                     : control<FolderList>(dialog(), QStringLiteral("dirExport"));
    }
    void addSides();

    GalleryFixture m_fixture;
    WorkingFolder m_workingFolder;
    OwnedWindow<frmDirectories> m_dialogs { [this] { return new frmDirectories(m_workingFolder); } };
    QString m_usb;
    QString m_usb2;
};

void TestDirectoryVolumes::init()
{
    m_fixture.setUp();
    m_workingFolder = WorkingFolder();
    m_fixture.folderWith(QStringLiteral("home"), {});
    m_usb = m_fixture.folderWith(QStringLiteral("media/usb/photos"), { "a.gif" });
    m_usb.chop(QStringLiteral("/photos").size());
    m_usb2 = m_fixture.folderWith(QStringLiteral("media/usb2/pics"), { "b.jpg" });
    m_usb2.chop(QStringLiteral("/pics").size());
    m_fixture.folderWith(QStringLiteral("media/usb2"), { "c.gif" });
    // The temporary folder stands for the system's volume, with two media mounted below it whose
    // names share a prefix.
    Volumes::setOverride(QList<Volume> { { m_fixture.path(), QStringLiteral("SYSTEM") },
        { m_usb, QStringLiteral("USB") }, { m_usb2, QStringLiteral("USB2") } });
    QVERIFY(QDir::setCurrent(m_fixture.path(QStringLiteral("home"))));
}

void TestDirectoryVolumes::cleanup()
{
    m_fixture.tearDown();
}

void TestDirectoryVolumes::addSides()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("image side") << true;
    QTest::newRow("destination side") << false;
}

void TestDirectoryVolumes::volumeRootIsTheTopOfTheFolderList_data()
{
    addSides();
}

void TestDirectoryVolumes::volumeRootIsTheTopOfTheFolderList()
{
    QFETCH(bool, image);
    const QString system = m_fixture.path();
    QCOMPARE(drive(image)->drive(), system);
    QCOMPARE(shownFolders(folders(image)), (QStringList { QFileInfo(system).fileName(), "  home" }));

    drive(image)->setCurrentIndex(drive(image)->findData(m_usb));
    QCOMPARE(folders(image)->path(), m_usb);
    QCOMPARE(shownFolders(folders(image)), (QStringList { "usb", "  photos" }));
    QVERIFY(openFolder(folders(image), QStringLiteral("photos")));
    QCOMPARE(folders(image)->path(), m_usb + QStringLiteral("/photos"));
    QCOMPARE(shownFolders(folders(image)), (QStringList { "usb", "  photos" }));
    if (image)
        QCOMPARE(control<FileList>(dialog(), QStringLiteral("filImg"))->count(), qsizetype(1));

    // The top is as far up as the list goes: opening it stays on the volume.
    QVERIFY(openFolder(folders(image), QStringLiteral("usb")));
    QCOMPARE(folders(image)->path(), m_usb);
    QCOMPARE(drive(image)->drive(), m_usb);
    QCOMPARE(shownFolders(folders(image)), (QStringList { "usb", "  photos" }));

    // The neighbour whose name extends this one's is a volume of its own.
    drive(image)->setCurrentIndex(drive(image)->findData(m_usb2));
    QCOMPARE(folders(image)->path(), m_usb2);
    QCOMPARE(shownFolders(folders(image)), (QStringList { "usb2", "  pics" }));
    if (image)
        QCOMPARE(control<FileList>(dialog(), QStringLiteral("filImg"))->count(), qsizetype(1));
    QVERIFY(m_fixture.messages.isEmpty());
}

void TestDirectoryVolumes::openingAMountedVolumeTakesTheDriveListAlong_data()
{
    addSides();
}

void TestDirectoryVolumes::openingAMountedVolumeTakesTheDriveListAlong()
{
    QFETCH(bool, image);
    const QString system = m_fixture.path();
    QVERIFY(folders(image)->setPath(system + QStringLiteral("/media")).ok);
    QCOMPARE(drive(image)->drive(), system);

    QVERIFY(openFolder(folders(image), QStringLiteral("usb2")));
    QCOMPARE(folders(image)->path(), m_usb2);
    QCOMPARE(drive(image)->drive(), m_usb2);
    QCOMPARE(shownFolders(folders(image)), (QStringList { "usb2", "  pics" }));
    if (image)
        QCOMPARE(control<FileList>(dialog(), QStringLiteral("filImg"))->path(), m_usb2);

    // Back on the system's volume, its list shows that volume's current folder, the process's own.
    drive(image)->setCurrentIndex(drive(image)->findData(system));
    QCOMPARE(folders(image)->path(), m_fixture.path(QStringLiteral("home")));
    QCOMPARE(drive(image)->drive(), system);
    QVERIFY(m_fixture.messages.isEmpty());
}

QTEST_MAIN(TestDirectoryVolumes)
#include "tst_directoryvolumes.moc"
