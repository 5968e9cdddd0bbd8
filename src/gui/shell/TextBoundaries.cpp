#include "TextBoundaries.h"

#include <QTextBoundaryFinder>

namespace {

// Where one item of a text ends and the next begins. For words that is the start or end of a word,
// so the blanks and marks between two words are one item; for characters and sentences it is
// every boundary the finder reports. The text's start and end always count, which ends each walk.
class ItemBoundaries {
public:
    ItemBoundaries(const QString &text, QTextBoundaryFinder::BoundaryType type)
        : m_finder(type, text)
        , m_words(type == QTextBoundaryFinder::Word)
        , m_length(text.size())
    {
    }

    // The last boundary at or before position, for 0 <= position <= length.
    int atOrBefore(int position)
    {
        m_finder.setPosition(position);
        while (!counts())
            m_finder.toPreviousBoundary();
        return int(m_finder.position());
    }

    // The first boundary after position, for 0 <= position < length.
    int after(int position)
    {
        m_finder.setPosition(position);
        do
            m_finder.toNextBoundary();
        while (!counts());
        return int(m_finder.position());
    }

private:
    bool counts() const
    {
        const qsizetype position = m_finder.position();
        if (position <= 0 || position >= m_length)
            return true;
        if (!m_finder.isAtBoundary())
            return false;
        return !m_words
            || (m_finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
    }

    QTextBoundaryFinder m_finder;
    bool m_words;
    qsizetype m_length;
};

} // namespace

namespace TextBoundaries {

QString item(
    const QString &text, Side side, int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset)
{
    *startOffset = *endOffset = -1;
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return QString();

    QTextBoundaryFinder::BoundaryType kind;
    switch (type) {
    case QAccessible::CharBoundary:
        kind = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        kind = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        kind = QTextBoundaryFinder::Sentence;
        break;
    default:
        *startOffset = side == Side::After ? length : 0;
        *endOffset = side == Side::Before ? 0 : length;
        return side == Side::At ? text : QString();
    }

    ItemBoundaries boundaries(text, kind);
    int start = offset;
    int end = offset;
    switch (side) {
    case Side::At:
        // Right after typing the caret stands at the end: the word or sentence is the one that ends
        // there. No character stands there.
        if (offset == length && length > 0 && kind != QTextBoundaryFinder::Grapheme)
            --offset;
        if (offset < length) {
            start = boundaries.atOrBefore(offset);
            end = boundaries.after(offset);
        }
        break;
    case Side::Before:
        end = boundaries.atOrBefore(offset);
        start = end > 0 ? boundaries.atOrBefore(end - 1) : end;
        break;
    case Side::After:
        start = offset < length ? boundaries.after(offset) : length;
        end = start < length ? boundaries.after(start) : start;
        break;
    }
    *startOffset = start;
    *endOffset = end;
    return text.mid(start, end - start);
}

} // namespace TextBoundaries
