/*
 * Tests for naming colours and for reading typed colour text. ColorName::nearest maps channels to
 * the closest basic or CSS colour name, and spoken adds the hex form after a comma. cssColors is
 * the sorted table of CSS names. WebColor::read and readInField parse the notations a user may
 * type, and both are checked on the same rows because the field accepts fewer forms than the
 * dialog.
 */
#include "core/color/BasicColor.h"
#include "core/color/ColorName.h"
#include "core/color/WebColor.h"

#include <QTest>

// Registers the channel struct with Qt's meta-type system so it can be a QTest data column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(Channels)

class TestColorName : public QObject {
    Q_OBJECT

private slots:
    void basicColorsByTheirOwnName();
    void nearest_data();
    void nearest();
    void spokenWithHex();
    void cssTable();
    void read_data();
    void read();
};

void TestColorName::basicColorsByTheirOwnName()
{
    // Every basic colour is named by itself, never by a CSS synonym ("maroon" for dark red).
    for (const BasicColor &basic : BasicColor::all())
        QCOMPARE(ColorName::nearest({ basic.red, basic.green, basic.blue }), basic.name.toLower());
}

void TestColorName::nearest_data()
{
    QTest::addColumn<Channels>("color");
    QTest::addColumn<QString>("name");

    QTest::newRow("exact CSS colour") << Channels { 30, 144, 255 } << "dodgerblue";
    QTest::newRow("one step from red") << Channels { 254, 0, 0 } << "red";
    // Names come back in lower case; basic colour names such as "dark red" keep their space, while
    // CSS names such as "dodgerblue" have none.
    QTest::newRow("one step from dark red, not maroon") << Channels { 127, 0, 0 } << "dark red";
    QTest::newRow("near rebeccapurple") << Channels { 100, 50, 150 } << "rebeccapurple";
    QTest::newRow("near white") << Channels { 253, 253, 253 } << "white";
    // These two greys sit on either side of the point where dark gray stops being the nearest name
    // and dimgray takes over.
    QTest::newRow("#767676 is nearer dark gray than dimgray") << Channels { 118, 118, 118 } << "dark gray";
    QTest::newRow("#6E6E6E is nearer dimgray") << Channels { 110, 110, 110 } << "dimgray";
    QTest::newRow("orange between names") << Channels { 250, 160, 10 } << "orange";
}

void TestColorName::nearest()
{
    QFETCH(Channels, color);
    QFETCH(QString, name);
    QCOMPARE(ColorName::nearest(color), name);
}

void TestColorName::spokenWithHex()
{
    QCOMPARE(ColorName::spoken({ 128, 0, 0 }), QStringLiteral("dark red, #800000"));
    QCOMPARE(ColorName::spoken({ 30, 144, 255 }), QStringLiteral("dodgerblue, #1E90FF"));
}

void TestColorName::cssTable()
{
    const auto &table = ColorName::cssColors();
    // The table must hold 148 names in strictly increasing byte order, which also rules out
    // duplicates; each failure reports the name that is out of order.
    QCOMPARE(table.size(), std::size_t(148));
    for (std::size_t i = 1; i < table.size(); ++i)
        QVERIFY2(qstrcmp(table[i - 1].name, table[i].name) < 0, table[i].name);
}

void TestColorName::read_data()
{
    QTest::addColumn<QString>("text");
    // inDialog is what WebColor::read accepts and inField is what readInField accepts; color is
    // compared only where that reader accepts the text.
    QTest::addColumn<bool>("inDialog");
    QTest::addColumn<bool>("inField");
    QTest::addColumn<Channels>("color");

    const Channels dodger { 30, 144, 255 };
    QTest::newRow("#rrggbb") << "#1e90ff" << true << true << dodger;
    QTest::newRow("#RRGGBB with blanks") << "  #1E90FF\n" << true << true << dodger;
    // Hex without a '#' is taken only in the dialog, because in the field it may be a number:
    // 100100 reads as channels 0x10, 0x01, 0x00, that is 16, 1, 0.
    QTest::newRow("bare hex") << "1e90ff" << true << false << dodger;
    QTest::newRow("bare hex that is a number") << "100100" << true << false << Channels { 16, 1, 0 };
    // Three-digit hex doubles each digit: F80 gives FF, 88, 00, that is 255, 136, 0.
    QTest::newRow("#rgb") << "#F80" << true << true << Channels { 255, 136, 0 };
    QTest::newRow("rgb()") << "rgb(30,144,255)" << true << true << dodger;
    QTest::newRow("rgb() with blanks") << "RGB( 30 , 144 , 255 )" << true << true << dodger;
    QTest::newRow("rgb() space-separated") << "rgb(30 144 255)" << true << true << dodger;
    QTest::newRow("name") << "dodgerblue" << true << true << dodger;
    QTest::newRow("name in capitals") << "DodgerBlue" << true << true << dodger;
    QTest::newRow("name synonym") << "grey" << true << true << Channels { 128, 128, 128 };

    // Channels of -1 fill the column for refused rows and are never compared.
    const Channels none { -1, -1, -1 };
    QTest::newRow("empty") << "" << false << false << none;
    QTest::newRow("number") << "1E2" << false << false << none;
    QTest::newRow("five digits") << "#12345" << false << false << none;
    QTest::newRow("not hex") << "#12345G" << false << false << none;
    // rgb() takes exactly three integers from 0 to 255: a channel over 255, two channels or
    // percentages are refused.
    QTest::newRow("channel above 255") << "rgb(256,0,0)" << false << false << none;
    QTest::newRow("two channels") << "rgb(1,2)" << false << false << none;
    QTest::newRow("percentages") << "rgb(10%,0%,0%)" << false << false << none;
    QTest::newRow("unknown name") << "dodger blue" << false << false << none;
    // After the blanks are trimmed, the whole text must be the colour; a trailing ';' or a leading
    // sign makes both readers refuse it.
    QTest::newRow("trailing text") << "#1e90ff;" << false << false << none;
    QTest::newRow("sign") << "-1e90ff" << false << false << none;
}

void TestColorName::read()
{
    QFETCH(QString, text);
    QFETCH(bool, inDialog);
    QFETCH(bool, inField);
    QFETCH(Channels, color);

    const std::optional<Channels> dialog = WebColor::read(text);
    QCOMPARE(dialog.has_value(), inDialog);
    if (dialog)
        QCOMPARE(*dialog, color);
    const std::optional<Channels> field = WebColor::readInField(text);
    QCOMPARE(field.has_value(), inField);
    if (field)
        QCOMPARE(*field, color);
}

QTEST_GUILESS_MAIN(TestColorName)
#include "tst_colorname.moc"
