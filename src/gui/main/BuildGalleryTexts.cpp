#include "BuildGalleryTexts.h"

#include "core/page/PageModel.h"
#include "core/page/TemplateComposer.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/shell/MultiLineTextBox.h"

void BuildGalleryTexts(PageModel &page, frmImageTool &tool)
{
    page.clearPlaceholderHref();
    const TemplateComposer::GalleryTexts texts = TemplateComposer::galleryTexts(page.settings());
    tool.txtBefore->setText(texts.before);
    tool.txtAfter->setText(texts.after);
}
