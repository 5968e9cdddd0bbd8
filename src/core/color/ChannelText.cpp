#include "ChannelText.h"

#include <QRegularExpression>

#include <cmath>

namespace ChannelText {

std::optional<double> readNumber(const QString &text)
{
    // Anchored as a whole: a plain "$" would also accept a trailing line feed.
    static const QRegularExpression numeric(QRegularExpression::anchoredPattern(
        QStringLiteral(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *)")));
    if (!numeric.match(text).hasMatch())
        return std::nullopt;
    // QString::toDouble reads in the C locale whatever the user's locale is. For a number out of
    // the double range it reports failure but still answers an infinity (overflow) or 0
    // (underflow), which is the reading wanted here; the pattern has ruled out every other failure.
    bool ok = false;
    return text.toDouble(&ok);
}

double roundHalfEven(double value)
{
    // Rounds in the floating-point rounding mode, which is to nearest with ties to even unless the
    // process changes it; nothing in this program does.
    return std::nearbyint(value);
}

FieldVerdict judgeField(const QString &text)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return FieldVerdict { true, QStringLiteral("0"), 0 };
    // The cap compares the unrounded number, so 255.4 and 255.5 become "255" before any rounding.
    if (*number > maxChannel)
        return FieldVerdict { false, QStringLiteral("255"), maxChannel };
    const double rounded = roundHalfEven(*number);
    if (rounded < 0)
        return FieldVerdict { false, QStringLiteral("0"), 0 };
    return FieldVerdict { false, QString(), static_cast<int>(rounded) };
}

QString hexDigits(int channel)
{
    return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')).toUpper();
}

QString hexCaption(int red, int green, int blue)
{
    return QLatin1Char('#') + hexDigits(red) + hexDigits(green) + hexDigits(blue);
}

} // namespace ChannelText
