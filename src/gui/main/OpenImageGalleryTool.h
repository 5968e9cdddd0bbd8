#pragma once

class frmVelumarkMain;

// "&Image Gallery Tool" of the main window: refuses an empty title, shows the tool modally, and
// when it returns composes the tool's texts again from the settings as they are now.
void OpenImageGalleryTool(frmVelumarkMain *main);
