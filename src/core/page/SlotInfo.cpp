#include "SlotInfo.h"

const std::array<SlotInfo, 5> &slotTable()
{
    static const std::array<SlotInfo, 5> table { {
        { SlotId::BgColor, QStringLiteral("BgColor"), QStringLiteral("Background Color"), { 255, 255, 255 } },
        { SlotId::TextColor, QStringLiteral("TextColor"), QStringLiteral("Text Color"), { 0, 0, 0 } },
        { SlotId::AlinkColor, QStringLiteral("AlinkColor"), QStringLiteral("Active Link Color"), { 255, 0, 0 } },
        { SlotId::LinkColor, QStringLiteral("LinkColor"), QStringLiteral("Link Color"), { 0, 0, 255 } },
        { SlotId::VlinkColor, QStringLiteral("VlinkColor"), QStringLiteral("Visited Link Color"), { 255, 0, 255 } },
    } };
    return table;
}

// The rows stand in the order of SlotId.
const SlotInfo &slotInfo(SlotId slot)
{
    return slotTable()[static_cast<std::size_t>(slot)];
}
