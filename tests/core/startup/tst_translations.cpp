#include "core/color/BasicColor.h"
#include "core/startup/CommandLine.h"
#include "core/startup/Translations.h"

#include <QTest>

// Which translations a locale gets, and the command line's texts in them.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void whatIsLoaded_data();
    void whatIsLoaded();
    void helpInGerman();
    void refusalInGerman();
    void basicColorsInGerman();
};

void TestTranslations::whatIsLoaded_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("qt");
    QTest::addColumn<QString>("usage"); // how the help begins

    QTest::newRow("German") << "de_DE" << true << true << "Aufruf:";
    QTest::newRow("Austrian German") << "de_AT" << true << true << "Aufruf:";
    QTest::newRow("French") << "fr_FR" << true << true << "Utilisation";
    QTest::newRow("Canadian French") << "fr_CA" << true << true << "Utilisation";
    QTest::newRow("Spanish") << "es_ES" << true << true << "Uso:";
    QTest::newRow("Mexican Spanish") << "es_MX" << true << true << "Uso:";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << true << true << "Uso:";
    QTest::newRow("Japanese") << "ja_JP" << true << true << "使い方:";
    QTest::newRow("Simplified Chinese") << "zh_CN" << true << true << "用法：";
    QTest::newRow("Arabic") << "ar_EG" << true << true << "الاستخدام:";
    // Qt speaks Italian; the program keeps its English texts.
    QTest::newRow("Italian") << "it_IT" << false << true << "Usage:";
    // Traditional Chinese is not the simplified script.
    QTest::newRow("Traditional Chinese") << "zh_TW" << false << true << "Usage:";
    QTest::newRow("Urdu") << "ur_PK" << false << false << "Usage:";
    QTest::newRow("English") << "en_US" << false << false << "Usage:";
}

void TestTranslations::whatIsLoaded()
{
    QFETCH(QString, locale);
    QFETCH(bool, program);
    QFETCH(bool, qt);
    QFETCH(QString, usage);

    {
        const Translations translations { QLocale(locale) };
        QCOMPARE(translations.programTranslated(), program);
        QCOMPARE(translations.qtTranslated(), qt);
        QVERIFY2(CommandLine::helpText().startsWith(usage), qPrintable(CommandLine::helpText()));
    }
    QVERIFY(CommandLine::helpText().startsWith(QStringLiteral("Usage: velumark [Qt options]\n")));
}

void TestTranslations::helpInGerman()
{
    const Translations german(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(CommandLine::helpText(),
        QStringLiteral("Aufruf: velumark [Qt-Optionen]\n"
                       "Schreibt das Gerüst einer HTML-Seite aus den Einstellungen eines Fensters.\n"
                       "\n"
                       "  -h, --help     diese Hilfe ausgeben und beenden\n"
                       "  -v, --version  die Version ausgeben und beenden\n"
                       "\n"
                       "Qts eigene Optionen wie -platform, -display und -style werden an Qt weitergegeben.\n"
                       "Velumark braucht eine Anzeige; xvfb-run velumark startet es auf einer virtuellen.\n"
                       "Mehr in der Handbuchseite velumark(1).\n"));
}

// A refusal is worded when it is said, in the language installed then.
void TestTranslations::refusalInGerman()
{
    const CommandLine commandLine({ QStringLiteral("--frobnicate") });
    QCOMPARE(commandLine.refusal(), QStringLiteral("velumark: unknown option '--frobnicate' (see 'velumark --help')"));
    const Translations german(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(
        commandLine.refusal(), QStringLiteral("velumark: unbekannte Option '--frobnicate' (siehe 'velumark --help')"));
}

// The list shows the names in German, sorted as German sorts them, and each finds its colour.
void TestTranslations::basicColorsInGerman()
{
    const Translations german(QLocale(QStringLiteral("de_DE")));
    const QStringList captions = BasicColor::sortedCaptions();
    QCOMPARE(captions.size(), 20);
    QCOMPARE(captions.first(), QStringLiteral("Blau"));
    QVERIFY(captions.contains(QStringLiteral("Weiß")));
    for (const QString &caption : captions)
        QVERIFY2(BasicColor::find(caption), qPrintable(caption));
    const BasicColor *brown = BasicColor::find(QStringLiteral("Braun"));
    QVERIFY(brown);
    QCOMPARE(brown->red, 153);
    QCOMPARE(brown->green, 102);
    QCOMPARE(brown->blue, 51);
    QCOMPARE(BasicColor::find(QStringLiteral("Brown")), nullptr);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
