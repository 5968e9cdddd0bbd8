#include "Contrast.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

// The linear value of each 8-bit sRGB channel, computed once: a slider drag asks for thousands.
const std::array<double, 256> &linearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values {};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            values[static_cast<std::size_t>(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

double linear(int channel)
{
    return linearTable()[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

double ratioOfLuminances(double a, double b)
{
    const double lighter = std::max(a, b);
    const double darker = std::min(a, b);
    return (lighter + 0.05) / (darker + 0.05);
}

struct Hsl {
    double hue = 0; // 0 to 6, in sixths of the circle
    double saturation = 0;
    double lightness = 0;
};

Hsl toHsl(const Channels &color)
{
    const double r = color.red / 255.0;
    const double g = color.green / 255.0;
    const double b = color.blue / 255.0;
    const double high = std::max({ r, g, b });
    const double low = std::min({ r, g, b });
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    const double chroma = high - low;
    if (chroma <= 0)
        return hsl;
    hsl.saturation = chroma / (1 - std::abs(2 * hsl.lightness - 1));
    if (high == r)
        hsl.hue = std::fmod((g - b) / chroma + 6, 6);
    else if (high == g)
        hsl.hue = (b - r) / chroma + 2;
    else
        hsl.hue = (r - g) / chroma + 4;
    return hsl;
}

Channels fromHsl(const Hsl &hsl)
{
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double x = chroma * (1 - std::abs(std::fmod(hsl.hue, 2) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hsl.hue) % 6) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    const double m = hsl.lightness - chroma / 2;
    const auto channel
        = [m](double value) { return static_cast<int>(std::lround(std::clamp(value + m, 0.0, 1.0) * 255)); };
    return Channels { channel(r), channel(g), channel(b) };
}

} // namespace

double relativeLuminance(const Channels &color)
{
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double ratio(const Channels &a, const Channels &b)
{
    return ratioOfLuminances(relativeLuminance(a), relativeLuminance(b));
}

double shownRatio(double ratio)
{
    // A hair above the cut keeps 4.5 itself from showing as 4.49 after the division's rounding.
    return std::floor(ratio * 100 + 1e-9) / 100;
}

QString ratioText(double ratio)
{
    // In the user's language and digits: "4,54:1" in German, "٤٫٥٤:١" in Arabic.
    const QLocale locale;
    return QStringLiteral("%1:%2").arg(locale.toString(shownRatio(ratio), 'f', 2), locale.toString(1));
}

std::vector<double> ratios(const Channels &color, const std::vector<Need> &needs)
{
    std::vector<double> values;
    values.reserve(needs.size());
    for (const Need &need : needs)
        values.push_back(ratio(color, need.partnerColor));
    return values;
}

bool meetsAll(const Channels &color, const std::vector<Need> &needs)
{
    const double luminance = relativeLuminance(color);
    return std::all_of(needs.begin(), needs.end(), [luminance](const Need &need) {
        return ratioOfLuminances(luminance, relativeLuminance(need.partnerColor)) >= need.minimum;
    });
}

std::optional<Channels> nearestPassing(const Channels &color, const std::vector<Need> &needs)
{
    if (meetsAll(color, needs))
        return color;
    // Within one hue and saturation every channel grows with the lightness, and so does the
    // luminance; the search walks away from the colour both ways in steps finer than one channel
    // step and takes the first shade that passes on the side where it is closer.
    constexpr int steps = 1000;
    Hsl hsl = toHsl(color);
    const int start = static_cast<int>(std::lround(hsl.lightness * steps));
    for (int distance = 1; distance <= steps; ++distance) {
        for (int place : { start - distance, start + distance }) {
            if (place < 0 || place > steps)
                continue;
            hsl.lightness = static_cast<double>(place) / steps;
            const Channels shade = fromHsl(hsl);
            if (meetsAll(shade, needs))
                return shade;
        }
    }
    return std::nullopt;
}

} // namespace Contrast
