#pragma once

#include "gui/window/OwnedWindow.h"

class PageModel;
class QWidget;
class frmImageTool;

// "&Image Gallery Tool" of the main window: refuses an empty title (the message over `parent`),
// shows the tool modally (its first showing makes it with its texts composed from the page), and when
// it returns composes the tool's texts again from the page as it is now.
void openImageGalleryTool(PageModel &page, QWidget *parent, OwnedWindow<frmImageTool> &tool);
