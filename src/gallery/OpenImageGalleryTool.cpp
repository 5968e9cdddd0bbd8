#include "OpenImageGalleryTool.h"

#include "frmImageTool.h"
#include "shell/frmVelumarkMain.h"
#include "template/BuildGalleryTexts.h"

void OpenImageGalleryTool(frmVelumarkMain *main)
{
    if (!main->titleCheck())
        return;
    FormInstance<frmImageTool>::get()->showModal();
    // Also after a close box: this creates the tool again, hidden, for its next showing.
    BuildGalleryTexts();
}
