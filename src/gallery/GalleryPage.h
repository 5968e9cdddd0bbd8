#pragma once

#include <QString>

// The rules of one gallery page: how the image's name stands in SRC, and the file the page goes into.
namespace GalleryPage {

// The image name as it stands inside SRC. A name on a Unix file system may hold a double quote,
// "<", ">", CR or LF, which would end the attribute early or break the IMG line; exactly those
// are percent-encoded. Every name that Windows allows passes unchanged.
QString srcName(const QString &name);

// The page path in two steps, for many names in one folder: pageFolder gives the folder as
// every page path begins (native separators, one trailing separator; a volume root such as "/"
// or "C:\" that already ends with one gets no second), and pagePathIn adds the image's name
// with the last three characters of the whole replaced by "htm".
QString pageFolder(const QString &folder);
QString pagePathIn(const QString &pageFolder, const QString &name);

} // namespace GalleryPage
