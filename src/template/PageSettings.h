#pragma once

#include <QString>

#include <array>

// Check box states as the page settings hold them.
enum class CheckState { Unchecked = 0, Checked = 1, Grayed = 2 };

// The five BODY colours, in the order the main window lists its slot names.
enum class SlotId { BgColor, TextColor, LinkColor, VlinkColor, AlinkColor };

inline constexpr std::array<SlotId, 5> allSlots{SlotId::BgColor, SlotId::TextColor, SlotId::LinkColor,
                                                 SlotId::VlinkColor, SlotId::AlinkColor};

// "BgColor", "TextColor", ...: the name the colour dialog is opened by.
QString slotName(SlotId slot);

// A colour as red + 256 * green + 65536 * blue.
constexpr int packedColor(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// Red, green and blue of one BODY colour.
struct Channels
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Channels &a, const Channels &b)
    {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};

// One BODY colour: its hex text reaches the HTML, the packed preview is only shown, and the
// channels are what the colour dialog starts from.
struct ColorSlot
{
    QString hex;
    int preview = 0;
    Channels channels;
};

// The start colour of a slot: white, black, blue, magenta, red.
ColorSlot defaultSlot(SlotId slot);

// Everything the user enters in the main window that reaches the HTML.
struct PageSettings
{
    QString title;
    QString keywords;    // may hold CR LF
    QString description; // may hold CR LF
    QString httpEquiv;
    QString content;
    QString baseHref = QStringLiteral("http://");
    QString target;
    CheckState isIndex = CheckState::Unchecked;
    CheckState bgImage = CheckState::Unchecked;
    QString bgImageUrl;
    std::array<ColorSlot, 5> colors{defaultSlot(SlotId::BgColor), defaultSlot(SlotId::TextColor),
                                    defaultSlot(SlotId::LinkColor), defaultSlot(SlotId::VlinkColor),
                                    defaultSlot(SlotId::AlinkColor)};

    ColorSlot &color(SlotId slot) { return colors[static_cast<std::size_t>(slot)]; }
    const ColorSlot &color(SlotId slot) const { return colors[static_cast<std::size_t>(slot)]; }
};
