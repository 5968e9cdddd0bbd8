/*
 * Gives each BODY colour slot its name and its start colour, a ColorSlot built from one set of
 * red, green and blue values.
 */
#include "PageSettings.h"

QString slotName(SlotId slot)
{
    switch (slot) {
    case SlotId::BgColor:
        return QStringLiteral("BgColor");
    case SlotId::TextColor:
        return QStringLiteral("TextColor");
    case SlotId::LinkColor:
        return QStringLiteral("LinkColor");
    case SlotId::VlinkColor:
        return QStringLiteral("VlinkColor");
    case SlotId::AlinkColor:
        return QStringLiteral("AlinkColor");
    }
    // A value outside the five named slots gets an empty name.
    return {};
}

ColorSlot defaultSlot(SlotId slot)
{
    // Hex text, packed preview and channels all come from the same values, e.g. blue 255 packs to
    // 65536 * 255 = 16711680.
    auto make = [](const char *hex, int r, int g, int b) {
        return ColorSlot{QString::fromLatin1(hex), packedColor(r, g, b), Channels{r, g, b}};
    };
    switch (slot) {
    case SlotId::BgColor:
        return make("#FFFFFF", 255, 255, 255);
    case SlotId::TextColor:
        return make("#000000", 0, 0, 0);
    case SlotId::LinkColor:
        return make("#0000FF", 0, 0, 255);
    case SlotId::VlinkColor:
        return make("#FF00FF", 255, 0, 255);
    case SlotId::AlinkColor:
        return make("#FF0000", 255, 0, 0);
    }
    // An unnamed value gives an empty hex with zero preview and channels.
    return {};
}
