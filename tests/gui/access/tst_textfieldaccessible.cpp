#include "gui/access/TextFieldAccessible.h"
#include "gui/widgets/MultiLineTextBox.h"
#include "gui/window/Accessibility.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>

// What a screen reader or magnifier is told when it asks a text box (one-line or multi-line) for
// the character, word, sentence or line at, before or after an offset, the way it does after every
// typed letter and caret move, and where each character is drawn.
class TestTextFieldAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boundaries_data();
    void boundaries();
    void wrappedLines();
    void characterExtents_data();
    void characterExtents();
    void everyQuestionIsAnswered_data();
    void everyQuestionIsAnswered();
    void hiddenTextIsNotSpelt();
    void editsThroughTheInterface();
    void offsetsInCharacters_data();
    void offsetsInCharacters();
    void extentsAtTheEnd_data();
    void extentsAtTheEnd();
    void offsetAtPoint_data();
    void offsetAtPoint();
    void textAttributes_data();
    void textAttributes();
    void numberField();
    void spokenNames_data();
    void spokenNames();
};

namespace {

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

void TestTextFieldAccessible::initTestCase()
{
    Accessibility::install();
}

namespace {

enum Kind { OneLine, MultiLine };

// A text box of the kind holding text, wide enough to show it in one line, with the caret at the
// end as after typing.
std::unique_ptr<QWidget> makeBox(int kind, const QString &text)
{
    std::unique_ptr<QWidget> box;
    if (kind == OneLine) {
        box = std::make_unique<QLineEdit>(text);
    } else {
        auto multi = std::make_unique<MultiLineTextBox>(MultiLineTextBox::ScrollBars::None);
        multi->setText(text);
        multi->moveCursor(QTextCursor::End);
        box = std::move(multi);
    }
    box->resize(400, 60);
    box->show();
    return box;
}

} // namespace

// One table for both kinds of text box: AT-SPI's items (a word with the blanks and marks after it,
// a sentence with its blanks, a grapheme cluster as one character) at, before and after the start,
// a middle offset, the end and past the end of ASCII, right-to-left, emoji and mixed text.
void TestTextFieldAccessible::boundaries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    constexpr int word = QAccessible::WordBoundary;
    constexpr int sentence = QAccessible::SentenceBoundary;
    constexpr int character = QAccessible::CharBoundary;
    constexpr int line = QAccessible::LineBoundary;

    const QString ascii = QStringLiteral("Hello world. Second one here.");
    const QString rtl = QStringLiteral("\u05D0\u05D1\u05D2 \u05D3\u05D4\u05D5");
    // a, a flag (two regional indicators), b, a thumb with a skin tone, a family joined by ZWJ, a
    // Devanagari conjunct with a vowel sign, x.
    const QString emoji = QStringLiteral("a\U0001F1E9\U0001F1EA"
                                         "b \U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                                         "\u0915\u094D\u0937\u093F x");
    const QString mixed = QStringLiteral("ab \u05D0\u05D1\u05D2 x");

    struct Row {
        const char *name;
        QString text;
        int side;
        int offset;
        int type;
        QString item;
        int start;
        int end;
    };
    const Row rows[] = {
        // ASCII words: the blank or the full stop is never a word of its own.
        { "ascii, word at 0", ascii, At, 0, word, "Hello ", 0, 6 },
        { "ascii, no word before 0", ascii, Before, 0, word, "", 0, 0 },
        { "ascii, word after 0", ascii, After, 0, word, "world. ", 6, 13 },
        { "ascii, word at 6", ascii, At, 6, word, "world. ", 6, 13 },
        { "ascii, word before 6", ascii, Before, 6, word, "Hello ", 0, 6 },
        { "ascii, word after 6", ascii, After, 6, word, "Second ", 13, 20 },
        { "ascii, word at a blank", ascii, At, 5, word, "Hello ", 0, 6 },
        { "ascii, word at the full stop", ascii, At, 11, word, "world. ", 6, 13 },
        { "ascii, word at the end", ascii, At, 29, word, "here.", 24, 29 },
        { "ascii, word before the end", ascii, Before, 29, word, "one ", 20, 24 },
        { "ascii, no word after the end", ascii, After, 29, word, "", 29, 29 },
        { "ascii, word past the end", ascii, At, 30, word, "", -1, -1 },
        { "ascii, word before past the end", ascii, Before, 30, word, "", -1, -1 },
        { "ascii, word after past the end", ascii, After, 30, word, "", -1, -1 },
        { "ascii, sentence at 0", ascii, At, 0, sentence, "Hello world. ", 0, 13 },
        { "ascii, no sentence before 0", ascii, Before, 0, sentence, "", 0, 0 },
        { "ascii, sentence after 0", ascii, After, 0, sentence, "Second one here.", 13, 29 },
        { "ascii, sentence before the middle", ascii, Before, 15, sentence, "Hello world. ", 0, 13 },
        { "ascii, sentence at the end", ascii, At, 29, sentence, "Second one here.", 13, 29 },
        { "ascii, no sentence after the end", ascii, After, 29, sentence, "", 29, 29 },
        { "ascii, sentence past the end", ascii, At, 30, sentence, "", -1, -1 },
        { "ascii, character at 0", ascii, At, 0, character, "H", 0, 1 },
        { "ascii, no character before 0", ascii, Before, 0, character, "", 0, 0 },
        { "ascii, character after 0", ascii, After, 0, character, "e", 1, 2 },
        { "ascii, character before the middle", ascii, Before, 6, character, " ", 5, 6 },
        { "ascii, no character at the end", ascii, At, 29, character, "", 29, 29 },
        { "ascii, character before the end", ascii, Before, 29, character, ".", 28, 29 },
        { "ascii, no character after the end", ascii, After, 29, character, "", 29, 29 },
        { "ascii, character past the end", ascii, At, 30, character, "", -1, -1 },
        { "ascii, line at 0", ascii, At, 0, line, ascii, 0, 29 },
        { "ascii, line at the end", ascii, At, 29, line, ascii, 0, 29 },
        { "ascii, no line before the middle", ascii, Before, 7, line, "", 0, 0 },
        { "ascii, no line after the middle", ascii, After, 7, line, "", 29, 29 },
        { "ascii, line past the end", ascii, At, 30, line, "", -1, -1 },
        // Right to left: offsets run in reading order.
        { "rtl, word at 0", rtl, At, 0, word, QStringLiteral("\u05D0\u05D1\u05D2 "), 0, 4 },
        { "rtl, word after 0", rtl, After, 0, word, QStringLiteral("\u05D3\u05D4\u05D5"), 4, 7 },
        { "rtl, word before the middle", rtl, Before, 5, word, QStringLiteral("\u05D0\u05D1\u05D2 "), 0, 4 },
        { "rtl, word at the end", rtl, At, 7, word, QStringLiteral("\u05D3\u05D4\u05D5"), 4, 7 },
        { "rtl, no word after the end", rtl, After, 7, word, "", 7, 7 },
        { "rtl, word past the end", rtl, At, 8, word, "", -1, -1 },
        { "rtl, character at the middle", rtl, At, 1, character, QStringLiteral("\u05D1"), 1, 2 },
        { "rtl, character before the end", rtl, Before, 7, character, QStringLiteral("\u05D5"), 6, 7 },
        { "rtl, sentence at 0", rtl, At, 0, sentence, rtl, 0, 7 },
        // Emoji: each is a word with the blank after it, and a character is the whole cluster.
        { "emoji, word at 0", emoji, At, 0, word, "a", 0, 1 },
        // Offsets count characters (code points), as readers do: the flag is two, the thumb with
        // its skin tone two, the family five.
        { "emoji, word after 0", emoji, After, 0, word, QStringLiteral("\U0001F1E9\U0001F1EA"), 1, 3 },
        { "emoji, word at the family", emoji, At, 9, word,
            QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 "), 8, 14 },
        { "emoji, word before the family", emoji, Before, 9, word, QStringLiteral("\U0001F44D\U0001F3FD "), 5, 8 },
        { "emoji, word after the family", emoji, After, 9, word, QStringLiteral("\u0915\u094D\u0937\u093F "), 14, 19 },
        { "emoji, word at the end", emoji, At, 20, word, "x", 19, 20 },
        { "emoji, word past the end", emoji, At, 21, word, "", -1, -1 },
        { "emoji, the flag is one character", emoji, At, 2, character, QStringLiteral("\U0001F1E9\U0001F1EA"), 1, 3 },
        { "emoji, inside a cluster", emoji, At, 6, character, QStringLiteral("\U0001F44D\U0001F3FD"), 5, 7 },
        { "emoji, before a cluster's middle", emoji, Before, 6, character, " ", 4, 5 },
        { "emoji, after a cluster's middle", emoji, After, 6, character, " ", 7, 8 },
        { "emoji, the family is one character", emoji, At, 10, character,
            QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), 8, 13 },
        { "emoji, character before the end", emoji, Before, 20, character, "x", 19, 20 },
        // Mixed directions.
        { "mixed, word at the Hebrew", mixed, At, 4, word, QStringLiteral("\u05D0\u05D1\u05D2 "), 3, 7 },
        { "mixed, word before the Hebrew", mixed, Before, 4, word, "ab ", 0, 3 },
        { "mixed, word after the Hebrew", mixed, After, 4, word, "x", 7, 8 },
        { "mixed, character at the Hebrew", mixed, At, 3, character, QStringLiteral("\u05D0"), 3, 4 },
        { "mixed, word past the end", mixed, After, 9, word, "", -1, -1 },
        // Blanks and marks before the first word belong to it.
        { "leading blanks, word at 0", "  Hi there", At, 0, word, "  Hi ", 0, 5 },
        { "leading blanks, word at the first word", "  Hi there", At, 3, word, "  Hi ", 0, 5 },
        { "marks only", "..., !", At, 2, word, "..., !", 0, 6 },
        // Qt 6.8's own interface for the one-line box never returns from a reader's word question
        // right after typing ("hello world" at 11), nor from the rows "ascii, sentence at the end",
        // "rtl, word at the end", "emoji, word at the end" and "leading blanks, word at 0"; and it
        // gives "Hello" for the word at 0 of "Hello ". These rows ask next to those questions.
        { "typed text, word at the end", "hello world", At, 11, word, "world", 6, 11 },
        { "typed text, word before the end", "hello world", Before, 11, word, "hello ", 0, 6 },
        { "typed text, sentence at the end", "hello world", At, 11, sentence, "hello world", 0, 11 },
        { "trailing blank, word at 0", "Hello ", At, 0, word, "Hello ", 0, 6 },
        { "trailing blank, word at the end", "Hello ", At, 6, word, "Hello ", 0, 6 },
        { "rtl, sentence at the end", rtl, At, 7, sentence, rtl, 0, 7 },
        { "emoji, sentence at the end", emoji, At, 20, sentence, emoji, 0, 20 },
        { "leading blanks, word at the end", "  Hi there", At, 10, word, "there", 5, 10 },
        { "leading blanks, sentence at 0", "  Hi there", At, 0, sentence, "  Hi there", 0, 10 },
        { "empty text, word", "", At, 0, word, "", 0, 0 },
        { "empty text, character", "", At, 0, character, "", 0, 0 },
        { "empty text, line", "", At, 0, line, "", 0, 0 },
    };
    for (int kind : { OneLine, MultiLine }) {
        for (const Row &row : rows) {
            QTest::addRow("%s: %s", kind == OneLine ? "one line" : "multi-line", row.name)
                << kind << row.text << row.side << row.offset << row.type << row.item << row.start << row.end;
        }
        // The end as -1, the caret as -2.
        QTest::addRow("%s: word at -1", kind == OneLine ? "one line" : "multi-line")
            << kind << ascii << int(At) << -1 << word << "here." << 24 << 29;
        QTest::addRow("%s: word at the caret, -2", kind == OneLine ? "one line" : "multi-line")
            << kind << ascii << int(At) << -2 << word << "here." << 24 << 29;
    }

    // Lines of a multi-line box: a line break is the end of the item before it.
    const QString lines = QStringLiteral("Hello\r\nworld.");
    QTest::newRow("multi-line: word at 0 of two lines") << int(MultiLine) << lines << int(At) << 0 << word << "Hello\n"
                                                        << 0 << 6;
    QTest::newRow("multi-line: nothing before the first word")
        << int(MultiLine) << lines << int(Before) << 0 << word << "" << 0 << 0;
    QTest::newRow("multi-line: word after the first line's")
        << int(MultiLine) << lines << int(After) << 2 << word << "world." << 6 << 12;
    QTest::newRow("multi-line: nothing after world")
        << int(MultiLine) << lines << int(After) << 7 << word << "" << 12 << 12;
    QTest::newRow("multi-line: line at 0") << int(MultiLine) << lines << int(At) << 0 << line << "Hello\n" << 0 << 6;
    QTest::newRow("multi-line: line after the first")
        << int(MultiLine) << lines << int(After) << 3 << line << "world." << 6 << 12;
    QTest::newRow("multi-line: line before the second")
        << int(MultiLine) << lines << int(Before) << 8 << line << "Hello\n"
        << 0 << 6;
    QTest::newRow("multi-line: no line after the last")
        << int(MultiLine) << lines << int(After) << 12 << line << "" << 12 << 12;
    QTest::newRow("multi-line: paragraph at the end")
        << int(MultiLine) << lines << int(At) << 12 << int(QAccessible::ParagraphBoundary) << "world." << 6 << 12;
    QTest::newRow("multi-line: a paragraph holds its line break")
        << int(MultiLine) << lines << int(At) << 2 << int(QAccessible::ParagraphBoundary) << "Hello\n"
        << 0 << 6;
    QTest::newRow("multi-line: the line break is a character")
        << int(MultiLine) << lines << int(At) << 5 << character << "\n"
        << 5 << 6;
    QTest::newRow("multi-line: past the end of two lines")
        << int(MultiLine) << lines << int(At) << 13 << line << "" << -1 << -1;
}

void TestTextFieldAccessible::boundaries()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, side);
    QFETCH(int, offset);
    QFETCH(int, type);
    QFETCH(QString, item);
    QFETCH(int, start);
    QFETCH(int, end);

    const std::unique_ptr<QWidget> box = makeBox(kind, text);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box.get());
    QVERIFY(iface && iface->textInterface());
    int gotStart = -9;
    int gotEnd = -9;
    QCOMPARE(ask(iface->textInterface(), side, offset, QAccessible::TextBoundaryType(type), &gotStart, &gotEnd), item);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

// A line of a multi-line box is the line as the box wraps it, its last with the line break.
void TestTextFieldAccessible::wrappedLines()
{
    MultiLineTextBox box(MultiLineTextBox::ScrollBars::None);
    box.resize(QFontMetrics(box.font()).horizontalAdvance(QStringLiteral("alpha beta gamma")) + 20, 200);
    box.setText(QStringLiteral("alpha beta gamma delta\r\nend"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&box)->textInterface();
    int start = -9;
    int end = -9;
    QCOMPARE(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end), QStringLiteral("alpha beta gamma "));
    QCOMPARE(text->textAfterOffset(2, QAccessible::LineBoundary, &start, &end), QStringLiteral("delta\n"));
    QCOMPARE(start, 17);
    QCOMPARE(end, 23);
    QCOMPARE(text->textBeforeOffset(23, QAccessible::LineBoundary, &start, &end), QStringLiteral("delta\n"));
}

// Where a reader is told a character stands is where it is drawn: each character's rectangle
// holds ink, and all the text's ink lies in the characters' rectangles, inside the box, for left to
// right, right to left (drawn at the box's right end) and mixed text, in both kinds of box.
void TestTextFieldAccessible::characterExtents_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    for (int kind : { OneLine, MultiLine }) {
        const char *name = kind == OneLine ? "one line" : "multi-line";
        QTest::addRow("%s, left to right", name) << kind << "Hello world";
        QTest::addRow("%s, right to left", name) << kind << QStringLiteral("\u05D0\u05D1\u05D2 \u05D3\u05D4\u05D5");
        QTest::addRow("%s, mixed", name) << kind << QStringLiteral("ab \u05D0\u05D1\u05D2");
        QTest::addRow("%s, mixed, right to left first", name) << kind << QStringLiteral("\u05D0\u05D1\u05D2 xyz 12");
    }
}

void TestTextFieldAccessible::characterExtents()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    const std::unique_ptr<QWidget> box = makeBox(kind, text);
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    if (kind == OneLine)
        static_cast<QLineEdit *>(box.get())->setCursorPosition(1); // the caret anywhere but the end
    box->clearFocus();
    QWidget *drawn = kind == OneLine ? box.get() : static_cast<QPlainTextEdit *>(box.get())->viewport();
    const QImage image = drawn->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(box.get())->textInterface();

    auto inked = [&](const QRect &rect) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                const QPoint p(int(x * scale), int(y * scale));
                if (image.rect().contains(p) && qGray(image.pixel(p)) < 128)
                    return true;
            }
        }
        return false;
    };
    QList<QRect> rects;
    for (int offset = 0; offset < text.size(); ++offset) {
        const QRect global = iface->characterRect(offset);
        const QRect rect(drawn->mapFromGlobal(global.topLeft()), global.size());
        const QByteArray where = QByteArray::number(offset) + ": " + QByteArray::number(rect.x()) + ","
            + QByteArray::number(rect.y()) + " " + QByteArray::number(rect.width()) + "x"
            + QByteArray::number(rect.height());
        QVERIFY2(rect.width() > 0 && rect.height() > 0, where);
        QVERIFY2(drawn->rect().contains(rect), where);
        if (!text.at(offset).isSpace())
            QVERIFY2(inked(rect), where);
        rects.append(rect);
    }
    // Every inked column of the text's rows lies in some character's rectangle.
    const QRect band = std::accumulate(
        rects.cbegin(), rects.cend(), QRect(), [](const QRect &a, const QRect &b) { return a.united(b); });
    for (int x = 0; x < drawn->width(); ++x) {
        if (!inked(QRect(x, band.top() + 1, 1, band.height() - 2)))
            continue;
        const bool covered = std::any_of(
            rects.cbegin(), rects.cend(), [x](const QRect &r) { return x >= r.left() - 1 && x <= r.right() + 1; });
        QVERIFY2(covered, QByteArray("ink outside every character at x = ") + QByteArray::number(x));
    }
}

// Every question at every offset returns, with an item that lies in the text and holds the
// offset (for "at"), and whose neighbours meet it: a reader moving item by item hears each part of
// the text once. A question that loops never returns: the test's time limit fails it.
void TestTextFieldAccessible::everyQuestionIsAnswered_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("text");

    for (bool multiLine : { false, true }) {
        const char *kind = multiLine ? "QPlainTextEdit" : "QLineEdit";
        QTest::addRow("%s, words", kind) << multiLine << "hello world";
        QTest::addRow("%s, trailing blank", kind) << multiLine << "hello ";
        QTest::addRow("%s, sentences", kind) << multiLine << "One. Two!  Three?";
        QTest::addRow("%s, marks only", kind) << multiLine << "..., !";
        QTest::addRow("%s, one letter", kind) << multiLine << "x";
        QTest::addRow("%s, joiners and marks", kind) << multiLine << QStringLiteral("e\u0301\u200D\u200Dz \U0001F600");
        QTest::addRow("%s, mixed scripts", kind)
            << multiLine
            << QStringLiteral("a\U0001F1E9\U0001F1EAb \U0001F44D\U0001F3FD \u05D0\u05D1 \u0915\u094D\u0937\u093F x.");
    }
    QTest::newRow("QPlainTextEdit, lines") << true << "first line\nsecond line";
}

void TestTextFieldAccessible::everyQuestionIsAnswered()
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
    const QString whole = textIface->text(0, length);
    for (int type : { QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
             QAccessible::ParagraphBoundary, QAccessible::LineBoundary }) {
        for (int side : { Before, At, After }) {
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
                if (start == -1) {
                    QVERIFY2(end == -1 && item.isEmpty(), where);
                    QVERIFY2(offset < 0 || offset > length, where);
                    continue;
                }
                QVERIFY2(0 <= start && start <= end && end <= length, where);
                QVERIFY2(item.toUcs4() == whole.toUcs4().mid(start, end - start), where);
                if (side == At && offset >= 0 && offset <= length)
                    QVERIFY2(start <= offset && offset <= end, where);
                if (side == At && offset >= 0 && offset <= length && start < end) {
                    int otherStart = -9;
                    int otherEnd = -9;
                    ask(textIface, Before, offset, QAccessible::TextBoundaryType(type), &otherStart, &otherEnd);
                    QVERIFY2(otherEnd == start, where);
                    ask(textIface, After, offset, QAccessible::TextBoundaryType(type), &otherStart, &otherEnd);
                    QVERIFY2(otherStart == end || (type == QAccessible::CharBoundary && offset == length), where);
                }
            }
        }
    }
}

// A password box tells its length, never its characters.
void TestTextFieldAccessible::hiddenTextIsNotSpelt()
{
    QLineEdit box(QStringLiteral("secret words"));
    box.setEchoMode(QLineEdit::Password);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(iface->state().passwordEdit);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("************"));
    int start = 0;
    int end = 0;
    QCOMPARE(iface->textInterface()->textAtOffset(3, QAccessible::WordBoundary, &start, &end), QString());
    QCOMPARE(iface->textInterface()->text(0, 6), QString());
}

// A reader can move the caret, select and edit as through Qt's own interface.
void TestTextFieldAccessible::editsThroughTheInterface()
{
    QLineEdit box(QStringLiteral("hello world"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().editable);
    iface->textInterface()->setCursorPosition(3);
    QCOMPARE(box.cursorPosition(), 3);
    iface->textInterface()->setSelection(0, 6, 11);
    QCOMPARE(box.selectedText(), QStringLiteral("world"));
    int start = 0;
    int end = 0;
    iface->textInterface()->selection(0, &start, &end);
    QCOMPARE(start, 6);
    QCOMPARE(end, 11);
    iface->editableTextInterface()->replaceText(0, 5, QStringLiteral("goodbye"));
    QCOMPARE(box.text(), QStringLiteral("goodbye world"));
    iface->editableTextInterface()->deleteText(7, 13);
    QCOMPARE(box.text(), QStringLiteral("goodbye"));
    iface->editableTextInterface()->insertText(0, QStringLiteral("oh, "));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("oh, goodbye"));
}

// Readers count characters (code points), where QString counts UTF-16 units: the count, the
// text, the caret and the selection agree in characters, one character at a time gives each
// character whole, and no caret a reader sets lands inside a surrogate pair.
void TestTextFieldAccessible::offsetsInCharacters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    for (int kind : { OneLine, MultiLine }) {
        const char *k = kind == OneLine ? "one line" : "multi-line";
        QTest::addRow("%s, ASCII", k) << kind << "abc" << 3;
        QTest::addRow("%s, right to left", k) << kind << QStringLiteral("\u05D0\u05D1 \u05D2") << 4;
        QTest::addRow("%s, emoji and U+1D49C", k) << kind << QStringLiteral("a\U0001F600b\U0001D49Cc") << 5;
        QTest::addRow("%s, combining", k) << kind << QStringLiteral("e\u0301f") << 3;
        QTest::addRow("%s, flags", k) << kind << QStringLiteral("\U0001F1E9\U0001F1EA x") << 4;
        QTest::addRow("%s, all of them", k)
            << kind << QStringLiteral("a\U0001F600b\U0001D49Cc e\u0301f \U0001F1E9\U0001F1EA x") << 14;
    }
}

void TestTextFieldAccessible::offsetsInCharacters()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, count);

    const std::unique_ptr<QWidget> box = makeBox(kind, text);
    QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(box.get())->textInterface();
    QCOMPARE(iface->characterCount(), count);
    QCOMPARE(iface->text(0, count), text);
    QCOMPARE(iface->cursorPosition(), count); // at the end, as after typing
    const QList<uint> characters = text.toUcs4();
    for (int i = 0; i < count; ++i) {
        QCOMPARE(iface->text(i, i + 1).toUcs4(), characters.mid(i, 1));
        iface->setCursorPosition(i);
        QCOMPARE(iface->cursorPosition(), i);
        const int units = kind == OneLine ? static_cast<QLineEdit *>(box.get())->cursorPosition()
                                          : static_cast<QPlainTextEdit *>(box.get())->textCursor().position();
        QVERIFY2(units == text.size() || !text.at(units).isLowSurrogate(), "the caret is inside a pair");
    }
    iface->setSelection(0, 1, count);
    int start = -9;
    int end = -9;
    iface->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, count);
    const QString selected = kind == OneLine ? static_cast<QLineEdit *>(box.get())->selectedText()
                                             : static_cast<QPlainTextEdit *>(box.get())->textCursor().selectedText();
    QCOMPARE(selected.toUcs4(), characters.mid(1));
}

// At the end of the text, where the caret stands while typing, a magnifier is told the caret's
// place: a thin rectangle right after the last character (before it, right to left), or at the
// box's start when it is empty.
void TestTextFieldAccessible::extentsAtTheEnd_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    for (int kind : { OneLine, MultiLine }) {
        const char *k = kind == OneLine ? "one line" : "multi-line";
        QTest::addRow("%s, empty", k) << kind << "";
        QTest::addRow("%s, ASCII", k) << kind << "Hello";
        QTest::addRow("%s, emoji", k) << kind << QStringLiteral("a\U0001F600");
        QTest::addRow("%s, right to left", k) << kind << QStringLiteral("\u05D0\u05D1\u05D2");
    }
}

void TestTextFieldAccessible::extentsAtTheEnd()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    const std::unique_ptr<QWidget> box = makeBox(kind, text);
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(box.get())->textInterface();
    const int count = iface->characterCount();
    const QRect end = iface->characterRect(count);
    QVERIFY2(end.width() > 0 && end.height() > 0, "no rectangle at the end");
    QVERIFY(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(end));
    if (count == 0)
        return;
    const QRect last = iface->characterRect(count - 1);
    QVERIFY(end.top() <= last.center().y() && last.center().y() <= end.bottom());
    if (text.isRightToLeft())
        QVERIFY2(qAbs(end.left() - last.left()) <= 1, "not where the caret stands");
    else
        QVERIFY2(qAbs(end.left() - last.right() - 1) <= 1, "not where the caret stands");
    QVERIFY(iface->characterRect(count + 1).isEmpty());
}

// A point is told the character whose box holds it, at the box's left edge, centre and right
// edge alike; a point where no character is drawn has none.
void TestTextFieldAccessible::offsetAtPoint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    for (int kind : { OneLine, MultiLine }) {
        const char *k = kind == OneLine ? "one line" : "multi-line";
        QTest::addRow("%s, ASCII", k) << kind << "WMi";
        QTest::addRow("%s, emoji", k) << kind << QStringLiteral("W\U0001D49Ci");
        QTest::addRow("%s, right to left", k) << kind << QStringLiteral("\u05D0\u05D1\u05D2");
    }
}

void TestTextFieldAccessible::offsetAtPoint()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    const std::unique_ptr<QWidget> box = makeBox(kind, text);
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(box.get())->textInterface();
    for (int character = 0; character < 3; ++character) {
        const QRect rect = iface->characterRect(character);
        for (const int x : { rect.left(), rect.center().x(), rect.right() }) {
            const QByteArray where = QByteArray::number(character) + " at x " + QByteArray::number(x);
            const int got = iface->offsetAtPoint(QPoint(x, rect.center().y()));
            QVERIFY2(got == character,
                where + " gave " + QByteArray::number(got) + " rect " + QByteArray::number(rect.x()) + ","
                    + QByteArray::number(rect.y()) + " " + QByteArray::number(rect.width()) + "x"
                    + QByteArray::number(rect.height()));
        }
    }
    // Beyond the text, inside the box.
    const QRect last = iface->characterRect(text.isRightToLeft() ? 0 : 2);
    const QPoint beyond = text.isRightToLeft() ? QPoint(box->mapToGlobal(QPoint(3, 0)).x(), last.center().y())
                                               : QPoint(last.right() + 40, last.center().y());
    QCOMPARE(iface->offsetAtPoint(beyond), -1);
}

// The text's format as a bare Qt box reports it: family, size, style, weight and alignment, over a
// run that is the paragraph holding the offset (in characters).
void TestTextFieldAccessible::textAttributes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("align");

    QTest::newRow("one line") << int(OneLine) << QStringLiteral("a\U0001F600b") << 2 << 0 << 3 << "left";
    QTest::newRow("multi-line, first paragraph")
        << int(MultiLine) << QStringLiteral("a\U0001F600\r\ncd") << 1 << 0 << 3 << "left";
    QTest::newRow("multi-line, second paragraph")
        << int(MultiLine) << QStringLiteral("a\U0001F600\r\ncd") << 4 << 3 << 5 << "left";
    QTest::newRow("multi-line, at the end") << int(MultiLine) << QStringLiteral("ab\r\ncd") << 5 << 3 << 5 << "left";
    QTest::newRow("multi-line, right to left")
        << int(MultiLine) << QStringLiteral("ab\r\n\u05D0\u05D1") << 4 << 3 << 5 << "right";
}

void TestTextFieldAccessible::textAttributes()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, align);

    const std::unique_ptr<QWidget> box = makeBox(kind, text);
    box->setFont(QFont(QStringLiteral("Liberation Sans"), 11));
    QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(box.get())->textInterface();
    int gotStart = -9;
    int gotEnd = -9;
    const QString attributes = iface->attributes(offset, &gotStart, &gotEnd);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
    for (const QString &expected : { QStringLiteral("font-family:\"Liberation Sans\";"),
             QStringLiteral("font-size:11pt;"), QStringLiteral("font-style:normal;"),
             QStringLiteral("font-weight:normal;"), QStringLiteral("text-align:%1;").arg(align) })
        QVERIFY2(attributes.contains(expected), qPrintable(attributes));
}

// A field for a number from 0 to 255 offers its value as well as its text; a value set beyond its
// range sets the range's end.
void TestTextFieldAccessible::numberField()
{
    QLineEdit field(QStringLiteral("12"));
    TextFieldAccessible::setNumberRange(&field, 0, 255);
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(&field)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 12);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 255);
    value->setCurrentValue(128);
    QCOMPARE(field.text(), QStringLiteral("128"));
    value->setCurrentValue(300);
    QCOMPARE(field.text(), QStringLiteral("255"));
    value->setCurrentValue(-4);
    QCOMPARE(field.text(), QStringLiteral("0"));
    QLineEdit plain(QStringLiteral("12"));
    QVERIFY(!QAccessible::queryAccessibleInterface(&plain)->valueInterface());
}

// A name is spoken without the soft hyphens that mark where a word may break on screen and
// without access-key marks.
void TestTextFieldAccessible::spokenNames_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");

    QTest::newRow("soft hyphen") << QStringLiteral("Hintergrund\u00ADfarbe") << "Hintergrundfarbe";
    QTest::newRow("access key") << "&Generate File"
                                << "Generate File";
    QTest::newRow("an ampersand") << "A && B"
                                  << "A & B";
    QTest::newRow("both") << QStringLiteral("&Farbe aktiver Verkn\u00FCp\u00ADfungen")
                          << QStringLiteral("Farbe aktiver Verkn\u00FCpfungen");
    QTest::newRow("plain") << "Text Color"
                           << "Text Color";
}

void TestTextFieldAccessible::spokenNames()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(Accessibility::spoken(caption), name);
}

QTEST_MAIN(TestTextFieldAccessible)
#include "tst_textfieldaccessible.moc"
