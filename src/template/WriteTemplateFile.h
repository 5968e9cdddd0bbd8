#pragma once

class frmVelumarkMain;

// "Generate File": refuses a page without a title, asks for a file name, and writes the template
// page there. A file that cannot be written is reported and left as it was.
void WriteTemplateFile(frmVelumarkMain *main);
