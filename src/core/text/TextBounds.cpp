/*
 * Finds caret stops and word bounds in UTF-16 text. nextCharacter and previousCharacter step over
 * whole characters, using belongsBefore to keep surrogate pairs and joining characters together.
 * nextStart, previousStart and around group code units into runs of blanks, word characters and
 * others by classOf. Each function first clamps the position into the text, so positions out of
 * range are accepted.
 */
#include "TextBounds.h"

#include <QChar>

namespace TextBounds {

namespace {

enum class Class { Blank, Word, Other };

Class classOf(QChar c)
{
    if (c.isSpace())
        return Class::Blank;
    // Both surrogate halves count as word characters, so a character outside the BMP does not
    // break a word's run.
    if (c.isLetterOrNumber() || c.isMark() || c.category() == QChar::Punctuation_Connector || c.isSurrogate())
        return Class::Word;
    return Class::Other;
}

// Whether the code unit at `i` goes with the one before it: the second half of a surrogate pair,
// or a character that joins the one before.
bool belongsBefore(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    // The unit after 0x200D always stays with it, whatever that unit is, so a joined sequence
    // moves as one.
    if (i > 0 && text.at(i - 1).unicode() == 0x200D)
        return true;
    if (c.isLowSurrogate())
        return i > 0 && text.at(i - 1).isHighSurrogate();
    // A high surrogate asks joinsPrevious about the whole code point it forms with its low
    // partner.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return joinsPrevious(QChar::surrogateToUcs4(c, text.at(i + 1)));
    return joinsPrevious(c.unicode());
}

} // namespace

bool joinsPrevious(char32_t character)
{
    // Values below 0x300 return false without asking QChar.
    if (character < 0x300)
        return false;
    return QChar::isMark(character) || character == 0x200D || (character >= 0x1F3FB && character <= 0x1F3FF);
}

qsizetype nextCharacter(QStringView text, qsizetype position)
{
    const qsizetype size = text.size();
    qsizetype i = qBound<qsizetype>(0, position, size);
    // Takes one unit, then every unit that belongs before, so from the start of a surrogate pair
    // the result is two further on.
    if (i < size)
        ++i;
    while (i < size && belongsBefore(text, i))
        ++i;
    return i;
}

qsizetype previousCharacter(QStringView text, qsizetype position)
{
    qsizetype i = qBound<qsizetype>(0, position, text.size());
    // Steps back until it reaches a unit that does not belong before, which is where the character
    // starts; index 0 is always a stop.
    if (i > 0)
        --i;
    while (i > 0 && belongsBefore(text, i))
        --i;
    return i;
}

qsizetype nextStart(QStringView text, qsizetype position)
{
    const qsizetype size = text.size();
    qsizetype i = qBound<qsizetype>(0, position, size);
    if (i < size) {
        const Class run = classOf(text.at(i));
        // From a blank, only the blanks are skipped; otherwise the rest of the run is skipped
        // first, so in "ab, cd" from 0 the result is 2, the comma.
        if (run != Class::Blank) {
            while (i < size && classOf(text.at(i)) == run)
                ++i;
        }
    }
    while (i < size && classOf(text.at(i)) == Class::Blank)
        ++i;
    return i;
}

qsizetype previousStart(QStringView text, qsizetype position)
{
    qsizetype i = qBound<qsizetype>(0, position, text.size());
    // Blanks before the position are skipped first and then the whole run before them, so from the
    // end of "ab  " the result is 0.
    while (i > 0 && classOf(text.at(i - 1)) == Class::Blank)
        --i;
    if (i > 0) {
        const Class run = classOf(text.at(i - 1));
        while (i > 0 && classOf(text.at(i - 1)) == run)
            --i;
    }
    return i;
}

std::pair<qsizetype, qsizetype> around(QStringView text, qsizetype position)
{
    const qsizetype size = text.size();
    if (size == 0)
        return { 0, 0 };
    // Clamped to the last unit, so a click past the end selects the final word.
    qsizetype at = qBound<qsizetype>(0, position, size - 1);
    // At a word's end the click belongs to the word, not to the blank after it.
    if (at > 0 && classOf(text.at(at)) == Class::Blank && classOf(text.at(at - 1)) != Class::Blank)
        --at;
    // A newline selects nothing and gives an empty range at its position.
    if (text.at(at) == QLatin1Char('\n'))
        return { at, at };
    const Class run = classOf(text.at(at));
    qsizetype first = at;
    qsizetype last = at + 1;
    // A run never crosses a newline, although classOf counts a newline as blank.
    const auto same = [&](qsizetype i) { return classOf(text.at(i)) == run && text.at(i) != QLatin1Char('\n'); };
    while (first > 0 && same(first - 1))
        --first;
    while (last < size && same(last))
        ++last;
    return { first, last };
}

} // namespace TextBounds
