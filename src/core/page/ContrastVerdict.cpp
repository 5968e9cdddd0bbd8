#include "ContrastVerdict.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace ContrastVerdict {

namespace {

QString threshold(double minimum)
{
    const QLocale locale;
    return QStringLiteral("%1:%2").arg(locale.toString(minimum), locale.toString(1));
}

QString level(double ratio, double minimum)
{
    if (minimum >= Contrast::textMinimum && ratio >= Contrast::enhancedMinimum)
        //: The contrast meets WCAG level AAA (7:1).
        return QCoreApplication::translate("ContrastVerdict", "passes AAA (7:1)");
    if (minimum >= Contrast::textMinimum)
        //: The contrast meets WCAG level AA (4.5:1).
        return QCoreApplication::translate("ContrastVerdict", "passes AA (4.5:1)");
    //: The contrast meets what links need against the text (3:1).
    return QCoreApplication::translate("ContrastVerdict", "passes (3:1)");
}

} // namespace

QString forColor(const std::vector<PageContrast::Need> &needs, const std::vector<double> &ratios)
{
    if (needs.empty() || ratios.size() != needs.size())
        return QString();
    // The closest call is the one to tell: the need missed by most, or met by least. Once it is
    // met, the next one shows.
    std::size_t weakest = 0;
    for (std::size_t i = 1; i < needs.size(); ++i) {
        if (ratios[i] / needs[i].minimum < ratios[weakest] / needs[weakest].minimum)
            weakest = i;
    }
    const double ratio = ratios[weakest];
    const PageContrast::Need &need = needs[weakest];
    if (ratio < need.minimum)
        //: %1 the ratio ("3.99:1"), %2 a colour's heading, %3 the ratio it needs ("4.5:1").
        return QCoreApplication::translate("ContrastVerdict", "Too low: %1 against %2, %3 needed")
            .arg(Contrast::ratioText(ratio), slotInfo(need.partner).headingInText(), threshold(need.minimum));
    //: %1 the ratio ("4.54:1"), %2 a colour's heading, %3 the level it meets ("passes AA (4.5:1)").
    return QCoreApplication::translate("ContrastVerdict", "%1 against %2: %3")
        .arg(Contrast::ratioText(ratio), slotInfo(need.partner).headingInText(), level(ratio, need.minimum));
}

QString forPage(const std::vector<PageContrast::Pair> &pairs, bool backgroundImage)
{
    QStringList shortPairs;
    for (const PageContrast::Pair &pair : pairs) {
        if (pair.passes())
            continue;
        //: One pair that falls short: %1 and %2 colour headings, %3 the ratio ("3.99:1"), %4 the ratio
        //: needed ("4.5:1"), %5 how much is missing ("0.51").
        shortPairs << QCoreApplication::translate("ContrastVerdict", "%1 on %2 is %3, %4 needed (%5 short)")
                          .arg(slotInfo(pair.foreground).headingInText(), slotInfo(pair.against).headingInText(),
                              Contrast::ratioText(pair.ratio), threshold(pair.minimum),
                              QLocale().toString(pair.minimum - Contrast::shownRatio(pair.ratio), 'f', 2));
    }
    QString text;
    if (!shortPairs.isEmpty()) {
        //: %1 the pairs that fall short, separated by semicolons.
        text = QCoreApplication::translate("ContrastVerdict", "Hard to read: %1.")
                   .arg(shortPairs.join(QStringLiteral("; ")));
    } else {
        const bool enhanced = std::all_of(pairs.begin(), pairs.end(), [](const PageContrast::Pair &pair) {
            return pair.minimum < Contrast::textMinimum || pair.ratio >= Contrast::enhancedMinimum;
        });
        text = enhanced ? QCoreApplication::translate("ContrastVerdict",
                              "Reads well: text and links stand 7:1 or more from the background (AAA), and links "
                              "3:1 from the text.")
                        : QCoreApplication::translate("ContrastVerdict",
                              "Reads well: text and links stand 4.5:1 or more from the background (AA), and links "
                              "3:1 from the text.");
    }
    if (backgroundImage)
        text += QLatin1Char(' ')
            + QCoreApplication::translate(
                "ContrastVerdict", "Measured against the background color only, not the background image.");
    return text;
}

} // namespace ContrastVerdict
