/*
 * Checks the FocusStyle proxy that AppLook::apply puts over the application's style. Most tests
 * choose a style and palette, apply the look, build a fresh main window through shown() and grab
 * pixels of a named control, comparing them with and without focus through FocusCheck and
 * FocusStyle::contrastRatio. edgesFaint and styleOverride call FocusStyle directly without showing
 * a window. init enters the gallery fixture's directory; cleanup destroys the main window, tears
 * down the fixture and restores the style's standard palette, so every data row starts from the
 * same application state.
 */
#include "FocusCheck.h"
#include "GalleryFixture.h"
#include "OwnedWindows.h"
#include "WindowControls.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/look/AppLook.h"
#include "gui/look/FocusStyle.h"
#include "gui/main/frmVelumarkMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

// The user's style under the program's proxy: the focus mark on any style, and field edges that
// show in a high-contrast palette.
class TestFocusStyle : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void edgesFaint_data();
    void edgesFaint();
    void usersStyleKeepsTheFocusMark_data();
    void usersStyleKeepsTheFocusMark();
    void styleOverride();
    void highContrastEdges_data();
    void highContrastEdges();
    void markAndEdgeContrast_data();
    void markAndEdgeContrast();

private:
    FormWindow *shown(const QString &form);

    GalleryFixture m_fixture;
    // Owns the main window and its forms; each shown() call replaces it, and cleanup resets it
    // before the fixture is torn down.
    std::unique_ptr<frmVelumarkMain> m_main;
};

void TestFocusStyle::init()
{
    m_fixture.setUp();
    QVERIFY(QDir::setCurrent(m_fixture.path()));
}

void TestFocusStyle::cleanup()
{
    m_main.reset();
    m_fixture.tearDown();
    // A palette set through QApplication outlives the test, so it is put back here for the next
    // row.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

FormWindow *TestFocusStyle::shown(const QString &form)
{
    m_main = std::make_unique<frmVelumarkMain>();
    // Forms are looked up by name among the windows the main form owns.
    FormWindow *window = OwnedWindows::named(*m_main, form);
    window->show();
    window->activateWindow();
    // Returns nullptr when the window never becomes active, so the caller's QVERIFY fails instead
    // of grabbing an inactive window.
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void TestFocusStyle::edgesFaint_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("faint");

    // The two light windows give false and the two dark ones true.
    QTest::newRow("light grey") << QColor(0xEF, 0xEF, 0xEF) << false;
    QTest::newRow("white") << QColor(Qt::white) << false;
    QTest::newRow("black") << QColor(Qt::black) << true;
    QTest::newRow("dark grey") << QColor(0x35, 0x35, 0x35) << true;
}

void TestFocusStyle::edgesFaint()
{
    QFETCH(QColor, window);
    QFETCH(bool, faint);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    QCOMPARE(FocusStyle::edgesFaint(palette), faint);
}

void TestFocusStyle::usersStyleKeepsTheFocusMark_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << "Fusion";
    QTest::newRow("Windows") << "Windows";
}

// The style Qt was given is the one under the proxy, and the proxy's focus mark still shows.
void TestFocusStyle::usersStyleKeepsTheFocusMark()
{
    QFETCH(QString, style);
    // The style is set before AppLook::apply so the proxy wraps it; baseStyle must then report the
    // same name, compared in lower case.
    QApplication::setStyle(QStyleFactory::create(style));
    AppLook::apply(*qApp);
    const auto *proxy = qobject_cast<const FocusStyle *>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name().toLower(), style.toLower());

    FormWindow *picker = shown(QStringLiteral("frmColorPicker"));
    QVERIFY(picker);
    auto *bar = picker->findChild<QWidget *>(QStringLiteral("hsbRed"));
    auto *list = picker->findChild<QWidget *>(QStringLiteral("cmbBasicColors"));
    // Focus is moved both ways, from slider to list and back, and each move must show on the edge.
    QVERIFY(FocusCheck::edgeShowsFocus(bar, list));
    QVERIFY(FocusCheck::edgeShowsFocus(list, bar));
}

// Run a second time with QT_STYLE_OVERRIDE=Windows (tests/gui/look/CMakeLists.txt).
void TestFocusStyle::styleOverride()
{
    const QString chosen = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    // Skipped in a plain run, where no style was chosen through the environment.
    if (chosen.isEmpty())
        QSKIP("runs with QT_STYLE_OVERRIDE set");
    AppLook::apply(*qApp);
    const auto *proxy = qobject_cast<const FocusStyle *>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name().toLower(), chosen.toLower());
}

void TestFocusStyle::highContrastEdges_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");

    QTest::newRow("text box") << "frmVelumarkMain"
                              << "txtHttpEquiv";
    QTest::newRow("disabled text box") << "frmVelumarkMain"
                                       << "txtBgImage";
    QTest::newRow("multi-line box") << "frmVelumarkMain"
                                    << "txtKeywords";
    QTest::newRow("check box") << "frmVelumarkMain"
                               << "chkIsIndex";
    QTest::newRow("drop-down") << "frmColorPicker"
                               << "cmbBasicColors";
    QTest::newRow("slider") << "frmColorPicker"
                            << "hsbBlue";
    QTest::newRow("number field") << "frmColorPicker"
                                  << "txtBlue";
    QTest::newRow("folder list") << "frmDirectories"
                                 << "dirExport";
    QTest::newRow("file list") << "frmDirectories"
                               << "filImg";
}

// Black window and fields, white text, yellow highlight: every field shows an edge that differs
// from the window without the focus, the disabled one another than the enabled ones.
void TestFocusStyle::highContrastEdges()
{
    QFETCH(QString, form);
    QFETCH(QString, control);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AppLook::apply(*qApp);
    // Same palette as contrastPalette, plus a grey disabled WindowText so the disabled box has a
    // dimmer colour to draw.
    QPalette contrast(Qt::white, Qt::black, Qt::white, QColor(0xC0, 0xC0, 0xC0), QColor(0xC0, 0xC0, 0xC0), Qt::white,
        Qt::white, Qt::black, Qt::black);
    contrast.setColor(QPalette::Highlight, Qt::yellow);
    contrast.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    QApplication::setPalette(contrast);

    FormWindow *window = shown(form);
    QVERIFY(window);
    QWidget *field = window->findChild<QWidget *>(control);
    QVERIFY(field);
    // If the control starts with focus, focus goes to the next widget in the chain so the grab
    // shows the edge without the mark.
    if (field->hasFocus()) {
        QWidget *next = field->nextInFocusChain();
        next->setFocus();
        QTRY_VERIFY(next->hasFocus());
    }
    QImage image = field->grab().toImage();
    // For a check box only the indicator square is measured, not the label beside it.
    if (auto *box = qobject_cast<QCheckBox *>(field)) {
        QStyleOptionButton option;
        option.initFrom(box);
        image = image.copy(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box));
    }
    const QList<QRgb> edge = FocusCheck::edge(image);
    const QRgb background = qRgb(0, 0, 0);
    // A pixel shows when its grey level is more than 60 above the black background's.
    const auto shows
        = std::count_if(edge.cbegin(), edge.cend(), [&](QRgb pixel) { return qGray(pixel) - qGray(background) > 60; });
    // At least a third of the ring (a dashed edge has gaps).
    QVERIFY2(shows * 3 >= edge.size(), qPrintable(QStringLiteral("%1 of %2").arg(shows).arg(edge.size())));
    // The disabled box's edge is dimmer than any enabled one's.
    const int brightest = qGray(
        *std::max_element(edge.cbegin(), edge.cend(), [](QRgb one, QRgb other) { return qGray(one) < qGray(other); }));
    // The brightest edge pixel splits the cases at grey level 180: at or above for enabled
    // controls, below for the disabled one.
    if (field->isEnabled())
        QVERIFY(brightest >= 180);
    else
        QVERIFY(brightest < 180);
}

namespace {

QPalette darkPalette()
{
    // Pale text on a dark grey window, with darker fields and a blue highlight.
    QPalette dark(QColor(0xEE, 0xEE, 0xEE), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

QPalette contrastPalette()
{
    QPalette contrast(Qt::white, Qt::black, Qt::white, QColor(0xC0, 0xC0, 0xC0), QColor(0xC0, 0xC0, 0xC0), Qt::white,
        Qt::white, Qt::black, Qt::black);
    contrast.setColor(QPalette::Highlight, Qt::yellow);
    return contrast;
}

// The pixels half-way along each side of `image`, `depth` pixels in from its edge.
QList<QPoint> sideMiddles(const QImage &image, int depth)
{
    // For a 20 by 10 image at depth 1 the points are (1,5), (18,5), (10,1) and (10,8).
    const int w = image.width();
    const int h = image.height();
    return { { depth, h / 2 }, { w - 1 - depth, h / 2 }, { w / 2, depth }, { w / 2, h - 1 - depth } };
}

} // namespace

void TestFocusStyle::markAndEdgeContrast_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");

    // Every control runs under all three palettes, 27 rows named like "dark txtBlue".
    const QList<std::pair<const char *, const char *>> controls { { "frmVelumarkMain", "txtHttpEquiv" },
        { "frmVelumarkMain", "txtKeywords" }, { "frmVelumarkMain", "cmdGenerate" }, { "frmVelumarkMain", "chkIsIndex" },
        { "frmColorPicker", "cmbBasicColors" }, { "frmColorPicker", "hsbBlue" }, { "frmColorPicker", "txtBlue" },
        { "frmDirectories", "dirExport" }, { "frmDirectories", "filImg" } };
    for (const char *palette : { "light", "dark", "contrast" }) {
        for (const auto &[form, control] : controls)
            QTest::addRow("%s %s", palette, control) << palette << form << control;
    }
}

// WCAG 2.2 from the grabbed pixels, under Fusion: the focus mark has 3:1 against the same pixels
// without the focus and against the window; the control's edge 3:1 against the window; a slider's
// thumb 3:1 against its groove.
void TestFocusStyle::markAndEdgeContrast()
{
    QFETCH(QString, palette);
    QFETCH(QString, form);
    QFETCH(QString, control);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    AppLook::apply(*qApp);
    // Any palette name other than dark or contrast uses the style's standard palette.
    if (palette == QLatin1String("dark"))
        QApplication::setPalette(darkPalette());
    else if (palette == QLatin1String("contrast"))
        QApplication::setPalette(contrastPalette());
    else
        QApplication::setPalette(QApplication::style()->standardPalette());
    const QColor window = QApplication::palette().color(QPalette::Window);

    FormWindow *shownWindow = shown(form);
    QVERIFY(shownWindow);
    QWidget *field = shownWindow->findChild<QWidget *>(control);
    QVERIFY(field);
    // The thumb is set to a fixed value before both grabs, so both images and the thumb check see
    // the same thumb position.
    if (auto *bar = qobject_cast<QScrollBar *>(field))
        bar->setValue(128);
    // Another button takes the focus: a list's next in the focus chain may be its own part. (A
    // button that is off at the moment, the colour dialog's nearest colour, cannot take it.)
    QWidget *elsewhere = nullptr;
    // The last enabled push button found other than the control is used.
    for (QPushButton *button : shownWindow->findChildren<QPushButton *>()) {
        if (button != field && button->isEnabled())
            elsewhere = button;
    }
    QVERIFY(elsewhere);
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    // The same rectangle cuts both grabs, so a point means the same pixel in each image.
    QRect part = field->rect();
    if (auto *box = qobject_cast<QCheckBox *>(field)) {
        QStyleOptionButton option;
        option.initFrom(box);
        part = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    }
    const QImage without = field->grab().toImage().copy(part);
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    const QImage with = field->grab().toImage().copy(part);

    // Three sides of four at least: a list's selected row may reach one side in both looks.
    QStringList faults;
    // Depth 1 reads the mark one pixel in from each side of the focused grab; at most one side may
    // fail.
    for (const QPoint &at : sideMiddles(with, 1)) {
        const QColor mark = with.pixel(at);
        const double change = FocusStyle::contrastRatio(mark, without.pixel(at));
        const double onWindow = FocusStyle::contrastRatio(mark, window);
        if (change < 3 || onWindow < 3)
            faults.append(QStringLiteral("%1 at %2,%3: %4:1 against no focus, %5:1 against the window")
                    .arg(mark.name())
                    .arg(at.x())
                    .arg(at.y())
                    .arg(change)
                    .arg(onWindow));
    }
    QVERIFY2(faults.size() <= 1, qPrintable(faults.join(QLatin1String("; "))));
    // Depth 0 reads the outermost pixels of the unfocused grab, the control's own edge, against
    // the window colour.
    for (const QPoint &at : sideMiddles(without, 0)) {
        const QColor edge = without.pixel(at);
        QVERIFY2(FocusStyle::contrastRatio(edge, window) >= 3,
            qPrintable(QStringLiteral("edge %1 at %2,%3 on window %4")
                    .arg(edge.name())
                    .arg(at.x())
                    .arg(at.y())
                    .arg(window.name())));
    }
    if (auto *bar = qobject_cast<QScrollBar *>(field)) {
        const QRect thumb = WindowControls::scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        const int y = thumb.center().y();
        const QColor edge = without.pixel(thumb.left(), y);
        // The groove is sampled three pixels left of the thumb's left edge, on the thumb's centre
        // row.
        const QColor groove = without.pixel(thumb.left() - 3, y);
        QVERIFY2(
            FocusStyle::contrastRatio(edge, groove) >= 3, qPrintable(edge.name() + QLatin1Char(' ') + groove.name()));
    }
}

QTEST_MAIN(TestFocusStyle)
#include "tst_focusstyle.moc"
