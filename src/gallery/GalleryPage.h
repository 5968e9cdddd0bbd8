#pragma once

#include <QByteArray>
#include <QString>

// The rules of one gallery page: its IMG line, its bytes on disk and the file it goes into.
namespace GalleryPage {

// The image name as it stands inside SRC. A name on a Unix file system may hold a double quote,
// "<", ">", CR or LF, which would end the attribute early or break the IMG line; exactly those
// are percent-encoded. Every name that Windows allows passes unchanged.
QString srcName(const QString &name);

// "<IMG SRC=\"" folder name "\">", or with an extra text "<IMG SRC=\"" folder name "\" " extra ">".
// The folder and extra texts lose their leading and trailing spaces (blanks only, not tabs).
QString imgLine(const QString &name, const QString &folderText, const QString &extraText);

// The IMG line around the name: imgLine gives before + srcName(name) + after.
struct ImgLineParts {
    QString before;
    QString after;
};
ImgLineParts imgLineParts(const QString &folderText, const QString &extraText);

// The text with every line break (CR LF, a lone LF or a lone CR) written as CR LF.
QString withCrLf(const QString &text);

// Before text, CR LF, IMG line, CR LF, after text, CR LF, in UTF-8. Every line break in the
// before and after texts (CR LF, a lone LF or a lone CR) is written as CR LF.
QByteArray pageBytes(const QString &before, const QString &imgLine, const QString &after);

// The destination folder, the platform's separator and the image name, with the last three
// characters of the whole replaced by "htm". A folder that already ends with a separator (a
// volume root such as "/" or "C:\") gets no second one.
QString pagePath(const QString &folder, const QString &name);

// The same in two steps, for many names in one folder: pageFolder gives the folder as every
// page path begins (native separators, one trailing separator), pagePathIn adds the name.
QString pageFolder(const QString &folder);
QString pagePathIn(const QString &pageFolder, const QString &name);

} // namespace GalleryPage
