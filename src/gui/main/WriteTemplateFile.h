#pragma once

class PageModel;
class QWidget;
class WorkingFolder;

// "Generate File": refuses a page without a title, asks for a file name, and writes the template
// page there. A file that cannot be written is reported, with what it holds now: the old
// content exactly, or no file where there was none. Questions and messages go over `parent`.
// Save As opens in the folder chosen in the Directories dialog, once one was chosen.
void WriteTemplateFile(PageModel &page, const WorkingFolder &workingFolder, QWidget *parent);
