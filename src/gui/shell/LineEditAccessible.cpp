/*
 * Exposes a QLineEdit to assistive technology as editable text, reading state, value, caret and
 * geometry from the line edit on each call, so nothing is cached between calls. Word, sentence and
 * other boundary queries go to TextBoundaries. When the echo mode is not Normal, range and
 * boundary queries return empty text and the value is masked.
 */
#include "LineEditAccessible.h"

#include "TextBoundaries.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

LineEditAccessible::LineEditAccessible(QLineEdit *lineEdit)
    : QAccessibleWidget(lineEdit, QAccessible::EditableText)
{
}

QLineEdit *LineEditAccessible::lineEdit() const
{
    // The constructor takes only a QLineEdit, so the widget can be cast back without a check.
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    QString str;
    // Normal echo gives the text, other modes except NoEcho give one asterisk per character ("abc"
    // becomes "***"), and NoEcho gives nothing; an empty result falls back to the base class.
    if (t == QAccessible::Value) {
        if (lineEdit()->echoMode() == QLineEdit::Normal)
            str = lineEdit()->text();
        else if (lineEdit()->echoMode() != QLineEdit::NoEcho)
            str = QString(lineEdit()->text().size(), QLatin1Char('*'));
    }
    if (str.isEmpty())
        str = QAccessibleWidget::text(t);
    // A field with no description reports its placeholder instead.
    if (str.isEmpty() && t == QAccessible::Description)
        str = lineEdit()->placeholderText();
    return str;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // The validator may rewrite its argument, so it works on a copy; Intermediate and Invalid both
    // leave the line unchanged, and on Acceptable the validator's version of the text is set.
    QString newText = text;
    int position = 0;
    if (lineEdit()->validator() && lineEdit()->validator()->validate(newText, position) != QValidator::Acceptable)
        return;
    lineEdit()->setText(newText);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (lineEdit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    // NoEcho counts as a password field too, since any non-Normal mode is marked.
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    state.selectable = true;
    state.selected = lineEdit()->hasSelectedText();
    const Qt::ContextMenuPolicy menu = lineEdit()->contextMenuPolicy();
    // A popup is reported unless the context menu is switched off or prevented.
    state.hasPopup = menu != Qt::NoContextMenu && menu != Qt::PreventContextMenu;
    return state;
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    // Goes through selection index 0, so it replaces any current selection.
    setSelection(0, startOffset, endOffset); // a line edit has one selection
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset; // the whole line has one format
    return QString();
}

int LineEditAccessible::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

QRect LineEditAccessible::characterRect(int offset) const
{
    const QString shown = lineEdit()->displayText();
    // The end position holds no character, so it gets an empty rectangle as out-of-range offsets
    // do.
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // Measured from the caret, whose place already holds the line's scrolling.
    const QRect caret = lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursor = lineEdit()->cursorPosition();
    const QFontMetrics metrics(lineEdit()->font());
    // The width of the shown text between caret and offset moves the caret's x: caret at 5 and
    // offset 2 subtracts the width of characters 2 to 4.
    const int distance = metrics.horizontalAdvance(shown.mid(qMin(offset, cursor), qAbs(offset - cursor)));
    const QPoint topLeft(caret.x() + (offset < cursor ? -distance : distance), caret.y());
    // One character's width by the caret's height, mapped to screen coordinates; the shown text is
    // measured, so masks are measured in password mode.
    return QRect(
        lineEdit()->mapToGlobal(topLeft), QSize(metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height()));
}

int LineEditAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only index 0 exists; another index, or no selection, leaves both offsets at 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range gives empty text, and mid trims a range that runs past the end.
    if (lineEdit()->echoMode() != QLineEdit::Normal || startOffset > endOffset)
        return QString();
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return item(TextBoundaries::Side::Before, offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return item(TextBoundaries::Side::After, offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return item(TextBoundaries::Side::At, offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::item(TextBoundaries::Side side, int offset, QAccessible::TextBoundaryType boundaryType,
    int *startOffset, int *endOffset) const
{
    if (lineEdit()->echoMode() != QLineEdit::Normal) {
        *startOffset = *endOffset = -1;
        return QString(); // a hidden text is not spelt out
    }
    // An offset of -2 stands for the caret and is swapped for its position before TextBoundaries
    // sees it.
    return TextBoundaries::item(
        lineEdit()->text(), side, offset == -2 ? cursorPosition() : offset, boundaryType, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    // Counts the real characters, even when they are shown masked.
    return int(lineEdit()->text().size());
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the caret to each end scrolls both into view.
    lineEdit()->setCursorPosition(endIndex);
    // The start is set last, so the caret finishes there.
    lineEdit()->setCursorPosition(startIndex);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    // Each editing call builds the new string and sets it whole, so QLineEdit's undo history is
    // cleared as with any setText.
    lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    lineEdit()->setText(lineEdit()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}
