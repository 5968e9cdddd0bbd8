/*
 * Builds each gallery page from three byte runs. The constructor makes a head and a tail once from
 * the shared texts, with CR LF line ends, and each page puts its encoded image name between them.
 */
#include "PageMaker.h"

#include "GalleryPage.h"

PageMaker::PageMaker(const QString &before, const QString &folderText, const QString &extraText, const QString &after)
{
    const QString lineEnd = QStringLiteral("\r\n");
    const GalleryPage::ImgLineParts img = GalleryPage::imgLineParts(folderText, extraText);
    m_head = (GalleryPage::withCrLf(before) + lineEnd + img.before).toUtf8();
    m_tail = (img.after + lineEnd + GalleryPage::withCrLf(after) + lineEnd).toUtf8();
}

QByteArray PageMaker::page(const QString &name) const
{
    const QByteArray nameBytes = GalleryPage::srcName(name).toUtf8();
    QByteArray page;
    // Reserving the sum of the three sizes lets the appends fill the page without growing it.
    page.reserve(m_head.size() + nameBytes.size() + m_tail.size());
    page.append(m_head).append(nameBytes).append(m_tail);
    return page;
}
