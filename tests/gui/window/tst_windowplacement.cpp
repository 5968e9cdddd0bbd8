#include "WindowControls.h"
#include "gui/color/frmColorPicker.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkMain.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QTest>

#include <cstdlib>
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
    void offsetGrowsWithTheMainWindow_data();
    void offsetGrowsWithTheMainWindow();

private:
    std::unique_ptr<frmVelumarkMain> m_main;
    QFont m_startFont;
};

void TestWindowPlacement::initTestCase()
{
    AppLook::apply(*qApp);
    m_startFont = QApplication::font();
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestWindowPlacement::cleanup()
{
    m_main.reset();
    WindowControls::deleteWindows();
    QApplication::setFont(m_startFont);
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

void TestWindowPlacement::offsetGrowsWithTheMainWindow_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QPoint>("mainAt"); // null: where it opened

    for (int points : { 14, 20 }) {
        QTest::addRow("%d pt", points) << points << QPoint();
        QTest::addRow("%d pt, main moved", points) << points << QPoint(200, 150);
    }
}

// With a desktop font larger than the design's the main window grows, and the colour dialog's
// stored offset of 100, 113 pixels grows with it, in the same proportion as the main window's
// 577 x 331 pixels of controls did; the same before and after the main window is moved.
void TestWindowPlacement::offsetGrowsWithTheMainWindow()
{
    QFETCH(int, points);
    QFETCH(QPoint, mainAt);

    if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        QSKIP("font family not installed (tools/packages-test.txt)");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    m_main = std::make_unique<frmVelumarkMain>();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // The laid-out controls; the window may be smaller, where they scroll.
    const QWidget *form = m_main->findChild<QWidget *>(QStringLiteral("form"));
    QVERIFY(form);
    QVERIFY(form->width() > 577 * 3 / 2);
    if (!mainAt.isNull()) {
        m_main->move(mainAt);
        QTRY_COMPARE(m_main->pos(), mainAt);
    }
    frmColorPicker *dialog = m_main->colorPicker().get();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
    const QPoint offset = dialog->pos() - m_main->pos();
    const QPoint grown(qRound(100.0 * form->width() / 577), qRound(113.0 * form->height() / 331));
    // Each is rounded to pixels on its own: a pixel or two apart.
    QVERIFY2(std::abs(offset.x() - grown.x()) <= 2 && std::abs(offset.y() - grown.y()) <= 2,
        qPrintable(QStringLiteral("offset %1,%2, main window grown to %3,%4")
                .arg(offset.x())
                .arg(offset.y())
                .arg(grown.x())
                .arg(grown.y())));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
