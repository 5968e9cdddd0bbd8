/*
 * Tests TextBounds, whose functions step through a QString by user-perceived characters or by
 * words and find the span around a position. Positions are UTF-16 indices from 0 to the text's
 * size, so a surrogate pair or a letter with combining marks covers several of them. Each test is
 * data-driven: a row gives a text, a start position and the expected results, and a second method
 * fetches them and compares. The rows cover plain letters, the ends of the text, pairs, marks,
 * emoji sequences, line breaks, punctuation and a very long word.
 */
#include "core/text/TextBounds.h"

#include <QTest>

class TestTextBounds : public QObject {
    Q_OBJECT

private slots:
    void characters_data();
    void characters();
    void words_data();
    void words();
    void around_data();
    void around();
};

// Worked cases: in "a😀b" the emoji takes the two code units 1 and 2, so from 1 the next character
// starts at 3, and from 3 the previous one starts at 1. "e" with two marks is one character of 3
// units. Woman, joiner and laptop make one of 5 units (2 + 1 + 2), and a thumb with a skin tone
// makes one of 4. At the ends the result stays put: 3 stays 3 going forward and 0 stays 0 going
// back.
void TestTextBounds::characters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("next");
    QTest::addColumn<qsizetype>("previous");

    QTest::newRow("letters") << QStringLiteral("abc") << qsizetype(1) << qsizetype(2) << qsizetype(0);
    QTest::newRow("at the ends") << QStringLiteral("abc") << qsizetype(3) << qsizetype(3) << qsizetype(2);
    QTest::newRow("at the start") << QStringLiteral("abc") << qsizetype(0) << qsizetype(1) << qsizetype(0);
    QTest::newRow("surrogate pair") << QStringLiteral("a\U0001F600b") << qsizetype(1) << qsizetype(3) << qsizetype(0);
    QTest::newRow("back over a pair") << QStringLiteral("a\U0001F600b") << qsizetype(3) << qsizetype(4) << qsizetype(1);
    QTest::newRow("letter with marks") << QStringLiteral("e\u0301\u0302x") << qsizetype(0) << qsizetype(3)
                                       << qsizetype(0);
    QTest::newRow("back over marks") << QStringLiteral("xe\u0301") << qsizetype(3) << qsizetype(3) << qsizetype(1);
    QTest::newRow("joined emoji") << QStringLiteral("\U0001F469\u200D\U0001F4BBz") << qsizetype(0) << qsizetype(5)
                                  << qsizetype(0);
    QTest::newRow("skin tone stays with its emoji")
        << QStringLiteral("\U0001F44D\U0001F3FDz") << qsizetype(0) << qsizetype(4) << qsizetype(0);
    QTest::newRow("line break") << QStringLiteral("a\nb") << qsizetype(1) << qsizetype(2) << qsizetype(0);
}

void TestTextBounds::characters()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, next);
    QFETCH(qsizetype, previous);
    QCOMPARE(TextBounds::nextCharacter(text, position), next);
    QCOMPARE(TextBounds::previousCharacter(text, position), previous);
}

// Indices in the text: "one" 0-2, blank 3, "two_2" 4-8, blanks 9-10, "<" 11, "b" 12, ">" 13, line
// break 14, "end" 15-17, size 18. From 5, the next start is 11, so the underscore and digit belong
// to the word and the blanks are skipped. From 11 it is 12, so each punctuation mark counts as a
// word of its own. From 13 the line break is passed over to 15. At 18 the next start stays 18.
void TestTextBounds::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("next");
    QTest::addColumn<qsizetype>("previous");

    const QString text = QStringLiteral("one two_2  <b>\nend");
    QTest::newRow("from a word's start") << text << qsizetype(0) << qsizetype(4) << qsizetype(0);
    QTest::newRow("inside a word") << text << qsizetype(5) << qsizetype(11) << qsizetype(4);
    QTest::newRow("punctuation is a word") << text << qsizetype(11) << qsizetype(12) << qsizetype(4);
    QTest::newRow("over a line break") << text << qsizetype(13) << qsizetype(15) << qsizetype(12);
    QTest::newRow("last word") << text << qsizetype(16) << qsizetype(18) << qsizetype(15);
    QTest::newRow("at the end") << text << qsizetype(18) << qsizetype(18) << qsizetype(15);
    // A single 100000-letter word: from its middle, the next start is the text's end and the
    // previous one is 0.
    QTest::newRow("long word") << QString(100000, QLatin1Char('w')) << qsizetype(50000) << qsizetype(100000)
                               << qsizetype(0);
}

void TestTextBounds::words()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, next);
    QFETCH(qsizetype, previous);
    QCOMPARE(TextBounds::nextStart(text, position), next);
    QCOMPARE(TextBounds::previousStart(text, position), previous);
}

// A pair (first, last) is a span of boundary positions in "one  two\nthree". At 3, right after
// "one", the word is chosen over the blank that follows, giving 0-3. At 4, between the two blanks,
// the blank run 3-5 is chosen. Next to a line break the span stops at the break. On an empty line
// or in empty text the span is empty at the position itself.
void TestTextBounds::around_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("first");
    QTest::addColumn<qsizetype>("last");

    const QString text = QStringLiteral("one  two\nthree");
    QTest::newRow("inside a word") << text << qsizetype(1) << qsizetype(0) << qsizetype(3);
    QTest::newRow("just after a word") << text << qsizetype(3) << qsizetype(0) << qsizetype(3);
    QTest::newRow("between blanks") << text << qsizetype(4) << qsizetype(3) << qsizetype(5);
    QTest::newRow("before a line break") << text << qsizetype(8) << qsizetype(5) << qsizetype(8);
    QTest::newRow("after a line break") << text << qsizetype(9) << qsizetype(9) << qsizetype(14);
    QTest::newRow("at the end") << text << qsizetype(14) << qsizetype(9) << qsizetype(14);
    QTest::newRow("empty line") << QStringLiteral("a\n\nb") << qsizetype(2) << qsizetype(2) << qsizetype(2);
    QTest::newRow("empty text") << QString() << qsizetype(0) << qsizetype(0) << qsizetype(0);
}

void TestTextBounds::around()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, first);
    QFETCH(qsizetype, last);
    // around() returns its two bounds as a pair, unpacked here.
    const auto [start, end] = TextBounds::around(text, position);
    QCOMPARE(start, first);
    QCOMPARE(end, last);
}

QTEST_GUILESS_MAIN(TestTextBounds)
#include "tst_textbounds.moc"
