/*
 * Rewrites pasted, dropped or set text so a one-line box holds only what it shows: each line break
 * becomes one blank and every left-out control character is dropped. validate scans first and
 * hands back untouched input when nothing needs changing; either way it answers Acceptable, never
 * rejecting.
 */
#include "OneLineText.h"

#include "ControlCharacters.h"

#include <algorithm>

using ControlCharacters::isLeftOut;
using ControlCharacters::isLineBreak;

namespace {

bool needsChange(char16_t u)
{
    return isLineBreak(u) || isLeftOut(u);
}

} // namespace

OneLineText::OneLineText(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State OneLineText::validate(QString &input, int &position) const
{
    const auto begin = reinterpret_cast<const char16_t *>(input.constData());
    const auto end = begin + input.size();
    if (std::none_of(begin, end, needsChange))
        return Acceptable;
    // The caret keeps its place among the characters that stay.
    const QString before = shown(input.left(position));
    input = shown(input);
    // The caret lands after the rewritten text before it: in "a\r\nb" with the caret at 4, "a b"
    // leaves it at 3.
    position = int(before.size());
    return Acceptable;
}

QString OneLineText::shown(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // The CR of a CR LF pair is skipped, so the LF alone gives the pair's single blank.
        if (ControlCharacters::isCrOfCrLf(text, i))
            continue;
        if (isLineBreak(u))
            out += QLatin1Char(' ');
        else if (!isLeftOut(u))
            out += text.at(i);
    }
    return out;
}
