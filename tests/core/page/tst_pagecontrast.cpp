/*
 * Tests PageContrast's contrast checks on a page's five colours and the texts ContrastVerdict
 * makes from them. judgePage yields five pairs: text and the three link colours against the
 * background at 4.5:1, then link against text at 3:1. needsFor lists, for one slot, the partner
 * colours it must stand apart from. nearestPassing looks for a shade of the same hue that meets
 * every one of those needs. ratios measures a colour against each need, and its result goes to
 * ContrastVerdict::forColor. The helpers build colours from hex text and measure hue in degrees.
 */
#include "core/page/ContrastVerdict.h"
#include "core/page/PageContrast.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Channels)

namespace {

Channels hex(const char *text)
{
    // Read as base 16; text that does not parse gives 0, which is black.
    const uint value = QByteArray(text).toUInt(nullptr, 16);
    // Shifts bind tighter than &, so each channel is one byte of the value: "3366CC" gives red
    // 0x33 = 51, green 0x66 = 102, blue 0xCC = 204.
    return Channels { int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF) };
}

const Channels white { 255, 255, 255 };
const Channels black { 0, 0, 0 };

// The hue in degrees, for telling that a suggestion keeps it.
double hueOf(const Channels &c)
{
    const double r = c.red, g = c.green, b = c.blue;
    const double high = std::max({ r, g, b }), low = std::min({ r, g, b });
    // Greys have no hue; 0 is returned so two greys always compare as the same hue.
    if (high == low)
        return 0;
    // The +6 and fmod keep the red sector in [0, 6). For example, FF00FF gives (0 - 255) / 255 + 6
    // = 5, which is 300 degrees.
    double h = high == r ? std::fmod((g - b) / (high - low) + 6, 6)
        : high == g      ? (b - r) / (high - low) + 2
                         : (r - g) / (high - low) + 4;
    return h * 60;
}

// The arguments go in this order into PageColors's brace initialiser, so they must follow the
// order of its members.
PageContrast::PageColors page(const char *bg, const char *text, const char *alink, const char *link, const char *vlink)
{
    return { hex(bg), hex(text), hex(alink), hex(link), hex(vlink) };
}

} // namespace

class TestPageContrast : public QObject {
    Q_OBJECT

private slots:
    void judgePage_data();
    void judgePage();
    void nearestPassingKeepsHueAndPasses_data();
    void nearestPassingKeepsHueAndPasses();
    void nearestPassingWhenNoShadePasses();
    void needsOfEachSlot();
    void verdictForColor_data();
    void verdictForColor();
    void verdictForPage();
};

void TestPageContrast::judgePage_data()
{
    QTest::addColumn<PageContrast::PageColors>("colors");
    QTest::addColumn<QList<bool>>("passes"); // text, link, visited, active on the background; link on text

    // With these defaults, black and blue pass on white, but magenta is 3.13:1 and red 3.99:1,
    // both under 4.5, and blue on black text is 2.44:1, under 3.
    QTest::newRow("the defaults") << page("FFFFFF", "000000", "FF0000", "0000FF", "FF00FF")
                                  << QList<bool> { true, true, false, false, false };
    QTest::newRow("reads well") << page("FFFFFF", "000000", "B00000", "3366CC", "0B0080")
                                << QList<bool> { true, true, true, true, true };
    QTest::newRow("dark page") << page("000000", "FFFFFF", "FF0000", "5C8AE6", "CC99FF")
                               << QList<bool> { true, true, true, true, true };
    // Identical colours give 1:1, so every pair fails.
    QTest::newRow("everything equal") << page("808080", "808080", "808080", "808080", "808080")
                                      << QList<bool> { false, false, false, false, false };
    // Dark text and links of about the same lightness pass on white, but link against text stays
    // under 3:1.
    QTest::newRow("links only set apart from text by hue")
        << page("FFFFFF", "333333", "990000", "3333CC", "663399") << QList<bool> { true, true, true, true, false };
}

void TestPageContrast::judgePage()
{
    QFETCH(PageContrast::PageColors, colors);
    QFETCH(QList<bool>, passes);

    const std::vector<PageContrast::Pair> pairs = PageContrast::judgePage(colors);
    QCOMPARE(pairs.size(), std::size_t(5));
    // Link appears twice: once against the background, then last against text.
    const SlotId foregrounds[]
        = { SlotId::TextColor, SlotId::LinkColor, SlotId::VlinkColor, SlotId::AlinkColor, SlotId::LinkColor };
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        QCOMPARE(pairs[i].foreground, foregrounds[i]);
        QCOMPARE(pairs[i].against, i < 4 ? SlotId::BgColor : SlotId::TextColor);
        QCOMPARE(pairs[i].minimum, i < 4 ? 4.5 : 3.0);
        QCOMPARE(pairs[i].passes(), passes.at(int(i)));
    }
}

void TestPageContrast::nearestPassingKeepsHueAndPasses_data()
{
    QTest::addColumn<Channels>("color");
    QTest::addColumn<PageContrast::PageColors>("colors");
    QTest::addColumn<int>("slot");
    QTest::addColumn<Channels>("expected"); // {-1,...} when any passing shade of the hue will do

    // A negative red marks a row where no exact shade is required.
    const Channels any { -1, -1, -1 };
    const auto defaults = page("FFFFFF", "000000", "FF0000", "0000FF", "FF00FF");
    // 777777 on white falls just short of 4.5:1; 767676 is 4.54:1, so the nearest passing grey is
    // one step darker.
    QTest::newRow("grey one step darker") << hex("777777") << defaults << int(SlotId::TextColor) << hex("767676");
    QTest::newRow("passing colour is its own answer")
        << hex("767676") << defaults << int(SlotId::TextColor) << hex("767676");
    QTest::newRow("active link red") << hex("FF0000") << defaults << int(SlotId::AlinkColor) << any;
    QTest::newRow("visited link magenta") << hex("FF00FF") << defaults << int(SlotId::VlinkColor) << any;
    QTest::newRow("link apart from text and background") << hex("0000FF") << defaults << int(SlotId::LinkColor) << any;
    QTest::newRow("light text on a dark page")
        << hex("1E90FF") << page("202020", "1E90FF", "FF0000", "0000FF", "FF00FF") << int(SlotId::TextColor) << any;
    // A background colour must meet all four foregrounds' needs at once.
    QTest::newRow("background against four")
        << hex("CCE0FF") << page("CCE0FF", "000000", "990000", "000099", "660066") << int(SlotId::BgColor) << any;
}

void TestPageContrast::nearestPassingKeepsHueAndPasses()
{
    QFETCH(Channels, color);
    QFETCH(PageContrast::PageColors, colors);
    QFETCH(int, slot);
    QFETCH(Channels, expected);

    // The slot travels as an int column, since only Channels is declared as a metatype here.
    const auto needs = PageContrast::needsFor(SlotId(slot), colors);
    const std::optional<Channels> suggestion = PageContrast::nearestPassing(color, needs);
    QVERIFY(suggestion);
    // Every suggestion must meet all needs, also in rows where no exact shade is checked.
    QVERIFY(PageContrast::meetsAll(*suggestion, needs));
    if (expected.red >= 0)
        QCOMPARE(*suggestion, expected);
    // The hue stays within the rounding of 8-bit channels.
    const double before = hueOf(color), after = hueOf(*suggestion);
    // The shorter way round the circle is taken, so 359 and 1 degrees are 2 apart.
    const double turn = std::min(std::abs(before - after), 360 - std::abs(before - after));
    QVERIFY2(turn < 3, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
}

void TestPageContrast::nearestPassingWhenNoShadePasses()
{
    // A background between dark grey text and light grey links: no shade is 4.5:1 from both.
    const auto colors = page("808080", "333333", "CCCCCC", "CCCCCC", "CCCCCC");
    QVERIFY(!PageContrast::nearestPassing(hex("808080"), PageContrast::needsFor(SlotId::BgColor, colors)));
}

void TestPageContrast::needsOfEachSlot()
{
    const auto colors = page("FFFFFF", "000000", "FF0000", "0000FF", "FF00FF");
    const auto bg = PageContrast::needsFor(SlotId::BgColor, colors);
    // The background is paired with all four foregrounds, each needing 4.5:1.
    QCOMPARE(bg.size(), std::size_t(4));
    for (const auto &need : bg)
        QCOMPARE(need.minimum, 4.5);
    const auto link = PageContrast::needsFor(SlotId::LinkColor, colors);
    QCOMPARE(link.size(), std::size_t(2));
    // Link's second need is against text at 3:1.
    QCOMPARE(link[1].partner, SlotId::TextColor);
    QCOMPARE(link[1].minimum, 3.0);
    for (SlotId slot : { SlotId::TextColor, SlotId::VlinkColor, SlotId::AlinkColor }) {
        const auto needs = PageContrast::needsFor(slot, colors);
        QCOMPARE(needs.size(), std::size_t(1));
        QCOMPARE(needs[0].partner, SlotId::BgColor);
        // Each need carries the partner's colour as well as its slot, here the page's white.
        QCOMPARE(needs[0].partnerColor, white);
    }
}

void TestPageContrast::verdictForColor_data()
{
    QTest::addColumn<Channels>("color");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("verdict");

    // 4.54:1 clears the 4.5:1 of AA but not the 7:1 of AAA.
    QTest::newRow("AA") << hex("767676") << int(SlotId::TextColor)
                        << "4.54:1 against Background Color: passes AA (4.5:1)";
    QTest::newRow("AAA") << black << int(SlotId::TextColor) << "21.00:1 against Background Color: passes AAA (7:1)";
    QTest::newRow("too low") << hex("FF0000") << int(SlotId::AlinkColor)
                             << "Too low: 3.99:1 against Background Color, 4.5:1 needed";
    QTest::newRow("link too close to text")
        << hex("0000FF") << int(SlotId::LinkColor) << "Too low: 2.44:1 against Text Color, 3:1 needed";
    // Of the two pairs white fails, the verdict names the one with the lower ratio, 3.13 against
    // 3.99.
    QTest::newRow("background, the pair missed by most")
        << white << int(SlotId::BgColor) << "Too low: 3.13:1 against Visited Link Color, 4.5:1 needed";
}

void TestPageContrast::verdictForColor()
{
    QFETCH(Channels, color);
    QFETCH(int, slot);
    QFETCH(QString, verdict);
    const auto needs = PageContrast::needsFor(SlotId(slot), page("FFFFFF", "000000", "FF0000", "0000FF", "FF00FF"));
    // Ratios come from the colour against each need's partner; forColor turns them into one line.
    QCOMPARE(ContrastVerdict::forColor(needs, PageContrast::ratios(color, needs)), verdict);
}

void TestPageContrast::verdictForPage()
{
    const auto defaults = PageContrast::judgePage(page("FFFFFF", "000000", "FF0000", "0000FF", "FF00FF"));
    // Failing pairs are listed in judgePage's order, each short by minimum minus ratio: 4.5 - 3.13
    // = 1.37, 4.5 - 3.99 = 0.51, 3 - 2.44 = 0.56.
    QCOMPARE(ContrastVerdict::forPage(defaults, false),
        QStringLiteral("Hard to read: Visited Link Color on Background Color is 3.13:1, 4.5:1 needed (1.37 short); "
                       "Active Link Color on Background Color is 3.99:1, 4.5:1 needed (0.51 short); Link Color on "
                       "Text Color is 2.44:1, 3:1 needed (0.56 short)."));
    const auto good = PageContrast::judgePage(page("FFFFFF", "000000", "B00000", "3366CC", "0B0080"));
    QVERIFY(ContrastVerdict::forPage(good, false).startsWith(QStringLiteral("Reads well")));
    // With the second argument true, the sentence about the background image is added at the end.
    QVERIFY(ContrastVerdict::forPage(good, true)
            .endsWith(QStringLiteral("Measured against the background color only, not the background image.")));
}

QTEST_GUILESS_MAIN(TestPageContrast)
#include "tst_pagecontrast.moc"
