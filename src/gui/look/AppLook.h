#pragma once

#include <QtGlobal>

class QApplication;
class QFont;
class QStyle;

// The user's look: the style and the font the desktop chooses (qt6ct, KDE, GNOME, `-style`,
// QT_STYLE_OVERRIDE), under a proxy that draws a focus mark every control shows and the edges a
// dark or high-contrast palette would hide. Where the desktop names no font, a compact one at
// which the windows are exactly as designed.
namespace AppLook {

// The widest caption of all windows, the main window's caption above the BASE HREF box, and the
// width of its label in twips: the compact font is the largest at which it fits, and then every
// caption does. The main window's table takes both from here.
//: A caption above the box for the BASE element's HREF; BASE HREF is HTML and usually stays.
inline const char *const widestCaption
    = QT_TRANSLATE_NOOP("frmVelumarkMain", "BASE HREF (Addition to the beginning of all relative links):");
constexpr int widestCaptionTwips = 4215;

void apply(QApplication &app);

// Whether `system` is a font the desktop chose, rather than the stand-in Qt uses when nothing
// names one ("Sans Serif", 9 points).
bool isDesktopFont(const QFont &system);

// The compact font of the design: an Arial-metric face at up to 8 points, small enough for the
// widest caption.
QFont compactFont();

// A fresh instance of the style in use (under any proxy of ours), or Fusion where none can be made.
QStyle *styleInUse();

} // namespace AppLook
