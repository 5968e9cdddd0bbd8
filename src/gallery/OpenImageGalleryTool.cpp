#include "OpenImageGalleryTool.h"

#include "frmImageTool.h"
#include "shell/MessageBox.h"
#include "shell/frmVelumarkMain.h"
#include "template/BuildGalleryTexts.h"

#include <QLineEdit>

void OpenImageGalleryTool(frmVelumarkMain *main)
{
    if (main->txtTitle->text().isEmpty()) {
        MessageBox::missingTitle(main);
        return;
    }
    FormInstance<frmImageTool>::get()->showModal();
    // Also after a close box: this creates the tool again, hidden, for its next showing.
    BuildGalleryTexts();
}
