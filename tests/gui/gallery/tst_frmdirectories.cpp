#include "FocusCheck.h"
#include "GalleryFixture.h"
#include "gui/gallery/DriveList.h"
#include "gui/gallery/FileList.h"
#include "gui/gallery/FolderList.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/shell/AppLook.h"
#include "gui/shell/OwnedWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTimer>

namespace {

QStringList entries(const FileList *list)
{
    QStringList names;
    for (qsizetype i = 0; i < list->count(); ++i)
        names.append(list->name(i));
    return names;
}

QTreeWidgetItem *folderItem(FolderList *list, const QString &name)
{
    const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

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
    void okMakesTheDestinationCurrent();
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
    frmDirectories *dialog() { return m_dialogs.get(); }

    // The dialog and the tool as their owner holds them: made at first use, made anew after a close box.
    OwnedWindow<frmDirectories> m_dialogs { [] { return new frmDirectories; } };
    OwnedWindow<frmImageTool> m_tools { [this] { return new frmImageTool(m_dialogs); } };

    GalleryFixture m_fixture;
    QString m_images;
};

void TestDirectories::init()
{
    m_fixture.setUp();
    m_images
        = m_fixture.folderWith(QStringLiteral("images"), { "b.gif", "A.jpg", "PIC.GIF", "cat.png", ".hidden.gif" });
    m_fixture.folderWith(QStringLiteral("images/sub"), { "s1.gif", "s2.jpg" });
    m_fixture.folderWith(QStringLiteral("images/empty"), {});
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
    Volumes::setOverride(QList<Volume> { { QStringLiteral("/"), QString() }, { volume, QStringLiteral("TEMP") } });

    frmDirectories *dlg = dialog();
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->cboImg->currentIndex(), 2);
    QCOMPARE(dlg->cboImg->currentText(), QStringLiteral("*.gif;*.jpg"));
    QCOMPARE(dlg->filImg->pattern(), QStringLiteral("*.gif;*.jpg"));
    QCOMPARE(entries(dlg->filImg), (QStringList { "A.jpg", "b.gif", "PIC.GIF" }));
    QVERIFY(dlg->filImg->selectedRows().isEmpty());
    QCOMPARE(dlg->dirImg->path(), m_images);
    QCOMPARE(dlg->filImg->path(), m_images);
    QCOMPARE(dlg->dirExport->path(), m_images);
    QCOMPARE(dlg->drvImg->drive(), volume);
    QCOMPARE(dlg->drvExport->drive(), volume);
    QCOMPARE(dlg->drvImg->currentText(), QDir::toNativeSeparators(volume) + QStringLiteral(" [TEMP]"));
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(dlg->filImg->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void TestDirectories::allAndNone()
{
    frmDirectories *dlg = dialog();
    dlg->cmdAll->click();
    QCOMPARE(dlg->filImg->selectedRows(), (QList<qsizetype> { 0, 1, 2 }));
    // Ctrl+click takes single entries out again.
    dlg->filImg->selectionModel()->select(dlg->filImg->model()->index(1, 0), QItemSelectionModel::Deselect);
    QCOMPARE(dlg->filImg->selectedRows(), (QList<qsizetype> { 0, 2 }));
    QVERIFY(!dlg->filImg->isSelected(1));
    dlg->cmdNone->click();
    QVERIFY(dlg->filImg->selectedRows().isEmpty());
}

void TestDirectories::allAndNoneOnAnEmptyList()
{
    frmDirectories *dlg = dialog();
    QVERIFY(dlg->dirImg->setPath(m_images + QStringLiteral("/empty")).ok);
    QCOMPARE(dlg->filImg->count(), 0);
    dlg->cmdAll->click();
    QVERIFY(dlg->filImg->selectedRows().isEmpty());
    dlg->cmdNone->click();
    QVERIFY(dlg->filImg->selectedRows().isEmpty());
}

void TestDirectories::listAboveSixteenBits()
{
    QStringList names;
    for (int i = 0; i < 40000; ++i)
        names.append(QStringLiteral("p%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
    const QString big = m_fixture.folderWith(QStringLiteral("big"), names);

    frmDirectories *dlg = dialog();
    QVERIFY(dlg->dirImg->setPath(big).ok);
    QCOMPARE(dlg->filImg->count(), qsizetype(40000));
    QCOMPARE(dlg->filImg->name(39999), QStringLiteral("p39999.jpg"));
    dlg->cmdAll->click();
    QCOMPARE(dlg->filImg->selectedRows().size(), qsizetype(40000));
    QVERIFY(dlg->filImg->isSelected(32768));
    QVERIFY(dlg->filImg->isSelected(39999));
    dlg->filImg->selectionModel()->select(dlg->filImg->model()->index(35000, 0), QItemSelectionModel::Deselect);
    const QList<qsizetype> rows = dlg->filImg->selectedRows();
    QCOMPARE(rows.size(), qsizetype(39999));
    QCOMPARE(rows.at(34999), qsizetype(34999));
    QCOMPARE(rows.at(35000), qsizetype(35001));
    dlg->cmdNone->click();
    QVERIFY(dlg->filImg->selectedRows().isEmpty());
}

void TestDirectories::newFolderOrPatternClearsTheSelection_data()
{
    QTest::addColumn<bool>("newFolder");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("new folder") << true << QStringList { "s1.gif", "s2.jpg" };
    QTest::newRow("new pattern") << false << QStringList { "b.gif", "PIC.GIF" };
}

void TestDirectories::newFolderOrPatternClearsTheSelection()
{
    QFETCH(bool, newFolder);
    QFETCH(QStringList, expected);
    frmDirectories *dlg = dialog();
    dlg->cmdAll->click();
    QVERIFY(!dlg->filImg->selectedRows().isEmpty());
    if (newFolder)
        QVERIFY(dlg->dirImg->setPath(m_images + QStringLiteral("/sub")).ok);
    else
        dlg->cboImg->setCurrentIndex(0);
    QCOMPARE(entries(dlg->filImg), expected);
    QVERIFY(dlg->filImg->selectedRows().isEmpty());
    QCOMPARE(dlg->filImg->path(), dlg->dirImg->path());
    QCOMPARE(dlg->filImg->pattern(), dlg->cboImg->currentText());
}

void TestDirectories::enterAndDoubleClickOpenAFolder()
{
    frmDirectories *dlg = dialog();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));

    QTreeWidgetItem *sub = folderItem(dlg->dirImg, QStringLiteral("sub"));
    QVERIFY(sub);
    dlg->dirImg->setCurrentItem(sub);
    QCOMPARE(dlg->dirImg->path(), m_images); // a highlight alone opens nothing
    QTest::keyClick(dlg->dirImg, Qt::Key_Return);
    QCOMPARE(dlg->dirImg->path(), m_images + QStringLiteral("/sub"));
    QCOMPARE(entries(dlg->filImg), (QStringList { "s1.gif", "s2.jpg" }));

    // The ancestors stand above the open folder; a double click goes back up.
    QTreeWidgetItem *images = folderItem(dlg->dirImg, QStringLiteral("images"));
    QVERIFY(images);
    const QRect rect = dlg->dirImg->visualItemRect(images);
    QTest::mouseClick(dlg->dirImg->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(dlg->dirImg->path(), m_images + QStringLiteral("/sub")); // one click only highlights
    QTest::mouseDClick(dlg->dirImg->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(dlg->dirImg->path(), m_images);
    QCOMPARE(dlg->filImg->count(), qsizetype(3));
    QVERIFY(m_fixture.messages.isEmpty());
}

void TestDirectories::okMakesTheDestinationCurrent()
{
    const QString destination = m_fixture.folderWith(QStringLiteral("site"), {});
    frmDirectories *dlg = dialog();
    QVERIFY(dlg->dirExport->setPath(destination).ok);
    QTimer::singleShot(0, dlg, [dlg] { dlg->cmdOk->click(); });
    dlg->showModal();
    QVERIFY(!dlg->isVisible());
    QVERIFY(m_dialogs.exists());
    QCOMPARE(canonical(QDir::currentPath()), canonical(destination));
    QVERIFY(m_fixture.messages.isEmpty());
}

void TestDirectories::cancelAndEscapeKeepTheChoices()
{
    const QString destination = m_fixture.folderWith(QStringLiteral("site"), {});
    frmDirectories *dlg = dialog();
    QTimer::singleShot(0, dlg, [dlg, destination, this] {
        dlg->dirImg->setPath(m_images + QStringLiteral("/sub"));
        dlg->cmdAll->click();
        dlg->dirExport->setPath(destination);
        dlg->cmdCancel->click();
    });
    dlg->showModal();
    QVERIFY(!dlg->isVisible());
    QCOMPARE(canonical(QDir::currentPath()), canonical(m_images));

    // Esc is Cancel; the next showing finds every choice as it was left.
    QList<qsizetype> seen;
    bool activated = false;
    bool escaped = false;
    QTimer::singleShot(0, dlg, [dlg, &seen, &activated, &escaped] {
        seen = dlg->filImg->selectedRows();
        activated = QTest::qWaitForWindowActive(dlg);
        if (activated) {
            QTest::keyClick(dlg->filImg, Qt::Key_Escape);
            escaped = dlg->isHidden();
        }
        if (dlg->isVisible())
            dlg->hide(); // let the test end, and fail
    });
    dlg->showModal();
    QVERIFY2(activated, "the dialog did not become active");
    QVERIFY(escaped);
    QCOMPARE(seen, (QList<qsizetype> { 0, 1 }));
    QCOMPARE(dlg->dirExport->path(), destination);
    QCOMPARE(dlg->filImg->path(), m_images + QStringLiteral("/sub"));
    QCOMPARE(canonical(QDir::currentPath()), canonical(m_images));
}

void TestDirectories::folderThatCannotBeRead()
{
    frmDirectories *dlg = dialog();
    dlg->cmdAll->click();
    // The list still offers a folder that has gone meanwhile (root reads any folder it has).
    QTreeWidgetItem *sub = folderItem(dlg->dirImg, QStringLiteral("sub"));
    QVERIFY(sub);
    QVERIFY(QDir(m_images + QStringLiteral("/sub")).removeRecursively());
    dlg->dirImg->setCurrentItem(sub);
    QTest::keyClick(dlg->dirImg, Qt::Key_Return);

    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages.first().text.contains(QStringLiteral("No such file or directory")));
    QCOMPARE(dlg->dirImg->path(), m_images);
    QCOMPARE(entries(dlg->filImg), (QStringList { "A.jpg", "b.gif", "PIC.GIF" }));
    QCOMPARE(dlg->filImg->selectedRows().size(), qsizetype(3));
}

void TestDirectories::destinationThatCannotBeEntered()
{
    const QString destination = m_fixture.folderWith(QStringLiteral("site"), {});
    frmDirectories *dlg = dialog();
    QVERIFY(dlg->dirExport->setPath(destination).ok);
    QVERIFY(QDir(destination).removeRecursively());
    QTimer::singleShot(0, dlg, [dlg] { dlg->cmdOk->click(); });
    dlg->showModal();

    QVERIFY(!dlg->isVisible());
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages.first().text.contains(QDir::toNativeSeparators(destination)));
    QCOMPARE(canonical(QDir::currentPath()), canonical(m_images));
    QCOMPARE(dlg->dirExport->path(), destination);
}

// Only the user's own change of drive, folder or pattern discards the file list: a vanished
// image folder leaves the entries and their selection as they were, and Generate uses them.
void TestDirectories::imageFolderVanishedBeforeShowingAgain()
{
    frmDirectories *dlg = dialog();
    QVERIFY(dlg->dirImg->setPath(m_images + QStringLiteral("/sub")).ok);
    dlg->cmdAll->click();
    QVERIFY(QDir(m_images + QStringLiteral("/sub")).removeRecursively());

    frmImageTool *tool = m_tools.get();
    QStringList shownEntries;
    QList<qsizetype> shownSelection;
    QTimer::singleShot(0, dlg, [dlg, &shownEntries, &shownSelection] {
        shownEntries = entries(dlg->filImg);
        shownSelection = dlg->filImg->selectedRows();
        dlg->cmdCancel->click();
    });
    tool->cmdDirectories->click();
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(shownEntries, (QStringList { "s1.gif", "s2.jpg" }));
    QCOMPARE(shownSelection, (QList<qsizetype> { 0, 1 }));

    tool->Command1->click();
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(QDir(m_images).entryList({ QStringLiteral("*.htm") }, QDir::Files), (QStringList { "s1.htm", "s2.htm" }));
    QCOMPARE(dlg->filImg->selectedRows(), (QList<qsizetype> { 0, 1 }));
}

void TestDirectories::currentFolderVanishedBeforeCreation()
{
    const QString doomed = m_fixture.folderWith(QStringLiteral("doomed"), { "x.gif" });
    QVERIFY(QDir::setCurrent(doomed));
    QVERIFY(QDir().rmdir(doomed) || QDir(doomed).removeRecursively());

    frmDirectories *dlg = dialog();
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages.first().text.contains(QStringLiteral("no longer exists")));
    QCOMPARE(dlg->filImg->count(), 0);
    QCOMPARE(dlg->dirImg->path(), dlg->drvImg->drive());
    QCOMPARE(dlg->dirExport->path(), dlg->drvExport->drive());
}

void TestDirectories::unreadableDriveFallsBackSilently()
{
    const QString volume = m_fixture.path();
    const QString noMedium = QStringLiteral("/velumark-test-volume-without-medium");
    Volumes::setOverride(
        QList<Volume> { { volume, QStringLiteral("TEMP") }, { noMedium, QStringLiteral("NOMEDIUM") } });

    frmDirectories *dlg = dialog();
    QCOMPARE(dlg->drvImg->drive(), volume);
    QVERIFY(dlg->dirImg->setPath(m_images + QStringLiteral("/sub")).ok);
    QVERIFY(dlg->dirExport->setPath(m_images + QStringLiteral("/empty")).ok);

    dlg->drvImg->setCurrentIndex(dlg->drvImg->findData(noMedium));
    QCOMPARE(dlg->drvImg->drive(), volume);
    // Back on its drive, the list shows that drive's current folder, not the one it showed.
    QCOMPARE(dlg->dirImg->path(), m_images);
    QCOMPARE(dlg->filImg->path(), m_images);
    QCOMPARE(dlg->filImg->count(), qsizetype(3));
    QCOMPARE(dlg->dirExport->path(), m_images + QStringLiteral("/empty"));

    dlg->drvExport->setCurrentIndex(dlg->drvExport->findData(noMedium));
    QCOMPARE(dlg->drvExport->drive(), volume);
    QCOMPARE(dlg->dirExport->path(), m_images);
    QCOMPARE(dlg->dirImg->path(), m_images);
    QVERIFY(m_fixture.messages.isEmpty());
}

void TestDirectories::driveRemembersItsLastFolder()
{
    // The second volume is mounted inside the first, so both stay within the test's own folder.
    const QString first = m_fixture.path();
    const QString second = m_fixture.folderWith(QStringLiteral("second"), {});
    const QString inner = m_fixture.folderWith(QStringLiteral("second/inner"), { "i.gif" });
    Volumes::setOverride(QList<Volume> { { first, QString() }, { second, QString() } });

    frmDirectories *dlg = dialog();
    dlg->drvImg->setCurrentIndex(dlg->drvImg->findData(second));
    QCOMPARE(dlg->dirImg->path(), second); // never visited: its root
    QVERIFY(dlg->dirImg->setPath(inner).ok);
    dlg->drvImg->setCurrentIndex(dlg->drvImg->findData(first));
    QCOMPARE(dlg->dirImg->path(), m_images); // the process's current folder is on it
    dlg->drvImg->setCurrentIndex(dlg->drvImg->findData(second));
    QCOMPARE(dlg->dirImg->path(), inner);
    QCOMPARE(entries(dlg->filImg), QStringList { "i.gif" });
}

void TestDirectories::escapeOnAnOpenListClosesOnlyTheList_data()
{
    QTest::addColumn<QString>("list");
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
    QTimer::singleShot(0, dlg, [&] {
        if (!QTest::qWaitForWindowActive(dlg))
            QApplication::setActiveWindow(dlg);
        auto *box = dlg->findChild<QComboBox *>(list);
        QVERIFY(box);
        box->setFocus();
        box->showPopup();
        QAbstractItemView *view = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QTest::keyClick(view, Qt::Key_Escape);
        listClosed = QTest::qWaitFor([view] { return !view->isVisible(); });
        dialogStayed = dlg->isVisible();
        // With the list closed, Esc is Cancel again.
        QTest::keyClick(box, Qt::Key_Escape);
        if (dlg->isVisible())
            dlg->hide();
    });
    dlg->showModal();
    QVERIFY(listClosed);
    QVERIFY(dialogStayed);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->cboImg->currentText(), QStringLiteral("*.gif;*.jpg"));
    QCOMPARE(dlg->dirImg->path(), m_images);
    QVERIFY(m_fixture.messages.isEmpty());
}

void TestDirectories::accessibleNamesAndRoles_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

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
    QWidget *widget = object == dlg->objectName() ? dlg : dlg->findChild<QWidget *>(object);
    QVERIFY(widget);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    // A drop-down list's value is its chosen entry, the drive or the pattern, and its name tells
    // it after the purpose (AT-SPI carries no value of a list).
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        QCOMPARE(iface->text(QAccessible::Value), box->currentText());
        QVERIFY(!box->currentText().isEmpty());
        name += QStringLiteral(", ") + box->currentText();
    }
    QCOMPARE(iface->text(QAccessible::Name), name);
}

// The folder lists show no header, but a screen reader still reads one.
void TestDirectories::folderListColumnIsNamed()
{
    for (FolderList *list : { dialog()->dirImg, dialog()->dirExport }) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
        QVERIFY(iface && iface->tableInterface());
        QCOMPARE(iface->tableInterface()->columnDescription(0), QStringLiteral("Folders"));
        QStringList headers;
        for (int i = 0; i < iface->childCount(); ++i) {
            if (QAccessibleInterface *child = iface->child(i); child && child->role() == QAccessible::ColumnHeader)
                headers.append(child->text(QAccessible::Name));
        }
        QVERIFY(!headers.contains(QStringLiteral("1")));
    }
}

// Every control that takes the focus looks different with it, in the program's own look.
void TestDirectories::focusIsDrawn_data()
{
    QTest::addColumn<QString>("object");
    for (const char *name : { "drvImg", "dirImg", "filImg", "cmdAll", "cboImg", "drvExport", "dirExport", "cmdOk" })
        QTest::newRow(name) << name;
}

void TestDirectories::focusIsDrawn()
{
    QFETCH(QString, object);
    AppLook::apply(*qApp);
    frmDirectories *dlg = dialog();
    dlg->show();
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    auto *widget = dlg->findChild<QWidget *>(object);
    QVERIFY(widget);
    QWidget *elsewhere = widget == dlg->cmdCancel ? dlg->cmdOk : dlg->cmdCancel;
    QVERIFY(FocusCheck::edgeShowsFocus(widget, elsewhere));
}

QTEST_MAIN(TestDirectories)
#include "tst_frmdirectories.moc"
