#include "GalleryFixture.h"
#include "OwnedWindows.h"
#include "WindowControls.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkAbout.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/widgets/ColorLabel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

// Windows on the screens people have: a 1024 x 600 netbook and a 1366 x 768 laptop, side by side
// (small-screens.json). With a large desktop font a window never grows past its screen; what does
// not fit scrolls, and every button is reached by keyboard and scrolled into view. What the user
// types and what the machine holds never change a window's size, and a live change of font or
// palette leaves every colour swatch showing its colour.
class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowsFitTheirScreen_data();
    void windowsFitTheirScreen();
    void userTextKeepsTheSize_data();
    void userTextKeepsTheSize();
    void swatchesKeepTheirColour_data();
    void swatchesKeepTheirColour();
    void growingWindowStaysOnItsScreen();
    void shrinkingWindowKeepsTheFocusInView();

private:
    FormWindow *open(const QString &form, const QString &screen = QString());

    GalleryFixture m_fixture;
    std::unique_ptr<frmVelumarkMain> m_main;
    QFont m_startFont;
    QPalette m_startPalette;
};

namespace {

const char *const forms[]
    = { "frmVelumarkMain", "frmColorPicker", "frmDirectories", "frmImageTool", "frmVelumarkAbout" };

// The buttons that end or start what a window is for: they must always be within reach.
QStringList mainButtons(const QString &form)
{
    if (form == QLatin1String("frmVelumarkMain"))
        return { "cmdGenerate", "cmdAbout", "Command1", "cmdExit" };
    if (form == QLatin1String("frmColorPicker"))
        return { "cmdOK", "cmdCancel" };
    if (form == QLatin1String("frmDirectories"))
        return { "cmdOk", "cmdCancel", "cmdAll", "cmdNone" };
    if (form == QLatin1String("frmImageTool"))
        return { "Command1", "cmdDirectories", "Command2" };
    return { "Command1" };
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// Whether `control` is shown whole in its window: inside the scrolled area's viewport where the
// window scrolls, and inside the window's screen.
bool shownWhole(const FormWindow *window, const QWidget *control)
{
    const auto *area = window->findChild<QScrollArea *>(QStringLiteral("formArea"));
    const QRect inViewport(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    return area->viewport()->rect().contains(inViewport) && window->screen()->availableGeometry().contains(onScreen);
}

} // namespace

void TestScreenFit::initTestCase()
{
    AppLook::apply(*qApp);
    m_startFont = QApplication::font();
    m_startPalette = QApplication::palette();
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestScreenFit::init()
{
    m_fixture.setUp();
    QVERIFY(QDir::setCurrent(m_fixture.path()));
}

void TestScreenFit::cleanup()
{
    m_main.reset();
    WindowControls::deleteWindows();
    m_fixture.tearDown();
    QApplication::setFont(m_startFont);
    QApplication::setPalette(m_startPalette);
}

// Opens `form` with the main window on `screen` (the main window's stored place is on the first).
FormWindow *TestScreenFit::open(const QString &form, const QString &screen)
{
    m_main = std::make_unique<frmVelumarkMain>();
    WindowControls::control<QLineEdit>(m_main.get(), QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    m_main->show();
    if (!QTest::qWaitForWindowExposed(m_main.get()))
        return nullptr;
    if (QScreen *target = screenNamed(screen); target && target != m_main->screen()) {
        m_main->move(target->availableGeometry().topLeft() + QPoint(30, 45));
        if (!QTest::qWaitFor([this, target] { return m_main->screen() == target; }))
            return nullptr;
    }
    FormWindow *shown = OwnedWindows::named(*m_main, form);
    if (shown != m_main.get()) {
        shown->show();
        if (!QTest::qWaitForWindowExposed(shown))
            return nullptr;
    }
    shown->activateWindow();
    if (!QTest::qWaitForWindowActive(shown))
        return nullptr;
    return shown;
}

void TestScreenFit::windowsFitTheirScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("form");

    for (const char *screen : { "small", "laptop" }) {
        for (int points : { 14, 20, 24 }) {
            for (const char *form : forms)
                QTest::addRow("%s %d %s", screen, points, form) << screen << points << form;
        }
    }
}

// The window inside its screen, frame included; every control reachable (scrolled into view when
// the window scrolls), and every main button reached by Tab and then shown whole.
void TestScreenFit::windowsFitTheirScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, points);
    QFETCH(QString, form);

    if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        QSKIP("font family not installed (tools/packages-test.txt)");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    FormWindow *window = open(form, screen);
    QVERIFY(window);
    QCOMPARE(window->screen()->name(), screen);
    QVERIFY2(window->screen()->availableGeometry().contains(window->frameGeometry()),
        qPrintable(QStringLiteral("%1x%2 at %3,%4")
                .arg(window->frameGeometry().width())
                .arg(window->frameGeometry().height())
                .arg(window->x())
                .arg(window->y())));

    auto *area = WindowControls::control<QScrollArea>(window, QStringLiteral("formArea"));
    const QList<QWidget *> controls = area->widget()->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->objectName().isEmpty() || !control->isEnabled() || !control->isVisibleTo(window))
            continue;
        area->ensureWidgetVisible(control, 0, 0);
        // A control larger than the viewport (a long list) shows its beginning at least.
        const QRect inViewport(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(area->viewport()->rect().intersects(inViewport), qPrintable(control->objectName()));
    }

    for (const QString &name : mainButtons(form)) {
        auto *button = WindowControls::control<QPushButton>(window, name);
        // Tab from wherever the focus is until the button has it: never more than a window's
        // controls.
        for (int step = 0; step < 40 && !button->hasFocus(); ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(button->hasFocus(), qPrintable(name));
        QVERIFY2(shownWhole(window, button), qPrintable(name));
    }
}

void TestScreenFit::userTextKeepsTheSize_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("points"); // 0: the compact font

    for (int points : { 0, 14 }) {
        for (const char *form : forms)
            QTest::addRow("%s %d pt", form, points) << form << points;
    }
}

// 500 characters in every one-line box and a volume with a 60-character label, then a live font
// change: every window keeps the size it has without them.
void TestScreenFit::userTextKeepsTheSize()
{
    QFETCH(QString, form);
    QFETCH(int, points);

    const QFont font = points ? QFont(QStringLiteral("DejaVu Sans"), points) : m_startFont;
    QApplication::setFont(font);
    FormWindow *window = open(form);
    QVERIFY(window);
    const QSize plain = window->size();
    window->hide();
    m_main.reset();
    WindowControls::deleteWindows();

    Volumes::setOverride(
        QList<Volume> { { QStringLiteral("/"), QString() }, { m_fixture.path(), QString(60, QLatin1Char('W')) } });
    window = open(form);
    QVERIFY(window);
    QList<QLineEdit *> boxes = m_main->findChildren<QLineEdit *>();
    boxes += window->findChildren<QLineEdit *>();
    for (QLineEdit *box : boxes)
        box->setText(QString(500, QLatin1Char('W')));
    QApplication::processEvents();
    QCOMPARE(window->size(), plain);

    // A live change, there and back: the window is measured afresh, still without the texts.
    QApplication::setFont(QFont(font.family(), font.pointSize() + 1));
    QApplication::setFont(font);
    QTRY_COMPARE(window->size(), plain);
}

void TestScreenFit::swatchesKeepTheirColour_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("change");

    for (const char *change : { "font", "palette", "both" }) {
        for (const char *swatch : { "lblBgColor", "lblTextColor", "lblAlinkColor", "lblLinkColor", "lblVlinkColor" })
            QTest::addRow("%s %s", swatch, change) << "frmVelumarkMain" << swatch << change;
        QTest::addRow("lblResultColor %s", change) << "frmColorPicker"
                                                   << "lblResultColor" << change;
    }
}

// A desktop that turns dark at sunset, or a new font applied while the program runs: each swatch
// still shows its colour, drawn from its own state.
void TestScreenFit::swatchesKeepTheirColour()
{
    QFETCH(QString, form);
    QFETCH(QString, swatch);
    QFETCH(QString, change);

    FormWindow *window = open(form);
    QVERIFY(window);
    if (auto *picker = qobject_cast<frmColorPicker *>(window)) {
        WindowControls::control<QScrollBar>(picker, QStringLiteral("hsbRed"))->setValue(0x12);
        WindowControls::control<QScrollBar>(picker, QStringLiteral("hsbGreen"))->setValue(0x9A);
        WindowControls::control<QScrollBar>(picker, QStringLiteral("hsbBlue"))->setValue(0xCD);
    }
    auto *label = WindowControls::control<ColorLabel>(window, swatch);
    const QColor colour = label->color();

    if (change != QLatin1String("palette"))
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    if (change != QLatin1String("font")) {
        QPalette dark(QColor(0xEE, 0xEE, 0xEE), QColor(0x35, 0x35, 0x35));
        QApplication::setPalette(dark);
    }
    QApplication::processEvents();
    const QImage pixels = label->grab().toImage();
    QVERIFY(pixels.width() > 4 && pixels.height() > 4);
    QCOMPARE(QColor(pixels.pixel(pixels.rect().center())), colour);
    QCOMPARE(QColor(pixels.pixel(2, 2)), colour);
    QCOMPARE(label->color(), colour);
}

// A window that grows while open (a larger font) is moved back inside its screen, frame included.
void TestScreenFit::growingWindowStaysOnItsScreen()
{
    FormWindow *window = open(QStringLiteral("frmVelumarkMain"), QStringLiteral("laptop"));
    QVERIFY(window);
    const QRect area = window->screen()->availableGeometry();
    window->move(area.topLeft() + QPoint(500, 300));
    QTRY_COMPARE(window->pos(), area.topLeft() + QPoint(500, 300));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    QTRY_VERIFY(window->width() > 1000);
    QTRY_VERIFY2(area.contains(window->frameGeometry()),
        qPrintable(QStringLiteral("%1x%2 at %3,%4")
                .arg(window->width())
                .arg(window->height())
                .arg(window->x())
                .arg(window->y())));
    // The colour dialog opened from it is inside the screen too.
    FormWindow *picker = m_main->colorPicker().get();
    picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QVERIFY(area.contains(picker->frameGeometry()));
}

// A window that shrinks while open (moved to a smaller screen; under X11 also when the window
// manager tells its frame only after the showing) keeps the focused control in view: About's OK,
// scrolled into view on the laptop screen, is still whole on the small one.
void TestScreenFit::shrinkingWindowKeepsTheFocusInView()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        QSKIP("font family not installed (tools/packages-test.txt)");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    FormWindow *window = open(QStringLiteral("frmVelumarkAbout"), QStringLiteral("laptop"));
    QVERIFY(window);
    auto *ok = WindowControls::control<QPushButton>(window, QStringLiteral("Command1"));
    QTRY_VERIFY(ok->hasFocus());
    QVERIFY(shownWhole(window, ok));
    const int laptopHeight = window->height();

    QScreen *small = screenNamed(QStringLiteral("small"));
    QVERIFY(small);
    window->move(small->availableGeometry().topLeft() + QPoint(10, 10));
    QTRY_COMPARE(window->screen(), small);
    QTRY_VERIFY(window->height() < laptopHeight);
    QVERIFY(ok->hasFocus());
    QTRY_VERIFY2(shownWhole(window, ok),
        qPrintable(QStringLiteral("OK at %1 in a viewport of %2")
                .arg(ok->mapTo(window, QPoint(0, 0)).y())
                .arg(window->height())));
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
