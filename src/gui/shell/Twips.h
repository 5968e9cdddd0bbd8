#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Lengths in the window tables are twips, 1/1440 inch: 15 of them make one logical pixel at
// 96 dpi. Qt scales logical pixels for high-density screens, so windows keep their proportions.
namespace Twips {

constexpr int perPixel = 15;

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

} // namespace Twips
