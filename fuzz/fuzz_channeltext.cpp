// Feeds arbitrary texts to the colour field's number reading and its corrections, and checks them
// against an independent reading of the field grammar.

#include "core/color/ChannelText.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Blanks, a sign, digits with at most one point and at least one digit, an exponent with at least
// one digit, blanks: written out by hand rather than as a pattern.
bool grammarAccepts(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        int exponentDigits = 0;
        while (i < n && isDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    return i == n;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const bool numeric = grammarAccepts(text);
    const std::optional<double> number = ChannelText::readNumber(text);
    check(number.has_value() == numeric);

    const ChannelText::FieldVerdict verdict = ChannelText::judgeField(text);
    check(verdict.channel >= 0 && verdict.channel <= ChannelText::maxChannel);
    check(verdict.beep == !numeric);
    if (!numeric) {
        check(verdict.replacement == QLatin1String("0") && verdict.channel == 0);
        return 0;
    }
    check(!std::isnan(*number));
    if (verdict.replacement.isEmpty()) {
        // The typed text stays, so it must itself convert to the channel.
        check(*number <= ChannelText::maxChannel);
        check(ChannelText::roundHalfEven(*number) == verdict.channel);
    } else {
        // A corrected text is numeric and converts to the channel the slider takes.
        const ChannelText::FieldVerdict again = ChannelText::judgeField(verdict.replacement);
        check(again.replacement.isEmpty() && again.channel == verdict.channel && !again.beep);
    }
    check(ChannelText::hexDigits(verdict.channel).size() == 2);
    return 0;
}
