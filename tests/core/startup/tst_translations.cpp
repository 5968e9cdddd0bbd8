/*
 * Checks how the locale variables become one language and what installing it changes.
 * Translations::userWishes turns LC_ALL, LC_MESSAGES, LANG and LANGUAGE into an ordered list of
 * wishes, and Translations::choose matches it against the languages available, giving "en" for
 * English and an empty string when none is had. A Translations object, built from wishes or a
 * QLocale, installs the program's and Qt's translations while it lives, and the tests keep it
 * local so the English texts come back afterwards. Texts are read after the object is made,
 * because CommandLine and BasicColor word them when asked.
 */
#include "core/color/BasicColor.h"
#include "core/startup/CommandLine.h"
#include "core/startup/Translations.h"

#include <QProcessEnvironment>
#include <QTest>

#include <utility>

// Which translations a locale gets, and the command line's texts in them.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void languageRule_data();
    void languageRule();
    void oneLanguageForOursAndQts_data();
    void oneLanguageForOursAndQts();
    void whatIsLoaded_data();
    void whatIsLoaded();
    void helpInGerman();
    void refusalInGerman();
    void basicColorsInGerman();
};

namespace {

// Builds an environment from nothing, not from the host's, holding only the locale variables
// given; an empty string leaves a variable out, unlike tst_startup, where "LC_ALL=" sets it empty.
QProcessEnvironment environment(
    const QString &lcAll, const QString &lcMessages, const QString &lang, const QString &language)
{
    QProcessEnvironment environment;
    const std::pair<const char *, QString> variables[]
        = { { "LC_ALL", lcAll }, { "LC_MESSAGES", lcMessages }, { "LANG", lang }, { "LANGUAGE", language } };
    for (const auto &[name, value] : variables) {
        if (!value.isEmpty())
            environment.insert(QLatin1String(name), value);
    }
    return environment;
}

} // namespace

void TestTranslations::languageRule_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("chosen"); // "en" for English, empty for none had

    // de stands for a build that has German only; several for one that has five languages, two of
    // them with a territory.
    const QStringList de { QStringLiteral("de") };
    const QStringList several { QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("fr"),
        QStringLiteral("pt_BR"), QStringLiteral("zh_CN") };
    // Nothing set gives "en", while an empty result means none of the wished languages is
    // available.
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "" << several << "en";
    QTest::newRow("LANG") << ""
                          << ""
                          << "de_DE.UTF-8"
                          << "" << de << "de";
    // de_DE.UTF-8@euro still finds de, so codeset and modifier do not stop the match.
    QTest::newRow("codeset and modifier") << ""
                                          << ""
                                          << "de_DE.UTF-8@euro"
                                          << "" << de << "de";
    // A territory not in the list falls back to its bare language: de_AT finds de.
    QTest::newRow("territory of a language had") << ""
                                                 << ""
                                                 << "de_AT.UTF-8"
                                                 << "" << de << "de";
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << "de_DE.UTF-8"
                                           << "en_US.UTF-8"
                                           << "" << de << "de";
    // LC_ALL set to English gives "en" although German is available and LC_MESSAGES asks for it.
    QTest::newRow("LC_ALL over LC_MESSAGES") << "en_GB.UTF-8"
                                             << "de_DE.UTF-8"
                                             << ""
                                             << "" << de << "en";
    QTest::newRow("LC_ALL over LANG") << "de_AT.UTF-8"
                                      << ""
                                      << "fr_FR.UTF-8"
                                      << "" << several << "de";
    // LANGUAGE is the user's order of languages; it goes before the locale.
    QTest::newRow("LANGUAGE over LC_ALL") << "en_US.UTF-8"
                                          << ""
                                          << ""
                                          << "de" << de << "de";
    // en first in LANGUAGE ends the search: German, though had and next in line, is not taken.
    QTest::newRow("English first (en:de)") << ""
                                           << ""
                                           << "de_DE.UTF-8"
                                           << "en:de" << de << "en";
    // en_GB counts as English too.
    QTest::newRow("English of a territory first") << ""
                                                  << ""
                                                  << "de_DE.UTF-8"
                                                  << "en_GB:de" << de << "en";
    QTest::newRow("first one had (fr:de)") << ""
                                           << ""
                                           << "de_DE.UTF-8"
                                           << "fr:de" << de << "de";
    // With French and German both had, the order in LANGUAGE decides, and fr comes first.
    QTest::newRow("first one had (fr:de), both had") << ""
                                                     << ""
                                                     << "de_DE.UTF-8"
                                                     << "fr:de" << several << "fr";
    QTest::newRow("Arabic with English first") << ""
                                               << ""
                                               << "ar_EG.UTF-8"
                                               << "en:ar" << several << "en";
    QTest::newRow("Arabic") << ""
                            << ""
                            << "ar_EG.UTF-8"
                            << "" << several << "ar";
    // ":fi::de:" has empty entries, which are skipped; fi is not had, so de is chosen.
    QTest::newRow("empty entries") << ""
                                   << ""
                                   << "de_DE.UTF-8"
                                   << ":fi::de:" << de << "de";
    // A territory in the list is kept whole: pt_BR, not pt.
    QTest::newRow("territory had") << ""
                                   << ""
                                   << "pt_BR.UTF-8"
                                   << "" << several << "pt_BR";
    // pt_PT does not take pt_BR, so the search moves on to de.
    QTest::newRow("another territory is not had") << ""
                                                  << ""
                                                  << "pt_PT.UTF-8"
                                                  << "pt_PT:de" << several << "de";
    // zh_TW does not match zh_CN, and with no bare zh in the list nothing is chosen.
    QTest::newRow("Traditional Chinese is not Simplified") << ""
                                                           << ""
                                                           << "zh_TW.UTF-8"
                                                           << "" << several << "";
    QTest::newRow("none had") << ""
                              << ""
                              << "ur_PK.UTF-8"
                              << "" << several << "";
    // LANGUAGE replaces the locale's language rather than adding to it: with ur:fi and LANG=de_DE,
    // German is available yet nothing is chosen.
    QTest::newRow("LANGUAGE none had") << ""
                                       << ""
                                       << "de_DE.UTF-8"
                                       << "ur:fi" << several << "";
    // As with gettext, under the C locale every program speaks English, whatever LANGUAGE says.
    QTest::newRow("de with C") << "C"
                               << ""
                               << "de_DE.UTF-8"
                               << "de" << de << "en";
    // C.UTF-8 counts as the C locale.
    QTest::newRow("de with C.UTF-8") << "C.UTF-8"
                                     << ""
                                     << ""
                                     << "de" << de << "en";
    // POSIX in LC_MESSAGES gives English even with LANG=de_DE.
    QTest::newRow("de with POSIX messages") << ""
                                            << "POSIX"
                                            << "de_DE.UTF-8"
                                            << "de" << de << "en";
    QTest::newRow("de with LANG=C") << ""
                                    << ""
                                    << "C"
                                    << "de" << de << "en";
}

void TestTranslations::languageRule()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, available);
    QFETCH(QString, chosen);

    const QStringList wishes = Translations::userWishes(environment(lcAll, lcMessages, lang, language));
    // The rule comes in two steps: userWishes reads the variables into an ordered list, and choose
    // matches that list against the available languages.
    QCOMPARE(Translations::choose(wishes, available), chosen);
}

void TestTranslations::oneLanguageForOursAndQts_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("usage"); // the help's first word
    QTest::addColumn<QString>("cancel"); // Qt's Cancel button

    QTest::newRow("German") << ""
                            << "de_DE.UTF-8"
                            << ""
                            << "Aufruf:"
                            << "Abbrechen";
    QTest::newRow("English first (en:de)") << ""
                                           << "de_DE.UTF-8"
                                           << "en:de"
                                           << "Usage:"
                                           << "Cancel";
    // Qt has Finnish, the program has not: German for both.
    QTest::newRow("first one had (fi:de)") << ""
                                           << "de_DE.UTF-8"
                                           << "fi:de"
                                           << "Aufruf:"
                                           << "Abbrechen";
    QTest::newRow("de with C") << "C"
                               << "de_DE.UTF-8"
                               << "de"
                               << "Usage:"
                               << "Cancel";
    QTest::newRow("Arabic with English first") << ""
                                               << "ar_EG.UTF-8"
                                               << "en:ar"
                                               << "Usage:"
                                               << "Cancel";
    // Qt has Finnish but the program has not, so Qt's texts stay English as well and the two never
    // differ.
    QTest::newRow("only Qt has it (fi)") << ""
                                         << "fi_FI.UTF-8"
                                         << ""
                                         << "Usage:"
                                         << "Cancel";
}

// Whatever the environment, the program's texts and Qt's speak one language.
void TestTranslations::oneLanguageForOursAndQts()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, usage);
    QFETCH(QString, cancel);

    // LC_MESSAGES is left unset in these rows; the object lives to the end of the test, so both
    // texts below are read while its translations are installed.
    const Translations translations(Translations::userWishes(environment(lcAll, QString(), lang, language)));
    QCOMPARE(CommandLine::helpText().section(QLatin1Char(' '), 0, 0), usage);
    // Cancel in Qt's QPlatformTheme context comes from Qt's own translations, so "Abbrechen" shows
    // that Qt's German was installed along with the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestTranslations::whatIsLoaded_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("qt");
    QTest::addColumn<QString>("usage"); // how the help begins

    // program and qt tell whether each side's translation was loaded; in every row the two are
    // equal.
    QTest::newRow("German") << "de_DE" << true << true << "Aufruf:";
    // de_AT, fr_CA and es_MX begin their help as their bare language does.
    QTest::newRow("Austrian German") << "de_AT" << true << true << "Aufruf:";
    QTest::newRow("French") << "fr_FR" << true << true << "Utilisation";
    QTest::newRow("Canadian French") << "fr_CA" << true << true << "Utilisation";
    QTest::newRow("Spanish") << "es_ES" << true << true << "Uso:";
    QTest::newRow("Mexican Spanish") << "es_MX" << true << true << "Uso:";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << true << true << "Uso:";
    QTest::newRow("Japanese") << "ja_JP" << true << true << "使い方:";
    QTest::newRow("Simplified Chinese") << "zh_CN" << true << true << "用法：";
    QTest::newRow("Arabic") << "ar_EG" << true << true << "الاستخدام:";
    // Qt has Italian and traditional Chinese, the program has not (traditional Chinese is not the
    // simplified script): both keep their English texts, so that no window mixes two languages.
    QTest::newRow("Italian") << "it_IT" << false << false << "Usage:";
    QTest::newRow("Traditional Chinese") << "zh_TW" << false << false << "Usage:";
    QTest::newRow("Urdu") << "ur_PK" << false << false << "Usage:";
    // English loads nothing, since the texts are English without a translator.
    QTest::newRow("English") << "en_US" << false << false << "Usage:";
}

void TestTranslations::whatIsLoaded()
{
    QFETCH(QString, locale);
    QFETCH(bool, program);
    QFETCH(bool, qt);
    QFETCH(QString, usage);

    {
        // The braces end the object's life before the last check.
        const Translations translations { QLocale(locale) };
        QCOMPARE(translations.programTranslated(), program);
        QCOMPARE(translations.qtTranslated(), qt);
        QVERIFY2(CommandLine::helpText().startsWith(usage), qPrintable(CommandLine::helpText()));
    }
    // With the object gone the help is English again, so what the object installed is removed when
    // it is destroyed.
    QVERIFY(CommandLine::helpText().startsWith(QStringLiteral("Usage: velumark [Qt options]\n")));
}

void TestTranslations::helpInGerman()
{
    const Translations german(QLocale(QStringLiteral("de_DE")));
    // The whole German help is compared, so any change to the English help or its German
    // translation must be matched here.
    QCOMPARE(CommandLine::helpText(),
        QStringLiteral("Aufruf: velumark [Qt-Optionen]\n"
                       "Schreibt das Gerüst einer HTML-Seite aus den Einstellungen eines Fensters.\n"
                       "\n"
                       "  -h, --help     diese Hilfe ausgeben und beenden\n"
                       "  -v, --version  die Version ausgeben und beenden\n"
                       "\n"
                       "Die Qt-eigenen Optionen wie -platform, -display und -style werden an Qt weitergegeben.\n"
                       "Velumark braucht eine Anzeige; xvfb-run velumark startet es auf einer virtuellen.\n"
                       "Mehr in der Handbuchseite velumark(1).\n"));
}

// A refusal is worded when it is said, in the language installed then.
void TestTranslations::refusalInGerman()
{
    const CommandLine commandLine({ QStringLiteral("--frobnicate") });
    // Before any translator is installed the refusal is English.
    QCOMPARE(commandLine.refusal(), QStringLiteral("velumark: unknown option '--frobnicate' (see 'velumark --help')"));
    const Translations german(QLocale(QStringLiteral("de_DE")));
    // The same object, made before German was installed, now answers in German, so refusal() words
    // its text each time it is called.
    QCOMPARE(commandLine.refusal(),
        QString::fromUtf8("velumark: Unbekannte Option »--frobnicate« (siehe »velumark --help«)"));
}

// The list shows the names in German, sorted as German sorts them, and each finds its colour.
void TestTranslations::basicColorsInGerman()
{
    const Translations german(QLocale(QStringLiteral("de_DE")));
    // With German installed the captions are German and sorted in German order, which puts Blau
    // first.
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
    // With German installed the English name finds nothing, so find matches the captions in the
    // language installed.
    QCOMPARE(BasicColor::find(QStringLiteral("Brown")), nullptr);
}

// Runs with a QCoreApplication, so none of these tests needs a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
