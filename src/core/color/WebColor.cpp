/*
 * Turns pasted colour text into Channels. Bare six hex digits are read only by read(). After that,
 * each form is tried in turn: "#RRGGBB" or "#RGB", then rgb() with whole-number channels, then a
 * case-blind search of the CSS names from ColorName::cssColors(). readInField() skips the
 * bare-digit form.
 */
#include "WebColor.h"

#include "ColorName.h"

#include <QRegularExpression>

#include <algorithm>

namespace WebColor {

namespace {

std::optional<Channels> readHex(QStringView digits)
{
    bool ok = false;
    // Callers check the length and the digits first, so the value always fits in 24 bits.
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    if (digits.size() == 6)
        return Channels { int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF) };
    // #RGB: each digit stands for itself twice (#F80 is #FF8800).
    return Channels { int(value >> 8 & 0xF) * 17, int(value >> 4 & 0xF) * 17, int(value & 0xF) * 17 };
}

std::optional<Channels> readFunction(const QString &text)
{
    // Built once and anchored, so the whole trimmed text must match. The separators may be commas
    // or blanks.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(
            QStringLiteral(R"(rgb\(\s*(\d{1,3})\s*(?:,\s*|\s)(\d{1,3})\s*(?:,\s*|\s)(\d{1,3})\s*\))")),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        channels[i] = match.captured(i + 1).toInt();
        // \d{1,3} lets 256 to 999 through, so "rgb(256, 0, 0)" is refused here rather than
        // clamped.
        if (channels[i] > 255)
            return std::nullopt;
    }
    return Channels { channels[0], channels[1], channels[2] };
}

std::optional<Channels> readName(const QString &text)
{
    for (const ColorName::WebName &web : ColorName::cssColors()) {
        if (text.compare(QLatin1String(web.name), Qt::CaseInsensitive) == 0)
            return web.color;
    }
    return std::nullopt;
}

bool isHexDigits(QStringView text)
{
    // The empty check matters because all_of over nothing is true.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

std::optional<Channels> readMarked(const QString &text)
{
    if (text.startsWith(QLatin1Char('#'))) {
        const QStringView digits = QStringView(text).mid(1);
        // A text like "#1234" or "#12G" gives nothing; it is never looked up as a name.
        if ((digits.size() == 6 || digits.size() == 3) && isHexDigits(digits))
            return readHex(digits);
        return std::nullopt;
    }
    if (auto color = readFunction(text))
        return color;
    return readName(text);
}

} // namespace

std::optional<Channels> read(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() == 6 && isHexDigits(trimmed))
        return readHex(trimmed);
    return readMarked(trimmed);
}

std::optional<Channels> readInField(const QString &text)
{
    return readMarked(text.trimmed());
}

} // namespace WebColor
