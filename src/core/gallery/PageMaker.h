#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the pages of one Generate: the before text, CR LF, the IMG line, CR LF, the
// after text, CR LF, in UTF-8 (the byte order mark of a page that begins a file is the
// Generate's to add). Every line break in the before and after texts (CR LF, a lone LF or a
// lone CR) is written as CR LF. The IMG line is "<IMG SRC=\"", the folder text, the name as
// GalleryPage::srcName gives it, then "\">" or, with an extra text, "\" ", the extra text and
// ">"; the folder and extra texts lose their leading and trailing spaces (blanks only, not
// tabs). The four texts are the same for every image, so they are turned into bytes once; each
// page then costs only its name.
class PageMaker {
public:
    PageMaker(const QString &before, const QString &folderText, const QString &extraText, const QString &after);

    QByteArray page(const QString &name) const;

private:
    QString m_folderText; // without its outer spaces; a colon in the name may depend on it
    QByteArray m_head; // the before text, CR LF, "<IMG SRC=\"" and the folder text
    QByteArray m_tail; // the end of the IMG line, CR LF, the after text, CR LF
};
