#pragma once

#include <QByteArray>
#include <QString>

// The pages of one Generate. The before, folder, extra and after texts are the same for every
// image, so they are turned into bytes once; each page then costs only its image's name.
// page(name) gives exactly GalleryPage::pageBytes(before, GalleryPage::imgLine(name, folderText,
// extraText), after).
class PageMaker {
public:
    PageMaker(const QString &before, const QString &folderText, const QString &extraText, const QString &after);

    QByteArray page(const QString &name) const;

private:
    QByteArray m_head; // the before text, CR LF, "<IMG SRC=\"" and the folder text
    QByteArray m_tail; // the end of the IMG line, CR LF, the after text, CR LF
};
