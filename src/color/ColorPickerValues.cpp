/*
 * Maps each Channel to its own field of the program-wide value set, returned by reference so
 * callers write straight into it; program() creates that one set on its first call.
 */
#include "ColorPickerValues.h"

int &ColorPickerValues::chan(Channel channel)
{
    switch (channel) {
    case Channel::Red:
        return chanRed;
    case Channel::Green:
        return chanGreen;
    case Channel::Blue:
        // Blue breaks out so that the return after the switch serves it and also any value outside
        // the three cases.
        break;
    }
    return chanBlue;
}

QString &ColorPickerValues::hex(Channel channel)
{
    switch (channel) {
    case Channel::Red:
        return hexRed;
    case Channel::Green:
        return hexGreen;
    case Channel::Blue:
        break;
    }
    return hexBlue;
}

ColorPickerValues &ColorPickerValues::program()
{
    static ColorPickerValues values;
    return values;
}
