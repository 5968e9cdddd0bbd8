/*
 * Tests the FocusStyle proxy that AppLook::apply puts over the application's style. The proxy must
 * keep the style Qt was given, or the one named in QT_STYLE_OVERRIDE, as its base. Its focus mark
 * must show on the colour picker's controls. FocusStyle::edgesFaint must judge a palette by its
 * window colour. Under a black, white and yellow palette, each field's unfocused edge is grabbed
 * as an image and measured. Each test gets a fresh fixture and main window, and cleanup puts the
 * style's standard palette back.
 */
#include "FocusCheck.h"
#include "GalleryFixture.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/shell/AppLook.h"
#include "gui/shell/FocusStyle.h"

#include <QApplication>
#include <QCheckBox>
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

private:
    // Builds a new main window, replacing any earlier one, and shows either it or one of the forms
    // it owns; returns nullptr if the window never becomes active, so callers fail on QVERIFY.
    FormWindow *shown(const QString &form);

    GalleryFixture m_fixture;
    // Owns the forms shown reaches through colorPicker() and directories(), so it is reset in
    // cleanup before the fixture is torn down.
    std::unique_ptr<frmVelumarkMain> m_main;
};

void TestFocusStyle::init()
{
    m_fixture.setUp();
    // Each test runs with the fixture's folder as the working folder.
    QVERIFY(QDir::setCurrent(m_fixture.path()));
}

void TestFocusStyle::cleanup()
{
    m_main.reset();
    m_fixture.tearDown();
    // highContrastEdges replaces the application palette, so the current style's standard palette
    // is restored after every test.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

FormWindow *TestFocusStyle::shown(const QString &form)
{
    m_main = std::make_unique<frmVelumarkMain>();
    FormWindow *window = m_main.get();
    if (form == QLatin1String("frmColorPicker"))
        window = m_main->colorPicker().get();
    else if (form == QLatin1String("frmDirectories"))
        window = m_main->directories().get();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void TestFocusStyle::edgesFaint_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("faint");

    // The light colours give false and the dark ones true.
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
    QApplication::setStyle(QStyleFactory::create(style));
    // The style is set first, so apply finds it in place and wraps it.
    AppLook::apply(*qApp);
    const auto *proxy = qobject_cast<const FocusStyle *>(QApplication::style());
    QVERIFY(proxy);
    // Compared in lower case, so a style that names itself with different capitals from the
    // factory key still matches.
    QCOMPARE(proxy->baseStyle()->name().toLower(), style.toLower());

    FormWindow *picker = shown(QStringLiteral("frmColorPicker"));
    QVERIFY(picker);
    auto *bar = picker->findChild<QWidget *>(QStringLiteral("hsbRed"));
    auto *list = picker->findChild<QWidget *>(QStringLiteral("cmbBasicColors"));
    // Focus is checked in both directions, from the slider to the drop-down and back.
    QVERIFY(FocusCheck::edgeShowsFocus(bar, list));
    QVERIFY(FocusCheck::edgeShowsFocus(list, bar));
}

// Run a second time with QT_STYLE_OVERRIDE=Windows (tests/gui/shell/CMakeLists.txt).
void TestFocusStyle::styleOverride()
{
    const QString chosen = qEnvironmentVariable("QT_STYLE_OVERRIDE");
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
    // In order: window text white, button black, light white, dark and mid light grey, text and
    // bright text white, base and window black.
    QPalette contrast(Qt::white, Qt::black, Qt::white, QColor(0xC0, 0xC0, 0xC0), QColor(0xC0, 0xC0, 0xC0), Qt::white,
        Qt::white, Qt::black, Qt::black);
    contrast.setColor(QPalette::Highlight, Qt::yellow);
    contrast.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    QApplication::setPalette(contrast);

    FormWindow *window = shown(form);
    QVERIFY(window);
    QWidget *field = window->findChild<QWidget *>(control);
    QVERIFY(field);
    // If the field holds the focus, the focus moves to the next control and the test waits for it,
    // so the edge grabbed is the unfocused one.
    if (field->hasFocus()) {
        QWidget *next = field->nextInFocusChain();
        next->setFocus();
        QTRY_VERIFY(next->hasFocus());
    }
    QImage image = field->grab().toImage();
    // For a check box only the indicator square is kept, so its label text is not measured as part
    // of the edge.
    if (auto *box = qobject_cast<QCheckBox *>(field)) {
        QStyleOptionButton option;
        option.initFrom(box);
        image = image.copy(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box));
    }
    const QList<QRgb> edge = FocusCheck::edge(image);
    const QRgb background = qRgb(0, 0, 0);
    // A pixel counts as showing when its grey value exceeds the black background's by more than
    // 60.
    const auto shows = std::count_if(
        edge.cbegin(), edge.cend(), [background](QRgb pixel) { return qGray(pixel) - qGray(background) > 60; });
    // At least a third of the ring (a dashed edge has gaps).
    QVERIFY2(shows * 3 >= edge.size(), qPrintable(QStringLiteral("%1 of %2").arg(shows).arg(edge.size())));
    // The disabled box's edge is dimmer than any enabled one's.
    const int brightest = qGray(
        *std::max_element(edge.cbegin(), edge.cend(), [](QRgb one, QRgb other) { return qGray(one) < qGray(other); }));
    // Enabled fields must reach a grey of at least 180 somewhere on the edge; the disabled box
    // must stay below it.
    if (field->isEnabled())
        QVERIFY(brightest >= 180);
    else
        QVERIFY(brightest < 180);
}

QTEST_MAIN(TestFocusStyle)
#include "tst_focusstyle.moc"
