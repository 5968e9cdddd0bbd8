/*
 * Tests the multi-line text box as a user, an input method and a screen reader use it. Before each
 * slot, init() builds a new window that holds the box and a line edit that can take focus. A slot
 * sets up the box with load(), drives it with press() or with mouse and input method events, and
 * checks the result as a string from describe(). fit() and setLineWidth() size the box from its
 * font so that lines break after a known number of columns, and most wrapping, paging and
 * scrolling checks depend on that. cleanup() destroys the window and clears the clipboard, so no
 * test inherits another test's text, focus or clipboard.
 */
#include "gui/shell/Accessibility.h"
#include "gui/shell/MultiLineTextBox.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHash>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A box's state written out: its text with "|" at the caret and "^" at the other end of the
// selection, if any.
QString describe(const MultiLineTextBox &box)
{
    // The marks go into toPlainText(), where each line break is a single "\n", so they sit at the
    // positions that caretPosition() and anchorPosition() report; "ab\r\ncd" with the caret after
    // the break reads "ab\n|cd".
    QString out = box.toPlainText();
    const qsizetype caret = box.caretPosition();
    const qsizetype anchor = box.anchorPosition();
    // With no selection the anchor equals the caret, so only "|" is written; "ab" with the caret
    // at 1 reads "a|b".
    if (anchor == caret)
        return out.insert(caret, QLatin1Char('|'));
    // Insert the later mark first so the earlier position stays valid.
    if (anchor > caret)
        return out.insert(anchor, QLatin1Char('^')).insert(caret, QLatin1Char('|'));
    // Here the anchor comes first, so inserting "|" first leaves the anchor's index valid: "abcd"
    // with anchor 1 and caret 3 becomes "abc|d", then "a^bc|d".
    return out.insert(caret, QLatin1Char('|')).insert(anchor, QLatin1Char('^'));
}

// Puts a state written as describe() writes it into the box; without "|" the caret is at the end.
void load(MultiLineTextBox &box, const QString &state)
{
    // Each index stays -1 while its mark has not been seen.
    QString text;
    qsizetype caret = -1;
    qsizetype anchor = -1;
    // Each mark records how many real characters came before it, so the marks do not shift one
    // another: "a|bc^d" gives text "abcd", caret 1 and anchor 3.
    for (const QChar c : state) {
        if (c == QLatin1Char('|'))
            caret = text.size();
        else if (c == QLatin1Char('^'))
            anchor = text.size();
        else
            text += c;
    }
    // With no "|" the caret goes to the end, so "ab" loads as "ab|" and an empty state loads an
    // empty box with the caret at 0.
    if (caret < 0)
        caret = text.size();
    // setText() comes first because it moves the caret to 0 and drops any selection (see
    // textInAndOut), so the selection must be set after it.
    box.setText(text);
    // The anchor goes first and the caret second; this order lets a backward state such as
    // "a|bc^d" survive a load followed by describe(). With no "^" both ends are the caret, so
    // nothing is selected.
    box.setSelection(anchor < 0 ? caret : anchor, caret);
}

// What the user does, step by step: "[Ctrl+Left]" is a key (a standard key as "[Undo]", "[Redo]"),
// anything else is typed.
void press(QWidget *widget, const QStringList &steps)
{
    for (const QString &step : steps) {
        // A step counts as a key only when it is bracketed and has at least one character inside,
        // so "[]" and a lone "[" are typed as text.
        if (step.startsWith(QLatin1Char('[')) && step.endsWith(QLatin1Char(']')) && step.size() > 2) {
            const QString name = step.mid(1, step.size() - 2);
            QKeySequence keys;
            // Undo and Redo use the platform's standard sequences, so the rows that use them hold
            // wherever those keys differ. Every other name is parsed in portable text form, as in
            // "Ctrl+Shift+Right".
            if (name == QLatin1String("Undo"))
                keys = QKeySequence(QKeySequence::Undo);
            else if (name == QLatin1String("Redo"))
                keys = QKeySequence(QKeySequence::Redo);
            else
                keys = QKeySequence::fromString(name, QKeySequence::PortableText);
            // A name that does not parse fails the current test and returns from press(), so a
            // missing key cannot pass unnoticed as a step that did nothing.
            QVERIFY2(!keys.isEmpty(), qPrintable(name));
            // Each key of the sequence is sent to the widget as a press and a release.
            QTest::keySequence(widget, keys);
            continue;
        }
        // Text is sent one code point at a time, so a character beyond the BMP arrives as one
        // event rather than as two surrogate halves.
        for (const char32_t c : step.toUcs4()) {
            // ASCII goes through keyClick(), which picks the key for the character. Any other
            // character is sent as Key_unknown with the character as the event's text, so the box
            // receives it only as text.
            if (c < 0x80)
                QTest::keyClick(widget, char(c));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
    }
}

// The start offset of each shown line, in order. Wrapped lines count, so "aaaa bbbb cccc dddd" at
// 10 columns gives {0, 10}.
QList<qsizetype> lineStarts(const MultiLineTextBox &box)
{
    QList<qsizetype> starts;
    for (qsizetype line = 0; line < box.lineCount(); ++line)
        starts.append(box.lineStart(line));
    return starts;
}

// The shown line that holds the caret: the last one that begins at it or before it.
qsizetype caretLine(const MultiLineTextBox &box)
{
    qsizetype line = box.lineCount() - 1;
    while (line > 0 && box.lineStart(line) > box.caretPosition())
        --line;
    return line;
}

// The events a screen reader is sent, while a test listens.
std::vector<std::unique_ptr<QAccessibleEvent>> heard;

// Copies each text event into heard, keeping its object, position and text. Other event types,
// caret moves among them, are dropped, so a caret move on its own records nothing.
void listen(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted: {
        // The event's type decides which event class it is cast to.
        auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        heard.push_back(std::make_unique<QAccessibleTextInsertEvent>(
            event->object(), inserted->changePosition(), inserted->textInserted()));
        break;
    }
    case QAccessible::TextRemoved: {
        auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        heard.push_back(std::make_unique<QAccessibleTextRemoveEvent>(
            event->object(), removed->changePosition(), removed->textRemoved()));
        break;
    }
    case QAccessible::TextUpdated: {
        auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        heard.push_back(std::make_unique<QAccessibleTextUpdateEvent>(
            event->object(), updated->changePosition(), updated->textRemoved(), updated->textInserted()));
        break;
    }
    default:
        break;
    }
}

// Writes heard in order as "insert 2 "c"", "remove 1 "b"" or "update 1 "bc" "x"", joined by "; ",
// which is the form accessibleEvents_data expects. An empty list gives an empty string.
QString heardText()
{
    QStringList lines;
    for (const auto &event : heard) {
        switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto *e = static_cast<QAccessibleTextInsertEvent *>(event.get());
            lines << QStringLiteral("insert %1 \"%2\"").arg(e->changePosition()).arg(e->textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            const auto *e = static_cast<QAccessibleTextRemoveEvent *>(event.get());
            lines << QStringLiteral("remove %1 \"%2\"").arg(e->changePosition()).arg(e->textRemoved());
            break;
        }
        case QAccessible::TextUpdated: {
            const auto *e = static_cast<QAccessibleTextUpdateEvent *>(event.get());
            // The removed and inserted texts go into a single arg() call, so a "%1" inside the
            // removed text cannot be replaced by the inserted text.
            lines << QStringLiteral("update %1 \"%2\" \"%3\"")
                         .arg(e->changePosition())
                         .arg(e->textRemoved(), e->textInserted());
            break;
        }
        default:
            break;
        }
    }
    return lines.join(QStringLiteral("; "));
}

// What an input method asks a box, the way it asks.
QVariant ask(QWidget *box, Qt::InputMethodQuery query)
{
    // The query goes through sendEvent(), the way an input method sends it, so the answer comes
    // from the box's own event handling.
    QInputMethodQueryEvent event(query);
    QApplication::sendEvent(box, &event);
    return event.value(query);
}

// A menu entry as a user reads it: its caption without the access key mark and the shortcut.
QString caption(const QAction *action)
{
    // Keeps the text before the first tab, where the shortcut follows, then drops every "&", so
    // "&Undo\tCtrl+Z" reads "Undo".
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    return text.remove(QLatin1Char('&'));
}

} // namespace

// The multi-line text box as a user and a screen reader meet it.
class TestMultiLineTextBox : public QObject {
    Q_OBJECT

private slots:
    // initTestCase() runs once before all tests. init() and cleanup() run around every test
    // function, and around every data row of one.
    void initTestCase();
    void init();
    void cleanup();

    // Each _data slot fills a table, and Qt Test runs the slot of the same name once for each row
    // of that table.
    void textInAndOut_data();
    void textInAndOut();
    void settingTheSameTextChangesNothing();
    void tabMovesTheFocusOn();
    void controlKeysTypeNothing_data();
    void controlKeysTypeNothing();
    void altGrTypes_data();
    void altGrTypes();
    void keys_data();
    void keys();
    void undoRedo_data();
    void undoRedo();
    void settingTheTextForgetsUndo();
    void leavingTheBoxEndsAStep();
    void clipboard_data();
    void clipboard();
    void wrapping_data();
    void wrapping();
    void wrapsAgainAfterAnEdit_data();
    void wrapsAgainAfterAnEdit();
    void wideCharacterAtALineStart();
    void shownLinesFitTheBox();
    void lineSeparatorIsShownInItsLine();
    void resizingWrapsAgain();
    void caretIsScrolledIntoView();
    void boxWithoutScrollBarsScrollsToo();
    void scrollRangeFollowsTheLines();
    void clickPlacesTheCaret_data();
    void clickPlacesTheCaret();
    void clickInAScrolledBox();
    void shiftClickAndDragSelect();
    void doubleClickSelectsAWord_data();
    void doubleClickSelectsAWord();
    void contextMenu_data();
    void contextMenu();
    void contextMenuActionsAct();
    void inputMethod();
    void inputMethodSeesTheCaretLine();
    void inputMethodFollowsTheCaret();
    void accessibleIdentity();
    void accessibleText();
    void accessibleLinesAreTheShownLines_data();
    void accessibleLinesAreTheShownLines();
    void accessibleEditing();
    void accessibleEvents_data();
    void accessibleEvents();
    void caretIsDrawnWhenFocused();
    void selectionIsHighlighted();
    void megabyteWithoutLineBreaks_data();
    void megabyteWithoutLineBreaks();
    void longRunOfBlanksWraps();
    void windowShortcuts_data();
    void windowShortcuts();

private:
    // Fits the box to `columns` characters of its fixed-pitch font and `lines` lines.
    void fit(int columns, int lines = 3);
    // Sizes the box so that its lines are `width` pixels wide, with `lines` lines.
    void setLineWidth(int width, int lines = 3);

    // The window owns both the box and the line edit, so destroying it destroys them. cleanup()
    // then sets the two raw pointers below to null.
    std::unique_ptr<QWidget> m_window;
    MultiLineTextBox *m_box = nullptr;
    // A second focusable widget, so that Tab and Backtab have somewhere to go and a test can take
    // focus away from the box.
    QLineEdit *m_next = nullptr;
};

void TestMultiLineTextBox::initTestCase()
{
    // Runs once, before the first test, so it is in place when the accessibility tests query the
    // box.
    Accessibility::install();
}

void TestMultiLineTextBox::init()
{
    m_window = std::make_unique<QWidget>();
    // This box has a vertical scroll bar. boxWithoutScrollBarsScrollsToo builds a second box with
    // none.
    m_box = new MultiLineTextBox(MultiLineTextBox::ScrollBars::Vertical, m_window.get());
    m_box->setObjectName(QStringLiteral("txtBox"));
    // Every character of a fixed-pitch font is as wide as the next, so a test can tell where lines break.
    QFont font(QStringLiteral("Liberation Mono"));
    // The monospace hint still gives a fixed-pitch face if the named family is missing. fit()
    // checks this and fails the test if the face is not fixed pitch.
    font.setStyleHint(QFont::Monospace);
    // A pixel size keeps character widths independent of the screen's resolution.
    font.setPixelSize(13);
    m_box->setFont(font);
    m_box->move(10, 10);
    m_next = new QLineEdit(m_window.get());
    m_next->setObjectName(QStringLiteral("next"));
    // The line edit sits well below the box, so a click meant for the box cannot land on it.
    m_next->move(10, 300);
    m_window->resize(600, 400);
    m_window->show();
    // Key events and focus need an active window. If the window never becomes active, the test
    // fails here rather than in a later check.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Shown, the box has its style's frame and scroll bar: fit it now.
    fit(40);
    // Keys sent by press() go to the box, and the focused state checked in accessibleIdentity
    // comes from this call.
    m_box->setFocus();
    QVERIFY(m_box->hasFocus());
}

void TestMultiLineTextBox::cleanup()
{
    // Destroying the window also destroys the box, the line edit and any shortcut or extra box a
    // test created on the window.
    m_window.reset();
    m_box = nullptr;
    m_next = nullptr;
    // The clipboard is shared across tests, so it is cleared here; a row that expects an empty
    // clipboard can rely on that.
    QGuiApplication::clipboard()->clear();
}

void TestMultiLineTextBox::fit(int columns, int lines)
{
    // This is the width of one character. The next check fails the test unless "W" is as wide as
    // "x", because every column count in these tests assumes a fixed-pitch font.
    const qreal advance = QFontMetricsF(m_box->font()).horizontalAdvance(QLatin1Char('x'));
    QCOMPARE(QFontMetricsF(m_box->font()).horizontalAdvance(QLatin1Char('W')), advance);
    // Half a character is added so that rounding never loses the last column and never leaves room
    // for one more. With an advance of 8 pixels, 10 columns give floor(10.5 × 8) = 84 pixels: 80
    // for ten characters, and too few for the 88 that eleven would need.
    setLineWidth(int(std::floor((columns + 0.5) * advance)), lines);
}

void TestMultiLineTextBox::setLineWidth(int width, int lines)
{
    // The left edge of character 0 is taken as the text margin on each side, and its height as the
    // height of one line.
    const QRect first = m_box->characterRect(0);
    const int margin = first.left();
    const int lineHeight = first.height();
    // Room for the caret is added after the text width, so a caret after the last column still
    // fits.
    const int caretWidth = m_box->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, m_box);
    // The frame is whatever the widget has beyond its viewport, including the frame border and any
    // scroll bar.
    const int frameWidth = m_box->width() - m_box->viewport()->width();
    const int frameHeight = m_box->height() - m_box->viewport()->height();
    // The height holds the given number of whole lines plus half a line, so exactly that many
    // whole lines show. For example, three lines of 15 pixels take 45 + 7 = 52 pixels, plus the
    // margins and the frame.
    m_box->resize(
        frameWidth + 2 * margin + caretWidth + width, frameHeight + 2 * margin + lines * lineHeight + lineHeight / 2);
}

// ---- Text in and out ----

void TestMultiLineTextBox::textInAndOut_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("lines");

    // given is what setText() receives. held is toPlainText(), with every line break as LF. text
    // is text(), with every line break as CR LF. lines is lineCount().
    QTest::newRow("empty") << ""
                           << ""
                           << "" << qsizetype(1);
    QTest::newRow("one line") << "abc"
                              << "abc"
                              << "abc" << qsizetype(1);
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a\nb"
                           << "a\r\nb" << qsizetype(2);
    // A lone CR counts as a line break, just as LF and CR LF do.
    QTest::newRow("lone CR") << "a\rb"
                             << "a\nb"
                             << "a\r\nb" << qsizetype(2);
    QTest::newRow("LF") << "a\nb"
                        << "a\nb"
                        << "a\r\nb" << qsizetype(2);
    // CR CR LF is two breaks: the first CR stands alone and the CR LF after it makes one. LF CR is
    // also two.
    QTest::newRow("CR CR LF") << "a\r\r\nb"
                              << "a\n\nb"
                              << "a\r\n\r\nb" << qsizetype(3);
    QTest::newRow("LF CR") << "a\n\rb"
                           << "a\n\nb"
                           << "a\r\n\r\nb" << qsizetype(3);
    // A final line break makes an empty last line, so "a\r\n" has two lines.
    QTest::newRow("ends with a line break") << "a\r\n"
                                            << "a\n"
                                            << "a\r\n"
                                            << qsizetype(2);
    QTest::newRow("only line breaks") << "\r\n\r\n"
                                      << "\n\n"
                                      << "\r\n\r\n"
                                      << qsizetype(3);
    // A no-break space, a tab and a character beyond the BMP pass through unchanged.
    QTest::newRow("no-break space") << "a\u00A0b"
                                    << "a\u00A0b"
                                    << "a\u00A0b" << qsizetype(1);
    QTest::newRow("tab") << "a\tb"
                         << "a\tb"
                         << "a\tb" << qsizetype(1);
    QTest::newRow("beyond the BMP") << "a\U0001F600b"
                                    << "a\U0001F600b"
                                    << "a\U0001F600b" << qsizetype(1);
    // Markup is kept as plain characters.
    QTest::newRow("HTML") << "<META NAME=\"a\">\r\n"
                          << "<META NAME=\"a\">\n"
                          << "<META NAME=\"a\">\r\n"
                          << qsizetype(2);
}

void TestMultiLineTextBox::textInAndOut()
{
    QFETCH(QString, given);
    QFETCH(QString, held);
    QFETCH(QString, text);
    QFETCH(qsizetype, lines);

    // The box starts with other text and its caret at the end, so the checks show that setText()
    // replaces the text, signals once and puts the caret back at 0.
    m_box->setText(QStringLiteral("something else"));
    press(m_box, { QStringLiteral("[End]") });
    QSignalSpy changed(m_box, &MultiLineTextBox::textChanged);
    m_box->setText(given);
    // Exactly one signal, even for the "empty" row, which changes "something else" to nothing.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_box->toPlainText(), held);
    QCOMPARE(m_box->text(), text);
    QCOMPARE(m_box->lineCount(), lines);
    // The caret starts at the beginning of the new text.
    QCOMPARE(m_box->caretPosition(), qsizetype(0));
    QVERIFY(!m_box->hasSelection());
}

void TestMultiLineTextBox::settingTheSameTextChangesNothing()
{
    m_box->setText(QStringLiteral("one\r\ntwo"));
    press(m_box, { QStringLiteral("[Ctrl+End]") });
    QSignalSpy changed(m_box, &MultiLineTextBox::textChanged);
    // All three spellings of the same text are treated as that text: no signal fires, and the
    // caret stays where Ctrl+End left it.
    m_box->setText(QStringLiteral("one\r\ntwo"));
    m_box->setText(QStringLiteral("one\ntwo"));
    m_box->setText(QStringLiteral("one\rtwo"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(describe(*m_box), QStringLiteral("one\ntwo|"));
    // One character more is a real change, and it signals once.
    m_box->setText(QStringLiteral("one\r\ntwo!"));
    QCOMPARE(changed.count(), 1);
}

void TestMultiLineTextBox::tabMovesTheFocusOn()
{
    load(*m_box, QStringLiteral("ab|"));
    QSignalSpy changed(m_box, &MultiLineTextBox::textChanged);
    // Tab is not typed. Focus moves on to m_next, and neither widget's text changes.
    QTest::keyClick(m_box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_next);
    QCOMPARE(m_box->text(), QStringLiteral("ab"));
    QCOMPARE(m_next->text(), QString());
    // Backtab, with the Shift modifier it carries, brings focus back without typing anything into
    // the box.
    QTest::keyClick(m_next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_box);
    QCOMPARE(m_box->text(), QStringLiteral("ab"));
    QCOMPARE(changed.count(), 0);
}

void TestMultiLineTextBox::controlKeysTypeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");

    // text is what the key event carries. Control characters, DEL, and a Ctrl key with a letter as
    // its text all type nothing.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << "\x1b";
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << "\x11";
    QTest::newRow("Ctrl+Shift+E") << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::ShiftModifier) << "E";
    QTest::newRow("Ctrl+B as a letter") << int(Qt::Key_B) << int(Qt::ControlModifier) << "b";
    // Keys that carry no text, such as F2 and Insert, leave the text and the caret as they were.
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "";
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << "";
    QTest::newRow("bell") << int(Qt::Key_unknown) << 0 << "\a";
    QTest::newRow("DEL character") << int(Qt::Key_unknown) << 0 << "\x7f";
    QTest::newRow("vertical tab") << int(Qt::Key_unknown) << 0 << "\v";
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "\t";
}

void TestMultiLineTextBox::controlKeysTypeNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);

    load(*m_box, QStringLiteral("ab|c"));
    QSignalSpy changed(m_box, &MultiLineTextBox::textChanged);
    // The event is sent raw, so its text is exactly the row's, whatever the key would otherwise
    // produce.
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(describe(*m_box), QStringLiteral("ab|c"));
    QCOMPARE(changed.count(), 0);
}

// Windows reports AltGr as Ctrl+Alt: the characters it makes are typed, while Ctrl alone and
// Ctrl+Shift make shortcuts, not letters.
void TestMultiLineTextBox::altGrTypes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    // Ctrl and Alt together, as the AltGr rows send them, type the event's text.
    const int ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("AltGr+Q") << int(Qt::Key_Q) << ctrlAlt << "@"
                             << "ab@|";
    QTest::newRow("AltGr+E") << int(Qt::Key_E) << ctrlAlt << "\u20AC"
                             << "ab\u20AC|";
    QTest::newRow("AltGr+7") << int(Qt::Key_7) << ctrlAlt << "{"
                             << "ab{|";
    QTest::newRow("AltGr+Shift+D") << int(Qt::Key_D) << ctrlAlt + int(Qt::ShiftModifier) << "\u00D0"
                                   << "ab\u00D0|";
    // Ctrl alone or Ctrl+Shift type nothing, even with a letter as the event's text.
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << "q"
                            << "ab|";
    QTest::newRow("Ctrl+Shift+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Q"
                                  << "ab|";
    // Ctrl+Alt with no text types nothing.
    QTest::newRow("Ctrl+Alt with no character") << int(Qt::Key_Q) << ctrlAlt << ""
                                                << "ab|";
}

void TestMultiLineTextBox::altGrTypes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);

    load(*m_box, QStringLiteral("ab|"));
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(describe(*m_box), after);
}

// ---- Keys ----

void TestMultiLineTextBox::keys_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");

    const QString wrapped = QStringLiteral("aaaa bbbb cccc dddd"); // at 10 columns: "aaaa bbbb " and "cccc dddd"
    const QString tenLines = QStringLiteral("0\n1\n2\n3\n4\n5\n6\n7\n8\n9");
    // A local table keeps each row's fields side by side. Each row gives the columns the box is
    // fitted to, the state before, the steps and the state expected after.
    const struct {
        const char *name;
        int columns;
        QString before;
        QStringList steps;
        QString after;
    } rows[] = {
        // Typing
        { "letters", 40, "|", { "abc" }, "abc|" },
        { "letters in the middle", 40, "a|d", { "bc" }, "abc|d" },
        { "letters replace the selection", 40, "a^bc|d", { "xy" }, "axy|d" },
        { "no-break space", 40, "a|", { "\u00A0b" }, "a\u00A0b|" },
        { "accents and signs", 40, "|", { "é€\U0001F600" }, "é€\U0001F600|" },
        { "Return", 40, "ab|cd", { "[Return]" }, "ab\n|cd" },
        { "Enter", 40, "ab|cd", { "[Enter]" }, "ab\n|cd" },
        { "Shift+Return", 40, "ab|cd", { "[Shift+Return]" }, "ab\n|cd" },
        { "Return replaces the selection", 40, "a^bc|d", { "[Return]" }, "a\n|d" },
        // Left and Right
        { "Right", 40, "|ab", { "[Right]" }, "a|b" },
        { "Right at the end", 40, "ab|", { "[Right]" }, "ab|" },
        { "Right over a line break", 40, "ab|\ncd", { "[Right]" }, "ab\n|cd" },
        { "Right over a surrogate pair", 40, "|\U0001F600b", { "[Right]" }, "\U0001F600|b" },
        { "Right over a letter and its mark", 40, "|e\u0301b", { "[Right]" }, "e\u0301|b" },
        { "Left", 40, "ab|", { "[Left]" }, "a|b" },
        { "Left at the start", 40, "|ab", { "[Left]" }, "|ab" },
        { "Left over a surrogate pair", 40, "a\U0001F600|", { "[Left]" }, "a|\U0001F600" },
        { "Left over a letter and its mark", 40, "ae\u0301|", { "[Left]" }, "a|e\u0301" },
        { "Left collapses the selection to its start", 40, "a^bc|d", { "[Left]" }, "a|bcd" },
        { "Right collapses the selection to its end", 40, "a|bc^d", { "[Right]" }, "abc|d" },
        { "Shift+Right", 40, "|abc", { "[Shift+Right]", "[Shift+Right]" }, "^ab|c" },
        { "Shift+Left", 40, "abc|", { "[Shift+Left]" }, "ab|c^" },
        { "Shift+Right then Shift+Left", 40, "a|bc", { "[Shift+Right]", "[Shift+Left]" }, "a|bc" },
        // Words
        { "Ctrl+Right", 40, "|one two  three", { "[Ctrl+Right]" }, "one |two  three" },
        { "Ctrl+Right twice", 40, "|one two  three", { "[Ctrl+Right]", "[Ctrl+Right]" }, "one two  |three" },
        { "Ctrl+Right to the end", 40, "one t|wo", { "[Ctrl+Right]" }, "one two|" },
        { "Ctrl+Right over a line break", 40, "|one\ntwo", { "[Ctrl+Right]" }, "one\n|two" },
        { "Ctrl+Left", 40, "one two|", { "[Ctrl+Left]" }, "one |two" },
        { "Ctrl+Left inside a word", 40, "one tw|o", { "[Ctrl+Left]" }, "one |two" },
        { "Ctrl+Left over blanks", 40, "one   |two", { "[Ctrl+Left]" }, "|one   two" },
        { "Ctrl+Shift+Right", 40, "|one two", { "[Ctrl+Shift+Right]" }, "^one |two" },
        { "Ctrl+Shift+Left", 40, "one two|", { "[Ctrl+Shift+Left]" }, "one |two^" },
        // Lines
        { "Home", 40, "ab\ncd|ef", { "[Home]" }, "ab\n|cdef" },
        { "End", 40, "ab\n|cdef\ngh", { "[End]" }, "ab\ncdef|\ngh" },
        { "Home on a wrapped line", 10, "aaaa bbbb cccc d|ddd", { "[Home]" }, "aaaa bbbb |cccc dddd" },
        { "End stays on a wrapped line", 10, "a|aaa bbbb cccc dddd", { "[End]" }, "aaaa bbbb| cccc dddd" },
        { "End on the last wrapped line", 10, "aaaa bbbb c|ccc dddd", { "[End]" }, "aaaa bbbb cccc dddd|" },
        { "End in a broken word stays on its line", 10, "|abcdefghijklmno", { "[End]" }, "abcdefghi|jklmno" },
        { "End on an empty line", 40, "ab\n|\ncd", { "[End]" }, "ab\n|\ncd" },
        { "Shift+End", 40, "a|bc\nd", { "[Shift+End]" }, "a^bc|\nd" },
        { "Shift+Home", 40, "a\nbc|d", { "[Shift+Home]" }, "a\n|bc^d" },
        { "Down", 40, "a|bc\ndef", { "[Down]" }, "abc\nd|ef" },
        { "Up", 40, "abc\nde|f", { "[Up]" }, "ab|c\ndef" },
        { "Down keeps the column over a shorter line", 40, "abcd|ef\nab\nabcdef", { "[Down]", "[Down]" },
            "abcdef\nab\nabcd|ef" },
        { "Down to a shorter line", 40, "abcd|ef\nab\nabcdef", { "[Down]" }, "abcdef\nab|\nabcdef" },
        { "Up keeps the column over an empty line", 40, "abcdef\n\nabc|def", { "[Up]", "[Up]" }, "abc|def\n\nabcdef" },
        { "Typing forgets the column", 40, "abcd|ef\nab\nabcdef", { "[Down]", "x", "[Down]" }, "abcdef\nabx\nabc|def" },
        { "Up on the first line", 40, "ab|c\nd", { "[Up]" }, "ab|c\nd" },
        { "Down on the last line", 40, "a\nb|c", { "[Down]" }, "a\nb|c" },
        { "Down into a wrapped line", 10, "aaaa bb|bb cccc dddd", { "[Down]" }, "aaaa bbbb cccc dd|dd" },
        { "Up from a wrapped line", 10, "aaaa bbbb cccc dddd|", { "[Up]" }, "aaaa bbbb| cccc dddd" },
        { "Shift+Down", 40, "a|bc\ndef", { "[Shift+Down]" }, "a^bc\nd|ef" },
        { "Shift+Up", 40, "abc\nd|ef", { "[Shift+Up]" }, "a|bc\nd^ef" },
        // Pages of three lines
        { "PgDown", 40, "|" + tenLines, { "[PgDown]" }, "0\n1\n2\n|3\n4\n5\n6\n7\n8\n9" },
        { "PgDown twice, PgUp", 40, "|" + tenLines, { "[PgDown]", "[PgDown]", "[PgUp]" },
            "0\n1\n2\n|3\n4\n5\n6\n7\n8\n9" },
        { "PgDown on the last page", 40, "0\n1\n2\n3\n4\n5\n6\n7\n|8\n9", { "[PgDown]" }, tenLines + "|" },
        { "PgUp on the first page", 40, "0\n1|\n2\n3\n4\n5\n6\n7\n8\n9", { "[PgUp]" }, "|" + tenLines },
        { "Shift+PgDown", 40, "|" + tenLines, { "[Shift+PgDown]" }, "^0\n1\n2\n|3\n4\n5\n6\n7\n8\n9" },
        { "Shift+PgUp", 40, "0\n1\n2\n3\n|4\n5\n6\n7\n8\n9", { "[Shift+PgUp]" }, "0\n|1\n2\n3\n^4\n5\n6\n7\n8\n9" },
        // The whole text
        { "Ctrl+Home", 40, "ab\ncd|", { "[Ctrl+Home]" }, "|ab\ncd" },
        { "Ctrl+End", 40, "|ab\ncd", { "[Ctrl+End]" }, "ab\ncd|" },
        { "Ctrl+Shift+End", 40, "a|b\ncd", { "[Ctrl+Shift+End]" }, "a^b\ncd|" },
        { "Ctrl+Shift+Home", 40, "ab\nc|d", { "[Ctrl+Shift+Home]" }, "|ab\nc^d" },
        { "Ctrl+A", 40, "ab\n|cd", { "[Ctrl+A]" }, "^ab\ncd|" },
        // Deleting
        { "Backspace", 40, "ab|c", { "[Backspace]" }, "a|c" },
        { "Backspace at the start", 40, "|ab", { "[Backspace]" }, "|ab" },
        { "Backspace joins two lines", 40, "ab\n|cd", { "[Backspace]" }, "ab|cd" },
        { "Backspace takes a surrogate pair whole", 40, "a\U0001F600|", { "[Backspace]" }, "a|" },
        { "Backspace takes one mark", 40, "ae\u0301|", { "[Backspace]" }, "ae|" },
        { "Backspace removes the selection", 40, "a^bc|d", { "[Backspace]" }, "a|d" },
        { "Shift+Backspace", 40, "ab|c", { "[Shift+Backspace]" }, "a|c" },
        { "Del", 40, "a|bc", { "[Del]" }, "a|c" },
        { "Del at the end", 40, "ab|", { "[Del]" }, "ab|" },
        { "Del joins two lines", 40, "ab|\ncd", { "[Del]" }, "ab|cd" },
        { "Del takes a surrogate pair whole", 40, "a|\U0001F600b", { "[Del]" }, "a|b" },
        { "Del takes a letter with its mark", 40, "a|e\u0301b", { "[Del]" }, "a|b" },
        { "Del removes the selection", 40, "a|bc^d", { "[Del]" }, "a|d" },
        { "Ctrl+Backspace", 40, "one two|", { "[Ctrl+Backspace]" }, "one |" },
        { "Ctrl+Backspace inside a word", 40, "one tw|o", { "[Ctrl+Backspace]" }, "one |o" },
        { "Ctrl+Backspace over blanks", 40, "one   |two", { "[Ctrl+Backspace]" }, "|two" },
        { "Ctrl+Backspace removes the selection", 40, "one ^two|", { "[Ctrl+Backspace]" }, "one |" },
        { "Ctrl+Del", 40, "|one two", { "[Ctrl+Del]" }, "|two" },
        { "Ctrl+Del inside a word", 40, "o|ne two", { "[Ctrl+Del]" }, "o|two" },
        { "Ctrl+Del removes the selection", 40, "o|ne^ two", { "[Ctrl+Del]" }, "o| two" },
    };
    // Each entry becomes a data row named by its first field.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.columns << row.before << row.steps << row.after;
}

void TestMultiLineTextBox::keys()
{
    QFETCH(int, columns);
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);

    // fit() runs before load(), so the text is laid out at the row's width. At 10 columns "aaaa
    // bbbb cccc dddd" shows as "aaaa bbbb " and "cccc dddd", so Home from offset 16 goes to 10,
    // and End from offset 1 stops at 9, before the hanging blank.
    fit(columns);
    load(*m_box, before);
    press(m_box, steps);
    QCOMPARE(describe(*m_box), after);
}

// ---- Undo and Redo ----

void TestMultiLineTextBox::undoRedo_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");

    // Each row gives a state before, the steps, and the state expected after.
    const struct {
        const char *name;
        QString before;
        QStringList steps;
        QString after;
    } rows[] = {
        { "typed letters are one step", "x|", { "abc", "[Undo]" }, "x|" },
        { "Redo types them again", "x|", { "abc", "[Undo]", "[Redo]" }, "xabc|" },
        { "Ctrl+Z", "x|", { "abc", "[Ctrl+Z]" }, "x|" },
        { "Return ends a step", "|", { "ab", "[Return]", "cd", "[Undo]" }, "ab\n|" },
        { "two steps back", "|", { "ab", "[Return]", "cd", "[Undo]", "[Undo]" }, "|" },
        { "two steps back and one forward", "|", { "ab", "[Return]", "cd", "[Undo]", "[Undo]", "[Redo]" }, "ab\n|" },
        { "a caret move ends a step", "|", { "ab", "[Left]", "x", "[Undo]" }, "a|b" },
        { "a caret move ends a step, twice back", "|", { "ab", "[Left]", "x", "[Undo]", "[Undo]" }, "|" },
        { "a Backspace run is one step", "abcd|", { "[Backspace]", "[Backspace]", "[Backspace]", "[Undo]" }, "abcd|" },
        { "a Del run is one step", "|abcd", { "[Del]", "[Del]", "[Del]", "[Undo]" }, "|abcd" },
        { "Backspace after typing is a step of its own", "|", { "abc", "[Backspace]", "[Undo]" }, "abc|" },
        { "typing after Backspace is a step of its own", "ab|", { "[Backspace]", "x", "[Undo]" }, "a|" },
        { "Undo brings the selection back", "a^bc|d", { "x", "[Undo]" }, "a^bc|d" },
        { "Undo brings a backward selection back", "a|bc^d", { "[Backspace]", "[Undo]" }, "a|bc^d" },
        { "Undo of a cut", "a^bc|d", { "[Ctrl+X]", "[Undo]" }, "a^bc|d" },
        { "letters over a selection are one step", "a^bc|d", { "xy", "[Undo]" }, "a^bc|d" },
        { "a new edit forgets Redo", "|", { "abc", "[Undo]", "x", "[Redo]" }, "x|" },
        { "Undo with nothing done", "ab|", { "[Undo]" }, "ab|" },
        { "Redo with nothing undone", "ab|", { "x", "[Redo]" }, "abx|" },
        { "Ctrl+Backspace is a step of its own", "one two|", { "[Ctrl+Backspace]", "[Ctrl+Backspace]", "[Undo]" },
            "one |" },
        { "Undo after Undo and typing", "|", { "ab", "[Undo]", "cd", "[Undo]" }, "|" },
    };
    // Each entry becomes a data row named by its first field.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.before << row.steps << row.after;
}

void TestMultiLineTextBox::undoRedo()
{
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);

    load(*m_box, before);
    press(m_box, steps);
    // The rows show how edits group into undo steps. A run of typed letters, a run of Backspace or
    // a run of Del is one step. Return, a caret move, Ctrl+Backspace, or switching between typing
    // and deleting starts a new step. Undo restores the selection as it was, in either direction.
    QCOMPARE(describe(*m_box), after);
}

void TestMultiLineTextBox::settingTheTextForgetsUndo()
{
    // A new box has nothing to undo.
    QVERIFY(!m_box->isUndoAvailable());
    press(m_box, { "abc" });
    QVERIFY(m_box->isUndoAvailable());
    // setText() clears the undo history, so an Undo right after it leaves "new" with the caret at
    // 0.
    m_box->setText(QStringLiteral("new"));
    QVERIFY(!m_box->isUndoAvailable());
    QVERIFY(!m_box->isRedoAvailable());
    press(m_box, { "[Undo]" });
    QCOMPARE(describe(*m_box), QStringLiteral("|new"));

    // The redo history is cleared as well: an undone "x" cannot be redone once the text is set
    // again.
    press(m_box, { "x", "[Undo]" });
    QVERIFY(m_box->isRedoAvailable());
    m_box->setText(QStringLiteral("newer"));
    QVERIFY(!m_box->isRedoAvailable());
}

void TestMultiLineTextBox::leavingTheBoxEndsAStep()
{
    press(m_box, { "ab" });
    // Leaving the box with Tab and coming back with Backtab ends the step, so "cd" is undone on
    // its own and only a second Undo removes "ab".
    QTest::keyClick(m_box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_next);
    QTest::keyClick(m_next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_box);
    press(m_box, { "cd", "[Undo]" });
    QCOMPARE(describe(*m_box), QStringLiteral("ab|"));
    press(m_box, { "[Undo]" });
    QCOMPARE(describe(*m_box), QStringLiteral("|"));
}

// ---- Clipboard ----

void TestMultiLineTextBox::clipboard_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboardAfter");

    // keys is a bare portable-text name. Each row gives the box and the clipboard before and
    // after.
    QTest::newRow("Ctrl+C") << "a^bc|d"
                            << "old"
                            << "Ctrl+C"
                            << "a^bc|d"
                            << "bc";
    QTest::newRow("Ctrl+Ins") << "a|bc^d"
                              << "old"
                              << "Ctrl+Ins"
                              << "a|bc^d"
                              << "bc";
    QTest::newRow("copy over a line break") << "a^b\nc|d"
                                            << "old"
                                            << "Ctrl+C"
                                            << "a^b\nc|d"
                                            << "b\nc";
    // Copy and Cut with nothing selected leave both the box and the clipboard as they were.
    QTest::newRow("copy without a selection") << "ab|cd"
                                              << "old"
                                              << "Ctrl+C"
                                              << "ab|cd"
                                              << "old";
    QTest::newRow("Ctrl+X") << "a^bc|d"
                            << "old"
                            << "Ctrl+X"
                            << "a|d"
                            << "bc";
    QTest::newRow("Shift+Del") << "a|bc^d"
                               << "old"
                               << "Shift+Del"
                               << "a|d"
                               << "bc";
    QTest::newRow("cut without a selection") << "ab|cd"
                                             << "old"
                                             << "Ctrl+X"
                                             << "ab|cd"
                                             << "old";
    QTest::newRow("Ctrl+V") << "ab|cd"
                            << "xy"
                            << "Ctrl+V"
                            << "abxy|cd"
                            << "xy";
    QTest::newRow("Shift+Ins") << "ab|cd"
                               << "xy"
                               << "Shift+Ins"
                               << "abxy|cd"
                               << "xy";
    QTest::newRow("paste over the selection") << "a^bc|d"
                                              << "xy"
                                              << "Ctrl+V"
                                              << "axy|d"
                                              << "xy";
    // Pasted line breaks of every kind arrive in the box as LF, while the clipboard keeps the CR
    // LF it had.
    QTest::newRow("paste CR LF") << "|"
                                 << "1\r\n2\r\n"
                                 << "Ctrl+V"
                                 << "1\n2\n|"
                                 << "1\r\n2\r\n";
    QTest::newRow("paste lone CR") << "|"
                                   << "1\r2"
                                   << "Ctrl+V"
                                   << "1\n2|"
                                   << "1\r2";
    QTest::newRow("paste a no-break space") << "|"
                                            << "a\u00A0b"
                                            << "Ctrl+V"
                                            << "a\u00A0b|"
                                            << "a\u00A0b";
    // Pasting from an empty clipboard changes nothing.
    QTest::newRow("paste nothing") << "ab|"
                                   << ""
                                   << "Ctrl+V"
                                   << "ab|"
                                   << "";
}

void TestMultiLineTextBox::clipboard()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(QString, clipboardAfter);

    load(*m_box, before);
    // An empty clipboardBefore means a cleared clipboard, not an empty string set on it.
    if (clipboardBefore.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(clipboardBefore);
    // keys has no brackets, so it is parsed and sent directly rather than through press().
    QTest::keySequence(m_box, QKeySequence::fromString(keys, QKeySequence::PortableText));
    QCOMPARE(describe(*m_box), after);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
}

// ---- Wrapping and scrolling ----

void TestMultiLineTextBox::wrapping_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("starts");

    using Starts = QList<qsizetype>;
    // All rows are at 10 columns. starts lists the offset where each shown line begins.
    QTest::newRow("fits") << 10 << "aaaa bbbb" << Starts { 0 };
    // Ten letters fill all ten columns without wrapping.
    QTest::newRow("full to the last column") << 10 << "aaaa bbbbb" << Starts { 0 };
    QTest::newRow("after a blank") << 10 << "aaaa bbbb cccc dddd" << Starts { 0, 10 };
    // Blanks past the last column hang on the line they follow, so the next line starts at the
    // word, at 13.
    QTest::newRow("blanks hang past the end") << 10 << "aaaa bbbb    cccc" << Starts { 0, 13 };
    // "aa bb cc " is 9 characters, and adding "dd" would make 11, so the second line starts at 9.
    QTest::newRow("after the last blank that fits") << 10 << "aa bb cc dd ee" << Starts { 0, 9 };
    // A word longer than the line is broken every 10 characters.
    QTest::newRow("a word longer than the line") << 10 << "abcdefghijklmnopqrstuvwxy" << Starts { 0, 10, 20 };
    QTest::newRow("a long word after a short one") << 10 << "ab cdefghijklmn" << Starts { 0, 3, 13 };
    QTest::newRow("a no-break space holds") << 10 << "aaaa\u00A0bbbbbb cc" << Starts { 0, 10 };
    QTest::newRow("a space lets go") << 10 << "aaaa bbbbbb cc" << Starts { 0, 5 };
    // The combining mark stays with its "e", and both go to the second line.
    QTest::newRow("a mark stays with its letter") << 10 << "aaaaaaaaaae\u0301" << Starts { 0, 10 };
    QTest::newRow("line breaks") << 10 << "ab\n\ncd" << Starts { 0, 3, 4 };
    QTest::newRow("a line break at the end") << 10 << "ab\n" << Starts { 0, 3 };
    // An LF just after ten full columns adds no extra empty line, so "k" starts at 11.
    QTest::newRow("a full line then a line break") << 10 << "abcdefghij\nk" << Starts { 0, 11 };
    QTest::newRow("wrapped paragraphs") << 10 << "aaaa bbbb cc\ndddd eeee ff" << Starts { 0, 10, 13, 23 };
}

void TestMultiLineTextBox::wrapping()
{
    QFETCH(int, columns);
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, starts);

    fit(columns);
    m_box->setText(text);
    QCOMPARE(lineStarts(*m_box), starts);

    // Typed in, the text wraps the same.
    m_box->setText(QString());
    // The text is typed paragraph by paragraph, with Return between paragraphs, so edits must
    // build the same lines that setText() built.
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            press(m_box, { QStringLiteral("[Return]") });
        press(m_box, { paragraphs[i] });
    }
    QCOMPARE(m_box->toPlainText(), text);
    QCOMPARE(lineStarts(*m_box), starts);
}

// After an edit the box lays out again only what the edit touches; the lines must come out as if
// the whole text had been laid out afresh.
void TestMultiLineTextBox::wrapsAgainAfterAnEdit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<qsizetype>>("starts");

    using Starts = QList<qsizetype>;
    // All at 10 columns.
    QTest::newRow("a shorter word moves up a line")
        << "aaaa bbbbbb| cc" << QStringList { "[Backspace]" } << "aaaa bbbbb| cc" << Starts { 0, 11 };
    // "bbbbbb" after "aaaa " would need 11 columns, so the word drops to a line of its own at 5.
    QTest::newRow("a longer word moves down a line")
        << "aaaa bbbbb| cc" << QStringList { "b" } << "aaaa bbbbbb| cc" << Starts { 0, 5 };
    QTest::newRow("a word typed onto a full line")
        << "aaaa bbbb|" << QStringList { " cc" } << "aaaa bbbb cc|" << Starts { 0, 10 };
    QTest::newRow("joined paragraphs") << "aaaa\n|bbbb cccc" << QStringList { "[Backspace]" } << "aaaa|bbbb cccc"
                                       << Starts { 0, 9 };
    QTest::newRow("a paragraph split") << "aa|aa bbbb cccc dddd" << QStringList { "[Return]" }
                                       << "aa\n|aa bbbb cccc dddd" << Starts { 0, 3, 11 };
    QTest::newRow("a blank typed into a long word")
        << "abc|defghijklmn" << QStringList { " " } << "abc |defghijklmn" << Starts { 0, 4, 14 };
    QTest::newRow("a blank taken out of a long word")
        << "abc |defghijklmn" << QStringList { "[Backspace]" } << "abc|defghijklmn" << Starts { 0, 10 };
    QTest::newRow("a letter typed at the start of a long word")
        << "|abcdefghijklmnopqrstu" << QStringList { "x" } << "x|abcdefghijklmnopqrstu" << Starts { 0, 10, 20 };
    QTest::newRow("a whole wrapped line taken out")
        << "aaaa bbbb ^cccc dddd |eeee ffff" << QStringList { "[Del]" } << "aaaa bbbb |eeee ffff" << Starts { 0, 10 };
    // "cccc\n" is the wrapped part of the first paragraph, at 10. The second paragraph starts at
    // 15 and wraps at 25.
    QTest::newRow("an edit in a later paragraph") << "aaaa bbbb cccc\ndddd eeee ff|" << QStringList { "ff" }
                                                  << "aaaa bbbb cccc\ndddd eeee ffff|" << Starts { 0, 10, 15, 25 };
    QTest::newRow("an edit in an earlier paragraph") << "aaaa bbbb c|\ndddd eeee ffff" << QStringList { "c" }
                                                     << "aaaa bbbb cc|\ndddd eeee ffff" << Starts { 0, 10, 13, 23 };
    // The pasted "1\r\n22 33333333" arrives as "1\n22 33333333". "aaaa 1\n" ends at 7, and "22 "
    // starts the next line. The word "33333333bbbb" is 12 letters long, so it is broken at 10 and
    // again at 20.
    QTest::newRow("a paste of lines") << "aaaa |bbbb" << QStringList { "[Ctrl+V]" } << "aaaa 1\n22 33333333|bbbb"
                                      << Starts { 0, 7, 10, 20 };
    QTest::newRow("Undo brings the lines back")
        << "aaaa bbbbb| cc" << QStringList { "b", "[Undo]" } << "aaaa bbbbb| cc" << Starts { 0, 11 };
    // Deleting everything leaves one empty line at 0.
    QTest::newRow("everything taken out")
        << "^aaaa bbbb cccc dddd\neeee|" << QStringList { "[Del]" } << "|" << Starts { 0 };
}

void TestMultiLineTextBox::wrapsAgainAfterAnEdit()
{
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    QFETCH(QList<qsizetype>, starts);

    fit(10);
    // Only the paste row uses the clipboard. It is set for every row, before the state is loaded.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n22 33333333"));
    load(*m_box, before);
    press(m_box, steps);
    QCOMPARE(describe(*m_box), after);
    QCOMPARE(lineStarts(*m_box), starts);
}

// A character too wide for what is left of a line can break the line two above it: "i " and a
// word of ten narrow letters and a W, where the W fits on neither line, shows as "i ", the ten
// letters, then the W. Without the W the word fits after the "i ".
void TestMultiLineTextBox::wideCharacterAtALineStart()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    m_box->setFont(font);
    const QFontMetricsF metrics(font);
    // start is the width of "i ", word the width of ten l's, and wide the width of W. The line
    // width is start + word rounded up, so "i llllllllll" exactly fills a line.
    const qreal start = metrics.horizontalAdvance(QStringLiteral("i "));
    const qreal word = 10 * metrics.horizontalAdvance(QLatin1Char('l'));
    const qreal wide = metrics.horizontalAdvance(QLatin1Char('W'));
    const int width = int(std::ceil(start + word));
    // What the case needs of the font.
    QVERIFY(word + wide > width);
    QVERIFY(start + word + metrics.horizontalAdvance(QStringLiteral(" c")) > width);
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("W ccc")) <= width);
    setLineWidth(width);

    // With the W, the ten l's and the W make a word that fits on no line after "i ", so the lines
    // start at 0, 2 and 12.
    load(*m_box, QStringLiteral("i llllllllll|W ccc"));
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 2, 12 }));
    // Without the W, "i llllllllll " fits on the first line, with its blank hanging, and "ccc"
    // starts at 13.
    press(m_box, { "[Del]" });
    QCOMPARE(describe(*m_box), QStringLiteral("i llllllllll| ccc"));
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 13 }));
    // Typing the W back must break the line above the edited one again, giving the same lines that
    // setText() gives in the first check.
    press(m_box, { "W" });
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 2, 12 }));
    m_box->setText(QStringLiteral("i llllllllll ccc"));
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 13 }));
}

// In a proportional font too, with kerning and ligatures, the text a line shows ends inside the
// box: the widths the lines are broken by are the widths the line is drawn with.
void TestMultiLineTextBox::shownLinesFitTheBox()
{
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    m_box->setFont(font);
    // A size in plain pixels, with no column fitting, so the lines break wherever this
    // proportional font puts them.
    m_box->resize(281, 100);
    const QString words
        = QStringLiteral("Velumark writes the skeleton of an HTML page: its TITLE, keywords, a short description, "
                         "WWW.EXAMPLE.ORG/AVeryLongPathWithoutAnyBlankInIt/AndMoreOfIt/AndMore.html, "
                         "ffi fl Wave AVAVAV ..... iiiiii mmmmmm ,,,, ;;;; and so on, until the line is wide.");
    // The words are repeated so that there are enough lines to test.
    m_box->setText(words + QLatin1Char(' ') + words);
    QVERIFY(m_box->lineCount() > 5);
    // The viewport's width is the right edge that no drawn character may reach.
    const int right = m_box->viewport()->width();
    for (qsizetype line = 0; line < m_box->lineCount(); ++line) {
        // A line ends where the next one starts. The last line ends at the end of the text.
        const qsizetype end = line + 1 < m_box->lineCount() ? m_box->lineStart(line + 1) : m_box->toPlainText().size();
        // The last character that is not a hanging blank.
        qsizetype last = end - 1;
        // Blanks that hang past the edge are skipped, so only drawn text is checked.
        while (last > m_box->lineStart(line) && m_box->toPlainText().at(last) == QLatin1Char(' '))
            --last;
        // Scrolls the line into view before its character's rectangle is read.
        m_box->scrollToPosition(last);
        const QRect rect = m_box->characterRect(last);
        QVERIFY2(rect.right() < right,
            qPrintable(QStringLiteral("line %1 ends at %2, the box at %3").arg(line).arg(rect.right()).arg(right)));
    }
}

// A Unicode line separator is the user's character, kept as it is and shown within its line like
// a blank: only CR and LF begin a new line.
void TestMultiLineTextBox::lineSeparatorIsShownInItsLine()
{
    m_box->setText(QStringLiteral("ab\u2028cd"));
    QCOMPARE(m_box->text(), QStringLiteral("ab\u2028cd"));
    // The separator does not start a new line, so the text stays one line long.
    QCOMPARE(m_box->lineCount(), qsizetype(1));
    const QRect space = m_box->characterRect(2);
    const QRect c = m_box->characterRect(3);
    const QRect d = m_box->characterRect(4);
    // "c" is on the same row as the separator and to the right of it, and "d" is further right
    // again.
    QCOMPARE(c.top(), space.top());
    QVERIFY(c.left() > space.left());
    QVERIFY(d.left() > c.left());
    QVERIFY(m_box->characterRect(5).left() > d.left());
    // A click just inside the left edge of "d" puts the caret before it.
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, Qt::NoModifier, d.topLeft() + QPoint(1, 2));
    QCOMPARE(describe(*m_box), QStringLiteral("ab\u2028c|d"));
    // The letters after it are drawn.
    QPalette colors = m_box->palette();
    // A white base makes any dark pixel ink from a letter.
    colors.setColor(QPalette::Base, QColor(255, 255, 255));
    m_box->setPalette(colors);
    // Without focus no caret is drawn (see caretIsDrawnWhenFocused), so the caret cannot be what
    // darkens the letters' area.
    m_box->clearFocus();
    const QImage image = m_box->viewport()->grab().toImage();
    int ink = 0;
    // Counts pixels darker than mid-gray over the full extent of "c" and "d".
    for (int x = c.left(); x <= d.right(); ++x) {
        for (int y = c.top(); y <= c.bottom(); ++y)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    QVERIFY(ink > 0);
}

void TestMultiLineTextBox::resizingWrapsAgain()
{
    fit(10);
    m_box->setText(QStringLiteral("aaaa bbbb cccc dddd"));
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 10 }));
    // At 30 columns the whole text fits on one line.
    fit(30);
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0 }));
    // At 5 columns each "xxxx " fits with its blank, so a line starts every 5 characters.
    fit(5);
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 5, 10, 15 }));
    // At 14 columns "aaaa bbbb cccc" fits, and its blank hangs, so the second line starts at 15.
    fit(14);
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 15 }));
    // At 12 columns "cccc" no longer fits after "aaaa bbbb ", so the break returns to 10.
    fit(12);
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 10 }));
    // A font twice as wide fits six letters on the same line.
    QFont font = m_box->font();
    // The box keeps its size. The 12 narrow columns now hold six wide ones, so the lines break as
    // they did at 5 columns.
    font.setPixelSize(2 * font.pixelSize());
    m_box->setFont(font);
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 5, 10, 15 }));
}

void TestMultiLineTextBox::caretIsScrolledIntoView()
{
    fit(10, 3);
    m_box->setText(QStringLiteral("0\n1\n2\n3\n4\n5\n6\n7\n8\n9"));
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(0));
    press(m_box, { "[Ctrl+End]" });
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(7));
    press(m_box, { "[Up]", "[Up]" });
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(7));
    press(m_box, { "[Up]" });
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(6));
    press(m_box, { "[Ctrl+Home]" });
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(0));

    // The user scrolls away; typing brings the caret back.
    press(m_box, { "[Ctrl+End]" });
    m_box->verticalScrollBar()->setValue(0);
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(0));
    press(m_box, { "x" });
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(7));
    press(m_box, { "[Return]", "y" });
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(8));

    // A long word wrapping onto new lines as it is typed.
    m_box->setText(QString());
    press(m_box, { "abcdefghijabcdefghijabcdefghijabcdefghij" });
    QCOMPARE(m_box->lineCount(), qsizetype(4));
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(1));
    QCOMPARE(caretLine(*m_box), qsizetype(3));

    // A box made shorter keeps the caret in sight.
    m_box->setText(QStringLiteral("0\n1\n2\n3\n4\n5"));
    press(m_box, { "[Down]", "[Down]" });
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(0));
    fit(10, 1);
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(2));
}

// The Image Gallery Tool's boxes show no scroll bar, yet the caret stays in sight.
void TestMultiLineTextBox::boxWithoutScrollBarsScrollsToo()
{
    // The window owns this box, so cleanup() destroys it with the window.
    auto *box = new MultiLineTextBox(MultiLineTextBox::ScrollBars::None, m_window.get());
    box->setFont(m_box->font());
    box->resize(m_box->size());
    box->show();
    box->setFocus();
    QVERIFY(box->hasFocus());
    QVERIFY(!box->verticalScrollBar()->isVisible());
    box->setText(QStringLiteral("0\n1\n2\n3\n4\n5\n6\n7\n8\n9"));
    press(box, { "[Ctrl+End]" });
    // Only bounds are checked, not an exact line.
    QVERIFY(box->firstVisibleLine() > 0);
    QVERIFY(box->firstVisibleLine() <= 9);
    const int shown = box->viewport()->height();
    // The caret's rectangle lies within the viewport's height, so the caret can be seen.
    const QRect caret = box->characterRect(box->caretPosition());
    QVERIFY(caret.top() >= 0);
    QVERIFY(caret.bottom() < shown);
    press(box, { "[Ctrl+Home]" });
    QCOMPARE(box->firstVisibleLine(), qsizetype(0));
}

void TestMultiLineTextBox::scrollRangeFollowsTheLines()
{
    fit(10, 3);
    const QScrollBar *bar = m_box->verticalScrollBar();
    // With one empty line there is nothing to scroll.
    QCOMPARE(bar->maximum(), 0);
    m_box->setText(QStringLiteral("0\n1\n2\n3\n4\n5\n6\n7\n8\n9"));
    QCOMPARE(bar->minimum(), 0);
    // The maximum is the line count minus the three shown lines: 10 − 3 = 7. The page step is one
    // screen of lines.
    QCOMPARE(bar->maximum(), 7);
    QCOMPARE(bar->pageStep(), 3);
    press(m_box, { "[Ctrl+End]", "[Return]" });
    // Return at the end adds an eleventh line, so the maximum becomes 8.
    QCOMPARE(bar->maximum(), 8);
    press(m_box, { "[Ctrl+A]", "[Del]" });
    // With everything deleted, one line is left, and the view returns to the top.
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(0));
    press(m_box, { "[Return]", "[Return]", "[Return]" });
    // Three Returns make four lines, so the maximum is 1.
    QCOMPARE(bar->maximum(), 1);
    // Lines made by wrapping count as well.
    m_box->setText(QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg"));
    // The 34 characters wrap into four lines at 10 columns, so the maximum is 1.
    QCOMPARE(bar->maximum(), 1);
    fit(5, 3);
    // At 5 columns the same text takes seven lines, so the maximum is 4.
    QCOMPARE(bar->maximum(), 4);
}

// ---- Mouse ----

void TestMultiLineTextBox::clickPlacesTheCaret_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("after");

    // "one two\nthree fours" at 10 columns shows "one two", "three " and "fours".
    QTest::newRow("left half of a letter") << 1 << "left"
                                           << "o|ne two\nthree fours";
    QTest::newRow("right half of a letter") << 1 << "right"
                                            << "on|e two\nthree fours";
    QTest::newRow("first letter") << 0 << "left"
                                  << "|one two\nthree fours";
    // Offset 10 is the "r" of "three", on the second shown line.
    QTest::newRow("second line") << 10 << "left"
                                 << "one two\nth|ree fours";
    // A click past the end of a line puts the caret before the line break.
    QTest::newRow("past the end of a line") << 7 << "far right"
                                            << "one two|\nthree fours";
    // Past the end of a wrapped line, the caret stops at 13, before the hanging blank, and stays
    // on that line instead of going to 14, where the next line starts.
    QTest::newRow("past the end of a wrapped line") << 13 << "far right"
                                                    << "one two\nthree| fours";
    QTest::newRow("start of a wrapped line") << 14 << "left"
                                             << "one two\nthree |fours";
    // A click below the last line keeps its column and lands on the last line, before the "u" at
    // 16.
    QTest::newRow("below the last line") << 16 << "below"
                                         << "one two\nthree fo|urs";
}

void TestMultiLineTextBox::clickPlacesTheCaret()
{
    QFETCH(int, position);
    QFETCH(QString, where);
    QFETCH(QString, after);

    fit(10, 4);
    m_box->setText(QStringLiteral("one two\nthree fours"));
    // The layout is checked first, so a layout change fails here and not as a misplaced click.
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 8, 14 }));
    const QRect rect = m_box->characterRect(position);
    // The click goes to the character's center unless where names another spot: one pixel inside
    // the left or right edge, near the viewport's right edge, or one line below the character.
    QPoint point = rect.center();
    if (where == QLatin1String("left"))
        point.setX(rect.left() + 1);
    else if (where == QLatin1String("right"))
        point.setX(rect.right() - 1);
    else if (where == QLatin1String("far right"))
        point.setX(m_box->viewport()->width() - 2);
    else if (where == QLatin1String("below"))
        point.setY(rect.bottom() + rect.height());
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(describe(*m_box), after);
}

// A click counts lines from the first one shown.
void TestMultiLineTextBox::clickInAScrolledBox()
{
    m_box->setText(QStringLiteral("l0\nl1\nl2\nl3\nl4\nl5\nl6"));
    // This point is inside the "0" of "l0" while the view is at the top.
    const QPoint firstShown = m_box->characterRect(1).topLeft() + QPoint(1, 2);
    m_box->verticalScrollBar()->setValue(4);
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(4));
    // After scrolling four lines, the "4" of "l4" (offset 13) is drawn at the same point.
    QCOMPARE(m_box->characterRect(13).topLeft() + QPoint(1, 2), firstShown);
    QTest::mouseClick(m_box->viewport(), Qt::LeftButton, Qt::NoModifier, firstShown);
    // The click lands on the line that is shown there, not on a line counted from the top of the
    // text.
    QCOMPARE(describe(*m_box), QStringLiteral("l0\nl1\nl2\nl3\nl|4\nl5\nl6"));
    // The click does not scroll the view.
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(4));
}

void TestMultiLineTextBox::shiftClickAndDragSelect()
{
    m_box->setText(QStringLiteral("one two\nthree"));
    // Focus starts elsewhere, so the first click must give the box focus.
    m_next->setFocus();
    QWidget *viewport = m_box->viewport();
    // One pixel right and two pixels down from a character's top left is inside its left half, so
    // a click there puts the caret before that character.
    const auto leftOf = [&](qsizetype position) { return m_box->characterRect(position).topLeft() + QPoint(1, 2); };

    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, leftOf(1));
    QCOMPARE(QApplication::focusWidget(), m_box);
    // Shift+click keeps the anchor at 1 and moves the caret to 10, across the line break.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, leftOf(10));
    QCOMPARE(describe(*m_box), QStringLiteral("o^ne two\nth|ree"));
    // A second Shift+click moves only the caret, so the selection shrinks back to "ne ".
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, leftOf(4));
    QCOMPARE(describe(*m_box), QStringLiteral("o^ne |two\nthree"));
    QCOMPARE(m_box->selectedText(), QStringLiteral("ne "));
    // A plain click drops the selection.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, leftOf(2));
    QCOMPARE(describe(*m_box), QStringLiteral("on|e two\nthree"));

    // A drag, backwards over a line break.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, leftOf(11));
    // The move itself has no button, but the left button is held during it, as in a drag.
    QMouseEvent move(
        QEvent::MouseMove, leftOf(5), viewport->mapToGlobal(leftOf(5)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // The drag ends at 5, so the caret goes to 5 and the anchor stays at 11.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, leftOf(5));
    QCOMPARE(describe(*m_box), QStringLiteral("one t|wo\nthr^ee"));
    // Moving without the button pressed changes nothing.
    QMouseEvent hover(
        QEvent::MouseMove, leftOf(0), viewport->mapToGlobal(leftOf(0)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &hover);
    QCOMPARE(describe(*m_box), QStringLiteral("one t|wo\nthr^ee"));
}

void TestMultiLineTextBox::doubleClickSelectsAWord_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("after");

    // The text is "one two  three\nfour_5". A double click selects the word under the pointer,
    // with the anchor at its start and the caret at its end.
    QTest::newRow("in a word") << 5 << "one ^two|  three\nfour_5";
    QTest::newRow("on its first letter") << 4 << "one ^two|  three\nfour_5";
    // Offset 8 is the second of two blanks, and the whole run of blanks is selected.
    QTest::newRow("between blanks") << 8 << "one two^  |three\nfour_5";
    // The underscore and the digit count as part of the word, so all of "four_5" is selected.
    QTest::newRow("on a word with a connector") << 18 << "one two  three\n^four_5|";
    // Offset 14 is the line break, and the word before it is selected.
    QTest::newRow("at a line's end") << 14 << "one two  ^three|\nfour_5";
}

void TestMultiLineTextBox::doubleClickSelectsAWord()
{
    QFETCH(int, position);
    QFETCH(QString, after);

    m_box->setText(QStringLiteral("one two  three\nfour_5"));
    const QPoint point = m_box->characterRect(position).topLeft() + QPoint(1, 2);
    QTest::mouseDClick(m_box->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(describe(*m_box), after);
}

void TestMultiLineTextBox::contextMenu_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("enabled");

    // The entries in order: Undo, Redo, Cut, Copy, Paste, Delete, Select All.
    QTest::newRow("empty box, empty clipboard") << "" << QStringList() << ""
                                                << "- - - - - - -";
    // Paste is enabled only when the clipboard holds text.
    QTest::newRow("empty box, text to paste") << "" << QStringList() << "x"
                                              << "- - - - P - -";
    // Select All is enabled only when there is text.
    QTest::newRow("text, no selection") << "ab|" << QStringList() << ""
                                        << "- - - - - - A";
    // A selection enables Cut, Copy and Delete.
    QTest::newRow("a selection") << "^ab|" << QStringList() << "x"
                                 << "- - T C P D A";
    QTest::newRow("after typing") << "ab|" << QStringList { "c" } << ""
                                  << "U - - - - - A";
    QTest::newRow("after Undo") << "ab|" << QStringList { "c", "[Undo]" } << ""
                                << "- R - - - - A";
    QTest::newRow("after Undo and Redo") << "ab|" << QStringList { "c", "[Undo]", "[Redo]" } << ""
                                         << "U - - - - - A";
}

void TestMultiLineTextBox::contextMenu()
{
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, clipboard);
    QFETCH(QString, enabled);

    load(*m_box, before);
    press(m_box, steps);
    // The clipboard is set after the steps, just before the menu is built.
    if (clipboard.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(clipboard);
    // An enabled entry whose caption is not in this table shows as "?".
    const QHash<QString, QString> marks { { "Undo", "U" }, { "Redo", "R" }, { "Cut", "T" }, { "Copy", "C" },
        { "Paste", "P" }, { "Delete", "D" }, { "Select All", "A" } };
    // The test owns the menu and deletes it on return.
    const std::unique_ptr<QMenu> menu(m_box->createStandardContextMenu());
    QStringList captions;
    QStringList states;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        captions << caption(action);
        states << (action->isEnabled() ? marks.value(caption(action), QStringLiteral("?")) : QStringLiteral("-"));
    }
    // The captions are compared first, so a missing, extra or reordered entry shows up here rather
    // than as a wrong state.
    QCOMPARE(captions, (QStringList { "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All" }));
    QCOMPARE(states.join(QLatin1Char(' ')), enabled);
}

void TestMultiLineTextBox::contextMenuActionsAct()
{
    // A new menu is built for each trigger, so each entry matches the box's state at that moment.
    const auto trigger = [this](const QString &name) {
        const std::unique_ptr<QMenu> menu(m_box->createStandardContextMenu());
        for (QAction *action : menu->actions()) {
            if (caption(action) == name) {
                action->trigger();
                return;
            }
        }
        // QFAIL returns from the lambda only. The test is marked failed, but the steps after it
        // still run.
        QFAIL(qPrintable(name));
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    load(*m_box, QStringLiteral("a^bc|d"));
    // Delete removes the selection without touching the clipboard.
    trigger(QStringLiteral("Delete"));
    QCOMPARE(describe(*m_box), QStringLiteral("a|d"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("old"));
    // Undo brings back both the text and the selection.
    trigger(QStringLiteral("Undo"));
    QCOMPARE(describe(*m_box), QStringLiteral("a^bc|d"));
    trigger(QStringLiteral("Copy"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("bc"));
    trigger(QStringLiteral("Select All"));
    QCOMPARE(describe(*m_box), QStringLiteral("^abcd|"));
    // After Select All, Cut empties the box and puts all of "abcd" on the clipboard.
    trigger(QStringLiteral("Cut"));
    QCOMPARE(describe(*m_box), QStringLiteral("|"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abcd"));
    trigger(QStringLiteral("Paste"));
    // Two pastes of "abcd" give "abcdabcd".
    trigger(QStringLiteral("Paste"));
    QCOMPARE(describe(*m_box), QStringLiteral("abcdabcd|"));
    trigger(QStringLiteral("Undo"));
    // An Undo followed by a Redo returns to the same state.
    trigger(QStringLiteral("Redo"));
    QCOMPARE(describe(*m_box), QStringLiteral("abcdabcd|"));
}

// ---- Input methods ----

void TestMultiLineTextBox::inputMethod()
{
    load(*m_box, QStringLiteral("ab|"));
    QSignalSpy changed(m_box, &MultiLineTextBox::textChanged);

    // Composing changes nothing yet.
    QInputMethodEvent composing(QStringLiteral("ka"), {});
    QApplication::sendEvent(m_box, &composing);
    QCOMPARE(describe(*m_box), QStringLiteral("ab|"));
    QCOMPARE(changed.count(), 0);

    QInputMethodEvent committed;
    // The committed string is inserted at the caret, and the change signals once.
    committed.setCommitString(QStringLiteral("か"));
    QApplication::sendEvent(m_box, &committed);
    QCOMPARE(describe(*m_box), QStringLiteral("abか|"));
    QCOMPARE(changed.count(), 1);

    // A commit that replaces the character before the caret.
    QInputMethodEvent replacing;
    // The replacement starts one character before the caret and is one character long, so "か"
    // becomes "ガ".
    replacing.setCommitString(QStringLiteral("ガ"), -1, 1);
    QApplication::sendEvent(m_box, &replacing);
    QCOMPARE(describe(*m_box), QStringLiteral("abガ|"));

    // A commit replaces the selection.
    load(*m_box, QStringLiteral("a^bc|d"));
    QInputMethodEvent overSelection;
    overSelection.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(m_box, &overSelection);
    QCOMPARE(describe(*m_box), QStringLiteral("aé|d"));
    QCOMPARE(m_box->text(), QStringLiteral("aéd"));
}

void TestMultiLineTextBox::inputMethodSeesTheCaretLine()
{
    // At 10 columns the shown lines are "one\n", "aaaa bbbb " and "cccc dddd", starting at 0, 4
    // and 14.
    fit(10);
    load(*m_box, QStringLiteral("one\naaaa bbbb cc|cc dddd"));
    QCOMPARE(lineStarts(*m_box), (QList<qsizetype> { 0, 4, 14 }));
    // The input method sees only the caret's shown line, and positions count from that line's
    // start: caret 16 is 2 in "cccc dddd".
    QCOMPARE(ask(m_box, Qt::ImSurroundingText).toString(), QStringLiteral("cccc dddd"));
    QCOMPARE(ask(m_box, Qt::ImCursorPosition).toInt(), 2);
    QCOMPARE(ask(m_box, Qt::ImAnchorPosition).toInt(), 2);
    QCOMPARE(ask(m_box, Qt::ImTextBeforeCursor).toString(), QStringLiteral("cc"));
    QCOMPARE(ask(m_box, Qt::ImTextAfterCursor).toString(), QStringLiteral("cc dddd"));
    QVERIFY(ask(m_box, Qt::ImEnabled).toBool());
    QVERIFY(ask(m_box, Qt::ImHints).toInt() & Qt::ImhMultiLine);

    // The caret moves to 2 with the anchor at 1. The line is now "one", without its line break.
    press(m_box, { "[Ctrl+Home]", "[Right]", "[Shift+Right]" });
    QCOMPARE(ask(m_box, Qt::ImSurroundingText).toString(), QStringLiteral("one"));
    QCOMPARE(ask(m_box, Qt::ImCursorPosition).toInt(), 2);
    QCOMPARE(ask(m_box, Qt::ImAnchorPosition).toInt(), 1);
    QCOMPARE(ask(m_box, Qt::ImCurrentSelection).toString(), QStringLiteral("n"));

    // The caret's rectangle is where the caret is, in the box's coordinates.
    const QRect caret = ask(m_box, Qt::ImCursorRectangle).toRect();
    const QRect character = m_box->characterRect(2).translated(m_box->viewport()->pos());
    QCOMPARE(caret.topLeft(), character.topLeft());
    QCOMPARE(caret.height(), character.height());
}

// An input method shows its candidates beside the caret, so it is told of every move of the
// caret, and asked, finds it where it is drawn.
void TestMultiLineTextBox::inputMethodFollowsTheCaret()
{
    fit(10, 3);
    m_box->setText(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    QInputMethod *method = QGuiApplication::inputMethod();
    QSignalSpy told(method, &QInputMethod::cursorRectangleChanged);
    // The input method must have been told of the move; clearing the spy makes each later step
    // signal again. Its rectangle is in the window's coordinates and the caret's is in the box's,
    // so both are compared as global points.
    const auto check = [&](const char *what) {
        QVERIFY2(told.count() > 0, what);
        told.clear();
        const QRect caret = m_box->characterRect(m_box->caretPosition()).translated(m_box->viewport()->pos());
        const QRectF seen = method->cursorRectangle();
        QCOMPARE(m_window->windowHandle()->mapToGlobal(seen.topLeft().toPoint()), m_box->mapToGlobal(caret.topLeft()));
    };
    press(m_box, { "[Right]" });
    check("Right");
    // A failed check returns from the lambda only, so the test stops here itself after the first
    // failure.
    if (QTest::currentTestFailed())
        return;
    press(m_box, { "[Down]" });
    check("Down");
    if (QTest::currentTestFailed())
        return;
    press(m_box, { "x" });
    check("typing");
    if (QTest::currentTestFailed())
        return;
    // A click moves the caret just as a key does.
    QTest::mouseClick(
        m_box->viewport(), Qt::LeftButton, Qt::NoModifier, m_box->characterRect(12).topLeft() + QPoint(1, 2));
    check("a click");
    if (QTest::currentTestFailed())
        return;
    press(m_box, { "[Ctrl+End]" });
    check("Ctrl+End");
    if (QTest::currentTestFailed())
        return;
    // Scrolling moves the caret on screen without moving it in the text, and the input method must
    // still be told.
    m_box->verticalScrollBar()->setValue(0);
    check("scrolling");
    if (QTest::currentTestFailed())
        return;
    // Undo removes the "x" and moves the caret back.
    press(m_box, { "[Undo]" });
    check("Undo");
}

// ---- Accessibility ----

void TestMultiLineTextBox::accessibleIdentity()
{
    m_box->setAccessibleName(QStringLiteral("Page Keywords:"));
    m_box->setText(QStringLiteral("one\r\ntwo"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Page Keywords:"));
    // The value uses LF where the text has CR LF.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("one\ntwo"));
    const QAccessible::State state = iface->state();
    QVERIFY(state.editable);
    QVERIFY(state.multiLine);
    QVERIFY(state.focusable);
    // The box is focused because init() gave it focus.
    QVERIFY(state.focused);
    QVERIFY(!state.readOnly);
    QVERIFY(iface->textInterface());
    QVERIFY(iface->editableTextInterface());
}

void TestMultiLineTextBox::accessibleText()
{
    m_box->setText(QStringLiteral("one two\r\nthree"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(m_box)->textInterface();
    QVERIFY(text);
    // CR LF counts as one character, so "one two\r\nthree" has 13.
    QCOMPARE(text->characterCount(), 13);
    QCOMPARE(text->text(4, 7), QStringLiteral("two"));
    QCOMPARE(text->text(0, 13), QStringLiteral("one two\nthree"));
    // An end past the text is cut off at 13.
    QCOMPARE(text->text(10, 99), QStringLiteral("ree"));

    // Setting the cursor position moves the box's caret.
    text->setCursorPosition(5);
    QCOMPARE(text->cursorPosition(), 5);
    QCOMPARE(describe(*m_box), QStringLiteral("one t|wo\nthree"));

    QCOMPARE(text->selectionCount(), 0);
    // Selection 0 runs from 2 to 6. The start becomes the anchor and the end the caret.
    text->setSelection(0, 2, 6);
    QCOMPARE(describe(*m_box), QStringLiteral("on^e tw|o\nthree"));
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 2);
    QCOMPARE(end, 6);
    // Removing the selection leaves the caret at 6.
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(describe(*m_box), QStringLiteral("one tw|o\nthree"));
    // Adding a selection selects the text from 8 to 13.
    text->addSelection(8, 13);
    QCOMPARE(m_box->selectedText(), QStringLiteral("three"));

    // The rectangle of every character lies inside the box on the screen.
    const QRect onScreen(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    for (int offset = 0; offset < 13; ++offset) {
        const QRect rect = text->characterRect(offset);
        QVERIFY2(onScreen.contains(rect), qPrintable(QString::number(offset)));
        // A point one pixel inside a character's rectangle maps back to the same offset.
        QCOMPARE(text->offsetAtPoint(rect.topLeft() + QPoint(1, 1)), offset);
    }
    QVERIFY(text->characterRect(1).left() > text->characterRect(0).left());
    QVERIFY(text->characterRect(8).top() > text->characterRect(0).top());
    // A point outside the box maps to -1.
    QCOMPARE(text->offsetAtPoint(onScreen.bottomRight() + QPoint(10, 10)), -1);
}

void TestMultiLineTextBox::accessibleLinesAreTheShownLines_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // At 10 columns: "aaaa bbbb ", "cccc dddd" and "ee", "".
    QTest::newRow("first line") << 3 << "0 10 aaaa bbbb "
                                << "-1 -1 "
                                << "10 20 cccc dddd\n";
    QTest::newRow("start of a wrapped line") << 10 << "10 20 cccc dddd\n"
                                             << "0 10 aaaa bbbb "
                                             << "20 23 ee\n";
    // Offset 19 is the line break, and it belongs to the line it ends.
    QTest::newRow("on a line break") << 19 << "10 20 cccc dddd\n"
                                     << "0 10 aaaa bbbb "
                                     << "20 23 ee\n";
    QTest::newRow("after a line break") << 20 << "20 23 ee\n"
                                        << "10 20 cccc dddd\n"
                                        << "23 23 ";
    // The final line break leaves an empty last line that starts and ends at 23.
    QTest::newRow("the empty last line") << 23 << "23 23 "
                                         << "20 23 ee\n"
                                         << "-1 -1 ";
}

void TestMultiLineTextBox::accessibleLinesAreTheShownLines()
{
    QFETCH(int, offset);
    QFETCH(QString, at);
    QFETCH(QString, before);
    QFETCH(QString, after);

    fit(10);
    m_box->setText(QStringLiteral("aaaa bbbb cccc dddd\r\nee\r\n"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(m_box)->textInterface();
    // Formats a line as "start end text" so that it can be compared with the table.
    const auto line = [](int start, int end, const QString &shown) {
        return QStringLiteral("%1 %2 %3").arg(start).arg(end).arg(shown);
    };
    int start = 0;
    int end = 0;
    QString shown = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(line(start, end, shown), at);
    shown = text->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(line(start, end, shown), before);
    shown = text->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(line(start, end, shown), after);
}

void TestMultiLineTextBox::accessibleEditing()
{
    m_box->setText(QStringLiteral("one two"));
    QAccessibleEditableTextInterface *editable = QAccessible::queryAccessibleInterface(m_box)->editableTextInterface();
    QVERIFY(editable);
    QSignalSpy changed(m_box, &MultiLineTextBox::textChanged);
    // Inserting "," at offset 3 gives "one, two".
    editable->insertText(3, QStringLiteral(","));
    QCOMPARE(m_box->text(), QStringLiteral("one, two"));
    // Deleting offsets 0 to 5 removes "one, ".
    editable->deleteText(0, 5);
    QCOMPARE(m_box->text(), QStringLiteral("two"));
    // The inserted breaks are converted like set text: CR LF stays one break, and the lone CR
    // becomes a second one.
    editable->replaceText(0, 3, QStringLiteral("1\r\n2\r3"));
    QCOMPARE(m_box->text(), QStringLiteral("1\r\n2\r\n3"));
    // Three edits, three signals.
    QCOMPARE(changed.count(), 3);
    // Each is a step of its own.
    press(m_box, { "[Undo]" });
    QCOMPARE(m_box->text(), QStringLiteral("two"));
    press(m_box, { "[Undo]" });
    QCOMPARE(m_box->text(), QStringLiteral("one, two"));
}

void TestMultiLineTextBox::accessibleEvents_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("events");

    // Each event is written as heardText() writes it, with positions in toPlainText().
    QTest::newRow("typing") << "ab|" << QStringList { "c" } << "insert 2 \"c\"";
    QTest::newRow("Return") << "ab|c" << QStringList { "[Return]" } << "insert 2 \"\n\"";
    QTest::newRow("Backspace") << "ab|c" << QStringList { "[Backspace]" } << "remove 1 \"b\"";
    QTest::newRow("Del") << "ab|c" << QStringList { "[Del]" } << "remove 2 \"c\"";
    // Typing over a selection gives one update event with the removed and the inserted text.
    QTest::newRow("typing over a selection") << "a^bc|d" << QStringList { "x" } << "update 1 \"bc\" \"x\"";
    // The two letters are two insert events, but one Undo removes both in a single remove event.
    QTest::newRow("Undo") << "ab|" << QStringList { "cd", "[Undo]" }
                          << "insert 2 \"c\"; insert 3 \"d\"; remove 2 \"cd\"";
    QTest::newRow("Redo") << "ab|" << QStringList { "c", "[Undo]", "[Redo]" }
                          << "insert 2 \"c\"; remove 2 \"c\"; insert 2 \"c\"";
    // A caret move sends no text events.
    QTest::newRow("a caret move") << "ab|" << QStringList { "[Left]" } << "";
}

void TestMultiLineTextBox::accessibleEvents()
{
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, events);

    // Events go out only while a screen reader listens, which the platform tells.
    if (!QAccessible::isActive())
        QSKIP("No screen reader listens in this session; the offscreen platform has none");
    load(*m_box, before);
    // heard is cleared so that events left over from earlier rows are not counted.
    heard.clear();
    // The previous handler is restored right after the steps, so only events from press() are
    // recorded.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(listen);
    press(m_box, steps);
    QAccessible::installUpdateHandler(previous);
    QCOMPARE(heardText(), events);
    // Cleared again so that no recorded event outlives the box it refers to, which cleanup()
    // destroys.
    heard.clear();
}

// ---- Painting ----

void TestMultiLineTextBox::caretIsDrawnWhenFocused()
{
    QPalette colors = m_box->palette();
    colors.setColor(QPalette::Base, QColor(255, 255, 255));
    colors.setColor(QPalette::Text, QColor(0, 0, 0));
    // White base and black text, so the only dark pixels come from ink.
    m_box->setPalette(colors);
    // The caret sits at 4, between two pairs of blanks.
    load(*m_box, QStringLiteral("ab  |  cd"));
    // Between two blanks only the caret can darken the box.
    const QRect at = m_box->characterRect(4);
    const auto darkPixels = [&] {
        const QImage image = m_box->viewport()->grab().toImage();
        int dark = 0;
        // Only a narrow strip two pixels on either side of the caret's left edge is scanned, and
        // no letters fall in it.
        for (int x = at.left() - 2; x <= at.left() + 2; ++x) {
            for (int y = at.top(); y <= at.bottom(); ++y) {
                if (qGray(image.pixel(x, y)) < 128)
                    ++dark;
            }
        }
        return dark;
    };
    // Focused, and nothing has run since the caret moved: the caret is shown.
    m_box->setFocus();
    // Left and then Right put the caret back at 4 after a fresh move.
    press(m_box, { "[Left]", "[Right]" });
    // At least half the line's height must be dark, which matches a caret line drawn at that spot.
    QVERIFY(darkPixels() >= at.height() / 2);
    // Once focus has gone, nothing in the strip is dark.
    m_next->setFocus();
    QVERIFY(!m_box->hasFocus());
    QCOMPARE(darkPixels(), 0);
}

void TestMultiLineTextBox::selectionIsHighlighted()
{
    // A highlight color that no other part of the box uses.
    const QColor highlight(0, 128, 0);
    QPalette colors = m_box->palette();
    colors.setColor(QPalette::Base, QColor(255, 255, 255));
    colors.setColor(QPalette::Highlight, highlight);
    m_box->setPalette(colors);
    // The selection runs from 3 to 11, across the line break.
    load(*m_box, QStringLiteral("ab ^cd ef\ngh|ij"));
    const QImage image = m_box->viewport()->grab().toImage();
    // Reads one pixel inside a character's top left, where the background shows.
    const auto pixelAt = [&](qsizetype position) {
        const QRect rect = m_box->characterRect(position);
        return image.pixelColor(rect.left() + 1, rect.top() + 1);
    };
    // Characters inside the selection show the highlight on both lines.
    QCOMPARE(pixelAt(3), highlight);
    QCOMPARE(pixelAt(7), highlight);
    QCOMPARE(pixelAt(10), highlight);
    // Characters outside the selection show the plain base.
    QCOMPARE(pixelAt(0), QColor(255, 255, 255));
    QCOMPARE(pixelAt(12), QColor(255, 255, 255));
    // The selected line break shows after the first line.
    QCOMPARE(pixelAt(9), highlight);
}

// ---- Long texts ----

// Blanks hang past a line's end by up to another line's width (40 columns here); a longer run goes
// on in the next line, so no shown line, and no caret move on it, costs the whole run.
void TestMultiLineTextBox::longRunOfBlanksWraps()
{
    // The text is one "a" followed by 999 blanks, 1000 characters in all, at 40 columns.
    m_box->setText(QLatin1Char('a') + QString(999, QLatin1Char(' ')));
    // Each line holds 80 characters: 40 columns plus 40 hanging blanks. So the lines start at 0,
    // 80, …, 960, which makes 13 lines.
    QCOMPARE(m_box->lineCount(), qsizetype(13));
    QCOMPARE(m_box->lineStart(1), qsizetype(80));
    QCOMPARE(m_box->lineStart(12), qsizetype(960));
}

void TestMultiLineTextBox::megabyteWithoutLineBreaks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<qsizetype>("lines");
    QTest::addColumn<qsizetype>("secondLineAfterTypingAtStart");

    // 40 columns: one word breaks every 40 characters; five-letter units every 40 after the blank.
    QTest::newRow("one word, set") << "set"
                                   << "x" << qsizetype(26215) << qsizetype(40);
    QTest::newRow("one word, pasted") << "paste"
                                      << "x" << qsizetype(26215) << qsizetype(40);
    QTest::newRow("words, set") << "set"
                                << "abcd " << qsizetype(26215) << qsizetype(41);
    QTest::newRow("words, pasted") << "paste"
                                   << "abcd " << qsizetype(26215) << qsizetype(41);
}

void TestMultiLineTextBox::megabyteWithoutLineBreaks()
{
    QFETCH(QString, how);
    QFETCH(QString, unit);
    QFETCH(qsizetype, lines);
    QFETCH(qsizetype, secondLineAfterTypingAtStart);

    const qsizetype size = 1 << 20;
    // The unit is repeated once more than needed and then cut to exactly size characters.
    const QString big = unit.repeated(size / unit.size() + 1).left(size);
    // The text arrives either through setText() or as one paste.
    if (how == QLatin1String("set")) {
        m_box->setText(big);
    } else {
        QGuiApplication::clipboard()->setText(big);
        press(m_box, { "[Ctrl+V]" });
    }
    QCOMPARE(m_box->toPlainText().size(), size);
    QCOMPARE(m_box->lineCount(), lines);
    QCOMPARE(m_box->lineStart(1), qsizetype(40));

    // One character at the end still fits on the 16-character last line, so the line count is
    // unchanged. The view scrolls to show the last three lines.
    press(m_box, { "[Ctrl+End]", "!" });
    QCOMPARE(m_box->text(), big + QLatin1Char('!'));
    QCOMPARE(m_box->lineCount(), lines);
    QCOMPARE(caretLine(*m_box), lines - 1);
    QCOMPARE(m_box->firstVisibleLine(), lines - 3);

    press(m_box, { "[Ctrl+Home]", "z" });
    QCOMPARE(m_box->text(), QLatin1Char('z') + big + QLatin1Char('!'));
    QCOMPARE(m_box->lineCount(), lines);
    QCOMPARE(m_box->lineStart(1), secondLineAfterTypingAtStart);
    QCOMPARE(m_box->lineStart(lines - 1), qsizetype(40) * (lines - 1) + secondLineAfterTypingAtStart - 40);
    // The caret at the start scrolls the view back to the top.
    QCOMPARE(m_box->firstVisibleLine(), qsizetype(0));

    // Removing the "z" and the "!" must give back the layout that the whole text had when it was
    // first set.
    press(m_box, { "[Backspace]", "[Ctrl+End]", "[Backspace]" });
    QCOMPARE(m_box->text(), big);
    QCOMPARE(m_box->lineStart(1), qsizetype(40));
    QCOMPARE(m_box->lineStart(lines - 1), qsizetype(40) * (lines - 1));
}

// ---- In a window ----

// A key the box acts on is the box's, even where its window has a shortcut on it; any other key
// reaches the window's shortcut.
void TestMultiLineTextBox::windowShortcuts_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("after");

    // Each row names a key, whether the window's shortcut should fire, and the box afterwards.
    // Keys the box does not act on reach the window and leave the box unchanged.
    QTest::newRow("Esc") << "Esc" << true << "a^b|";
    QTest::newRow("Ctrl+1") << "Ctrl+1" << true << "a^b|";
    QTest::newRow("Alt+G") << "Alt+G" << true << "a^b|";
    QTest::newRow("F1") << "F1" << true << "a^b|";
    QTest::newRow("Ctrl+Return") << "Ctrl+Return" << true << "a^b|";
    // Keys the box acts on stay with the box even though the window has a shortcut on them, and
    // the shortcut does not fire.
    QTest::newRow("a letter") << "G" << false << "ag|";
    QTest::newRow("a blank") << "Space" << false << "a |";
    QTest::newRow("Return") << "Return" << false << "a\n|";
    QTest::newRow("Backspace") << "Backspace" << false << "a|";
    QTest::newRow("Shift+Backspace") << "Shift+Backspace" << false << "a|";
    QTest::newRow("Del") << "Del" << false << "a|";
    QTest::newRow("Left") << "Left" << false << "a|b";
    QTest::newRow("Shift+Home") << "Shift+Home" << false << "|a^b";
    QTest::newRow("Ctrl+Home") << "Ctrl+Home" << false << "|ab";
    QTest::newRow("Ctrl+A") << "Ctrl+A" << false << "^ab|";
    QTest::newRow("Ctrl+C") << "Ctrl+C" << false << "a^b|";
    QTest::newRow("Ctrl+X") << "Ctrl+X" << false << "a|";
    QTest::newRow("Ctrl+V") << "Ctrl+V" << false << "ax|";
    QTest::newRow("Shift+Ins") << "Shift+Ins" << false << "ax|";
    QTest::newRow("Shift+Del") << "Shift+Del" << false << "a|";
    QTest::newRow("Ctrl+Z") << "Ctrl+Z" << false << "a^b|";
    QTest::newRow("Ctrl+Backspace") << "Ctrl+Backspace" << false << "a|";
}

void TestMultiLineTextBox::windowShortcuts()
{
    QFETCH(QString, keys);
    QFETCH(bool, window);
    QFETCH(QString, after);

    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    QVERIFY(!sequence.isEmpty());
    // The window owns the shortcut, so cleanup() destroys it.
    auto *shortcut = new QShortcut(sequence, m_window.get());
    int fired = 0;
    // fired is captured by reference. The shortcut can only fire during this test, while fired
    // exists.
    connect(shortcut, &QShortcut::activated, this, [&fired] { ++fired; });
    // The paste rows expect "x" from the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    load(*m_box, QStringLiteral("a^b|"));
    QTest::keySequence(m_box, sequence);
    // The shortcut fires exactly once for a window key, and never for a key the box takes.
    QCOMPARE(fired, window ? 1 : 0);
    QCOMPARE(describe(*m_box), after);
}

// Creates the application and runs every private slot of the class, with each data slot's rows
// feeding the slot of the same name.
QTEST_MAIN(TestMultiLineTextBox)
#include "tst_multilinetextbox.moc"
