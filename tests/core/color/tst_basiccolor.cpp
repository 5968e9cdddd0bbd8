/*
 * Checks the table of basic colours: its names are in strict order, sampled rows from first to
 * last have the right channels, and find accepts only a whole name in its exact case.
 */
#include "core/color/BasicColor.h"

#include <QTest>

class TestBasicColor : public QObject {
    Q_OBJECT

private slots:
    void namesAreSortedAndDistinct();
    void rows_data();
    void rows();
    void findWholeNameOnly_data();
    void findWholeNameOnly();
};

void TestBasicColor::namesAreSortedAndDistinct()
{
    const auto &rows = BasicColor::all();
    // Strict < makes a duplicate name fail as well as a misordered pair; a table of zero or one
    // row passes.
    for (std::size_t i = 1; i < rows.size(); ++i)
        QVERIFY2(rows[i - 1].name < rows[i].name, qPrintable(rows[i - 1].name + " / " + rows[i].name));
}

void TestBasicColor::rows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QTest::newRow("first") << "Black" << 0 << 0 << 0;
    QTest::newRow("brown") << "Brown" << 153 << 102 << 51;
    QTest::newRow("cream") << "Cream" << 255 << 251 << 240;
    QTest::newRow("light green") << "Light Green" << 192 << 220 << 192;
    QTest::newRow("medium gray takes its caption's blue") << "Medium Gray" << 160 << 160 << 164;
    QTest::newRow("sky blue takes its caption's blue") << "Sky Blue" << 166 << 202 << 240;
    QTest::newRow("last") << "Yellow" << 255 << 255 << 0;
}

void TestBasicColor::rows()
{
    QFETCH(QString, name);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    // A null result fails here, before any member is read.
    const BasicColor *color = BasicColor::find(name);
    QVERIFY(color);
    QCOMPARE(color->name, name);
    QCOMPARE(color->red, red);
    QCOMPARE(color->green, green);
    QCOMPARE(color->blue, blue);
}

void TestBasicColor::findWholeNameOnly_data()
{
    QTest::addColumn<QString>("text");

    // Each text differs from a listed name only by being empty, cut short, lowercased or padded,
    // and find must answer nullptr for all of them.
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

// No windows are shown, so a non-GUI application object is enough.
QTEST_GUILESS_MAIN(TestBasicColor)
#include "tst_basiccolor.moc"
