#include "ColorSelection.h"

#include "core/page/ProgramValues.h"
#include "core/page/SlotInfo.h"
#include "frmVelumarkMain.h"
#include "gui/color/ColorPickerValues.h"
#include "gui/color/frmColorPicker.h"

#include <QScrollBar>

namespace ColorSelection {

void openForSlot(SlotId slot)
{
    const Channels channels = ProgramValues::slotChannels(slot);
    // The first use of the dialog creates it and runs its Load before any slider is set.
    frmColorPicker *dialog = FormInstance<frmColorPicker>::get();
    // Each slider that moves runs its channel's cascade; one already at the slot's value raises nothing.
    dialog->hsbRed->setValue(channels.red);
    dialog->hsbGreen->setValue(channels.green);
    dialog->hsbBlue->setValue(channels.blue);
    ColorPickerValues::program().activeSlot = slot;
    // The main window shows what OK writes; a dialog made anew after its close box is connected anew.
    frmVelumarkMain *main = FormInstance<frmVelumarkMain>::get();
    QObject::connect(
        dialog, &frmColorPicker::slotColorChanged, main, &frmVelumarkMain::showSlotColor, Qt::UniqueConnection);
    // The caption stays "Color Selection"; a screen reader learns from the description which colour it sets.
    dialog->setAccessibleDescription(QStringLiteral("Sets the ") + slotInfo(slot).heading);
    dialog->showModal();
}

} // namespace ColorSelection
