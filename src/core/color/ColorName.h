#pragma once

#include "Channels.h"

#include <QString>

#include <vector>

// Colours in words: the nearest name for any colour, for screen readers and tooltips.
namespace ColorName {

// One of the named colours of CSS, spelt as the web writes it ("dodgerblue").
struct WebName {
    const char *name;
    Channels color;
};

// The named colours of CSS (CSS Color Module Level 4), in alphabetical order; synonyms ("aqua"
// and "cyan", "gray" and "grey") each have their row.
const std::vector<WebName> &cssColors();

// The name of the colour nearest to the given one: the twenty basic colours of the colour dialog
// first (in words of the language in use, "dark red"), then the CSS named colours ("dodgerblue").
// An exact match wins; otherwise the nearest by the CIE76 colour difference, a basic colour before
// a CSS name at equal distance.
QString nearest(const Channels &color);

// The colour in words with its hex text: "dark red, #800000".
QString spoken(const Channels &color);

} // namespace ColorName
