#pragma once

#include <QString>
#include <QStringList>

#include <array>

// One of the named colours the colour dialog offers; the dialog shows its hex caption.
struct BasicColor {
    QString name; // in English, as the translations know it

    int red = 0;
    int green = 0;
    int blue = 0;

    // The name in the language of the translations installed, as the dialog's list shows it.
    QString caption() const;

    // The twenty named colours, in the order of the dialog's list in English (alphabetical).
    static const std::array<BasicColor, 20> &all();

    // The twenty captions as the dialog's list holds them: sorted as the language sorts them.
    static QStringList sortedCaptions();

    // The row whose caption equals the whole text, or nullptr (for instance for the empty text).
    static const BasicColor *find(const QString &caption);
};
