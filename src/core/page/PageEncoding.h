#pragma once

#include <QByteArray>

// How a page says that it is UTF-8. A page whose bytes are all ASCII reads the same in every
// encoding a browser might guess and gets nothing. Any other page that the program starts gets a
// UTF-8 byte order mark in front: a browser honours it before the server's Content-Type, with or
// without a charset there, and it adds no line to the page.
namespace PageEncoding {

inline const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool isAscii(const QByteArray &bytes);

// What goes in front of a page that begins a file: the byte order mark when its bytes are not
// all ASCII and do not already begin with it, else nothing.
QByteArray declarationFor(const QByteArray &bytes);

// The bytes of a page that begins a file, with their declaration in front.
QByteArray declared(const QByteArray &bytes);

} // namespace PageEncoding
