#pragma once

class QApplication;
class QFont;
class QStyle;

// The user's look: the style and the font the desktop chooses (qt6ct, KDE, GNOME, `-style`,
// QT_STYLE_OVERRIDE), under a proxy that draws a focus mark every control shows and the edges a
// dark or high-contrast palette would hide. Where the desktop names no font, a compact one at
// which the windows are exactly as designed.
namespace AppLook {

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
