/*
 * Reads the page once, composes the gallery texts from that one snapshot and hands them to the
 * tool.
 */
#include "BuildGalleryTexts.h"

#include "core/page/PageModel.h"
#include "core/page/TemplateComposer.h"
#include "gui/gallery/frmImageTool.h"

void BuildGalleryTexts(PageModel &page, frmImageTool &tool)
{
    PageSettings settings = page.snapshot();
    page.clearPlaceholderHref(settings);
    const TemplateComposer::GalleryTexts texts = TemplateComposer::galleryTexts(settings);
    tool.setTexts(texts.before, texts.after);
}
