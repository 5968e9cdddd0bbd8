#include "GalleryPage.h"

#include <QDir>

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

QString withCrLf(const QString &text)
{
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

} // namespace

QString srcName(const QString &name)
{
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

QString imgLine(const QString &name, const QString &folderText, const QString &extraText)
{
    const QString extra = trimSpaces(extraText);
    QString line = QLatin1String("<IMG SRC=\"") + trimSpaces(folderText) + srcName(name);
    if (extra.isEmpty())
        line += QLatin1String("\">");
    else
        line += QLatin1String("\" ") + extra + QLatin1Char('>');
    return line;
}

QByteArray pageBytes(const QString &before, const QString &imgLine, const QString &after)
{
    const QString lineEnd = QStringLiteral("\r\n");
    return (withCrLf(before) + lineEnd + imgLine + lineEnd + withCrLf(after) + lineEnd).toUtf8();
}

QString pagePath(const QString &folder, const QString &name)
{
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    path += name;
    path.chop(3);
    return path + QLatin1String("htm");
}

} // namespace GalleryPage
