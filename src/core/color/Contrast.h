#pragma once

#include "Channels.h"

#include <QString>

#include <optional>
#include <vector>

// How well colours read on each other, in the terms of WCAG 2.2: the relative luminance of an
// sRGB colour, the contrast ratio of two colours, and the nearest shade of a colour that stands
// far enough apart from others.
namespace Contrast {

// Body text and links against the background: 4.5:1 (success criterion 1.4.3, level AA); 7:1
// meets the enhanced contrast of 1.4.6 (level AAA).
constexpr double textMinimum = 4.5;
constexpr double enhancedMinimum = 7.0;
// Links told apart from the text around them by colour alone: 3:1 between link and text
// (technique G183).
constexpr double linkTextMinimum = 3.0;

// The relative luminance, from 0 (black) to 1 (white).
double relativeLuminance(const Channels &color);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter colour: from 1 (equal) to 21 (black on white).
double ratio(const Channels &a, const Channels &b);

// A ratio as it is shown, "4.48:1": cut, never rounded up, to two decimals, so a ratio shown at
// or above a threshold always meets it.
QString ratioText(double ratio);
// The ratio as shown, cut to two decimals.
double shownRatio(double ratio);

// One colour that a colour must stand apart from, and by how much.
struct Need {
    Channels partnerColor;
    double minimum = textMinimum;
};

// The ratio of a colour against each need, in the order of the needs.
std::vector<double> ratios(const Channels &color, const std::vector<Need> &needs);

// Whether the colour meets every need.
bool meetsAll(const Channels &color, const std::vector<Need> &needs);

// The colour of the same hue and saturation, lighter or darker by the least, that meets every need;
// nothing when no shade of that hue does. A colour that already meets them is its own answer.
std::optional<Channels> nearestPassing(const Channels &color, const std::vector<Need> &needs);

} // namespace Contrast
