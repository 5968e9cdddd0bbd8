#pragma once

#include <QAccessible>
#include <QString>

// Workaround for Qt 6.4: the character, word or sentence a screen reader asks for, found with
// QTextBoundaryFinder. Qt's default QAccessibleTextInterface::textAtOffset (and the "after" form)
// loops for good when asked for a word or sentence at the end of a text, the very question a
// reader asks after each typed letter; the text interfaces of our own controls answer from here.
namespace TextBoundaries {

enum class Side { Before, At, After };

// The item of the given kind at, before or after offset in text, with its start and end offsets;
// -1 stands for the text's end. Lines, paragraphs and the rest are the whole text, with nothing
// before or after it. At the end of the text the word or sentence is the one that ends there.
// An offset outside the text gives an empty item at -1, -1; a missing item an empty one at offset.
QString item(
    const QString &text, Side side, int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset);

} // namespace TextBoundaries
