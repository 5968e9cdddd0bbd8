#pragma once

#include "Channels.h"

#include <QString>

#include <optional>

// Colours as the web writes them, read from pasted text.
namespace WebColor {

// The colour a text names, or nothing. Accepted, with blanks around them: "#RRGGBB", "RRGGBB",
// "#RGB" (each digit doubled), "rgb(r, g, b)" with whole numbers from 0 to 255, separated by
// commas or blanks, and the CSS colour names; hex digits and names in any letter case.
std::optional<Channels> read(const QString &text);

// The same, for a channel field: only the forms that cannot be a number there ("#...",
// "rgb(...)", names). Six bare digits stay the field's own ("100100" is a number).
std::optional<Channels> readInField(const QString &text);

} // namespace WebColor
