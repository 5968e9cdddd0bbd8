#include "BasicColor.h"

namespace {

BasicColor row(const char *name, int red, int green, int blue)
{
    return BasicColor { QString::fromLatin1(name), red, green, blue };
}

} // namespace

const std::array<BasicColor, 20> &BasicColor::all()
{
    // "Medium Gray" and "Sky Blue" take the blue that their hex captions name (#A0A0A4 and
    // #A6CAF0), so that choosing them and accepting the dialog stores the colour the caption shows.
    static const std::array<BasicColor, 20> rows {
        row("Black", 0, 0, 0),
        row("Blue", 0, 0, 255),
        row("Brown", 153, 102, 51),
        row("Cream", 255, 251, 240),
        row("Cyan", 0, 255, 255),
        row("Dark Blue", 0, 0, 128),
        row("Dark Gray", 128, 128, 128),
        row("Dark Green", 0, 128, 0),
        row("Dark Purple", 128, 0, 128),
        row("Dark Red", 128, 0, 0),
        row("Dark Yellow", 128, 128, 0),
        row("Green", 0, 255, 0),
        row("Light Gray", 192, 192, 192),
        row("Light Green", 192, 220, 192),
        row("Magenta", 255, 0, 255),
        row("Medium Gray", 160, 160, 164),
        row("Red", 255, 0, 0),
        row("Sky Blue", 166, 202, 240),
        row("White", 255, 255, 255),
        row("Yellow", 255, 255, 0),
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
