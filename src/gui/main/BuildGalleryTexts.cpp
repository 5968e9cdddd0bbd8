#include "BuildGalleryTexts.h"

#include "core/page/PageModel.h"
#include "core/page/TemplateComposer.h"
#include "gui/gallery/frmImageTool.h"

void BuildGalleryTexts(PageModel &page, frmImageTool &tool)
{
    page.clearPlaceholderHref();
    const TemplateComposer::GalleryTexts texts = TemplateComposer::galleryTexts(page.settings());
    tool.setTexts(texts.before, texts.after);
}
