#include "WrappedLines.h"

#include "CharWidths.h"
#include "TextBounds.h"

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

// The most code units a line holds whatever their widths.
constexpr qsizetype longestLine = 1000;

} // namespace

WrappedLines::WrappedLines()
    : m_lines { Line { 0, 1 } }
{
}

template <typename Stop>
void WrappedLines::wrap(
    QStringView text, qsizetype from, const CharWidths &widths, std::vector<Line> &out, Stop stop) const
{
    const qreal width = m_width > 0 ? m_width : std::numeric_limits<qreal>::infinity();
    const qreal tab = widths.tabDistance() > 0 ? widths.tabDistance() : 1;
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();

    out.push_back(Line { from, 0 });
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

    // Ends the line where its last character looked at ends, and begins the next one at `next`
    // unless that is where the old lines are met again.
    const auto endLine = [&](qsizetype reach, qsizetype next) {
        out.back().reach = reach;
        if (stop(next))
            return true;
        out.push_back(Line { next, 0 });
        beginLine(next);
        return false;
    };

    // Where the text looked at to place character `at` ends: the character, and the code unit after
    // a high surrogate, looked at to pair it.
    const auto reachOf = [&](qsizetype at) { return at + (QChar::isHighSurrogate(data[at]) && at + 1 < size ? 2 : 1); };

    while (i < size) {
        char32_t c = data[i];
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
            c = QChar::surrogateToUcs4(data[i], data[i + 1]);
            units = 2;
        }
        if (c == u'\n') {
            if (endLine(i + 1, i + 1))
                return;
            continue;
        }
        // Characters of no width (joiners, marks on one letter) never fill a line; past this many a
        // line ends anyway, so that no shown line grows without bound.
        if (i - lineStart >= longestLine) {
            if (endLine(reachOf(i), i))
                return;
            continue;
        }
        if (isBlank(c)) {
            const qreal after = c == u'\t' ? (std::floor(x / tab) + 1) * tab : x + widths.advance(c);
            // Blanks hang past the line's end, but by no more than another line's width: a run of
            // thousands of them still wraps, and no shown line grows without bound.
            if (after > 2 * width && i > lineStart) {
                if (endLine(reachOf(i), i))
                    return;
                continue;
            }
            x = after;
            afterBlank = true;
            afterJoiner = false;
            i += units;
            continue;
        }
        if (afterBlank) {
            breakAt = i;
            afterBlank = false;
        }
        const bool joined = afterJoiner || TextBounds::joinsPrevious(c);
        afterJoiner = c == 0x200D;
        if (!joined)
            clusterStart = i;
        const qreal advance = widths.advance(c);
        if (x + advance > width && clusterStart > lineStart) {
            if (endLine(reachOf(i), breakAt > lineStart ? breakAt : clusterStart))
                return;
            continue;
        }
        x += advance;
        i += units;
    }
    // The last line takes in whatever is added at the text's end.
    out.back().reach = size + 1;
}

void WrappedLines::layOut(QStringView text, qreal width, const CharWidths &widths)
{
    m_width = width;
    m_length = text.size();
    m_lines.clear();
    wrap(text, 0, widths, m_lines, [](qsizetype) { return false; });
}

void WrappedLines::update(
    QStringView text, qsizetype start, qsizetype removed, qsizetype inserted, const CharWidths &widths)
{
    const qsizetype delta = inserted - removed;
    // The first line whose breaking looked at the changed text: the line that holds the edit, or
    // one before it in the same paragraph that measured past its own end to decide where to break.
    qsizetype first = lineOf(start);
    for (qsizetype line = first - 1; line >= 0; --line) {
        if (text.at(m_lines[size_t(line + 1)].start - 1) == u'\n')
            break;
        if (m_lines[size_t(line)].reach > start)
            first = line;
    }

    // Old lines after the edit are where the new breaks may meet the old ones again: from a line
    // start on, the lines depend only on the text that follows it, which is unchanged.
    auto old = std::lower_bound(m_lines.begin(), m_lines.end(), start + removed,
        [](const Line &line, qsizetype position) { return line.start < position; });
    std::vector<Line> fresh;
    bool met = false;
    m_length = text.size();
    wrap(text, m_lines[size_t(first)].start, widths, fresh, [&](qsizetype lineStart) {
        while (old != m_lines.end() && old->start + delta < lineStart)
            ++old;
        met = old != m_lines.end() && old->start + delta == lineStart;
        return met;
    });

    std::vector<Line> lines;
    lines.reserve(size_t(first) + fresh.size() + size_t(met ? m_lines.end() - old : 0));
    lines.insert(lines.end(), m_lines.begin(), m_lines.begin() + first);
    lines.insert(lines.end(), fresh.begin(), fresh.end());
    if (met) {
        for (; old != m_lines.end(); ++old)
            lines.push_back(Line { old->start + delta, old->reach + delta });
    }
    m_lines = std::move(lines);
}

qsizetype WrappedLines::next(qsizetype line) const
{
    return line + 1 < count() ? m_lines[size_t(line + 1)].start : m_length;
}

qsizetype WrappedLines::lineOf(qsizetype position) const
{
    const auto after = std::upper_bound(
        m_lines.begin(), m_lines.end(), position, [](qsizetype at, const Line &line) { return at < line.start; });
    return std::max<qsizetype>(0, (after - m_lines.begin()) - 1);
}
