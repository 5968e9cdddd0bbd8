#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

// Workaround for Qt 6.4 (see TextFieldAccessible.h): the character, word, sentence, line or
// paragraph a screen reader asks for, as AT-SPI means them.
//  - A character is a grapheme cluster (a letter with its marks, an emoji with its modifiers and
//    joiners, a surrogate pair), never a part of one.
//  - A word runs from the start of one word to the start of the next, so it holds the blanks and
//    marks that follow it: "Hello world. Two" is "Hello ", "world. ", "Two". A blank or a mark is
//    never a word of its own; what comes before the first word belongs to it. Each emoji or other
//    symbol counts as a word.
//  - A sentence holds the blanks that follow it; a paragraph and a line hold their line break.
// Before and After give the neighbours of the item At the offset, and nothing before the first
// item or after the last.
namespace TextBoundaries {

enum class Side { Before, At, After };

struct Range {
    int start;
    int end;
};

// The visual line holding a position of the text (0 <= position <= length). Without one, the
// lines are the paragraphs.
using LineAt = std::function<Range(int position)>;

// The item of the given kind at, before or after offset in text, with its start and end offsets;
// -1 stands for the text's end. At the end of the text the word or sentence is the one that ends
// there (where a reader asks right after typing); no character stands there. Lines, paragraphs
// and the rest are the whole text, or what lineAt says. An offset outside the text gives an empty
// item at -1, -1; a missing neighbour an empty one where it would begin.
QString item(QStringView text, Side side, int offset, QAccessible::TextBoundaryType type, int *startOffset,
    int *endOffset, const LineAt &lineAt = {});

// The grapheme cluster holding position (0 <= position < length).
Range cluster(QStringView text, int position);

// Readers count offsets in characters (code points), QString in UTF-16 code units, where a
// character beyond the Basic Multilingual Plane (an emoji, U+1D49C) takes two. toUnits gives the
// code unit where a character offset begins, toCharacters the characters before a code unit (a
// unit inside a pair counts its pair as before it). Offsets before 0 stay as they are; offsets
// past the end stay as far past it in either count.
int toUnits(QStringView text, int characters);
int toCharacters(QStringView text, int units);

} // namespace TextBoundaries
