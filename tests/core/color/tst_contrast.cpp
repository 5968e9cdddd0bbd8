/*
 * Tests for Contrast. ratio gives the contrast ratio of two colours, the same in either order.
 * ratioText formats a ratio for display without rounding up, in the default locale's digits.
 * nearestPassing finds the nearest shade of a colour that meets every minimum ratio in a list of
 * needs, and meetsAll confirms the result.
 */
#include "core/color/Contrast.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Channels)

namespace {

// Turns "RRGGBB" text into channels by shifting out each byte: "767676" becomes 0x767676, so 118,
// 118, 118. Text that is not hex gives black, since toUInt then returns 0.
Channels hex(const char *text)
{
    const uint value = QByteArray(text).toUInt(nullptr, 16);
    return Channels { int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF) };
}

const Channels white { 255, 255, 255 };
const Channels black { 0, 0, 0 };

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void ratioOfKnownPairs_data();
    void ratioOfKnownPairs();
    void ratioTextNeverRoundsUp_data();
    void ratioTextNeverRoundsUp();
    void ratioTextInTheLocalesDigits_data();
    void ratioTextInTheLocalesDigits();
    void nearestPassingShade_data();
    void nearestPassingShade();
};

void TestContrast::ratioOfKnownPairs_data()
{
    QTest::addColumn<Channels>("a");
    QTest::addColumn<Channels>("b");
    QTest::addColumn<double>("ratio");

    // Expected ratios are given to two decimals, and the slot accepts any result within 0.006 of
    // them.
    QTest::newRow("black on white") << black << white << 21.0;
    QTest::newRow("either order") << white << black << 21.0;
    QTest::newRow("equal colours") << hex("1E90FF") << hex("1E90FF") << 1.0;
    QTest::newRow("#767676 on white") << hex("767676") << white << 4.54;
    QTest::newRow("#777777 on white") << hex("777777") << white << 4.48;
    QTest::newRow("default link on default text") << hex("0000FF") << black << 2.44;
    QTest::newRow("default active link on white") << hex("FF0000") << white << 4.0;
    QTest::newRow("default link on white") << hex("0000FF") << white << 8.59;
    QTest::newRow("default visited link on white") << hex("FF00FF") << white << 3.14;
}

void TestContrast::ratioOfKnownPairs()
{
    QFETCH(Channels, a);
    QFETCH(Channels, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(Contrast::ratio(a, b) - ratio) < 0.006, qPrintable(QString::number(Contrast::ratio(a, b))));
}

void TestContrast::ratioTextNeverRoundsUp_data()
{
    QTest::addColumn<Channels>("a");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passesAA");

    // ratioText cuts after two decimals instead of rounding: #777777, near 4.48, shows 4.47, and
    // red shows 3.99 rather than 4.00. The shown text therefore never claims a pass that the ratio
    // does not reach.
    QTest::newRow("#767676 passes") << hex("767676") << "4.54:1" << true;
    QTest::newRow("#777777 fails and shows below 4.5") << hex("777777") << "4.47:1" << false;
    QTest::newRow("red just below 4") << hex("FF0000") << "3.99:1" << false;
    QTest::newRow("black") << black << "21.00:1" << true;
}

void TestContrast::ratioTextNeverRoundsUp()
{
    QFETCH(Channels, a);
    QFETCH(QString, text);
    QFETCH(bool, passesAA);
    const double ratio = Contrast::ratio(a, white);
    QCOMPARE(Contrast::ratioText(ratio), text);
    // passesAA is checked against Contrast::textMinimum, so #767676 at 4.54 must pass and #777777
    // must fail.
    QCOMPARE(ratio >= Contrast::textMinimum, passesAA);
}

void TestContrast::nearestPassingShade_data()
{
    QTest::addColumn<Channels>("color");
    QTest::addColumn<Channels>("partner");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<Channels>("expected");

    // A grey that misses 4.5 on white moves one step darker, from 77 to 76 in each channel, while
    // a colour that already passes is its own answer.
    QTest::newRow("grey one step darker") << hex("777777") << white << 4.5 << hex("767676");
    QTest::newRow("passing colour is its own answer") << hex("767676") << white << 4.5 << hex("767676");
    QTest::newRow("red darker on white") << hex("FF0000") << white << 4.5 << hex("EE0000");
    QTest::newRow("blue lighter on black") << hex("0000FF") << black << 4.5 << hex("5E5EFF");
    // Against black the shade goes lighter: black itself needs #5A5A5A to reach 3:1.
    QTest::newRow("black lighter for 3:1") << black << hex("000000") << 3.0 << hex("5A5A5A");
}

void TestContrast::nearestPassingShade()
{
    QFETCH(Channels, color);
    QFETCH(Channels, partner);
    QFETCH(double, minimum);
    QFETCH(Channels, expected);

    // A single need of partner and minimum; a shade must be found, and it must meet that need.
    const std::vector<Contrast::Need> needs { { partner, minimum } };
    const std::optional<Channels> shade = Contrast::nearestPassing(color, needs);
    QVERIFY(shade);
    QCOMPARE(*shade, expected);
    QVERIFY(Contrast::meetsAll(*shade, needs));
}

// The whole ratio is written as the user's locale writes numbers, its ":1" included.
void TestContrast::ratioTextInTheLocalesDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("German") << "de_DE" << QStringLiteral("4,54:1");
    // The same ratio in a locale with its own digits and decimal separator, with the expected text
    // written as code points.
    QTest::newRow("Arabic") << "ar_EG" << QStringLiteral("\u0664\u066B\u0665\u0664:\u0661");
}

void TestContrast::ratioTextInTheLocalesDigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // The default locale is restored before the comparison, so a failure cannot carry it into
    // later slots.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString shown = Contrast::ratioText(Contrast::ratio(hex("767676"), white));
    QLocale::setDefault(before);
    QCOMPARE(shown, text);
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
