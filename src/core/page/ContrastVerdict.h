#pragma once

#include "PageContrast.h"

#include <QString>

// The contrast of colours told in words, for the colour dialog's contrast line and for the main
// window's page sample (its tooltip and what a screen reader says of it).
namespace ContrastVerdict {

// The colour being chosen against what it is read with, given its ratio against each need, told
// for the closest call: "4.54:1 against Background Color: passes AA (4.5:1)", or "Too low: 3.99:1
// against Background Color, 4.5:1 needed". Empty without needs.
QString forColor(const std::vector<PageContrast::Need> &needs, const std::vector<double> &ratios);

// The page's pairs: which fall short and by how much, or that the set reads well. With a
// background image the ratios hold against the background colour only, and the text says so.
QString forPage(const std::vector<PageContrast::Pair> &pairs, bool backgroundImage);

} // namespace ContrastVerdict
