#pragma once

#include <QPlainTextEdit>

// A multi-line text box: Qt's plain text editor, whose text holds CR LF between lines, as the
// HTML wants it. Enter (and Shift+Enter) starts a new line, Tab moves the focus on, and there is no
// length limit.
//
// Qt wraps a paragraph anew on every edit in it, and where a word does not fit its word wrapping
// looks ahead for the next place a line may break: in a long run without such a place that costs
// the run's length for every line, so 64 KB of it take half a second a key and 1 MB minutes. While
// a paragraph holds such a run, lines break at any character, which Qt lays out in one pass; the box
// goes back to wrapping between words when the text no longer holds one. A paragraph over 16 KB
// keeps its shaped glyphs between paints, so the caret's blink does not shape it anew each time
// (with 1 MB: 15 ms of CPU in 5 idle seconds instead of about 0.4-1 s; bench/bench_textbox).
//
// What the box shows is what the page gets. Whatever the user brings in (a paste or a drop, an
// input method's text, a screen reader's insert or set) is taken as the box can show it: a line or paragraph separator
// (U+2028, U+2029) starts a new line as Enter does; control characters other than Tab and line breaks (NUL, the C0 and
// C1 controls, DEL), which the box cannot show, are left out; U+FDD0 and U+FDD1, which Qt's text document keeps for
// itself as frame marks and cannot hold as characters, come in as U+FFFD (the replacement character), so the box and
// the page show that something was there. Other noncharacters stay as they are.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    enum class ScrollBars { None, Vertical };

    // A run longer than this (in UTF-16 code units) where no line may break makes the box break
    // lines anywhere. Below it a key costs no more either way (bench/bench_textbox measures both).
    static constexpr int longRun = 2 * 1024;

    explicit MultiLineTextBox(ScrollBars scrollBars, QWidget *parent = nullptr);

    // Every character as it was typed, with CR LF between lines.
    QString text() const;
    // Sets the text (CR LF, CR or LF between lines); the caret goes to its start and Undo forgets
    // what came before. Setting the text the box holds changes nothing.
    void setText(const QString &text);

    // A text as the box takes it (see above), with "\n" between lines (CR LF, CR, LF, U+2028
    // and U+2029 each start one).
    static QString showable(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void contentsChanged(int position, int removed, int added);
    // Whether the text holds a run longer than longRun where no line may break.
    static bool holdsLongRun(QStringView text);
    void wrapAnywhere(bool anywhere);
};
