#pragma once

#include <QStringView>

#include <vector>

class CharWidths;

// Where a text's lines begin when it is shown in lines of a given width. A line break ("\n") always
// ends a line; a paragraph longer than the width breaks after the last blank that fits, and a word
// longer than a whole line breaks where the line is full. Blanks at a line's end hang past it, up
// to another line's width; and no line holds more than 1,000 code units, however narrow they are.
//
// Measuring goes character by character, so laying out a text costs its length once, and after an
// edit only the lines from the first one that looked at the change to the point where the old
// breaks come back are laid out again.
class WrappedLines {
public:
    WrappedLines();

    // Lays the whole text out afresh, for lines of the given width.
    void layOut(QStringView text, qreal width, const CharWidths &widths);
    // After the characters [start, start + removed) of the old text were replaced by `inserted` new
    // ones: lays out again what the change touches. `text` is the new text.
    void update(QStringView text, qsizetype start, qsizetype removed, qsizetype inserted, const CharWidths &widths);

    qreal width() const { return m_width; }
    qsizetype count() const { return qsizetype(m_lines.size()); }
    // Where line `line` begins.
    qsizetype start(qsizetype line) const { return m_lines[size_t(line)].start; }
    // Where the next line begins, or the text's length after the last line; a line ended by a line
    // break holds it.
    qsizetype next(qsizetype line) const;
    // The line that shows the caret at `position` (a caret between two wrapped lines shows at the
    // start of the lower one).
    qsizetype lineOf(qsizetype position) const;

private:
    struct Line {
        qsizetype start;
        // Where the text looked at to end this line ends: the line break, or the character that no
        // longer fitted. A change before this point may move the line's end.
        qsizetype reach;
    };

    // Wraps from `from`, which begins a line, appending lines to `out` until the text ends or
    // `stop` answers true for a new line start.
    template <typename Stop>
    void wrap(QStringView text, qsizetype from, const CharWidths &widths, std::vector<Line> &out, Stop stop) const;

    std::vector<Line> m_lines;
    qsizetype m_length = 0;
    qreal m_width = 0;
};
