#include "AppLook.h"

#include "FocusStyle.h"
#include "Twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStyleFactory>

namespace AppLook {

namespace {

// The widest caption of all windows and the width of its label: if it fits, every caption does.
const char *const widestCaption = "BASE HREF (Addition to the beginning of all relative links):";
constexpr int widestCaptionTwips = 4215;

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

} // namespace

void apply(QApplication &app)
{
    app.setStyle(new FocusStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    app.setFont(compactFont());
}

} // namespace AppLook
