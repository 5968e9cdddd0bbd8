#pragma once

#include <QString>

// The rules of one gallery page: how the image's name stands in SRC, and the file the page goes into.
namespace GalleryPage {

// The image name as it stands inside SRC, %XX in upper-case hex for the bytes a browser would
// misread: a double quote, "<", ">", CR or LF would end the attribute early or break the IMG
// line; "%" would start an escape, "#" a fragment and "?" a query, and "\" reads as "/"; and a
// byte that is not valid UTF-8 (see FileName) has no character to stand for it. Every other
// name passes unchanged.
QString srcName(const QString &name);

// The page path in two steps, for many names in one folder: pageFolder gives the folder as
// every page path begins (native separators, one trailing separator; a volume root such as "/"
// or "C:\" that already ends with one gets no second), and pagePathIn adds the image's name
// with the last three characters of the whole replaced by "htm".
QString pageFolder(const QString &folder);
QString pagePathIn(const QString &pageFolder, const QString &name);

} // namespace GalleryPage
