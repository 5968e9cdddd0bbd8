/*
 * Checks the main window: start values, geometry, tab order, multi-line editing, check boxes,
 * access keys, colour labels, accessibility text, the contrast sample and window ownership. init
 * builds, shows and activates a new main window for each test. cleanup clears the file-dialog
 * handler and deletes the windows. Tests that write a file first set a FileDialog handler that
 * returns a temporary path, so Generate writes there without asking. Tests that open a modal
 * colour dialog arm InsideModal::look before the action that blocks, and the callback inspects the
 * dialog and cancels it so the action can return.
 */
#include "InsideModal.h"
#include "TestFiles.h"
#include "WindowControls.h"
#include "core/page/TemplateComposer.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/look/AppLook.h"
#include "gui/look/FocusStyle.h"
#include "gui/main/PageSample.h"
#include "gui/main/frmVelumarkAbout.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/widgets/MultiLineTextBox.h"
#include "gui/window/Controls.h"
#include "gui/window/FileDialog.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using WindowControls::control;

// Lets QTest data columns hold SlotId and Channels values.
Q_DECLARE_METATYPE(SlotId)
Q_DECLARE_METATYPE(Channels)

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void slotsAtStart_data();
    void slotsAtStart();
    void geometry_data();
    void geometry();
    void captionsFitTheirLabels();
    void focusOrder_data();
    void focusOrder();
    void enterAndTabInMultiLineBoxes();
    void multiLineFrameShowsFocus_data();
    void multiLineFrameShowsFocus();
    void multiLineBoxKeysBesideShortcuts();
    void enterInTitlePressesNoButton();
    void backgroundImageLineKeepsUrl();
    void checkBoxesReachTheWrittenFile_data();
    void checkBoxesReachTheWrittenFile();
    void accessKeys_data();
    void accessKeys();
    void swatchAccessibleNameFollowsColour();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void colourLabelOpensTheDialog_data();
    void colourLabelOpensTheDialog();
    void colourLabelsAreNamedButtons_data();
    void colourLabelsAreNamedButtons();
    void accessibleNamesAndRoles_data();
    void accessibleNamesAndRoles();
    void sampleJudgesTheColours_data();
    void sampleJudgesTheColours();
    void sampleNotesTheBackgroundImage();
    void swatchAndSampleTellTheColourInWords();
    void sampleLeavesThePageBytesAlone();
    void ownsItsWindowsAsTheirParent();

private:
    // Made anew by init; set to null in cleanup and by the ownership test after it deletes the
    // window itself.
    frmVelumarkMain *m_main = nullptr;
    // Presses Tab the given number of times and returns the focus widget's name before each press.
    QStringList tabWalk(int steps);
};

void TestMainWindow::initTestCase()
{
    AppLook::apply(*qApp);
}

void TestMainWindow::init()
{
    m_main = new frmVelumarkMain;
    m_main->show();
    m_main->activateWindow();
    // Every test sends keys, so it waits until the window really is active.
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

void TestMainWindow::cleanup()
{
    // Resets the handler to empty, because handlers set by tests capture locals such as asked and
    // path that go out of scope when the test ends.
    FileDialog::setHandler({});
    WindowControls::deleteWindows();
    m_main = nullptr;
}

void TestMainWindow::startState()
{
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Velumark"));
    // The title box holds the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(m_main, QStringLiteral("txtTitle")));
    QCOMPARE(control<QLineEdit>(m_main, QStringLiteral("txtBaseHref"))->text(), QStringLiteral("http://"));
    QVERIFY(!control<QLabel>(m_main, QStringLiteral("lblBgImage"))->isEnabled());
    QVERIFY(!control<QLineEdit>(m_main, QStringLiteral("txtBgImage"))->isEnabled());
    QCOMPARE(control<QCheckBox>(m_main, QStringLiteral("chkBgImage"))->checkState(), Qt::Unchecked);
    QCOMPARE(control<QCheckBox>(m_main, QStringLiteral("chkIsIndex"))->checkState(), Qt::Unchecked);

    const PageSettings settings = m_main->page().snapshot();
    const PageSettings defaults;
    QCOMPARE(settings.title, QString());
    QCOMPARE(settings.keywords, QString());
    QCOMPARE(settings.description, QString());
    QCOMPARE(settings.httpEquiv, QString());
    QCOMPARE(settings.content, QString());
    QCOMPARE(settings.baseHref, defaults.baseHref);
    QCOMPARE(settings.target, QString());
    QCOMPARE(settings.bgImageUrl, QString());
    QVERIFY(settings.isIndex == CheckState::Unchecked);
    QVERIFY(settings.bgImage == CheckState::Unchecked);
}

void TestMainWindow::slotsAtStart_data()
{
    QTest::addColumn<SlotId>("slot");
    QTest::addColumn<QString>("hexLabel");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<Channels>("channels");

    // Each row ties a slot to its hex label, its swatch, the hex text, the QColor and the
    // channels, e.g. BgColor: "#FFFFFF", white, 255 255 255.
    QTest::newRow("BgColor") << SlotId::BgColor << "lblBgColorHex"
                             << "lblBgColor"
                             << "#FFFFFF" << QColor(Qt::white) << Channels { 255, 255, 255 };
    QTest::newRow("TextColor") << SlotId::TextColor << "lblTextColorHex"
                               << "lblTextColor"
                               << "#000000" << QColor(Qt::black) << Channels { 0, 0, 0 };
    QTest::newRow("LinkColor") << SlotId::LinkColor << "lblLinkColorHex"
                               << "lblLinkColor"
                               << "#0000FF" << QColor(Qt::blue) << Channels { 0, 0, 255 };
    QTest::newRow("VlinkColor") << SlotId::VlinkColor << "lblVlinkColorHex"
                                << "lblVlinkColor"
                                << "#FF00FF" << QColor(Qt::magenta) << Channels { 255, 0, 255 };
    QTest::newRow("AlinkColor") << SlotId::AlinkColor << "lblAlinkColorHex"
                                << "lblAlinkColor"
                                << "#FF0000" << QColor(Qt::red) << Channels { 255, 0, 0 };
}

void TestMainWindow::slotsAtStart()
{
    QFETCH(SlotId, slot);
    QFETCH(QString, hexLabel);
    QFETCH(QString, swatch);
    QFETCH(QString, hex);
    QFETCH(QColor, color);
    QFETCH(Channels, channels);

    QCOMPARE(control<QLabel>(m_main, hexLabel)->text(), hex);
    auto *label = control<ColorLabel>(m_main, swatch);
    // The colour the label shows, drawn from its own state.
    QCOMPARE(QColor(label->grab().toImage().pixel(label->rect().center())), color);
    QCOMPARE(label->color(), color);
    // The page snapshot must carry the same colour as the labels, both as hex text and as
    // channels.
    const ColorSlot read = m_main->page().snapshot().color(slot);
    QCOMPARE(read.hex(), hex);
    QVERIFY(read.channels == channels);
    // The swatch is drawn with its colour.
    const QImage image = label->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), color);
}

void TestMainWindow::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Pixels at 96 dpi, relative to the parent frame where there is one.
    QTest::newRow("Frame1") << "Frame1" << QRect(8, 8, 297, 41);
    QTest::newRow("txtTitle") << "txtTitle" << QRect(8, 16, 281, 19);
    QTest::newRow("txtKeywords") << "txtKeywords" << QRect(8, 32, 281, 33);
    QTest::newRow("Label2") << "Label2" << QRect(8, 16, 281, 17);
    QTest::newRow("txtTarget") << "txtTarget" << QRect(200, 56, 89, 19);
    QTest::newRow("fmeBody") << "fmeBody" << QRect(320, 8, 249, 225);
    QTest::newRow("Label7_2") << "Label7_2" << QRect(88, 96, 73, 25);
    QTest::newRow("lblVlinkColor") << "lblVlinkColor" << QRect(88, 152, 73, 17);
    QTest::newRow("txtBgImage") << "txtBgImage" << QRect(40, 200, 201, 19);
    QTest::newRow("chkIsIndex") << "chkIsIndex" << QRect(320, 240, 137, 17);
    QTest::newRow("Command1") << "Command1" << QRect(320, 296, 113, 25);
    QTest::newRow("cmdExit") << "cmdExit" << QRect(456, 296, 113, 25);
}

void TestMainWindow::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // The window size is checked in every row, so a layout change that resizes the window fails
    // even when a control keeps its place.
    QCOMPARE(m_main->size(), QSize(577, 331));
    QWidget *control = m_main->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), rect);
}

void TestMainWindow::captionsFitTheirLabels()
{
    // Each non-empty label's word-wrapped text must fit in its contents rect; a failure names the
    // label.
    for (QLabel *label : m_main->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= label->contentsRect().width() && needed.height() <= label->contentsRect().height(),
            qPrintable(label->objectName()));
    }
}

QStringList TestMainWindow::tabWalk(int steps)
{
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QWidget *focus = QApplication::focusWidget();
        names << (focus ? focus->objectName() : QStringLiteral("<none>"));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return names;
}

void TestMainWindow::focusOrder_data()
{
    QTest::addColumn<bool>("urlEnabled");
    QTest::addColumn<QStringList>("order");
    // Both orders end with txtTitle, so the last Tab must wrap round from Command1. txtBgImage is
    // in the order only while it is enabled: 14 steps without it, 15 with it.
    const QStringList front { "txtTitle", "txtKeywords", "txtDescription", "txtHttpEquiv", "txtContent", "txtBaseHref",
        "txtTarget", "chkBgImage" };
    const QStringList back { "chkIsIndex", "cmdAbout", "cmdGenerate", "cmdExit", "Command1", "txtTitle" };
    QTest::newRow("url box disabled") << false << front + back;
    QTest::newRow("url box enabled") << true << front + QStringList { "txtBgImage" } + back;
}

void TestMainWindow::focusOrder()
{
    QFETCH(bool, urlEnabled);
    QFETCH(QStringList, order);
    if (urlEnabled)
        control<QCheckBox>(m_main, QStringLiteral("chkBgImage"))->click();
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setFocus();
    QCOMPARE(tabWalk(order.size()), order);
}

void TestMainWindow::enterAndTabInMultiLineBoxes()
{
    // Return and keypad Enter start a new line, which the page stores as CR LF ("one\r\ntwo"); Tab
    // moves on to the next box and leaves the text unchanged.
    control<MultiLineTextBox>(m_main, QStringLiteral("txtKeywords"))->setFocus();
    QTest::keyClicks(control<MultiLineTextBox>(m_main, QStringLiteral("txtKeywords")), QStringLiteral("one"));
    QTest::keyClick(control<MultiLineTextBox>(m_main, QStringLiteral("txtKeywords")), Qt::Key_Return);
    QTest::keyClicks(control<MultiLineTextBox>(m_main, QStringLiteral("txtKeywords")), QStringLiteral("two"));
    QCOMPARE(m_main->page().snapshot().keywords, QStringLiteral("one\r\ntwo"));
    QTest::keyClick(control<MultiLineTextBox>(m_main, QStringLiteral("txtKeywords")), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<MultiLineTextBox>(m_main, QStringLiteral("txtDescription")));
    QCOMPARE(m_main->page().snapshot().keywords, QStringLiteral("one\r\ntwo"));

    QTest::keyClicks(control<MultiLineTextBox>(m_main, QStringLiteral("txtDescription")), QStringLiteral("a"));
    QTest::keyClick(control<MultiLineTextBox>(m_main, QStringLiteral("txtDescription")), Qt::Key_Enter);
    QTest::keyClicks(control<MultiLineTextBox>(m_main, QStringLiteral("txtDescription")), QStringLiteral("b"));
    QCOMPARE(m_main->page().snapshot().description, QStringLiteral("a\r\nb"));
}

void TestMainWindow::multiLineFrameShowsFocus_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("keywords") << "txtKeywords";
    QTest::newRow("description") << "txtDescription";
}

// Not only the blinking caret: the box's frame shows the focus, on its left edge too, where no
// text or scroll bar is drawn: the mark just inside the edge.
void TestMainWindow::multiLineFrameShowsFocus()
{
    QFETCH(QString, box);
    auto *widget = m_main->findChild<QWidget *>(box);
    QVERIFY(widget);
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setFocus();
    QTRY_VERIFY(control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->hasFocus());
    // x 1 is just inside the left edge, at mid height, where the focus mark is the only thing
    // drawn.
    const QPoint edge(1, widget->height() / 2);
    // Sampled before and after the box gets the focus, so the mark must appear and also differ
    // from the frame drawn without it.
    const QColor without = widget->grab().toImage().pixelColor(edge);
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    const QColor with = widget->grab().toImage().pixelColor(edge);
    QCOMPARE(with, FocusStyle::focusColor(widget->palette()));
    QVERIFY(without != with);
}

// In the keywords box the editing keys edit, while the window's Ctrl+1 still opens the colour
// dialog and types nothing.
void TestMainWindow::multiLineBoxKeysBesideShortcuts()
{
    MultiLineTextBox *box = control<MultiLineTextBox>(m_main, QStringLiteral("txtKeywords"));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("def"));
    QCOMPARE(box->text(), QStringLiteral("abc\r\ndef"));
    // Cleared first, so the check after Copy proves this copy; the clipboard gets LF line breaks
    // while the box reports CR LF.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc\ndef"));
    // Cut empties the box, Undo brings the text back, and Paste at the end appends the copied text
    // once.
    QTest::keySequence(box, QKeySequence::Cut);
    QCOMPARE(box->text(), QString());
    QTest::keySequence(box, QKeySequence::Undo);
    QCOMPARE(box->text(), QStringLiteral("abc\r\ndef"));
    QTest::keySequence(box, QKeySequence::MoveToEndOfDocument);
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), QStringLiteral("abc\r\ndefabc\r\ndef"));

    bool opened = false;
    QString description;
    // Armed before Ctrl+1, because keySequence does not return while the modal dialog is open; the
    // callback records what it sees and cancels.
    InsideModal::look<frmColorPicker>(this, [&](frmColorPicker *dialog) {
        opened = dialog && dialog->isVisible();
        if (!opened)
            return;
        description = dialog->accessibleDescription();
        control<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
    });
    QTest::keySequence(box, QKeySequence(QStringLiteral("Ctrl+1")));
    QVERIFY(opened);
    // Ctrl+1 belongs to the background slot, and the typed text is unchanged.
    QCOMPARE(description, QStringLiteral("Sets the Background Color"));
    QCOMPARE(box->text(), QStringLiteral("abc\r\ndefabc\r\ndef"));
}

void TestMainWindow::enterInTitlePressesNoButton()
{
    int asked = 0;
    // Counts any request for a file name; Return in the title must not press Generate, and Escape
    // must not close the window.
    FileDialog::setHandler([&](const QString &, const QString &) {
        ++asked;
        return QString();
    });
    QTest::keyClicks(control<QLineEdit>(m_main, QStringLiteral("txtTitle")), QStringLiteral("Home"));
    QTest::keyClick(control<QLineEdit>(m_main, QStringLiteral("txtTitle")), Qt::Key_Return);
    QTest::keyClick(m_main, Qt::Key_Escape);
    QCOMPARE(asked, 0);
    QVERIFY(m_main->isVisible());
    QCOMPARE(control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->text(), QStringLiteral("Home"));
}

void TestMainWindow::backgroundImageLineKeepsUrl()
{
    // Ticking enables both the label and the URL box.
    QTest::mouseClick(control<QCheckBox>(m_main, QStringLiteral("chkBgImage")), Qt::LeftButton);
    QVERIFY(control<QLabel>(m_main, QStringLiteral("lblBgImage"))->isEnabled());
    QVERIFY(control<QLineEdit>(m_main, QStringLiteral("txtBgImage"))->isEnabled());
    QTest::keyClicks(control<QLineEdit>(m_main, QStringLiteral("txtBgImage")), QStringLiteral("bg.gif"));
    QVERIFY(m_main->page().snapshot().bgImage == CheckState::Checked);

    QTest::mouseClick(control<QCheckBox>(m_main, QStringLiteral("chkBgImage")), Qt::LeftButton);
    QVERIFY(!control<QLabel>(m_main, QStringLiteral("lblBgImage"))->isEnabled());
    QVERIFY(!control<QLineEdit>(m_main, QStringLiteral("txtBgImage"))->isEnabled());
    // Unticking disables the box but keeps its text, and re-ticking with Space restores the URL in
    // the snapshot.
    QCOMPARE(control<QLineEdit>(m_main, QStringLiteral("txtBgImage"))->text(), QStringLiteral("bg.gif"));
    QVERIFY(m_main->page().snapshot().bgImage == CheckState::Unchecked);

    control<QCheckBox>(m_main, QStringLiteral("chkBgImage"))->setFocus();
    QTest::keyClick(control<QCheckBox>(m_main, QStringLiteral("chkBgImage")), Qt::Key_Space);
    QVERIFY(control<QLineEdit>(m_main, QStringLiteral("txtBgImage"))->isEnabled());
    QCOMPARE(m_main->page().snapshot().bgImageUrl, QStringLiteral("bg.gif"));
}

void TestMainWindow::checkBoxesReachTheWrittenFile_data()
{
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QByteArray>("expected");

    // The expected file is built from pieces with CR LF line ends; e.g. "both" is top, ISINDEX,
    // title, then BODY with BACKGROUND="bg.gif" before the colours.
    const QByteArray top = "<HTML>\r\n<HEAD>\r\n";
    const QByteArray title = "<TITLE>Home</TITLE>\r\n</HEAD>\r\n";
    const QByteArray colours
        = "TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" VLINK=\"#FF00FF\" ALINK=\"#FF0000\">\r\n";
    const QByteArray bottom = "\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";
    const QByteArray isIndex = "<ISINDEX>\r\n";

    QTest::newRow("neither") << QStringList() << top + title + "<BODY " + colours + bottom;
    QTest::newRow("Insert the ISINDEX Tag")
        << QStringList { "chkIsIndex" } << top + isIndex + title + "<BODY " + colours + bottom;
    QTest::newRow("Background Image") << QStringList { "chkBgImage" }
                                      << top + title + "<BODY BACKGROUND=\"bg.gif\" " + colours + bottom;
    QTest::newRow("both") << QStringList { "chkBgImage", "chkIsIndex" }
                          << top + isIndex + title + "<BODY BACKGROUND=\"bg.gif\" " + colours + bottom;
    QTest::newRow("ISINDEX checked and unchecked again")
        << QStringList { "chkIsIndex", "chkIsIndex" } << top + title + "<BODY " + colours + bottom;
}

// Each check box is read for its own element: ISINDEX in the head, BACKGROUND in the BODY element.
void TestMainWindow::checkBoxesReachTheWrittenFile()
{
    QFETCH(QStringList, clicked);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    // Generate writes to the temporary path without asking.
    FileDialog::setHandler([path](const QString &, const QString &) { return path; });

    auto *title = m_main->findChild<QLineEdit *>(QStringLiteral("txtTitle"));
    auto *url = m_main->findChild<QLineEdit *>(QStringLiteral("txtBgImage"));
    auto *generate = m_main->findChild<QPushButton *>(QStringLiteral("cmdGenerate"));
    QVERIFY(title && url && generate);
    QTest::keyClicks(title, QStringLiteral("Home"));
    for (const QString &name : clicked) {
        auto *box = m_main->findChild<QCheckBox *>(name);
        QVERIFY2(box, qPrintable(name));
        QTest::mouseClick(box, Qt::LeftButton);
        // The URL is typed only while the box is enabled and still empty, so in "both" the second
        // click, on chkIsIndex, types nothing.
        if (url->isEnabled() && url->text().isEmpty())
            QTest::keyClicks(url, QStringLiteral("bg.gif"));
    }
    QTest::mouseClick(generate, Qt::LeftButton);

    QCOMPARE(TestFiles::readAll(path), expected);
}

void TestMainWindow::accessKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<char>("key");
    QTest::newRow("Generate File") << "cmdGenerate" << 'g';
    QTest::newRow("About") << "cmdAbout" << 'a';
    QTest::newRow("Image Gallery Tool") << "Command1" << 'i';
    QTest::newRow("Exit") << "cmdExit" << 'x';
}

void TestMainWindow::accessKeys()
{
    QFETCH(QString, button);
    QFETCH(char, key);
    auto *target = m_main->findChild<QPushButton *>(button);
    QVERIFY(target);
    // Count clicks without running the command behind the button.
    target->disconnect(m_main);
    int clicks = 0;
    connect(target, &QPushButton::clicked, this, [&] { ++clicks; });
    // Sent to the window handle, as a real key press would arrive.
    QTest::keyClick(m_main->windowHandle(), key, Qt::AltModifier);
    QTRY_COMPARE(clicks, 1); // an access key animates the click before it lands
}

void TestMainWindow::swatchAccessibleNameFollowsColour()
{
    QCOMPARE(control<ColorLabel>(m_main, QStringLiteral("lblBgColor"))->accessibleName(),
        QStringLiteral("Background Color, white, #FFFFFF"));
    QCOMPARE(control<ColorLabel>(m_main, QStringLiteral("lblVlinkColor"))->accessibleName(),
        QStringLiteral("Visited Link Color, magenta, #FF00FF"));
    // One call must update the swatch's name, its hex label, its painted colour and the snapshot:
    // channels 10, 200, 0 give #0AC800, since 10 is 0A and 200 is C8.
    m_main->page().setChannels(SlotId::BgColor, Channels { 10, 200, 0 });
    QCOMPARE(control<ColorLabel>(m_main, QStringLiteral("lblBgColor"))->accessibleName(),
        QStringLiteral("Background Color, limegreen, #0AC800"));
    QCOMPARE(control<QLabel>(m_main, QStringLiteral("lblBgColorHex"))->text(), QStringLiteral("#0AC800"));
    auto *swatch = control<ColorLabel>(m_main, QStringLiteral("lblBgColor"));
    QCOMPARE(QColor(swatch->grab().toImage().pixel(swatch->rect().center())), QColor(10, 200, 0));
    QCOMPARE(m_main->page().snapshot().color(SlotId::BgColor).hex(), QStringLiteral("#0AC800"));
}

void TestMainWindow::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Exit button") << false;
    QTest::newRow("close box") << true;
}

void TestMainWindow::exitEndsTheProgram()
{
    QFETCH(bool, byCloseBox);
    // A zero-delay timer runs the close inside exec() below; exec must then return 0.
    QTimer::singleShot(0, m_main, [&] {
        if (byCloseBox)
            m_main->close();
        else
            control<QPushButton>(m_main, QStringLiteral("cmdExit"))->click();
    });
    // The 5 s timer ends the loop with 99, so a window that fails to end the program fails the
    // compare instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); }); // the event loop would go on without it
    QCOMPARE(QCoreApplication::exec(), 0);
}

// A click, Ctrl with the label's number in reading order, and a screen reader's press action all
// open the colour dialog for the label's slot, loaded with the slot's channels.
void TestMainWindow::colourLabelOpensTheDialog_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("fields");

    // Ctrl numbers follow reading order, so the active link slot is Ctrl+3 ahead of the link
    // slot's Ctrl+4. Each label gets three rows (click, press action, Ctrl+N), 15 in all.
    const struct {
        const char *label;
        const char *heading;
        Qt::Key key;
        const char *fields;
    } rows[] = { { "lblBgColor", "Background Color", Qt::Key_1, "255 255 255" },
        { "lblTextColor", "Text Color", Qt::Key_2, "0 0 0" },
        { "lblAlinkColor", "Active Link Color", Qt::Key_3, "255 0 0" },
        { "lblLinkColor", "Link Color", Qt::Key_4, "0 0 255" },
        { "lblVlinkColor", "Visited Link Color", Qt::Key_5, "255 0 255" } };
    for (const auto &row : rows) {
        for (const char *how : { "click", "press action" })
            QTest::addRow("%s %s", row.label, how) << row.label << how << row.heading << row.fields;
        // The key text, e.g. "Ctrl+1", names the row and is parsed back with QKeySequence(how) in
        // the test.
        const QString keys = QKeySequence(QKeyCombination(Qt::ControlModifier, row.key)).toString();
        QTest::addRow("%s %s", row.label, qPrintable(keys)) << row.label << keys << row.heading << row.fields;
    }
}

void TestMainWindow::colourLabelOpensTheDialog()
{
    QFETCH(QString, label);
    QFETCH(QString, how);
    QFETCH(QString, heading);
    QFETCH(QString, fields);

    auto *swatch = m_main->findChild<ColorLabel *>(label);
    QVERIFY(swatch);
    bool opened = false;
    QString seenFields;
    QString description;
    const auto lookIntoTheDialog = [&] {
        InsideModal::look<frmColorPicker>(this, [&](frmColorPicker *dialog) {
            opened = dialog && dialog->isVisible() && dialog->isModal();
            if (!opened)
                return;
            description = dialog->accessibleDescription();
            seenFields = QStringList { control<QLineEdit>(dialog, QStringLiteral("txtRed"))->text(),
                control<QLineEdit>(dialog, QStringLiteral("txtGreen"))->text(),
                control<QLineEdit>(dialog, QStringLiteral("txtBlue"))->text() }
                             .join(' ');
            control<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
        });
    };
    // A mouse click does not return while the dialog is open, so the look is armed before it.
    if (how == QLatin1String("click")) {
        lookIntoTheDialog();
        QTest::mouseClick(swatch, Qt::LeftButton);
    } else if (how == QLatin1String("press action")) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(swatch);
        QVERIFY(iface && iface->actionInterface());
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press action only schedules the click; no dialog is open yet when doAction returns.
        QVERIFY(!QApplication::activeModalWidget()); // the reader's call returned before the dialog opened
        // The look is armed behind the deferred click, so it runs inside the dialog's modal loop.
        lookIntoTheDialog();
        QTRY_VERIFY(opened);
    } else {
        // Same blocking as the click: the look is armed first, then the key goes to the title box.
        lookIntoTheDialog();
        // The key works wherever the focus is; it types nothing into the focused box.
        QTest::keySequence(control<QLineEdit>(m_main, QStringLiteral("txtTitle")), QKeySequence(how));
        QCOMPARE(control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->text(), QString());
    }
    // Every path must have opened the dialog modally, with the slot's heading in its description
    // and the slot's channels in its three fields.
    QVERIFY(opened);
    QCOMPARE(description, QStringLiteral("Sets the ") + heading);
    QCOMPARE(seenFields, fields);
}

void TestMainWindow::colourLabelsAreNamedButtons_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("key");

    QTest::newRow("background") << "lblBgColor"
                                << "Background Color, white, #FFFFFF"
                                << "Background Color (Ctrl+1)"
                                << "Ctrl+1";
    QTest::newRow("text") << "lblTextColor"
                          << "Text Color, black, #000000"
                          << "Text Color (Ctrl+2)"
                          << "Ctrl+2";
    QTest::newRow("active link") << "lblAlinkColor"
                                 << "Active Link Color, red, #FF0000"
                                 << "Active Link Color (Ctrl+3)"
                                 << "Ctrl+3";
    QTest::newRow("link") << "lblLinkColor"
                          << "Link Color, blue, #0000FF"
                          << "Link Color (Ctrl+4)"
                          << "Ctrl+4";
    QTest::newRow("visited link") << "lblVlinkColor"
                                  << "Visited Link Color, magenta, #FF00FF"
                                  << "Visited Link Color (Ctrl+5)"
                                  << "Ctrl+5";
}

void TestMainWindow::colourLabelsAreNamedButtons()
{
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QFETCH(QString, key);

    // Each label is checked for the same shortcut in its tooltip and in its accessible key
    // binding, e.g. "Ctrl+1" for the background.
    auto *swatch = m_main->findChild<ColorLabel *>(label);
    QVERIFY(swatch);
    QCOMPARE(swatch->toolTip(), toolTip);
    // Still a label for the keyboard order: it never takes the Tab focus.
    QCOMPARE(swatch->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(swatch);
    QVERIFY(iface);
    // To a screen reader it is a button, with its slot, colour name and hex as its name and a
    // press action.
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(
        iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList { key });
}

void TestMainWindow::accessibleNamesAndRoles_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // An empty description means the row does not check the description.
    QTest::newRow("window") << "frmVelumarkMain" << int(QAccessible::Window) << "Velumark"
                            << "";
    QTest::newRow("title") << "txtTitle" << int(QAccessible::EditableText) << "Page Title"
                           << "";
    QTest::newRow("keywords") << "txtKeywords" << int(QAccessible::EditableText) << "Page Keywords"
                              << "";
    QTest::newRow("base href") << "txtBaseHref" << int(QAccessible::EditableText) << "BASE HREF"
                               << "";
    QTest::newRow("image url") << "txtBgImage" << int(QAccessible::EditableText) << "Background Image URL"
                               << "";
    QTest::newRow("body frame") << "fmeBody" << int(QAccessible::Grouping) << "BODY Tag"
                                << "";
    QTest::newRow("check box") << "chkIsIndex" << int(QAccessible::CheckBox) << "Insert the ISINDEX Tag"
                               << "";
    QTest::newRow("button") << "cmdGenerate" << int(QAccessible::Button) << "Generate File"
                            << "";
    QTest::newRow("hex label") << "lblAlinkColorHex" << int(QAccessible::StaticText) << "#FF0000"
                               << "Active Link Color hex value";
}

void TestMainWindow::accessibleNamesAndRoles()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // Looked up by object name, which also finds the window itself for the "window" row.
    QAccessibleInterface *iface = WindowControls::accessibleOf(m_main, object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (!description.isEmpty())
        QCOMPARE(iface->text(QAccessible::Description), description);
}

void TestMainWindow::sampleJudgesTheColours_data()
{
    // An empty list leaves the default colours; otherwise entry i sets slot SlotId(i), e.g. "reads
    // well" sets the text slot to 0, 0, 0.
    QTest::addColumn<QList<Channels>>("colors"); // in the order of SlotId: bg, text, alink, link, vlink
    QTest::addColumn<QList<int>>("marked"); // the slots whose lines are marked
    QTest::addColumn<QString>("verdict");

    // The default marks the three link slots; each shortfall is 4.5 or 3 minus the ratio, e.g. 4.5
    // - 3.13 = 1.37 for the visited link.
    QTest::newRow("the defaults") << QList<Channels> {}
                                  << QList<int> { int(SlotId::AlinkColor), int(SlotId::LinkColor),
                                         int(SlotId::VlinkColor) }
                                  << "Hard to read: Visited Link Color on Background Color is 3.13:1, 4.5:1 needed "
                                     "(1.37 short); Active Link Color on Background Color is 3.99:1, 4.5:1 needed "
                                     "(0.51 short); Link Color on Text Color is 2.44:1, 3:1 needed (0.56 short).";
    QTest::newRow("reads well, AA")
        << QList<Channels> { { 255, 255, 255 }, { 0, 0, 0 }, { 176, 0, 0 }, { 51, 102, 204 }, { 11, 0, 128 } }
        << QList<int> {}
        << "Reads well: text and links stand 4.5:1 or more from the background (AA), and links 3:1 from the text.";
    // Grey 119 text is just under the limit (4.47:1, 0.03 short), so only the text slot is marked.
    QTest::newRow("only the text on the background")
        << QList<Channels> { { 255, 255, 255 }, { 119, 119, 119 }, { 176, 0, 0 }, { 11, 0, 128 }, { 11, 0, 128 } }
        << QList<int> { int(SlotId::TextColor) }
        << "Hard to read: Text Color on Background Color is 4.47:1, 4.5:1 needed (0.03 short).";
}

void TestMainWindow::sampleJudgesTheColours()
{
    QFETCH(QList<Channels>, colors);
    QFETCH(QList<int>, marked);
    QFETCH(QString, verdict);

    for (int i = 0; i < colors.size(); ++i)
        m_main->page().setChannels(SlotId(i), colors.at(i));
    auto *sample = control<PageSample>(m_main, QStringLiteral("lblSample"));
    // Each slot must be marked exactly when the row lists it, so an extra mark fails too.
    for (SlotId slot : allSlots)
        QCOMPARE(sample->isMarked(slot), marked.contains(int(slot)));
    // The tooltip begins with the colour list, so only its end is compared with the verdict; the
    // same text must be the accessible description.
    QVERIFY2(sample->toolTip().endsWith(verdict), qPrintable(sample->toolTip()));
    QCOMPARE(sample->accessibleDescription(), sample->toolTip());
    QCOMPARE(QAccessible::queryAccessibleInterface(sample)->text(QAccessible::Description), sample->toolTip());
    QCOMPARE(QAccessible::queryAccessibleInterface(sample)->text(QAccessible::Name), QStringLiteral("Page sample"));
    // The sample paints the page's own colours.
    const QImage picture = sample->grab().toImage();
    // Three rows above the bottom, in the middle, the sample shows colours()[0], the background
    // slot.
    QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() - 3),
        QColor(sample->colors()[0].red, sample->colors()[0].green, sample->colors()[0].blue));
}

void TestMainWindow::sampleNotesTheBackgroundImage()
{
    auto *sample = control<PageSample>(m_main, QStringLiteral("lblSample"));
    // The list follows slot order: background, text, active link, link, visited link.
    QVERIFY(sample->toolTip().startsWith(QStringLiteral("Background Color: white, #FFFFFF; Text Color: black, #000000; "
                                                        "Active Link Color: red, #FF0000; Link Color: blue, #0000FF; "
                                                        "Visited Link Color: magenta, #FF00FF. ")));
    const QString note = QStringLiteral("Measured against the background color only, not the background image.");
    QVERIFY(!sample->toolTip().contains(note));
    // The note about the image is present only while the image box is ticked.
    QTest::mouseClick(control<QCheckBox>(m_main, QStringLiteral("chkBgImage")), Qt::LeftButton);
    QVERIFY(sample->toolTip().endsWith(note));
    QTest::mouseClick(control<QCheckBox>(m_main, QStringLiteral("chkBgImage")), Qt::LeftButton);
    QVERIFY(!sample->toolTip().contains(note));
}

void TestMainWindow::swatchAndSampleTellTheColourInWords()
{
    auto *sample = control<PageSample>(m_main, QStringLiteral("lblSample"));
    auto *swatch = control<ColorLabel>(m_main, QStringLiteral("lblLinkColor"));
    m_main->page().setChannels(SlotId::LinkColor, Channels { 128, 0, 0 });
    QCOMPARE(swatch->accessibleName(), QStringLiteral("Link Color, dark red, #800000"));
    QVERIFY(sample->accessibleDescription().contains(QStringLiteral("Link Color: dark red, #800000")));
}

void TestMainWindow::sampleLeavesThePageBytesAlone()
{
    // The sample judges and paints the colours; the page gets only their hex texts.
    m_main->page().setChannels(SlotId::AlinkColor, Channels { 238, 0, 0 });
    QTest::mouseClick(control<QCheckBox>(m_main, QStringLiteral("chkBgImage")), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(m_main, QStringLiteral("chkBgImage")), Qt::LeftButton);
    const QByteArray expected = "<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>\r\n"
                                "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" VLINK=\"#FF00FF\" "
                                "ALINK=\"#EE0000\">\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";
    QCOMPARE(TemplateComposer::templateFileBytes(m_main->page().snapshot()), expected);
}

// Every window the main window makes is its child: the dialogs reach it through their parent and
// go with it.
void TestMainWindow::ownsItsWindowsAsTheirParent()
{
    // get() creates each window; each must have the main window as parent while still being a
    // top-level window.
    const QList<QWidget *> windows { m_main->colorPicker().get(), m_main->directories().get(),
        m_main->imageTool().get(), m_main->about().get() };
    QList<QPointer<QWidget>> guards;
    for (QWidget *window : windows) {
        QCOMPARE(window->parentWidget(), m_main);
        QVERIFY(window->isWindow());
        guards.append(window);
    }
    // Deleting the parent deletes its children, so every guard must read null; m_main is cleared
    // so cleanup does not touch the deleted window.
    delete m_main;
    m_main = nullptr;
    for (const QPointer<QWidget> &window : guards)
        QVERIFY(window.isNull());
}

QTEST_MAIN(TestMainWindow)
#include "tst_frmvelumarkmain.moc"
