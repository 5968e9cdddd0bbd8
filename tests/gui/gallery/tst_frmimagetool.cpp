/*
 * Qt Test suite that drives the image tool window of the main form the way a user would and then
 * checks the pages written to disk and the messages the fixture collected. Before each test, init
 * gives GalleryFixture a "work" folder holding cat.gif, makes it the current folder and builds a
 * fresh main form titled "Home"; cleanup tears the fixture down. Most tests select files in the
 * Directories dialog with its "cmdAll" button, press the tool's "Command1" button, and compare the
 * results with catPage or a copy edited from it. The helpers in the anonymous namespace open
 * folders by keyboard, record and cancel the progress dialog on the first event-loop pass, and
 * notice any progress dialog added to the tool. One test runs Generate in a forked child under a
 * file-size limit, and one uses raw non-UTF-8 names.
 */
#include "GalleryFixture.h"
#include "RawNames.h"
#include "TestFiles.h"
#include "WindowControls.h"
#include "core/files/FileName.h"
#include "core/startup/ProcessSetup.h"
#include "gui/gallery/FileList.h"
#include "gui/gallery/FolderList.h"
#include "gui/gallery/GenerateProgress.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/Controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using WindowControls::control;

using TestFiles::readAll;

namespace {

// Expected page for cat.gif with the title "Home" and the directory text "images/", with CRLF line
// endings. Tests for other images or for an empty directory text build their expectation by
// replacing "images/cat.gif" in a copy of it.
const QByteArray catPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n"
                           "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" VLINK=\"#FF00FF\" "
                           "ALINK=\"#FF0000\">\r\n\r\n<IMG SRC=\"images/cat.gif\">\r\n</BODY>\r\n</HTML>\r\n";

// Returns the process's working directory as raw bytes with no decoding, so non-UTF-8 paths
// compare exactly. It returns an empty array if getcwd fails, for example when the path does not
// fit the 4096-byte buffer.
QByteArray rawCurrentFolder()
{
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? QByteArray(buffer) : QByteArray();
}

// Opens the subfolder shown under this text as a user does: highlight it, press Enter.
bool openFolder(FolderList *list, const QString &shownName)
{
    // MatchRecursive also finds nested items. The caller gets false unless exactly one item
    // matches, so a name that is ambiguous after decoding fails the test instead of opening a
    // different folder.
    const QList<QTreeWidgetItem *> found = list->findItems(shownName, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.size() != 1)
        return false;
    list->setCurrentItem(found.first());
    QTest::keyClick(list, Qt::Key_Return);
    return true;
}

// What the progress dialog showed when the run first handled events; then presses its Cancel.
struct ProgressSeen {
    bool visible = false;
    bool modal = false;
    QString label;
    // Stays -1 when the timer found no progress dialog, so a comparison with a real maximum fails.
    int maximum = -1;
    bool waitCursor = false;
};

// The zero-delay timer fires the next time events are processed, which is inside Generate while
// the progress dialog is up. It must therefore be armed before Command1 is clicked, because the
// click runs Generate synchronously. If no QProgressDialog exists at that moment, nothing is
// recorded or cancelled. Otherwise the Escape variant sends the key to the dialog, and the default
// clicks the dialog's first QPushButton child.
void cancelAtFirstLook(QWidget *tool, ProgressSeen *seen, bool byEscape = false)
{
    QTimer::singleShot(0, tool, [tool, seen, byEscape] {
        QProgressDialog *progress = tool->findChild<QProgressDialog *>();
        if (!progress)
            return;
        seen->visible = progress->isVisible();
        seen->modal = progress->isModal();
        seen->label = progress->labelText();
        seen->maximum = progress->maximum();
        // The override cursor may be null, so it is tested before its shape is read.
        seen->waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        QPushButton *cancel = progress->findChild<QPushButton *>();
        if (byEscape)
            QTest::keyClick(progress, Qt::Key_Escape);
        else if (cancel)
            cancel->click();
    });
}

// Notes every progress dialog that a window is given.
class ProgressWatch : public QObject {
public:
    bool seen = false;

protected:
    // Sets seen when any QProgressDialog is added as a child of the watched object; seen is never
    // reset. The base call lets every event continue on its way.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded
            && qobject_cast<QProgressDialog *>(static_cast<QChildEvent *>(event)->child()))
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Qt Test calls init before and cleanup after each private slot, so each test starts with a new
// main form and a new "work" folder.
class TestImageTool : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void workedExampleAndSecondGenerate();
    void twoImagesShareOnePageInListOrder();
    void nothingSelectedWritesNothing();
    void failingPageIsReportedOnceAtTheEnd();
    void destinationGoneWritesNothing();
    void sizeLimitMidGenerateRollsBack();
    void vanishedImageFolderStillGetsItsPages();
    void selectionAboveSixteenBits();
    void foldersAndNamesThatAreNotUtf8();
    void longRunShowsProgressAndCancelStopsAfterThePage_data();
    void longRunShowsProgressAndCancelStopsAfterThePage();
    void cancelledRunReportsTheFailuresUpToThere();
    void shortRunShowsNothingNew();
    void directoriesDialogOutlivesTheTool();
    void escapeHidesTheTool();

private:
    GalleryFixture m_fixture;
    // Path of the "work" folder, which is also the current folder that pages are written to.
    QString m_folder;
    frmVelumarkMain *m_main = nullptr;
};

void TestImageTool::init()
{
    m_fixture.setUp();
    // Later calls with the name "work" add files to this same folder, so cat.gif stays there. That
    // is why the tests with a.gif and b.gif count three pages.
    m_folder = m_fixture.folderWith(QStringLiteral("work"), { "cat.gif" });
    QVERIFY(QDir::setCurrent(m_folder));
    m_main = new frmVelumarkMain;
    // Supplies the TITLE text that appears in catPage.
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
}

void TestImageTool::cleanup()
{
    m_fixture.tearDown();
}

void TestImageTool::workedExampleAndSecondGenerate()
{
    frmImageTool *tool = m_main->imageTool().get();
    control<QLineEdit>(tool, QStringLiteral("txtDirectory"))->setText(QStringLiteral("images/"));
    frmDirectories *dirs = m_main->directories().get();
    // Selects every file in the image list, here only cat.gif.
    control<QPushButton>(dirs, QStringLiteral("cmdAll"))->click();

    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    QCOMPARE(readAll(m_folder + QStringLiteral("/cat.htm")), catPage);
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    // The second Generate appends a full second copy to the existing page instead of replacing it.
    QCOMPARE(readAll(m_folder + QStringLiteral("/cat.htm")), catPage + catPage);
    QVERIFY(m_fixture.messages.isEmpty());
}

void TestImageTool::twoImagesShareOnePageInListOrder()
{
    m_fixture.folderWith(QStringLiteral("work"), { "pic.jpg", "pic.gif" });
    frmImageTool *tool = m_main->imageTool().get();
    control<QPushButton>(m_main->directories().get(), QStringLiteral("cmdAll"))->click();
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    const QByteArray page = readAll(m_folder + QStringLiteral("/pic.htm"));
    // Both images share pic.htm. A result above 0 shows the tag is present, and pic.gif must come
    // before pic.jpg, as the list orders them.
    QVERIFY(page.indexOf("<IMG SRC=\"pic.gif\">") > 0);
    QVERIFY(page.indexOf("<IMG SRC=\"pic.gif\">") < page.indexOf("<IMG SRC=\"pic.jpg\">"));
}

void TestImageTool::nothingSelectedWritesNothing()
{
    // Generate before the dialog was ever shown: reading its list creates it, nothing selected.
    frmImageTool *tool = m_main->imageTool().get();
    // The Directories dialog does not exist yet. Generate creates it to read its list, finds
    // nothing selected and writes no page.
    QVERIFY(!m_main->directories().exists());
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    QVERIFY(m_main->directories().exists());
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList { QStringLiteral("cat.gif") });
    QVERIFY(m_fixture.messages.isEmpty());
}

void TestImageTool::failingPageIsReportedOnceAtTheEnd()
{
    m_fixture.folderWith(QStringLiteral("work"), { "a.gif", "b.gif" });
    // A folder named b.htm makes that page fail. The message counts three pages (a, b and cat),
    // and a.htm and cat.htm are still written, so one failure does not stop the run.
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("b.htm"))); // no page can be written there
    frmImageTool *tool = m_main->imageTool().get();
    control<QPushButton>(m_main->directories().get(), QStringLiteral("cmdAll"))->click();
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();

    QCOMPARE(m_fixture.messages.size(), 1);
    const QString text = m_fixture.messages.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("1 of 3 pages could not be written:")), qPrintable(text));
    // In the message each path is followed by U+2069, which closes the directional isolate around
    // it, and then the reason.
    QVERIFY2(text.contains(QDir::toNativeSeparators(m_folder + QStringLiteral("/b.htm"))
                 + QStringLiteral("\u2069: It is a folder, not a file")),
        qPrintable(text));
    QVERIFY(QFileInfo(m_folder + QStringLiteral("/a.htm")).isFile());
    QVERIFY(QFileInfo(m_folder + QStringLiteral("/cat.htm")).isFile()); // after the failing one
}

void TestImageTool::destinationGoneWritesNothing()
{
    const QString site = m_fixture.folderWith(QStringLiteral("site"), {});
    m_fixture.folderWith(QStringLiteral("work"), { "a.gif" });
    frmImageTool *tool = m_main->imageTool().get();
    frmDirectories *dirs = m_main->directories().get();
    // dirExport holds the destination. Removing it after the selection makes both pages fail with
    // the system's missing-folder error.
    QVERIFY(control<FolderList>(dirs, QStringLiteral("dirExport"))->setPath(site).ok);
    control<QPushButton>(dirs, QStringLiteral("cmdAll"))->click();
    QVERIFY(QDir(site).removeRecursively());

    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    QCOMPARE(m_fixture.messages.size(), 1);
    const QString text = m_fixture.messages.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("2 of 2 pages could not be written:")), qPrintable(text));
    for (const char *page : { "/a.htm", "/cat.htm" })
        QVERIFY2(text.contains(QDir::toNativeSeparators(site + QLatin1String(page))
                     + QStringLiteral("\u2069: No such file or directory")),
            qPrintable(text));
    // Generate does not recreate the missing destination.
    QVERIFY(!QFileInfo::exists(site));
}

// The file-size limit reached in the middle of a Generate: the button's own path, in a child
// process whose files may not grow beyond the limit (root is held to it too).
void TestImageTool::sizeLimitMidGenerateRollsBack()
{
    m_fixture.folderWith(QStringLiteral("work"), { "a.gif", "b.gif" });
    const QString full = m_folder + QStringLiteral("/b.htm");
    // 900 bytes already in b.htm. Under the 1000-byte limit, a new page fits, but appending a page
    // to this file crosses the limit.
    const QByteArray old(900, 'o');
    {
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    frmImageTool *tool = m_main->imageTool().get();
    control<QPushButton>(m_main->directories().get(), QStringLiteral("cmdAll"))->click();

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ProcessSetup::apply(); // as the program starts
        const rlimit limit { 1000, 1000 }; // room for a new page, not for one more after 900 bytes
        ::setrlimit(RLIMIT_FSIZE, &limit);
        control<QPushButton>(tool, QStringLiteral("Command1"))->click();
        const bool told = m_fixture.messages.size() == 1
            && m_fixture.messages.first().text.contains(
                QDir::toNativeSeparators(full) + QStringLiteral("\u2069: File too large"));
        ::_exit(told ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // b.htm keeps exactly its old 900 bytes, with no partial append. The pages before and after it
    // are complete.
    QCOMPARE(readAll(full), old);
    QCOMPARE(readAll(m_folder + QStringLiteral("/a.htm")),
        readAll(m_folder + QStringLiteral("/cat.htm")).replace("cat.gif", "a.gif"));
    QVERIFY(readAll(m_folder + QStringLiteral("/cat.htm")).endsWith("<IMG SRC=\"cat.gif\">\r\n</BODY>\r\n</HTML>\r\n"));
}

// Generate reads the file list and the destination, never the image folder: the pages of the
// selected entries are written after the folder has gone, and the list keeps its selection.
void TestImageTool::vanishedImageFolderStillGetsItsPages()
{
    // The image folder is removed after selection. Generate must still write x.htm and y.htm from
    // the list alone, with SRC holding the bare name.
    const QString images = m_fixture.folderWith(QStringLiteral("work/images"), { "x.gif", "y.jpg" });
    frmImageTool *tool = m_main->imageTool().get();
    frmDirectories *dirs = m_main->directories().get();
    QVERIFY(control<FolderList>(dirs, QStringLiteral("dirImg"))->setPath(images).ok);
    control<QPushButton>(dirs, QStringLiteral("cmdAll"))->click();
    QVERIFY(QDir(images).removeRecursively());

    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(readAll(m_folder + QStringLiteral("/x.htm")), QByteArray(catPage).replace("images/cat.gif", "x.gif"));
    QCOMPARE(readAll(m_folder + QStringLiteral("/y.htm")), QByteArray(catPage).replace("images/cat.gif", "y.jpg"));
    QCOMPARE(control<FileList>(dirs, QStringLiteral("filImg"))->count(), qsizetype(2));
    // Both entries are still listed and still selected after the run.
    QCOMPARE(control<FileList>(dirs, QStringLiteral("filImg"))->selectedRows(), (QList<qsizetype> { 0, 1 }));
}

void TestImageTool::selectionAboveSixteenBits()
{
    QStringList names;
    // 32800 is above 32767, the largest signed 16-bit value. The zero-padded five-digit names make
    // p32799 the last one.
    for (int i = 0; i < 32800; ++i)
        names.append(QStringLiteral("p%1.gif").arg(i, 5, 10, QLatin1Char('0')));
    const QString big = m_fixture.folderWith(QStringLiteral("big"), names);
    const QString site = m_fixture.folderWith(QStringLiteral("site"), {});
    frmImageTool *tool = m_main->imageTool().get();
    frmDirectories *dirs = m_main->directories().get();
    QVERIFY(control<FolderList>(dirs, QStringLiteral("dirImg"))->setPath(big).ok);
    QVERIFY(control<FolderList>(dirs, QStringLiteral("dirExport"))->setPath(site).ok);
    control<QPushButton>(dirs, QStringLiteral("cmdAll"))->click();
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    QVERIFY(m_fixture.messages.isEmpty());
    // One page for each selected entry shows that no index wrapped or was dropped past the 16-bit
    // range.
    QCOMPARE(QDir(site).entryList(QDir::Files).size(), qsizetype(32800));
    QVERIFY(readAll(site + QStringLiteral("/p32799.htm")).contains("<IMG SRC=\"p32799.gif\">"));
}

// Latin-1 folder and file names from an older disk: the folders are listed, opened and chosen,
// every image gets a page of its own named with the image's bytes, and SRC writes each byte
// that is not UTF-8 as %XX.
void TestImageTool::foldersAndNamesThatAreNotUtf8()
{
    // encodeName gives the local 8-bit bytes of the folder. The names added to it hold bytes such
    // as \xE9, \xFF and \xFE that are not valid UTF-8.
    const QByteArray base = QFile::encodeName(m_folder);
    const QByteArray images = base + "/caf\xE9";
    const QByteArray site = base + "/d\xE9st";
    const RawNames::Cleanup cleanup(base);
    QCOMPARE(::mkdir(images.constData(), 0700), 0);
    QCOMPARE(::mkdir(site.constData(), 0700), 0);
    for (const char *name : { "/bad\xFF.gif", "/bad\xFE.gif", "/caf\xE9.jpg" })
        QVERIFY(RawNames::create(images + name));
    frmImageTool *tool = m_main->imageTool().get();
    control<QLineEdit>(tool, QStringLiteral("txtDirectory"))->setText(QStringLiteral("pics/"));
    frmDirectories *dirs = m_main->directories().get();
    dirs->show();
    QVERIFY(QTest::qWaitForWindowExposed(dirs));

    // Undecodable bytes are shown as U+FFFD, so bad\xFF.gif and bad\xFE.gif look identical in the
    // list. The test then checks that each still gets its own page.
    const QChar bad = QChar::ReplacementCharacter;
    QVERIFY(openFolder(control<FolderList>(dirs, QStringLiteral("dirImg")), QStringLiteral("caf") + bad));
    // toSystem turns the shown path back into the exact original bytes.
    QCOMPARE(FileName::toSystem(control<FolderList>(dirs, QStringLiteral("dirImg"))->path()), images);
    QStringList shown;
    for (int row = 0; row < control<FileList>(dirs, QStringLiteral("filImg"))->model()->rowCount(); ++row)
        shown.append(control<FileList>(dirs, QStringLiteral("filImg"))->model()->index(row, 0).data().toString());
    QCOMPARE(shown,
        (QStringList { QStringLiteral("bad") + bad + ".gif", QStringLiteral("bad") + bad + ".gif",
            QStringLiteral("caf") + bad + ".jpg" }));
    QVERIFY(openFolder(
        control<FolderList>(dirs, QStringLiteral("dirExport")), QStringLiteral("d") + bad + QStringLiteral("st")));
    control<QPushButton>(dirs, QStringLiteral("cmdAll"))->click();
    // Taken before OK so the comparison can show that OK leaves the process directory as it was.
    const QByteArray started = rawCurrentFolder();
    control<QPushButton>(dirs, QStringLiteral("cmdOk"))->click();
    QCOMPARE(rawCurrentFolder(), started); // the program's working folder moves, the process's stays

    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    QVERIFY2(
        m_fixture.messages.isEmpty(), m_fixture.messages.isEmpty() ? "" : qPrintable(m_fixture.messages.first().text));
    // Expected page for a given SRC. The "pics/" prefix comes from the directory text, and the SRC
    // has each non-UTF-8 byte written as %XX.
    const auto page
        = [](const QByteArray &src) { return QByteArray(catPage).replace("images/cat.gif", "pics/" + src); };
    QCOMPARE(RawNames::read(site + "/bad\xFF.htm"), page("bad%FF.gif"));
    QCOMPARE(RawNames::read(site + "/bad\xFE.htm"), page("bad%FE.gif"));
    QCOMPARE(RawNames::read(site + "/caf\xE9.htm"), page("caf%E9.jpg"));

    // A new Directories dialog starts in the chosen folder, found again under its bytes.
    dirs->close();
    // Runs the deferred deletion at once, so exists() is false and the next get() builds a new
    // dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_main->directories().exists());
    dirs = m_main->directories().get();
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(FileName::toSystem(control<FolderList>(dirs, QStringLiteral("dirExport"))->path()), site);
}

// A run past the delay (none here) shows the wait cursor and a modal progress dialog with the
// count of pages; Cancel ends the run after the page being written, which is complete.
void TestImageTool::longRunShowsProgressAndCancelStopsAfterThePage_data()
{
    // Runs the cancel test twice, once for each way of cancelling.
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc") << true;
}

void TestImageTool::longRunShowsProgressAndCancelStopsAfterThePage()
{
    QFETCH(bool, byEscape);
    m_fixture.folderWith(QStringLiteral("work"), { "a.gif", "b.gif" });
    frmImageTool *tool = m_main->imageTool().get();
    // With a zero delay the progress dialog is up at the first event processing, which comes after
    // the first page is written. That is why the label reads "1 of 3" and the maximum is 3.
    tool->setProgressDelay(std::chrono::milliseconds(0));
    control<QPushButton>(m_main->directories().get(), QStringLiteral("cmdAll"))->click();
    ProgressSeen seen;
    cancelAtFirstLook(tool, &seen, byEscape);
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();

    QVERIFY(seen.visible);
    QVERIFY(seen.modal);
    QCOMPARE(seen.label, QStringLiteral("1 of 3 pages written."));
    QCOMPARE(seen.maximum, 3);
    QVERIFY(seen.waitCursor);
    QCOMPARE(readAll(m_folder + QStringLiteral("/a.htm")), QByteArray(catPage).replace("images/cat.gif", "a.gif"));
    // Only a.htm is written. Cancelling stops the run before b.htm and cat.htm, and it is not
    // reported as a failure.
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/b.htm")));
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/cat.htm")));
    QVERIFY(m_fixture.messages.isEmpty());
    // After the run the wait cursor is restored and the progress dialog is gone.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!tool->findChild<QProgressDialog *>());
}

void TestImageTool::cancelledRunReportsTheFailuresUpToThere()
{
    m_fixture.folderWith(QStringLiteral("work"), { "a.gif", "b.gif" });
    // a.htm fails and the run is cancelled after it, so b.htm is never tried and the one message
    // holds a single failure plus the cancel note.
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("a.htm"))); // the first page cannot be written
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("b.htm"))); // nor the second, never reached
    frmImageTool *tool = m_main->imageTool().get();
    tool->setProgressDelay(std::chrono::milliseconds(0));
    control<QPushButton>(m_main->directories().get(), QStringLiteral("cmdAll"))->click();
    ProgressSeen seen;
    cancelAtFirstLook(tool, &seen);
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();

    QVERIFY(seen.visible);
    QCOMPARE(m_fixture.messages.size(), 1);
    const QString text = m_fixture.messages.first().text;
    QCOMPARE(text,
        QStringLiteral("The page could not be written:\n\n\u2066%1\u2069: It is a folder, not a file\n\n"
                       "Generate was cancelled after 1 of 3 pages.")
            .arg(QDir::toNativeSeparators(m_folder + QStringLiteral("/a.htm"))));
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/cat.htm")));
}

// A run that ends within the delay shows no dialog and no wait cursor, and writes the same pages.
void TestImageTool::shortRunShowsNothingNew()
{
    frmImageTool *tool = m_main->imageTool().get();
    control<QLineEdit>(tool, QStringLiteral("txtDirectory"))->setText(QStringLiteral("images/"));
    control<QPushButton>(m_main->directories().get(), QStringLiteral("cmdAll"))->click();
    // Watches only while Generate runs. With the default delay this short run never adds a
    // progress dialog to the tool.
    ProgressWatch watch;
    tool->installEventFilter(&watch);
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();
    tool->removeEventFilter(&watch);
    QVERIFY(!watch.seen);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(readAll(m_folder + QStringLiteral("/cat.htm")), catPage);
}

void TestImageTool::directoriesDialogOutlivesTheTool()
{
    frmImageTool *tool = m_main->imageTool().get();
    frmDirectories *dirs = m_main->directories().get();
    control<QPushButton>(dirs, QStringLiteral("cmdAll"))->click();
    tool->close(); // the title-bar close box
    // Runs the deferred deletion so the closed tool is really gone before existence is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_main->imageTool().exists());
    QVERIFY(m_main->directories().exists());
    QCOMPARE(m_main->directories().get(), dirs);
    // The dialog keeps its selection of the one file, cat.gif.
    QCOMPARE(control<FileList>(dirs, QStringLiteral("filImg"))->selectedRows().size(), qsizetype(1));
}

void TestImageTool::escapeHidesTheTool()
{
    frmImageTool *tool = m_main->imageTool().get();
    QWidget *focused = nullptr;
    bool activated = false;
    bool escaped = false;
    // showModal blocks, so this timer runs inside its event loop. It waits until the tool is
    // active, records which widget has focus, and then presses Escape in the line edit.
    QTimer::singleShot(0, tool, [tool, &focused, &activated, &escaped] {
        activated = QTest::qWaitForWindowActive(tool);
        focused = QApplication::focusWidget();
        if (activated) {
            QTest::keyClick(control<QLineEdit>(tool, QStringLiteral("txtDirectory")), Qt::Key_Escape);
            escaped = tool->isHidden();
        }
        // Hiding ends showModal, so a tool that ignored Escape still returns and lets the
        // assertions fail.
        if (tool->isVisible())
            tool->hide(); // let the test end, and fail
    });
    tool->showModal();
    QVERIFY2(activated, "the tool did not become active");
    QVERIFY(escaped);
    // Escape only hides the tool; it still exists.
    QVERIFY(m_main->imageTool().exists());
    QCOMPARE(focused, control<QPushButton>(tool, QStringLiteral("Command2")));
}

// QTEST_MAIN creates the QApplication and runs each private slot. The moc include supplies the
// meta-object for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestImageTool)
#include "tst_frmimagetool.moc"
