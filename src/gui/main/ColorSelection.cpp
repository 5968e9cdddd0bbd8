#include "ColorSelection.h"

#include "core/page/PageModel.h"
#include "gui/color/frmColorPicker.h"

namespace ColorSelection {

void openForSlot(PageModel &page, OwnedWindow<frmColorPicker> &dialog, SlotId slot)
{
    // The first use of the dialog makes it and runs its Load before any slider is set.
    frmColorPicker *picker = dialog.get();
    // The caption stays "Color Selection"; a screen reader learns from the description which colour it sets.
    picker->setAccessibleDescription(QStringLiteral("Sets the ") + slotInfo(slot).heading);
    if (const std::optional<Channels> chosen = picker->choose(page.channels(slot)))
        page.setChannels(slot, *chosen);
}

} // namespace ColorSelection
