#pragma once

#include "template/PageSettings.h"

// Values that live for the whole run outside any window.
namespace ProgramValues {

// The red, green and blue of each BODY colour slot: what the colour dialog starts from.
Channels &slotChannels(SlotId slot);

} // namespace ProgramValues
