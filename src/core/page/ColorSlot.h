#pragma once

#include "Channels.h"

#include <QString>

#include <array>

// One BODY colour as its channels; its hex text, the only part that reaches the HTML, is
// derived from them.
struct ColorSlot {
    Channels channels;

    // "#" and two upper-case hexadecimal digits each for red, green and blue.
    QString hex() const;
};

// The five slots at their start colours, in the order of SlotId.
std::array<ColorSlot, 5> startColors();
