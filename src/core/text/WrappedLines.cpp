#include "WrappedLines.h"

#include "CharWidths.h"

#include <QChar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A blank lets the line break after it and hangs past the line's end; a no-break space is a
// letter like any other.
bool isBlank(char32_t c)
{
    if (c == u' ' || c == u'\t')
        return true;
    if (c < 0x80)
        return false;
    return QChar::category(c) == QChar::Separator_Space && QChar::decompositionTag(c) != QChar::NoBreak;
}

// Characters that belong to the one before them and never begin a line: combining marks
// (variation selectors among them), the zero-width joiner and skin-tone modifiers.
bool continuesCluster(char32_t c)
{
    if (c < 0x300)
        return false;
    return QChar::isMark(c) || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF);
}

} // namespace

WrappedLines::WrappedLines()
    : m_starts { 0 }
{
}

template <typename Stop>
void WrappedLines::wrap(
    QStringView text, qsizetype from, const CharWidths &widths, std::vector<qsizetype> &out, Stop stop) const
{
    const qreal width = m_width > 0 ? m_width : std::numeric_limits<qreal>::infinity();
    const qreal tab = widths.tabDistance() > 0 ? widths.tabDistance() : 1;
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();

    out.push_back(from);
    qsizetype lineStart = from;
    qsizetype i = from;
    qreal x = 0;
    qsizetype breakAt = -1; // the latest place after blanks where the line may break
    qsizetype clusterStart = from;
    bool afterBlank = false;
    bool afterJoiner = false;
    const auto beginLine = [&](qsizetype at) {
        lineStart = i = clusterStart = at;
        x = 0;
        breakAt = -1;
        afterBlank = afterJoiner = false;
    };

    while (i < size) {
        char32_t c = data[i];
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
            c = QChar::surrogateToUcs4(data[i], data[i + 1]);
            units = 2;
        }
        if (c == u'\n') {
            if (stop(i + 1))
                return;
            out.push_back(i + 1);
            beginLine(i + 1);
            continue;
        }
        if (isBlank(c)) {
            x = c == u'\t' ? (std::floor(x / tab) + 1) * tab : x + widths.advance(c);
            afterBlank = true;
            afterJoiner = false;
            i += units;
            continue;
        }
        if (afterBlank) {
            breakAt = i;
            afterBlank = false;
        }
        const bool joined = afterJoiner || continuesCluster(c);
        afterJoiner = c == 0x200D;
        if (!joined)
            clusterStart = i;
        const qreal advance = widths.advance(c);
        if (x + advance > width && clusterStart > lineStart) {
            const qsizetype next = breakAt > lineStart ? breakAt : clusterStart;
            if (stop(next))
                return;
            out.push_back(next);
            beginLine(next);
            continue;
        }
        x += advance;
        i += units;
    }
}

void WrappedLines::layOut(QStringView text, qreal width, const CharWidths &widths)
{
    m_width = width;
    m_length = text.size();
    m_starts.clear();
    wrap(text, 0, widths, m_starts, [](qsizetype) { return false; });
}

void WrappedLines::update(
    QStringView text, qsizetype start, qsizetype removed, qsizetype inserted, const CharWidths &widths)
{
    const qsizetype delta = inserted - removed;
    // The line that holds the edit, and the two before it in the same paragraph: a word made
    // shorter may now fit at the end of the line before; and a character at a line's start may be
    // the one that did not fit on the line two above, which broke that line before a word too
    // long for the line between.
    qsizetype first = lineOf(start);
    for (int back = 0; back < 2 && first > 0 && text.at(m_starts[size_t(first)] - 1) != u'\n'; ++back)
        --first;

    // Old line starts after the edit are where the new breaks may meet the old ones again: from
    // a line start on, the lines depend only on the text that follows it, which is unchanged.
    auto old = std::lower_bound(m_starts.begin(), m_starts.end(), start + removed);
    std::vector<qsizetype> fresh;
    bool met = false;
    m_length = text.size();
    wrap(text, m_starts[size_t(first)], widths, fresh, [&](qsizetype lineStart) {
        while (old != m_starts.end() && *old + delta < lineStart)
            ++old;
        met = old != m_starts.end() && *old + delta == lineStart;
        return met;
    });

    std::vector<qsizetype> starts;
    starts.reserve(size_t(first) + fresh.size() + size_t(met ? m_starts.end() - old : 0));
    starts.insert(starts.end(), m_starts.begin(), m_starts.begin() + first);
    starts.insert(starts.end(), fresh.begin(), fresh.end());
    if (met) {
        for (; old != m_starts.end(); ++old)
            starts.push_back(*old + delta);
    }
    m_starts = std::move(starts);
}

qsizetype WrappedLines::next(qsizetype line) const
{
    return line + 1 < count() ? m_starts[size_t(line + 1)] : m_length;
}

qsizetype WrappedLines::lineOf(qsizetype position) const
{
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), position);
    return std::max<qsizetype>(0, (after - m_starts.begin()) - 1);
}
