#include "GalleryPage.h"

#include <QDir>

#include <algorithm>

namespace GalleryPage {

namespace {

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString withCrLf(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            result += QLatin1String("\r\n");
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

QString srcName(const QString &name)
{
    // Nearly every name needs nothing: it is handed back without a copy.
    const auto special = [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n');
    };
    if (std::none_of(name.cbegin(), name.cend(), special))
        return name;
    QString result;
    result.reserve(name.size());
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

ImgLineParts imgLineParts(const QString &folderText, const QString &extraText)
{
    const QString extra = trimSpaces(extraText);
    ImgLineParts parts;
    parts.before = QLatin1String("<IMG SRC=\"") + trimSpaces(folderText);
    parts.after = extra.isEmpty() ? QStringLiteral("\">") : QLatin1String("\" ") + extra + QLatin1Char('>');
    return parts;
}

QString imgLine(const QString &name, const QString &folderText, const QString &extraText)
{
    const ImgLineParts parts = imgLineParts(folderText, extraText);
    return parts.before + srcName(name) + parts.after;
}

QByteArray pageBytes(const QString &before, const QString &imgLine, const QString &after)
{
    const QString lineEnd = QStringLiteral("\r\n");
    return (withCrLf(before) + lineEnd + imgLine + lineEnd + withCrLf(after) + lineEnd).toUtf8();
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

QString pagePath(const QString &folder, const QString &name)
{
    return pagePathIn(pageFolder(folder), name);
}

} // namespace GalleryPage
