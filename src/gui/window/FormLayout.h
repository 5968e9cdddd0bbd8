#pragma once

#include <QRect>
#include <QStringList>

class QWidget;
class TwipsLayout;

// The window tables' layout seen from a control: its rectangle in twips, the texts the program
// will put into it, and the one scale its window is laid out at (TwipsLayout places the controls).
// At the design's font everything fits at 15 twips a pixel and the windows are exactly as drawn; a
// larger font (or a longer, translated caption) grows the window in proportion, never below the
// design.
namespace FormLayout {

// Records a control's place and size in twips within its parent (Controls::placed does); its
// window's layout places it from then on.
void setDesign(QWidget *control, const QRect &twips);
// The control's rectangle in twips, or an invalid one for a control outside the tables.
QRect design(const QWidget *control);

// Texts the program may put into a control later (a channel's "255", a colour's hex text): the
// scale leaves room for the widest of them. A text box or drop-down list is measured by these
// alone, never by what the user typed or the machine lists; a caption by its own text as well.
void reserveTexts(QWidget *control, const QStringList &texts);
// The texts of `length` characters after `prefix` that repeat one of `characters` ("#FFFFFF",
// "888"): the widest of them is as wide as any such text in a usual font.
QStringList repeatedTexts(const QString &prefix, const QString &characters, int length);

// The smallest scale, in pixels per twip and never below the design's, at which every control
// `layout` places shows its caption and the texts the program gives it whole, without reaching
// into a control placed over it.
double fittingScale(const TwipsLayout &layout);

// The scale `widget`'s window is laid out at (the design's for a widget outside the tables).
double scaleOf(const QWidget *widget);

} // namespace FormLayout
