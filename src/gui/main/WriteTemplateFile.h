#pragma once

class PageModel;
class QWidget;

// "Generate File": refuses a page without a title, asks for a file name, and writes the template
// page there. A file that cannot be written is reported, with what it holds now: the old
// content exactly, or no file where there was none. Questions and messages go over `parent`.
void WriteTemplateFile(PageModel &page, QWidget *parent);
