#pragma once

#include <QString>

// The colour dialog's channel values: each channel as RefreshResult last took it from its
// slider. The dialog holds them; a dialog made anew starts them at 0 with its sliders.
struct ColorPickerValues {
    enum class Channel { Red, Green, Blue };

    int chanRed = 0;
    int chanGreen = 0;
    int chanBlue = 0;

    int &chan(Channel channel);
    int chan(Channel channel) const;
    // The channel as two upper-case hexadecimal digits.
    QString hex(Channel channel) const;
};
