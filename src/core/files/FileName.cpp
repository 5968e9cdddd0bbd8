#include "FileName.h"

#include <QDir>

#include <algorithm>
#include <string>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace FileName {

namespace {

constexpr char16_t rawBase = 0xDC00;

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts at s, or 0 when the byte there begins none
// (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF, a cut-off
// sequence).
qsizetype sequenceLength(const unsigned char *s, qsizetype left)
{
    const unsigned char c = s[0];
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && isContinuation(s[1]) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3 || !isContinuation(s[1]) || !isContinuation(s[2]))
            return 0;
        if ((c == 0xE0 && s[1] < 0xA0) || (c == 0xED && s[1] > 0x9F))
            return 0; // overlong, or a surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4 || !isContinuation(s[1]) || !isContinuation(s[2]) || !isContinuation(s[3]))
            return 0;
        if ((c == 0xF0 && s[1] < 0x90) || (c == 0xF4 && s[1] > 0x8F))
            return 0; // overlong, or past U+10FFFF
        return 4;
    }
    return 0;
}

} // namespace

QString fromSystem(const char *bytes, qsizetype size)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes);
    if (std::all_of(s, s + size, [](unsigned char c) { return c < 0x80; }))
        return QString::fromLatin1(bytes, size);
    QString name;
    name.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        // The valid run up to the next byte that is not, decoded in one piece.
        qsizetype end = i;
        qsizetype length = 0;
        while (end < size && (length = sequenceLength(s + end, size - end)) > 0)
            end += length;
        // QString::fromUtf8 drops a byte order mark at the start of what it decodes; in a name it
        // is a character, U+FEFF, like any other.
        while (end - i >= 3 && s[i] == 0xEF && s[i + 1] == 0xBB && s[i + 2] == 0xBF) {
            name += QChar(char16_t(0xFEFF));
            i += 3;
        }
        if (end > i)
            name += QString::fromUtf8(bytes + i, end - i);
        if (end < size) {
            name += QChar(static_cast<char16_t>(rawBase + s[end]));
            ++end;
        }
        i = end;
    }
    return name;
}

QString fromSystem(const QByteArray &bytes)
{
    return fromSystem(bytes.constData(), bytes.size());
}

int rawByteAt(QStringView name, qsizetype i)
{
    // Only bytes from 0x80 up are ever not valid UTF-8.
    const char16_t u = name.at(i).unicode();
    if (u < rawBase + 0x80 || u > rawBase + 0xFF)
        return -1;
    return i > 0 && name.at(i - 1).isHighSurrogate() ? -1 : u - rawBase;
}

QByteArray toSystem(const QString &name)
{
    qsizetype first = 0;
    while (first < name.size() && rawByteAt(name, first) < 0)
        ++first;
    if (first == name.size())
        return name.toUtf8();
    // Valid stretches go through the usual encoder; each raw byte goes in as itself.
    QByteArray bytes;
    bytes.reserve(name.size() + 8);
    qsizetype start = 0;
    for (qsizetype i = first; i < name.size(); ++i) {
        const int byte = rawByteAt(name, i);
        if (byte < 0)
            continue;
        bytes += QStringView(name).mid(start, i - start).toUtf8();
        bytes += static_cast<char>(byte);
        start = i + 1;
    }
    bytes += QStringView(name).mid(start).toUtf8();
    return bytes;
}

QString shown(const QString &name)
{
    qsizetype first = 0;
    while (first < name.size() && rawByteAt(name, first) < 0)
        ++first;
    if (first == name.size())
        return name;
    QString text = name;
    for (qsizetype i = first; i < text.size(); ++i) {
        if (rawByteAt(name, i) >= 0)
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

namespace {
constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t popDirectionalIsolate = 0x2069;
} // namespace

QString leftToRight(const QString &text)
{
    return QChar(leftToRightIsolate) + text + QChar(popDirectionalIsolate);
}

QString withoutDirectionMarks(const QString &text)
{
    QString plain = text;
    plain.remove(QChar(leftToRightIsolate));
    plain.remove(QChar(popDirectionalIsolate));
    return plain;
}

QString currentFolder()
{
#ifdef Q_OS_UNIX
    std::string buffer(256, '\0');
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()))
            return fromSystem(buffer.c_str(), static_cast<qsizetype>(std::char_traits<char>::length(buffer.c_str())));
        if (errno != ERANGE)
            return QString();
        buffer.resize(buffer.size() * 2);
    }
#else
    return QDir::currentPath();
#endif
}

} // namespace FileName
