/*
 * Turns an image name into the text it takes inside an IMG tag's SRC, and works out the path of
 * the page written for each image.
 */
#include "GalleryPage.h"

#include <QDir>

#include <algorithm>

namespace GalleryPage {

QString srcName(const QString &name)
{
    // Nearly every name needs nothing: it is handed back without a copy.
    const auto special = [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n');
    };
    // The scan comes first, so a name without any of the five characters is returned as it is; the
    // loop runs only when one is present.
    if (std::none_of(name.cbegin(), name.cend(), special))
        return name;
    QString result;
    result.reserve(name.size());
    // Each special character becomes its percent code and every other character is kept: a"b
    // becomes a%22b.
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '"':
            result += QLatin1String("%22");
            break;
        case '<':
            result += QLatin1String("%3C");
            break;
        case '>':
            result += QLatin1String("%3E");
            break;
        case '\r':
            result += QLatin1String("%0D");
            break;
        case '\n':
            result += QLatin1String("%0A");
            break;
        default:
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

// The folder from pageFolder already ends in a separator: "/pics/" and "cat.jpg" give
// "/pics/cat.htm".
QString pagePathIn(const QString &pageFolder, const QString &name)
{
    QString path;
    path.reserve(pageFolder.size() + name.size() + 1);
    path.append(pageFolder).append(name);
    path.chop(3);
    return path.append(QLatin1String("htm"));
}

} // namespace GalleryPage
