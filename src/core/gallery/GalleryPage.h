#pragma once

#include <QString>

// The rules of one gallery page: how the image's name stands in SRC, and the file the page goes into.
namespace GalleryPage {

// The image name as it stands inside SRC behind the folder text, so that every browser asks
// for the real file over file:// and http:// alike, whatever encoding it reads the page in.
// As %XX in upper-case hex: every byte outside ASCII (a character's UTF-8 bytes, or the name's
// own byte where it is not valid UTF-8, see FileName); every control character, tab, CR and LF
// included; blanks at either end of the name, which a URL loses; a double quote, "<" and ">",
// which end the attribute early or the IMG element; "&", which starts a character reference;
// "%", "#" and "?", which start an escape, a fragment and a query; "\", which reads as "/"; and
// the colon that would end a scheme begun by the folder text and the name (an empty folder
// text and "colon:x.gif"). Every other name, and the folder text itself, stands unchanged.
QString srcName(const QString &folderText, const QString &name);

// The page path in two steps, for many names in one folder: pageFolder gives the folder as
// every page path begins (one trailing "/"; a root "/" that already ends with one gets no
// second), and pagePathIn adds the image's name with the last three characters of the whole
// replaced by "htm".
QString pageFolder(const QString &folder);
QString pagePathIn(const QString &pageFolder, const QString &name);

} // namespace GalleryPage
