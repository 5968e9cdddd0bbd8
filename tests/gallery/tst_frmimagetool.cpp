/*
 * Drives the image tool form and its directories dialog the way a user would, then checks the
 * pages written to disk and the messages the fixture collects. Before each test, init makes a
 * "work" folder holding cat.gif, makes it the current folder and sets the main form's title to
 * "Home". Selecting images with cmdAll and clicking Command1 writes one .htm page per image base
 * name into the export folder, which is the work folder unless set otherwise. Failures end in a
 * single message after every page has been tried. The tests cover repeated runs, shared pages,
 * empty selections, unwritable or vanished folders, a file-size limit, large selections and how
 * the two forms close.
 */
#include "GalleryFixture.h"
#include "gallery/FileList.h"
#include "gallery/FolderList.h"
#include "gallery/frmDirectories.h"
#include "gallery/frmImageTool.h"
#include "shell/Controls.h"
#include "shell/frmVelumarkMain.h"
#include "TestFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using TestFiles::readAll;

namespace {

// The page expected for cat.gif: CRLF line ends, the title "Home" from init, and the image path
// prefixed with the "images/" typed into txtDirectory.
const QByteArray catPage = "<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n"
                           "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" VLINK=\"#FF00FF\" "
                           "ALINK=\"#FF0000\">\r\n\r\n<IMG SRC=\"images/cat.gif\">\r\n</BODY>\r\n</HTML>\r\n";

} // namespace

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
    void vanishedImageFolderWritesNothing();
    void selectionAboveSixteenBits();
    void directoriesDialogOutlivesTheTool();
    void escapeHidesTheTool();

private:
    // Owns the test folders and gathers the messages shown during a test.
    GalleryFixture m_fixture;
    // Path of the work folder, which init makes the current folder.
    QString m_folder;
    frmVelumarkMain *m_main = nullptr;
};

// Runs before each test, so each one starts from a fresh fixture with the work folder current.
void TestImageTool::init()
{
    m_fixture.setUp();
    m_folder = m_fixture.folderWith(QStringLiteral("work"), { "cat.gif" });
    QVERIFY(QDir::setCurrent(m_folder));
    m_main = FormInstance<frmVelumarkMain>::get();
    m_main->txtTitle->setText(QStringLiteral("Home"));
}

// Runs after each test and undoes the fixture's setup.
void TestImageTool::cleanup()
{
    m_fixture.tearDown();
}

// A second Generate appends another copy of the page instead of replacing it, so the file holds
// the page twice.
void TestImageTool::workedExampleAndSecondGenerate()
{
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    tool->txtDirectory->setText(QStringLiteral("images/"));
    frmDirectories *dirs = FormInstance<frmDirectories>::get();
    dirs->cmdAll->click();

    tool->Command1->click();
    QCOMPARE(readAll(m_folder + QStringLiteral("/cat.htm")), catPage);
    tool->Command1->click();
    QCOMPARE(readAll(m_folder + QStringLiteral("/cat.htm")), catPage + catPage);
    QVERIFY(m_fixture.messages.isEmpty());
}

// Calling folderWith again with "work" adds files to the same folder. pic.gif and pic.jpg share
// pic.htm, with the images in list order, so the gif comes first.
void TestImageTool::twoImagesShareOnePageInListOrder()
{
    m_fixture.folderWith(QStringLiteral("work"), { "pic.jpg", "pic.gif" });
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    FormInstance<frmDirectories>::get()->cmdAll->click();
    tool->Command1->click();
    const QByteArray page = readAll(m_folder + QStringLiteral("/pic.htm"));
    QVERIFY(page.indexOf("<IMG SRC=\"pic.gif\">") > 0);
    QVERIFY(page.indexOf("<IMG SRC=\"pic.gif\">") < page.indexOf("<IMG SRC=\"pic.jpg\">"));
}

void TestImageTool::nothingSelectedWritesNothing()
{
    // Generate before the dialog was ever shown: reading its list creates it, nothing selected.
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    QVERIFY(!FormInstance<frmDirectories>::exists());
    // The click makes frmDirectories exist, and with nothing selected no file but cat.gif is left
    // in the folder and no message appears.
    tool->Command1->click();
    QVERIFY(FormInstance<frmDirectories>::exists());
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList { QStringLiteral("cat.gif") });
    QVERIFY(m_fixture.messages.isEmpty());
}

// The folder b.htm blocks only that page: one message, counted against 3 pages, gives its path and
// reason. a.htm and cat.htm are still written, cat.htm coming after the failing page.
void TestImageTool::failingPageIsReportedOnceAtTheEnd()
{
    m_fixture.folderWith(QStringLiteral("work"), { "a.gif", "b.gif" });
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("b.htm"))); // no page can be written there
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    FormInstance<frmDirectories>::get()->cmdAll->click();
    tool->Command1->click();

    QCOMPARE(m_fixture.messages.size(), 1);
    const QString text = m_fixture.messages.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("1 of 3 pages could not be written:")), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(m_folder + QStringLiteral("/b.htm"))
                 + QStringLiteral(": A folder of that name exists")),
        qPrintable(text));
    QVERIFY(QFileInfo(m_folder + QStringLiteral("/a.htm")).isFile());
    QVERIFY(QFileInfo(m_folder + QStringLiteral("/cat.htm")).isFile()); // after the failing one
}

// The export folder is removed after the selection is made. Both pages fail with the system's
// missing-folder text, and Generate does not create the folder again.
void TestImageTool::destinationGoneWritesNothing()
{
    const QString site = m_fixture.folderWith(QStringLiteral("site"), {});
    m_fixture.folderWith(QStringLiteral("work"), { "a.gif" });
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    frmDirectories *dirs = FormInstance<frmDirectories>::get();
    QVERIFY(dirs->dirExport->setPath(site).ok);
    dirs->cmdAll->click();
    QVERIFY(QDir(site).removeRecursively());

    tool->Command1->click();
    QCOMPARE(m_fixture.messages.size(), 1);
    const QString text = m_fixture.messages.first().text;
    QVERIFY2(text.startsWith(QStringLiteral("2 of 2 pages could not be written:")), qPrintable(text));
    for (const char *page : { "/a.htm", "/cat.htm" })
        QVERIFY2(text.contains(QDir::toNativeSeparators(site + QLatin1String(page))
                     + QStringLiteral(": No such file or directory")),
            qPrintable(text));
    QVERIFY(!QFileInfo::exists(site));
}

// The file-size limit reached in the middle of a Generate: the button's own path, in a child
// process whose files may not grow beyond the limit (root is held to it too).
void TestImageTool::sizeLimitMidGenerateRollsBack()
{
    m_fixture.folderWith(QStringLiteral("work"), { "a.gif", "b.gif" });
    const QString full = m_folder + QStringLiteral("/b.htm");
    const QByteArray old(900, 'o');
    {
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    FormInstance<frmDirectories>::get()->cmdAll->click();

    // The limit is set in a forked child so the test process keeps writing freely. Ignoring
    // SIGXFSZ makes a write past the limit fail with "File too large" instead of ending the
    // process. The child exits 0 only if exactly one message names b.htm with that reason; _exit
    // leaves without running the child's exit handlers.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 1000, 1000 }; // room for a new page, not for one more after 900 bytes
        ::setrlimit(RLIMIT_FSIZE, &limit);
        tool->Command1->click();
        const bool told = m_fixture.messages.size() == 1
            && m_fixture.messages.first().text.contains(
                QDir::toNativeSeparators(full) + QStringLiteral(": File too large"));
        ::_exit(told ? 0 : 1);
    }
    int status = 0;
    // The child's pages are on the shared disk, so the parent checks them: b.htm still holds its
    // 900 old bytes, and a.htm and cat.htm are complete pages that differ only in the image name.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readAll(full), old);
    QCOMPARE(readAll(m_folder + QStringLiteral("/a.htm")),
        readAll(m_folder + QStringLiteral("/cat.htm")).replace("cat.gif", "a.gif"));
    QVERIFY(readAll(m_folder + QStringLiteral("/cat.htm")).endsWith("<IMG SRC=\"cat.gif\">\r\n</BODY>\r\n</HTML>\r\n"));
}

// The image folder is removed after its files were selected. Generate writes no page, reports "No
// pages were written." once and empties the file list.
void TestImageTool::vanishedImageFolderWritesNothing()
{
    const QString images = m_fixture.folderWith(QStringLiteral("work/images"), { "x.gif", "y.jpg" });
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    frmDirectories *dirs = FormInstance<frmDirectories>::get();
    QVERIFY(dirs->dirImg->setPath(images).ok);
    dirs->cmdAll->click();
    QVERIFY(QDir(images).removeRecursively());

    tool->Command1->click();
    QCOMPARE(m_fixture.messages.size(), 1);
    QVERIFY(m_fixture.messages.first().text.contains(QStringLiteral("No pages were written.")));
    QCOMPARE(dirs->filImg->count(), 0);
    QCOMPARE(QDir(m_folder).entryList({ QStringLiteral("*.htm") }, QDir::Files), QStringList());
}

// 32800 images, past the largest signed 16-bit value, each give their own page in the site folder
// with no message, and the last page names its image.
void TestImageTool::selectionAboveSixteenBits()
{
    QStringList names;
    for (int i = 0; i < 32800; ++i)
        names.append(QStringLiteral("p%1.gif").arg(i, 5, 10, QLatin1Char('0')));
    const QString big = m_fixture.folderWith(QStringLiteral("big"), names);
    const QString site = m_fixture.folderWith(QStringLiteral("site"), {});
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    frmDirectories *dirs = FormInstance<frmDirectories>::get();
    QVERIFY(dirs->dirImg->setPath(big).ok);
    QVERIFY(dirs->dirExport->setPath(site).ok);
    dirs->cmdAll->click();
    tool->Command1->click();
    QVERIFY(m_fixture.messages.isEmpty());
    QCOMPARE(QDir(site).entryList(QDir::Files).size(), qsizetype(32800));
    QVERIFY(readAll(site + QStringLiteral("/p32799.htm")).contains("<IMG SRC=\"p32799.gif\">"));
}

void TestImageTool::directoriesDialogOutlivesTheTool()
{
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    frmDirectories *dirs = FormInstance<frmDirectories>::get();
    dirs->cmdAll->click();
    tool->close(); // the title-bar close box
    // Runs pending deferred deletions now, so the closed tool is gone before the checks. The
    // dialog stays the same instance and keeps its one selected row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FormInstance<frmImageTool>::exists());
    QVERIFY(FormInstance<frmDirectories>::exists());
    QCOMPARE(FormInstance<frmDirectories>::get(), dirs);
    QCOMPARE(dirs->filImg->selectedRows().size(), qsizetype(1));
}

void TestImageTool::escapeHidesTheTool()
{
    frmImageTool *tool = FormInstance<frmImageTool>::get();
    QWidget *focused = nullptr;
    bool activated = false;
    bool escaped = false;
    // showModal blocks in its own event loop, so the checks run from a zero-delay timer inside it
    // and report through the captured flags. Escape typed into txtDirectory must hide the tool,
    // and Command2 must have the focus when it opens. Hiding the tool if it is still visible ends
    // the modal loop, so the test can finish and fail.
    QTimer::singleShot(0, tool, [tool, &focused, &activated, &escaped] {
        activated = QTest::qWaitForWindowActive(tool);
        focused = QApplication::focusWidget();
        if (activated) {
            QTest::keyClick(tool->txtDirectory, Qt::Key_Escape);
            escaped = tool->isHidden();
        }
        if (tool->isVisible())
            tool->hide(); // let the test end, and fail
    });
    tool->showModal();
    QVERIFY2(activated, "the tool did not become active");
    QVERIFY(escaped);
    // Escape only hides the tool, so the form still exists.
    QVERIFY(FormInstance<frmImageTool>::exists());
    QCOMPARE(focused, tool->Command2);
}

// Runs the tests under a QApplication, which the widget forms need.
QTEST_MAIN(TestImageTool)
#include "tst_frmimagetool.moc"
