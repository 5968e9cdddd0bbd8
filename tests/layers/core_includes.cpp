// Compiled by the test layers as a file of velumark_core is: with the core library's include
// paths. It includes a core header, and with INCLUDE_GUI also a gui header, which must not be found.

#include "core/page/PageModel.h"

#ifdef INCLUDE_GUI
#include "gui/window/Twips.h"
#endif

int main()
{
    return 0;
}
