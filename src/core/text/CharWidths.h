#pragma once

#include <QtGlobal>

// How wide characters are, in whatever unit the lines are measured in: the window layer answers
// from its font, tests from a fixed table.
class CharWidths {
public:
    virtual ~CharWidths() = default;

    // The advance of one character (a code point); a combining mark may answer 0.
    virtual qreal advance(char32_t character) const = 0;
    // The distance between tab stops; a tab moves on to the next one.
    virtual qreal tabDistance() const = 0;
};
