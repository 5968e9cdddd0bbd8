/*
 * Lets screen readers read, select and edit either a QLineEdit or a QPlainTextEdit through Qt's
 * text interfaces. Each method tries lineEdit() and otherwise uses plainTextEdit(), so the widget
 * must be one of the two. Questions about characters, words and lines go to TextBoundaries; for
 * the plain box, lines come from its own layout. Character rectangles are measured from glyph runs
 * and placed where the widget draws its caret. A separate pair, holdQtEvents then tellChange,
 * installs an update handler that drops Qt's own text-change events for one box, sends the box's
 * own account of the change, and then restores the earlier handler.
 */
#include "TextFieldAccessible.h"

#include "TextBoundaries.h"

#include <QGlyphRun>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>
#include <QValidator>

#include <cmath>
#include <limits>

namespace {

using TextBoundaries::Range;

// Where the glyphs of characters [start, end) of a laid out text lie across: their leftmost and
// rightmost edge in the layout's coordinates, from the glyphs Qt draws for them. Characters
// without a glyph (a line break) stand at the caret's place before them.
std::pair<qreal, qreal> horizontalExtent(const QTextLayout &layout, int start, int end)
{
    // Starting inverted means left > right afterwards exactly when no glyph was found in the
    // range.
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const QGlyphRun &run : layout.glyphRuns(start, end - start)) {
        const QList<QPointF> positions = run.positions();
        // Each position is a glyph's left edge and its advance gives the width, so right ends as
        // the farthest edge reached.
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
        for (qsizetype i = 0; i < positions.size() && i < advances.size(); ++i) {
            left = qMin(left, positions[i].x());
            right = qMax(right, positions[i].x() + advances[i].x());
        }
    }
    if (left > right) {
        const QTextLine line = layout.lineForTextPosition(start);
        // A start on no line of the layout gets a zero extent at the layout's origin.
        if (!line.isValid())
            return { 0, 0 };
        left = right = line.cursorToX(start);
    }
    return { left, right };
}

// The box whose change Qt's text control is telling of, while it does.
QObject *heldBox = nullptr;
// True only while tellChange sends its own events, so that they pass the filter although they come
// from heldBox.
bool boxSpeaks = false;
// The handler before ours: none, which passes events on to the platform (the AT-SPI bridge), or
// a test's.
QAccessible::UpdateHandler previousHandler = nullptr;

// Drops the insert, remove and update events that concern heldBox unless tellChange is sending
// them; every other event goes on unchanged.
void passOnExceptHeld(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        if (event->object() == heldBox && !boxSpeaks)
            return;
        break;
    default:
        break;
    }
    // Putting the previous handler back for this one call makes updateAccessibility deliver
    // through it instead of coming back here; ours is installed again right after.
    QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnExceptHeld);
}

} // namespace

void TextFieldAccessible::holdQtEvents(QWidget *box)
{
    // From neededBefore on, or with no assistive technology active, nothing is held, heldBox stays
    // null and tellChange for the box does nothing.
    if (QT_VERSION >= neededBefore || !QAccessible::isActive())
        return;
    heldBox = box;
    // Kept both to pass events on and to be restored by tellChange.
    previousHandler = QAccessible::installUpdateHandler(passOnExceptHeld);
}

// Ends a hold on box. The change is sent as an insert when nothing was removed, as a removal when
// nothing was added, and otherwise as one update. For example, "ab" replaced by "c" at 3 sends a
// single update at 3. A box that is not held is ignored.
void TextFieldAccessible::tellChange(QWidget *box, int position, const QString &removed, const QString &added)
{
    if (heldBox != box)
        return;
    boxSpeaks = true;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(box, position, added);
        QAccessible::updateAccessibility(&event);
    } else if (added.isEmpty()) {
        QAccessibleTextRemoveEvent event(box, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(box, position, removed, added);
        QAccessible::updateAccessibility(&event);
    }
    boxSpeaks = false;
    // Clearing the hold here means each holdQtEvents is answered by at most one tellChange.
    heldBox = nullptr;
    QAccessible::installUpdateHandler(previousHandler);
}

TextFieldAccessible::TextFieldAccessible(QWidget *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

QLineEdit *TextFieldAccessible::lineEdit() const
{
    return qobject_cast<QLineEdit *>(widget());
}

QPlainTextEdit *TextFieldAccessible::plainTextEdit() const
{
    return qobject_cast<QPlainTextEdit *>(widget());
}

// toRawText separates paragraphs with U+2029; swapping that for '\n' one for one keeps every
// offset equal to the document position.
QString TextFieldAccessible::plainText(const QPlainTextEdit *box)
{
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// The text served by offset. It is empty for a line edit that hides its input, so hidden
// characters are never handed out piece by piece.
QString TextFieldAccessible::readable() const
{
    if (QLineEdit *line = lineEdit())
        return line->echoMode() == QLineEdit::Normal ? line->text() : QString();
    return plainText(plainTextEdit());
}

// For Value, a password shows one '*' per character and NoEcho shows nothing. Any empty answer
// falls back to the widget's own, and an empty Description becomes the placeholder.
QString TextFieldAccessible::text(QAccessible::Text t) const
{
    QString str;
    if (t == QAccessible::Value) {
        if (QLineEdit *line = lineEdit()) {
            if (line->echoMode() == QLineEdit::Normal)
                str = line->text();
            else if (line->echoMode() != QLineEdit::NoEcho)
                str = QString(line->text().size(), QLatin1Char('*'));
        } else {
            str = plainText(plainTextEdit());
        }
    }
    if (str.isEmpty())
        str = QAccessibleWidget::text(t);
    if (str.isEmpty() && t == QAccessible::Description)
        str = lineEdit() ? lineEdit()->placeholderText() : plainTextEdit()->placeholderText();
    return str;
}

void TextFieldAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (QPlainTextEdit *box = plainTextEdit()) {
        box->setPlainText(text);
        return;
    }
    QString newText = text;
    int position = 0;
    // validate may change newText in place; only an Acceptable result is set, in its changed form.
    if (lineEdit()->validator() && lineEdit()->validator()->validate(newText, position) != QValidator::Acceptable)
        return;
    lineEdit()->setText(newText);
}

QAccessible::State TextFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const bool readOnly = lineEdit() ? lineEdit()->isReadOnly() : plainTextEdit()->isReadOnly();
    if (readOnly)
        state.readOnly = true;
    else
        state.editable = true;
    state.selectable = true;
    if (QLineEdit *line = lineEdit()) {
        // Any echo mode but Normal counts as a password, NoEcho included.
        state.passwordEdit = line->echoMode() != QLineEdit::Normal;
        state.selected = line->hasSelectedText();
    } else {
        state.multiLine = true;
        state.selected = plainTextEdit()->textCursor().hasSelection();
    }
    const Qt::ContextMenuPolicy menu = widget()->contextMenuPolicy();
    // A popup is reported whenever a context menu can open.
    state.hasPopup = menu != Qt::NoContextMenu && menu != Qt::PreventContextMenu;
    return state;
}

void *TextFieldAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // static_cast gives the address of the right base inside this multiply derived object, which a
    // bare this would not.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextFieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset); // a text box has one selection
}

QString TextFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset; // the whole text has one format
    return QString();
}

int TextFieldAccessible::cursorPosition() const
{
    if (QLineEdit *line = lineEdit())
        return line->cursorPosition();
    return plainTextEdit()->textCursor().position();
}

QRect TextFieldAccessible::characterRect(int offset) const
{
    if (QLineEdit *line = lineEdit()) {
        // Offsets for a line edit are measured in the displayed text, which for a password is the
        // mask characters that are actually laid out.
        const QString shown = line->displayText();
        if (offset < 0 || offset >= shown.size())
            return QRect();
        // The rectangle covers the whole range cluster returns around offset, not just that one
        // character.
        const Range cluster = TextBoundaries::cluster(shown, offset);
        return lineEditCharacterRect(cluster.start, cluster.end);
    }
    const QString text = plainText(plainTextEdit());
    if (offset < 0 || offset >= text.size())
        return QRect();
    const Range cluster = TextBoundaries::cluster(text, offset);
    return plainTextCharacterRect(cluster.start, cluster.end);
}

// The line edit lays its text out in one line as this does (its font, the direction of its text,
// trailing blanks kept), and shows it scrolled and aligned; the caret, which the line edit places
// itself, tells where the layout's origin is drawn.
QRect TextFieldAccessible::lineEditCharacterRect(int start, int end) const
{
    QLineEdit *line = lineEdit();
    const QString shown = line->displayText();
    QTextLayout layout(shown, line->font());
    QTextOption option;
    // The direction comes from the text itself, and trailing blanks keep their width, so positions
    // match the one line the box draws.
    option.setTextDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    // Created with no width given, so the whole text stays on one unbroken line.
    QTextLine textLine = layout.createLine();
    layout.endLayout();
    if (!textLine.isValid())
        return QRect();
    // The caret rectangle is centred on the caret's place (Qt 6.4 widens it by a few pixels each side).
    const QRect caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The integer halving finds the centre; for example, a caret at x 40 with width 6 gives 43.
    const qreal caretX = caret.x() + caret.width() / 2;
    // If the caret is at 43 and its position lies at 20 in the layout, the origin is 23, and a
    // glyph at layout x 5 is drawn at 28.
    const qreal origin = caretX - textLine.cursorToX(line->cursorPosition());
    const auto [left, right] = horizontalExtent(layout, start, end);
    // Floor and ceil take in partly covered pixels; a width of at least 1 keeps an empty extent
    // visible.
    const int x = int(std::floor(origin + left));
    const int width = qMax(1, int(std::ceil(origin + right)) - x);
    // The caret gives the top and height, since the one text line sits where the caret does.
    return QRect(line->mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height()));
}

// Each paragraph of the plain text box has a layout of its own; the box's cursorRect tells where a
// position of it is drawn, which places the layout's origin.
QRect TextFieldAccessible::plainTextCharacterRect(int start, int end) const
{
    QPlainTextEdit *box = plainTextEdit();
    const QTextBlock block = box->document()->findBlock(start);
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return QRect();
    // Positions inside a block's layout count from the block's start.
    const int relative = start - block.position();
    const QTextLine textLine = layout->lineForTextPosition(relative);
    if (!textLine.isValid())
        return QRect();
    QTextCursor cursor(box->document());
    cursor.setPosition(start);
    // cursorRect is in viewport coordinates, which is why the viewport maps the result to the
    // screen below.
    const QRect caret = box->cursorRect(cursor);
    const qreal origin = caret.x() - textLine.cursorToX(relative);
    // The end is clamped to block.length() - 1, which keeps the extent inside this paragraph,
    // leaving out its closing separator and anything after it.
    const auto [left, right] = horizontalExtent(*layout, relative, qMin(end - block.position(), block.length() - 1));
    const int x = int(std::floor(origin + left));
    const int width = qMax(1, int(std::ceil(origin + right)) - x);
    return QRect(box->viewport()->mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height()));
}

int TextFieldAccessible::selectionCount() const
{
    if (QLineEdit *line = lineEdit())
        return line->hasSelectedText() ? 1 : 0;
    return plainTextEdit()->textCursor().hasSelection() ? 1 : 0;
}

int TextFieldAccessible::offsetAtPoint(const QPoint &point) const
{
    if (QLineEdit *line = lineEdit())
        return line->cursorPositionAt(line->mapFromGlobal(point));
    QPlainTextEdit *box = plainTextEdit();
    const QPoint local = box->viewport()->mapFromGlobal(point);
    // A point outside the viewport gives -1 instead of the nearest position that cursorForPosition
    // would choose.
    if (!box->viewport()->rect().contains(local))
        return -1;
    return box->cursorForPosition(local).position();
}

void TextFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only selection 0 can exist; any other index, or no selection, gives 0, 0.
    if (selectionIndex != 0 || !selectionCount())
        return;
    if (QLineEdit *line = lineEdit()) {
        *startOffset = line->selectionStart();
        *endOffset = line->selectionEnd();
        return;
    }
    const QTextCursor cursor = plainTextEdit()->textCursor();
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

QString TextFieldAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range gives nothing; mid clips a range that runs past the text.
    if (startOffset > endOffset)
        return QString();
    return readable().mid(startOffset, endOffset - startOffset);
}

QString TextFieldAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return item(int(TextBoundaries::Side::Before), offset, boundaryType, startOffset, endOffset);
}

QString TextFieldAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return item(int(TextBoundaries::Side::After), offset, boundaryType, startOffset, endOffset);
}

QString TextFieldAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return item(int(TextBoundaries::Side::At), offset, boundaryType, startOffset, endOffset);
}

QString TextFieldAccessible::item(
    int side, int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    // A hidden line edit answers every boundary question with an empty item at -1, -1.
    if (lineEdit() && lineEdit()->echoMode() != QLineEdit::Normal) {
        *startOffset = *endOffset = -1;
        return QString(); // a hidden text is not spelt out
    }
    // An offset of -2 stands for the caret's position.
    if (offset == -2)
        offset = cursorPosition();
    const QString text = readable();
    TextBoundaries::LineAt lineAt;
    if (QPlainTextEdit *box = plainTextEdit()) {
        // The lines the box shows; a paragraph not laid out yet counts as one line.
        lineAt = [box, length = int(text.size())](int position) -> Range {
            const QTextBlock block = box->document()->findBlock(position);
            const int blockEnd = qMin(length, block.position() + block.length());
            const QTextLayout *layout = block.layout();
            if (!block.isValid() || !layout || layout->lineCount() == 0)
                return { block.isValid() ? block.position() : length, block.isValid() ? blockEnd : length };
            QTextLine line = layout->lineForTextPosition(position - block.position());
            if (!line.isValid())
                line = layout->lineAt(layout->lineCount() - 1);
            const int start = block.position() + line.textStart();
            const bool last = line.lineNumber() == layout->lineCount() - 1;
            return { start, last ? blockEnd : start + line.textLength() };
        };
    }
    return TextBoundaries::item(text, TextBoundaries::Side(side), offset, boundaryType, startOffset, endOffset, lineAt);
}

int TextFieldAccessible::characterCount() const
{
    if (QLineEdit *line = lineEdit())
        return int(line->text().size());
    // The document counts one closing paragraph separator that the text does not contain.
    return plainTextEdit()->document()->characterCount() - 1;
}

void TextFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    if (QLineEdit *line = lineEdit()) {
        line->deselect();
        return;
    }
    // textCursor is a copy; the change reaches the box only through setTextCursor.
    QTextCursor cursor = plainTextEdit()->textCursor();
    cursor.clearSelection();
    plainTextEdit()->setTextCursor(cursor);
}

void TextFieldAccessible::setCursorPosition(int position)
{
    if (QLineEdit *line = lineEdit()) {
        line->setCursorPosition(position);
        return;
    }
    QTextCursor cursor = plainTextEdit()->textCursor();
    // Clamped to the range 0 to characterCount, because the cursor cannot go past the text.
    cursor.setPosition(qBound(0, position, characterCount()));
    plainTextEdit()->setTextCursor(cursor);
}

void TextFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    if (QLineEdit *line = lineEdit()) {
        // QLineEdit takes a start and a length, not an end.
        line->setSelection(startOffset, endOffset - startOffset);
        return;
    }
    const int count = characterCount();
    QTextCursor cursor = plainTextEdit()->textCursor();
    cursor.setPosition(qBound(0, startOffset, count));
    // The anchor goes to startOffset and the caret to endOffset, so a reversed pair selects
    // backwards.
    cursor.setPosition(qBound(0, endOffset, count), QTextCursor::KeepAnchor);
    plainTextEdit()->setTextCursor(cursor);
}

void TextFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    if (QLineEdit *line = lineEdit()) {
        // Moving the caret to each end scrolls both into view.
        line->setCursorPosition(endIndex);
        line->setCursorPosition(startIndex);
        return;
    }
    // Moves the box's real caret to each end and scrolls after each move, so both ends are brought
    // into view.
    setCursorPosition(endIndex);
    plainTextEdit()->ensureCursorVisible();
    setCursorPosition(startIndex);
    plainTextEdit()->ensureCursorVisible();
}

void TextFieldAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextFieldAccessible::insertText(int offset, const QString &text)
{
    // Inserting and deleting are both replaceText, with an empty range or an empty text.
    replaceText(offset, offset, text);
}

void TextFieldAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (QLineEdit *line = lineEdit()) {
        // Sets the whole text anew with the piece replaced; QString::replace decides what happens
        // with offsets past the text.
        line->setText(line->text().replace(startOffset, endOffset - startOffset, text));
        return;
    }
    // As an edit of the box's own, which Undo takes back.
    const int count = characterCount();
    // A cursor of its own on the document, so the box's caret and selection play no part;
    // insertText replaces what lies between the anchor and the position.
    QTextCursor cursor(plainTextEdit()->document());
    cursor.setPosition(qBound(0, startOffset, count));
    cursor.setPosition(qBound(0, endOffset, count), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}
