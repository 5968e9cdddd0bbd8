#include "OpenImageGalleryTool.h"

#include "BuildGalleryTexts.h"
#include "frmVelumarkMain.h"
#include "gui/gallery/frmImageTool.h"

void OpenImageGalleryTool(frmVelumarkMain *main)
{
    if (!main->titleCheck())
        return;
    FormInstance<frmImageTool>::get()->showModal();
    // Also after a close box: this creates the tool again, hidden, for its next showing.
    BuildGalleryTexts();
}
