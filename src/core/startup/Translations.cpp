/*
 * Picks one language for the whole interface and loads Qt's catalogue and the program's for it.
 * userWishes turns the environment into an ordered list of wishes. choose checks that list against
 * programLanguages, which reads the velumark_*.qm names in the built-in folder. The constructor
 * then loads the qtbase and velumark catalogues for the chosen language and installs each one only
 * if it loaded, and the destructor removes only those that were installed.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// "de_AT.UTF-8@euro" as the forms a catalogue may be named for, most specific first: de_AT, de.
QStringList catalogueNames(const QString &wish)
{
    // For "de-AT.UTF-8@euro" this drops "@euro" and then ".UTF-8", and the dash becomes an
    // underscore, giving name "de_AT" and language "de".
    QString name = wish.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    // A wish that starts with '_', '.' or '@' yields no language and so serves nothing.
    if (language.isEmpty())
        return {};
    if (name == language)
        return { language };
    return { name, language };
}

bool isPlainLocale(const QString &name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")
        || name.startsWith(QLatin1String("C."));
}

// Loads prefix_<language>.qm from folder, or the file of the language alone (pt for pt_PT).
bool loadCatalogue(QTranslator &translator, const QString &prefix, const QString &language, const QString &folder)
{
    // With "pt_BR" this tries prefix_pt_BR and then prefix_pt; QTranslator::load adds the .qm
    // suffix itself.
    for (const QString &name : catalogueNames(language)) {
        if (translator.load(prefix + QLatin1Char('_') + name, folder))
            return true;
    }
    return false;
}

} // namespace

Translations::Translations(const QStringList &wishes)
    : m_language(choose(wishes, programLanguages()))
{
    // Empty means no wish was served, so nothing is loaded or installed and both flags stay false.
    if (m_language.isEmpty())
        return;
    // The && short-circuits, so a translator is installed only after its file has loaded, and the
    // flag records exactly whether it was installed; the destructor relies on this.
    m_qtLoaded
        = loadCatalogue(m_qt, QStringLiteral("qtbase"), m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&m_qt);
    m_programLoaded = loadCatalogue(m_program, QStringLiteral("velumark"), m_language, programFolder())
        && QCoreApplication::installTranslator(&m_program);
}

Translations::Translations(const QLocale &locale)
    : Translations(QStringList { locale.name() })
{
}

Translations::~Translations()
{
    // Translators are removed in the reverse order of their installation.
    if (m_programLoaded)
        QCoreApplication::removeTranslator(&m_program);
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
}

QStringList Translations::userWishes(const QProcessEnvironment &environment)
{
    QString messages;
    // The first non-empty variable wins: with LC_ALL unset, LC_MESSAGES "fr_FR" and LANG "de_DE",
    // the result is fr_FR.
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        messages = environment.value(QLatin1String(name));
        if (!messages.isEmpty())
            break;
    }
    // A plain or unset messages locale overrides LANGUAGE entirely and yields the single wish "C",
    // which choose turns into "en".
    if (isPlainLocale(messages))
        return { QStringLiteral("C") };
    const QStringList languages
        = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return languages.isEmpty() ? QStringList { messages } : languages;
}

QString Translations::choose(const QStringList &wishes, const QStringList &available)
{
    for (const QString &wish : wishes) {
        // A plain wish anywhere in the list ends the search with English, even when later wishes
        // are available.
        if (isPlainLocale(wish))
            return QStringLiteral("en");
        for (const QString &name : catalogueNames(wish)) {
            // English is tested before available, so it counts as served whether or not available
            // lists it.
            if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_")))
                return QStringLiteral("en");
            if (available.contains(name))
                return name;
        }
    }
    return QString();
}

QStringList Translations::programLanguages()
{
    QStringList languages;
    const QStringList files
        = QDir(programFolder()).entryList({ QStringLiteral("velumark_*.qm") }, QDir::Files, QDir::Name);
    // For "velumark_pt_BR.qm" (17 characters), mid(9, 5) gives "pt_BR": the 9 skips "velumark_"
    // and the 3 drops ".qm".
    for (const QString &file : files)
        languages.append(file.mid(9, file.size() - 9 - 3));
    return languages;
}

QString Translations::programFolder()
{
    return QStringLiteral(":/i18n");
}
