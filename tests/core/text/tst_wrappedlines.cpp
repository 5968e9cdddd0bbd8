/*
 * Tests WrappedLines, which splits a text into display lines no wider than a given width as
 * measured by a CharWidths. layOut builds the lines for a whole text; update re-lays them after
 * one edit, given the new text, where the edit starts and how many code units it removed and
 * inserted. Results are compared as the vector of line start positions. Each layout also checks
 * that the last line's next equals the text's size, so the lines cover the whole text. UnitWidths
 * makes the break points easy to work out by hand. A seeded random test checks update against a
 * fresh layOut after each of 3000 edits.
 */
#include "core/text/CharWidths.h"
#include "core/text/WrappedLines.h"

#include <QChar>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

using Starts = std::vector<qsizetype>;

namespace {

// Every character one unit wide but "0", which takes no room, and "W", five units wide; tab stops
// every four units.
class UnitWidths : public CharWidths {
public:
    qreal advance(char32_t c) const override { return c == u'0' ? 0 : c == u'W' ? 5 : 1; }
    qreal tabDistance() const override { return 4; }
};

// Collects start(line) for each line from 0 to count() - 1, so a whole layout compares in one
// QCOMPARE.
Starts startsOf(const WrappedLines &lines)
{
    Starts starts;
    for (qsizetype line = 0; line < lines.count(); ++line)
        starts.push_back(lines.start(line));
    return starts;
}

} // namespace

class TestWrappedLines : public QObject {
    Q_OBJECT

private slots:
    void layOut_data();
    void layOut();
    void lineOf_data();
    void lineOf();
    void update_data();
    void update();
    void updateLooksBackPastShortLines();
    void updateMatchesFreshLayout();

private:
    // One stateless measure shared by every test.
    UnitWidths m_widths;
};

// Worked cases: at width 7, "aaa bbb" fills exactly 7 units and its trailing blank hangs past the
// edge, so "ccc" starts at 8. At width 6, "bbb" would end at 7, so the break falls after the blank
// at 4. A word with no blank is cut where the line is full, every 4 letters at width 4, and a long
// word after a short one starts its own line at 3. In "a\tb" the tab runs to the stop at 4 and
// fills the line, so "b" moves to 2.
void TestWrappedLines::layOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<Starts>("starts");

    QTest::newRow("empty") << QString() << 10.0 << Starts { 0 };
    QTest::newRow("fits") << QStringLiteral("abc") << 10.0 << Starts { 0 };
    QTest::newRow("line break") << QStringLiteral("a\nb") << 10.0 << Starts { 0, 2 };
    QTest::newRow("line break at the end") << QStringLiteral("a\n") << 10.0 << Starts { 0, 2 };
    QTest::newRow("empty lines") << QStringLiteral("\n\n") << 10.0 << Starts { 0, 1, 2 };
    QTest::newRow("word ends exactly at the edge") << QStringLiteral("aaa bbb ccc") << 7.0 << Starts { 0, 8 };
    QTest::newRow("breaks after blanks") << QStringLiteral("aaa bbb ccc") << 6.0 << Starts { 0, 4, 8 };
    QTest::newRow("long word broken where full") << QStringLiteral("abcdefghij") << 4.0 << Starts { 0, 4, 8 };
    QTest::newRow("long word after a short one") << QStringLiteral("ab cdefghij") << 4.0 << Starts { 0, 3, 7 };
    QTest::newRow("blanks hang past the edge") << QStringLiteral("ab     cd") << 4.0 << Starts { 0, 7 };
    QTest::newRow("only blanks") << QStringLiteral("        ") << 4.0 << Starts { 0 };
    // "a", fourteen blanks and "b" (size 16) at width 3: a run of blanks this long is wrapped too,
    // with lines at 6 and 12 and the "b" at 15.
    QTest::newRow("long run of blanks wraps")
        << QStringLiteral("a%1b").arg(QString(14, QLatin1Char(' '))) << 3.0 << Starts { 0, 6, 12, 15 };
    // The mark is never parted from its "b", so the line breaks before "b" at 1 and "c" starts at
    // 3. Likewise the 5-unit joined emoji goes whole onto a second line at 1, and three 2-unit
    // emoji fit two to a line, so the third starts at 4.
    QTest::newRow("mark stays with its letter") << QStringLiteral("ab\u0301c") << 2.0 << Starts { 0, 1, 3 };
    QTest::newRow("joined emoji stay whole") << QStringLiteral("a\U0001F469\u200D\U0001F4BB") << 2.0 << Starts { 0, 1 };
    QTest::newRow("surrogate pairs") << QStringLiteral("\U0001F600\U0001F600\U0001F600") << 2.0 << Starts { 0, 4 };
    QTest::newRow("tab to the next stop") << QStringLiteral("a\tb") << 4.0 << Starts { 0, 2 };
    QTest::newRow("no-break space joins") << QStringLiteral("aa\u00A0bb") << 3.0 << Starts { 0, 3 };
    QTest::newRow("ideographic space breaks") << QStringLiteral("aa\u3000bb") << 3.0 << Starts { 0, 3 };
    QTest::newRow("paragraphs wrap apart") << QStringLiteral("aaaa\nbb") << 2.0 << Starts { 0, 2, 5 };
    QTest::newRow("narrower than a letter") << QStringLiteral("abc") << 0.5 << Starts { 0, 1, 2 };
    // A line is cut after 1000 code units even when they take no room. The 1001 units of "e" and
    // its marks are split at 1000 as well.
    QTest::newRow("characters of no width") << QString(2500, QLatin1Char('0')) << 4.0 << Starts { 0, 1000, 2000 };
    QTest::newRow("a thousand and one marks")
        << QLatin1Char('e') + QString(1000, QChar(0x301)) << 4.0 << Starts { 0, 1000 };
    // A width of 0 turns wrapping off, so the text stays on one line.
    QTest::newRow("no width: no wrapping") << QStringLiteral("abc def") << 0.0 << Starts { 0 };
}

void TestWrappedLines::layOut()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QFETCH(Starts, starts);
    WrappedLines lines;
    lines.layOut(text, width, m_widths);
    QCOMPARE(startsOf(lines), starts);
    // The last line must end at the text's end.
    QCOMPARE(lines.next(lines.count() - 1), text.size());
}

void TestWrappedLines::lineOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("line");

    // "ab cd" at width 3 shows "ab " and "cd".
    QTest::newRow("first line") << QStringLiteral("ab cd") << qsizetype(0) << qsizetype(0);
    QTest::newRow("before the wrapped blank") << QStringLiteral("ab cd") << qsizetype(2) << qsizetype(0);
    QTest::newRow("where the lines meet") << QStringLiteral("ab cd") << qsizetype(3) << qsizetype(1);
    QTest::newRow("end of text") << QStringLiteral("ab cd") << qsizetype(5) << qsizetype(1);
    QTest::newRow("before a line break") << QStringLiteral("a\n") << qsizetype(1) << qsizetype(0);
    QTest::newRow("after a closing line break") << QStringLiteral("a\n") << qsizetype(2) << qsizetype(1);
}

void TestWrappedLines::lineOf()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, line);
    WrappedLines lines;
    lines.layOut(text, 3, m_widths);
    QCOMPARE(lines.lineOf(position), line);
}

void TestWrappedLines::update_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<Starts>("starts");

    // At width 6: "aaa bbb ccc ddd" shows "aaa ", "bbb ", "ccc ", "ddd".
    const QString words = QStringLiteral("aaa bbb ccc ddd");
    // "x" at 5 makes "bxbb " 5 units wide, so "ccc" no longer fits and moves to 9, with "ddd" at
    // 13.
    QTest::newRow("letter typed into a middle line")
        << words << qsizetype(5) << qsizetype(0) << QStringLiteral("x") << Starts { 0, 4, 9, 13 };
    // Removing "bb" leaves "aaa b " exactly 6 units wide, so "ccc" rises to 6 and "ddd" to 10.
    QTest::newRow("shorter word moves up a line")
        << words << qsizetype(4) << qsizetype(2) << QString() << Starts { 0, 6, 10 };
    // After the break at 1, "aa bbb" starting at 2 fills 6 units exactly, with its blank hanging
    // past the edge.
    QTest::newRow("line break typed") << words << qsizetype(1) << qsizetype(0) << QStringLiteral("\n")
                                      << Starts { 0, 2, 9, 13 };
    QTest::newRow("line break removed") << QStringLiteral("ab\ncd") << qsizetype(2) << qsizetype(1) << QString()
                                        << Starts { 0 };
    QTest::newRow("everything removed") << words << qsizetype(0) << qsizetype(15) << QString() << Starts { 0 };
    QTest::newRow("text pasted into an empty box")
        << QString() << qsizetype(0) << qsizetype(0) << words << Starts { 0, 4, 8, 12 };
    QTest::newRow("letter added to a long word") << QStringLiteral("abcdefghijklm") << qsizetype(0) << qsizetype(0)
                                                 << QStringLiteral("x") << Starts { 0, 6, 12 };
    QTest::newRow("letter added at the end") << QStringLiteral("abcdefghijklm") << qsizetype(13) << qsizetype(0)
                                             << QStringLiteral("x") << Starts { 0, 6, 12 };
    // The first paragraph keeps 0 and 4. The 8-letter word at 8 is cut at 14, and the remaining
    // "cc ddd" fits in 6.
    QTest::newRow("edit in the paragraph below") << QStringLiteral("aaa bbb\nccc ddd") << qsizetype(8) << qsizetype(3)
                                                 << QStringLiteral("cccccccc") << Starts { 0, 4, 8, 14 };
}

// Lines 6 units wide.
void TestWrappedLines::update()
{
    QFETCH(QString, before);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, removed);
    QFETCH(QString, inserted);
    QFETCH(Starts, starts);
    WrappedLines lines;
    lines.layOut(before, 6, m_widths);
    // The edit goes onto a copy of before, and update gets the same start and counts that replace
    // used.
    const QString after = QString(before).replace(start, removed, inserted);
    lines.update(after, start, removed, inserted.size(), m_widths);
    QCOMPARE(startsOf(lines), starts);
    QCOMPARE(lines.next(lines.count() - 1), after.size());
}

// At width 2, "a 0W" shows "a ", "0" and "W": the first line broke because "W" did not fit, two
// lines further on. Without "W" the text fits on one line again.
void TestWrappedLines::updateLooksBackPastShortLines()
{
    WrappedLines lines;
    lines.layOut(QStringLiteral("a 0W"), 2, m_widths);
    QCOMPARE(startsOf(lines), (Starts { 0, 2, 3 }));
    // Removing the "W" at 3 leaves "a 0", 2 units wide, which fits on the first line, so both
    // later lines go.
    lines.update(QStringLiteral("a 0"), 3, 1, 0, m_widths);
    QCOMPARE(startsOf(lines), Starts { 0 });
}

// Many random edits of a text of short and long words, blanks, marks and line breaks: after each,
// the lines laid out again from the edit are the lines of the whole text laid out afresh.
void TestWrappedLines::updateMatchesFreshLayout()
{
    // A fixed seed makes every run make the same 3000 edits, so the round number in a failure can
    // be replayed.
    QRandomGenerator random(20261214);
    const QString pieces[] = { QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral(" "), QStringLiteral("  "),
        QStringLiteral("\n"), QStringLiteral("e\u0301"), QStringLiteral("\U0001F600"), QStringLiteral("\t"),
        QStringLiteral("wordwordword"), QStringLiteral("0"), QStringLiteral("W") };
    QString text;
    WrappedLines incremental;
    incremental.layOut(text, 7, m_widths);
    for (int round = 0; round < 3000; ++round) {
        // bounded(n) returns a value from 0 to n - 1, so the start may be the text's end. The
        // removal takes at most 6 code units and never runs past the end.
        const qsizetype start = random.bounded(int(text.size()) + 1);
        qsizetype removed = random.bounded(int(std::min<qsizetype>(text.size() - start, 6)) + 1);
        // Never cut a surrogate pair in two.
        const auto splitsPair
            = [&](qsizetype at) { return at > 0 && at < text.size() && text.at(at).isLowSurrogate(); };
        // A start between the halves of a pair skips the round; an end between them is moved one
        // unit further.
        if (splitsPair(start))
            continue;
        while (splitsPair(start + removed))
            ++removed;
        QString inserted;
        // Zero to three random pieces are inserted.
        for (int count = random.bounded(4); count > 0; --count)
            inserted += pieces[random.bounded(int(std::size(pieces)))];
        text.replace(start, removed, inserted);
        incremental.update(text, start, removed, inserted.size(), m_widths);

        WrappedLines fresh;
        fresh.layOut(text, 7, m_widths);
        // Compared with the layout of the whole new text built from nothing.
        if (startsOf(incremental) != startsOf(fresh))
            QFAIL(qPrintable(QStringLiteral("round %1: lines differ for %2").arg(round).arg(text)));
    }
}

QTEST_GUILESS_MAIN(TestWrappedLines)
#include "tst_wrappedlines.moc"
