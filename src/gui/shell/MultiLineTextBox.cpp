#include "MultiLineTextBox.h"

#include "GlyphAdvances.h"

#include "core/text/TextBounds.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>

namespace {

// Space between the frame and the text, on every side.
constexpr int margin = 4;
constexpr qreal tabDistance = 80;

// Line breaks as the box keeps them: CR LF, a lone CR and the paragraph separator become "\n".
QString withNewlines(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QChar::ParagraphSeparator))
        return text;
    QString value = text;
    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    value.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return value;
}

// What a key types: printable characters only, so that a control key types nothing.
bool typesText(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isPrint() && !c.isSurrogate() && c.category() != QChar::Other_Format)
            return false;
    }
    return true;
}

// Ctrl and Ctrl+Shift (and Meta) with a letter make a shortcut, not the letter. Ctrl+Alt types:
// Windows reports AltGr, which makes characters such as "@" and "{" on many keyboards, as Ctrl+Alt.
bool makesShortcut(Qt::KeyboardModifiers modifiers)
{
    modifiers &= ~Qt::KeypadModifier;
    return (modifiers & Qt::MetaModifier) || modifiers == Qt::ControlModifier
        || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
}

// The keys the box acts on itself, before any shortcut of its window.
constexpr QKeySequence::StandardKey ownKeys[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::InsertParagraphSeparator,
    QKeySequence::InsertLineSeparator,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToNextLine,
    QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,
    QKeySequence::MoveToPreviousPage,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,
    QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage,
    QKeySequence::SelectPreviousPage,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
};

QString withKey(const QString &text, QKeySequence::StandardKey key)
{
    const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
    return keys.isEmpty() ? text : text + QLatin1Char('\t') + keys;
}

} // namespace

MultiLineTextBox::MultiLineTextBox(ScrollBars scrollBars, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_widths(std::make_unique<GlyphAdvances>(font(), tabDistance))
{
    setVerticalScrollBarPolicy(scrollBars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    layOutAll();
}

MultiLineTextBox::~MultiLineTextBox() = default;

// The box keeps "\n" between lines; the program's texts keep CR LF.
QString MultiLineTextBox::text() const
{
    QString value = m_text;
    value.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return value;
}

void MultiLineTextBox::setText(const QString &text)
{
    const QString value = withNewlines(text);
    if (value == m_text)
        return;
    const QString old = std::exchange(m_text, value);
    m_history.clear();
    m_caret = m_anchor = 0;
    m_goalX = -1;
    if (!m_preedit.isEmpty()) {
        // What an input method was composing belongs to the old text.
        m_preedit.clear();
        QGuiApplication::inputMethod()->reset();
    }
    layOutAll();
    notifyAccessibility(TextEdit { 0, old, m_text, 0, 0 });
    emit textChanged();
}

QString MultiLineTextBox::selectedText() const
{
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

void MultiLineTextBox::setSelection(qsizetype anchor, qsizetype caret)
{
    m_anchor = qBound<qsizetype>(0, anchor, m_text.size());
    moveCaret(caret, Move::Extend);
}

void MultiLineTextBox::replaceSelection(const QString &text)
{
    replace(selectionStart(), selectionEnd(), text);
}

void MultiLineTextBox::replace(qsizetype start, qsizetype end, const QString &text)
{
    start = qBound<qsizetype>(0, start, m_text.size());
    end = qBound(start, end, m_text.size());
    edit(start, end, withNewlines(text), EditHistory::Kind::Other);
}

void MultiLineTextBox::edit(qsizetype start, qsizetype end, const QString &inserted, EditHistory::Kind kind)
{
    TextEdit change { start, m_text.mid(start, end - start), inserted, m_caret, m_anchor };
    if (change.removed.isEmpty() && change.inserted.isEmpty())
        return;
    m_history.record(change, kind);
    apply(change);
}

void MultiLineTextBox::apply(const TextEdit &change)
{
    m_text.replace(change.start, change.removed.size(), change.inserted);
    m_lines.update(m_text, change.start, change.removed.size(), change.inserted.size(), *m_widths);
    m_caret = m_anchor = change.start + change.inserted.size();
    m_goalX = -1;
    updateScrollRange();
    scrollToPosition(m_caret);
    restartBlink();
    updateMicroFocus(); // an input method shows its candidates at the caret
    notifyAccessibility(change);
    emit textChanged();
}

void MultiLineTextBox::notifyAccessibility(const TextEdit &change)
{
    if (!QAccessible::isActive())
        return;
    if (change.removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, int(change.start), change.inserted);
        QAccessible::updateAccessibility(&event);
    } else if (change.inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, int(change.start), change.removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, int(change.start), change.removed, change.inserted);
        QAccessible::updateAccessibility(&event);
    }
    QAccessibleTextCursorEvent cursor(this, int(m_caret));
    QAccessible::updateAccessibility(&cursor);
}

void MultiLineTextBox::undo()
{
    const std::optional<TextEdit> step = m_history.undo();
    if (!step)
        return;
    apply(step->reversed());
    setSelection(step->anchorBefore, step->caretBefore);
}

void MultiLineTextBox::redo()
{
    if (const std::optional<TextEdit> step = m_history.redo())
        apply(*step);
}

void MultiLineTextBox::cut()
{
    if (!hasSelection())
        return;
    copy();
    edit(selectionStart(), selectionEnd(), QString(), EditHistory::Kind::Other);
}

void MultiLineTextBox::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void MultiLineTextBox::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        replaceSelection(data->text());
}

void MultiLineTextBox::selectAll()
{
    setSelection(0, m_text.size());
}

void MultiLineTextBox::clear()
{
    setText(QString());
}

void MultiLineTextBox::copyToSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// ---- Lines, positions and scrolling ----

int MultiLineTextBox::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

int MultiLineTextBox::visibleLines() const
{
    return std::max(1, (viewport()->height() - 2 * margin) / lineHeight());
}

int MultiLineTextBox::caretWidth() const
{
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
}

qreal MultiLineTextBox::wrapWidth() const
{
    return std::max(1, viewport()->width() - 2 * margin - caretWidth());
}

qsizetype MultiLineTextBox::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

void MultiLineTextBox::layOutAll()
{
    m_lines.layOut(m_text, wrapWidth(), *m_widths);
    updateScrollRange();
    scrollToPosition(m_caret);
    viewport()->update();
}

void MultiLineTextBox::updateScrollRange()
{
    const qsizetype last = std::max<qsizetype>(0, lineCount() - visibleLines());
    verticalScrollBar()->setRange(0, int(std::min<qsizetype>(last, std::numeric_limits<int>::max())));
    verticalScrollBar()->setPageStep(visibleLines());
}

void MultiLineTextBox::scrollToPosition(qsizetype position)
{
    const qsizetype line = m_lines.lineOf(position);
    const qsizetype first = firstVisibleLine();
    if (line < first)
        verticalScrollBar()->setValue(int(line));
    else if (line >= first + visibleLines())
        verticalScrollBar()->setValue(int(line - visibleLines() + 1));
}

void MultiLineTextBox::scrollContentsBy(int, int)
{
    viewport()->update();
    updateMicroFocus();
}

// Where the text shown on a line ends: before its line break, or where the next line begins.
qsizetype MultiLineTextBox::lineEnd(qsizetype line) const
{
    const qsizetype next = m_lines.next(line);
    return next > m_lines.start(line) && m_text.at(next - 1) == QLatin1Char('\n') ? next - 1 : next;
}

QString MultiLineTextBox::lineText(qsizetype line) const
{
    const qsizetype start = m_lines.start(line);
    return m_text.mid(start, lineEnd(line) - start);
}

std::unique_ptr<QTextLayout> MultiLineTextBox::layoutLine(qsizetype line) const
{
    // A text layout ends its line at a Unicode line separator; the box shows it as a blank instead,
    // as GlyphAdvances measures it, and keeps it in the text.
    QString shown = lineText(line);
    shown.replace(QChar::LineSeparator, QLatin1Char(' '));
    auto layout = std::make_unique<QTextLayout>(shown, font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tabDistance);
    layout->setTextOption(option);
    if (!m_preedit.isEmpty() && m_lines.lineOf(m_caret) == line) {
        const int at = int(m_caret - m_lines.start(line));
        layout->setPreeditArea(at, m_preedit);
        QTextLayout::FormatRange underline;
        underline.start = at;
        underline.length = int(m_preedit.size());
        underline.format.setFontUnderline(true);
        layout->setFormats({ underline });
    }
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine textLine = layout->createLine();
    if (textLine.isValid())
        textLine.setLineWidth(wrapWidth());
    layout->endLayout();
    return layout;
}

qsizetype MultiLineTextBox::positionOnLine(qsizetype line, qreal x) const
{
    const std::unique_ptr<QTextLayout> layout = layoutLine(line);
    const qsizetype start = m_lines.start(line);
    const qsizetype end = lineEnd(line);
    qsizetype position = start + layout->lineAt(0).xToCursor(x);
    // A wrapped line's last place is the next line's first: the caret stays on this line before
    // its last character, the blank that ends it as a rule.
    const bool wraps = end == m_lines.next(line) && line + 1 < lineCount();
    if (wraps && position >= end)
        position = std::max(start, TextBounds::previousCharacter(m_text, end));
    return qBound(start, position, end);
}

qreal MultiLineTextBox::caretX() const
{
    const qsizetype line = m_lines.lineOf(m_caret);
    return layoutLine(line)->lineAt(0).cursorToX(int(m_caret - m_lines.start(line)));
}

QRect MultiLineTextBox::characterRect(qsizetype position) const
{
    position = qBound<qsizetype>(0, position, m_text.size());
    const qsizetype line = m_lines.lineOf(position);
    const qsizetype start = m_lines.start(line);
    const std::unique_ptr<QTextLayout> layout = layoutLine(line);
    const QTextLine textLine = layout->lineAt(0);
    const qreal left = textLine.cursorToX(int(position - start));
    const qsizetype after = TextBounds::nextCharacter(m_text, position);
    qreal right = left + caretWidth();
    if (position < lineEnd(line))
        right = std::max(right, textLine.cursorToX(int(std::min(after, lineEnd(line)) - start)));
    const int top = margin + int(line - firstVisibleLine()) * lineHeight();
    return QRectF(margin + std::min(left, right), top, std::abs(right - left), lineHeight()).toAlignedRect();
}

qsizetype MultiLineTextBox::positionAt(QPoint point) const
{
    const qsizetype row = (point.y() - margin) >= 0 ? (point.y() - margin) / lineHeight() : -1;
    const qsizetype line = qBound<qsizetype>(0, firstVisibleLine() + row, lineCount() - 1);
    return positionOnLine(line, point.x() - margin);
}

// ---- Drawing ----

void MultiLineTextBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPalette &colors = palette();
    painter.setPen(colors.color(QPalette::Text));
    const int height = lineHeight();
    const qsizetype first = firstVisibleLine();
    const qsizetype caretLine = m_lines.lineOf(m_caret);
    const bool showCaret = hasFocus() && m_caretShown;
    for (qsizetype line = first; line < lineCount(); ++line) {
        const int top = margin + int(line - first) * height;
        if (top >= viewport()->height())
            break;
        if (top + height <= event->rect().top())
            continue;
        const std::unique_ptr<QTextLayout> layout = layoutLine(line);
        const qsizetype start = m_lines.start(line);
        const qsizetype end = lineEnd(line);
        QList<QTextLayout::FormatRange> selection;
        if (hasSelection() && selectionStart() < m_lines.next(line) && selectionEnd() > start) {
            QTextLayout::FormatRange range;
            range.start = int(std::max(selectionStart(), start) - start);
            range.length = int(std::min(selectionEnd(), end) - start) - range.start;
            range.format.setBackground(colors.brush(QPalette::Highlight));
            range.format.setForeground(colors.brush(QPalette::HighlightedText));
            selection.append(range);
            // A selected line break shows as a blank's width of highlight after the line.
            if (selectionEnd() > end && end < m_lines.next(line)) {
                const qreal x = margin + layout->lineAt(0).naturalTextWidth();
                painter.fillRect(QRectF(x, top, fontMetrics().horizontalAdvance(QLatin1Char(' ')), height),
                    colors.brush(QPalette::Highlight));
            }
        }
        layout->draw(&painter, QPointF(margin, top), selection);
        if (showCaret && line == caretLine) {
            const int at = int(m_caret - start) + (m_preedit.isEmpty() ? 0 : m_preeditCaret);
            layout->drawCursor(&painter, QPointF(margin, top), at, caretWidth());
        }
    }
}

void MultiLineTextBox::restartBlink()
{
    m_caretShown = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flashTime >= 2)
        m_blink.start(flashTime / 2, this);
    else
        m_blink.stop();
    viewport()->update();
}

void MultiLineTextBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blink.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    m_caretShown = !m_caretShown;
    viewport()->update();
}

void MultiLineTextBox::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    update(); // the frame shows the focus
    restartBlink();
}

void MultiLineTextBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_blink.stop();
    m_caretShown = false;
    m_history.seal();
    update();
    viewport()->update();
}

void MultiLineTextBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (wrapWidth() != m_lines.width()) {
        layOutAll();
    } else {
        updateScrollRange();
        scrollToPosition(m_caret);
    }
}

void MultiLineTextBox::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_widths = std::make_unique<GlyphAdvances>(font(), tabDistance);
        layOutAll();
    }
}

// ---- Keys ----

bool MultiLineTextBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        // Backspace is no standard key on every platform, so it is named here as handleEdit names it.
        bool own = modifiers == Qt::NoModifier && (typesText(key->text()) || key->key() == Qt::Key_Backspace);
        for (const QKeySequence::StandardKey standard : ownKeys)
            own = own || key->matches(standard);
        if (own) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void MultiLineTextBox::moveCaret(qsizetype position, Move move, bool keepGoalX)
{
    const bool hadSelection = hasSelection();
    m_caret = qBound<qsizetype>(0, position, m_text.size());
    if (move == Move::Keep)
        m_anchor = m_caret;
    if (!keepGoalX)
        m_goalX = -1;
    m_history.seal();
    scrollToPosition(m_caret);
    restartBlink();
    updateMicroFocus();
    if (move == Move::Extend)
        copyToSelection();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent cursor(this, int(m_caret));
        QAccessible::updateAccessibility(&cursor);
        if (hadSelection || hasSelection()) {
            QAccessibleTextSelectionEvent selection(this, int(selectionStart()), int(selectionEnd()));
            QAccessible::updateAccessibility(&selection);
        }
    }
}

bool MultiLineTextBox::handleMove(QKeyEvent *event)
{
    enum class Step {
        NextChar,
        PreviousChar,
        NextWord,
        PreviousWord,
        NextLine,
        PreviousLine,
        NextPage,
        PreviousPage,
        LineStart,
        LineEnd,
        TextStart,
        TextEnd
    };
    struct Binding {
        QKeySequence::StandardKey key;
        Step step;
        Move move;
    };
    static constexpr Binding bindings[] = {
        { QKeySequence::MoveToNextChar, Step::NextChar, Move::Keep },
        { QKeySequence::MoveToPreviousChar, Step::PreviousChar, Move::Keep },
        { QKeySequence::MoveToNextWord, Step::NextWord, Move::Keep },
        { QKeySequence::MoveToPreviousWord, Step::PreviousWord, Move::Keep },
        { QKeySequence::MoveToNextLine, Step::NextLine, Move::Keep },
        { QKeySequence::MoveToPreviousLine, Step::PreviousLine, Move::Keep },
        { QKeySequence::MoveToNextPage, Step::NextPage, Move::Keep },
        { QKeySequence::MoveToPreviousPage, Step::PreviousPage, Move::Keep },
        { QKeySequence::MoveToStartOfLine, Step::LineStart, Move::Keep },
        { QKeySequence::MoveToEndOfLine, Step::LineEnd, Move::Keep },
        { QKeySequence::MoveToStartOfDocument, Step::TextStart, Move::Keep },
        { QKeySequence::MoveToEndOfDocument, Step::TextEnd, Move::Keep },
        { QKeySequence::SelectNextChar, Step::NextChar, Move::Extend },
        { QKeySequence::SelectPreviousChar, Step::PreviousChar, Move::Extend },
        { QKeySequence::SelectNextWord, Step::NextWord, Move::Extend },
        { QKeySequence::SelectPreviousWord, Step::PreviousWord, Move::Extend },
        { QKeySequence::SelectNextLine, Step::NextLine, Move::Extend },
        { QKeySequence::SelectPreviousLine, Step::PreviousLine, Move::Extend },
        { QKeySequence::SelectNextPage, Step::NextPage, Move::Extend },
        { QKeySequence::SelectPreviousPage, Step::PreviousPage, Move::Extend },
        { QKeySequence::SelectStartOfLine, Step::LineStart, Move::Extend },
        { QKeySequence::SelectEndOfLine, Step::LineEnd, Move::Extend },
        { QKeySequence::SelectStartOfDocument, Step::TextStart, Move::Extend },
        { QKeySequence::SelectEndOfDocument, Step::TextEnd, Move::Extend },
    };
    const auto found = std::find_if(
        std::begin(bindings), std::end(bindings), [event](const Binding &b) { return event->matches(b.key); });
    if (found == std::end(bindings))
        return false;

    const qsizetype line = m_lines.lineOf(m_caret);
    const auto lineAway = [&](qsizetype lines) {
        if (m_goalX < 0)
            m_goalX = caretX();
        const qsizetype target = line + lines;
        if (target < 0)
            return lines < -1 ? qsizetype(0) : m_caret;
        if (target >= lineCount())
            return lines > 1 ? m_text.size() : m_caret;
        return positionOnLine(target, m_goalX);
    };
    qsizetype target = m_caret;
    bool keepGoalX = false;
    switch (found->step) {
    case Step::NextChar:
        target
            = hasSelection() && found->move == Move::Keep ? selectionEnd() : TextBounds::nextCharacter(m_text, m_caret);
        break;
    case Step::PreviousChar:
        target = hasSelection() && found->move == Move::Keep ? selectionStart()
                                                             : TextBounds::previousCharacter(m_text, m_caret);
        break;
    case Step::NextWord:
        target = TextBounds::nextStart(m_text, m_caret);
        break;
    case Step::PreviousWord:
        target = TextBounds::previousStart(m_text, m_caret);
        break;
    case Step::NextLine:
    case Step::PreviousLine:
    case Step::NextPage:
    case Step::PreviousPage: {
        const qsizetype lines = found->step == Step::NextLine ? 1
            : found->step == Step::PreviousLine               ? -1
            : found->step == Step::NextPage                   ? visibleLines()
                                                              : -visibleLines();
        target = lineAway(lines);
        keepGoalX = true;
        if (found->step == Step::NextPage || found->step == Step::PreviousPage)
            verticalScrollBar()->setValue(int(firstVisibleLine() + lines));
        break;
    }
    case Step::LineStart:
        target = m_lines.start(line);
        break;
    case Step::LineEnd:
        // Asked for by position, not by a far x: the text layout cannot place a point that far.
        target = lineEnd(line);
        // A wrapped line's end is the next line's start, so the caret stays before its last character.
        if (target == m_lines.next(line) && line + 1 < lineCount())
            target = std::max(m_lines.start(line), TextBounds::previousCharacter(m_text, target));
        break;
    case Step::TextStart:
        target = 0;
        break;
    case Step::TextEnd:
        target = m_text.size();
        break;
    }
    moveCaret(target, found->move, keepGoalX);
    return true;
}

void MultiLineTextBox::deleteTo(qsizetype position, EditHistory::Kind kind)
{
    if (hasSelection())
        edit(selectionStart(), selectionEnd(), QString(), EditHistory::Kind::Other);
    else
        edit(std::min(position, m_caret), std::max(position, m_caret), QString(), kind);
}

bool MultiLineTextBox::handleEdit(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Redo))
        redo();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::DeleteStartOfWord))
        deleteTo(TextBounds::previousStart(m_text, m_caret), EditHistory::Kind::Other);
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        deleteTo(TextBounds::nextStart(m_text, m_caret), EditHistory::Kind::Other);
    else if (event->matches(QKeySequence::Delete))
        deleteTo(TextBounds::nextCharacter(m_text, m_caret), EditHistory::Kind::DeletingForward);
    else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        // Backspace takes one character back, a mark on its own as typed.
        qsizetype back = std::max<qsizetype>(0, m_caret - 1);
        if (back > 0 && m_text.at(back).isLowSurrogate() && m_text.at(back - 1).isHighSurrogate())
            --back;
        deleteTo(back, EditHistory::Kind::DeletingBack);
    } else if (event->matches(QKeySequence::InsertParagraphSeparator)
        || event->matches(QKeySequence::InsertLineSeparator))
        edit(selectionStart(), selectionEnd(), QStringLiteral("\n"), EditHistory::Kind::Typing);
    else if (typesText(event->text()) && !makesShortcut(event->modifiers()))
        edit(selectionStart(), selectionEnd(), event->text(), EditHistory::Kind::Typing);
    else
        return false;
    return true;
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    if (handleMove(event) || handleEdit(event))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

// ---- Mouse ----

void MultiLineTextBox::mousePressEvent(QMouseEvent *event)
{
    // A click ends the composing: what is composed so far goes in where it was composed.
    if (!m_preedit.isEmpty())
        QGuiApplication::inputMethod()->commit();
    const qsizetype position = positionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        moveCaret(position, event->modifiers() & Qt::ShiftModifier ? Move::Extend : Move::Keep);
        m_selecting = true;
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        moveCaret(position, Move::Keep);
        replaceSelection(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
    event->accept();
}

void MultiLineTextBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selecting && (event->buttons() & Qt::LeftButton))
        moveCaret(positionAt(event->position().toPoint()), Move::Extend);
    event->accept();
}

void MultiLineTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_selecting = false;
    event->accept();
}

void MultiLineTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const auto [first, last] = TextBounds::around(m_text, positionAt(event->position().toPoint()));
    setSelection(first, last);
    event->accept();
}

QMenu *MultiLineTextBox::createStandardContextMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(withKey(tr("&Undo"), QKeySequence::Undo), this, &MultiLineTextBox::undo)
        ->setEnabled(isUndoAvailable());
    menu->addAction(withKey(tr("&Redo"), QKeySequence::Redo), this, &MultiLineTextBox::redo)
        ->setEnabled(isRedoAvailable());
    menu->addSeparator();
    menu->addAction(withKey(tr("Cu&t"), QKeySequence::Cut), this, &MultiLineTextBox::cut)->setEnabled(hasSelection());
    menu->addAction(withKey(tr("&Copy"), QKeySequence::Copy), this, &MultiLineTextBox::copy)
        ->setEnabled(hasSelection());
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    menu->addAction(withKey(tr("&Paste"), QKeySequence::Paste), this, &MultiLineTextBox::paste)
        ->setEnabled(clipboard && clipboard->hasText());
    menu->addAction(tr("Delete"), this, [this] { replaceSelection(QString()); })->setEnabled(hasSelection());
    menu->addSeparator();
    menu->addAction(withKey(tr("Select All"), QKeySequence::SelectAll), this, &MultiLineTextBox::selectAll)
        ->setEnabled(!m_text.isEmpty());
    return menu;
}

void MultiLineTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->exec(event->globalPos());
}

// ---- Input methods ----

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        qsizetype start = selectionStart();
        qsizetype end = selectionEnd();
        if (!hasSelection() && (event->replacementStart() != 0 || event->replacementLength() > 0)) {
            start = qBound<qsizetype>(0, m_caret + event->replacementStart(), m_text.size());
            end = qBound<qsizetype>(start, start + event->replacementLength(), m_text.size());
        }
        edit(start, end, withNewlines(event->commitString()), EditHistory::Kind::Typing);
    }
    m_preedit = event->preeditString();
    m_preeditCaret = int(m_preedit.size());
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            m_preeditCaret = attribute.start;
    }
    restartBlink();
    updateMicroFocus();
    event->accept();
}

QVariant MultiLineTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Input methods see the line that holds the caret, never the whole text.
    const qsizetype line = m_lines.lineOf(m_caret);
    const qsizetype start = m_lines.start(line);
    const qsizetype end = lineEnd(line);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle: {
        QRect caret = characterRect(m_caret);
        caret.setWidth(1);
        return caret.translated(viewport()->geometry().topLeft());
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return int(m_caret - start);
    case Qt::ImAnchorPosition:
        return int(qBound(start, m_anchor, end) - start);
    case Qt::ImSurroundingText:
        return lineText(line);
    case Qt::ImTextBeforeCursor:
        return m_text.mid(start, m_caret - start);
    case Qt::ImTextAfterCursor:
        return m_text.mid(m_caret, end - m_caret);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImAbsolutePosition:
        return qlonglong(m_caret);
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}
