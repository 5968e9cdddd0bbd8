/*
 * Tests MultiLineTextBox with Qt Test, covering: how its text is stored, what typed or pasted
 * input becomes, focus moving with Tab, scroll bars, which keys it keeps from window shortcuts,
 * its accessible text, and the switch between word-boundary and anywhere wrapping when a run
 * passes MultiLineTextBox::longRun. The helpers describe() and load() write and read a box's text,
 * caret and selection as one marked-up string. The helpers type() and paste() drive the box
 * through key events and the clipboard. Each X_data slot fills rows that X reads back with QFETCH.
 * init() builds a fresh focused window before every run, and cleanup() destroys it and clears the
 * clipboard.
 */
#include "gui/widgets/MultiLineTextBox.h"
#include "gui/window/Accessibility.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace {

// A box's state written out: its text with "\n" between lines, "|" at the caret and "^" at the
// other end of the selection, if any.
QString describe(const MultiLineTextBox &box)
{
    // Replacing CR LF by LF makes string indices line up with cursor positions, where each line
    // break counts as one character.
    QString out = box.text().replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const qsizetype caret = box.textCursor().position();
    const qsizetype anchor = box.textCursor().anchor();
    if (anchor == caret)
        return out.insert(caret, QLatin1Char('|'));
    // The larger index is inserted first so the smaller one still points at the right place; for
    // "ab" with anchor 2 and caret 0 this gives "ab^" and then "|ab^".
    if (anchor > caret)
        return out.insert(anchor, QLatin1Char('^')).insert(caret, QLatin1Char('|'));
    return out.insert(caret, QLatin1Char('|')).insert(anchor, QLatin1Char('^'));
}

// Puts a state written as describe() writes it into the box; without "|" the caret is at the end.
void load(MultiLineTextBox &box, const QString &state)
{
    // Marker indices are taken in the text without markers, so "a^b|" gives text "ab", anchor 1
    // and caret 2.
    QString text;
    qsizetype caret = -1;
    qsizetype anchor = -1;
    for (const QChar c : state) {
        if (c == QLatin1Char('|'))
            caret = text.size();
        else if (c == QLatin1Char('^'))
            anchor = text.size();
        else
            text += c;
    }
    if (caret < 0)
        caret = text.size();
    // A "\n" in the state reaches setText as a line break, and it still counts as one position for
    // the cursor.
    box.setText(text);
    QTextCursor cursor = box.textCursor();
    // The anchor is set first with a plain move, and the caret with KeepAnchor; with no "^" both
    // land on the caret, so nothing is selected.
    cursor.setPosition(int(anchor < 0 ? caret : anchor));
    cursor.setPosition(int(caret), QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

// Types every character of `text` as a key of its own.
void type(QWidget *widget, const QString &text)
{
    // Going through UCS-4 sends a character beyond the BMP as one key event rather than two
    // surrogate halves.
    for (const char32_t c : text.toUcs4()) {
        // Printable ASCII goes through keyClick, which maps the char to its key code; every other
        // character is sent as Key_unknown carrying the character as the event's text.
        if (c < 0x80 && c >= 0x20)
            QTest::keyClick(widget, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

// This overwrites the application clipboard before sending the platform's Paste shortcut;
// cleanup() clears the clipboard again.
void paste(QWidget *widget, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(widget, QKeySequence::Paste);
}

// These are the two wrap modes the tests expect: by words in ordinary text, and anywhere while a
// long run is present.
constexpr QTextOption::WrapMode byWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
constexpr QTextOption::WrapMode anywhere = QTextOption::WrapAnywhere;

// A run where no line may break, `length` characters long.
QString run(qsizetype length)
{
    return QString(length, QLatin1Char('x'));
}

// Words and blanks, `length` characters long.
QString words(qsizetype length)
{
    // The pattern "abcd " is repeated past `length` and then cut, so words(7) is "abcd ab".
    return QStringLiteral("abcd ").repeated(length / 5 + 1).left(length);
}

} // namespace

// QTEST_MAIN runs every private slot in turn; the fields point into the window that init() builds
// fresh for each run.
class TestMultiLineTextBox : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and calls init() and cleanup() around every test function
    // and every one of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void textInAndOut_data();
    void textInAndOut();
    void typedAndPasted_data();
    void typedAndPasted();
    void settingTheSameTextChangesNothing();
    void tabMovesTheFocusOn();
    void scrollBars_data();
    void scrollBars();
    void windowShortcuts_data();
    void windowShortcuts();
    void accessibleText();
    void wrapMode_data();
    void wrapMode();
    void wrapModeFollowsEdits_data();
    void wrapModeFollowsEdits();
    void megabyteWithoutLineBreaks_data();
    void megabyteWithoutLineBreaks();

private:
    // The window owns the box and the line edit as its children, so resetting it deletes both; the
    // two raw pointers below do not own anything.
    std::unique_ptr<QWidget> m_window;
    MultiLineTextBox *m_box = nullptr;
    QLineEdit *m_next = nullptr;
};

void TestMultiLineTextBox::initTestCase()
{
    // Runs once before any test, so whatever Accessibility::install sets up is in place before
    // accessibleText() queries the box.
    Accessibility::install();
}

void TestMultiLineTextBox::init()
{
    m_window = std::make_unique<QWidget>();
    // The box is created before the line edit, so the line edit comes after it in the default tab
    // order that tabMovesTheFocusOn() relies on.
    m_box = new MultiLineTextBox(MultiLineTextBox::ScrollBars::Vertical, m_window.get());
    m_box->setObjectName(QStringLiteral("txtBox"));
    m_box->setGeometry(10, 10, 281, 33);
    m_next = new QLineEdit(m_window.get());
    m_next->setObjectName(QStringLiteral("next"));
    m_next->move(10, 300);
    m_window->resize(600, 400);
    m_window->show();
    // Key events and focus checks need an active window, so the test waits for activation before
    // giving the box focus.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
    QVERIFY(m_box->hasFocus());
}

void TestMultiLineTextBox::cleanup()
{
    // Destroying the window deletes the box and the line edit, so their pointers are cleared to
    // avoid leaving them dangling.
    m_window.reset();
    m_box = nullptr;
    m_next = nullptr;
    QGuiApplication::clipboard()->clear();
}

// ---- Text in and out ----

void TestMultiLineTextBox::textInAndOut_data()
{
    // given is the value passed to setText, text is what text() must then return, and lines is the
    // expected block count.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");

    QTest::newRow("empty") << ""
                           << "" << 1;
    QTest::newRow("one line") << "abc"
                              << "abc" << 1;
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a\r\nb" << 2;
    // Every spelling of a line break comes back as CR LF; the "CR CR LF" and "LF CR" rows below
    // each hold two breaks, and so three blocks.
    QTest::newRow("lone CR") << "a\rb"
                             << "a\r\nb" << 2;
    QTest::newRow("LF") << "a\nb"
                        << "a\r\nb" << 2;
    QTest::newRow("CR CR LF") << "a\r\r\nb"
                              << "a\r\n\r\nb" << 3;
    QTest::newRow("LF CR") << "a\n\rb"
                           << "a\r\n\r\nb" << 3;
    QTest::newRow("paragraph separator") << "a\u2029b"
                                         << "a\r\nb" << 2;
    // A trailing break leaves an empty last block, so "a\r\n" has two blocks.
    QTest::newRow("ends with a line break") << "a\r\n"
                                            << "a\r\n"
                                            << 2;
    QTest::newRow("only line breaks") << "\r\n\r\n"
                                      << "\r\n\r\n"
                                      << 3;
    QTest::newRow("no-break space") << "a\u00A0b"
                                    << "a\u00A0b" << 1;
    // Through setText a line separator stays as it is and does not start a block; typedAndPasted()
    // expects a pasted one to become CR LF.
    QTest::newRow("line separator") << "a\u2028b"
                                    << "a\u2028b" << 1;
    QTest::newRow("tab") << "a\tb"
                         << "a\tb" << 1;
    QTest::newRow("beyond the BMP") << "a\U0001F600b"
                                    << "a\U0001F600b" << 1;
    QTest::newRow("joiners and marks") << "e\u0301\u200Dx\u00AD"
                                       << "e\u0301\u200Dx\u00AD" << 1;
    QTest::newRow("HTML") << "<META NAME=\"a\">\r\n"
                          << "<META NAME=\"a\">\r\n"
                          << 2;
}

void TestMultiLineTextBox::textInAndOut()
{
    QFETCH(QString, given);
    QFETCH(QString, text);
    QFETCH(int, lines);

    // Loading other text first, with the caret at its end, makes every row a real change, and
    // makes the later check of the caret at 0 meaningful.
    load(*m_box, QStringLiteral("something else|"));
    QSignalSpy changed(m_box, &QPlainTextEdit::textChanged);
    m_box->setText(given);
    // The expected count is exactly one textChanged, even when the given text has breaks that need
    // converting.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_box->text(), text);
    QCOMPARE(m_box->blockCount(), lines);
    // The caret starts at the beginning of the new text.
    QCOMPARE(m_box->textCursor().position(), 0);
    QVERIFY(!m_box->textCursor().hasSelection());
}

// What the user types or pastes reaches the text exactly; every line break as CR LF.
void TestMultiLineTextBox::typedAndPasted_data()
{
    // how is "type" (each character keyed), "key" (one key sequence after typing "ab") or "paste"
    // (clipboard pasted after "ab").
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");

    QTest::newRow("typed no-break space") << "type"
                                          << "a\u00A0b"
                                          << "a\u00A0b";
    QTest::newRow("typed narrow no-break space") << "type"
                                                 << "1\u202Fkm"
                                                 << "1\u202Fkm";
    QTest::newRow("typed emoji and joiner") << "type"
                                            << "\U0001F469\u200D\U0001F4BB"
                                            << "\U0001F469\u200D\U0001F4BB";
    QTest::newRow("typed Hebrew") << "type"
                                  << "\u05E9\u05DC\u05D5\u05DD"
                                  << "\u05E9\u05DC\u05D5\u05DD";
    QTest::newRow("Enter") << "key"
                           << "Return"
                           << "ab\r\n";
    QTest::newRow("keypad Enter") << "key"
                                  << "Enter"
                                  << "ab\r\n";
    QTest::newRow("Shift+Enter") << "key"
                                 << "Shift+Return"
                                 << "ab\r\n";
    QTest::newRow("pasted CR LF") << "paste"
                                  << "x\r\ny"
                                  << "abx\r\ny";
    QTest::newRow("pasted LF") << "paste"
                               << "x\ny\n"
                               << "abx\r\ny\r\n";
    QTest::newRow("pasted no-break space") << "paste"
                                           << "x\u00A0y"
                                           << "abx\u00A0y";
    // What the box shows is what the page gets: a separator is a new line, as Enter gives.
    QTest::newRow("pasted line separator") << "paste"
                                           << "x\u2028y"
                                           << "abx\r\ny";
    QTest::newRow("pasted paragraph separator") << "paste"
                                                << "x\u2029y"
                                                << "abx\r\ny";
    QTest::newRow("pasted lone CR") << "paste"
                                    << "x\ry"
                                    << "abx\r\ny";
    // Control characters the box cannot show are left out.
    QTest::newRow("pasted NUL") << "paste" << QString::fromUtf16(u"x\0y", 3) << "abxy";
    QTest::newRow("pasted C0 and C1 controls, DEL") << "paste"
                                                    << "x\x01\x1B\x7F\u0085\u009Fy"
                                                    << "abxy";
    // Qt's document keeps U+FDD0 and U+FDD1 for itself: they come in as the replacement character.
    // Other noncharacters stay.
    QTest::newRow("pasted U+FDD0 and U+FDD1") << "paste"
                                              << "x\uFDD0y\uFDD1"
                                              << "abx\uFFFDy\uFFFD";
    QTest::newRow("pasted other noncharacters") << "paste"
                                                << "x\uFDEFy\uFFFE\U0001FFFF"
                                                << "abx\uFDEFy\uFFFE\U0001FFFF";
    QTest::newRow("pasted tab") << "paste"
                                << "x\ty"
                                << "abx\ty";
}

void TestMultiLineTextBox::typedAndPasted()
{
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, text);

    // Only the "type" rows start from an empty box; the other rows type "ab" first, which is why
    // their expected text begins with it.
    if (how == QLatin1String("type")) {
        type(m_box, input);
    } else {
        type(m_box, QStringLiteral("ab"));
        if (how == QLatin1String("key"))
            QTest::keySequence(m_box, QKeySequence::fromString(input, QKeySequence::PortableText));
        else
            paste(m_box, input);
    }
    QCOMPARE(m_box->text(), text);
}

void TestMultiLineTextBox::settingTheSameTextChangesNothing()
{
    m_box->setText(QStringLiteral("one\r\ntwo"));
    // The caret is moved to the end so the describe() check below can show that the repeated
    // setText calls did not move it.
    QTest::keySequence(m_box, QKeySequence::MoveToEndOfDocument);
    QSignalSpy changed(m_box, &QPlainTextEdit::textChanged);
    // These three spellings all normalise to the text already shown, so none of them fires
    // textChanged or resets the caret, unlike the real change in textInAndOut().
    m_box->setText(QStringLiteral("one\r\ntwo"));
    m_box->setText(QStringLiteral("one\ntwo"));
    m_box->setText(QStringLiteral("one\rtwo"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(describe(*m_box), QStringLiteral("one\ntwo|"));
    m_box->setText(QStringLiteral("one\r\ntwo!"));
    QCOMPARE(changed.count(), 1);
}

void TestMultiLineTextBox::tabMovesTheFocusOn()
{
    load(*m_box, QStringLiteral("ab|"));
    QSignalSpy changed(m_box, &QPlainTextEdit::textChanged);
    // Tab moves focus to the line edit instead of inserting a tab, and Shift+Backtab from there
    // brings it back; neither key changes either widget's text.
    QTest::keyClick(m_box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_next);
    QCOMPARE(m_box->text(), QStringLiteral("ab"));
    QCOMPARE(m_next->text(), QString());
    QTest::keyClick(m_next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_box);
    QCOMPARE(m_box->text(), QStringLiteral("ab"));
    QCOMPARE(changed.count(), 0);
}

void TestMultiLineTextBox::scrollBars_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::newRow("vertical scroll bar") << true;
    QTest::newRow("no scroll bars") << false;
}

// Lines wrap at the box's width, so there is never a horizontal scroll bar; the vertical one is
// shown always or never, however much text there is.
void TestMultiLineTextBox::scrollBars()
{
    QFETCH(bool, vertical);
    // This box is its own top-level window, separate from the one built by init(), so its size
    // here is fixed at 200 by 60.
    MultiLineTextBox box(vertical ? MultiLineTextBox::ScrollBars::Vertical : MultiLineTextBox::ScrollBars::None);
    box.resize(200, 60);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Both an empty text and a text far taller than the box, with a 3000-character unbreakable
    // run, must leave the scroll bars the same.
    for (const QString &text : { QString(), words(3000) + QStringLiteral("\r\n").repeated(20) + run(3000) }) {
        box.setText(text);
        // Processing events lets the layout and scroll bar visibility settle before they are
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(box.verticalScrollBar()->isVisible(), vertical);
        QVERIFY(!box.horizontalScrollBar()->isVisible());
    }
    QCOMPARE(box.lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// ---- In a window ----

// A key the box acts on is the box's, even where its window has a shortcut on it; any other key
// reaches the window's shortcut.
void TestMultiLineTextBox::windowShortcuts_data()
{
    // keys is in portable text form, window says whether the window's shortcut should fire, and
    // after is the expected describe() state, starting from "a^b|".
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("after");

    // In these rows the box ignores the key, so the shortcut fires and "a^b|" is left as it was.
    QTest::newRow("Esc") << "Esc" << true << "a^b|";
    QTest::newRow("Ctrl+1") << "Ctrl+1" << true << "a^b|";
    QTest::newRow("Alt+G") << "Alt+G" << true << "a^b|";
    QTest::newRow("F1") << "F1" << true << "a^b|";
    // In these rows the box keeps the key: a typed key or Backspace replaces the selected "b", and
    // Left collapses the selection to its start.
    QTest::newRow("a letter") << "G" << false << "ag|";
    QTest::newRow("a blank") << "Space" << false << "a |";
    QTest::newRow("Return") << "Return" << false << "a\n|";
    QTest::newRow("Shift+Return") << "Shift+Return" << false << "a\n|";
    QTest::newRow("Backspace") << "Backspace" << false << "a|";
    QTest::newRow("Del") << "Del" << false << "a|";
    QTest::newRow("Left") << "Left" << false << "a|b";
    QTest::newRow("Ctrl+Home") << "Ctrl+Home" << false << "|ab";
    QTest::newRow("Ctrl+A") << "Ctrl+A" << false << "^ab|";
    QTest::newRow("Ctrl+X") << "Ctrl+X" << false << "a|";
    QTest::newRow("Ctrl+V") << "Ctrl+V" << false << "ax|";
    // Ctrl+Z is kept by the box even though load leaves nothing to undo, so the state stays the
    // same and the shortcut does not fire.
    QTest::newRow("Ctrl+Z") << "Ctrl+Z" << false << "a^b|";
}

void TestMultiLineTextBox::windowShortcuts()
{
    QFETCH(QString, keys);
    QFETCH(bool, window);
    QFETCH(QString, after);

    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    QVERIFY(!sequence.isEmpty());
    // The shortcut is a child of m_window, so cleanup() deletes it together with the window.
    auto *shortcut = new QShortcut(sequence, m_window.get());
    int fired = 0;
    connect(shortcut, &QShortcut::activated, this, [&fired] { ++fired; });
    // This "x" is what the Ctrl+V row pastes over the selected "b".
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    load(*m_box, QStringLiteral("a^b|"));
    QTest::keySequence(m_box, sequence);
    QCOMPARE(fired, window ? 1 : 0);
    QCOMPARE(describe(*m_box), after);
}

// A screen reader reads and edits the box through Qt's own interface for a plain text box, and
// reads the characters the page gets.
void TestMultiLineTextBox::accessibleText()
{
    m_box->setText(QStringLiteral("a\u00A0b\r\nc"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().multiLine);
    // The box's own document is set up as Qt's would be.
    QCOMPARE(m_box->document()->defaultFont(), m_box->font());
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    // There are five characters: a, the no-break space, b, one for the line break, and c; the
    // break counts as one here, as in the document, although text() gives it as two.
    QCOMPARE(text->characterCount(), 5);
    QCOMPARE(text->text(0, 3), QStringLiteral("a\u00A0b"));
    QVERIFY(iface->editableTextInterface());
    // Position 5 is the end, after "c"; the inserted text comes back through text() with the break
    // as CR LF.
    iface->editableTextInterface()->insertText(5, QStringLiteral("d"));
    QCOMPARE(m_box->text(), QStringLiteral("a\u00A0b\r\ncd"));
}

// ---- Long runs ----

void TestMultiLineTextBox::wrapMode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTextOption::WrapMode>("mode");

    // A run of exactly longRun characters still wraps by words, and one more character switches to
    // anywhere.
    const qsizetype limit = MultiLineTextBox::longRun;
    QTest::newRow("empty") << QString() << byWords;
    QTest::newRow("words") << words(100000) << byWords;
    QTest::newRow("a run at the limit") << run(limit) << byWords;
    QTest::newRow("a run past the limit") << run(limit + 1) << anywhere;
    QTest::newRow("a run past the limit between words")
        << words(1000) + QLatin1Char(' ') + run(limit + 1) + QLatin1Char(' ') + words(1000) << anywhere;
    QTest::newRow("a run past the limit in a later line")
        << words(1000) + QStringLiteral("\r\n\r\n") + run(limit + 1) << anywhere;
    // Runs in separate lines are not added together, so fifty lines each at the limit stay by
    // words.
    QTest::newRow("runs at the limit in many lines") << (run(limit) + QStringLiteral("\r\n")).repeated(50) << byWords;
    // A line may break before and after each of these characters without a blank.
    QTest::newRow("ideographs") << QString(limit * 4, QChar(0x6587)) << byWords;
    // No-break spaces give no break opportunity, so limit + 1 of them count as one long run.
    QTest::newRow("no-break spaces") << QString(limit + 1, QChar(0x00A0)) << anywhere;
    // There are limit/2 + 1 pairs, which is limit + 1 or limit + 2 UTF-16 units but only about
    // half as many characters, so the limit is counted in UTF-16 units.
    QTest::newRow("surrogate pairs") << QStringLiteral("\U0001D400").repeated(limit / 2 + 1) << anywhere;
}

void TestMultiLineTextBox::wrapMode()
{
    QFETCH(QString, text);
    QFETCH(QTextOption::WrapMode, mode);

    m_box->setText(text);
    QCOMPARE(m_box->wordWrapMode(), mode);
    QCOMPARE(m_box->text(), text);
    // clear() must bring back word wrapping, so the paste below has to reach the same mode through
    // the edit path rather than through setText.
    m_box->clear();
    QCOMPARE(m_box->wordWrapMode(), byWords);
    paste(m_box, text);
    QCOMPARE(m_box->wordWrapMode(), mode);
    QCOMPARE(m_box->text(), text);
}

// The box breaks lines anywhere while, and only while, its text holds a long run.
void TestMultiLineTextBox::wrapModeFollowsEdits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QTextOption::WrapMode>("mode");

    // Two runs of half join into longRun + 1 or longRun + 2 characters, past the limit, while each
    // half on its own stays under it.
    const qsizetype half = MultiLineTextBox::longRun / 2 + 1;
    const QString limit = run(MultiLineTextBox::longRun);
    QTest::newRow("a letter makes the run long") << limit + QLatin1Char('|') << QStringList { "x" } << anywhere;
    QTest::newRow("a blank splits the run")
        << run(half) + QLatin1Char('|') + run(half) << QStringList { "Space" } << byWords;
    QTest::newRow("Enter splits the run")
        << run(half) + QLatin1Char('|') + run(half) << QStringList { "Return" } << byWords;
    QTest::newRow("Backspace joins two runs")
        << run(half) + QStringLiteral(" |") + run(half) << QStringList { "Backspace" } << anywhere;
    QTest::newRow("Del joins two lines") << run(half) + QStringLiteral("|\n") + run(half) << QStringList { "Del" }
                                         << anywhere;
    // The selection covers exactly the long run of limit + 1, so deleting it leaves only short
    // lines.
    QTest::newRow("deleting the run") << QStringLiteral("ab\n^") + limit + QStringLiteral("x|\ncd")
                                      << QStringList { "Del" } << byWords;
    QTest::newRow("deleting one of two long lines")
        << limit + QStringLiteral("x\n^") + limit + QStringLiteral("x|") << QStringList { "Backspace" } << anywhere;
    QTest::newRow("deleting both long lines")
        << QStringLiteral("^") + limit + QStringLiteral("x\n") + limit + QStringLiteral("x|")
        << QStringList { "Backspace" } << byWords;
    QTest::newRow("typing far from a long run")
        << run(limit.size() + 1) + QLatin1Char(' ') + words(3 * limit.size()) + QLatin1Char('|')
        << QStringList { "x", "Space", "Backspace" } << anywhere;
    // The blank cuts the second run into limit and 10, but the first run of limit + 1 is still
    // there, so the mode stays anywhere.
    QTest::newRow("a blank far from a long run splits it not")
        << run(limit.size() + 1) + QLatin1Char(' ') + run(limit.size()) + QLatin1Char('|') + run(10)
        << QStringList { "Space" } << anywhere;
    // Backspace at the start of the long line joins it after "ab", so the run grows further and
    // stays long.
    QTest::newRow("Backspace joins a long line to a short one")
        << QStringLiteral("ab\n|") + limit + QLatin1Char('x') << QStringList { "Backspace" } << anywhere;
    QTest::newRow("Del joins a short line to a long one")
        << QStringLiteral("ab|\n") + limit + QLatin1Char('x') << QStringList { "Del" } << anywhere;
    QTest::newRow("Del joins a long line to a short one")
        << limit + QStringLiteral("x|\nab") << QStringList { "Del" } << anywhere;
    // Undo brings back the run of exactly the limit, so by words; redo brings back limit + 1, so
    // anywhere.
    QTest::newRow("undo of the letter") << limit + QLatin1Char('|') << QStringList { "x", "Ctrl+Z" } << byWords;
    QTest::newRow("redo of the letter") << limit + QLatin1Char('|') << QStringList { "x", "Ctrl+Z", "Ctrl+Shift+Z" }
                                        << anywhere;
}

void TestMultiLineTextBox::wrapModeFollowsEdits()
{
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QTextOption::WrapMode, mode);

    load(*m_box, before);
    // The state after load is the target of the undo loop below; that loop stops at it only if
    // load's setText leaves nothing on the undo stack.
    const QString textBefore = m_box->text();
    const QTextOption::WrapMode modeBefore = m_box->wordWrapMode();
    for (const QString &key : keys)
        QTest::keySequence(m_box, QKeySequence::fromString(key, QKeySequence::PortableText));
    QCOMPARE(m_box->wordWrapMode(), mode);
    // Undo brings back the text and the wrap mode it had.
    while (m_box->document()->isUndoAvailable())
        m_box->undo();
    QCOMPARE(m_box->text(), textBefore);
    QCOMPARE(m_box->wordWrapMode(), modeBefore);
}

void TestMultiLineTextBox::megabyteWithoutLineBreaks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QTextOption::WrapMode>("mode");

    QTest::newRow("one word, set") << "set"
                                   << "x" << anywhere;
    QTest::newRow("one word, pasted") << "paste"
                                      << "x" << anywhere;
    QTest::newRow("words, pasted") << "paste"
                                   << "abcd " << byWords;
}

// A megabyte in one line is taken whole, and a key after it and before it is answered.
void TestMultiLineTextBox::megabyteWithoutLineBreaks()
{
    QFETCH(QString, how);
    QFETCH(QString, unit);
    QFETCH(QTextOption::WrapMode, mode);

    // The size is 2^20 = 1048576 UTF-16 units.
    const qsizetype size = 1 << 20;
    // For "abcd " this makes 209716 copies, 1048580 characters, which are cut down to exactly
    // 1048576.
    const QString big = unit.repeated(size / unit.size() + 1).left(size);
    if (how == QLatin1String("set"))
        m_box->setText(big);
    else
        paste(m_box, big);
    QCOMPARE(m_box->text().size(), size);
    QCOMPARE(m_box->wordWrapMode(), mode);

    // Typing at both ends checks that keys still reach the box and land in place, one character
    // each, after so large a text.
    QTest::keySequence(m_box, QKeySequence::MoveToEndOfDocument);
    QTest::keyClick(m_box, Qt::Key_Exclam, Qt::NoModifier);
    QCOMPARE(m_box->text(), big + QLatin1Char('!'));
    QTest::keySequence(m_box, QKeySequence::MoveToStartOfDocument);
    QTest::keyClick(m_box, Qt::Key_Z);
    QCOMPARE(m_box->text(), QLatin1Char('z') + big + QLatin1Char('!'));
    // The first line starting at 0 and the line count above 1000 show that the single block is
    // laid out wrapped into many lines.
    QCOMPARE(m_box->document()->firstBlock().layout()->lineAt(0).textStart(), 0);
    QVERIFY(m_box->document()->firstBlock().layout()->lineCount() > 1000);

    QTest::keySequence(m_box, QKeySequence::SelectAll);
    // Deleting everything brings back the empty text, and with it the by-words mode.
    QTest::keyClick(m_box, Qt::Key_Delete);
    QCOMPARE(m_box->text(), QString());
    QCOMPARE(m_box->wordWrapMode(), byWords);
}

// QTEST_MAIN creates the application and runs the test object; the moc include supplies the
// Q_OBJECT code for the class defined in this file.
QTEST_MAIN(TestMultiLineTextBox)
#include "tst_multilinetextbox.moc"
