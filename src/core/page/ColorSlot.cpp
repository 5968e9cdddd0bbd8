/*
 * Gives a BODY colour slot its hex text, and builds the five slots at their start colours from
 * slotTable.
 */
#include "ColorSlot.h"

#include "SlotInfo.h"
#include "core/color/ChannelText.h"

QString ColorSlot::hex() const
{
    return ChannelText::hexCaption(channels.red, channels.green, channels.blue);
}

std::array<ColorSlot, 5> startColors()
{
    std::array<ColorSlot, 5> colors;
    // Each row's id picks its place, so the result is in SlotId order.
    for (const SlotInfo &info : slotTable())
        colors[static_cast<std::size_t>(info.id)].channels = info.start;
    return colors;
}
