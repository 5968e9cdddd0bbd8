#include "OpenImageGalleryTool.h"

#include "BuildGalleryTexts.h"
#include "TitleCheck.h"
#include "core/page/PageModel.h"
#include "gui/gallery/frmImageTool.h"

void openImageGalleryTool(PageModel &page, QWidget *parent, OwnedWindow<frmImageTool> &tool)
{
    if (!checkTitle(page.snapshot(), parent))
        return;
    tool.get()->showModal();
    // After its close box the tool is made again, hidden, for its next showing; whoever makes it
    // hands it the texts composed from the page.
    if (!tool.exists()) {
        tool.get();
        return;
    }
    BuildGalleryTexts(page, *tool.get());
}
