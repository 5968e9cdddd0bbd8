/*
 * Tests how EditHistory groups recorded TextEdit values into undo steps and gives them back
 * through undo and redo. Each test records edits with a Kind and then pops steps with undo(),
 * which returns an empty optional once nothing is left. It checks the text, caret and anchor of
 * what comes back, or counts the steps. stepsMerge is data-driven, with one row per merge rule.
 * The other tests cover seal, redo after undo, a new edit dropping the redo side, clear, and
 * reversed() taking an edit back out of a string.
 */
#include "core/text/EditHistory.h"

#include <QTest>

using Kind = EditHistory::Kind;

namespace {

// An insertion of text at the given position with nothing removed. The last two fields, which
// undoThenRedo reads back as caretBefore and anchorBefore, both sit at that position, so there is
// no selection.
TextEdit typed(qsizetype at, const QString &text)
{
    return TextEdit { at, QString(), text, at, at };
}

// A removal of text starting at the given position, with caret and anchor both there. For
// backspaces the rows pass the position of the removed character, so a run of them counts down.
TextEdit removedAt(qsizetype at, const QString &text)
{
    return TextEdit { at, text, QString(), at, at };
}

} // namespace

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    void stepsMerge_data();
    void stepsMerge();
    void sealEndsAStep();
    void undoThenRedo();
    void newEditForgetsRedo();
    void reversedTakesTheEditBack();
};

// Each row expects the number of steps and the inserted and removed text of the newest step.
// Worked cases: backspaces removing "d" at 4, "c" at 3 and "b" at 2 make one step whose removed
// text reads "bcd", in text order rather than the order the keys were pressed. Typing "b" at 5
// after "a" at 0 does not continue at 1, so it starts a step. For "a", "\n", "b" the count is 2
// with "b" last, so the break stays with the step before it.
void TestEditHistory::stepsMerge_data()
{
    QTest::addColumn<QList<TextEdit>>("edits");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("lastInserted");
    QTest::addColumn<QString>("lastRemoved");

    // Kinds travel through the rows as plain ints and stepsMerge turns them back with Kind(...).
    const int typing = int(Kind::Typing);
    const int back = int(Kind::DeletingBack);
    const int forward = int(Kind::DeletingForward);
    const int other = int(Kind::Other);
    QTest::newRow("letters typed in a row") << QList<TextEdit> { typed(0, "a"), typed(1, "b"), typed(2, "c") }
                                            << QList<int> { typing, typing, typing } << 1 << "abc"
                                            << "";
    QTest::newRow("typing elsewhere") << QList<TextEdit> { typed(0, "a"), typed(5, "b") }
                                      << QList<int> { typing, typing } << 2 << "b"
                                      << "";
    QTest::newRow("a line break ends the step") << QList<TextEdit> { typed(0, "a"), typed(1, "\n"), typed(2, "b") }
                                                << QList<int> { typing, typing, typing } << 2 << "b"
                                                << "";
    QTest::newRow("backspaces in a row") << QList<TextEdit> { removedAt(4, "d"), removedAt(3, "c"), removedAt(2, "b") }
                                         << QList<int> { back, back, back } << 1 << ""
                                         << "bcd";
    QTest::newRow("deletes in a row") << QList<TextEdit> { removedAt(2, "b"), removedAt(2, "c") }
                                      << QList<int> { forward, forward } << 1 << ""
                                      << "bc";
    QTest::newRow("typing then backspace")
        << QList<TextEdit> { typed(0, "a"), removedAt(0, "a") } << QList<int> { typing, back } << 2 << ""
        << "a";
    QTest::newRow("pastes never merge") << QList<TextEdit> { typed(0, "a"), typed(1, "b") }
                                        << QList<int> { other, other } << 2 << "b"
                                        << "";
    // The edit's caret at 1 and anchor at 2 mark a selected "x" being replaced, so the newest step
    // removes "x" even though the letter before was typed right beside it.
    QTest::newRow("typing over a selection starts a step")
        << QList<TextEdit> { typed(0, "a"), TextEdit { 1, "x", "b", 1, 2 } } << QList<int> { typing, typing } << 2
        << "b"
        << "x";
}

// The first undo takes the newest step. count starts at 1 for that step, and the loop adds one for
// each further step until undo returns nothing.
void TestEditHistory::stepsMerge()
{
    QFETCH(QList<TextEdit>, edits);
    QFETCH(QList<int>, kinds);
    QFETCH(int, steps);
    QFETCH(QString, lastInserted);
    QFETCH(QString, lastRemoved);
    EditHistory history;
    for (int i = 0; i < edits.size(); ++i)
        history.record(edits.at(i), Kind(kinds.at(i)));
    const std::optional<TextEdit> last = history.undo();
    QVERIFY(last);
    QCOMPARE(last->inserted, lastInserted);
    QCOMPARE(last->removed, lastRemoved);
    int count = 1;
    while (history.undo())
        ++count;
    QCOMPARE(count, steps);
}

// The two letters are adjacent typing, which the first stepsMerge row shows would merge. Here
// seal() splits them into two steps.
void TestEditHistory::sealEndsAStep()
{
    EditHistory history;
    history.record(typed(0, "a"), Kind::Typing);
    history.seal();
    history.record(typed(1, "b"), Kind::Typing);
    QCOMPARE(history.undo()->inserted, QStringLiteral("b"));
    QCOMPARE(history.undo()->inserted, QStringLiteral("a"));
    QVERIFY(!history.canUndo());
}

// On an empty history both directions return nothing. Undo hands back the edit as recorded, with
// caret 6 and anchor 3, and redo returns the same start, removed and inserted text. After that the
// redo side is empty.
void TestEditHistory::undoThenRedo()
{
    EditHistory history;
    QVERIFY(!history.undo());
    QVERIFY(!history.redo());
    history.record(TextEdit { 3, "old", "new", 6, 3 }, Kind::Other);
    const std::optional<TextEdit> undone = history.undo();
    QVERIFY(undone);
    QCOMPARE(undone->caretBefore, 6);
    QCOMPARE(undone->anchorBefore, 3);
    QVERIFY(history.canRedo());
    const std::optional<TextEdit> redone = history.redo();
    QVERIFY(redone);
    QCOMPARE(redone->start, 3);
    QCOMPARE(redone->removed, QStringLiteral("old"));
    QCOMPARE(redone->inserted, QStringLiteral("new"));
    QVERIFY(!history.canRedo());
    // Typing after a redo starts a step of its own.
    history.record(typed(6, "x"), Kind::Typing);
    QCOMPARE(history.undo()->inserted, QStringLiteral("x"));
    QCOMPARE(history.undo()->inserted, QStringLiteral("new"));
}

// The single undo leaves the first edit waiting for redo, and recording another edit drops it.
// clear() then empties the undo side too.
void TestEditHistory::newEditForgetsRedo()
{
    EditHistory history;
    history.record(typed(0, "a"), Kind::Other);
    history.undo();
    history.record(typed(0, "b"), Kind::Other);
    QVERIFY(!history.canRedo());
    history.clear();
    QVERIFY(!history.canUndo());
}

// Replacing the 2 characters at 2 with "XYZ" turns "abcdef" into "abXYZef". Applying the reversed
// edit the same way must restore "abcdef", which fits an edit that removes "XYZ" at 2 and puts
// "cd" back.
void TestEditHistory::reversedTakesTheEditBack()
{
    const TextEdit edit { 2, QStringLiteral("cd"), QStringLiteral("XYZ"), 4, 2 };
    QString text = QStringLiteral("abcdef");
    text.replace(edit.start, edit.removed.size(), edit.inserted);
    QCOMPARE(text, QStringLiteral("abXYZef"));
    const TextEdit back = edit.reversed();
    text.replace(back.start, back.removed.size(), back.inserted);
    QCOMPARE(text, QStringLiteral("abcdef"));
}

// Runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
