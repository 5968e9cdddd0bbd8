#pragma once

// Red, green and blue of one colour, each 0 to 255.
struct Channels {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Channels &a, const Channels &b)
    {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};
