#pragma once

#include <QString>

// Program-wide values of the colour dialog. They belong to no window: they live for the whole
// run, keep their contents while the dialog is hidden and outlive it when its close box
// destroys it.
struct ColorPickerValues {
    enum class Channel { Red, Green, Blue };

    // Each channel as RefreshResult last took it from its slider.
    int chanRed = 0;
    int chanGreen = 0;
    int chanBlue = 0;
    // Each channel as two upper-case hexadecimal digits; the dialog's Load sets them to "00".
    QString hexRed;
    QString hexGreen;
    QString hexBlue;
    // The slot being edited ("BgColor", "TextColor", ...): set by every opening, read by OK.
    QString activeSlotName;

    int &chan(Channel channel);
    QString &hex(Channel channel);

    // The one set of values of the run.
    static ColorPickerValues &program();
};
