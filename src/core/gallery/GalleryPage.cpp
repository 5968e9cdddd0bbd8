#include "GalleryPage.h"

#include "core/files/FileName.h"

#include <QDir>

#include <algorithm>

namespace GalleryPage {

QString srcName(const QString &name)
{
    const auto special = [](QChar c) {
        switch (c.unicode()) {
        case '"':
        case '<':
        case '>':
        case '\r':
        case '\n':
        case '%':
        case '#':
        case '?':
        case '\\':
            return true;
        default:
            return c.isLowSurrogate(); // perhaps a byte that is not valid UTF-8
        }
    };
    // Nearly every name needs nothing: it is handed back without a copy.
    if (std::none_of(name.cbegin(), name.cend(), special))
        return name;
    static const char hexDigits[] = "0123456789ABCDEF";
    const auto percent = [](QString &text, int byte) {
        text += QLatin1Char('%');
        text += QLatin1Char(hexDigits[byte >> 4]);
        text += QLatin1Char(hexDigits[byte & 0xF]);
    };
    QString result;
    result.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const int byte = FileName::rawByteAt(name, i);
        if (byte >= 0)
            percent(result, byte);
        else if (c.unicode() < 0x80 && special(c))
            percent(result, c.unicode());
        else
            result += c;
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
