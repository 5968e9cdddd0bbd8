/*
 * Builds gallery pages as bytes. The constructor turns the before text, folder text, extra text
 * and after text into a fixed UTF-8 head and tail once, and page only encodes one name to put
 * between them. The name goes through GalleryPage::srcName with the same trimmed folder text the
 * head ends with, so the escaping of a colon matches what the page actually holds.
 */
#include "PageMaker.h"

#include "GalleryPage.h"

namespace {

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only U+0020 counts as a blank here: "  x " gives "x", and a text of blanks only gives an
    // empty string because first meets last.
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString withCrLf(const QString &text)
{
    // Text with no CR and no LF is returned as it is, with no copy.
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            result += QLatin1String("\r\n");
            // A CR followed by LF is one break, so the LF is skipped: "a\r\nb" gives one CR LF,
            // not two. A lone CR or a lone LF each becomes CR LF.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            result += QLatin1String("\r\n");
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

PageMaker::PageMaker(const QString &before, const QString &folderText, const QString &extraText, const QString &after)
{
    const QString lineEnd = QStringLiteral("\r\n");
    const QString extra = trimSpaces(extraText);
    // With no extra text the tag closes as "\">"; with extra text "x" it closes as "\" x>".
    const QString imgEnd = extra.isEmpty() ? QStringLiteral("\">") : QLatin1String("\" ") + extra + QLatin1Char('>');
    m_folderText = trimSpaces(folderText);
    m_head = (withCrLf(before) + lineEnd + QLatin1String("<IMG SRC=\"") + m_folderText).toUtf8();
    m_tail = (imgEnd + lineEnd + withCrLf(after) + lineEnd).toUtf8();
}

QByteArray PageMaker::page(const QString &name) const
{
    const QByteArray nameBytes = GalleryPage::srcName(m_folderText, name).toLatin1(); // all ASCII
    QByteArray page;
    page.reserve(m_head.size() + nameBytes.size() + m_tail.size());
    page.append(m_head).append(nameBytes).append(m_tail);
    return page;
}
