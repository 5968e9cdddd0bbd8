#include "WindowControls.h"
#include "gui/color/frmColorPicker.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkMain.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <memory>

// Where windows open on a desktop of two screens, 1600 x 1200 at the left and 1280 x 1024 at the
// right: the main window at its stored place, the colour dialog (stored 100, 113 pixels from it)
// beside the main window wherever that went, inside the main window's screen. The test platform
// draws a frame of 2 pixels around each window: the dialog takes 374 x 178 pixels of its screen.
class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dialogFollowsTheMainWindow_data();
    void dialogFollowsTheMainWindow();
    void mainWindowOpensInsideItsScreen();

private:
    std::unique_ptr<frmVelumarkMain> m_main;
};

void TestWindowPlacement::initTestCase()
{
    AppLook::apply(*qApp);
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestWindowPlacement::cleanup()
{
    m_main.reset();
    WindowControls::deleteWindows();
}

void TestWindowPlacement::dialogFollowsTheMainWindow_data()
{
    QTest::addColumn<QPoint>("mainAt"); // null: where it opened
    QTest::addColumn<QPoint>("dialogAt");
    QTest::addColumn<QString>("screen");

    QTest::newRow("stored places") << QPoint() << QPoint(130, 158) << "left";
    QTest::newRow("main moved") << QPoint(600, 400) << QPoint(700, 513) << "left";
    QTest::newRow("would stick out at the right") << QPoint(1202, 744) << QPoint(1226, 857) << "left";
    QTest::newRow("would stick out right and below") << QPoint(1300, 1000) << QPoint(1226, 990) << "left";
    QTest::newRow("main on the right screen") << QPoint(1700, 100) << QPoint(1800, 213) << "right";
    QTest::newRow("right screen, would stick out below") << QPoint(2400, 800) << QPoint(2500, 814) << "right";
    QTest::newRow("main mostly on the right screen") << QPoint(1450, 300) << QPoint(1600, 413) << "right";
}

void TestWindowPlacement::dialogFollowsTheMainWindow()
{
    QFETCH(QPoint, mainAt);
    QFETCH(QPoint, dialogAt);
    QFETCH(QString, screen);

    m_main = std::make_unique<frmVelumarkMain>();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QCOMPARE(m_main->pos(), QPoint(30, 45));
    if (!mainAt.isNull()) {
        m_main->move(mainAt);
        QTRY_COMPARE(m_main->pos(), mainAt);
    }
    frmColorPicker *dialog = m_main->colorPicker().get();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->pos(), dialogAt);
    QCOMPARE(dialog->screen()->name(), screen);
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
}

// A window whose stored place would put it partly off its screen opens inside it.
void TestWindowPlacement::mainWindowOpensInsideItsScreen()
{
    FormWindow window(QStringLiteral("frmProbe"), QStringLiteral("Probe"), QPoint(23000, 17000), QSize(6000, 3000),
        FormWindow::Kind::Main);
    QCOMPARE(window.pos(), QPoint(1533, 1133));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pos(), QPoint(1196, 996)); // 404 x 204 with its frame
    QCOMPARE(window.screen()->name(), QStringLiteral("left"));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
