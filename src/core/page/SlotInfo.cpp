#include "SlotInfo.h"

#include <QCoreApplication>

const std::array<SlotInfo, 5> &slotTable()
{
    // The headings stand above their colour labels in the main window's narrow columns (a soft
    // hyphen may mark where a long word breaks), and name the colours in tooltips, for screen
    // readers and in the contrast verdicts.
    static const std::array<SlotInfo, 5> table { {
        //: A colour heading: above its colour label in a narrow column that may wrap onto two lines
        //: (a soft hyphen may mark a break), and the colour's name in sentences and for screen readers.
        { SlotId::BgColor, QStringLiteral(QT_TRANSLATE_NOOP("SlotInfo", "Background Color")), { 255, 255, 255 } },
        //: A colour heading: above its colour label in a narrow column, on one line, and the colour's
        //: name in sentences and for screen readers.
        { SlotId::TextColor, QStringLiteral(QT_TRANSLATE_NOOP("SlotInfo", "Text Color")), { 0, 0, 0 } },
        //: A colour heading: above its colour label in a narrow column that may wrap onto two lines
        //: (a soft hyphen may mark a break), and the colour's name in sentences and for screen readers.
        { SlotId::AlinkColor, QStringLiteral(QT_TRANSLATE_NOOP("SlotInfo", "Active Link Color")), { 255, 0, 0 } },
        //: A colour heading: above its colour label in a narrow column, on one line, and the colour's
        //: name in sentences and for screen readers.
        { SlotId::LinkColor, QStringLiteral(QT_TRANSLATE_NOOP("SlotInfo", "Link Color")), { 0, 0, 255 } },
        //: A colour heading: above its colour label in a narrow column that may wrap onto two lines
        //: (a soft hyphen may mark a break), and the colour's name in sentences and for screen readers.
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
    return QCoreApplication::translate("SlotInfo", heading.toUtf8().constData());
}

QString SlotInfo::headingInText() const
{
    return shownHeading().remove(QChar(0x00AD));
}
