#pragma once

class PageModel;
class frmImageTool;

// Composes the gallery texts from the page (emptying a BASE HREF of exactly "http://" there) and
// puts them into the Image Gallery Tool's before and after boxes, replacing what they held.
void BuildGalleryTexts(PageModel &page, frmImageTool &tool);
