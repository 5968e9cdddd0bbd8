/*
 * Data-driven Qt tests for the ChannelText helpers that turn a typed colour-channel field into a
 * number and back. readNumber parses text into an optional double, and roundHalfEven rounds ties
 * to the even neighbour. judgeField combines the two into a verdict made of a beep flag, a
 * replacement text and a channel clamped to 0..255. hexDigits and hexCaption format channels as
 * upper-case hex. Each test slot has a _data twin that fills QTest rows, and QFETCH reads the
 * columns by the names addColumn gave them.
 */
#include "core/color/ChannelText.h"
#include "core/page/PageSettings.h"

#include <QLocale>
#include <QTest>

#include <limits>

namespace {
// Expected result for exponents beyond the range of a double, positive or negated.
constexpr double infinity = std::numeric_limits<double>::infinity();
}

// QTest runs each private slot in turn; a slot named X_data runs first and supplies the rows for
// X.
class TestChannelText : public QObject {
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void readingIgnoresTheLocale();
    void roundHalfEven_data();
    void roundHalfEven();
    void judgeField_data();
    void judgeField();
    void hexDigits_data();
    void hexDigits();
    void workedFigures_data();
    void workedFigures();
};

void TestChannelText::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    // Rows that parse carry numeric=true and the expected value; refused rows carry 0.0, so the
    // value column is always filled but never compared.
    auto number
        = [](const char *row, const QString &text, double value) { QTest::newRow(row) << text << true << value; };
    auto notNumber = [](const char *row, const QString &text) { QTest::newRow(row) << text << false << 0.0; };

    // Empty and blank-only text is not a number, so readNumber tells "no input" apart from zero.
    notNumber("empty", QString());
    notNumber("two blanks", QStringLiteral("  "));
    notNumber("4x", QStringLiteral("4x"));
    number("07", QStringLiteral("07"), 7);
    number("7.2", QStringLiteral("7.2"), 7.2);
    number("12.5", QStringLiteral("12.5"), 12.5);
    number("13.5", QStringLiteral("13.5"), 13.5);
    number("-0.4", QStringLiteral("-0.4"), -0.4);
    number("255.0", QStringLiteral("255.0"), 255);
    number("255.4", QStringLiteral("255.4"), 255.4);
    number("256", QStringLiteral("256"), 256);
    number("1e2", QStringLiteral("1e2"), 100);
    number("1E+2", QStringLiteral("1E+2"), 100);
    number("25e-1", QStringLiteral("25e-1"), 2.5);
    // A decimal point may stand on either side of the digits, but not alone, as "point alone"
    // below shows.
    number("point after digits", QStringLiteral("5."), 5);
    number("point before digits", QStringLiteral(".5"), 0.5);
    number("plus sign", QStringLiteral("+7"), 7);
    // Only the ASCII space is trimmed around the number: the tab, line feed and no-break space
    // rows further down are all refused.
    number("blanks around", QStringLiteral("  12  "), 12);
    number("blanks around a signed number", QStringLiteral(" -3 "), -3);
    number("-1", QStringLiteral("-1"), -1);
    number("-40000", QStringLiteral("-40000"), -40000);
    // Leading zeros of any count are accepted, and the value is still 42.
    number("many digits", QStringLiteral("000000000000000000000000000000042"), 42);
    // Overflow is not a refusal: 1e400 reads as infinity and 1e-400 reads as 0, so callers must
    // clamp rather than expect the range to be checked here.
    number("huge exponent", QStringLiteral("1e400"), infinity);
    number("huge exponent negative", QStringLiteral("-1e400"), -infinity);
    // An exponent with more digits than any integer type holds must still give infinity, not a
    // wrapped or refused value.
    number("exponent beyond any integer", QStringLiteral("9e99999999999999999999"), infinity);
    number("tiny exponent", QStringLiteral("1e-400"), 0);
    notNumber("sign alone", QStringLiteral("+"));
    notNumber("point alone", QStringLiteral("."));
    notNumber("exponent without digits", QStringLiteral("1e"));
    notNumber("exponent alone", QStringLiteral("e2"));
    notNumber("blank after sign", QStringLiteral("- 3"));
    notNumber("two signs", QStringLiteral("--1"));
    notNumber("two points", QStringLiteral("1.2.3"));
    notNumber("fraction in exponent", QStringLiteral("1e2.5"));
    notNumber("leading tab", QStringLiteral("\t5"));
    notNumber("trailing tab", QStringLiteral("5\t"));
    notNumber("trailing line feed", QStringLiteral("5\n"));
    notNumber("no-break space", QStringLiteral("\u00a05"));
    // Commas are refused in every position, whatever the locale; readingIgnoresTheLocale checks
    // this under German.
    notNumber("decimal comma", QStringLiteral("1,5"));
    notNumber("thousands separator", QStringLiteral("1,000"));
    // Only decimal notation is accepted: a hex prefix, the words inf and nan, and digits outside
    // ASCII are all refused.
    notNumber("hexadecimal", QStringLiteral("0x1F"));
    notNumber("infinity word", QStringLiteral("inf"));
    notNumber("nan word", QStringLiteral("nan"));
    notNumber("full-width digit", QStringLiteral("\uff11"));
    notNumber("arabic-indic digit", QStringLiteral("\u0661"));
}

void TestChannelText::readNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);

    // The optional is dereferenced only when the row expects a number, so refused rows never read
    // its value.
    const std::optional<double> number = ChannelText::readNumber(text);
    QCOMPARE(number.has_value(), numeric);
    if (numeric)
        QCOMPARE(*number, value);
}

// Under a German default locale, which writes 1,5, readNumber must still take the point and refuse
// the comma.
void TestChannelText::readingIgnoresTheLocale()
{
    // The old default is restored before any comparison, because a failing QCOMPARE returns at
    // once and would leave German as the default for later slots.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::optional<double> point = ChannelText::readNumber(QStringLiteral("1.5"));
    const std::optional<double> comma = ChannelText::readNumber(QStringLiteral("1,5"));
    QLocale::setDefault(before);

    QCOMPARE(point, std::optional<double>(1.5));
    QVERIFY(!comma);
}

// Ties go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2, 12.5 to 12, 13.5 to 14, 254.5 to 254.
// Values that are not ties round to the nearest whole number.
void TestChannelText::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");

    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("12.5") << 12.5 << 12.0;
    QTest::newRow("13.5") << 13.5 << 14.0;
    QTest::newRow("254.5") << 254.5 << 254.0;
    QTest::newRow("7.2") << 7.2 << 7.0;
    QTest::newRow("7.6") << 7.6 << 8.0;
    QTest::newRow("-0.4") << -0.4 << 0.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    // -0.6 is the first of these negative rows to reach -1; -0.4 and -0.5 both round to zero.
    QTest::newRow("-0.6") << -0.6 << -1.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("whole") << 200.0 << 200.0;
}

void TestChannelText::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(ChannelText::roundHalfEven(value), rounded);
}

// replacement is the text the field should show instead, and is empty when the typed text may
// stay; channel is the value taken in either case.
void TestChannelText::judgeField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("channel");

    // Unreadable text beeps and is replaced by "0"; every readable row below is silent, even when
    // it is out of range.
    QTest::newRow("empty") << "" << true << "0" << 0;
    QTest::newRow("blanks") << "  " << true << "0" << 0;
    QTest::newRow("4x") << "4x" << true << "0" << 0;
    // A readable value inside 0..255 keeps its text as typed ("07", "7.2"), and only the channel
    // is rounded, half to even.
    QTest::newRow("07 stays") << "07" << false << "" << 7;
    QTest::newRow("7.2 stays") << "7.2" << false << "" << 7;
    QTest::newRow("12.5 to even") << "12.5" << false << "" << 12;
    QTest::newRow("13.5 to even") << "13.5" << false << "" << 14;
    QTest::newRow("-0.4 rounds to 0") << "-0.4" << false << "" << 0;
    QTest::newRow("-0.5 rounds to 0") << "-0.5" << false << "" << 0;
    // The lower bound is judged after rounding: -0.5 rounds to 0 and its text stays, while -0.6
    // rounds to -1 and is replaced by "0".
    QTest::newRow("-0.6 below 0") << "-0.6" << false << "0" << 0;
    QTest::newRow("-40000 below 0") << "-40000" << false << "0" << 0;
    QTest::newRow("255.0 is not above") << "255.0" << false << "" << 255;
    // The upper bound is judged before rounding: 255.4 would round to 255, yet its text is still
    // replaced by "255", while 255.0 keeps its text.
    QTest::newRow("255.4 capped unrounded") << "255.4" << false << "255" << 255;
    QTest::newRow("256 capped") << "256" << false << "255" << 255;
    QTest::newRow("1e2") << "1e2" << false << "" << 100;
    // Infinities from readNumber are clamped like any other out-of-range value; 1e-400 reads as 0
    // and keeps its text.
    QTest::newRow("huge exponent") << "1e400" << false << "255" << 255;
    QTest::newRow("huge negative exponent") << "-1e400" << false << "0" << 0;
    QTest::newRow("tiny exponent") << "1e-400" << false << "" << 0;
}

void TestChannelText::judgeField()
{
    QFETCH(QString, text);
    QFETCH(bool, beep);
    QFETCH(QString, replacement);
    QFETCH(int, channel);

    const ChannelText::FieldVerdict verdict = ChannelText::judgeField(text);
    QCOMPARE(verdict.beep, beep);
    QCOMPARE(verdict.replacement, replacement);
    QCOMPARE(verdict.channel, channel);
}

void TestChannelText::hexDigits_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("hex");

    // hexDigits always gives two upper-case digits, padding with a leading zero, as 10 gives "0A".
    QTest::newRow("0") << 0 << QStringLiteral("00");
    QTest::newRow("10") << 10 << QStringLiteral("0A");
    QTest::newRow("15") << 15 << QStringLiteral("0F");
    QTest::newRow("16") << 16 << QStringLiteral("10");
    QTest::newRow("200") << 200 << QStringLiteral("C8");
    QTest::newRow("255") << 255 << QStringLiteral("FF");
}

void TestChannelText::hexDigits()
{
    QFETCH(int, channel);
    QFETCH(QString, hex);
    QCOMPARE(ChannelText::hexDigits(channel), hex);
}

void TestChannelText::workedFigures_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("caption");

    // hexCaption puts a "#" before the three channels' hex digits: 10, 200, 0 gives 0A, C8, 00, so
    // "#0AC800".
    QTest::newRow("10 200 0") << 10 << 200 << 0 << QStringLiteral("#0AC800");
    QTest::newRow("255 0 128") << 255 << 0 << 128 << QStringLiteral("#FF0080");
    QTest::newRow("brown") << 153 << 102 << 51 << QStringLiteral("#996633");
    QTest::newRow("black") << 0 << 0 << 0 << QStringLiteral("#000000");
    QTest::newRow("white") << 255 << 255 << 255 << QStringLiteral("#FFFFFF");
}

void TestChannelText::workedFigures()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, caption);

    QCOMPARE(ChannelText::hexCaption(red, green, blue), caption);
}

// Runs the slots without a GUI application object; the .moc include supplies the meta-object that
// Q_OBJECT needs for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestChannelText)
#include "tst_channeltext.moc"
