#pragma once

#include "SlotInfo.h"
#include "core/color/Contrast.h"

#include <array>
#include <optional>
#include <vector>

// The page's five BODY colours judged together as readers meet them.
namespace PageContrast {

using PageColors = std::array<Channels, 5>; // in the order of SlotId

// One of the page's colours that a colour must stand apart from, and by how much.
struct Need {
    SlotId partner;
    Channels partnerColor;
    double minimum = Contrast::textMinimum;
};

// One pair of the page's colours as a reader meets it.
struct Pair {
    SlotId foreground;
    SlotId against;
    double ratio = 1.0;
    double minimum = Contrast::textMinimum;

    bool passes() const { return ratio >= minimum; }
};

// What the slot's colour is read with: a text or link colour against the background (the link also
// against the text, 3:1); the background against the text and the three link colours.
std::vector<Need> needsFor(SlotId slot, const PageColors &colors);

// The pairs of the page: text, link, visited and active link each on the background, then link
// against text.
std::vector<Pair> judgePage(const PageColors &colors);

// The ratio of a colour against each need, in the order of the needs.
std::vector<double> ratios(const Channels &color, const std::vector<Need> &needs);

// Whether the colour meets every need.
bool meetsAll(const Channels &color, const std::vector<Need> &needs);

// The nearest shade of the colour's hue that meets every need (Contrast::nearestPassing).
std::optional<Channels> nearestPassing(const Channels &color, const std::vector<Need> &needs);

} // namespace PageContrast
