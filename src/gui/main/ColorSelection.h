#pragma once

#include "core/page/PageSettings.h"

// The road from a colour label of the main window to the colour dialog and back.
namespace ColorSelection {

// Loads the slot's channels into the dialog's sliders, names the slot for OK and shows the
// dialog modally; returns once OK or Cancel has hidden it or its close box has closed it.
void openForSlot(SlotId slot);

} // namespace ColorSelection
