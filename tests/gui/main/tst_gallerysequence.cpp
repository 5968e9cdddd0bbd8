#include "GalleryFixture.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/main/BuildGalleryTexts.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/shell/Controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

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
    QVERIFY(QDir::setCurrent(m_fixture.path()));
    m_main = new frmVelumarkMain;
}

void TestGallerySequence::cleanup()
{
    m_fixture.tearDown();
}

void TestGallerySequence::openTool(const std::function<void(frmImageTool *)> &during)
{
    QTimer::singleShot(0, m_main, [this, during] { during(m_main->imageTool().get()); });
    m_main->Command1->click();
}

void TestGallerySequence::emptyTitleRefusesAndCreatesNothing()
{
    m_main->Command1->click();
    QCOMPARE(m_fixture.messages.size(), 1);
    QCOMPARE(m_fixture.messages.first().title, QStringLiteral("Error Message"));
    QCOMPARE(m_fixture.messages.first().text, QStringLiteral("Please add a title."));
    QVERIFY(!m_main->imageTool().exists());
    QCOMPARE(m_main->txtBaseHref->text(), QStringLiteral("http://"));
}

void TestGallerySequence::firstOpeningEmptiesThePlaceholderHref()
{
    m_main->txtTitle->setText(QStringLiteral(" "));
    QString hrefWhileShown = QStringLiteral("unset");
    bool shown = false;
    openTool([&](frmImageTool *tool) {
        shown = tool->isVisible();
        hrefWhileShown = m_main->txtBaseHref->text();
        tool->Command2->click();
    });
    QVERIFY(shown); // a title of blanks passes
    QCOMPARE(hrefWhileShown, QString());
    QVERIFY(m_fixture.messages.isEmpty());
    QVERIFY(!m_main->imageTool().get()->txtBefore->text().contains(QStringLiteral("BASE")));
}

void TestGallerySequence::oldTitleStaysUntilTheToolIsClosedAgain()
{
    m_main->txtTitle->setText(QStringLiteral("Home"));
    QString before;
    const auto look = [&](frmImageTool *tool) {
        before = tool->txtBefore->text();
        tool->Command2->click();
    };
    openTool(look);
    QVERIFY(before.contains(QStringLiteral("<TITLE>Home</TITLE>\r\n")));
    QCOMPARE(m_main->imageTool().get()->txtAfter->text(), QStringLiteral("</BODY>\r\n</HTML>"));

    m_main->txtTitle->setText(QStringLiteral("Away"));
    openTool(look);
    QVERIFY(before.contains(QStringLiteral("<TITLE>Home</TITLE>")));
    openTool(look);
    QVERIFY(before.contains(QStringLiteral("<TITLE>Away</TITLE>")));
    QCOMPARE(m_main->imageTool().get()->txtBefore->text(), before);
}

void TestGallerySequence::editsDoNotSurviveAClosing()
{
    m_main->txtTitle->setText(QStringLiteral("Home"));
    openTool([](frmImageTool *tool) {
        tool->txtBefore->setText(QStringLiteral("edited"));
        tool->txtAfter->setText(QStringLiteral("edited too"));
        tool->txtDirectory->setText(QStringLiteral("images/"));
        tool->Command2->click();
    });
    frmImageTool *tool = m_main->imageTool().get();
    QVERIFY(tool->txtBefore->text().contains(QStringLiteral("<TITLE>Home</TITLE>\r\n")));
    QVERIFY(tool->txtBefore->text().startsWith(QStringLiteral("<HTML>\r\n")));
    QCOMPARE(tool->txtAfter->text(), QStringLiteral("</BODY>\r\n</HTML>"));
    QCOMPARE(tool->txtDirectory->text(), QStringLiteral("images/")); // kept for the next showing
}

void TestGallerySequence::closeBoxRecreatesTheToolHidden()
{
    m_main->txtTitle->setText(QStringLiteral("Home"));
    frmImageTool *first = nullptr;
    openTool([&](frmImageTool *tool) {
        first = tool;
        tool->txtDirectory->setText(QStringLiteral("images/"));
        m_main->txtTitle->setText(QStringLiteral("Later"));
        tool->close();
    });
    QVERIFY(first && first->isDiscarded());
    QVERIFY(m_main->imageTool().exists());
    frmImageTool *tool = m_main->imageTool().get();
    QVERIFY(tool != first);
    QVERIFY(!tool->isVisible());
    QCOMPARE(tool->txtDirectory->text(), QString());
    QVERIFY(tool->txtBefore->text().contains(QStringLiteral("<TITLE>Later</TITLE>")));
}

QTEST_MAIN(TestGallerySequence)
#include "tst_gallerysequence.moc"
