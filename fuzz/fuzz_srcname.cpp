// Feeds an arbitrary folder text and image name (as the folder holds it, in bytes) to the name
// as it stands in SRC, and checks what every browser needs of it: ASCII only, none of the
// characters that end the attribute or change the URL's meaning left standing, a %XX for every
// byte it stands for, plain names unchanged.
//
// Input: the first byte gives the folder text's length (0 to 15), the folder text follows as
// UTF-8, and the rest is the image name's bytes.

#include "core/files/FileName.h"
#include "core/gallery/GalleryPage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1; // lower-case digits included: the escapes are written in upper case
}

// Never left standing in SRC: they end the attribute or the element, start a character
// reference, an escape, a fragment or a query, or read as "/".
bool special(char16_t u)
{
    return u < 0x20 || u == 0x7F || u == '"' || u == '<' || u == '>' || u == '&' || u == '#' || u == '?' || u == '\\';
}

bool schemeCharacter(char16_t u, bool first)
{
    const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    return letter || (!first && ((u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.'));
}

// Whether a URL parser reads text as starting with a scheme: tabs and line breaks dropped
// anywhere, controls and blanks dropped in front, then a letter, scheme characters and a colon.
bool startsWithScheme(const QString &text)
{
    QString url;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\t' || u == '\r' || u == '\n' || (url.isEmpty() && u <= ' '))
            continue;
        url += c;
    }
    for (qsizetype i = 0; i < url.size(); ++i) {
        const char16_t u = url.at(i).unicode();
        if (u == ':')
            return i > 0;
        if (!schemeCharacter(u, i == 0))
            return false;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t folderLength = std::min<size_t>(data[0] % 16, size - 1);
    const char *folderBytes = reinterpret_cast<const char *>(data + 1);
    const QString folderText = QString::fromUtf8(folderBytes, static_cast<qsizetype>(folderLength));
    const QByteArray nameBytes(folderBytes + folderLength, static_cast<qsizetype>(size - 1 - folderLength));
    const QString name = FileName::fromSystem(nameBytes);

    const QString src = GalleryPage::srcName(folderText, name);

    // ASCII, with no special character standing, each % followed by two upper-case hex digits,
    // and the escapes decoding to the name's own bytes.
    QByteArray decoded;
    for (qsizetype i = 0; i < src.size(); ++i) {
        const char16_t u = src.at(i).unicode();
        check(u < 0x80);
        check(!special(u));
        if (u == '%') {
            check(i + 2 < src.size());
            const int high = hexValue(src.at(i + 1));
            const int low = hexValue(src.at(i + 2));
            check(high >= 0 && low >= 0);
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += static_cast<char>(u);
        }
    }
    check(decoded == nameBytes);

    // A URL loses blanks at the ends of the name.
    check(!src.startsWith(QLatin1Char(' ')) && !src.endsWith(QLatin1Char(' ')));

    // The name never makes the start of SRC a scheme that the folder text did not begin.
    if (!folderText.contains(QLatin1Char(':')))
        check(!startsWithScheme(folderText + src));

    // A plain name stands as it is: printable ASCII without the special characters and "%", no
    // blank at either end, and no colon unless a "/" in the folder text rules out a scheme.
    bool plain = !nameBytes.startsWith(' ') && !nameBytes.endsWith(' ');
    for (const char byte : nameBytes) {
        const auto u = static_cast<unsigned char>(byte);
        plain = plain && u >= 0x20 && u < 0x7F && !special(u) && u != '%'
            && (u != ':' || folderText.contains(QLatin1Char('/')));
    }
    if (plain)
        check(src == name);
    return 0;
}
