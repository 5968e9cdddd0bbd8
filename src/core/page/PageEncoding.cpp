#include "PageEncoding.h"

#include <algorithm>

namespace PageEncoding {

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QByteArray declared(const QByteArray &bytes)
{
    if (isAscii(bytes) || bytes.startsWith(byteOrderMark))
        return bytes;
    return byteOrderMark + bytes;
}

} // namespace PageEncoding
