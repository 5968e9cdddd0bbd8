#pragma once

#include <QString>

#include <array>

// Check box states as the page settings hold them.
enum class CheckState { Unchecked = 0, Checked = 1, Grayed = 2 };

// The five BODY colours, in the main window's reading order (the rows of slotTable()).
enum class SlotId { BgColor, TextColor, AlinkColor, LinkColor, VlinkColor };

inline constexpr std::array<SlotId, 5> allSlots{SlotId::BgColor, SlotId::TextColor, SlotId::AlinkColor,
                                                 SlotId::LinkColor, SlotId::VlinkColor};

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

// One BODY colour as its channels; its hex text, the only part that reaches the HTML, is
// derived from them.
struct ColorSlot
{
    Channels channels;

    // "#" and two upper-case hexadecimal digits each for red, green and blue.
    QString hex() const;
};

// The five slots at their start colours, in the order of SlotId.
std::array<ColorSlot, 5> startColors();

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
    std::array<ColorSlot, 5> colors = startColors();

    ColorSlot &color(SlotId slot) { return colors[static_cast<std::size_t>(slot)]; }
    const ColorSlot &color(SlotId slot) const { return colors[static_cast<std::size_t>(slot)]; }
};
