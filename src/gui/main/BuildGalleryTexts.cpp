#include "BuildGalleryTexts.h"

#include "core/page/TemplateComposer.h"
#include "frmVelumarkMain.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/shell/MultiLineTextBox.h"

#include <QLineEdit>

void BuildGalleryTexts()
{
    if (!FormInstance<frmImageTool>::exists()) {
        // Making the tool runs its Load, which composes the texts.
        FormInstance<frmImageTool>::get();
        return;
    }
    BuildGalleryTexts(FormInstance<frmImageTool>::get());
}

void BuildGalleryTexts(frmImageTool *tool)
{
    frmVelumarkMain *main = FormInstance<frmVelumarkMain>::get();
    PageSettings settings = main->pageSettings();
    if (TemplateComposer::clearPlaceholderHref(settings))
        main->txtBaseHref->setText(QString());
    const TemplateComposer::GalleryTexts texts = TemplateComposer::galleryTexts(settings);
    tool->txtBefore->setText(texts.before);
    tool->txtAfter->setText(texts.after);
}
