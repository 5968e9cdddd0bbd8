#pragma once

#include <QString>

class frmImageTool;

// Composes the gallery texts from the main window's settings (emptying a BASE HREF of exactly
// "http://" there) and puts them into the Image Gallery Tool's before and after boxes, replacing
// what they held. Creates the tool, hidden, when it does not exist.
void BuildGalleryTexts();

// The same for a given tool: its Load uses this while the tool is being made.
void BuildGalleryTexts(frmImageTool *tool);
