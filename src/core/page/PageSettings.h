#pragma once

#include "ColorSlot.h"
#include "SlotInfo.h"

#include <QString>

#include <array>

// Check box states as the page settings hold them.
enum class CheckState { Unchecked = 0, Checked = 1, Grayed = 2 };

// The BASE HREF a page starts with. It stands for no HREF: the composer leaves it out and empties it.
inline const QString placeholderHref = QStringLiteral("http://");

// Everything the user enters in the main window that reaches the HTML.
struct PageSettings {
    QString title;
    QString keywords; // may hold CR LF
    QString description; // may hold CR LF
    QString httpEquiv;
    QString content;
    QString baseHref = placeholderHref;
    QString target;
    CheckState isIndex = CheckState::Unchecked;
    CheckState bgImage = CheckState::Unchecked;
    QString bgImageUrl;
    std::array<ColorSlot, 5> colors = startColors();

    ColorSlot &color(SlotId slot) { return colors[static_cast<std::size_t>(slot)]; }
    const ColorSlot &color(SlotId slot) const { return colors[static_cast<std::size_t>(slot)]; }
};
