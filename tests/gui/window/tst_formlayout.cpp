#include "CaptionFit.h"
#include "GalleryFixture.h"
#include "OwnedWindows.h"
#include "WindowControls.h"
#include "core/page/SlotInfo.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkAbout.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/Controls.h"
#include "gui/window/FormLayout.h"
#include "gui/window/Twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

// Every window laid out for the font in use: at the design's compact font exactly as the tables
// give it, at the usual desktop fonts grown so that every caption, number and entry shows whole;
// and mirrored as one under a right-to-left layout.
class TestFormLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void compactFontKeepsTheDesign_data();
    void compactFontKeepsTheDesign();
    void desktopFontsFit_data();
    void desktopFontsFit();
    void reservedTextsKeepTheScale_data();
    void reservedTextsKeepTheScale();
    void reservedTextsSetTheScale();
    void buttonCaptionKeepsItsMargin_data();
    void buttonCaptionKeepsItsMargin();
    void mirroredPlaces_data();
    void mirroredPlaces();
    void sliderAndFieldAgree_data();
    void sliderAndFieldAgree();

private:
    FormWindow *window(const QString &form);

    GalleryFixture m_fixture;
    std::unique_ptr<frmVelumarkMain> m_main;
    QFont m_compactFont;
};

void TestFormLayout::initTestCase()
{
    AppLook::apply(*qApp);
    m_compactFont = QApplication::font();
}

void TestFormLayout::init()
{
    m_fixture.setUp();
    QVERIFY(QDir::setCurrent(m_fixture.path()));
}

void TestFormLayout::cleanup()
{
    m_main.reset();
    m_fixture.tearDown();
    QApplication::setFont(m_compactFont);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

FormWindow *TestFormLayout::window(const QString &form)
{
    m_main = std::make_unique<frmVelumarkMain>();
    WindowControls::control<QLineEdit>(m_main.get(), QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    FormWindow *shown = OwnedWindows::named(*m_main, form);
    // Laid out as just before it is shown.
    shown->ensurePolished();
    shown->layout()->activate();
    WindowControls::control<QWidget>(shown, QStringLiteral("form"))->layout()->activate();
    return shown;
}

void TestFormLayout::compactFontKeepsTheDesign_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("main") << "frmVelumarkMain" << QSize(577, 331) << "Label2" << QRect(8, 16, 281, 17);
    QTest::newRow("colour") << "frmColorPicker" << QSize(370, 206) << "txtRed" << QRect(320, 24, 25, 19);
    QTest::newRow("directories") << "frmDirectories" << QSize(385, 417) << "cboImg" << QRect(16, 368, 145, 21);
    QTest::newRow("gallery") << "frmImageTool" << QSize(546, 465) << "cmdDirectories" << QRect(224, 432, 97, 25);
    QTest::newRow("about") << "frmVelumarkAbout" << QSize(512, 498) << "Command1" << QRect(200, 464, 105, 25);
}

// No desktop font: the windows are polished (as just before they are shown) at the design's size.
void TestFormLayout::compactFontKeepsTheDesign()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    FormWindow *shown = window(form);
    QCOMPARE(shown->size(), size);
    QCOMPARE(shown->findChild<QWidget *>(control)->geometry(), geometry);
    const QStringList faults = CaptionFit::faults(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TestFormLayout::desktopFontsFit_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("form");

    for (const char *family : { "DejaVu Sans", "Noto Sans", "Liberation Sans", "Cantarell" }) {
        for (int points : { 8, 10, 14, 20, 24 }) {
            for (const char *form :
                { "frmVelumarkMain", "frmColorPicker", "frmDirectories", "frmImageTool", "frmVelumarkAbout" })
                QTest::addRow("%s %d %s", family, points, form) << family << points << form;
        }
    }
}

// The font a desktop sets, through the application font as the platform theme gives it.
void TestFormLayout::desktopFontsFit()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(QString, form);

    if (!QFontDatabase::hasFamily(family))
        QSKIP("font family not installed (tools/packages-test.txt)");
    QApplication::setFont(QFont(family, points));
    FormWindow *shown = window(form);
    // The widest numbers the program sets: a white colour in every field and hex caption.
    if (auto *picker = qobject_cast<frmColorPicker *>(shown)) {
        for (const char *bar : { "hsbRed", "hsbGreen", "hsbBlue" })
            picker->findChild<QScrollBar *>(QLatin1String(bar))->setValue(255);
        QCOMPARE(picker->findChild<QLineEdit *>(QStringLiteral("txtRed"))->text(), QStringLiteral("255"));
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    const QStringList faults = CaptionFit::faults(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    // Never smaller than the design, and inside the screen.
    const QHash<QString, QSize> designSizes { { QStringLiteral("frmVelumarkMain"), QSize(577, 331) },
        { QStringLiteral("frmColorPicker"), QSize(370, 206) }, { QStringLiteral("frmDirectories"), QSize(385, 417) },
        { QStringLiteral("frmImageTool"), QSize(546, 465) }, { QStringLiteral("frmVelumarkAbout"), QSize(512, 498) } };
    QVERIFY(shown->width() >= designSizes[form].width() && shown->height() >= designSizes[form].height());
    QVERIFY2(shown->screen()->availableGeometry().contains(shown->frameGeometry()),
        qPrintable(
            QStringLiteral("%1x%2 at %3,%4").arg(shown->width()).arg(shown->height()).arg(shown->x()).arg(shown->y())));
}

void TestFormLayout::reservedTextsKeepTheScale_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("form");

    for (const char *family : { "DejaVu Sans", "Noto Sans", "Cantarell" }) {
        for (int points : { 10, 14, 20 }) {
            for (const char *form : { "frmVelumarkMain", "frmColorPicker" })
                QTest::addRow("%s %d %s", family, points, form) << family << points << form;
        }
    }
}

// The numbers and hex captions the program sets while a window is open: whichever digit is the
// widest in the font (#DDDDDD is wider than the black and white the windows start with in most
// fonts), the window keeps the scale it opened with, and every text still shows whole.
void TestFormLayout::reservedTextsKeepTheScale()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(QString, form);

    if (!QFontDatabase::hasFamily(family))
        QSKIP("font family not installed (tools/packages-test.txt)");
    QApplication::setFont(QFont(family, points));
    FormWindow *shown = window(form);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // The laid-out controls, which would grow inside the window and scroll.
    const QWidget *controls = WindowControls::control<QWidget>(shown, QStringLiteral("form"));
    const QSize opened = shown->size();
    const QSize laidOut = controls->size();

    for (int digit = 0; digit < 16; ++digit) {
        const int value = digit * 0x11;
        if (auto *picker = qobject_cast<frmColorPicker *>(shown)) {
            for (const char *bar : { "hsbRed", "hsbGreen", "hsbBlue" })
                picker->findChild<QScrollBar *>(QLatin1String(bar))->setValue(value);
        } else {
            for (const SlotId slot : allSlots)
                m_main->page().setChannels(slot, { value, value, value });
        }
        QApplication::processEvents();
        const QString hex = QStringLiteral("#%1").arg(QString(6, QLatin1Char("0123456789ABCDEF"[digit])));
        QVERIFY2(controls->size() == laidOut && shown->size() == opened, qPrintable(hex));
        const QStringList faults = CaptionFit::faults(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(hex + QLatin1String(": ") + faults.join(QLatin1String("; "))));
    }
}

// A hex caption alone in its window, so that it alone sets the window's scale: what counts is
// every text reserved for it, not the one it shows at the start (#DDDDDD is wider than #000000
// in DejaVu Sans, whose digits are narrower than its D).
void TestFormLayout::reservedTextsSetTheScale()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        QSKIP("font family not installed (tools/packages-test.txt)");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    FormWindow probe(QStringLiteral("frmProbe"), QStringLiteral("Probe"), QPoint(1500, 1500), QSize(1500, 600),
        FormWindow::Kind::Main);
    QLabel *hex = Controls::label(&probe, "lblHex", QStringLiteral("#000000"), 120, 120, 1000, 255);
    FormLayout::reserveTexts(
        hex, FormLayout::repeatedTexts(QStringLiteral("#"), QStringLiteral("0123456789ABCDEF"), 6));
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    const QWidget *controls = WindowControls::control<QWidget>(&probe, QStringLiteral("form"));
    const QSize opened = controls->size();
    QVERIFY(opened.width() > 100);

    for (const QChar digit : QStringLiteral("0123456789ABCDEF")) {
        hex->setText(QLatin1Char('#') + QString(6, digit));
        QApplication::processEvents();
        QCOMPARE(controls->size(), opened);
        const QStringList faults = CaptionFit::faults(&probe);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }
}

void TestFormLayout::buttonCaptionKeepsItsMargin_data()
{
    QTest::addColumn<int>("points");

    for (int points : { 10, 14, 20, 24 })
        QTest::addRow("%d pt", points) << points;
}

// A button alone in its window, so that its caption alone sets the scale: the caption shows whole
// with the style's button margin at each side (CaptionFit counts the margin).
void TestFormLayout::buttonCaptionKeepsItsMargin()
{
    QFETCH(int, points);

    if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        QSKIP("font family not installed (tools/packages-test.txt)");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    FormWindow probe(QStringLiteral("frmProbe"), QStringLiteral("Probe"), QPoint(1500, 1500), QSize(1800, 615),
        FormWindow::Kind::Main);
    Controls::button(&probe, "cmdProbe", QStringLiteral("&Files/Directories"), 120, 120, 1455, 375);
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    QVERIFY(FormLayout::scaleOf(&probe) > Twips::designScale);
    const QStringList faults = CaptionFit::faults(&probe);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TestFormLayout::mirroredPlaces_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    // The design's places (in pixels at 15 twips) mirrored within the window (577 and 370 wide)
    // or within the frame that holds the control.
    QTest::newRow("Frame1") << "frmVelumarkMain"
                            << "Frame1" << QRect(272, 8, 297, 41);
    QTest::newRow("fmeBody") << "frmVelumarkMain"
                             << "fmeBody" << QRect(8, 8, 249, 225);
    QTest::newRow("Label4") << "frmVelumarkMain"
                            << "Label4" << QRect(216, 128, 73, 17);
    QTest::newRow("txtHttpEquiv") << "frmVelumarkMain"
                                  << "txtHttpEquiv" << QRect(8, 128, 209, 19);
    QTest::newRow("lblAlinkColor") << "frmVelumarkMain"
                                   << "lblAlinkColor" << QRect(8, 72, 73, 17);
    QTest::newRow("chkIsIndex") << "frmVelumarkMain"
                                << "chkIsIndex" << QRect(120, 240, 137, 17);
    QTest::newRow("cmdExit") << "frmVelumarkMain"
                             << "cmdExit" << QRect(8, 296, 113, 25);
    QTest::newRow("lblResultHex") << "frmColorPicker"
                                  << "lblResultHex" << QRect(105, 8, 73, 17);
    QTest::newRow("cmdOK") << "frmColorPicker"
                           << "cmdOK" << QRect(9, 40, 73, 25);
    QTest::newRow("lblRed") << "frmColorPicker"
                            << "lblRed" << QRect(320, 24, 25, 17);
    QTest::newRow("hsbRed") << "frmColorPicker"
                            << "hsbRed" << QRect(40, 24, 265, 17);
    QTest::newRow("txtRed") << "frmColorPicker"
                            << "txtRed" << QRect(8, 24, 25, 19);
}

void TestFormLayout::mirroredPlaces()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    QApplication::setLayoutDirection(Qt::RightToLeft);
    FormWindow *shown = window(form);
    QWidget *placed = shown->findChild<QWidget *>(control);
    QCOMPARE(placed->geometry(), geometry);
    // An English caption, too, reads from the right edge of its label.
    if (auto *label = qobject_cast<QLabel *>(placed); label && !(label->alignment() & Qt::AlignHCenter))
        QCOMPARE(label->alignment() & (Qt::AlignLeft | Qt::AlignRight), Qt::AlignRight);
    const QStringList faults = CaptionFit::faults(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

void TestFormLayout::sliderAndFieldAgree_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("thumbNearField");

    QTest::newRow("left to right, 255") << Qt::LeftToRight << 255 << true;
    QTest::newRow("left to right, 0") << Qt::LeftToRight << 0 << false;
    QTest::newRow("right to left, 255") << Qt::RightToLeft << 255 << true;
    QTest::newRow("right to left, 0") << Qt::RightToLeft << 0 << false;
}

// The field beside each slider stands at the slider's 255 end, in either direction.
void TestFormLayout::sliderAndFieldAgree()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, value);
    QFETCH(bool, thumbNearField);

    QApplication::setLayoutDirection(direction);
    FormWindow *picker = window(QStringLiteral("frmColorPicker"));
    auto *bar = picker->findChild<QScrollBar *>(QStringLiteral("hsbGreen"));
    auto *field = picker->findChild<QLineEdit *>(QStringLiteral("txtGreen"));
    bar->setValue(value);
    QCOMPARE(field->text(), QString::number(value));

    const QRect thumb = WindowControls::scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const int thumbCentre = bar->mapTo(picker, thumb.center()).x();
    const int fieldCentre = field->mapTo(picker, field->rect().center()).x();
    const int barCentre = bar->mapTo(picker, bar->rect().center()).x();
    // The thumb is on the field's side of the bar's middle exactly when the value is high.
    QCOMPARE((thumbCentre < barCentre) == (fieldCentre < barCentre), thumbNearField);
}

QTEST_MAIN(TestFormLayout)
#include "tst_formlayout.moc"
