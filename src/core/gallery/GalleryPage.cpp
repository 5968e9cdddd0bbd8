#include "GalleryPage.h"

#include "core/files/FileName.h"

#include <QDir>

namespace GalleryPage {

namespace {

bool isAsciiLetter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A scheme is an ASCII letter followed by letters, digits, "+", "-" and ".", ended by a colon.
bool isSchemeCharacter(char16_t c, bool first)
{
    return isAsciiLetter(c) || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

// The index of the colon in the name that would end a scheme running from the start of the SRC
// through the folder text into the name, or -1. The URL parser drops tabs, CR and LF anywhere
// and controls and blanks in front, so they do not break a scheme in the folder text; in the
// name they are percent-encoded and do.
qsizetype schemeColon(const QString &folderText, const QString &name)
{
    qsizetype length = 0;
    for (const QChar c : folderText) {
        const char16_t u = c.unicode();
        if (u == '\t' || u == '\r' || u == '\n' || (length == 0 && u <= ' '))
            continue;
        if (!isSchemeCharacter(u, length == 0))
            return -1;
        ++length;
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        if (u == ':')
            return length > 0 ? i : -1;
        if (!isSchemeCharacter(u, length == 0))
            return -1;
        ++length;
    }
    return -1;
}

bool isSpecialAscii(char16_t c)
{
    switch (c) {
    case '"':
    case '<':
    case '>':
    case '&':
    case '%':
    case '#':
    case '?':
    case '\\':
        return true;
    default:
        return c < 0x20 || c == 0x7F;
    }
}

} // namespace

QString srcName(const QString &folderText, const QString &name)
{
    qsizetype lead = 0; // blanks [0, lead) and [trail, size) stand at the ends of the name
    while (lead < name.size() && name.at(lead) == QLatin1Char(' '))
        ++lead;
    qsizetype trail = name.size();
    while (trail > lead && name.at(trail - 1) == QLatin1Char(' '))
        --trail;
    const qsizetype colon = schemeColon(folderText, name);
    const auto encoded = [&](qsizetype i) {
        const char16_t c = name.at(i).unicode();
        return c >= 0x80 || isSpecialAscii(c) || (c == ' ' && (i < lead || i >= trail)) || i == colon;
    };
    // Nearly every name needs nothing: it is handed back without a copy.
    bool plain = true;
    for (qsizetype i = 0; plain && i < name.size(); ++i)
        plain = !encoded(i);
    if (plain)
        return name;

    static const char hexDigits[] = "0123456789ABCDEF";
    QString result;
    result.reserve(name.size() * 3);
    const auto percent = [&result](int byte) {
        result += QLatin1Char('%');
        result += QLatin1Char(hexDigits[byte >> 4]);
        result += QLatin1Char(hexDigits[byte & 0xF]);
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (const int byte = FileName::rawByteAt(name, i); byte >= 0) {
            percent(byte);
        } else if (c.unicode() >= 0x80) {
            // A whole character: both halves of a surrogate pair at once.
            const qsizetype length
                = c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate() ? 2 : 1;
            for (const char byte : QStringView(name).mid(i, length).toUtf8())
                percent(static_cast<unsigned char>(byte));
            i += length - 1;
        } else if (encoded(i)) {
            percent(c.unicode());
        } else {
            result += c;
        }
    }
    return result;
}

QString pageFolder(const QString &folder)
{
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

QString pagePathIn(const QString &pageFolder, const QString &name)
{
    QString path;
    path.reserve(pageFolder.size() + name.size() + 1);
    path.append(pageFolder).append(name);
    path.chop(3);
    return path.append(QLatin1String("htm"));
}

} // namespace GalleryPage
