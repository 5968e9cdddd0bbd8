#pragma once

#include "core/page/PageSettings.h"

#include <QString>

#include <optional>

// Program-wide values of the colour dialog. They belong to no window: they live for the whole
// run, keep their contents while the dialog is hidden and outlive it when its close box
// destroys it.
struct ColorPickerValues {
    enum class Channel { Red, Green, Blue };

    // Each channel as RefreshResult last took it from its slider.
    int chanRed = 0;
    int chanGreen = 0;
    int chanBlue = 0;
    // The slot being edited: set by every opening, read by OK; none before the first opening.
    std::optional<SlotId> activeSlot;

    int &chan(Channel channel);
    int chan(Channel channel) const;
    // The channel as two upper-case hexadecimal digits.
    QString hex(Channel channel) const;
    // "#" and the hex texts of red, green and blue; the caption of the dialog's result.
    QString hexCaption() const;

    // The one set of values of the run.
    static ColorPickerValues &program();
};
