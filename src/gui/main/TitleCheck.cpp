/*
 * Passes any non-empty title; an empty one shows the missing-title message and fails.
 */
#include "TitleCheck.h"

#include "core/page/PageSettings.h"
#include "gui/window/MessageBox.h"

bool checkTitle(const PageSettings &page, QWidget *parent)
{
    if (!page.title.isEmpty())
        return true;
    MessageBox::missingTitle(parent);
    return false;
}
