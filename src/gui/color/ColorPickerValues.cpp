/*
 * Maps a colour channel to its stored value, writable or read-only, and gives that value as
 * hexadecimal text through ChannelText.
 */
#include "ColorPickerValues.h"

#include "core/color/ChannelText.h"

int &ColorPickerValues::chan(Channel channel)
{
    switch (channel) {
    case Channel::Red:
        return chanRed;
    case Channel::Green:
        return chanGreen;
    case Channel::Blue:
        break;
    }
    // Blue, and any value outside the three named channels, falls out of the switch to here.
    return chanBlue;
}

int ColorPickerValues::chan(Channel channel) const
{
    // The writable overload only picks a field and changes nothing, so casting away const here
    // alters no state.
    return const_cast<ColorPickerValues *>(this)->chan(channel);
}

QString ColorPickerValues::hex(Channel channel) const
{
    return ChannelText::hexDigits(chan(channel));
}
