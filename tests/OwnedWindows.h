#pragma once

#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/main/frmVelumarkAbout.h"
#include "gui/main/frmVelumarkMain.h"

#include <QStringView>

namespace OwnedWindows {

// The window whose object name is `form`, as `main` makes it for the user (at its first use);
// `main` itself for "frmVelumarkMain" and for any name it does not own.
inline FormWindow *named(frmVelumarkMain &main, QStringView form)
{
    if (form == u"frmColorPicker")
        return main.colorPicker().get();
    if (form == u"frmDirectories")
        return main.directories().get();
    if (form == u"frmImageTool")
        return main.imageTool().get();
    if (form == u"frmVelumarkAbout")
        return main.about().get();
    return &main;
}

} // namespace OwnedWindows
