/*
 * Holds one set of five slot colours for the whole process, returned by reference for reading and
 * writing.
 */
#include "ProgramValues.h"

namespace ProgramValues {

Channels &slotChannels(SlotId slot)
{
    // Built on the first call; it is indexed by SlotId's value.
    static std::array<Channels, 5> channels;
    return channels[static_cast<std::size_t>(slot)];
}

} // namespace ProgramValues
