#pragma once

#include "core/text/EditHistory.h"
#include "core/text/WrappedLines.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include <memory>

class GlyphAdvances;
class QMenu;
class QTextLayout;

// A multi-line text box whose text holds CR LF between lines, as the HTML wants it; Enter starts
// a new line and Tab moves the focus on. Lines wrap after blanks, and a word longer than a line is
// broken where the line is full.
//
// The box keeps its text as one string and lays out only the lines it shows: where lines begin is
// worked out from the characters' widths, and only an edited paragraph is wrapped again. So a box
// that holds megabytes of text, even in one word, answers a paste or a key press at once.
class MultiLineTextBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class ScrollBars { None, Vertical };

    explicit MultiLineTextBox(ScrollBars scrollBars, QWidget *parent = nullptr);
    ~MultiLineTextBox() override;

    // The text with CR LF between lines.
    QString text() const;
    // Sets the text (CR LF, CR or LF between lines); the caret goes to its start and Undo forgets
    // what came before. Setting the text the box holds changes nothing.
    void setText(const QString &text);
    // The text as the box holds it, with "\n" between lines.
    const QString &toPlainText() const { return m_text; }

    qsizetype caretPosition() const { return m_caret; }
    qsizetype anchorPosition() const { return m_anchor; }
    qsizetype selectionStart() const { return std::min(m_caret, m_anchor); }
    qsizetype selectionEnd() const { return std::max(m_caret, m_anchor); }
    bool hasSelection() const { return m_caret != m_anchor; }
    QString selectedText() const;
    // Selects from `anchor` to `caret` (equal for no selection) and scrolls the caret into view.
    void setSelection(qsizetype anchor, qsizetype caret);
    // Replaces the selection with `text`, as typing or a paste does.
    void replaceSelection(const QString &text);
    // Replaces the characters [start, end) with `text`, as one step of Undo.
    void replace(qsizetype start, qsizetype end, const QString &text);

    // The lines as shown.
    qsizetype lineCount() const { return m_lines.count(); }
    qsizetype lineStart(qsizetype line) const { return m_lines.start(line); }
    // The line that shows the caret at `position`.
    qsizetype lineHolding(qsizetype position) const { return m_lines.lineOf(position); }
    qsizetype firstVisibleLine() const;
    // The rectangle of the character at `position` in the viewport's coordinates; a caret's width
    // at the end of a line.
    QRect characterRect(qsizetype position) const;
    // The caret position nearest to a point of the viewport.
    qsizetype positionAt(QPoint point) const;
    // Scrolls so that the line holding `position` is shown.
    void scrollToPosition(qsizetype position);

    bool isUndoAvailable() const { return m_history.canUndo(); }
    bool isRedoAvailable() const { return m_history.canRedo(); }
    // The menu a right click shows: Undo, Redo, Cut, Copy, Paste, Delete and Select All.
    QMenu *createStandardContextMenu();

public slots:
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void selectAll();
    void clear();

signals:
    void textChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Move { Keep, Extend };

    // Makes the change, lays out what it touches, and records it for Undo.
    void edit(qsizetype start, qsizetype end, const QString &inserted, EditHistory::Kind kind);
    void apply(const TextEdit &change);
    void moveCaret(qsizetype position, Move move, bool keepGoalX = false);
    bool handleMove(QKeyEvent *event);
    bool handleEdit(QKeyEvent *event);
    void deleteTo(qsizetype position, EditHistory::Kind kind);
    // The caret position on `line` nearest to x.
    qsizetype positionOnLine(qsizetype line, qreal x) const;
    qreal caretX() const;
    qsizetype lineEnd(qsizetype line) const;
    QString lineText(qsizetype line) const;
    std::unique_ptr<QTextLayout> layoutLine(qsizetype line) const;
    int lineHeight() const;
    int visibleLines() const;
    int caretWidth() const;
    qreal wrapWidth() const;
    void layOutAll();
    void updateScrollRange();
    void restartBlink();
    void copyToSelection() const;
    void notifyAccessibility(const TextEdit &change);

    QString m_text;
    WrappedLines m_lines;
    std::unique_ptr<GlyphAdvances> m_widths;
    EditHistory m_history;
    qsizetype m_caret = 0;
    qsizetype m_anchor = 0;
    qreal m_goalX = -1; // where Up and Down aim, kept while they repeat
    QString m_preedit; // what an input method is composing at the caret
    int m_preeditCaret = 0;
    bool m_caretShown = false;
    bool m_selecting = false;
    QBasicTimer m_blink;
};
