#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

// Lengths in the window tables are twips, 1/1440 inch: 15 of them make one logical pixel at
// 96 dpi. Qt scales logical pixels for high-density screens, so windows keep their proportions.
// With a larger font the windows are laid out at more pixels per twip (FormLayout); the plain
// functions below are the design's own 15 twips a pixel.
namespace Twips {

constexpr int perPixel = 15;

// The design's scale: one pixel for every 15 twips.
constexpr double designScale = 1.0 / perPixel;

constexpr int toPixels(int twips)
{
    return twips / perPixel;
}

inline QPoint point(int left, int top)
{
    return { toPixels(left), toPixels(top) };
}

inline QSize size(int width, int height)
{
    return { toPixels(width), toPixels(height) };
}

inline QRect rect(int left, int top, int width, int height)
{
    return { point(left, top), size(width, height) };
}

// A length at `scale` pixels per twip. Every length of the design is a multiple of 15, so at the
// design's scale this is exactly toPixels().
inline int toPixels(int twips, double scale)
{
    return static_cast<int>(std::lround(twips * scale));
}

// A rectangle at `scale` pixels per twip. Both edges are rounded, so that controls that meet in
// the design still meet, and a control's width is what lies between its rounded edges.
inline QRect rect(const QRect &twips, double scale)
{
    const int left = toPixels(twips.x(), scale);
    const int top = toPixels(twips.y(), scale);
    return { left, top, toPixels(twips.x() + twips.width(), scale) - left,
        toPixels(twips.y() + twips.height(), scale) - top };
}

} // namespace Twips
