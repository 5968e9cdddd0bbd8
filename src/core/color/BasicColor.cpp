#include "BasicColor.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

namespace {

BasicColor row(const char *name, int red, int green, int blue, const char *hex)
{
    return BasicColor { QString::fromLatin1(name), red, green, blue, QString::fromLatin1(hex) };
}

} // namespace

const std::array<BasicColor, 20> &BasicColor::all()
{
    // Every row's caption spells its own channels. "Medium Gray" and "Sky Blue" take the blue
    // their captions name (164 and 240), so that choosing them and accepting the dialog stores
    // the colour the caption shows.
    static const std::array<BasicColor, 20> rows {
        row(QT_TRANSLATE_NOOP("BasicColor", "Black"), 0, 0, 0, "#000000"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Blue"), 0, 0, 255, "#0000FF"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Brown"), 153, 102, 51, "#996633"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Cream"), 255, 251, 240, "#FFFBF0"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Cyan"), 0, 255, 255, "#00FFFF"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Blue"), 0, 0, 128, "#000080"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Gray"), 128, 128, 128, "#808080"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Green"), 0, 128, 0, "#008000"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Purple"), 128, 0, 128, "#800080"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Red"), 128, 0, 0, "#800000"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Yellow"), 128, 128, 0, "#808000"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Green"), 0, 255, 0, "#00FF00"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Light Gray"), 192, 192, 192, "#C0C0C0"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Light Green"), 192, 220, 192, "#C0DCC0"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Magenta"), 255, 0, 255, "#FF00FF"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Medium Gray"), 160, 160, 164, "#A0A0A4"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Red"), 255, 0, 0, "#FF0000"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Sky Blue"), 166, 202, 240, "#A6CAF0"),
        row(QT_TRANSLATE_NOOP("BasicColor", "White"), 255, 255, 255, "#FFFFFF"),
        row(QT_TRANSLATE_NOOP("BasicColor", "Yellow"), 255, 255, 0, "#FFFF00"),
    };
    return rows;
}

QString BasicColor::caption() const
{
    return QCoreApplication::translate("BasicColor", name.toUtf8().constData());
}

QStringList BasicColor::sortedCaptions()
{
    QStringList captions;
    for (const BasicColor &color : all())
        captions << color.caption();
    QCollator order;
    std::stable_sort(captions.begin(), captions.end(), order);
    return captions;
}

const BasicColor *BasicColor::find(const QString &caption)
{
    // The captions all differ in every language, so the order of the comparisons cannot change
    // which row is found.
    for (const BasicColor &color : all()) {
        if (color.caption() == caption)
            return &color;
    }
    return nullptr;
}
