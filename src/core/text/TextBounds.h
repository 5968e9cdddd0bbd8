#pragma once

#include <QStringView>

#include <utility>

// Where the caret goes with Left and Right (over a character and the marks on it), with Ctrl+Left
// and Ctrl+Right (from word to word), and which word a double click selects. A word is a run of letters, digits, marks
// and connectors ("_"); a run of other visible characters counts as a word of its own; blanks and line breaks lie
// between words.
namespace TextBounds {

// Whether a character goes with the one before it and never stands alone: a combining mark
// (variation selectors among them), the zero-width joiner or a skin-tone modifier. The character
// after a joiner goes with it too.
bool joinsPrevious(char32_t character);

// The caret position after the character at `position` and any marks on it, or the text's end.
qsizetype nextCharacter(QStringView text, qsizetype position);
// The caret position before the character that ends at `position`, with its marks.
qsizetype previousCharacter(QStringView text, qsizetype position);

// The start of the next word after `position`, or the text's end.
qsizetype nextStart(QStringView text, qsizetype position);
// The start of the word before `position` (or the one it is in), or 0.
qsizetype previousStart(QStringView text, qsizetype position);
// The word or run of blanks around `position`: [first, second).
std::pair<qsizetype, qsizetype> around(QStringView text, qsizetype position);

} // namespace TextBounds
