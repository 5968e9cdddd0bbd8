#include "core/color/BasicColor.h"
#include "core/color/ChannelText.h"

#include <QTest>

class TestBasicColor : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionSpellsItsChannels();
    void namesAreSortedAndDistinct();
    void rows_data();
    void rows();
    void findWholeNameOnly_data();
    void findWholeNameOnly();
};

void TestBasicColor::everyCaptionSpellsItsChannels()
{
    for (const BasicColor &color : BasicColor::all())
        QCOMPARE(ChannelText::hexCaption(color.red, color.green, color.blue), color.hex);
}

void TestBasicColor::namesAreSortedAndDistinct()
{
    const auto &rows = BasicColor::all();
    for (std::size_t i = 1; i < rows.size(); ++i)
        QVERIFY2(rows[i - 1].name < rows[i].name, qPrintable(rows[i - 1].name + " / " + rows[i].name));
}

void TestBasicColor::rows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("hex");

    QTest::newRow("first") << "Black" << 0 << 0 << 0 << "#000000";
    QTest::newRow("brown") << "Brown" << 153 << 102 << 51 << "#996633";
    QTest::newRow("cream") << "Cream" << 255 << 251 << 240 << "#FFFBF0";
    QTest::newRow("light green") << "Light Green" << 192 << 220 << 192 << "#C0DCC0";
    QTest::newRow("medium gray takes its caption's blue") << "Medium Gray" << 160 << 160 << 164 << "#A0A0A4";
    QTest::newRow("sky blue takes its caption's blue") << "Sky Blue" << 166 << 202 << 240 << "#A6CAF0";
    QTest::newRow("last") << "Yellow" << 255 << 255 << 0 << "#FFFF00";
}

void TestBasicColor::rows()
{
    QFETCH(QString, name);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, hex);

    const BasicColor *color = BasicColor::find(name);
    QVERIFY(color);
    QCOMPARE(color->name, name);
    QCOMPARE(color->red, red);
    QCOMPARE(color->green, green);
    QCOMPARE(color->blue, blue);
    QCOMPARE(color->hex, hex);
}

void TestBasicColor::findWholeNameOnly_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing selected") << QString();
    QTest::newRow("prefix") << QStringLiteral("Dark");
    QTest::newRow("other case") << QStringLiteral("brown");
    QTest::newRow("trailing blank") << QStringLiteral("Brown ");
}

void TestBasicColor::findWholeNameOnly()
{
    QFETCH(QString, text);
    QCOMPARE(BasicColor::find(text), nullptr);
}

QTEST_GUILESS_MAIN(TestBasicColor)
#include "tst_basiccolor.moc"
