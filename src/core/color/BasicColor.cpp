#include "BasicColor.h"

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
        row("Black", 0, 0, 0, "#000000"),
        row("Blue", 0, 0, 255, "#0000FF"),
        row("Brown", 153, 102, 51, "#996633"),
        row("Cream", 255, 251, 240, "#FFFBF0"),
        row("Cyan", 0, 255, 255, "#00FFFF"),
        row("Dark Blue", 0, 0, 128, "#000080"),
        row("Dark Gray", 128, 128, 128, "#808080"),
        row("Dark Green", 0, 128, 0, "#008000"),
        row("Dark Purple", 128, 0, 128, "#800080"),
        row("Dark Red", 128, 0, 0, "#800000"),
        row("Dark Yellow", 128, 128, 0, "#808000"),
        row("Green", 0, 255, 0, "#00FF00"),
        row("Light Gray", 192, 192, 192, "#C0C0C0"),
        row("Light Green", 192, 220, 192, "#C0DCC0"),
        row("Magenta", 255, 0, 255, "#FF00FF"),
        row("Medium Gray", 160, 160, 164, "#A0A0A4"),
        row("Red", 255, 0, 0, "#FF0000"),
        row("Sky Blue", 166, 202, 240, "#A6CAF0"),
        row("White", 255, 255, 255, "#FFFFFF"),
        row("Yellow", 255, 255, 0, "#FFFF00"),
    };
    return rows;
}

const BasicColor *BasicColor::find(const QString &name)
{
    // The names all differ, so the order of the comparisons cannot change which row is found.
    for (const BasicColor &color : all()) {
        if (color.name == name)
            return &color;
    }
    return nullptr;
}
