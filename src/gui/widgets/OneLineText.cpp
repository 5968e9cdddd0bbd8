#include "OneLineText.h"

#include <algorithm>

namespace {

bool isLineBreak(char16_t u)
{
    return u == u'\n' || u == u'\r' || u == QChar::LineSeparator || u == QChar::ParagraphSeparator;
}

bool isLeftOut(char16_t u)
{
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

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
    position = int(before.size());
    return Acceptable;
}

QString OneLineText::shown(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue; // CR LF is one line break
        if (isLineBreak(u))
            out += QLatin1Char(' ');
        else if (!isLeftOut(u))
            out += text.at(i);
    }
    return out;
}
