/*
 * Exposes a MultiLineTextBox to assistive technology as multi-line editable text, reading the
 * box's string, caret and selection on each call. Offsets index the text with "\n" between lines
 * as toPlainText returns it, not the CR LF form of text(). Line queries follow the wrapped lines
 * the box shows, other boundaries go to TextBoundaries, and the three editing calls all go through
 * the box's replace, each recorded as one Undo step.
 */
#include "MultiLineTextBoxAccessible.h"

#include "MultiLineTextBox.h"
#include "TextBoundaries.h"

#include <algorithm>

MultiLineTextBoxAccessible::MultiLineTextBoxAccessible(MultiLineTextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

MultiLineTextBox *MultiLineTextBoxAccessible::box() const
{
    // The constructor takes only a MultiLineTextBox, so the widget can be cast back without a
    // check.
    return static_cast<MultiLineTextBox *>(widget());
}

QAccessible::State MultiLineTextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString MultiLineTextBoxAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return box()->toPlainText();
    return QAccessibleWidget::text(kind);
}

void *MultiLineTextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void MultiLineTextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    // Without a selection, or for any index but 0, both offsets are 0.
    const bool exists = selectionIndex == 0 && box()->hasSelection();
    *startOffset = exists ? int(box()->selectionStart()) : 0;
    *endOffset = exists ? int(box()->selectionEnd()) : 0;
}

int MultiLineTextBoxAccessible::selectionCount() const
{
    return box()->hasSelection() ? 1 : 0;
}

void MultiLineTextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // The box keeps one selection, so this replaces it: the start becomes the anchor and the end
    // the caret.
    box()->setSelection(startOffset, endOffset);
}

void MultiLineTextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->setSelection(box()->caretPosition(), box()->caretPosition());
}

void MultiLineTextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset);
}

int MultiLineTextBoxAccessible::cursorPosition() const
{
    return int(box()->caretPosition());
}

void MultiLineTextBoxAccessible::setCursorPosition(int position)
{
    // Placing the caret drops any selection.
    box()->setSelection(position, position);
}

QString MultiLineTextBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString &all = box()->toPlainText();
    // Start is clamped into the text and end to no less than start: with 10 characters, (7, 3)
    // gives empty text and (-5, 4) gives 0 to 4.
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, all.size());
    return all.mid(start, end - start);
}

QString MultiLineTextBoxAccessible::shownLine(qsizetype line, int *startOffset, int *endOffset) const
{
    const MultiLineTextBox *shown = box();
    // A line before the first or after the last reports no item, with both offsets at -1.
    if (line < 0 || line >= shown->lineCount()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = int(shown->lineStart(line));
    *endOffset = int(line + 1 < shown->lineCount() ? shown->lineStart(line + 1) : shown->toPlainText().size());
    return text(*startOffset, *endOffset);
}

// Lines are the lines the box shows; words, sentences and paragraphs come from TextBoundaries, as
// Qt 6.4's defaults can loop for good.
QString MultiLineTextBoxAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return TextBoundaries::item(box()->toPlainText(), TextBoundaries::Side::Before,
            offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
    // On the first line this asks for line -1, which reports no item; -2 is swapped for the caret
    // only for the other boundaries.
    return shownLine(box()->lineHolding(offset) - 1, startOffset, endOffset);
}

QString MultiLineTextBoxAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return TextBoundaries::item(box()->toPlainText(), TextBoundaries::Side::After,
            offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
    // After the last line this asks for lineCount, which reports no item.
    return shownLine(box()->lineHolding(offset) + 1, startOffset, endOffset);
}

QString MultiLineTextBoxAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return TextBoundaries::item(box()->toPlainText(), TextBoundaries::Side::At,
            offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
    return shownLine(box()->lineHolding(offset), startOffset, endOffset);
}

int MultiLineTextBoxAccessible::characterCount() const
{
    return int(box()->toPlainText().size());
}

QRect MultiLineTextBoxAccessible::characterRect(int offset) const
{
    const QWidget *viewport = box()->viewport();
    // The box gives viewport coordinates; moving by the viewport's screen origin makes them
    // global.
    return box()->characterRect(offset).translated(viewport->mapToGlobal(QPoint(0, 0)));
}

int MultiLineTextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QWidget *viewport = box()->viewport();
    const QPoint local = viewport->mapFromGlobal(point);
    // A point outside the viewport, over the scroll bars or the frame, has no character.
    if (!viewport->rect().contains(local))
        return -1;
    return int(box()->positionAt(local));
}

void MultiLineTextBoxAccessible::scrollToSubstring(int startIndex, int)
{
    // Only the start is scrolled to; the box scrolls by whole lines.
    box()->scrollToPosition(startIndex);
}

// The box shows all its text in one font and colour: one run without attributes.
QString MultiLineTextBoxAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // One run covers the whole text, from 0 to the character count.
    return QString();
}

void MultiLineTextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting is replacing the range with nothing, so it is undone as one step.
    box()->replace(startOffset, endOffset, QString());
}

void MultiLineTextBoxAccessible::insertText(int offset, const QString &text)
{
    box()->replace(offset, offset, text);
}

void MultiLineTextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    box()->replace(startOffset, endOffset, text);
}
