#pragma once

#include <QAccessibleWidget>
#include <QtGlobal>

class QLineEdit;
class QPlainTextEdit;
class QString;

// Workaround for Qt 6.4 to 6.8 (checked against 6.4.2 and 6.8.2): one text interface for both kinds of text box,
// the one-line QLineEdit and the multi-line QPlainTextEdit, as screen readers and magnifiers read
// them. Qt's own interfaces for these boxes are private and cannot be extended; in Qt 6.4:
//  - the line edit's word and sentence questions fall to QAccessibleTextInterface's default,
//    which loops for good at the end of the text ("hello world" at 11) and counts a blank or a
//    full stop as a word;
//  - the line edit places characters by adding font advances to the caret, so right-to-left and
//    mixed text is reported tens of pixels away from where it is drawn;
//  - the plain text box answers "before" with the item at the offset, clamps offsets past the end
//    to the last item, splits surrogate pairs, and its text-removed events carry blanks instead
//    of the removed text (QWidgetTextControl does not keep it);
//  - both count offsets in UTF-16 code units, which the AT-SPI bridge passes on unconverted,
//    where readers count characters (code points): after an emoji every offset is off by one;
//  - neither places the end of the text (where the caret stands while typing), and offset-at-point
//    gives the nearest caret position rather than the character under the point.
// Here every offset a reader gives or gets is in characters. Boundaries come from TextBoundaries,
// character extents from Qt's own text layout of the box, and the events that tell of changes
// from TextChangeTeller (which keeps the text readers were told). This goes when the oldest
// Qt the program builds with answers tst_textfieldaccessible with its own interfaces: the
// factory installs it only below the version in TextFieldAccessible::neededBefore, so building
// with a newer Qt runs those tests against Qt's interfaces; raise the version if they fail.
class TextFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface,
                            public QAccessibleValueInterface {
public:
    // The first Qt version that may no longer need this: tests decide (see above). Qt 6.4.2 and
    // 6.8.2 both need it: Qt 6.8's own interfaces still give wrong items and hang at the end of a
    // line edit's text (docs/text-access.md).
    static constexpr int neededBefore = QT_VERSION_CHECK(6, 9, 0);

    // For a QLineEdit or a QPlainTextEdit.
    explicit TextFieldAccessible(QWidget *field);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint &point) const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    int characterCount() const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

    // QAccessibleValueInterface, for a field that holds a whole number (setNumberRange). Setting
    // a value outside the range sets the nearest end of it.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // Marks a one-line field as holding a whole number from minimum to maximum: readers then get
    // its value (and may set it) besides its text.
    static void setNumberRange(QLineEdit *field, int minimum, int maximum);
    static bool holdsNumber(const QWidget *field);

    // The text a plain text box holds: one UTF-16 code unit per position of its caret, a line
    // break as "\n". Readers count it in characters (code points).
    static QString plainText(const QPlainTextEdit *box);

private:
    QLineEdit *lineEdit() const;
    QPlainTextEdit *plainTextEdit() const;
    // The text as readers may read it: empty for a hidden (password) one. readable() is what a
    // reader asks for, heldText() what the box holds.
    QString readable() const;
    QString heldText() const;
    QString item(
        int side, int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const;
    QRect caretRect() const;
    QRect lineEditCharacterRect(int start, int end) const;
    QRect plainTextCharacterRect(int start, int end) const;
};
