/*
 * Decides from a page's bytes alone whether a UTF-8 byte order mark goes in front.
 */
#include "PageEncoding.h"

#include <algorithm>

namespace PageEncoding {

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QByteArray declarationFor(const QByteArray &bytes)
{
    // Empty bytes count as ASCII, so an empty page gets no mark.
    if (isAscii(bytes) || bytes.startsWith(byteOrderMark))
        return {};
    return byteOrderMark;
}

QByteArray declared(const QByteArray &bytes)
{
    return declarationFor(bytes) + bytes;
}

} // namespace PageEncoding
