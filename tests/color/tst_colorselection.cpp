/*
 * Drives the colour dialog as a user would: a click on one of the main window's swatches shows it
 * modally, and each test acts inside that showing through openSlot. Afterwards it checks three
 * things: the slot's hex label, swatch and program channels together; the untouched slots against
 * their starting values; and the bytes the next template file would get.
 * ColorPickerValues::program() and the beep handler are shared state, so init resets them before
 * each test, and cleanup removes the handler and the windows.
 */
#include "color/ColorPickerValues.h"
#include "color/frmColorPicker.h"
#include "shell/AppLook.h"
#include "shell/Beeper.h"
#include "shell/Controls.h"
#include "shell/ProgramValues.h"
#include "shell/frmVelumarkMain.h"
#include "template/TemplateComposer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

// The road from a colour label of the main window through the colour dialog and back into the
// slot and the next template file.
class TestColorSelection : public QObject {
    Q_OBJECT

private slots:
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

private:
    // Made through FormInstance in init for each test; its swatches open the dialog and its labels
    // show the result.
    frmVelumarkMain *main = nullptr;
    // Counts Beeper calls since init; a test that types valid values expects it to stay 0.
    int beeps = 0;

    // Clicks the slot's colour label; the dialog's modal showing runs `inside` and must end with
    // the dialog hidden or closed.
    void openSlot(SlotId slot, const std::function<void(frmColorPicker *)> &inside);
    static void choose(frmColorPicker *dialog, const QString &name);
    static void type(QLineEdit *field, const QString &keys);
    void verifySlot(SlotId slot, const QString &hex, int red, int green, int blue);
    void verifyDefaultSlotsExcept(SlotId changed);
    QByteArray templateFile() const;
};

void TestColorSelection::initTestCase()
{
    AppLook::apply(*qApp);
}

void TestColorSelection::init()
{
    // Without this, the previous test's dialog values would carry over into this test's starting
    // colours and active slot.
    ColorPickerValues::program() = ColorPickerValues();
    beeps = 0;
    Beeper::setHandler([this] { ++beeps; });
    main = FormInstance<frmVelumarkMain>::get();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void TestColorSelection::cleanup()
{
    Beeper::setHandler({});
    FormWindow::discardAll();
}

void TestColorSelection::openSlot(SlotId slot, const std::function<void(frmColorPicker *)> &inside)
{
    bool ran = false;
    // The zero-delay timer is queued before the click, and the click does not return until the
    // modal dialog's own event loop ends. That loop is what fires the timer, so `ran` being true
    // afterwards shows that `inside` ran during this showing.
    QTimer::singleShot(0, this, [&] {
        ran = true;
        // A QPointer, because `inside` may close the dialog and let it be deleted before the hide
        // check below.
        QPointer<frmColorPicker> dialog = FormInstance<frmColorPicker>::get();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        // The dialog's window is a transient of the main window, which counts as active for it
        // before the dialog itself has the keyboard: wait for that.
        QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
        inside(dialog);
        // A failed check must not leave the test waiting on the modal dialog.
        if (dialog && dialog->isVisible())
            dialog->hide();
    });
    QTest::mouseClick(main->swatch(slot), Qt::LeftButton);
    QVERIFY(ran);
    // The headless platform has no window manager to hand the keyboard back to the main window.
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main);
}

void TestColorSelection::choose(frmColorPicker *dialog, const QString &name)
{
    // Same steps as a mouse: open the popup, wait until it is on screen, scroll the entry into
    // view and click its centre; waiting for the list to hide shows that the click landed.
    QComboBox *list = dialog->cmbBasicColors;
    const int index = list->findText(name);
    // QVERIFY here returns only from this helper; the test is still marked failed.
    QVERIFY(index >= 0);
    list->showPopup();
    QAbstractItemView *view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QTRY_VERIFY(!view->isVisible());
}

void TestColorSelection::type(QLineEdit *field, const QString &keys)
{
    // Selecting all first makes the keys replace the field's text: typing 10 into a field showing
    // 255 gives 10, not 25510.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, keys);
}

void TestColorSelection::verifySlot(SlotId slot, const QString &hex, int red, int green, int blue)
{
    // Three views of one slot must agree: the main window's label, its swatch and the values
    // stored for the program.
    QCOMPARE(main->hexLabel(slot)->text(), hex);
    QCOMPARE(main->swatch(slot)->packedColor(), packedColor(red, green, blue));
    QCOMPARE(ProgramValues::slotChannels(slot), (Channels { red, green, blue }));
}

void TestColorSelection::verifyDefaultSlotsExcept(SlotId changed)
{
    // The colours every slot has after init's reset; passing SlotId(-1), which matches none of
    // them, checks all five.
    const struct {
        SlotId slot;
        const char *hex;
        int red, green, blue;
    } starts[] = { { SlotId::BgColor, "#FFFFFF", 255, 255, 255 }, { SlotId::TextColor, "#000000", 0, 0, 0 },
        { SlotId::AlinkColor, "#FF0000", 255, 0, 0 }, { SlotId::LinkColor, "#0000FF", 0, 0, 255 },
        { SlotId::VlinkColor, "#FF00FF", 255, 0, 255 } };
    for (const auto &start : starts) {
        if (start.slot != changed)
            verifySlot(start.slot, QLatin1String(start.hex), start.red, start.green, start.blue);
    }
}

QByteArray TestColorSelection::templateFile() const
{
    // Built from the main window's current page settings, so a check sees the colours the next
    // template file would get.
    return TemplateComposer::templateFileBytes(main->pageSettings());
}

void TestColorSelection::linkColorBrownReachesTheTemplate()
{
    openSlot(SlotId::LinkColor, [](frmColorPicker *dialog) {
        // The dialog knows which slot it serves and starts from that slot's colour, here the link
        // blue.
        QVERIFY(ColorPickerValues::program().activeSlot == SlotId::LinkColor);
        QCOMPARE(dialog->txtBlue->text(), QStringLiteral("255"));
        QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#0000FF"));
        choose(dialog, QStringLiteral("Brown"));
        // 3368601 is 153 + 102 × 256 + 51 × 65536: red sits in the lowest byte, as Brown's 153,
        // 102, 51 show.
        QCOMPARE(dialog->lblResultColor->packedColor(), 3368601);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });

    QCOMPARE(main->lblLinkColorHex->text(), QStringLiteral("#996633"));
    verifySlot(SlotId::LinkColor, QStringLiteral("#996633"), 153, 102, 51);
    verifyDefaultSlotsExcept(SlotId::LinkColor);
    QVERIFY(templateFile().contains("LINK=\"#996633\""));

    // The dialog is only hidden: it keeps the accepted colour and has no selection.
    QVERIFY(FormInstance<frmColorPicker>::exists());
    frmColorPicker *dialog = FormInstance<frmColorPicker>::get();
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->cmbBasicColors->currentIndex(), -1);
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#996633"));
}

void TestColorSelection::typedBackgroundReachesTheTemplate()
{
    openSlot(SlotId::BgColor, [](frmColorPicker *dialog) {
        for (QLineEdit *field : { dialog->txtRed, dialog->txtGreen, dialog->txtBlue })
            QCOMPARE(field->text(), QStringLiteral("255"));
        QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#FFFFFF"));
        QCOMPARE(dialog->lblResultColor->packedColor(), packedColor(255, 255, 255));
        type(dialog->txtRed, QStringLiteral("10"));
        type(dialog->txtGreen, QStringLiteral("200"));
        type(dialog->txtBlue, QStringLiteral("0"));
        // #0AC800 is 10, 200 and 0 as hex pairs; the packed value 51210 is 10 + 200 × 256.
        QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#0AC800"));
        QCOMPARE(dialog->lblResultColor->packedColor(), 51210);
        // An access key presses its button after a short animation.
        QTest::keyClick(dialog, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(dialog->isHidden());
    });

    // Valid typed values make no beep.
    QCOMPARE(beeps, 0);
    verifySlot(SlotId::BgColor, QStringLiteral("#0AC800"), 10, 200, 0);
    verifyDefaultSlotsExcept(SlotId::BgColor);
    QVERIFY(templateFile().contains("BGCOLOR=\"#0AC800\""));
}

void TestColorSelection::escapeLeavesTheSlotAlone()
{
    openSlot(SlotId::AlinkColor, [](frmColorPicker *dialog) {
        type(dialog->txtGreen, QStringLiteral("99"));
        // Escape cancels from inside a field and drops the typed 99.
        QTest::keyClick(dialog->txtGreen, Qt::Key_Escape);
        QVERIFY(dialog->isHidden());
    });

    verifyDefaultSlotsExcept(SlotId(-1));
    frmColorPicker *dialog = FormInstance<frmColorPicker>::get();
    // After a cancel the dialog shows black with every bar at 0, neither the slot's red nor the
    // typed green.
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#000000"));
    QCOMPARE(dialog->lblResultColor->packedColor(), 0);
    for (QScrollBar *bar : { dialog->hsbRed, dialog->hsbGreen, dialog->hsbBlue })
        QCOMPARE(bar->value(), 0);
}

void TestColorSelection::closeBoxLeavesTheSlotAndTheNextDialogStartsBlack()
{
    QPointer<frmColorPicker> first;
    openSlot(SlotId::LinkColor, [&](frmColorPicker *dialog) {
        first = dialog;
        dialog->hsbGreen->setValue(200);
        QVERIFY(dialog->close());
    });
    // The close box discards the dialog rather than hiding it; the QPointer turns null once the
    // dialog is deleted.
    QTRY_VERIFY(!first);
    verifyDefaultSlotsExcept(SlotId(-1));

    // Only red moves at this opening; green of the closed dialog must not come back.
    openSlot(SlotId::AlinkColor, [](frmColorPicker *dialog) {
        QCOMPARE(dialog->txtGreen->text(), QStringLiteral("0"));
        QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#FF0000"));
        QCOMPARE(dialog->lblResultColor->packedColor(), packedColor(255, 0, 0));
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    verifySlot(SlotId::AlinkColor, QStringLiteral("#FF0000"), 255, 0, 0);
}

void TestColorSelection::okWithoutChangesKeepsTheSlot()
{
    openSlot(SlotId::VlinkColor, [](frmColorPicker *dialog) { QTest::mouseClick(dialog->cmdOK, Qt::LeftButton); });
    // Accepting unchanged values must still leave every slot at its start, the visited-link one
    // included.
    verifyDefaultSlotsExcept(SlotId(-1));
}

void TestColorSelection::okWritesOnlyTheOpenedSlot()
{
    openSlot(SlotId::BgColor, [](frmColorPicker *dialog) { QTest::mouseClick(dialog->cmdOK, Qt::LeftButton); });
    openSlot(SlotId::TextColor, [](frmColorPicker *dialog) {
        // The text slot's black, not the white accepted for the background at the previous
        // opening.
        QCOMPARE(dialog->hsbRed->value(), 0);
        QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#000000"));
        choose(dialog, QStringLiteral("Dark Red"));
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });

    verifySlot(SlotId::TextColor, QStringLiteral("#800000"), 128, 0, 0);
    verifyDefaultSlotsExcept(SlotId::TextColor);
    // TEXT and BGCOLOR side by side in this order: the new text colour is written and the
    // background stays white.
    QVERIFY(templateFile().contains("TEXT=\"#800000\" BGCOLOR=\"#FFFFFF\""));
}

void TestColorSelection::okForNoSlotWritesNothing()
{
    // Made without a swatch click, so after init's reset it is open for no slot; accepting a moved
    // red bar must change none of the five.
    frmColorPicker *dialog = FormInstance<frmColorPicker>::get();
    dialog->hsbRed->setValue(40);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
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
    // Cancel at once, so that only the description set by that opening is left over.
    openSlot(other, [](frmColorPicker *dialog) { dialog->cmdCancel->click(); });
    QString seen;
    QString caption;
    openSlot(SlotId(slot), [&](frmColorPicker *dialog) {
        // Role and name are checked here. The description and caption are only read, then compared
        // after the showing, so the cancel click below runs even when they differ.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialog);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Color Selection"));
        seen = iface->text(QAccessible::Description);
        caption = dialog->windowTitle();
        dialog->cmdCancel->click();
    });
    QCOMPARE(seen, description);
    QCOMPARE(caption, QStringLiteral("Color Selection"));
}

// Widgets need a full application object, which this macro creates.
QTEST_MAIN(TestColorSelection)
#include "tst_colorselection.moc"
