#pragma once

#include "core/page/SlotInfo.h"
#include "gui/window/OwnedWindow.h"

class PageModel;
class frmColorPicker;

// The road from a colour label of the main window to the colour dialog and back.
namespace ColorSelection {

// Opens the dialog (made at its first use) on the slot's colour and, after OK, writes the chosen
// colour into the slot; returns once OK or Cancel has hidden the dialog or its close box has
// closed it.
void openForSlot(PageModel &page, OwnedWindow<frmColorPicker> &dialog, SlotId slot);

} // namespace ColorSelection
