/*
 * Exercises the Directories dialog through its named child controls on a fresh temporary folder
 * tree for each test. init builds an images folder holding five files, a sub folder with two and
 * an empty one, then makes images the process's current folder; cleanup tears the fixture down.
 * The dialog comes from m_dialogs, and tests that need it modal queue their steps on a zero-delay
 * timer before showModal, which returns only once the dialog is hidden. Messages the dialog raises
 * gather in m_fixture.messages, which most tests expect to stay empty.
 */
#include "FocusCheck.h"
#include "GalleryFixture.h"
#include "WindowControls.h"
#include "core/gallery/WorkingFolder.h"
#include "gui/gallery/DriveList.h"
#include "gui/gallery/FileList.h"
#include "gui/gallery/FolderList.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/look/AppLook.h"
#include "gui/window/OwnedWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTimer>

using WindowControls::control;

namespace {

QStringList entries(const FileList *list)
{
    QStringList names;
    for (qsizetype i = 0; i < list->count(); ++i)
        names.append(list->name(i));
    return names;
}

// Searches the whole tree for a node whose text matches exactly and gives the first hit, or null
// when there is none, so callers QVERIFY the result before using it.
QTreeWidgetItem *folderItem(FolderList *list, const QString &name)
{
    const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Resolves links and dot segments so two spellings of one folder compare equal; a path that no
// longer exists yields an empty string.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the test of the same
// name, run once per row.
class TestDirectories : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAtTheCurrentFolder();
    void allAndNone();
    void allAndNoneOnAnEmptyList();
    void listAboveSixteenBits();
    void newFolderOrPatternClearsTheSelection_data();
    void newFolderOrPatternClearsTheSelection();
    void enterAndDoubleClickOpenAFolder();
    void okMakesTheDestinationTheWorkingFolder();
    void cancelAndEscapeKeepTheChoices();
    void folderThatCannotBeRead();
    void destinationThatCannotBeEntered();
    void imageFolderVanishedBeforeShowingAgain();
    void currentFolderVanishedBeforeCreation();
    void unreadableDriveFallsBackSilently();
    void driveRemembersItsLastFolder();
    void escapeOnAnOpenListClosesOnlyTheList_data();
    void escapeOnAnOpenListClosesOnlyTheList();
    void accessibleNamesAndRoles_data();
    void accessibleNamesAndRoles();
    void folderListColumnIsNamed();
    void focusIsDrawn_data();
    void focusIsDrawn();

private:
    // Every test reaches the dialog through here, so tests that change the volume table call
    // Volumes::setOverride before their first call.
    frmDirectories *dialog() { return m_dialogs.get(); }

    // The working folder, the dialog and the tool as their owner holds them: the windows made at
    // first use, made anew after a close box.
    WorkingFolder m_workingFolder;
    // Declared after m_workingFolder, so the folder the dialog is built on is constructed before
    // it and destroyed after it.
    OwnedWindow<frmDirectories> m_dialogs { [this] { return new frmDirectories(m_workingFolder); } };
    // The tool is built on m_dialogs, so its Directories button shows the same dialog the test
    // inspects through dialog().
    OwnedWindow<frmImageTool> m_tools { [this] { return new frmImageTool(m_dialogs); } };

    GalleryFixture m_fixture;
    // Absolute path of the images folder, which is also the process's current folder when each
    // test starts.
    QString m_images;
};

void TestDirectories::init()
{
    m_fixture.setUp();
    // A default working folder, so a folder chosen with OK in one test does not carry into the
    // next.
    m_workingFolder = WorkingFolder();
    // cat.png and .hidden.gif are there to be filtered out, and PIC.GIF checks that an upper-case
    // extension still matches.
    m_images
        = m_fixture.folderWith(QStringLiteral("images"), { "b.gif", "A.jpg", "PIC.GIF", "cat.png", ".hidden.gif" });
    m_fixture.folderWith(QStringLiteral("images/sub"), { "s1.gif", "s2.jpg" });
    m_fixture.folderWith(QStringLiteral("images/empty"), {});
    // Made current last, after the tree exists, because the dialog starts its lists at the current
    // folder.
    QVERIFY(QDir::setCurrent(m_images));
}

void TestDirectories::cleanup()
{
    m_fixture.tearDown();
}

void TestDirectories::startsAtTheCurrentFolder()
{
    // Two volumes that both hold the current folder: the lists start on the nearer one.
    const QString volume = m_fixture.path();
    // Both "/" and the fixture path contain m_images; the drive lists must pick the fixture path,
    // the volume that lies closer to it.
    Volumes::setOverride(QList<Volume> { { QStringLiteral("/"), QString() }, { volume, QStringLiteral("TEMP") } });

    frmDirectories *dlg = dialog();
    QVERIFY(!dlg->isVisible());
    // Index 2 of the pattern box is the default pattern; the pattern test later switches to index
    // 0.
    QCOMPARE(control<QComboBox>(dlg, QStringLiteral("cboImg"))->currentIndex(), 2);
    QCOMPARE(control<QComboBox>(dlg, QStringLiteral("cboImg"))->currentText(), QStringLiteral("*.gif;*.jpg"));
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->pattern(), QStringLiteral("*.gif;*.jpg"));
    // Sorting ignores case: A.jpg comes before b.gif, and PIC.GIF ranks last yet still matches the
    // lower-case pattern.
    QCOMPARE(entries(control<FileList>(dlg, QStringLiteral("filImg"))), (QStringList { "A.jpg", "b.gif", "PIC.GIF" }));
    QVERIFY(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows().isEmpty());
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), m_images);
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->path(), m_images);
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirExport"))->path(), m_images);
    QCOMPARE(dlg->destinationFolder(), m_images);
    QVERIFY(dlg->selectedImages().isEmpty());
    QCOMPARE(control<DriveList>(dlg, QStringLiteral("drvImg"))->drive(), volume);
    QCOMPARE(control<DriveList>(dlg, QStringLiteral("drvExport"))->drive(), volume);
    // The drive's text is its root in native separators followed by its label in brackets.
    QCOMPARE(control<DriveList>(dlg, QStringLiteral("drvImg"))->currentText(),
        QDir::toNativeSeparators(volume) + QStringLiteral(" [TEMP]"));
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void TestDirectories::allAndNone()
{
    frmDirectories *dlg = dialog();
    control<QPushButton>(dlg, QStringLiteral("cmdAll"))->click();
    // All selects every row of the current listing, here rows 0 to 2.
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows(), (QList<qsizetype> { 0, 1, 2 }));
    // selectedImages gives bare file names in row order, not paths.
    QCOMPARE(dlg->selectedImages(), (QStringList { "A.jpg", "b.gif", "PIC.GIF" }));
    // Ctrl+click takes single entries out again.
    control<FileList>(dlg, QStringLiteral("filImg"))
        ->selectionModel()
        ->select(control<FileList>(dlg, QStringLiteral("filImg"))->model()->index(1, 0), QItemSelectionModel::Deselect);
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows(), (QList<qsizetype> { 0, 2 }));
    QCOMPARE(dlg->selectedImages(), (QStringList { "A.jpg", "PIC.GIF" }));
    QVERIFY(!control<FileList>(dlg, QStringLiteral("filImg"))->isSelected(1));
    control<QPushButton>(dlg, QStringLiteral("cmdNone"))->click();
    QVERIFY(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows().isEmpty());
    QVERIFY(dlg->selectedImages().isEmpty());
}

void TestDirectories::allAndNoneOnAnEmptyList()
{
    frmDirectories *dlg = dialog();
    // The empty folder leaves zero rows, so All and None must cope with nothing to select.
    QVERIFY(control<FolderList>(dlg, QStringLiteral("dirImg"))->setPath(m_images + QStringLiteral("/empty")).ok);
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->count(), 0);
    control<QPushButton>(dlg, QStringLiteral("cmdAll"))->click();
    QVERIFY(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows().isEmpty());
    control<QPushButton>(dlg, QStringLiteral("cmdNone"))->click();
    QVERIFY(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows().isEmpty());
}

void TestDirectories::listAboveSixteenBits()
{
    QStringList names;
    // 40000 rows exceed both 32767 and 65535; zero-padding to five digits makes name order match
    // number order, so row i holds p followed by i.
    for (int i = 0; i < 40000; ++i)
        names.append(QStringLiteral("p%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
    const QString big = m_fixture.folderWith(QStringLiteral("big"), names);

    frmDirectories *dlg = dialog();
    QVERIFY(control<FolderList>(dlg, QStringLiteral("dirImg"))->setPath(big).ok);
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->count(), qsizetype(40000));
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->name(39999), QStringLiteral("p39999.jpg"));
    control<QPushButton>(dlg, QStringLiteral("cmdAll"))->click();
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows().size(), qsizetype(40000));
    // Row 32768 is the first row past the signed 16-bit range, a likely place for an index to
    // wrap.
    QVERIFY(control<FileList>(dlg, QStringLiteral("filImg"))->isSelected(32768));
    QVERIFY(control<FileList>(dlg, QStringLiteral("filImg"))->isSelected(39999));
    control<FileList>(dlg, QStringLiteral("filImg"))
        ->selectionModel()
        ->select(
            control<FileList>(dlg, QStringLiteral("filImg"))->model()->index(35000, 0), QItemSelectionModel::Deselect);
    const QList<qsizetype> rows = control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows();
    QCOMPARE(rows.size(), qsizetype(39999));
    // With row 35000 deselected the row list closes the gap: position 34999 still holds 34999, but
    // position 35000 now holds 35001.
    QCOMPARE(rows.at(34999), qsizetype(34999));
    QCOMPARE(rows.at(35000), qsizetype(35001));
    control<QPushButton>(dlg, QStringLiteral("cmdNone"))->click();
    QVERIFY(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows().isEmpty());
}

void TestDirectories::newFolderOrPatternClearsTheSelection_data()
{
    QTest::addColumn<bool>("newFolder");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("new folder") << true << QStringList { "s1.gif", "s2.jpg" };
    // Index 0 of the pattern box lists only the two .gif files of images, a visible change from
    // the default listing.
    QTest::newRow("new pattern") << false << QStringList { "b.gif", "PIC.GIF" };
}

void TestDirectories::newFolderOrPatternClearsTheSelection()
{
    QFETCH(bool, newFolder);
    QFETCH(QStringList, expected);
    frmDirectories *dlg = dialog();
    control<QPushButton>(dlg, QStringLiteral("cmdAll"))->click();
    QVERIFY(!control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows().isEmpty());
    if (newFolder)
        QVERIFY(control<FolderList>(dlg, QStringLiteral("dirImg"))->setPath(m_images + QStringLiteral("/sub")).ok);
    else
        control<QComboBox>(dlg, QStringLiteral("cboImg"))->setCurrentIndex(0);
    // Either change rebuilds the listing and drops the earlier All, and the file list follows the
    // folder list's path and the box's pattern.
    QCOMPARE(entries(control<FileList>(dlg, QStringLiteral("filImg"))), expected);
    QVERIFY(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows().isEmpty());
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->path(),
        control<FolderList>(dlg, QStringLiteral("dirImg"))->path());
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->pattern(),
        control<QComboBox>(dlg, QStringLiteral("cboImg"))->currentText());
}

void TestDirectories::enterAndDoubleClickOpenAFolder()
{
    frmDirectories *dlg = dialog();
    // Shown and exposed because the mouse clicks below need real item geometry from
    // visualItemRect.
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));

    QTreeWidgetItem *sub = folderItem(control<FolderList>(dlg, QStringLiteral("dirImg")), QStringLiteral("sub"));
    QVERIFY(sub);
    control<FolderList>(dlg, QStringLiteral("dirImg"))->setCurrentItem(sub);
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), m_images); // a highlight alone opens nothing
    // Only Enter opens the highlighted folder: the path moves to sub and the file list follows.
    QTest::keyClick(control<FolderList>(dlg, QStringLiteral("dirImg")), Qt::Key_Return);
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), m_images + QStringLiteral("/sub"));
    QCOMPARE(entries(control<FileList>(dlg, QStringLiteral("filImg"))), (QStringList { "s1.gif", "s2.jpg" }));

    // The ancestors stand above the open folder; a double click goes back up.
    QTreeWidgetItem *images = folderItem(control<FolderList>(dlg, QStringLiteral("dirImg")), QStringLiteral("images"));
    QVERIFY(images);
    // The rectangle is taken once, so the single click and the double click hit the same point.
    const QRect rect = control<FolderList>(dlg, QStringLiteral("dirImg"))->visualItemRect(images);
    QTest::mouseClick(
        control<FolderList>(dlg, QStringLiteral("dirImg"))->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(),
        m_images + QStringLiteral("/sub")); // one click only highlights
    QTest::mouseDClick(
        control<FolderList>(dlg, QStringLiteral("dirImg"))->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), m_images);
    // Back in images under the default pattern, the listing is its three matching files again.
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->count(), qsizetype(3));
    QVERIFY(m_fixture.messages.isEmpty());
}

// OK moves the program's working folder, never the process's: a dialog made anew after the close
// box starts at the destination on both sides.
void TestDirectories::okMakesTheDestinationTheWorkingFolder()
{
    // The destination holds logo.gif so the remade dialog can prove its image side opened there.
    const QString destination = m_fixture.folderWith(QStringLiteral("site"), { "logo.gif" });
    frmDirectories *dlg = dialog();
    QVERIFY(control<FolderList>(dlg, QStringLiteral("dirExport"))->setPath(destination).ok);
    // The zero-delay timer fires inside showModal's event loop, so the click happens while the
    // dialog is modal.
    QTimer::singleShot(0, dlg, [dlg] { control<QPushButton>(dlg, QStringLiteral("cmdOk"))->click(); });
    dlg->showModal();
    QVERIFY(!dlg->isVisible());
    QVERIFY(m_dialogs.exists());
    QCOMPARE(m_workingFolder.path(), destination);
    // The process's current folder stays at images; only m_workingFolder moved.
    QCOMPARE(QDir::currentPath(), m_images);
    QVERIFY(m_fixture.messages.isEmpty());

    dlg->close(); // the title-bar close box
    // The close box destroys the owned window, so the next dialog() builds a new one from the
    // updated working folder.
    QVERIFY(!m_dialogs.exists());
    dlg = dialog();
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), destination);
    QCOMPARE(entries(control<FileList>(dlg, QStringLiteral("filImg"))), QStringList { "logo.gif" });
    QCOMPARE(dlg->destinationFolder(), destination);
    QCOMPARE(QDir::currentPath(), m_images);
}

void TestDirectories::cancelAndEscapeKeepTheChoices()
{
    const QString destination = m_fixture.folderWith(QStringLiteral("site"), {});
    frmDirectories *dlg = dialog();
    // Every change happens while the dialog is modal, then Cancel hides it.
    QTimer::singleShot(0, dlg, [dlg, destination, this] {
        control<FolderList>(dlg, QStringLiteral("dirImg"))->setPath(m_images + QStringLiteral("/sub"));
        control<QPushButton>(dlg, QStringLiteral("cmdAll"))->click();
        control<FolderList>(dlg, QStringLiteral("dirExport"))->setPath(destination);
        control<QPushButton>(dlg, QStringLiteral("cmdCancel"))->click();
    });
    dlg->showModal();
    QVERIFY(!dlg->isVisible());
    // Compared canonically so a different spelling of the same folder still matches.
    QCOMPARE(canonical(QDir::currentPath()), canonical(m_images));

    // Esc is Cancel; the next showing finds every choice as it was left.
    QList<qsizetype> seen;
    bool activated = false;
    bool escaped = false;
    // The flags are captured by reference, which holds because the lambda runs inside showModal
    // while these locals live.
    QTimer::singleShot(0, dlg, [dlg, &seen, &activated, &escaped] {
        seen = control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows();
        // Esc reaches the dialog only once it is active; without that, the lambda just hides the
        // dialog so showModal returns and the check below fails with its message.
        activated = QTest::qWaitForWindowActive(dlg);
        if (activated) {
            QTest::keyClick(control<FileList>(dlg, QStringLiteral("filImg")), Qt::Key_Escape);
            escaped = dlg->isHidden();
        }
        if (dlg->isVisible())
            dlg->hide(); // let the test end, and fail
    });
    dlg->showModal();
    QVERIFY2(activated, "the dialog did not become active");
    QVERIFY(escaped);
    // Both files of sub are still selected after the earlier Cancel.
    QCOMPARE(seen, (QList<qsizetype> { 0, 1 }));
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirExport"))->path(), destination);
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->path(), m_images + QStringLiteral("/sub"));
    QCOMPARE(canonical(QDir::currentPath()), canonical(m_images));
}

void TestDirectories::folderThatCannotBeRead()
{
    frmDirectories *dlg = dialog();
    control<QPushButton>(dlg, QStringLiteral("cmdAll"))->click();
    // The list still offers a folder that has gone meanwhile (root reads any folder it has).
    QTreeWidgetItem *sub = folderItem(control<FolderList>(dlg, QStringLiteral("dirImg")), QStringLiteral("sub"));
    QVERIFY(sub);
    // Removed after the tree was filled, so the node for sub outlives its folder.
    QVERIFY(QDir(m_images + QStringLiteral("/sub")).removeRecursively());
    control<FolderList>(dlg, QStringLiteral("dirImg"))->setCurrentItem(sub);
    QTest::keyClick(control<FolderList>(dlg, QStringLiteral("dirImg")), Qt::Key_Return);

    // The failed open raises exactly one message carrying the system's error text.
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages.first().text.contains(QStringLiteral("No such file or directory")));
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), m_images);
    QCOMPARE(entries(control<FileList>(dlg, QStringLiteral("filImg"))), (QStringList { "A.jpg", "b.gif", "PIC.GIF" }));
    // The folder list stays at images, and the listing and its three selected rows are untouched.
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows().size(), qsizetype(3));
}

void TestDirectories::destinationThatCannotBeEntered()
{
    const QString destination = m_fixture.folderWith(QStringLiteral("site"), {});
    frmDirectories *dlg = dialog();
    QVERIFY(control<FolderList>(dlg, QStringLiteral("dirExport"))->setPath(destination).ok);
    // The destination vanishes after being chosen, so OK must fail to enter it.
    QVERIFY(QDir(destination).removeRecursively());
    QTimer::singleShot(0, dlg, [dlg] { control<QPushButton>(dlg, QStringLiteral("cmdOk"))->click(); });
    dlg->showModal();

    // OK still hides the dialog and reports the failure with the path in native separators.
    QVERIFY(!dlg->isVisible());
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages.first().text.contains(QDir::toNativeSeparators(destination)));
    // The working folder still resolves to images and records no chosen folder; the destination
    // list keeps showing the gone path.
    QCOMPARE(canonical(m_workingFolder.path()), canonical(m_images));
    QVERIFY(m_workingFolder.chosen().isEmpty());
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirExport"))->path(), destination);
}

// Only the user's own change of drive, folder or pattern discards the file list: a vanished
// image folder leaves the entries and their selection as they were, and Generate uses them.
void TestDirectories::imageFolderVanishedBeforeShowingAgain()
{
    frmDirectories *dlg = dialog();
    QVERIFY(control<FolderList>(dlg, QStringLiteral("dirImg"))->setPath(m_images + QStringLiteral("/sub")).ok);
    control<QPushButton>(dlg, QStringLiteral("cmdAll"))->click();
    // sub is removed after its files were listed and selected.
    QVERIFY(QDir(m_images + QStringLiteral("/sub")).removeRecursively());

    frmImageTool *tool = m_tools.get();
    QStringList shownEntries;
    QList<qsizetype> shownSelection;
    QTimer::singleShot(0, dlg, [dlg, &shownEntries, &shownSelection] {
        shownEntries = entries(control<FileList>(dlg, QStringLiteral("filImg")));
        shownSelection = control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows();
        control<QPushButton>(dlg, QStringLiteral("cmdCancel"))->click();
    });
    // The tool's Directories button shows the dialog modally; the queued lambda records what it
    // shows, then cancels.
    control<QPushButton>(tool, QStringLiteral("cmdDirectories"))->click();
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(shownEntries, (QStringList { "s1.gif", "s2.jpg" }));
    QCOMPARE(shownSelection, (QList<qsizetype> { 0, 1 }));

    // Command1 generates one .htm for each selected entry, and they land in images, the
    // destination the dialog still holds, though their sources are gone.
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(QDir(m_images).entryList({ QStringLiteral("*.htm") }, QDir::Files), (QStringList { "s1.htm", "s2.htm" }));
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->selectedRows(), (QList<qsizetype> { 0, 1 }));
}

void TestDirectories::currentFolderVanishedBeforeCreation()
{
    const QString doomed = m_fixture.folderWith(QStringLiteral("doomed"), { "x.gif" });
    // The process now stands in a folder that is removed before any dialog exists.
    QVERIFY(QDir::setCurrent(doomed));
    // rmdir fails on a non-empty folder, so removeRecursively clears it instead.
    QVERIFY(QDir().rmdir(doomed) || QDir(doomed).removeRecursively());

    frmDirectories *dlg = dialog();
    // Building the dialog reports the missing folder once, and both folder lists fall back to
    // their drive's root with an empty listing.
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages.first().text.contains(QStringLiteral("no longer exists")));
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->count(), 0);
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(),
        control<DriveList>(dlg, QStringLiteral("drvImg"))->drive());
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirExport"))->path(),
        control<DriveList>(dlg, QStringLiteral("drvExport"))->drive());
}

void TestDirectories::unreadableDriveFallsBackSilently()
{
    const QString volume = m_fixture.path();
    // A path that does not exist stands for a drive with no medium in it.
    const QString noMedium = QStringLiteral("/velumark-test-volume-without-medium");
    Volumes::setOverride(
        QList<Volume> { { volume, QStringLiteral("TEMP") }, { noMedium, QStringLiteral("NOMEDIUM") } });

    frmDirectories *dlg = dialog();
    QCOMPARE(control<DriveList>(dlg, QStringLiteral("drvImg"))->drive(), volume);
    QVERIFY(control<FolderList>(dlg, QStringLiteral("dirImg"))->setPath(m_images + QStringLiteral("/sub")).ok);
    QVERIFY(control<FolderList>(dlg, QStringLiteral("dirExport"))->setPath(m_images + QStringLiteral("/empty")).ok);

    control<DriveList>(dlg, QStringLiteral("drvImg"))
        ->setCurrentIndex(control<DriveList>(dlg, QStringLiteral("drvImg"))->findData(noMedium));
    // Choosing the unreadable drive silently puts the list back on the readable one.
    QCOMPARE(control<DriveList>(dlg, QStringLiteral("drvImg"))->drive(), volume);
    // Back on its drive, the list shows that drive's current folder, not the one it showed.
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), m_images);
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->path(), m_images);
    QCOMPARE(control<FileList>(dlg, QStringLiteral("filImg"))->count(), qsizetype(3));
    // Changing the image drive leaves the destination side where it was.
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirExport"))->path(), m_images + QStringLiteral("/empty"));

    control<DriveList>(dlg, QStringLiteral("drvExport"))
        ->setCurrentIndex(control<DriveList>(dlg, QStringLiteral("drvExport"))->findData(noMedium));
    QCOMPARE(control<DriveList>(dlg, QStringLiteral("drvExport"))->drive(), volume);
    // The destination side falls back the same way, to the drive's current folder rather than the
    // empty folder it showed.
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirExport"))->path(), m_images);
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), m_images);
    QVERIFY(m_fixture.messages.isEmpty());
}

void TestDirectories::driveRemembersItsLastFolder()
{
    // The second volume is mounted inside the first, so both stay within the test's own folder.
    const QString first = m_fixture.path();
    const QString second = m_fixture.folderWith(QStringLiteral("second"), {});
    const QString inner = m_fixture.folderWith(QStringLiteral("second/inner"), { "i.gif" });
    // Both volumes carry empty labels; only their roots matter here.
    Volumes::setOverride(QList<Volume> { { first, QString() }, { second, QString() } });

    frmDirectories *dlg = dialog();
    control<DriveList>(dlg, QStringLiteral("drvImg"))
        ->setCurrentIndex(control<DriveList>(dlg, QStringLiteral("drvImg"))->findData(second));
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), second); // never visited: its root
    QVERIFY(control<FolderList>(dlg, QStringLiteral("dirImg"))->setPath(inner).ok);
    control<DriveList>(dlg, QStringLiteral("drvImg"))
        ->setCurrentIndex(control<DriveList>(dlg, QStringLiteral("drvImg"))->findData(first));
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), m_images); // the working folder is on it
    control<DriveList>(dlg, QStringLiteral("drvImg"))
        ->setCurrentIndex(control<DriveList>(dlg, QStringLiteral("drvImg"))->findData(second));
    // The second drive gives back inner, the last folder opened on it, and its listing.
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), inner);
    QCOMPARE(entries(control<FileList>(dlg, QStringLiteral("filImg"))), QStringList { "i.gif" });
}

void TestDirectories::escapeOnAnOpenListClosesOnlyTheList_data()
{
    QTest::addColumn<QString>("list");
    // Each row names one drop-down list of the dialog.
    QTest::newRow("image drive") << "drvImg";
    QTest::newRow("creation criteria") << "cboImg";
    QTest::newRow("destination drive") << "drvExport";
}

void TestDirectories::escapeOnAnOpenListClosesOnlyTheList()
{
    QFETCH(QString, list);
    frmDirectories *dlg = dialog();
    bool listClosed = false;
    bool dialogStayed = false;
    // Everything runs inside showModal; the window is activated explicitly if it did not become
    // active on its own.
    QTimer::singleShot(0, dlg, [&] {
        if (!QTest::qWaitForWindowActive(dlg)) {
            dlg->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dlg));
        }
        auto *box = dlg->findChild<QComboBox *>(list);
        QVERIFY(box);
        box->setFocus();
        // The popup is its own window, so the test waits for it to be exposed before sending Esc
        // to its view.
        box->showPopup();
        QAbstractItemView *view = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QTest::keyClick(view, Qt::Key_Escape);
        // qWaitFor polls until the popup's view is hidden or the wait times out.
        listClosed = QTest::qWaitFor([view] { return !view->isVisible(); });
        dialogStayed = dlg->isVisible();
        // With the list closed, Esc is Cancel again.
        QTest::keyClick(box, Qt::Key_Escape);
        // Hides the dialog if Esc failed to close it, so showModal returns and the checks fail
        // instead of hanging.
        if (dlg->isVisible())
            dlg->hide();
    });
    dlg->showModal();
    QVERIFY(listClosed);
    QVERIFY(dialogStayed);
    QVERIFY(!dlg->isVisible());
    // Closing a popup with Esc changes neither the pattern nor the folder.
    QCOMPARE(control<QComboBox>(dlg, QStringLiteral("cboImg"))->currentText(), QStringLiteral("*.gif;*.jpg"));
    QCOMPARE(control<FolderList>(dlg, QStringLiteral("dirImg"))->path(), m_images);
    QVERIFY(m_fixture.messages.isEmpty());
}

void TestDirectories::accessibleNamesAndRoles_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    // Objects are named by their objectName; the row frmDirectories is the dialog window itself.
    QTest::newRow("window") << "frmDirectories" << int(QAccessible::Dialog) << "Select Directories";
    QTest::newRow("image drive") << "drvImg" << int(QAccessible::ComboBox) << "Image drive";
    QTest::newRow("image folder") << "dirImg" << int(QAccessible::Tree) << "Image folder";
    QTest::newRow("image files") << "filImg" << int(QAccessible::List) << "Image files";
    QTest::newRow("creation criteria") << "cboImg" << int(QAccessible::ComboBox) << "Creation Criteria";
    QTest::newRow("destination drive") << "drvExport" << int(QAccessible::ComboBox) << "Destination drive";
    QTest::newRow("destination folder") << "dirExport" << int(QAccessible::Tree) << "Destination folder";
    QTest::newRow("frame") << "fmeExport" << int(QAccessible::Grouping) << "Select Destination Directory";
    QTest::newRow("all") << "cmdAll" << int(QAccessible::Button) << "All";
}

void TestDirectories::accessibleNamesAndRoles()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);

    frmDirectories *dlg = dialog();
    // widget is used only to tell whether the object is a drop-down list.
    QWidget *widget = WindowControls::named(dlg, object);
    QAccessibleInterface *iface = WindowControls::accessibleOf(dlg, object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    // A drop-down list's value is its chosen entry, the drive or the pattern, and its name tells
    // it after the purpose (AT-SPI carries no value of a list).
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        QCOMPARE(iface->text(QAccessible::Value), box->currentText());
        QVERIFY(!box->currentText().isEmpty());
        // For a drop-down list the expected name gains its current entry, for example "Creation
        // Criteria, *.gif;*.jpg".
        name += QStringLiteral(", ") + box->currentText();
    }
    QCOMPARE(iface->text(QAccessible::Name), name);
}

// The folder lists show no header, but a screen reader still reads one.
void TestDirectories::folderListColumnIsNamed()
{
    for (FolderList *list : { control<FolderList>(dialog(), QStringLiteral("dirImg")),
             control<FolderList>(dialog(), QStringLiteral("dirExport")) }) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
        // The table interface is needed to read the column description the screen reader uses.
        QVERIFY(iface && iface->tableInterface());
        QCOMPARE(iface->tableInterface()->columnDescription(0), QStringLiteral("Folders"));
        QStringList headers;
        for (int i = 0; i < iface->childCount(); ++i) {
            if (QAccessibleInterface *child = iface->child(i); child && child->role() == QAccessible::ColumnHeader)
                headers.append(child->text(QAccessible::Name));
        }
        // No column header may announce itself by a bare column number.
        QVERIFY(!headers.contains(QStringLiteral("1")));
    }
}

// Every control that takes the focus looks different with it, in the program's own look.
void TestDirectories::focusIsDrawn_data()
{
    QTest::addColumn<QString>("object");
    // Each name serves both as the row tag and as the object to look up.
    for (const char *name : { "drvImg", "dirImg", "filImg", "cmdAll", "cboImg", "drvExport", "dirExport", "cmdOk" })
        QTest::newRow(name) << name;
}

void TestDirectories::focusIsDrawn()
{
    QFETCH(QString, object);
    // The look is applied to the whole application before the dialog is built, so its controls
    // draw with it.
    AppLook::apply(*qApp);
    frmDirectories *dlg = dialog();
    dlg->show();
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    auto *widget = dlg->findChild<QWidget *>(object);
    QVERIFY(widget);
    // elsewhere is a second button that can take the focus away, Cancel unless the widget under
    // test is Cancel itself.
    QWidget *elsewhere = widget == control<QPushButton>(dlg, QStringLiteral("cmdCancel"))
        ? control<QPushButton>(dlg, QStringLiteral("cmdOk"))
        : control<QPushButton>(dlg, QStringLiteral("cmdCancel"));
    QVERIFY(FocusCheck::edgeShowsFocus(widget, elsewhere));
}

// QTEST_MAIN provides the application object and runs every slot; the moc include supplies the
// meta-object code for the class declared in this file.
QTEST_MAIN(TestDirectories)
#include "tst_frmdirectories.moc"
