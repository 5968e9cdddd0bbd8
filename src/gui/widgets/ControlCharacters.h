#pragma once

#include <QChar>
#include <QString>

// The one rule both kinds of text box follow for the characters they cannot show: a line break in
// any of its forms (CR LF, CR, LF, U+2028, U+2029) is one line break, and every other control
// character but Tab (C0, DEL, C1) is left out. A one-line box turns the line break into a blank, a
// multi-line box into a new line.
namespace ControlCharacters {

inline bool isLineBreak(char16_t u)
{
    return u == u'\n' || u == u'\r' || u == QChar::LineSeparator || u == QChar::ParagraphSeparator;
}

inline bool isLeftOut(char16_t u)
{
    return (u < 0x20 && u != u'\t' && !isLineBreak(u)) || (u >= 0x7F && u <= 0x9F);
}

// True for the CR of a CR LF pair at `i`: the pair is one line break, which its LF stands for.
inline bool isCrOfCrLf(const QString &text, qsizetype i)
{
    return text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n');
}

} // namespace ControlCharacters
