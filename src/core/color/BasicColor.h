#pragma once

#include <QString>

#include <array>

// One of the named colours the colour dialog offers; the dialog shows its hex caption.
struct BasicColor {
    QString name;
    int red = 0;
    int green = 0;
    int blue = 0;

    // The twenty named colours, in the order of the dialog's list (alphabetical).
    static const std::array<BasicColor, 20> &all();

    // The row whose name equals the whole text, or nullptr (for instance for the empty text).
    static const BasicColor *find(const QString &name);
};
