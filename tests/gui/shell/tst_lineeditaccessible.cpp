/*
 * Tests the accessible text interface of text boxes after Accessibility::install. The ask helper
 * turns a side (Before, At, After) into Qt's three offset queries, so table rows can hold the side
 * as an int. boundaries checks exact answers for one-line boxes, with the caret at the end.
 * everyQuestionIsAnswered sweeps every boundary type, side and offset over one-line and multi-line
 * boxes, checking that each answer is consistent with the text. Two further tests cover a password
 * box and editing through the interface.
 */
#include "gui/shell/Accessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// What a screen reader is told when it asks a text box for the character, word, sentence or line
// at, before or after an offset, the way it does after every typed letter and caret move.
class TestLineEditAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boundaries_data();
    void boundaries();
    void everyQuestionIsAnswered_data();
    void everyQuestionIsAnswered();
    void hiddenTextIsNotSpelt();
    void editsThroughTheInterface();
};

namespace {

// Stored in the data tables as an int; ask sends anything that is neither Before nor At to
// textAfterOffset.
enum Side { Before, At, After };

QString ask(
    QAccessibleTextInterface *text, int side, int offset, QAccessible::TextBoundaryType type, int *start, int *end)
{
    switch (side) {
    case Before:
        return text->textBeforeOffset(offset, type, start, end);
    case At:
        return text->textAtOffset(offset, type, start, end);
    default:
        return text->textAfterOffset(offset, type, start, end);
    }
}

} // namespace

void TestLineEditAccessible::initTestCase()
{
    // Installed once for the whole run, before any box is asked for its interface.
    Accessibility::install();
}

void TestLineEditAccessible::boundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    const QString hello = QStringLiteral("hello world");
    // The questions that made Qt 6.4 loop for good: a word or sentence at the end of the text.
    QTest::newRow("word at the end") << hello << int(At) << 11 << int(QAccessible::WordBoundary) << "world" << 6 << 11;
    QTest::newRow("sentence at the end") << hello << int(At) << 11 << int(QAccessible::SentenceBoundary) << hello << 0
                                         << 11;
    QTest::newRow("word at the end, as -1")
        << hello << int(At) << -1 << int(QAccessible::WordBoundary) << "world" << 6 << 11;
    // -1 stands for the end of the text and -2 for the caret; here both give offset 11, since the
    // caret sits at the end.
    QTest::newRow("word at the caret, as -2")
        << hello << int(At) << -2 << int(QAccessible::WordBoundary) << "world" << 6 << 11;
    // Offset 11 is past the last character, so the answer is empty but still placed at 11..11
    // rather than -1.
    QTest::newRow("no character at the end")
        << hello << int(At) << 11 << int(QAccessible::CharBoundary) << "" << 11 << 11;
    QTest::newRow("word inside") << hello << int(At) << 2 << int(QAccessible::WordBoundary) << "hello" << 0 << 5;
    // Offset 5 is the blank, which is an item of its own, spanning 5..6.
    QTest::newRow("blank between words") << hello << int(At) << 5 << int(QAccessible::WordBoundary) << " " << 5 << 6;
    QTest::newRow("character") << hello << int(At) << 4 << int(QAccessible::CharBoundary) << "o" << 4 << 5;
    QTest::newRow("word before the end") << hello << int(Before) << 11 << int(QAccessible::WordBoundary) << "world" << 6
                                         << 11;
    // Offset 8 lies in "world" (6..11), so the item before it is the blank at 5..6.
    QTest::newRow("word before one inside")
        << hello << int(Before) << 8 << int(QAccessible::WordBoundary) << " " << 5 << 6;
    // An empty answer at 0..0, not -1, because offset 0 is inside the text.
    QTest::newRow("nothing before the start")
        << hello << int(Before) << 0 << int(QAccessible::WordBoundary) << "" << 0 << 0;
    QTest::newRow("word after the first")
        << hello << int(After) << 5 << int(QAccessible::WordBoundary) << "world" << 6 << 11;
    QTest::newRow("nothing after the end")
        << hello << int(After) << 11 << int(QAccessible::WordBoundary) << "" << 11 << 11;
    QTest::newRow("second sentence at its end")
        << "One. Two." << int(At) << 9 << int(QAccessible::SentenceBoundary) << "Two." << 5 << 9;
    // The first sentence takes its trailing blank with it: "One. " at 0..5.
    QTest::newRow("first sentence") << "One. Two." << int(At) << 1 << int(QAccessible::SentenceBoundary) << "One. " << 0
                                    << 5;
    // The comma and the blank run together as one item, spanning 1..3.
    QTest::newRow("marks between words are one item")
        << "a, b" << int(At) << 1 << int(QAccessible::WordBoundary) << ", " << 1 << 3;
    QTest::newRow("the line is the text")
        << hello << int(At) << 3 << int(QAccessible::LineBoundary) << hello << 0 << 11;
    // A one-line box has a single line, so after it comes nothing, placed at the end, 11..11.
    QTest::newRow("no line after it") << hello << int(After) << 3 << int(QAccessible::LineBoundary) << "" << 11 << 11;
    QTest::newRow("empty text") << "" << int(At) << 0 << int(QAccessible::WordBoundary) << "" << 0 << 0;
    // Only an offset outside the text gives -1 for both ends; compare the empty answers above,
    // which still carry real offsets.
    QTest::newRow("offset past the end") << hello << int(At) << 12 << int(QAccessible::WordBoundary) << "" << -1 << -1;
    // The emoji takes two UTF-16 units, so the character at 1 spans 1..3.
    QTest::newRow("a surrogate pair is one character")
        << QStringLiteral("a\U0001F600b") << int(At) << 1 << int(QAccessible::CharBoundary)
        << QStringLiteral("\U0001F600") << 1 << 3;
}

void TestLineEditAccessible::boundaries()
{
    QFETCH(QString, text);
    QFETCH(int, side);
    QFETCH(int, offset);
    QFETCH(int, type);
    QFETCH(QString, item);
    QFETCH(int, start);
    QFETCH(int, end);

    QLineEdit box(text); // the caret stands at the end, as after typing
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(iface && iface->textInterface());
    // -9 is set before the call, so a query that does not write its ends shows up as a mismatch.
    int gotStart = -9;
    int gotEnd = -9;
    QCOMPARE(ask(iface->textInterface(), side, offset, QAccessible::TextBoundaryType(type), &gotStart, &gotEnd), item);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

// Every question at every offset returns, with an item that lies in the text; ours (for "at") also
// holds the offset, where Qt's multi-line box may give the word before a blank. The multi-line
// boxes stand on Qt's, whose boundaries do not loop in Qt 6.4; this keeps it so. A question that
// loops never returns: the test's time limit fails it.
void TestLineEditAccessible::everyQuestionIsAnswered_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("text");

    // Each text runs in both kinds of box; the text with a line break runs only in the multi-line
    // box.
    for (bool multiLine : { false, true }) {
        const char *kind = multiLine ? "QPlainTextEdit" : "QLineEdit";
        QTest::addRow("%s, words", kind) << multiLine << "hello world";
        QTest::addRow("%s, trailing blank", kind) << multiLine << "hello ";
        QTest::addRow("%s, sentences", kind) << multiLine << "One. Two!  Three?";
        QTest::addRow("%s, marks only", kind) << multiLine << "..., !";
        QTest::addRow("%s, one letter", kind) << multiLine << "x";
        QTest::addRow("%s, joiners and marks", kind) << multiLine << QStringLiteral("e\u0301\u200D\u200Dz \U0001F600");
    }
    QTest::newRow("QPlainTextEdit, lines") << true << "first line\nsecond line";
}

void TestLineEditAccessible::everyQuestionIsAnswered()
{
    QFETCH(bool, multiLine);
    QFETCH(QString, text);

    std::unique_ptr<QWidget> box;
    if (multiLine)
        box = std::make_unique<QPlainTextEdit>(text);
    else
        box = std::make_unique<QLineEdit>(text);
    box->show();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box.get());
    QVERIFY(iface && iface->textInterface());
    QAccessibleTextInterface *textIface = iface->textInterface();
    const int length = textIface->characterCount();
    // The text is taken through the interface itself, so the slices compared below use the same
    // count of characters as the offsets do.
    const QString whole = textIface->text(0, length);
    for (int type : { QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
             QAccessible::ParagraphBoundary, QAccessible::LineBoundary }) {
        for (int side : { Before, At, After }) {
            // Runs from -2, the caret, through one past the end; for "x" that is offsets -2 to 2,
            // five questions per boundary type and side.
            for (int offset = -2; offset <= length + 1; ++offset) {
                int start = -9;
                int end = -9;
                const QString item = ask(textIface, side, offset, QAccessible::TextBoundaryType(type), &start, &end);
                const QByteArray where = QStringLiteral("side %1, offset %2, boundary %3, gave %4..%5")
                                             .arg(side)
                                             .arg(offset)
                                             .arg(type)
                                             .arg(start)
                                             .arg(end)
                                             .toUtf8();
                // -1 means "no item" and must come with an empty item at both ends, and only for
                // an offset outside 0..length.
                if (start == -1) {
                    QVERIFY2(end == -1 && item.isEmpty(), where);
                    QVERIFY2(offset < 0 || offset > length, where);
                    continue;
                }
                QVERIFY2(0 <= start && start <= end && end <= length, where);
                // The item returned must be exactly the text between the ends it reports.
                QVERIFY2(item == whole.mid(start, end - start), where);
                if (!multiLine && side == At && offset >= 0 && offset <= length)
                    QVERIFY2(start <= offset && offset <= end, where);
            }
        }
    }
}

// A password box tells its length, never its characters.
void TestLineEditAccessible::hiddenTextIsNotSpelt()
{
    QLineEdit box(QStringLiteral("secret words"));
    box.setEchoMode(QLineEdit::Password);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(iface->state().passwordEdit);
    // "secret words" has 12 characters, so the value is 12 asterisks.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("************"));
    int start = 0;
    int end = 0;
    // Word queries and plain text ranges both come back empty, so no characters leak.
    QCOMPARE(iface->textInterface()->textAtOffset(3, QAccessible::WordBoundary, &start, &end), QString());
    QCOMPARE(iface->textInterface()->text(0, 6), QString());
}

// A reader can move the caret, select and edit as through Qt's own interface.
void TestLineEditAccessible::editsThroughTheInterface()
{
    QLineEdit box(QStringLiteral("hello world"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().editable);
    iface->textInterface()->setCursorPosition(3);
    QCOMPARE(box.cursorPosition(), 3);
    // Selection number 0 is set to 6..11, which covers "world".
    iface->textInterface()->setSelection(0, 6, 11);
    QCOMPARE(box.selectedText(), QStringLiteral("world"));
    int start = 0;
    int end = 0;
    iface->textInterface()->selection(0, &start, &end);
    QCOMPARE(start, 6);
    QCOMPARE(end, 11);
    // Replacing 0..5 ("hello") gives "goodbye world", 13 characters.
    iface->editableTextInterface()->replaceText(0, 5, QStringLiteral("goodbye"));
    QCOMPARE(box.text(), QStringLiteral("goodbye world"));
    // Removing 7..13 takes out " world".
    iface->editableTextInterface()->deleteText(7, 13);
    QCOMPARE(box.text(), QStringLiteral("goodbye"));
    iface->editableTextInterface()->insertText(0, QStringLiteral("oh, "));
    // Asked through the interface, so its value reflects the edits made through it.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("oh, goodbye"));
}

QTEST_MAIN(TestLineEditAccessible)
#include "tst_lineeditaccessible.moc"
