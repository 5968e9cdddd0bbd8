#include "FocusCheck.h"
#include "core/color/BasicColor.h"
#include "core/color/ChannelText.h"
#include "core/page/PageSettings.h"
#include "gui/color/ColorPickerValues.h"
#include "gui/color/frmColorPicker.h"
#include "gui/shell/AppLook.h"
#include "gui/shell/Beeper.h"
#include "gui/shell/Controls.h"
#include "gui/shell/OwnedWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

using Channel = ColorPickerValues::Channel;
Q_DECLARE_METATYPE(Channel)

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

private:
    // The dialog as its owner holds it: made at first use, made anew after its close box.
    std::unique_ptr<OwnedWindow<frmColorPicker>> m_dialogs;
    frmColorPicker *dialog = nullptr;
    int beeps = 0;

    void paste(QLineEdit *field, const QString &text);
    void chooseWithMouse(const QString &name);
    QPoint subControlCenter(QScrollBar *bar, QStyle::SubControl control);
    void verifyConsistent();
};

void TestFrmColorPicker::initTestCase()
{
    AppLook::apply(*qApp);
}

void TestFrmColorPicker::init()
{
    m_dialogs = std::make_unique<OwnedWindow<frmColorPicker>>([] { return new frmColorPicker; });
    beeps = 0;
    Beeper::setHandler([this] { ++beeps; });
    dialog = m_dialogs->get();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void TestFrmColorPicker::cleanup()
{
    Beeper::setHandler({});
    m_dialogs.reset();
    FormWindow::discardAll();
}

// What a paste over the whole text does: one edit that replaces the field's text.
void TestFrmColorPicker::paste(QLineEdit *field, const QString &text)
{
    field->selectAll();
    field->insert(text);
}

void TestFrmColorPicker::chooseWithMouse(const QString &name)
{
    QComboBox *list = dialog->cmbBasicColors;
    const int index = list->findText(name);
    QVERIFY(index >= 0);
    list->showPopup();
    QAbstractItemView *view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QTRY_VERIFY(!view->isVisible());
}

QPoint TestFrmColorPicker::subControlCenter(QScrollBar *bar, QStyle::SubControl control)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar).center();
}

// What holds whenever no handler runs: slider, field, channel value, hex text, caption and
// preview all denote one colour.
void TestFrmColorPicker::verifyConsistent()
{
    const ColorPickerValues &values = dialog->values();
    for (Channel channel : { Channel::Red, Channel::Green, Channel::Blue }) {
        const int value = dialog->slider(channel)->value();
        const std::optional<double> number = ChannelText::readNumber(dialog->field(channel)->text());
        QVERIFY2(number, qPrintable(dialog->field(channel)->text()));
        QCOMPARE(ChannelText::roundHalfEven(*number), double(value));
        QCOMPARE(dialog->values().chan(channel), value);
        QCOMPARE(dialog->values().hex(channel), ChannelText::hexDigits(value));
    }
    QCOMPARE(dialog->lblResultHex->text(), ChannelText::hexCaption(values.chanRed, values.chanGreen, values.chanBlue));
    QCOMPARE(dialog->lblResultColor->packedColor(), packedColor(values.chanRed, values.chanGreen, values.chanBlue));
}

void TestFrmColorPicker::creationState()
{
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Color Selection"));
    QCOMPARE(dialog->size(), QSize(370, 174));
    for (QLineEdit *field : { dialog->txtRed, dialog->txtGreen, dialog->txtBlue })
        QCOMPARE(field->text(), QStringLiteral("0"));
    for (QScrollBar *bar : { dialog->hsbRed, dialog->hsbGreen, dialog->hsbBlue }) {
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
    }
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#000000"));
    QCOMPARE(dialog->lblResultColor->packedColor(), 0);
    QCOMPARE(dialog->values().hex(Channel::Red), QStringLiteral("00"));
    QCOMPARE(dialog->values().hex(Channel::Green), QStringLiteral("00"));
    QCOMPARE(dialog->values().hex(Channel::Blue), QStringLiteral("00"));

    QComboBox *list = dialog->cmbBasicColors;
    QVERIFY(!list->isEditable());
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(list->count(), 20);
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->itemText(i), BasicColor::all()[std::size_t(i)].name);
    QVERIFY(!dialog->cmdOK->isDefault());
    QVERIFY(!dialog->cmdCancel->isDefault());
    verifyConsistent();
}

void TestFrmColorPicker::keyboardOrder()
{
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(QApplication::focusWidget(), dialog->cmbBasicColors);
    const QList<QWidget *> order { dialog->cmdOK, dialog->cmdCancel, dialog->hsbRed, dialog->hsbBlue, dialog->hsbGreen,
        dialog->txtRed, dialog->txtGreen, dialog->txtBlue, dialog->cmbBasicColors };
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestFrmColorPicker::pastedText_data()
{
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("beeps");

    const Channel red = Channel::Red;
    const Channel green = Channel::Green;
    const Channel blue = Channel::Blue;
    QTest::newRow("empty text beeps") << red << 5 << ""
                                      << "0" << 0 << 1;
    QTest::newRow("blanks beep") << green << 5 << "  "
                                 << "0" << 0 << 1;
    QTest::newRow("4x beeps") << blue << 9 << "4x"
                              << "0" << 0 << 1;
    QTest::newRow("sign alone beeps") << red << 9 << "+"
                                      << "0" << 0 << 1;
    QTest::newRow("point alone beeps") << red << 9 << "."
                                       << "0" << 0 << 1;
    QTest::newRow("exponent without digits beeps") << red << 9 << "1e"
                                                   << "0" << 0 << 1;
    QTest::newRow("tab beeps") << red << 9 << "\t5"
                               << "0" << 0 << 1;
    QTest::newRow("07 at 7 stays") << red << 7 << "07"
                                   << "07" << 7 << 0;
    QTest::newRow("07 at 5 becomes 7") << red << 5 << "07"
                                       << "7" << 7 << 0;
    QTest::newRow("7.2 at 7 stays") << green << 7 << "7.2"
                                    << "7.2" << 7 << 0;
    QTest::newRow("12.5 rounds to 12") << red << 1 << "12.5"
                                       << "12" << 12 << 0;
    QTest::newRow("13.5 rounds to 14") << red << 1 << "13.5"
                                       << "14" << 14 << 0;
    QTest::newRow("-0.4 moves to 0") << blue << 5 << "-0.4"
                                     << "0" << 0 << 0;
    QTest::newRow("-0.4 at 0 stays") << blue << 0 << "-0.4"
                                     << "-0.4" << 0 << 0;
    QTest::newRow("-0.5 rounds to 0") << blue << 5 << "-0.5"
                                      << "0" << 0 << 0;
    QTest::newRow("255.0 at 255 stays") << red << 255 << "255.0"
                                        << "255.0" << 255 << 0;
    QTest::newRow("255.0 at 3 becomes 255") << red << 3 << "255.0"
                                            << "255" << 255 << 0;
    QTest::newRow("255.4 is capped") << red << 255 << "255.4"
                                     << "255" << 255 << 0;
    QTest::newRow("255.5 is capped") << red << 3 << "255.5"
                                     << "255" << 255 << 0;
    QTest::newRow("256 is capped") << green << 3 << "256"
                                   << "255" << 255 << 0;
    QTest::newRow("huge exponent is capped") << green << 3 << "1e400"
                                             << "255" << 255 << 0;
    QTest::newRow("1e2") << red << 0 << "1e2"
                         << "100" << 100 << 0;
    QTest::newRow("5.") << red << 0 << "5."
                        << "5" << 5 << 0;
    QTest::newRow(".5 at 0 stays") << red << 0 << ".5"
                                   << ".5" << 0 << 0;
    QTest::newRow(".5 at 3 moves to 0") << red << 3 << ".5"
                                        << "0" << 0 << 0;
    QTest::newRow("tiny exponent reads 0") << red << 3 << "1e-400"
                                           << "0" << 0 << 0;
    QTest::newRow("blanks around") << blue << 0 << "  12  "
                                   << "12" << 12 << 0;
    QTest::newRow("-1 becomes 0 without beep") << red << 5 << "-1"
                                               << "0" << 0 << 0;
    QTest::newRow("-1 at 0 becomes 0") << red << 0 << "-1"
                                       << "0" << 0 << 0;
    QTest::newRow("-0.6 becomes 0") << green << 5 << "-0.6"
                                    << "0" << 0 << 0;
    QTest::newRow("-40000 becomes 0") << blue << 200 << "-40000"
                                      << "0" << 0 << 0;
    QTest::newRow("-1e400 becomes 0") << blue << 200 << "-1e400"
                                      << "0" << 0 << 0;
}

void TestFrmColorPicker::pastedText()
{
    QFETCH(Channel, channel);
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, beeps);

    dialog->slider(channel)->setValue(start);
    QCOMPARE(dialog->field(channel)->text(), QString::number(start));
    paste(dialog->field(channel), text);

    QCOMPARE(dialog->field(channel)->text(), field);
    QCOMPARE(dialog->slider(channel)->value(), value);
    QCOMPARE(this->beeps, beeps);
    verifyConsistent();
}

void TestFrmColorPicker::typingWorkedExample()
{
    const std::pair<QLineEdit *, const char *> typing[] { { dialog->txtRed, "10" }, { dialog->txtGreen, "200" },
        { dialog->txtBlue, "0" } };
    for (auto [field, keys] : typing) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(keys));
    }

    QCOMPARE(beeps, 0);
    QCOMPARE(dialog->hsbRed->value(), 10);
    QCOMPARE(dialog->hsbGreen->value(), 200);
    QCOMPARE(dialog->hsbBlue->value(), 0);
    QCOMPARE(dialog->values().hex(Channel::Red), QStringLiteral("0A"));
    QCOMPARE(dialog->values().hex(Channel::Green), QStringLiteral("C8"));
    QCOMPARE(dialog->values().hex(Channel::Blue), QStringLiteral("00"));
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#0AC800"));
    QCOMPARE(dialog->lblResultColor->packedColor(), 51210);
    verifyConsistent();
}

void TestFrmColorPicker::typingAboveTheCapAndEmptying()
{
    QLineEdit *field = dialog->txtRed;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("300"));
    QCOMPARE(field->text(), QStringLiteral("255"));
    QCOMPARE(dialog->hsbRed->value(), 255);
    QCOMPARE(dialog->values().hex(Channel::Red), QStringLiteral("FF"));
    QCOMPARE(beeps, 0);

    // Emptying the field: one beep, and the field, slider and channel go to 0.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(beeps, 1);
    QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(dialog->hsbRed->value(), 0);
    QCOMPARE(dialog->values().chanRed, 0);
    QCOMPARE(dialog->values().hex(Channel::Red), QStringLiteral("00"));
    verifyConsistent();
}

void TestFrmColorPicker::typedTextThatKeepsTheValueStays()
{
    dialog->hsbGreen->setValue(7);
    QSignalSpy moves(dialog->hsbGreen, &QScrollBar::valueChanged);
    QLineEdit *field = dialog->txtGreen;
    field->setFocus();
    field->home(false);
    QTest::keyClick(field, Qt::Key_0); // "07"
    QCOMPARE(field->text(), QStringLiteral("07"));
    field->end(false);
    QTest::keyClicks(field, QStringLiteral(".2")); // "07.", "07.2"
    QCOMPARE(field->text(), QStringLiteral("07.2"));
    QCOMPARE(moves.count(), 0);
    QCOMPARE(beeps, 0);
    verifyConsistent();
}

void TestFrmColorPicker::sliderFromCode()
{
    dialog->hsbRed->setValue(255);
    dialog->hsbGreen->setValue(0);
    dialog->hsbBlue->setValue(128);
    QCOMPARE(dialog->txtRed->text(), QStringLiteral("255"));
    QCOMPARE(dialog->txtGreen->text(), QStringLiteral("0"));
    QCOMPARE(dialog->txtBlue->text(), QStringLiteral("128"));
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#FF0080"));
    QCOMPARE(dialog->lblResultColor->packedColor(), 8388863);
    verifyConsistent();

    dialog->hsbRed->setValue(15);
    dialog->hsbGreen->setValue(16);
    dialog->hsbBlue->setValue(0);
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#0F1000"));
    verifyConsistent();
}

void TestFrmColorPicker::sliderFromCodeToItsOwnValueChangesNothing()
{
    dialog->hsbBlue->setValue(7);
    paste(dialog->txtBlue, QStringLiteral("07"));
    const QString caption = dialog->lblResultHex->text();
    QSignalSpy texts(dialog->txtBlue, &QLineEdit::textChanged);
    QSignalSpy moves(dialog->hsbBlue, &QScrollBar::valueChanged);

    dialog->hsbBlue->setValue(7);

    QCOMPARE(texts.count(), 0);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(dialog->txtBlue->text(), QStringLiteral("07"));
    QCOMPARE(dialog->lblResultHex->text(), caption);
}

void TestFrmColorPicker::arrowKeysStepByOne()
{
    QScrollBar *bar = dialog->hsbGreen;
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(dialog->txtGreen->text(), QStringLiteral("1"));
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->value(), 0);

    bar->setValue(255);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 255);
    QCOMPARE(dialog->txtGreen->text(), QStringLiteral("255"));
    verifyConsistent();
}

void TestFrmColorPicker::arrowKeysStepTowardTheArrow_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    // Which way the thumb moves on the screen: 1 to the right, -1 to the left.
    QTest::addColumn<int>("thumbMoves");

    // Right to left, the bar grows toward the left: Right moves the thumb right, to a lower value.
    QTest::newRow("left to right, Right") << Qt::LeftToRight << int(Qt::Key_Right) << 105 << 1;
    QTest::newRow("left to right, Left") << Qt::LeftToRight << int(Qt::Key_Left) << 95 << -1;
    QTest::newRow("right to left, Right") << Qt::RightToLeft << int(Qt::Key_Right) << 95 << 1;
    QTest::newRow("right to left, Left") << Qt::RightToLeft << int(Qt::Key_Left) << 105 << -1;
}

void TestFrmColorPicker::arrowKeysStepTowardTheArrow()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(int, thumbMoves);

    dialog->setLayoutDirection(direction);
    QScrollBar *bar = dialog->findChild<QScrollBar *>(QStringLiteral("hsbRed"));
    QVERIFY(bar);
    QCOMPARE(bar->layoutDirection(), direction);
    bar->setValue(100);
    const int thumbBefore = subControlCenter(bar, QStyle::SC_ScrollBarSlider).x();

    // Five steps of one: enough for the thumb to move a whole pixel.
    bar->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(bar, Qt::Key(key));

    QCOMPARE(bar->value(), value);
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtRed"))->text(), QString::number(value));
    const int thumbAfter = subControlCenter(bar, QStyle::SC_ScrollBarSlider).x();
    QVERIFY2(thumbMoves > 0 ? thumbAfter > thumbBefore : thumbAfter < thumbBefore,
        qPrintable(QStringLiteral("thumb from x %1 to x %2").arg(thumbBefore).arg(thumbAfter)));
    verifyConsistent();
}

void TestFrmColorPicker::trackClickPagesByTwentyFive()
{
    QScrollBar *bar = dialog->hsbRed;
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCenter(bar, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(bar->value(), 25);
    QCOMPARE(dialog->txtRed->text(), QStringLiteral("25"));
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#190000"));

    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCenter(bar, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(bar->value(), 50);
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCenter(bar, QStyle::SC_ScrollBarSubPage));
    QCOMPARE(bar->value(), 25);

    bar->setValue(240);
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCenter(bar, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(bar->value(), 255);
    verifyConsistent();
}

void TestFrmColorPicker::draggingTheThumbMovesTheField()
{
    QScrollBar *bar = dialog->hsbBlue;
    // What the field and caption show each time the thumb reports a new place.
    QStringList seen;
    connect(bar, &QScrollBar::sliderMoved, this, [&](int position) {
        seen << QString::number(position) + ':' + dialog->txtBlue->text() + ':' + dialog->lblResultHex->text();
    });

    const QPoint thumb = subControlCenter(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QVERIFY(bar->isSliderDown());
    QTest::mouseMove(bar, thumb + QPoint(60, 0));
    QVERIFY(bar->isSliderDown());
    const int during = bar->sliderPosition();
    QVERIFY(during > 0);
    QCOMPARE(dialog->txtBlue->text(), QString::number(during));
    QCOMPARE(dialog->lblResultHex->text(), ChannelText::hexCaption(0, 0, during));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first(),
        QString::number(during) + ':' + QString::number(during) + ':' + ChannelText::hexCaption(0, 0, during));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(60, 0));

    QCOMPARE(bar->value(), during);
    QCOMPARE(beeps, 0);
    verifyConsistent();
}

void TestFrmColorPicker::basicColors_data()
{
    QTest::addColumn<QString>("name");
    for (const BasicColor &color : BasicColor::all())
        QTest::newRow(qPrintable(color.name)) << color.name;
}

void TestFrmColorPicker::basicColors()
{
    QFETCH(QString, name);
    const BasicColor &color = *BasicColor::find(name);

    dialog->hsbRed->setValue(1);
    dialog->hsbGreen->setValue(2);
    dialog->hsbBlue->setValue(3);
    chooseWithMouse(name);

    QCOMPARE(dialog->cmbBasicColors->currentText(), name);
    QCOMPARE(dialog->hsbRed->value(), color.red);
    QCOMPARE(dialog->hsbGreen->value(), color.green);
    QCOMPARE(dialog->hsbBlue->value(), color.blue);
    QCOMPARE(dialog->lblResultHex->text(), color.hex);
    QCOMPARE(dialog->lblResultColor->packedColor(), packedColor(color.red, color.green, color.blue));
    verifyConsistent();
}

void TestFrmColorPicker::brownFromBlack()
{
    chooseWithMouse(QStringLiteral("Brown"));
    QCOMPARE(dialog->txtRed->text(), QStringLiteral("153"));
    QCOMPARE(dialog->txtGreen->text(), QStringLiteral("102"));
    QCOMPARE(dialog->txtBlue->text(), QStringLiteral("51"));
    QCOMPARE(dialog->values().hex(Channel::Red), QStringLiteral("99"));
    QCOMPARE(dialog->values().hex(Channel::Green), QStringLiteral("66"));
    QCOMPARE(dialog->values().hex(Channel::Blue), QStringLiteral("33"));
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#996633"));
    QCOMPARE(dialog->lblResultColor->packedColor(), 3368601);
}

void TestFrmColorPicker::choosingTheSelectedNameAppliesAgain()
{
    chooseWithMouse(QStringLiteral("Brown"));
    paste(dialog->txtRed, QStringLiteral("10"));
    QCOMPARE(dialog->cmbBasicColors->currentText(), QStringLiteral("Brown"));

    chooseWithMouse(QStringLiteral("Brown"));
    QCOMPARE(dialog->hsbRed->value(), 153);
    QCOMPARE(dialog->txtRed->text(), QStringLiteral("153"));
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#996633"));

    // The keyboard chooses as well: Down moves to the next name and applies it.
    dialog->cmbBasicColors->setFocus();
    QTest::keyClick(dialog->cmbBasicColors, Qt::Key_Down);
    QCOMPARE(dialog->cmbBasicColors->currentText(), QStringLiteral("Cream"));
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#FFFBF0"));
    verifyConsistent();
}

void TestFrmColorPicker::blackAtBlackMovesNoSlider()
{
    QSignalSpy red(dialog->hsbRed, &QScrollBar::valueChanged);
    QSignalSpy green(dialog->hsbGreen, &QScrollBar::valueChanged);
    QSignalSpy blue(dialog->hsbBlue, &QScrollBar::valueChanged);
    chooseWithMouse(QStringLiteral("Black"));
    QCOMPARE(red.count() + green.count() + blue.count(), 0);
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#000000"));
    QCOMPARE(dialog->lblResultColor->packedColor(), 0);
}

void TestFrmColorPicker::clearingTheSelectionFromCodeDoesNothing()
{
    chooseWithMouse(QStringLiteral("Sky Blue"));
    paste(dialog->txtGreen, QStringLiteral("9"));
    const QString caption = dialog->lblResultHex->text();

    dialog->cmbBasicColors->setCurrentIndex(-1);

    QCOMPARE(dialog->cmbBasicColors->currentText(), QString());
    QCOMPARE(dialog->hsbRed->value(), 166);
    QCOMPARE(dialog->hsbGreen->value(), 9);
    QCOMPARE(dialog->hsbBlue->value(), 240);
    QCOMPARE(dialog->lblResultHex->text(), caption);
    verifyConsistent();
}

void TestFrmColorPicker::cancelResetsToBlack()
{
    chooseWithMouse(QStringLiteral("Cream"));
    QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);

    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->cmbBasicColors->currentIndex(), -1);
    for (QLineEdit *field : { dialog->txtRed, dialog->txtGreen, dialog->txtBlue })
        QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#000000"));
    QCOMPARE(dialog->lblResultColor->packedColor(), 0);
    verifyConsistent();
}

void TestFrmColorPicker::escapePressesCancelAndEnterNoButton()
{
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    dialog->txtRed->setFocus();
    paste(dialog->txtRed, QStringLiteral("90"));

    QTest::keyClick(dialog->txtRed, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->hsbRed->value(), 90);

    QTest::keyClick(dialog->txtRed, Qt::Key_Escape);
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->hsbRed->value(), 0);
}

void TestFrmColorPicker::closeBoxGivesANewBlackDialog()
{
    dialog->hsbRed->setValue(10);
    dialog->hsbGreen->setValue(200);
    QVERIFY(dialog->close());
    QVERIFY(dialog->isDiscarded());
    QTRY_VERIFY(!m_dialogs->exists());

    dialog = m_dialogs->get();
    QCOMPARE(dialog->values().chanRed, 0);
    QCOMPARE(dialog->values().chanGreen, 0);
    QCOMPARE(dialog->txtRed->text(), QStringLiteral("0"));

    // Only blue moves: the preview must not bring back the red and green of the closed dialog.
    dialog->hsbBlue->setValue(5);
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#000005"));
    QCOMPARE(dialog->lblResultColor->packedColor(), packedColor(0, 0, 5));
    verifyConsistent();
}

void TestFrmColorPicker::escapeOnAnOpenListClosesOnlyTheList()
{
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    paste(dialog->txtRed, QStringLiteral("90"));
    QComboBox *list = dialog->cmbBasicColors;
    list->setFocus();
    list->showPopup();
    QAbstractItemView *view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));

    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->hsbRed->value(), 90);
    QCOMPARE(dialog->txtRed->text(), QStringLiteral("90"));
    QCOMPARE(list->currentIndex(), -1);

    // With the list closed, Esc is Cancel again.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->hsbRed->value(), 0);
}

void TestFrmColorPicker::accessibleNamesAndRoles_data()
{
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
    QTest::newRow("preview") << "lblResultColor" << int(QAccessible::Graphic) << "Selected color"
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

    QWidget *widget = object == dialog->objectName() ? dialog : dialog->findChild<QWidget *>(object);
    QVERIFY(widget);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (!value.isEmpty())
        QCOMPARE(iface->text(QAccessible::Value), value);
}

void TestFrmColorPicker::sliderValuesAreAnnounced()
{
    dialog->hsbGreen->setValue(200);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialog->hsbGreen);
    QVERIFY(iface && iface->valueInterface());
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 200);
    QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 255);
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog->lblResultHex)->text(QAccessible::Name),
        QStringLiteral("#00C800"));

    // A screen reader's value goes through the slider's own handler.
    iface->valueInterface()->setCurrentValue(16);
    QCOMPARE(dialog->txtGreen->text(), QStringLiteral("16"));
    QCOMPARE(dialog->lblResultHex->text(), QStringLiteral("#001000"));
}

void TestFrmColorPicker::listOpensByItsAction()
{
    QComboBox *list = dialog->cmbBasicColors;
    list->setCurrentIndex(list->findText(QStringLiteral("Brown")));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Brown"));
    QVERIFY(iface->state().collapsed);
    QVERIFY(iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(list->view()->isVisible());
    QVERIFY(iface->state().expanded);
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), list->view());
    list->hidePopup();
}

// Every control that takes the focus looks different with it.
void TestFrmColorPicker::focusIsDrawn_data()
{
    QTest::addColumn<QString>("object");
    for (const char *name : { "cmbBasicColors", "cmdOK", "cmdCancel", "hsbRed", "hsbBlue", "hsbGreen", "txtRed" })
        QTest::newRow(name) << name;
}

void TestFrmColorPicker::focusIsDrawn()
{
    QFETCH(QString, object);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *widget = dialog->findChild<QWidget *>(object);
    QVERIFY(widget);
    // Judged by the edge: a field's blinking caret alone must not pass.
    QWidget *elsewhere = widget == dialog->txtBlue ? dialog->txtGreen : dialog->txtBlue;
    QVERIFY(FocusCheck::edgeShowsFocus(widget, elsewhere));
}

QTEST_MAIN(TestFrmColorPicker)
#include "tst_frmcolorpicker.moc"
