#include "BasicColor.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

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
        row(QT_TRANSLATE_NOOP("BasicColor", "Black"), 0, 0, 0),
        row(QT_TRANSLATE_NOOP("BasicColor", "Blue"), 0, 0, 255),
        row(QT_TRANSLATE_NOOP("BasicColor", "Brown"), 153, 102, 51),
        row(QT_TRANSLATE_NOOP("BasicColor", "Cream"), 255, 251, 240),
        row(QT_TRANSLATE_NOOP("BasicColor", "Cyan"), 0, 255, 255),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Blue"), 0, 0, 128),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Gray"), 128, 128, 128),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Green"), 0, 128, 0),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Purple"), 128, 0, 128),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Red"), 128, 0, 0),
        row(QT_TRANSLATE_NOOP("BasicColor", "Dark Yellow"), 128, 128, 0),
        row(QT_TRANSLATE_NOOP("BasicColor", "Green"), 0, 255, 0),
        row(QT_TRANSLATE_NOOP("BasicColor", "Light Gray"), 192, 192, 192),
        row(QT_TRANSLATE_NOOP("BasicColor", "Light Green"), 192, 220, 192),
        row(QT_TRANSLATE_NOOP("BasicColor", "Magenta"), 255, 0, 255),
        row(QT_TRANSLATE_NOOP("BasicColor", "Medium Gray"), 160, 160, 164),
        row(QT_TRANSLATE_NOOP("BasicColor", "Red"), 255, 0, 0),
        row(QT_TRANSLATE_NOOP("BasicColor", "Sky Blue"), 166, 202, 240),
        row(QT_TRANSLATE_NOOP("BasicColor", "White"), 255, 255, 255),
        row(QT_TRANSLATE_NOOP("BasicColor", "Yellow"), 255, 255, 0),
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
