#include "TextBoundaries.h"

#include <QTextBoundaryFinder>

namespace {

using TextBoundaries::Range;

// Words and sentences are found in a stretch of this many UTF-16 code units either side of the
// offset, so a question about a megabyte paragraph reads a few kilobytes of it; a longer word or
// sentence is cut at the stretch's edge.
constexpr int reach = 4096;
// Grapheme clusters are short: a stretch of this much holds any real one.
constexpr int clusterReach = 64;

// The part of text around offset that the finder reads, never splitting a surrogate pair.
struct Stretch {
    Stretch(QStringView text, int offset, int wide)
    {
        const int length = int(text.size());
        start = qMax(0, offset - wide);
        end = qMin(length, offset + wide);
        while (start > 0 && text[start].isLowSurrogate())
            --start;
        while (end < length && text[end].isLowSurrogate())
            ++end;
        atTextStart = start == 0;
        atTextEnd = end == length;
        part = text.mid(start, end - start);
    }
    int start;
    int end;
    bool atTextStart;
    bool atTextEnd;
    QStringView part;
};

// Whether a word begins with the character at position: neither a blank nor a punctuation mark.
bool beginsWord(QStringView text, int position)
{
    char32_t c = text[position].unicode();
    if (text[position].isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate())
        c = QChar::surrogateToUcs4(text[position], text[position + 1]);
    if (QChar::isSpace(c))
        return false;
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
        return false;
    default:
        return true;
    }
}

// The piece of the kind (a grapheme cluster or a sentence) holding position (0 <= position <
// length), as QTextBoundaryFinder finds it within `reachOf` of it.
Range pieceAt(QTextBoundaryFinder::BoundaryType type, int reachOf, QStringView text, int position)
{
    const Stretch stretch(text, position, reachOf);
    QTextBoundaryFinder finder(type, stretch.part.data(), int(stretch.part.size()));
    finder.setPosition(position - stretch.start);
    const int start = finder.isAtBoundary() ? int(finder.position()) : int(finder.toPreviousBoundary());
    finder.setPosition(position - stretch.start);
    const qsizetype next = finder.toNextBoundary();
    return { stretch.start + qMax(0, start), next < 0 ? stretch.end : stretch.start + int(next) };
}

// The word holding position (0 <= position < length).
Range wordAt(QStringView text, int position)
{
    const Stretch stretch(text, position, reach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, stretch.part.data(), int(stretch.part.size()));
    const int local = position - stretch.start;
    const int size = int(stretch.part.size());
    auto startsWord = [&](int at) {
        finder.setPosition(at);
        return finder.isAtBoundary() && beginsWord(stretch.part, at);
    };
    int start = local;
    while (start > 0 && !startsWord(start))
        --start;
    // What comes before the first word belongs to it: the first word's start is no boundary.
    const bool leading = start == 0 && stretch.atTextStart && !beginsWord(stretch.part, 0);
    if (start > 0 && stretch.atTextStart) {
        int earlier = start - 1;
        while (earlier > 0 && !startsWord(earlier))
            --earlier;
        if (earlier == 0 && !beginsWord(stretch.part, 0))
            start = 0;
    }
    int end = local + 1;
    while (end < size && !startsWord(end))
        ++end;
    if (leading && end < size) {
        ++end;
        while (end < size && !startsWord(end))
            ++end;
    }
    return { stretch.start + start, stretch.start + end };
}

// The paragraph holding position (0 <= position <= length), with its line break.
Range paragraphAt(QStringView text, int position)
{
    const int start = position == 0 ? 0 : int(text.lastIndexOf(QLatin1Char('\n'), position - 1)) + 1;
    const qsizetype brk = text.indexOf(QLatin1Char('\n'), position);
    return { start, brk < 0 ? int(text.size()) : int(brk) + 1 };
}

// The item of the kind holding offset (0 <= offset <= length).
Range itemAt(QStringView text, int offset, QAccessible::TextBoundaryType type, const TextBoundaries::LineAt &lineAt)
{
    const int length = int(text.size());
    switch (type) {
    case QAccessible::CharBoundary:
        return offset < length ? pieceAt(QTextBoundaryFinder::Grapheme, clusterReach, text, offset)
                               : Range { length, length };
    case QAccessible::WordBoundary:
        return length == 0 ? Range { 0, 0 } : wordAt(text, qMin(offset, length - 1));
    case QAccessible::SentenceBoundary:
        return length == 0 ? Range { 0, 0 }
                           : pieceAt(QTextBoundaryFinder::Sentence, reach, text, qMin(offset, length - 1));
    case QAccessible::LineBoundary:
        if (lineAt)
            return lineAt(offset);
        return paragraphAt(text, offset);
    case QAccessible::ParagraphBoundary:
        return paragraphAt(text, offset);
    default:
        return { 0, length };
    }
}

} // namespace

namespace TextBoundaries {

Range cluster(QStringView text, int position)
{
    return pieceAt(QTextBoundaryFinder::Grapheme, clusterReach, text, position);
}

namespace {

bool pairAt(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

} // namespace

int toUnits(QStringView text, int characters)
{
    if (characters <= 0)
        return characters;
    qsizetype unit = 0;
    int counted = 0;
    while (counted < characters && unit < text.size()) {
        unit += pairAt(text, unit) ? 2 : 1;
        ++counted;
    }
    return int(unit) + (characters - counted);
}

int toCharacters(QStringView text, int units)
{
    if (units <= 0)
        return units;
    const qsizetype end = qMin<qsizetype>(units, text.size());
    int characters = 0;
    for (qsizetype unit = 0; unit < end; ++unit) {
        if (pairAt(text, unit))
            ++unit;
        ++characters;
    }
    return characters + (units > text.size() ? int(units - text.size()) : 0);
}

QString item(QStringView text, Side side, int offset, QAccessible::TextBoundaryType type, int *startOffset,
    int *endOffset, const LineAt &lineAt)
{
    *startOffset = *endOffset = -1;
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return QString();

    Range range = itemAt(text, offset, type, lineAt);
    const bool whole = type == QAccessible::NoBoundary;
    switch (side) {
    case Side::At:
        break;
    case Side::Before:
        if (range.start <= 0 || whole) {
            range = { qMax(0, range.start), qMax(0, range.start) };
        } else {
            const int end = range.start;
            range = itemAt(text, end - 1, type, lineAt);
            range.end = end;
        }
        break;
    case Side::After:
        if (range.end >= length || whole) {
            range = { length, length };
        } else {
            const int start = range.end;
            range = itemAt(text, start, type, lineAt);
            range.start = start;
        }
        break;
    }
    *startOffset = range.start;
    *endOffset = range.end;
    return text.mid(range.start, range.end - range.start).toString();
}

} // namespace TextBoundaries
