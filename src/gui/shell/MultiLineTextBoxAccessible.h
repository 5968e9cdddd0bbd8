/*
 * Declares the screen-reader view of a MultiLineTextBox, one object that is the widget's
 * accessible entry and also both of Qt's text interfaces: one for reading and selecting, one for
 * editing. Every text method works in character offsets into the box's text. The private box()
 * gives the widget they read and change, and shownLine splits that text into the lines the box
 * displays, for questions about line boundaries.
 */
#pragma once

#include <QAccessibleWidget>

class MultiLineTextBox;

// What a screen reader finds in a multi-line text box: editable text, read and changed through
// Qt's text interfaces, with the lines as the box shows them.
class MultiLineTextBoxAccessible : public QAccessibleWidget,
                                   public QAccessibleTextInterface,
                                   public QAccessibleEditableTextInterface {
public:
    explicit MultiLineTextBoxAccessible(MultiLineTextBox *box);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // Text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    // As in QAccessibleTextInterface, the item found is returned and its bounds come back through
    // startOffset and endOffset.
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Editable text
    void deleteText(int startOffset, int endOffset) override;
    // Editing through these goes into the box's text at the given offsets.
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    // The widget this object was made for, typed as the box; every text method reads and changes
    // it through this.
    MultiLineTextBox *box() const;
    // The shown line `line`, with where it begins and ends.
    QString shownLine(qsizetype line, int *startOffset, int *endOffset) const;
};
