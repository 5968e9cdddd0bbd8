#pragma once

#include <QString>

#include <optional>

// The arithmetic of one colour channel: reading a channel field's text as a number, rounding it
// to the slider's whole value, and the hexadecimal texts the colour dialog shows.
namespace ChannelText {

constexpr int maxChannel = 255;

// The number a channel field holds, or nothing when the text is not numeric. Numeric is exactly:
// optional blanks (spaces only), an optional sign, digits with at most one decimal point (at
// least one digit in all), an optional exponent (E or e, optionally signed digits), optional
// blanks. The reading ignores the user's locale; a number too large for a double reads as an
// infinity, one too small as 0.
std::optional<double> readNumber(const QString &text);

// The nearest whole number, an exact half going to the even neighbour (2.5 gives 2, 13.5 gives 14).
double roundHalfEven(double value);

// What the colour field's handler makes of a text: whether it beeps, the text it writes back in
// place of the typed one (empty when the typed text stays), and the channel the slider then takes.
// Not numeric: a beep and "0". Above 255: "255". Rounding below 0: "0", without a beep, like the cap.
// Otherwise the text stays and the channel is its value rounded half to even.
struct FieldVerdict {
    bool beep = false;
    QString replacement;
    int channel = 0;
};

FieldVerdict judgeField(const QString &text);

// Two upper-case hexadecimal digits for a channel of 0 to 255 (0 gives "00", 15 "0F", 255 "FF").
QString hexDigits(int channel);

// "#" and the two digits of red, green and blue, in this order.
QString hexCaption(int red, int green, int blue);

} // namespace ChannelText
