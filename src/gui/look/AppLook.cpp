#include "AppLook.h"

#include "FocusStyle.h"
#include "gui/window/Twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleFactory>

namespace AppLook {

bool isDesktopFont(const QFont &system)
{
    return system.family() != QLatin1String("Sans Serif") || system.pointSizeF() != 9.0;
}

QFont compactFont()
{
    QFont font = QApplication::font();
    // Arial-metric fonts come closest to the compact 8-point captions the windows were drawn for.
    for (const char *family : { "Liberation Sans", "Arial", "Helvetica" }) {
        if (QFontDatabase::hasFamily(QLatin1String(family))) {
            font.setFamily(QLatin1String(family));
            break;
        }
    }
    const qreal room = Twips::toPixels(widestCaptionTwips);
    for (qreal points = 8.0; points > 6.0; points -= 0.25) {
        font.setPointSizeF(points);
        if (QFontMetricsF(font).horizontalAdvance(QLatin1String(widestCaption)) <= room)
            break;
    }
    return font;
}

QStyle *styleInUse()
{
    const QStyle *current = QApplication::style();
    if (const auto *ours = qobject_cast<const FocusStyle *>(current))
        current = ours->baseStyle();
    QStyle *style = current && !current->name().isEmpty() ? QStyleFactory::create(current->name()) : nullptr;
    return style ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

void apply(QApplication &app)
{
    // The style Qt chose: `-style`, QT_STYLE_OVERRIDE, the platform theme's, or Qt's default for
    // the platform (Fusion on Linux without a desktop theme).
    app.setStyle(new FocusStyle(styleInUse()));
    // Setting the desktop's font for the whole application also drops fonts that a theme gives
    // to single kinds of widgets: every control shows the window's font.
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    app.setFont(isDesktopFont(system) ? system : compactFont());
}

} // namespace AppLook
