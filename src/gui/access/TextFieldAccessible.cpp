#include "TextFieldAccessible.h"

#include "TextBoundaries.h"
#include "TextChangeTeller.h"
#include "gui/widgets/MultiLineTextBox.h"

#include <QGlyphRun>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>
#include <QValidator>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

using TextBoundaries::Range;
using TextBoundaries::toCharacters;
using TextBoundaries::toUnits;

// Where a number field keeps its range (setNumberRange).
constexpr char minimumProperty[] = "velumarkMinimum";
constexpr char maximumProperty[] = "velumarkMaximum";

// A reader's text without the halves of surrogate pairs that stand alone (Qt's bridge cuts an
// inserted text at a length in UTF-16 units, which may fall inside a pair): a box never holds one.
QString wholeCharacters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate()) {
            out += c;
        }
    }
    return out;
}

// A line edit's text laid out in one line as the line edit lays it out (its font, the direction of
// its text, trailing blanks kept), and where the line edit draws that layout's origin: the caret,
// which the line edit places itself, tells it.
class LineEditLayout {
public:
    explicit LineEditLayout(const QLineEdit *line)
        : layout(line->displayText(), line->font())
    {
        QTextOption option;
        option.setTextDirection(layout.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        textLine = layout.createLine();
        layout.endLayout();
        if (!textLine.isValid())
            return;
        // The caret rectangle is centred on the caret's place (Qt 6.4 widens it by a few pixels
        // each side).
        caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        origin = caret.x() + caret.width() / 2 - textLine.cursorToX(line->cursorPosition());
    }

    QTextLayout layout;
    QTextLine textLine;
    QRect caret;
    qreal origin = 0;
};

// Where the glyphs of characters [start, end) of a laid out text lie across: their leftmost and
// rightmost edge in the layout's coordinates, from the glyphs Qt draws for them. Characters
// without a glyph (a line break) stand at the caret's place before them.
std::pair<qreal, qreal> horizontalExtent(const QTextLayout &layout, int start, int end)
{
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const QGlyphRun &run : layout.glyphRuns(start, end - start)) {
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
        for (qsizetype i = 0; i < positions.size() && i < advances.size(); ++i) {
            left = qMin(left, positions[i].x());
            right = qMax(right, positions[i].x() + advances[i].x());
        }
    }
    if (left > right) {
        const QTextLine line = layout.lineForTextPosition(start);
        if (!line.isValid())
            return { 0, 0 };
        left = right = line.cursorToX(start);
    }
    return { left, right };
}

} // namespace

TextFieldAccessible::TextFieldAccessible(QWidget *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
    // Qt makes this interface also while no reader runs (a plain text box asks for it as it takes
    // its document); the box's teller keeps its text only once one does.
    TextChangeTeller::of(field)->keepText();
}

QString TextFieldAccessible::readable() const
{
    // A reader reads the box: from now on it is told of each change.
    TextChangeTeller::of(widget())->keepText();
    return heldText();
}

void TextFieldAccessible::setNumberRange(QLineEdit *field, int minimum, int maximum)
{
    field->setProperty(minimumProperty, minimum);
    field->setProperty(maximumProperty, maximum);
}

bool TextFieldAccessible::holdsNumber(const QWidget *field)
{
    return qobject_cast<const QLineEdit *>(field) && field->property(maximumProperty).isValid();
}

QVariant TextFieldAccessible::currentValue() const
{
    bool ok = false;
    const double value = lineEdit()->text().trimmed().toDouble(&ok);
    return ok ? value : minimumValue().toDouble();
}

void TextFieldAccessible::setCurrentValue(const QVariant &value)
{
    if (lineEdit()->isReadOnly() || !lineEdit()->isEnabled())
        return;
    const int number = qBound(minimumValue().toInt(), qRound(value.toDouble()), maximumValue().toInt());
    lineEdit()->setText(QString::number(number));
}

QVariant TextFieldAccessible::maximumValue() const
{
    return lineEdit()->property(maximumProperty);
}

QVariant TextFieldAccessible::minimumValue() const
{
    return lineEdit()->property(minimumProperty);
}

QVariant TextFieldAccessible::minimumStepSize() const
{
    return 1;
}

QLineEdit *TextFieldAccessible::lineEdit() const
{
    return qobject_cast<QLineEdit *>(widget());
}

QPlainTextEdit *TextFieldAccessible::plainTextEdit() const
{
    return qobject_cast<QPlainTextEdit *>(widget());
}

QString TextFieldAccessible::plainText(const QPlainTextEdit *box)
{
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString TextFieldAccessible::heldText() const
{
    if (QLineEdit *line = lineEdit())
        return line->echoMode() == QLineEdit::Normal ? line->text() : QString();
    return plainText(plainTextEdit());
}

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
    if (plainTextEdit()) {
        replaceText(0, characterCount(), text);
        return;
    }
    // The box's validator takes the text as it takes a paste.
    QString newText = wholeCharacters(text);
    int position = 0;
    if (lineEdit()->validator() && lineEdit()->validator()->validate(newText, position) == QValidator::Invalid)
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
        state.passwordEdit = line->echoMode() != QLineEdit::Normal;
        state.selected = line->hasSelectedText();
    } else {
        state.multiLine = true;
        state.selected = plainTextEdit()->textCursor().hasSelection();
    }
    const Qt::ContextMenuPolicy menu = widget()->contextMenuPolicy();
    state.hasPopup = menu != Qt::NoContextMenu && menu != Qt::PreventContextMenu;
    return state;
}

void *TextFieldAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    if (t == QAccessible::ValueInterface && holdsNumber(widget()))
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextFieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset); // a text box has one selection
}

QString TextFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // A box shows its whole text in one format: its font, in the direction of each paragraph. A
    // run is the paragraph (a one-line box is one).
    const QString text = readable();
    const int count = toCharacters(text, int(text.size()));
    if (offset == -2)
        offset = cursorPosition();
    if (offset == -1 || offset == count)
        offset = qMax(0, count - 1);
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    const int unit = toUnits(text, offset);
    int start = 0;
    int end = int(text.size());
    Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (QPlainTextEdit *box = plainTextEdit()) {
        const QTextBlock block = box->document()->findBlock(unit);
        if (block.isValid()) {
            start = block.position();
            end = qMin(int(text.size()), block.position() + block.length());
            direction = block.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        }
    }
    *startOffset = toCharacters(text, start);
    *endOffset = toCharacters(text, end);

    const QFont font = widget()->font();
    QString family = font.family();
    for (const QLatin1Char special :
        { QLatin1Char('\\'), QLatin1Char(':'), QLatin1Char(','), QLatin1Char('='), QLatin1Char(';'), QLatin1Char('"') })
        family.replace(special, QString(QLatin1Char('\\')) + special);
    QString attributes;
    const auto add = [&attributes](const char *name, const QString &value) {
        attributes += QLatin1String(name) + QLatin1Char(':') + value + QLatin1Char(';');
    };
    // In the order of their names, as Qt's own text boxes give them.
    add("font-family", QLatin1Char('"') + family + QLatin1Char('"'));
    if (font.pointSize() > 0)
        add("font-size", QStringLiteral("%1pt").arg(font.pointSize()));
    add("font-style",
        QLatin1String(font.style() == QFont::StyleItalic ? "italic"
                : font.style() == QFont::StyleOblique    ? "oblique"
                                                         : "normal"));
    add("font-weight", QLatin1String(font.weight() > QFont::Normal ? "bold" : "normal"));
    add("text-align", QLatin1String(direction == Qt::RightToLeft ? "right" : "left"));
    add("text-position", QStringLiteral("baseline"));
    if (direction == Qt::RightToLeft)
        add("writing-mode", QStringLiteral("rl"));
    return attributes;
}

int TextFieldAccessible::cursorPosition() const
{
    if (QLineEdit *line = lineEdit())
        return toCharacters(line->text(), line->cursorPosition());
    return toCharacters(readable(), plainTextEdit()->textCursor().position());
}

QRect TextFieldAccessible::characterRect(int offset) const
{
    const QString shown = lineEdit() ? lineEdit()->displayText() : readable();
    const int unit = toUnits(shown, offset);
    if (offset < 0 || unit > shown.size())
        return QRect();
    if (unit == shown.size())
        return caretRect(); // where the caret stands after the last character, as a magnifier follows it
    const Range cluster = TextBoundaries::cluster(shown, unit);
    return lineEdit() ? lineEditCharacterRect(cluster.start, cluster.end)
                      : plainTextCharacterRect(cluster.start, cluster.end);
}

// The caret's rectangle at the end of the text, one pixel wide, in screen coordinates.
QRect TextFieldAccessible::caretRect() const
{
    if (QLineEdit *line = lineEdit()) {
        const LineEditLayout placed(line);
        if (!placed.textLine.isValid())
            return QRect();
        const int x = int(std::floor(placed.origin + placed.textLine.cursorToX(int(placed.layout.text().size()))));
        return QRect(line->mapToGlobal(QPoint(x, placed.caret.y())), QSize(1, placed.caret.height()));
    }
    QPlainTextEdit *box = plainTextEdit();
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    const QRect caret = box->cursorRect(cursor);
    return QRect(box->viewport()->mapToGlobal(caret.topLeft()), QSize(1, caret.height()));
}

// The line edit shows its one-line layout scrolled and aligned; LineEditLayout finds where.
QRect TextFieldAccessible::lineEditCharacterRect(int start, int end) const
{
    QLineEdit *line = lineEdit();
    const LineEditLayout placed(line);
    if (!placed.textLine.isValid())
        return QRect();
    const auto [left, right] = horizontalExtent(placed.layout, start, end);
    // Rounded edges: neighbours meet without sharing a pixel, so a point lies in one of them.
    const int x = qRound(placed.origin + left);
    const int width = qMax(1, qRound(placed.origin + right) - x);
    return QRect(line->mapToGlobal(QPoint(x, placed.caret.y())), QSize(width, placed.caret.height()));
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
    const int relative = start - block.position();
    const QTextLine textLine = layout->lineForTextPosition(relative);
    if (!textLine.isValid())
        return QRect();
    QTextCursor cursor(box->document());
    cursor.setPosition(start);
    const QRect caret = box->cursorRect(cursor);
    const qreal origin = caret.x() - textLine.cursorToX(relative);
    const auto [left, right] = horizontalExtent(*layout, relative, qMin(end - block.position(), block.length() - 1));
    // Rounded edges: neighbours meet without sharing a pixel, so a point lies in one of them.
    const int x = qRound(origin + left);
    const int width = qMax(1, qRound(origin + right) - x);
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
    // The character whose box holds the point: the layout names the one under it, or its
    // neighbour where the point lies on their shared edge; none where no character is drawn.
    const QString shown = lineEdit() ? lineEdit()->displayText() : readable();
    int candidate = -1;
    if (QLineEdit *line = lineEdit()) {
        if (!line->rect().contains(line->mapFromGlobal(point)))
            return -1;
        candidate = line->cursorPositionAt(line->mapFromGlobal(point));
    } else {
        QPlainTextEdit *box = plainTextEdit();
        const QPoint local = box->viewport()->mapFromGlobal(point);
        if (!box->viewport()->rect().contains(local))
            return -1;
        candidate = box->cursorForPosition(local).position();
    }
    for (const int unit : { candidate, candidate - 1, candidate + 1 }) {
        if (unit < 0 || unit >= shown.size())
            continue;
        const Range cluster = TextBoundaries::cluster(shown, unit);
        const QRect box = lineEdit() ? lineEditCharacterRect(cluster.start, cluster.end)
                                     : plainTextCharacterRect(cluster.start, cluster.end);
        if (box.contains(point))
            return toCharacters(shown, cluster.start);
    }
    return -1;
}

void TextFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !selectionCount())
        return;
    int start = 0;
    int end = 0;
    if (QLineEdit *line = lineEdit()) {
        start = line->selectionStart();
        end = line->selectionEnd();
    } else {
        const QTextCursor cursor = plainTextEdit()->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
    }
    const QString text = readable();
    *startOffset = toCharacters(text, start);
    *endOffset = toCharacters(text, end);
}

QString TextFieldAccessible::text(int startOffset, int endOffset) const
{
    const QString text = readable();
    if (endOffset == -1)
        endOffset = toCharacters(text, int(text.size()));
    if (startOffset < 0 || startOffset > endOffset)
        return QString();
    const int start = toUnits(text, startOffset);
    return text.mid(start, toUnits(text, endOffset) - start);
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
    if (lineEdit() && lineEdit()->echoMode() != QLineEdit::Normal) {
        *startOffset = *endOffset = -1;
        return QString(); // a hidden text is not spelt out
    }
    if (offset == -2)
        offset = cursorPosition();
    const QString text = readable();
    if (offset >= 0)
        offset = toUnits(text, offset);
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
    const QString found
        = TextBoundaries::item(text, TextBoundaries::Side(side), offset, boundaryType, startOffset, endOffset, lineAt);
    if (*startOffset >= 0)
        *startOffset = toCharacters(text, *startOffset);
    if (*endOffset >= 0)
        *endOffset = toCharacters(text, *endOffset);
    return found;
}

int TextFieldAccessible::characterCount() const
{
    const QString text = readable();
    return toCharacters(text, int(text.size()));
}

void TextFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    if (QLineEdit *line = lineEdit()) {
        line->deselect();
        return;
    }
    QTextCursor cursor = plainTextEdit()->textCursor();
    cursor.clearSelection();
    plainTextEdit()->setTextCursor(cursor);
}

void TextFieldAccessible::setCursorPosition(int position)
{
    const int unit = toUnits(readable(), qBound(0, position, characterCount()));
    if (QLineEdit *line = lineEdit()) {
        line->setCursorPosition(unit);
        return;
    }
    QTextCursor cursor = plainTextEdit()->textCursor();
    cursor.setPosition(unit);
    plainTextEdit()->setTextCursor(cursor);
}

void TextFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const QString text = readable();
    const int count = toCharacters(text, int(text.size()));
    const int start = toUnits(text, qBound(0, startOffset, count));
    const int end = toUnits(text, qBound(0, endOffset == -1 ? count : endOffset, count));
    if (QLineEdit *line = lineEdit()) {
        line->setSelection(start, end - start);
        return;
    }
    QTextCursor cursor = plainTextEdit()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    plainTextEdit()->setTextCursor(cursor);
}

void TextFieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the caret to each end scrolls both into view.
    setCursorPosition(endIndex);
    if (QPlainTextEdit *box = plainTextEdit())
        box->ensureCursorVisible();
    setCursorPosition(startIndex);
    if (QPlainTextEdit *box = plainTextEdit())
        box->ensureCursorVisible();
}

void TextFieldAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextFieldAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TextFieldAccessible::replaceText(int startOffset, int endOffset, const QString &given)
{
    if (widget()->property("readOnly").toBool())
        return;
    const QString text = wholeCharacters(given);
    const QString held = readable();
    const int count = toCharacters(held, int(held.size()));
    const int start = toUnits(held, qBound(0, startOffset, count));
    const int end = toUnits(held, qBound(0, endOffset == -1 ? count : endOffset, count));
    if (QLineEdit *line = lineEdit()) {
        // As an edit of the box's own: its validator takes the text as it takes a paste, Undo
        // takes it back, and the caret ends after it.
        // The user's caret keeps its place among the characters that stay.
        const int caret = line->cursorPosition();
        const int before = int(line->text().size());
        line->setSelection(start, qMax(0, end - start));
        line->insert(text);
        const int inserted = line->cursorPosition();
        if (caret <= start)
            line->setCursorPosition(caret);
        else if (caret >= end)
            line->setCursorPosition(caret + int(line->text().size()) - before);
        else
            line->setCursorPosition(inserted);
        return;
    }
    // As an edit of the box's own, which Undo takes back, filtered as a paste is.
    QTextCursor cursor(plainTextEdit()->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(MultiLineTextBox::showable(text));
}
