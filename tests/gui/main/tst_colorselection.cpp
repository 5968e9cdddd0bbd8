/*
 * Drives the main window's colour labels through the colour picker dialog with QtTest and checks
 * what reaches the page model, the labels, the sample and the template or generated file. Each
 * test gets a fresh, exposed main window from init, with beeps counted by a replaced Beeper
 * handler; cleanup removes the handler and the windows. openSlot arms InsideModal::look before
 * clicking a swatch, so a lambda runs inside the dialog's modal showing, and then gives activation
 * back to the main window. verifySlot and verifyDefaultSlotsExcept compare each slot's hex
 * caption, swatch colour and stored channels with the starting colours, and the data-driven tests
 * pair each _data function with QFETCH.
 */
#include "InsideModal.h"
#include "TestFiles.h"
#include "WindowControls.h"
#include "core/page/TemplateComposer.h"
#include "gui/color/frmColorPicker.h"
#include "gui/look/AppLook.h"
#include "gui/main/PageSample.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/Beeper.h"
#include "gui/window/Controls.h"
#include "gui/window/FileDialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using WindowControls::chooseWithMouse;
using WindowControls::control;

// Lets SlotId serve as a QTest data column type, as dialogJudgesAgainstThePage_data uses it; the
// other data functions pass slots as int instead.
Q_DECLARE_METATYPE(SlotId)

// The road from a colour label of the main window through the colour dialog and back into the
// slot and the next template file.
class TestColorSelection : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests, so every test window uses the same application look.
    void initTestCase();
    void init();
    void cleanup();

    void linkColorBrownReachesTheTemplate();
    void typedBackgroundReachesTheTemplate();
    void escapeLeavesTheSlotAlone();
    void closeBoxLeavesTheSlotAndTheNextDialogStartsBlack();
    void okWithoutChangesKeepsTheSlot();
    void okWritesOnlyTheOpenedSlot();
    void okForNoSlotWritesNothing();
    void descriptionNamesTheSlot_data();
    void descriptionNamesTheSlot();
    void okWritesTheSlotItWasOpenedFor_data();
    void okWritesTheSlotItWasOpenedFor();
    void pressOnALabelOpensOnlyWhenReleasedOverIt_data();
    void pressOnALabelOpensOnlyWhenReleasedOverIt();
    void dialogJudgesAgainstThePage_data();
    void dialogJudgesAgainstThePage();
    void nearestPassingColourReachesTheTemplate();

private:
    // Replaced in each init with a new, shown window; tests reach its controls by object name.
    frmVelumarkMain *main = nullptr;
    // Counts Beeper calls in the current test only; tests that expect no beep compare it with 0.
    int beeps = 0;

    // Clicks the slot's colour label; the dialog's modal showing runs `inside` and must end with
    // the dialog hidden or closed.
    void openSlot(SlotId slot, const std::function<void(frmColorPicker *)> &inside);
    static void type(QLineEdit *field, const QString &keys);
    // The slot's colour label on the main window.
    ColorLabel *swatch(SlotId slot) const;
    void verifySlot(SlotId slot, const QString &hex, int red, int green, int blue);
    void verifyDefaultSlotsExcept(SlotId changed);
    QByteArray templateFile() const;
    // The file that "&Generate File" writes for the title Home, read back from a temporary folder.
    QByteArray generatedFile();
};

void TestColorSelection::initTestCase()
{
    AppLook::apply(*qApp);
}

void TestColorSelection::init()
{
    beeps = 0;
    // Replaces the real beep, so a rejected input shows up as a count rather than a sound.
    Beeper::setHandler([this] { ++beeps; });
    main = new frmVelumarkMain;
    main->show();
    // Clicks and key presses need an exposed window to land on.
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void TestColorSelection::cleanup()
{
    // Cleared first so that nothing beeping while the windows are torn down reaches this test's
    // counter.
    Beeper::setHandler({});
    WindowControls::deleteWindows();
}

void TestColorSelection::openSlot(SlotId slot, const std::function<void(frmColorPicker *)> &inside)
{
    bool ran = false;
    // Armed before the click because the click does not return until the dialog's modal showing
    // ends; the lambda is the only chance to act inside it.
    InsideModal::look<frmColorPicker>(this, [&](frmColorPicker *dialog) {
        ran = true;
        QVERIFY(dialog);
        // The dialog must be the one instance the main window holds, so tests can inspect it
        // through colorPicker() after it is hidden.
        QCOMPARE(dialog, main->colorPicker().get());
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        // The dialog's window is a transient of the main window, which counts as active for it
        // before the dialog itself has the keyboard: wait for that.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        inside(dialog);
    });
    QTest::mouseClick(swatch(slot), Qt::LeftButton);
    // If the click opened no modal dialog, the lambda never ran and this fails.
    QVERIFY(ran);
    // The headless platform has no window manager to hand the keyboard back to the main window.
    main->activateWindow();
    // Activation arrives through the event loop, so this polls rather than checking once.
    QTRY_COMPARE(QApplication::activeWindow(), main);
}

namespace {

// The part of a slot's two label names that names the slot ("lblBgColor", "lblBgColorHex").
QString slotName(SlotId slot)
{
    // VlinkColor leaves the switch and reaches the return below, so every path returns a name;
    // LinkColor gives "Link", which swatch turns into "lblLinkColor" and verifySlot into
    // "lblLinkColorHex".
    switch (slot) {
    case SlotId::BgColor:
        return QStringLiteral("Bg");
    case SlotId::TextColor:
        return QStringLiteral("Text");
    case SlotId::AlinkColor:
        return QStringLiteral("Alink");
    case SlotId::LinkColor:
        return QStringLiteral("Link");
    case SlotId::VlinkColor:
        break;
    }
    return QStringLiteral("Vlink");
}

} // namespace

ColorLabel *TestColorSelection::swatch(SlotId slot) const
{
    return control<ColorLabel>(main, QStringLiteral("lbl%1Color").arg(slotName(slot)));
}

void TestColorSelection::type(QLineEdit *field, const QString &keys)
{
    // Focus and select all first, so the keys replace the field's text: "255" typed over with "10"
    // becomes "10", not "25510".
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, keys);
}

// Checks three views of one slot: the hex caption, the swatch's colour and the page's stored
// channels, so a colour that is shown but not stored still fails.
void TestColorSelection::verifySlot(SlotId slot, const QString &hex, int red, int green, int blue)
{
    QCOMPARE(control<QLabel>(main, QStringLiteral("lbl%1ColorHex").arg(slotName(slot)))->text(), hex);
    QCOMPARE(swatch(slot)->color(), QColor(red, green, blue));
    QCOMPARE(main->page().channels(slot), (Channels { red, green, blue }));
}

void TestColorSelection::verifyDefaultSlotsExcept(SlotId changed)
{
    // The colours a new main window starts with, one row per slot.
    const struct {
        SlotId slot;
        const char *hex;
        int red, green, blue;
    } starts[] = { { SlotId::BgColor, "#FFFFFF", 255, 255, 255 }, { SlotId::TextColor, "#000000", 0, 0, 0 },
        { SlotId::AlinkColor, "#FF0000", 255, 0, 0 }, { SlotId::LinkColor, "#0000FF", 0, 0, 255 },
        { SlotId::VlinkColor, "#FF00FF", 255, 0, 255 } };
    // Passing SlotId(-1) matches no row, so all five slots are checked.
    for (const auto &start : starts) {
        if (start.slot != changed)
            verifySlot(start.slot, QLatin1String(start.hex), start.red, start.green, start.blue);
    }
}

QByteArray TestColorSelection::templateFile() const
{
    // Builds the template bytes from a snapshot of the page without writing any file.
    return TemplateComposer::templateFileBytes(main->page().snapshot());
}

void TestColorSelection::linkColorBrownReachesTheTemplate()
{
    openSlot(SlotId::LinkColor, [](frmColorPicker *dialog) {
        // The link slot starts at #0000FF, so only blue shows 255 when the dialog opens.
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("txtBlue"))->text(), QStringLiteral("255"));
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblResultHex"))->text(), QStringLiteral("#0000FF"));
        chooseWithMouse(control<QComboBox>(dialog, QStringLiteral("cmbBasicColors")), QStringLiteral("Brown"));
        // Brown is 153, 102, 51, that is hex 99, 66, 33, which gives the #996633 expected on the
        // main window.
        QCOMPARE(control<ColorLabel>(dialog, QStringLiteral("lblResultColor"))->color(), QColor(153, 102, 51));
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    });

    QCOMPARE(control<QLabel>(main, QStringLiteral("lblLinkColorHex"))->text(), QStringLiteral("#996633"));
    verifySlot(SlotId::LinkColor, QStringLiteral("#996633"), 153, 102, 51);
    verifyDefaultSlotsExcept(SlotId::LinkColor);
    QVERIFY(templateFile().contains("LINK=\"#996633\""));

    // The dialog is only hidden: it keeps the accepted colour and has no selection.
    QVERIFY(main->colorPicker().exists());
    frmColorPicker *dialog = main->colorPicker().get();
    QVERIFY(dialog->isHidden());
    // After OK the combo shows no entry, though the result colour stays.
    QCOMPARE(control<QComboBox>(dialog, QStringLiteral("cmbBasicColors"))->currentIndex(), -1);
    QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblResultHex"))->text(), QStringLiteral("#996633"));
}

void TestColorSelection::typedBackgroundReachesTheTemplate()
{
    openSlot(SlotId::BgColor, [](frmColorPicker *dialog) {
        // A white background opens with 255 in every channel field.
        for (QLineEdit *field : { control<QLineEdit>(dialog, QStringLiteral("txtRed")),
                 control<QLineEdit>(dialog, QStringLiteral("txtGreen")),
                 control<QLineEdit>(dialog, QStringLiteral("txtBlue")) })
            QCOMPARE(field->text(), QStringLiteral("255"));
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblResultHex"))->text(), QStringLiteral("#FFFFFF"));
        QCOMPARE(control<ColorLabel>(dialog, QStringLiteral("lblResultColor"))->color(), QColor(255, 255, 255));
        type(control<QLineEdit>(dialog, QStringLiteral("txtRed")), QStringLiteral("10"));
        type(control<QLineEdit>(dialog, QStringLiteral("txtGreen")), QStringLiteral("200"));
        type(control<QLineEdit>(dialog, QStringLiteral("txtBlue")), QStringLiteral("0"));
        // 10, 200 and 0 are hex 0A, C8 and 00, so the result reads #0AC800.
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblResultHex"))->text(), QStringLiteral("#0AC800"));
        QCOMPARE(control<ColorLabel>(dialog, QStringLiteral("lblResultColor"))->color(), QColor(10, 200, 0));
        // An access key presses its button after a short animation.
        QTest::keyClick(dialog, Qt::Key_O, Qt::AltModifier);
        // keyClick returns before the button is pressed, so this polls until the dialog hides.
        QTRY_VERIFY(dialog->isHidden());
    });

    // No beep means every typed value was accepted.
    QCOMPARE(beeps, 0);
    verifySlot(SlotId::BgColor, QStringLiteral("#0AC800"), 10, 200, 0);
    verifyDefaultSlotsExcept(SlotId::BgColor);
    QVERIFY(templateFile().contains("BGCOLOR=\"#0AC800\""));
}

void TestColorSelection::escapeLeavesTheSlotAlone()
{
    openSlot(SlotId::AlinkColor, [](frmColorPicker *dialog) {
        // The typed 99 must reach neither the slot nor the next state of the dialog.
        type(control<QLineEdit>(dialog, QStringLiteral("txtGreen")), QStringLiteral("99"));
        QTest::keyClick(control<QLineEdit>(dialog, QStringLiteral("txtGreen")), Qt::Key_Escape);
        QVERIFY(dialog->isHidden());
    });

    verifyDefaultSlotsExcept(SlotId(-1));
    frmColorPicker *dialog = main->colorPicker().get();
    // After Escape the hidden dialog rests at black with all three bars at 0, neither the red it
    // opened with nor the typed green.
    QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblResultHex"))->text(), QStringLiteral("#000000"));
    QCOMPARE(control<ColorLabel>(dialog, QStringLiteral("lblResultColor"))->color(), QColor(0, 0, 0));
    for (QScrollBar *bar : { control<QScrollBar>(dialog, QStringLiteral("hsbRed")),
             control<QScrollBar>(dialog, QStringLiteral("hsbGreen")),
             control<QScrollBar>(dialog, QStringLiteral("hsbBlue")) })
        QCOMPARE(bar->value(), 0);
}

void TestColorSelection::closeBoxLeavesTheSlotAndTheNextDialogStartsBlack()
{
    // A QPointer turns null when its object is destroyed, so the later wait shows that the close
    // box deletes the dialog, while OK and Escape only hide it.
    QPointer<frmColorPicker> first;
    openSlot(SlotId::LinkColor, [&](frmColorPicker *dialog) {
        first = dialog;
        // Green set to 200 before closing; the next opening must not show it.
        control<QScrollBar>(dialog, QStringLiteral("hsbGreen"))->setValue(200);
        QVERIFY(dialog->close());
    });
    QTRY_VERIFY(!first);
    verifyDefaultSlotsExcept(SlotId(-1));

    // Only red moves at this opening; green of the closed dialog must not come back.
    openSlot(SlotId::AlinkColor, [](frmColorPicker *dialog) {
        // A fresh dialog for the active link slot opens at #FF0000, so its green is 0.
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("txtGreen"))->text(), QStringLiteral("0"));
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblResultHex"))->text(), QStringLiteral("#FF0000"));
        QCOMPARE(control<ColorLabel>(dialog, QStringLiteral("lblResultColor"))->color(), QColor(255, 0, 0));
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    verifySlot(SlotId::AlinkColor, QStringLiteral("#FF0000"), 255, 0, 0);
}

void TestColorSelection::okWithoutChangesKeepsTheSlot()
{
    // Opening the visited link slot and pressing OK at once keeps #FF00FF.
    openSlot(SlotId::VlinkColor, [](frmColorPicker *dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    verifyDefaultSlotsExcept(SlotId(-1));
}

void TestColorSelection::okWritesOnlyTheOpenedSlot()
{
    // The first OK stores the unchanged white background; the second opening must then load black
    // text, not the white just accepted.
    openSlot(SlotId::BgColor, [](frmColorPicker *dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    openSlot(SlotId::TextColor, [](frmColorPicker *dialog) {
        QCOMPARE(control<QScrollBar>(dialog, QStringLiteral("hsbRed"))->value(), 0);
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblResultHex"))->text(), QStringLiteral("#000000"));
        // Dark Red is 128, 0, 0, which reads #800000.
        chooseWithMouse(control<QComboBox>(dialog, QStringLiteral("cmbBasicColors")), QStringLiteral("Dark Red"));
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    });

    verifySlot(SlotId::TextColor, QStringLiteral("#800000"), 128, 0, 0);
    verifyDefaultSlotsExcept(SlotId::TextColor);
    // TEXT comes before BGCOLOR in the template, so this one match shows the new text colour and
    // the untouched white background together.
    QVERIFY(templateFile().contains("TEXT=\"#800000\" BGCOLOR=\"#FFFFFF\""));
}

// The dialog returns its colour; only the opening for a slot writes it into the page.
void TestColorSelection::okForNoSlotWritesNothing()
{
    // The dialog is reached without clicking a label, so no slot is attached to this OK.
    frmColorPicker *dialog = main->colorPicker().get();
    control<QScrollBar>(dialog, QStringLiteral("hsbRed"))->setValue(40);
    QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    verifyDefaultSlotsExcept(SlotId(-1));
}

void TestColorSelection::descriptionNamesTheSlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("description");
    QTest::newRow("BgColor") << int(SlotId::BgColor) << "Sets the Background Color";
    QTest::newRow("TextColor") << int(SlotId::TextColor) << "Sets the Text Color";
    QTest::newRow("AlinkColor") << int(SlotId::AlinkColor) << "Sets the Active Link Color";
    QTest::newRow("LinkColor") << int(SlotId::LinkColor) << "Sets the Link Color";
    QTest::newRow("VlinkColor") << int(SlotId::VlinkColor) << "Sets the Visited Link Color";
}

// A screen reader hears which colour the dialog sets; the caption stays the same for every slot.
void TestColorSelection::descriptionNamesTheSlot()
{
    QFETCH(int, slot);
    QFETCH(QString, description);

    // Another slot first, so that a description left from an earlier opening would show.
    const SlotId other = SlotId(slot) == SlotId::TextColor ? SlotId::BgColor : SlotId::TextColor;
    // Cancel ends the modal showing, as openSlot needs.
    openSlot(other, [](frmColorPicker *dialog) { control<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click(); });
    QString seen;
    QString caption;
    openSlot(SlotId(slot), [&](frmColorPicker *dialog) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialog);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        // The accessible name is the fixed caption; only the description varies by slot.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Color Selection"));
        seen = iface->text(QAccessible::Description);
        caption = dialog->windowTitle();
        control<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
    });
    // The values are captured inside the showing and compared after it has ended.
    QCOMPARE(seen, description);
    QCOMPARE(caption, QStringLiteral("Color Selection"));
}

QByteArray TestColorSelection::generatedFile()
{
    // The folder and the file in it are removed when dir goes out of scope, which is after the
    // file has been read.
    QTemporaryDir dir;
    // An unusable folder or a missing control gives an empty array, which fails the caller's
    // comparison instead of crashing.
    if (!dir.isValid())
        return {};
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    // Every save request gets this path, so no file dialog appears.
    FileDialog::setHandler([path](const QString &, const QString &) { return path; });
    auto *title = main->findChild<QLineEdit *>(QStringLiteral("txtTitle"));
    auto *generate = main->findChild<QPushButton *>(QStringLiteral("cmdGenerate"));
    if (!title || !generate)
        return {};
    title->setText(QStringLiteral("Home"));
    QTest::mouseClick(generate, Qt::LeftButton);
    // Cleared so that no later test saves into this folder, which is gone once this function
    // returns.
    FileDialog::setHandler({});
    return TestFiles::readAll(path);
}

void TestColorSelection::okWritesTheSlotItWasOpenedFor_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("hexLabel");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("body");

    // Each row gives three channels, their hex and the full BODY line; 18, 52 and 86 are hex 12,
    // 34 and 56. Only the row's own slot differs from the defaults, in the fixed order TEXT,
    // BGCOLOR, LINK, VLINK, ALINK.
    QTest::newRow("BgColor") << "lblBgColor"
                             << "lblBgColorHex" << 18 << 52 << 86 << "#123456"
                             << QByteArray("<BODY TEXT=\"#000000\" BGCOLOR=\"#123456\" LINK=\"#0000FF\" "
                                           "VLINK=\"#FF00FF\" ALINK=\"#FF0000\">");
    QTest::newRow("TextColor") << "lblTextColor"
                               << "lblTextColorHex" << 1 << 2 << 3 << "#010203"
                               << QByteArray("<BODY TEXT=\"#010203\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" "
                                             "VLINK=\"#FF00FF\" ALINK=\"#FF0000\">");
    QTest::newRow("LinkColor") << "lblLinkColor"
                               << "lblLinkColorHex" << 171 << 205 << 239 << "#ABCDEF"
                               << QByteArray("<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#ABCDEF\" "
                                             "VLINK=\"#FF00FF\" ALINK=\"#FF0000\">");
    QTest::newRow("VlinkColor") << "lblVlinkColor"
                                << "lblVlinkColorHex" << 254 << 220 << 186 << "#FEDCBA"
                                << QByteArray("<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" "
                                              "VLINK=\"#FEDCBA\" ALINK=\"#FF0000\">");
    QTest::newRow("AlinkColor") << "lblAlinkColor"
                                << "lblAlinkColorHex" << 16 << 32 << 48 << "#102030"
                                << QByteArray("<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" "
                                              "VLINK=\"#FF00FF\" ALINK=\"#102030\">");
}

// Driven as a user drives it: a click on the colour label, three typed channel values, OK; then
// the label, its hex caption and the next template file show the new colour in that slot alone.
void TestColorSelection::okWritesTheSlotItWasOpenedFor()
{
    QFETCH(QString, swatch);
    QFETCH(QString, hexLabel);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, hex);
    QFETCH(QByteArray, body);

    // Found by object name alone, with none of the helpers, so the test drives the window as a
    // user would.
    auto *label = main->findChild<QLabel *>(swatch);
    QVERIFY(label);
    QString opened;
    // Any modal widget is accepted here; its object name is checked after the showing ends.
    InsideModal::look<QWidget>(this, [&](QWidget *dialog) {
        QVERIFY(dialog);
        opened = dialog->objectName();
        auto *txtRed = dialog->findChild<QLineEdit *>(QStringLiteral("txtRed"));
        auto *txtGreen = dialog->findChild<QLineEdit *>(QStringLiteral("txtGreen"));
        auto *txtBlue = dialog->findChild<QLineEdit *>(QStringLiteral("txtBlue"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        QVERIFY(txtRed && txtGreen && txtBlue && ok);
        // Typing before the dialog holds the keyboard could send keys to the main window.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        type(txtRed, QString::number(red));
        type(txtGreen, QString::number(green));
        type(txtBlue, QString::number(blue));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(opened, QStringLiteral("frmColorPicker"));
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main);

    auto *caption = main->findChild<QLabel *>(hexLabel);
    QVERIFY(caption);
    QCOMPARE(caption->text(), hex);
    // Renders the label and samples its centre pixel, which shows that the swatch actually paints
    // the new colour.
    const QImage shown = label->grab().toImage();
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(red, green, blue));
    QCOMPARE(beeps, 0);

    // The whole file uses CRLF line ends, has the title Home set by generatedFile and six empty
    // lines before the closing BODY tag.
    const QByteArray expected = "<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n" + body
        + "\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";
    QCOMPARE(generatedFile(), expected);
}

void TestColorSelection::pressOnALabelOpensOnlyWhenReleasedOverIt_data()
{
    QTest::addColumn<QString>("swatch");
    // Where the button goes up, as a fraction of the label's width and height.
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<bool>("opens");

    // Fractions below 0 or above 1 put the release outside the label; 0.97 and 0.9 stay just
    // inside its far corner.
    QTest::newRow("released over it") << "lblBgColor" << QPointF(0.5, 0.5) << true;
    QTest::newRow("released over its far corner") << "lblAlinkColor" << QPointF(0.97, 0.9) << true;
    QTest::newRow("released right of it") << "lblVlinkColor" << QPointF(1.3, 0.5) << false;
    QTest::newRow("released left of it") << "lblTextColor" << QPointF(-0.3, 0.5) << false;
    QTest::newRow("released above it") << "lblLinkColor" << QPointF(0.5, -1.0) << false;
    QTest::newRow("released below it") << "lblBgColor" << QPointF(0.5, 2.0) << false;
}

// The usual click: a press counts only when the button goes up over the same label, so a user
// who changes their mind drags off the label before letting go.
void TestColorSelection::pressOnALabelOpensOnlyWhenReleasedOverIt()
{
    QFETCH(QString, swatch);
    QFETCH(QPointF, release);
    QFETCH(bool, opens);

    auto *label = main->findChild<QLabel *>(swatch);
    QVERIFY(label);
    const QPoint pressAt = label->rect().center();
    // The release point is in label coordinates: for a label 100 pixels wide, 1.3 gives x 130,
    // past the right edge, and -0.3 gives x -30.
    const QPoint releaseAt(qRound(release.x() * label->width()), qRound(release.y() * label->height()));

    // Runs inside the dialog's modal showing when the release opened it, or just after the
    // release otherwise; either way it leaves no dialog open.
    bool looked = false;
    QString opened;
    // A zero-interval timer started just before the release fires inside the modal event loop if
    // the release opens the dialog, or during the QTRY wait if it does not.
    QTimer watcher;
    watcher.setSingleShot(true);
    connect(&watcher, &QTimer::timeout, this, [&] {
        looked = true;
        // Hiding the dialog ends its modal showing, which lets mouseRelease return.
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            opened = dialog->objectName();
            dialog->hide();
        }
    });

    QTest::mousePress(label, Qt::LeftButton, {}, pressAt);
    // The move carries the held button to the release point, as a drag would.
    QTest::mouseMove(label, releaseAt);
    watcher.start(0);
    QTest::mouseRelease(label, Qt::LeftButton, {}, releaseAt);
    QTRY_VERIFY(looked);

    QCOMPARE(opened, opens ? QStringLiteral("frmColorPicker") : QString());
    // No modal widget may be left over in either case.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    verifyDefaultSlotsExcept(SlotId(-1));
}

void TestColorSelection::dialogJudgesAgainstThePage_data()
{
    // Uses SlotId directly as a column type, which the declared metatype allows.
    QTest::addColumn<SlotId>("slot");
    QTest::addColumn<QString>("contrast");
    QTest::addColumn<bool>("offered");

    // Each row gives the contrast line the dialog shows for that slot's colour on opening and
    // whether Nearest is enabled; the background row reports a failing ratio yet expects Nearest
    // disabled.
    QTest::newRow("background against the four")
        << SlotId::BgColor << "Too low: 3.13:1 against Visited Link Color, 4.5:1 needed" << false;
    QTest::newRow("text on the background")
        << SlotId::TextColor << "21.00:1 against Background Color: passes AAA (7:1)" << false;
    QTest::newRow("active link on the background")
        << SlotId::AlinkColor << "Too low: 3.99:1 against Background Color, 4.5:1 needed" << true;
    QTest::newRow("link against the text")
        << SlotId::LinkColor << "Too low: 2.44:1 against Text Color, 3:1 needed" << true;
    QTest::newRow("visited link on the background")
        << SlotId::VlinkColor << "Too low: 3.13:1 against Background Color, 4.5:1 needed" << true;
}

void TestColorSelection::dialogJudgesAgainstThePage()
{
    QFETCH(SlotId, slot);
    QFETCH(QString, contrast);
    QFETCH(bool, offered);

    openSlot(slot, [&](frmColorPicker *dialog) {
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblContrast"))->text(), contrast);
        QCOMPARE(control<QPushButton>(dialog, QStringLiteral("cmdNearest"))->isEnabled(), offered);
        // Escape ends the showing without touching the slot.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

void TestColorSelection::nearestPassingColourReachesTheTemplate()
{
    // The template with default colours, kept to compare the whole file after the change.
    const QByteArray before = templateFile();
    QVERIFY(before.contains("ALINK=\"#FF0000\""));
    auto *sample = control<PageSample>(main, QStringLiteral("lblSample"));
    // The sample marks the active link slot while its default red fails against the white
    // background.
    QVERIFY(sample->isMarked(SlotId::AlinkColor));

    QString offer;
    openSlot(SlotId::AlinkColor, [&](frmColorPicker *dialog) {
        // The tooltip is read before Nearest is pressed, while it still names the offered colour.
        offer = control<QPushButton>(dialog, QStringLiteral("cmdNearest"))->toolTip();
        // Alt+N presses Nearest; the contrast line changes only afterwards, hence the polling
        // comparison.
        QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(control<QLabel>(dialog, QStringLiteral("lblContrast"))->text(),
            QStringLiteral("4.53:1 against Background Color: passes AA (4.5:1)"));
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    });

    QCOMPARE(offer, QStringLiteral("Nearest that passes: red, #EE0000"));
    verifySlot(SlotId::AlinkColor, QStringLiteral("#EE0000"), 238, 0, 0);
    // Once the slot passes, the sample's mark for it is gone.
    QVERIFY(!sample->isMarked(SlotId::AlinkColor));
    // The page changes by the chosen colour alone.
    QByteArray expected = before;
    expected.replace("ALINK=\"#FF0000\"", "ALINK=\"#EE0000\"");
    QCOMPARE(templateFile(), expected);
}

// Generates the main function that creates the application and runs every private slot as a test;
// the moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestColorSelection)
#include "tst_colorselection.moc"
