#pragma once

#include "Channels.h"

#include <QString>

#include <array>

// The five BODY colours, in the main window's reading order (the rows of slotTable()).
enum class SlotId { BgColor, TextColor, AlinkColor, LinkColor, VlinkColor };

inline constexpr std::array<SlotId, 5> allSlots { SlotId::BgColor, SlotId::TextColor, SlotId::AlinkColor,
    SlotId::LinkColor, SlotId::VlinkColor };

// One row of the table of the five BODY colour slots: the heading the main window shows above it,
// and the colour it starts the run with.
struct SlotInfo {
    SlotId id;
    QString heading; // in English, as the translations know it; never written into a page
    Channels start;

    // The heading in the language of the translations installed.
    QString shownHeading() const;
};

// The five slots in the main window's reading order: the top row left to right (BgColor,
// TextColor, AlinkColor), then the bottom row (LinkColor, VlinkColor).
const std::array<SlotInfo, 5> &slotTable();

const SlotInfo &slotInfo(SlotId slot);
