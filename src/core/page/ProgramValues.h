#pragma once

#include "PageSettings.h"

// Values that live for the whole run outside any window.
namespace ProgramValues {

// The red, green and blue of each BODY colour slot: the one store of the slots' colours. The
// main window's hex captions and colour labels and the page settings are derived from it, and
// the colour dialog starts from it.
Channels &slotChannels(SlotId slot);

} // namespace ProgramValues
