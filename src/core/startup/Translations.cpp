#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(const QLocale &locale)
{
    // QTranslator::load tries the locale's languages in the user's order of preference, each from
    // its most specific form (de_AT) to the language alone (de).
    m_qtLoaded = m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&m_qt);
    m_programLoaded = m_program.load(locale, QStringLiteral("velumark"), QStringLiteral("_"), programFolder())
        && QCoreApplication::installTranslator(&m_program);
}

Translations::~Translations()
{
    if (m_programLoaded)
        QCoreApplication::removeTranslator(&m_program);
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
}

QString Translations::programFolder()
{
    return QStringLiteral(":/i18n");
}
