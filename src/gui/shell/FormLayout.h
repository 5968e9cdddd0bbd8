#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// The one place that puts a window's controls where the window tables say, at one scale for the
// whole window: pixels per twip, taken from the font in use and the texts the controls hold. At
// the design's font everything fits at 15 twips a pixel and the windows are exactly as drawn; a
// larger font (or a longer, translated caption) grows the window in proportion, never below the
// design. Under a right-to-left layout each control is mirrored within its container.
namespace FormLayout {

// Records a control's place and size in twips within its parent (Controls::placed does).
void setDesign(QWidget *control, const QRect &twips);
// The control's rectangle in twips, or an invalid one for a control outside the tables.
QRect design(const QWidget *control);

// Texts the program may put into a control later (a channel's "255", a colour's hex text): the
// scale leaves room for the widest of them as well as for what the control holds now.
void reserveTexts(QWidget *control, const QStringList &texts);
// The texts of `length` characters after `prefix` that repeat one of `characters` ("#FFFFFF",
// "888"): the widest of them is as wide as any such text in a usual font.
QStringList repeatedTexts(const QString &prefix, const QString &characters, int length);

// The smallest scale, in pixels per twip and never below the design's, at which every control of
// `window` shows its caption, text or entries whole, without reaching into a control placed over
// it.
double fittingScale(const QWidget *window);

// Places every control of `window` at `scale`, mirrored under a right-to-left layout, and records
// the scale for scaleOf().
void place(QWidget *window, double scale);

// The scale `widget`'s window was placed at (the design's before it is placed).
double scaleOf(const QWidget *widget);

} // namespace FormLayout
