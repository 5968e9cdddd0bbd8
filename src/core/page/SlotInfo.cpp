/*
 * Holds the fixed table of the five BODY colour slots and looks up rows by SlotId.
 */
#include "SlotInfo.h"

#include <QCoreApplication>

const std::array<SlotInfo, 5> &slotTable()
{
    // QT_TRANSLATE_NOOP only marks the English headings for the translation tools. They are
    // translated later, in shownHeading.
    static const std::array<SlotInfo, 5> table { {
        { SlotId::BgColor, QStringLiteral(QT_TRANSLATE_NOOP("SlotInfo", "Background Color")), { 255, 255, 255 } },
        { SlotId::TextColor, QStringLiteral(QT_TRANSLATE_NOOP("SlotInfo", "Text Color")), { 0, 0, 0 } },
        { SlotId::AlinkColor, QStringLiteral(QT_TRANSLATE_NOOP("SlotInfo", "Active Link Color")), { 255, 0, 0 } },
        { SlotId::LinkColor, QStringLiteral(QT_TRANSLATE_NOOP("SlotInfo", "Link Color")), { 0, 0, 255 } },
        { SlotId::VlinkColor, QStringLiteral(QT_TRANSLATE_NOOP("SlotInfo", "Visited Link Color")), { 255, 0, 255 } },
    } };
    return table;
}

// The rows stand in the order of SlotId.
const SlotInfo &slotInfo(SlotId slot)
{
    return slotTable()[static_cast<std::size_t>(slot)];
}

QString SlotInfo::shownHeading() const
{
    // The heading is looked up in the "SlotInfo" context, the one the table marked it in. A
    // heading with no translation comes back in English.
    return QCoreApplication::translate("SlotInfo", heading.toUtf8().constData());
}
