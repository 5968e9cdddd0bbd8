#pragma once

#include "PageSettings.h"

#include <QByteArray>
#include <QStringList>

// Turns page settings into HTML: the lines of a template file, and the before and after texts
// that the Image Gallery Tool writes around each IMG line.
namespace TemplateComposer {

inline const QString lineEnd = QStringLiteral("\r\n");

// A BASE HREF of exactly "http://" counts as no HREF and is emptied in the settings; the
// comparison is exact. Returns true when it emptied the HREF, so that the window can follow.
bool clearPlaceholderHref(PageSettings &settings);

// From "<HTML>" to the BODY start element. An HREF of "http://" is treated as empty here too.
QStringList headLines(const PageSettings &settings);

// The whole template page: head lines, five empty lines, "</BODY>", "</HTML>".
QStringList templateFileLines(const PageSettings &settings);

// The template page as written to disk: every line followed by CR LF, in UTF-8, with a byte order
// mark in front when the bytes are not all ASCII (see PageEncoding).
QByteArray templateFileBytes(const PageSettings &settings);

struct GalleryTexts {
    QString before; // the head lines, each followed by CR LF
    QString after; // "</BODY>", CR LF, "</HTML>" with no line end after it
};

GalleryTexts galleryTexts(const PageSettings &settings);

} // namespace TemplateComposer
