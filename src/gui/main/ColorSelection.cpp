#include "ColorSelection.h"

#include "core/page/PageContrast.h"
#include "core/page/PageModel.h"
#include "gui/color/frmColorPicker.h"
#include "gui/window/Accessibility.h"

#include <QCoreApplication>

namespace ColorSelection {

void openForSlot(PageModel &page, OwnedWindow<frmColorPicker> &dialog, SlotId slot)
{
    // The first use of the dialog makes it and runs its Load before any slider is set.
    frmColorPicker *picker = dialog.get();
    // The caption stays "Color Selection"; a screen reader learns from the description which colour it sets.
    //: The colour dialog's description for a screen reader; %1 is a colour's heading ("Background Color").
    picker->setAccessibleDescription(QCoreApplication::translate("ColorSelection", "Sets the %1")
            .arg(Accessibility::spoken(slotInfo(slot).shownHeading())));
    picker->setReadWith(PageContrast::needsFor(slot, page.colors()));
    if (const std::optional<Channels> chosen = picker->choose(page.channels(slot)))
        page.setChannels(slot, *chosen);
}

} // namespace ColorSelection
