/*
 * Drives the colour picker dialog through its real widgets and checks what each action leaves
 * behind. The actions cover sliders, number fields, the basic-colour list, buttons, clipboard keys
 * and the accessibility interfaces. init() gets a fresh dialog from an OwnedWindow for every test
 * and every data row, and points the beeper at the `beeps` counter. cleanup() removes that
 * handler, drops the owner and deletes the windows, so no dialog or count passes from one test to
 * the next. Controls are found by object name: "hsb" or "txt" plus the channel for sliders and
 * fields. After an action, verifyConsistent checks that slider, field, caption and preview all
 * agree on one colour. Each data-driven test pairs a _data function that fills named columns with
 * a test that fetches them by the same names.
 */
#include "FocusCheck.h"
#include "WindowControls.h"
#include "core/color/BasicColor.h"
#include "core/page/PageContrast.h"
#include "core/page/PageSettings.h"
#include "gui/color/frmColorPicker.h"
#include "gui/look/AppLook.h"
#include "gui/window/Beeper.h"
#include "gui/window/Controls.h"
#include "gui/window/OwnedWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using WindowControls::control;

// QTest runs each private slot as a test. initTestCase runs once first, and init and cleanup run
// around every test function and every data row.
class TestFrmColorPicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creationState();
    void keyboardOrder();
    void pastedText_data();
    void pastedText();
    void typingWorkedExample();
    void typingAboveTheCapAndEmptying();
    void typedTextThatKeepsTheValueStays();
    void sliderFromCode();
    void sliderFromCodeToItsOwnValueChangesNothing();
    void arrowKeysStepByOne();
    void arrowKeysStepTowardTheArrow_data();
    void arrowKeysStepTowardTheArrow();
    void trackClickPagesByTwentyFive();
    void draggingTheThumbMovesTheField();
    void basicColors_data();
    void basicColors();
    void brownFromBlack();
    void choosingTheSelectedNameAppliesAgain();
    void blackAtBlackMovesNoSlider();
    void clearingTheSelectionFromCodeDoesNothing();
    void cancelResetsToBlack();
    void escapePressesCancelAndEnterNoButton();
    void closeBoxGivesANewBlackDialog();
    void escapeOnAnOpenListClosesOnlyTheList();
    void accessibleNamesAndRoles_data();
    void accessibleNamesAndRoles();
    void sliderValuesAreAnnounced();
    void listOpensByItsAction();
    void focusIsDrawn_data();
    void focusIsDrawn();
    void contrastFollowsEveryChange_data();
    void contrastFollowsEveryChange();
    void nearestPassingColourInOneKey();
    void noContrastLineWithoutPartners();
    void previewTellsTheColourInWords_data();
    void previewTellsTheColourInWords();
    void copyGivesTheHexText();

private:
    // The dialog as its owner holds it: made at first use, made anew after its close box.
    std::unique_ptr<OwnedWindow<frmColorPicker>> m_dialogs;
    // The dialog the current test works on, owned by m_dialogs; after the owner lets go of it, it
    // must be fetched again with get().
    frmColorPicker *dialog = nullptr;
    // Beeps heard since init(), counted by the handler given to Beeper; tests compare it with the
    // count their action should give.
    int beeps = 0;

    // The dialog's controls, by the names the dialog gives them; a channel is "Red", "Green" or "Blue".
    QScrollBar *sliderOf(const QString &channel) const { return control<QScrollBar>(dialog, "hsb" + channel); }
    QLineEdit *fieldOf(const QString &channel) const { return control<QLineEdit>(dialog, "txt" + channel); }
    QLabel *captionLabel() const { return control<QLabel>(dialog, QStringLiteral("lblResultHex")); }
    ColorLabel *previewLabel() const { return control<ColorLabel>(dialog, QStringLiteral("lblResultColor")); }
    QComboBox *colorList() const { return control<QComboBox>(dialog, QStringLiteral("cmbBasicColors")); }

    void paste(QLineEdit *field, const QString &text);
    void chooseWithMouse(const QString &name) { WindowControls::chooseWithMouse(colorList(), name); }
    // Centre of one part of the bar (thumb, add-page or sub-page track), in the bar's own
    // coordinates, used as a click or drag point.
    QPoint subControlCenter(QScrollBar *bar, QStyle::SubControl control);
    void verifyConsistent(const QString &hex);
};

// Applies the application's look once, before any dialog exists, so every dialog made by init() is
// styled the same way.
void TestFrmColorPicker::initTestCase()
{
    AppLook::apply(*qApp);
}

void TestFrmColorPicker::init()
{
    // The factory makes a new frmColorPicker whenever the owner holds none, which is how get()
    // after a close gives a new dialog.
    m_dialogs = std::make_unique<OwnedWindow<frmColorPicker>>([] { return new frmColorPicker; });
    beeps = 0;
    // The count is reset before the handler is set, so a test starts at zero beeps.
    Beeper::setHandler([this] { ++beeps; });
    dialog = m_dialogs->get();
    dialog->show();
    // Waiting for exposure lets the layout settle, so sub-control rectangles used for clicks and
    // drags have their real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void TestFrmColorPicker::cleanup()
{
    // The handler captures this; it is cleared before the dialog and windows are torn down, so
    // later beeps reach no finished test.
    Beeper::setHandler({});
    m_dialogs.reset();
    WindowControls::deleteWindows();
}

// What a paste over the whole text does: one edit that replaces the field's text.
void TestFrmColorPicker::paste(QLineEdit *field, const QString &text)
{
    // Select-all then insert is a single edit from old text to new; clearing first would pass
    // through the empty text, which beeps on its own.
    field->selectAll();
    field->insert(text);
}

QPoint TestFrmColorPicker::subControlCenter(QScrollBar *bar, QStyle::SubControl control)
{
    return WindowControls::scrollBarPart(bar, control).center();
}

// What holds whenever no handler runs: the sliders, the numbers in the fields, the caption and the
// preview all show the colour `hex`.
void TestFrmColorPicker::verifyConsistent(const QString &hex)
{
    // QColor reads "#RRGGBB"; a caption that is not a valid colour fails here with the text in the
    // message.
    const QColor color(hex);
    QVERIFY2(color.isValid(), qPrintable(hex));
    const std::pair<const char *, int> channels[] { { "Red", color.red() }, { "Green", color.green() },
        { "Blue", color.blue() } };
    for (auto [channel, value] : channels) {
        QCOMPARE(sliderOf(channel)->value(), value);
        // The field may hold any text that rounds to the slider's value ("07", "7.2", "-0.4").
        bool numeric = false;
        const double number = fieldOf(channel)->text().toDouble(&numeric);
        QVERIFY2(numeric, qPrintable(fieldOf(channel)->text()));
        // nearbyint rounds halves to even under the default rounding mode: "12.5" gives 12, "13.5"
        // gives 14, ".5" gives 0, "-0.4" gives -0, which equals 0.
        QCOMPARE(std::nearbyint(number), double(value));
    }
    // Compared as text, so the caption must use upper-case hex digits and two digits per channel.
    QCOMPARE(captionLabel()->text(), hex);
    QCOMPARE(previewLabel()->color(), color);
}

void TestFrmColorPicker::creationState()
{
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Color Selection"));
    // The size is checked exactly, so any change to the form's layout shows up here.
    QCOMPARE(dialog->size(), QSize(370, 206));
    for (QLineEdit *field : { fieldOf("Red"), fieldOf("Green"), fieldOf("Blue") })
        QCOMPARE(field->text(), QStringLiteral("0"));
    for (QScrollBar *bar : { sliderOf("Red"), sliderOf("Green"), sliderOf("Blue") }) {
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
    }
    QCOMPARE(captionLabel()->text(), QStringLiteral("#000000"));
    QCOMPARE(previewLabel()->color(), QColor(0, 0, 0));

    QComboBox *list = colorList();
    QVERIFY(!list->isEditable());
    // Nothing is chosen at first: index -1 and empty text, even though Black matches the starting
    // colour.
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
    // The twenty names in alphabetical order, which is also the order basicColors_data walks
    // through.
    const QStringList names { "Black", "Blue", "Brown", "Cream", "Cyan", "Dark Blue", "Dark Gray", "Dark Green",
        "Dark Purple", "Dark Red", "Dark Yellow", "Green", "Light Gray", "Light Green", "Magenta", "Medium Gray", "Red",
        "Sky Blue", "White", "Yellow" };
    QCOMPARE(list->count(), names.size());
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->itemText(i), names.at(i));
    // Neither button is the default, which is why Return in a field presses nothing (see
    // escapePressesCancelAndEnterNoButton).
    QVERIFY(!control<QPushButton>(dialog, QStringLiteral("cmdOK"))->isDefault());
    QVERIFY(!control<QPushButton>(dialog, QStringLiteral("cmdCancel"))->isDefault());
    verifyConsistent(QStringLiteral("#000000"));
}

void TestFrmColorPicker::keyboardOrder()
{
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // The list holds the focus when the window first becomes active.
    QCOMPARE(QApplication::focusWidget(), colorList());
    // The sliders are visited Red, Blue, Green while the fields go Red, Green, Blue; the last Tab
    // wraps back to the list.
    const QList<QWidget *> order { control<QPushButton>(dialog, QStringLiteral("cmdOK")),
        control<QPushButton>(dialog, QStringLiteral("cmdCancel")), sliderOf("Red"), sliderOf("Blue"), sliderOf("Green"),
        fieldOf("Red"), fieldOf("Green"), fieldOf("Blue"), colorList() };
    for (QWidget *next : order) {
        // Tab goes to whichever widget has the focus now, so each step depends on the one before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestFrmColorPicker::pastedText_data()
{
    // start is the slider value set before the paste; shown, value, beeps and caption are what the
    // field, slider, counter and caption hold afterwards.
    QTest::addColumn<QString>("channel");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("caption");

    const QString red = QStringLiteral("Red");
    const QString green = QStringLiteral("Green");
    const QString blue = QStringLiteral("Blue");
    // Text that does not read as a number beeps once and sets field and slider to 0, whatever the
    // start.
    QTest::newRow("empty text beeps") << red << 5 << ""
                                      << "0" << 0 << 1 << "#000000";
    QTest::newRow("blanks beep") << green << 5 << "  "
                                 << "0" << 0 << 1 << "#000000";
    QTest::newRow("4x beeps") << blue << 9 << "4x"
                              << "0" << 0 << 1 << "#000000";
    QTest::newRow("sign alone beeps") << red << 9 << "+"
                                      << "0" << 0 << 1 << "#000000";
    QTest::newRow("point alone beeps") << red << 9 << "."
                                       << "0" << 0 << 1 << "#000000";
    QTest::newRow("exponent without digits beeps") << red << 9 << "1e"
                                                   << "0" << 0 << 1 << "#000000";
    // A leading tab beeps while leading and trailing spaces are accepted ("blanks around" gives
    // 12).
    QTest::newRow("tab beeps") << red << 9 << "\t5"
                               << "0" << 0 << 1 << "#000000";
    // Text that rounds to the slider's current value is left as typed; otherwise the field is
    // rewritten as a plain integer ("07" at 5 becomes "7").
    QTest::newRow("07 at 7 stays") << red << 7 << "07"
                                   << "07" << 7 << 0 << "#070000";
    QTest::newRow("07 at 5 becomes 7") << red << 5 << "07"
                                       << "7" << 7 << 0 << "#070000";
    QTest::newRow("7.2 at 7 stays") << green << 7 << "7.2"
                                    << "7.2" << 7 << 0 << "#000700";
    // Halves round to even: 12.5 gives 12 (#0C), 13.5 gives 14 (#0E).
    QTest::newRow("12.5 rounds to 12") << red << 1 << "12.5"
                                       << "12" << 12 << 0 << "#0C0000";
    QTest::newRow("13.5 rounds to 14") << red << 1 << "13.5"
                                       << "14" << 14 << 0 << "#0E0000";
    QTest::newRow("-0.4 moves to 0") << blue << 5 << "-0.4"
                                     << "0" << 0 << 0 << "#000000";
    // -0.4 rounds to 0, which equals the start of 0, so the text stays.
    QTest::newRow("-0.4 at 0 stays") << blue << 0 << "-0.4"
                                     << "-0.4" << 0 << 0 << "#000000";
    QTest::newRow("-0.5 rounds to 0") << blue << 5 << "-0.5"
                                      << "0" << 0 << 0 << "#000000";
    QTest::newRow("255.0 at 255 stays") << red << 255 << "255.0"
                                        << "255.0" << 255 << 0 << "#FF0000";
    QTest::newRow("255.0 at 3 becomes 255") << red << 3 << "255.0"
                                            << "255" << 255 << 0 << "#FF0000";
    // 255.4 rounds to 255 like the slider, yet the field is rewritten to "255"; "255.0" at 255
    // stays as typed.
    QTest::newRow("255.4 is capped") << red << 255 << "255.4"
                                     << "255" << 255 << 0 << "#FF0000";
    QTest::newRow("255.5 is capped") << red << 3 << "255.5"
                                     << "255" << 255 << 0 << "#FF0000";
    QTest::newRow("256 is capped") << green << 3 << "256"
                                   << "255" << 255 << 0 << "#00FF00";
    // 1e400 is beyond double range and is capped like 256, without a beep.
    QTest::newRow("huge exponent is capped") << green << 3 << "1e400"
                                             << "255" << 255 << 0 << "#00FF00";
    // Exponents are read: 1e2 is 100, shown as "100" and #64.
    QTest::newRow("1e2") << red << 0 << "1e2"
                         << "100" << 100 << 0 << "#640000";
    QTest::newRow("5.") << red << 0 << "5."
                        << "5" << 5 << 0 << "#050000";
    // .5 rounds to 0 (half to even), equal to the start of 0, so it stays; at 3 the field becomes
    // "0".
    QTest::newRow(".5 at 0 stays") << red << 0 << ".5"
                                   << ".5" << 0 << 0 << "#000000";
    QTest::newRow(".5 at 3 moves to 0") << red << 3 << ".5"
                                        << "0" << 0 << 0 << "#000000";
    // 1e-400 reads as 0 without a beep.
    QTest::newRow("tiny exponent reads 0") << red << 3 << "1e-400"
                                           << "0" << 0 << 0 << "#000000";
    QTest::newRow("blanks around") << blue << 0 << "  12  "
                                   << "12" << 12 << 0 << "#00000C";
    QTest::newRow("-1 becomes 0 without beep") << red << 5 << "-1"
                                               << "0" << 0 << 0 << "#000000";
    // Unlike "-0.4 at 0", "-1" is below the range and is rewritten to "0" even when the slider
    // already stands at 0.
    QTest::newRow("-1 at 0 becomes 0") << red << 0 << "-1"
                                       << "0" << 0 << 0 << "#000000";
    QTest::newRow("-0.6 becomes 0") << green << 5 << "-0.6"
                                    << "0" << 0 << 0 << "#000000";
    QTest::newRow("-40000 becomes 0") << blue << 200 << "-40000"
                                      << "0" << 0 << 0 << "#000000";
    QTest::newRow("-1e400 becomes 0") << blue << 200 << "-1e400"
                                      << "0" << 0 << 0 << "#000000";
}

void TestFrmColorPicker::pastedText()
{
    QFETCH(QString, channel);
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, value);
    QFETCH(int, beeps);
    QFETCH(QString, caption);

    // The start is set through the slider, and the next line checks that the field then shows the
    // plain number.
    sliderOf(channel)->setValue(start);
    QCOMPARE(fieldOf(channel)->text(), QString::number(start));
    paste(fieldOf(channel), text);

    QCOMPARE(fieldOf(channel)->text(), shown);
    QCOMPARE(sliderOf(channel)->value(), value);
    // this-> is needed because the fetched local beeps hides the member.
    QCOMPARE(this->beeps, beeps);
    verifyConsistent(caption);
}

void TestFrmColorPicker::typingWorkedExample()
{
    // Each field is typed over its selection, one key at a time: "200" passes through "2" and "20"
    // before its final value.
    const std::pair<QLineEdit *, const char *> typing[] { { fieldOf("Red"), "10" }, { fieldOf("Green"), "200" },
        { fieldOf("Blue"), "0" } };
    for (auto [field, keys] : typing) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(keys));
    }

    QCOMPARE(beeps, 0);
    QCOMPARE(sliderOf("Red")->value(), 10);
    QCOMPARE(sliderOf("Green")->value(), 200);
    QCOMPARE(sliderOf("Blue")->value(), 0);
    // 10, 200, 0 give 0A, C8, 00.
    QCOMPARE(captionLabel()->text(), QStringLiteral("#0AC800"));
    QCOMPARE(previewLabel()->color(), QColor(10, 200, 0));
    verifyConsistent(QStringLiteral("#0AC800"));
}

void TestFrmColorPicker::typingAboveTheCapAndEmptying()
{
    QLineEdit *box = fieldOf("Red");
    box->setFocus();
    box->selectAll();
    // The keys give "3", "30", then "300", which is capped to 255 and rewritten at the third key.
    QTest::keyClicks(box, QStringLiteral("300"));
    QCOMPARE(box->text(), QStringLiteral("255"));
    QCOMPARE(sliderOf("Red")->value(), 255);
    QCOMPARE(beeps, 0);

    // Emptying the field: one beep, and the field and slider go to 0.
    box->selectAll();
    // Backspace on the whole selection leaves the field empty, which beeps once and reads as 0.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(beeps, 1);
    QCOMPARE(box->text(), QStringLiteral("0"));
    QCOMPARE(sliderOf("Red")->value(), 0);
    verifyConsistent(QStringLiteral("#000000"));
}

void TestFrmColorPicker::typedTextThatKeepsTheValueStays()
{
    sliderOf("Green")->setValue(7);
    // Counts slider moves from here on; the edits that follow should cause none.
    QSignalSpy moves(sliderOf("Green"), &QScrollBar::valueChanged);
    QLineEdit *box = fieldOf("Green");
    box->setFocus();
    // home(false) moves the cursor to the start without selecting, so the key inserts "0" before
    // the "7".
    box->home(false);
    QTest::keyClick(box, Qt::Key_0); // "07"
    QCOMPARE(box->text(), QStringLiteral("07"));
    box->end(false);
    // "07." still reads as 7, so no step of the typing moves the slider.
    QTest::keyClicks(box, QStringLiteral(".2")); // "07.", "07.2"
    QCOMPARE(box->text(), QStringLiteral("07.2"));
    QCOMPARE(moves.count(), 0);
    QCOMPARE(beeps, 0);
    verifyConsistent(QStringLiteral("#000700"));
}

void TestFrmColorPicker::sliderFromCode()
{
    // Slider changes from code go through the same handler as the user's, updating field, caption
    // and preview.
    sliderOf("Red")->setValue(255);
    sliderOf("Green")->setValue(0);
    sliderOf("Blue")->setValue(128);
    QCOMPARE(fieldOf("Red")->text(), QStringLiteral("255"));
    QCOMPARE(fieldOf("Green")->text(), QStringLiteral("0"));
    QCOMPARE(fieldOf("Blue")->text(), QStringLiteral("128"));
    QCOMPARE(captionLabel()->text(), QStringLiteral("#FF0080"));
    QCOMPARE(previewLabel()->color(), QColor(255, 0, 128));
    verifyConsistent(QStringLiteral("#FF0080"));

    // 15 and 16 give 0F and 10: values below 16 still get a leading zero.
    sliderOf("Red")->setValue(15);
    sliderOf("Green")->setValue(16);
    sliderOf("Blue")->setValue(0);
    QCOMPARE(captionLabel()->text(), QStringLiteral("#0F1000"));
    verifyConsistent(QStringLiteral("#0F1000"));
}

void TestFrmColorPicker::sliderFromCodeToItsOwnValueChangesNothing()
{
    sliderOf("Blue")->setValue(7);
    // Leaves the field reading "07" while the slider stays at 7.
    paste(fieldOf("Blue"), QStringLiteral("07"));
    const QString before = captionLabel()->text();
    QSignalSpy texts(fieldOf("Blue"), &QLineEdit::textChanged);
    QSignalSpy moves(sliderOf("Blue"), &QScrollBar::valueChanged);

    // QAbstractSlider emits valueChanged only when the value changes, so setting 7 again must
    // leave the "07" text alone.
    sliderOf("Blue")->setValue(7);

    QCOMPARE(texts.count(), 0);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(fieldOf("Blue")->text(), QStringLiteral("07"));
    QCOMPARE(captionLabel()->text(), before);
}

void TestFrmColorPicker::arrowKeysStepByOne()
{
    QScrollBar *bar = sliderOf("Green");
    bar->setFocus();
    // The single step is 1: one Right from 0 gives 1.
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(fieldOf("Green")->text(), QStringLiteral("1"));
    QTest::keyClick(bar, Qt::Key_Left);
    // The second Left starts at the minimum, so the value stays at 0.
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->value(), 0);

    bar->setValue(255);
    // At 255 a further Right changes nothing.
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 255);
    QCOMPARE(fieldOf("Green")->text(), QStringLiteral("255"));
    verifyConsistent(QStringLiteral("#00FF00"));
}

void TestFrmColorPicker::arrowKeysStepTowardTheArrow_data()
{
    // The same slider starts at 100 in both directions; five steps give 105 (#69) or 95 (#5F).
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    // Which way the thumb moves on the screen: 1 to the right, -1 to the left.
    QTest::addColumn<int>("thumbMoves");
    QTest::addColumn<QString>("caption");

    // Right to left, the bar grows toward the left: Right moves the thumb right, to a lower value.
    QTest::newRow("left to right, Right") << Qt::LeftToRight << int(Qt::Key_Right) << 105 << 1 << "#690000";
    QTest::newRow("left to right, Left") << Qt::LeftToRight << int(Qt::Key_Left) << 95 << -1 << "#5F0000";
    QTest::newRow("right to left, Right") << Qt::RightToLeft << int(Qt::Key_Right) << 95 << 1 << "#5F0000";
    QTest::newRow("right to left, Left") << Qt::RightToLeft << int(Qt::Key_Left) << 105 << -1 << "#690000";
}

void TestFrmColorPicker::arrowKeysStepTowardTheArrow()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(int, thumbMoves);
    QFETCH(QString, caption);

    // The layout direction set on the dialog reaches its children, as the check on the bar
    // confirms.
    dialog->setLayoutDirection(direction);
    QScrollBar *bar = dialog->findChild<QScrollBar *>(QStringLiteral("hsbRed"));
    QVERIFY(bar);
    QCOMPARE(bar->layoutDirection(), direction);
    bar->setValue(100);
    // The thumb's centre x before the steps, compared with the x after them.
    const int thumbBefore = subControlCenter(bar, QStyle::SC_ScrollBarSlider).x();

    // Five steps of one: enough for the thumb to move a whole pixel.
    bar->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(bar, Qt::Key(key));

    QCOMPARE(bar->value(), value);
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtRed"))->text(), QString::number(value));
    const int thumbAfter = subControlCenter(bar, QStyle::SC_ScrollBarSlider).x();
    // Passes when the thumb moves the way the arrow points on screen, whatever the value did.
    QVERIFY2(thumbMoves > 0 ? thumbAfter > thumbBefore : thumbAfter < thumbBefore,
        qPrintable(QStringLiteral("thumb from x %1 to x %2").arg(thumbBefore).arg(thumbAfter)));
    verifyConsistent(caption);
}

void TestFrmColorPicker::trackClickPagesByTwentyFive()
{
    QScrollBar *bar = sliderOf("Red");
    // A click on the track past the thumb pages up by 25: 0 gives 25, shown as #19.
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCenter(bar, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(bar->value(), 25);
    QCOMPARE(fieldOf("Red")->text(), QStringLiteral("25"));
    QCOMPARE(captionLabel()->text(), QStringLiteral("#190000"));

    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCenter(bar, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(bar->value(), 50);
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCenter(bar, QStyle::SC_ScrollBarSubPage));
    QCOMPARE(bar->value(), 25);

    // 240 plus a page of 25 would be 265; it stops at 255.
    bar->setValue(240);
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCenter(bar, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(bar->value(), 255);
    verifyConsistent(QStringLiteral("#FF0000"));
}

void TestFrmColorPicker::draggingTheThumbMovesTheField()
{
    QScrollBar *bar = sliderOf("Blue");
    // What the field and caption show each time the thumb reports a new place.
    QStringList seen;
    // Each entry records the position, the field text and the caption as they stand when
    // sliderMoved reaches this lambda.
    connect(bar, &QScrollBar::sliderMoved, this, [&](int position) {
        seen << QString::number(position) + ':' + fieldOf("Blue")->text() + ':' + captionLabel()->text();
    });

    const QPoint thumb = subControlCenter(bar, QStyle::SC_ScrollBarSlider);
    // Pressing on the thumb's centre holds the slider down; the move below drags it 60 pixels to
    // the right.
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QVERIFY(bar->isSliderDown());
    QTest::mouseMove(bar, thumb + QPoint(60, 0));
    QVERIFY(bar->isSliderDown());
    // The dragged position must be above 0, and the field and caption must already show it while
    // the button is still down.
    const int during = bar->sliderPosition();
    QVERIFY(during > 0);
    QCOMPARE(fieldOf("Blue")->text(), QString::number(during));
    QCOMPARE(captionLabel()->text(), QColor(0, 0, during).name().toUpper());
    // One move of the mouse gives exactly one report, and the field and caption already followed
    // it.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first(),
        QString::number(during) + ':' + QString::number(during) + ':' + QColor(0, 0, during).name().toUpper());
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(60, 0));

    // After release the value equals the position reached, and the drag never beeped.
    QCOMPARE(bar->value(), during);
    QCOMPARE(beeps, 0);
    verifyConsistent(QColor(0, 0, during).name().toUpper());
}

void TestFrmColorPicker::basicColors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("hex");

    // Every name of the list, in its order, with the colour it applies and the caption shown.
    QTest::newRow("Black") << "Black" << 0 << 0 << 0 << "#000000";
    QTest::newRow("Blue") << "Blue" << 0 << 0 << 255 << "#0000FF";
    QTest::newRow("Brown") << "Brown" << 153 << 102 << 51 << "#996633";
    QTest::newRow("Cream") << "Cream" << 255 << 251 << 240 << "#FFFBF0";
    QTest::newRow("Cyan") << "Cyan" << 0 << 255 << 255 << "#00FFFF";
    QTest::newRow("Dark Blue") << "Dark Blue" << 0 << 0 << 128 << "#000080";
    QTest::newRow("Dark Gray") << "Dark Gray" << 128 << 128 << 128 << "#808080";
    QTest::newRow("Dark Green") << "Dark Green" << 0 << 128 << 0 << "#008000";
    QTest::newRow("Dark Purple") << "Dark Purple" << 128 << 0 << 128 << "#800080";
    QTest::newRow("Dark Red") << "Dark Red" << 128 << 0 << 0 << "#800000";
    QTest::newRow("Dark Yellow") << "Dark Yellow" << 128 << 128 << 0 << "#808000";
    QTest::newRow("Green") << "Green" << 0 << 255 << 0 << "#00FF00";
    QTest::newRow("Light Gray") << "Light Gray" << 192 << 192 << 192 << "#C0C0C0";
    QTest::newRow("Light Green") << "Light Green" << 192 << 220 << 192 << "#C0DCC0";
    QTest::newRow("Magenta") << "Magenta" << 255 << 0 << 255 << "#FF00FF";
    QTest::newRow("Medium Gray") << "Medium Gray" << 160 << 160 << 164 << "#A0A0A4";
    QTest::newRow("Red") << "Red" << 255 << 0 << 0 << "#FF0000";
    QTest::newRow("Sky Blue") << "Sky Blue" << 166 << 202 << 240 << "#A6CAF0";
    QTest::newRow("White") << "White" << 255 << 255 << 255 << "#FFFFFF";
    QTest::newRow("Yellow") << "Yellow" << 255 << 255 << 0 << "#FFFF00";
}

void TestFrmColorPicker::basicColors()
{
    QFETCH(QString, name);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, hex);

    // Starting at 1, 2, 3 means every name, Black included, has to move all three sliders.
    sliderOf("Red")->setValue(1);
    sliderOf("Green")->setValue(2);
    sliderOf("Blue")->setValue(3);
    chooseWithMouse(name);

    QCOMPARE(colorList()->currentText(), name);
    QCOMPARE(sliderOf("Red")->value(), red);
    QCOMPARE(sliderOf("Green")->value(), green);
    QCOMPARE(sliderOf("Blue")->value(), blue);
    QCOMPARE(captionLabel()->text(), hex);
    QCOMPARE(previewLabel()->color(), QColor(red, green, blue));
    verifyConsistent(hex);
}

void TestFrmColorPicker::brownFromBlack()
{
    chooseWithMouse(QStringLiteral("Brown"));
    QCOMPARE(fieldOf("Red")->text(), QStringLiteral("153"));
    QCOMPARE(fieldOf("Green")->text(), QStringLiteral("102"));
    QCOMPARE(fieldOf("Blue")->text(), QStringLiteral("51"));
    QCOMPARE(captionLabel()->text(), QStringLiteral("#996633"));
    QCOMPARE(previewLabel()->color(), QColor(153, 102, 51));
}

void TestFrmColorPicker::choosingTheSelectedNameAppliesAgain()
{
    chooseWithMouse(QStringLiteral("Brown"));
    // Editing a channel leaves the list's text at Brown.
    paste(fieldOf("Red"), QStringLiteral("10"));
    QCOMPARE(colorList()->currentText(), QStringLiteral("Brown"));

    // Choosing the name already shown applies its colour again, even though the list's index does
    // not change.
    chooseWithMouse(QStringLiteral("Brown"));
    QCOMPARE(sliderOf("Red")->value(), 153);
    QCOMPARE(fieldOf("Red")->text(), QStringLiteral("153"));
    QCOMPARE(captionLabel()->text(), QStringLiteral("#996633"));

    // The keyboard chooses as well: Down moves to the next name and applies it.
    colorList()->setFocus();
    // Down on the focused, closed list moves to the next name, Cream, and applies it.
    QTest::keyClick(colorList(), Qt::Key_Down);
    QCOMPARE(colorList()->currentText(), QStringLiteral("Cream"));
    QCOMPARE(captionLabel()->text(), QStringLiteral("#FFFBF0"));
    verifyConsistent(QStringLiteral("#FFFBF0"));
}

void TestFrmColorPicker::blackAtBlackMovesNoSlider()
{
    QSignalSpy red(sliderOf("Red"), &QScrollBar::valueChanged);
    QSignalSpy green(sliderOf("Green"), &QScrollBar::valueChanged);
    QSignalSpy blue(sliderOf("Blue"), &QScrollBar::valueChanged);
    // The sliders are already at 0, so applying Black emits no valueChanged, and the caption and
    // preview still read black.
    chooseWithMouse(QStringLiteral("Black"));
    QCOMPARE(red.count() + green.count() + blue.count(), 0);
    QCOMPARE(captionLabel()->text(), QStringLiteral("#000000"));
    QCOMPARE(previewLabel()->color(), QColor(0, 0, 0));
}

void TestFrmColorPicker::clearingTheSelectionFromCodeDoesNothing()
{
    chooseWithMouse(QStringLiteral("Sky Blue"));
    paste(fieldOf("Green"), QStringLiteral("9"));
    const QString before = captionLabel()->text();

    // Clearing the selection from code leaves the colour as it is: 166, 9, 240 gives #A609F0.
    colorList()->setCurrentIndex(-1);

    QCOMPARE(colorList()->currentText(), QString());
    QCOMPARE(sliderOf("Red")->value(), 166);
    QCOMPARE(sliderOf("Green")->value(), 9);
    QCOMPARE(sliderOf("Blue")->value(), 240);
    QCOMPARE(captionLabel()->text(), before);
    verifyConsistent(QStringLiteral("#A609F0"));
}

void TestFrmColorPicker::cancelResetsToBlack()
{
    chooseWithMouse(QStringLiteral("Cream"));
    // Cancel hides the dialog without deleting it; its controls are read afterwards and show black
    // with no name chosen.
    QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdCancel")), Qt::LeftButton);

    QVERIFY(dialog->isHidden());
    QCOMPARE(colorList()->currentIndex(), -1);
    for (QLineEdit *field : { fieldOf("Red"), fieldOf("Green"), fieldOf("Blue") })
        QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(captionLabel()->text(), QStringLiteral("#000000"));
    QCOMPARE(previewLabel()->color(), QColor(0, 0, 0));
    verifyConsistent(QStringLiteral("#000000"));
}

void TestFrmColorPicker::escapePressesCancelAndEnterNoButton()
{
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    fieldOf("Red")->setFocus();
    paste(fieldOf("Red"), QStringLiteral("90"));

    // No button is the default, so Return in a field leaves the dialog open and the typed 90 in
    // place.
    QTest::keyClick(fieldOf("Red"), Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(sliderOf("Red")->value(), 90);

    // Escape acts as Cancel: the dialog hides and the red slider goes back to 0.
    QTest::keyClick(fieldOf("Red"), Qt::Key_Escape);
    QVERIFY(dialog->isHidden());
    QCOMPARE(sliderOf("Red")->value(), 0);
}

void TestFrmColorPicker::closeBoxGivesANewBlackDialog()
{
    sliderOf("Red")->setValue(10);
    sliderOf("Green")->setValue(200);
    // The close box discards the dialog; its owner lets go of it later, so the check is polled
    // with QTRY_VERIFY.
    QVERIFY(dialog->close());
    QVERIFY(dialog->isDiscarded());
    QTRY_VERIFY(!m_dialogs->exists());

    // The old pointer is not used again; the owner's factory makes a new dialog that starts at
    // black.
    dialog = m_dialogs->get();
    QCOMPARE(sliderOf("Red")->value(), 0);
    QCOMPARE(sliderOf("Green")->value(), 0);
    QCOMPARE(fieldOf("Red")->text(), QStringLiteral("0"));

    // Only blue moves: the preview must not bring back the red and green of the closed dialog.
    sliderOf("Blue")->setValue(5);
    QCOMPARE(captionLabel()->text(), QStringLiteral("#000005"));
    QCOMPARE(previewLabel()->color(), QColor(0, 0, 5));
    verifyConsistent(QStringLiteral("#000005"));
}

void TestFrmColorPicker::escapeOnAnOpenListClosesOnlyTheList()
{
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    paste(fieldOf("Red"), QStringLiteral("90"));
    QComboBox *list = colorList();
    list->setFocus();
    // The popup is its own window; the wait makes sure it is shown before Escape is sent to its
    // view.
    list->showPopup();
    QAbstractItemView *view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));

    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QVERIFY(dialog->isVisible());
    QCOMPARE(sliderOf("Red")->value(), 90);
    QCOMPARE(fieldOf("Red")->text(), QStringLiteral("90"));
    // Closing the list with Escape chose nothing, so the index stays at -1.
    QCOMPARE(list->currentIndex(), -1);

    // With the list closed, Esc is Cancel again.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(dialog->isHidden());
    QCOMPARE(sliderOf("Red")->value(), 0);
}

void TestFrmColorPicker::accessibleNamesAndRoles_data()
{
    // value is checked only when it is not empty; only the red field's row gives one.
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("window") << "frmColorPicker" << int(QAccessible::Dialog) << "Color Selection"
                            << "";
    QTest::newRow("basic colours") << "cmbBasicColors" << int(QAccessible::ComboBox) << "Basic Colors"
                                   << "";
    QTest::newRow("red slider") << "hsbRed" << int(QAccessible::ScrollBar) << "Red"
                                << "";
    QTest::newRow("green slider") << "hsbGreen" << int(QAccessible::ScrollBar) << "Green"
                                  << "";
    QTest::newRow("blue slider") << "hsbBlue" << int(QAccessible::ScrollBar) << "Blue"
                                 << "";
    QTest::newRow("red field") << "txtRed" << int(QAccessible::EditableText) << "Red value"
                               << "0";
    QTest::newRow("hex caption") << "lblResultHex" << int(QAccessible::StaticText) << "#000000"
                                 << "";
    // The preview's name gives the words for the colour, then its hex caption.
    QTest::newRow("preview") << "lblResultColor" << int(QAccessible::Graphic) << "Selected color, black, #000000"
                             << "";
    QTest::newRow("frame") << "FmeHex" << int(QAccessible::Grouping) << "RGB Values"
                           << "";
    QTest::newRow("OK") << "cmdOK" << int(QAccessible::Button) << "OK"
                        << "";
}

void TestFrmColorPicker::accessibleNamesAndRoles()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);

    // Finds the accessible interface of the named object within the dialog.
    QAccessibleInterface *iface = WindowControls::accessibleOf(dialog, object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (!value.isEmpty())
        QCOMPARE(iface->text(QAccessible::Value), value);
}

void TestFrmColorPicker::sliderValuesAreAnnounced()
{
    sliderOf("Green")->setValue(200);
    // The slider exposes a value interface whose current and maximum values follow the scroll bar:
    // 200 and 255.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(sliderOf("Green"));
    QVERIFY(iface && iface->valueInterface());
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 200);
    QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 255);
    // The caption's accessible name is its text; 200 in green gives #00C800.
    QCOMPARE(QAccessible::queryAccessibleInterface(captionLabel())->text(QAccessible::Name), QStringLiteral("#00C800"));

    // A screen reader's value goes through the slider's own handler.
    iface->valueInterface()->setCurrentValue(16);
    QCOMPARE(fieldOf("Green")->text(), QStringLiteral("16"));
    QCOMPARE(captionLabel()->text(), QStringLiteral("#001000"));
}

void TestFrmColorPicker::listOpensByItsAction()
{
    QComboBox *list = colorList();
    // Chosen from code, so the list's accessible value is Brown while its popup is still closed.
    list->setCurrentIndex(list->findText(QStringLiteral("Brown")));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Brown"));
    QVERIFY(iface->state().collapsed);
    QVERIFY(iface->actionInterface());
    // The show-menu action opens the popup; it appears through the event loop, hence the polled
    // check.
    iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(list->view()->isVisible());
    QVERIFY(iface->state().expanded);
    // While open, the list's one accessible child is its popup view.
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), list->view());
    // Closes the popup so it does not stay open into cleanup.
    list->hidePopup();
}

// Every control that takes the focus looks different with it.
void TestFrmColorPicker::focusIsDrawn_data()
{
    QTest::addColumn<QString>("object");
    // The tab-stop controls other than the green and blue fields; txtRed stands for the fields.
    for (const char *name : { "cmbBasicColors", "cmdOK", "cmdCancel", "hsbRed", "hsbBlue", "hsbGreen", "txtRed" })
        QTest::newRow(name) << name;
}

void TestFrmColorPicker::focusIsDrawn()
{
    QFETCH(QString, object);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Looked up by object name, so a renamed control fails at the QVERIFY below.
    auto *widget = dialog->findChild<QWidget *>(object);
    QVERIFY(widget);
    // Judged by the edge: a field's blinking caret alone must not pass.
    QWidget *elsewhere = widget == fieldOf("Blue") ? fieldOf("Green") : fieldOf("Blue");
    QVERIFY(FocusCheck::edgeShowsFocus(widget, elsewhere));
}

// The active link's dialog on the default page: red against a white background.
static std::vector<PageContrast::Need> againstWhite()
{
    // One need: the colour must reach the text minimum against the white background slot; the
    // expected texts below give that minimum as 4.5:1.
    return { { SlotId::BgColor, Channels { 255, 255, 255 }, Contrast::textMinimum } };
}

void TestFrmColorPicker::contrastFollowsEveryChange_data()
{
    QTest::addColumn<QString>("action"); // slider, type, basic, paste
    QTest::addColumn<QString>("where"); // the control acted on
    QTest::addColumn<QString>("text"); // what is typed, chosen or pasted
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("contrast");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<int>("beeps");

    // Three forms of the contrast line: too low, passing AA, passing AAA.
    const QString low = QStringLiteral("Too low: %1 against Background Color, 4.5:1 needed");
    const QString aa = QStringLiteral("%1 against Background Color: passes AA (4.5:1)");
    const QString aaa = QStringLiteral("%1 against Background Color: passes AAA (7:1)");
    // Paging down from 255 by 25 gives 230 (#E6), which passes AA at 4.81:1.
    QTest::newRow("slider paged down") << "slider"
                                       << "hsbRed"
                                       << ""
                                       << "#E60000" << aa.arg("4.81:1") << false << 0;
    QTest::newRow("typed number") << "type"
                                  << "txtRed"
                                  << "100"
                                  << "#640000" << aaa.arg("13.61:1") << false << 0;
    QTest::newRow("basic colour") << "basic"
                                  << "cmbBasicColors"
                                  << "Brown"
                                  << "#996633" << aa.arg("4.88:1") << false << 0;
    // A hex colour pasted while the list has the focus sets all three channels; 3.23:1 is too low,
    // so the nearest-colour button is offered.
    QTest::newRow("paste #rrggbb on the list") << "paste"
                                               << "cmbBasicColors"
                                               << "#1e90ff"
                                               << "#1E90FF" << low.arg("3.23:1") << true << 0;
    QTest::newRow("paste rrggbb on a slider") << "paste"
                                              << "hsbGreen"
                                              << "1e90ff"
                                              << "#1E90FF" << low.arg("3.23:1") << true << 0;
    // Outside a field, six digits are read as hex: 100100 becomes #100100.
    QTest::newRow("paste six digits on a button is hex") << "paste"
                                                         << "cmdOK"
                                                         << "100100"
                                                         << "#100100" << aaa.arg("20.46:1") << false << 0;
    QTest::newRow("paste #rgb") << "paste"
                                << "hsbBlue"
                                << "#F80"
                                << "#FF8800" << low.arg("2.39:1") << true << 0;
    QTest::newRow("paste rgb()") << "paste"
                                 << "hsbRed"
                                 << "rgb(30, 144, 255)"
                                 << "#1E90FF" << low.arg("3.23:1") << true << 0;
    QTest::newRow("paste a name") << "paste"
                                  << "cmdCancel"
                                  << "DodgerBlue"
                                  << "#1E90FF" << low.arg("3.23:1") << true << 0;
    // Text that is not a colour beeps once and leaves the starting red in place.
    QTest::newRow("paste garbage beeps and changes nothing") << "paste"
                                                             << "hsbRed"
                                                             << "bluish"
                                                             << "#FF0000" << low.arg("3.99:1") << true << 1;
    QTest::newRow("paste #rrggbb into a field") << "paste"
                                                << "txtGreen"
                                                << "#1E90FF"
                                                << "#1E90FF" << low.arg("3.23:1") << true << 0;
    QTest::newRow("paste a name into a field") << "paste"
                                               << "txtBlue"
                                               << "gray"
                                               << "#808080" << low.arg("3.94:1") << true << 0;
    // In a field, colour text that is not a number still sets all three channels: rgb(0,0,0) gives
    // black.
    QTest::newRow("paste rgb() into a field") << "paste"
                                              << "txtRed"
                                              << "rgb(0,0,0)"
                                              << "#000000" << aaa.arg("21.00:1") << false << 0;
    // In a field, six digits are a number: 100100 is capped to 255 in red, so the colour stays
    // #FF0000.
    QTest::newRow("six digits in a field stay a number") << "paste"
                                                         << "txtRed"
                                                         << "100100"
                                                         << "#FF0000" << low.arg("3.99:1") << true << 0;
    QTest::newRow("1E2 in a field stays a number") << "paste"
                                                   << "txtRed"
                                                   << "1E2"
                                                   << "#640000" << aaa.arg("13.61:1") << false << 0;
    // In the red field, unreadable text beeps and sets red to 0, as typing it would; green and
    // blue are already 0, so the colour becomes black.
    QTest::newRow("garbage in a field beeps as typed") << "paste"
                                                       << "txtRed"
                                                       << "bluish"
                                                       << "#000000" << aaa.arg("21.00:1") << false << 1;
}

void TestFrmColorPicker::contrastFollowsEveryChange()
{
    QFETCH(QString, action);
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, contrast);
    QFETCH(bool, offered);
    QFETCH(int, beeps);

    // Gives the dialog the need to check against; the red start below sits at 3.99:1, below 4.5.
    dialog->setReadWith(againstWhite());
    sliderOf("Red")->setValue(255);
    QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblContrast"))->text(),
        QStringLiteral("Too low: 3.99:1 against Background Color, 4.5:1 needed"));

    QWidget *target = control<QWidget>(dialog, where);
    if (action == QLatin1String("slider")) {
        // Page step down on the slider, as a track click before the thumb would do.
        qobject_cast<QScrollBar *>(target)->triggerAction(QAbstractSlider::SliderPageStepSub);
    } else if (action == QLatin1String("type")) {
        paste(qobject_cast<QLineEdit *>(target), text);
    } else if (action == QLatin1String("basic")) {
        chooseWithMouse(text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        // Fields are select-all'd so the paste replaces their text; other controls take the
        // clipboard as a colour or beep.
        if (auto *field = qobject_cast<QLineEdit *>(target))
            field->selectAll();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }

    verifyConsistent(caption);
    QCOMPARE(this->beeps, beeps);
    QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblContrast"))->text(), contrast);
    // The nearest-colour button is enabled only while the contrast is too low.
    QCOMPARE(control<QPushButton>(dialog, QStringLiteral("cmdNearest"))->isEnabled(), offered);
    const QColor color(caption);
    // The preview's accessible name must end with the same hex as the caption.
    QVERIFY2(previewLabel()->accessibleName().endsWith(QStringLiteral(", ") + caption),
        qPrintable(previewLabel()->accessibleName()));
    QVERIFY(color.isValid());
}

void TestFrmColorPicker::nearestPassingColourInOneKey()
{
    dialog->setReadWith(againstWhite());
    sliderOf("Red")->setValue(255);
    auto *nearest = control<QPushButton>(dialog, QStringLiteral("cmdNearest"));
    QVERIFY(nearest->isEnabled());
    // While the contrast fails, the button names its target in a tooltip and gives screen readers
    // the same text.
    QVERIFY(nearest->toolTip().startsWith(QStringLiteral("Nearest that passes: ")));
    QCOMPARE(nearest->accessibleDescription(), nearest->toolTip());

    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Alt+N is sent to the window, as an access key would be typed.
    QTest::keyClick(dialog->windowHandle(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(sliderOf("Red")->value() < 255); // an access key animates the click
    const Channels chosen { sliderOf("Red")->value(), sliderOf("Green")->value(), sliderOf("Blue")->value() };
    // The chosen colour must meet the need against white.
    QVERIFY(PageContrast::meetsAll(chosen, againstWhite()));
    // Still red: the hue stays, only the lightness moves.
    QCOMPARE(chosen.green, 0);
    QCOMPARE(chosen.blue, 0);
    // And nearest: one step lighter falls short.
    QVERIFY(!PageContrast::meetsAll(Channels { chosen.red + 1, 0, 0 }, againstWhite()));
    verifyConsistent(captionLabel()->text());
    QVERIFY(
        control<QLabel>(dialog, QStringLiteral("lblContrast"))->text().endsWith(QStringLiteral("passes AA (4.5:1)")));
    // Once the colour passes, the button is disabled and its tooltip cleared.
    QVERIFY(!nearest->isEnabled());
    QCOMPARE(nearest->toolTip(), QString());
}

void TestFrmColorPicker::noContrastLineWithoutPartners()
{
    // With no needs given, no contrast line is shown and no nearest colour is offered.
    sliderOf("Red")->setValue(255);
    QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblContrast"))->text(), QString());
    QVERIFY(!control<QPushButton>(dialog, QStringLiteral("cmdNearest"))->isEnabled());
}

void TestFrmColorPicker::previewTellsTheColourInWords_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");

    // Every kind of change updates the words, whether one slider moves or three.
    QTest::newRow("basic colour moves three sliders") << "basic"
                                                      << "Selected color, dark red, #800000";
    QTest::newRow("typed number") << "type"
                                  << "Selected color, red, #FF0000";
    // One step of red from black still gives the word black, with hex #010000.
    QTest::newRow("slider step") << "slider"
                                 << "Selected color, black, #010000";
    QTest::newRow("pasted colour") << "paste"
                                   << "Selected color, dodgerblue, #1E90FF";
}

void TestFrmColorPicker::previewTellsTheColourInWords()
{
    QFETCH(QString, action);
    QFETCH(QString, name);

    if (action == QLatin1String("basic")) {
        chooseWithMouse(QStringLiteral("Dark Red"));
    } else if (action == QLatin1String("type")) {
        paste(fieldOf("Red"), QStringLiteral("255"));
    } else if (action == QLatin1String("slider")) {
        sliderOf("Red")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    } else {
        QGuiApplication::clipboard()->setText(QStringLiteral("dodgerblue"));
        sliderOf("Red")->setFocus();
        QTest::keyClick(sliderOf("Red"), Qt::Key_V, Qt::ControlModifier);
    }
    // Checked on the widget and through its accessible interface, which must agree.
    QCOMPARE(previewLabel()->accessibleName(), name);
    QCOMPARE(QAccessible::queryAccessibleInterface(previewLabel())->text(QAccessible::Name), name);
}

void TestFrmColorPicker::copyGivesTheHexText()
{
    chooseWithMouse(QStringLiteral("Brown"));
    // The clipboard is seeded first, so the check proves the copy replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    sliderOf("Blue")->setFocus();
    // Ctrl+C outside a field copies the caption's hex, #996633 for Brown.
    QTest::keyClick(sliderOf("Blue"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#996633"));
    // In a field, Ctrl+C copies the field's selection as any text box does.
    fieldOf("Red")->setFocus();
    fieldOf("Red")->selectAll();
    QTest::keyClick(fieldOf("Red"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("153"));
}

// Builds the QApplication and runs the test slots in order.
QTEST_MAIN(TestFrmColorPicker)
#include "tst_frmcolorpicker.moc"
