#include "TitleCheck.h"

#include "core/page/PageModel.h"
#include "gui/window/MessageBox.h"

bool TitleCheck(const PageModel &page, QWidget *parent)
{
    if (!page.settings().title.isEmpty())
        return true;
    MessageBox::missingTitle(parent);
    return false;
}
