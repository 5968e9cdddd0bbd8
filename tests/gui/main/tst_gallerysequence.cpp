/*
 * Drives the main window's Command1 button and checks what frmImageTool shows, composes and keeps
 * across openings. init gives every test a fresh GalleryFixture as the working folder and a new
 * frmVelumarkMain. openTool queues its callback on a zero-delay timer before clicking, so the
 * callback runs while the click is still busy showing the tool, and it must close the tool for the
 * click to return. Afterwards the tests read the tool's boxes through imageTool(), and the
 * fixture's recorded messages tell whether an error box appeared.
 */
#include "GalleryFixture.h"
#include "WindowControls.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/main/BuildGalleryTexts.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/Controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using WindowControls::control;

// The main window's "&Image Gallery Tool": title check, the modal tool, and the texts composed
// again when it returns.
class TestGallerySequence : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyTitleRefusesAndCreatesNothing();
    void firstOpeningEmptiesThePlaceholderHref();
    void oldTitleStaysUntilTheToolIsClosedAgain();
    void editsDoNotSurviveAClosing();
    void closeBoxRecreatesTheToolHidden();

private:
    // Presses the main window's button; while the tool is shown, during() runs and closes it.
    void openTool(const std::function<void(frmImageTool *)> &during);

    GalleryFixture m_fixture;
    frmVelumarkMain *m_main = nullptr;
};

void TestGallerySequence::init()
{
    m_fixture.setUp();
    // From here on, relative paths the program uses resolve inside the fixture folder.
    QVERIFY(QDir::setCurrent(m_fixture.path()));
    m_main = new frmVelumarkMain;
}

void TestGallerySequence::cleanup()
{
    m_fixture.tearDown();
}

void TestGallerySequence::openTool(const std::function<void(frmImageTool *)> &during)
{
    // The timer fires only once an event loop runs, which is the one the shown tool spins; with
    // m_main as context, the call is dropped if the window is gone.
    QTimer::singleShot(0, m_main, [this, during] { during(m_main->imageTool().get()); });
    control<QPushButton>(m_main, QStringLiteral("Command1"))->click();
}

void TestGallerySequence::emptyTitleRefusesAndCreatesNothing()
{
    // The title box is left as created, so the title check refuses: one message, no tool, and
    // txtBaseHref keeps its placeholder.
    control<QPushButton>(m_main, QStringLiteral("Command1"))->click();
    QCOMPARE(m_fixture.messages.size(), 1);
    QCOMPARE(m_fixture.messages.first().title, QStringLiteral("Error Message"));
    QCOMPARE(m_fixture.messages.first().text, QStringLiteral("Please add a title."));
    QVERIFY(!m_main->imageTool().exists());
    QCOMPARE(control<QLineEdit>(m_main, QStringLiteral("txtBaseHref"))->text(), QStringLiteral("http://"));
}

void TestGallerySequence::firstOpeningEmptiesThePlaceholderHref()
{
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral(" "));
    // The sentinel makes the comparison below fail if the callback never ran.
    QString hrefWhileShown = QStringLiteral("unset");
    bool shown = false;
    openTool([&](frmImageTool *tool) {
        shown = tool->isVisible();
        hrefWhileShown = control<QLineEdit>(m_main, QStringLiteral("txtBaseHref"))->text();
        control<QPushButton>(tool, QStringLiteral("Command2"))->click();
    });
    QVERIFY(shown); // a title of blanks passes
    QCOMPARE(hrefWhileShown, QString());
    QVERIFY(m_fixture.messages.isEmpty());
    QVERIFY(!control<MultiLineTextBox>(m_main->imageTool().get(), QStringLiteral("txtBefore"))
            ->text()
            .contains(QStringLiteral("BASE")));
}

void TestGallerySequence::oldTitleStaysUntilTheToolIsClosedAgain()
{
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    QString before;
    const auto look = [&](frmImageTool *tool) {
        before = control<MultiLineTextBox>(tool, QStringLiteral("txtBefore"))->text();
        control<QPushButton>(tool, QStringLiteral("Command2"))->click();
    };
    openTool(look);
    // The texts are composed when the tool closes, so after this first closing txtBefore carries
    // the title "Home" and txtAfter just ends the page.
    QVERIFY(before.contains(QStringLiteral("<TITLE>Home</TITLE>\r\n")));
    QCOMPARE(control<MultiLineTextBox>(m_main->imageTool().get(), QStringLiteral("txtAfter"))->text(),
        QStringLiteral("</BODY>\r\n</HTML>"));

    // The title changes while the tool is closed. The next showing still holds the texts composed
    // with "Home", and only its closing composes them with "Away", which the third showing
    // displays.
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Away"));
    openTool(look);
    QVERIFY(before.contains(QStringLiteral("<TITLE>Home</TITLE>")));
    openTool(look);
    QVERIFY(before.contains(QStringLiteral("<TITLE>Away</TITLE>")));
    // The third closing finds the title unchanged, so the text composed again equals what was
    // shown.
    QCOMPARE(control<MultiLineTextBox>(m_main->imageTool().get(), QStringLiteral("txtBefore"))->text(), before);
}

void TestGallerySequence::editsDoNotSurviveAClosing()
{
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    // Edits to txtBefore and txtAfter are replaced when the tool closes and the texts are composed
    // anew from the HTML start; the folder typed into txtDirectory stays.
    openTool([](frmImageTool *tool) {
        control<MultiLineTextBox>(tool, QStringLiteral("txtBefore"))->setText(QStringLiteral("edited"));
        control<MultiLineTextBox>(tool, QStringLiteral("txtAfter"))->setText(QStringLiteral("edited too"));
        control<QLineEdit>(tool, QStringLiteral("txtDirectory"))->setText(QStringLiteral("images/"));
        control<QPushButton>(tool, QStringLiteral("Command2"))->click();
    });
    frmImageTool *tool = m_main->imageTool().get();
    QVERIFY(control<MultiLineTextBox>(tool, QStringLiteral("txtBefore"))
            ->text()
            .contains(QStringLiteral("<TITLE>Home</TITLE>\r\n")));
    QVERIFY(
        control<MultiLineTextBox>(tool, QStringLiteral("txtBefore"))->text().startsWith(QStringLiteral("<HTML>\r\n")));
    QCOMPARE(control<MultiLineTextBox>(tool, QStringLiteral("txtAfter"))->text(), QStringLiteral("</BODY>\r\n</HTML>"));
    QCOMPARE(control<QLineEdit>(tool, QStringLiteral("txtDirectory"))->text(),
        QStringLiteral("images/")); // kept for the next showing
}

void TestGallerySequence::closeBoxRecreatesTheToolHidden()
{
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    frmImageTool *first = nullptr;
    // Closing with close() instead of Command2 discards this tool. imageTool() then holds a new,
    // hidden one with an empty folder box, whose texts are composed from the title as changed
    // during the showing.
    openTool([&](frmImageTool *tool) {
        first = tool;
        control<QLineEdit>(tool, QStringLiteral("txtDirectory"))->setText(QStringLiteral("images/"));
        control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Later"));
        tool->close();
    });
    QVERIFY(first && first->isDiscarded());
    QVERIFY(m_main->imageTool().exists());
    frmImageTool *tool = m_main->imageTool().get();
    QVERIFY(tool != first);
    QVERIFY(!tool->isVisible());
    QCOMPARE(control<QLineEdit>(tool, QStringLiteral("txtDirectory"))->text(), QString());
    QVERIFY(control<MultiLineTextBox>(tool, QStringLiteral("txtBefore"))
            ->text()
            .contains(QStringLiteral("<TITLE>Later</TITLE>")));
}

QTEST_MAIN(TestGallerySequence)
#include "tst_gallerysequence.moc"
