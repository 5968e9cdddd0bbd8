// Feeds arbitrary edits to a text and checks that the lines laid out again from each edit are the
// lines of the whole text laid out afresh, whatever the characters: blanks, marks, joiners, pairs
// and lone halves of surrogate pairs, line breaks and zero-width characters.

#include "core/text/CharWidths.h"
#include "core/text/WrappedLines.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

// Widths from 0 to 6 units, so that zero-width characters and wide ones meet.
class VariedWidths : public CharWidths {
public:
    qreal advance(char32_t character) const override { return character % 7; }
    qreal tabDistance() const override { return 5; }
};

// The pieces an edit inserts, chosen by a byte.
const char16_t *const pieces[] = { u"a", u"bc", u" ", u"\t", u"\n", u"\u0301", u"\u200D", u"\u00A0", u"\u3000",
    u"\U0001F600", u"\xD83D", u"\xDE00", u"\U0001F3FB", u"wordwordword", u"\u05D0\u05D1" };

bool sameLines(const WrappedLines &one, const WrappedLines &other)
{
    if (one.count() != other.count())
        return false;
    for (qsizetype line = 0; line < one.count(); ++line) {
        if (one.start(line) != other.start(line))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const VariedWidths widths;
    const qreal width = data[0] % 40;
    QString text;
    WrappedLines lines;
    lines.layOut(text, width, widths);
    // Each edit takes four bytes: where, how much to remove, and two pieces to insert.
    for (size_t at = 1; at + 4 <= size; at += 4) {
        const qsizetype start = qsizetype(data[at]) * (text.size() + 1) / 256;
        const qsizetype removed = std::min<qsizetype>(data[at + 1] % 9, text.size() - start);
        QString inserted;
        for (size_t piece = at + 2; piece < at + 4; ++piece) {
            if (data[piece] < 2 * std::size(pieces))
                inserted += QString::fromUtf16(pieces[data[piece] % std::size(pieces)]);
        }
        text.replace(start, removed, inserted);
        lines.update(text, start, removed, inserted.size(), widths);

        WrappedLines fresh;
        fresh.layOut(text, width, widths);
        if (!sameLines(lines, fresh) || lines.next(lines.count() - 1) != text.size())
            std::abort();
    }
    return 0;
}
