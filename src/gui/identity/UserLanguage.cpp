#include "UserLanguage.h"

#include <QGuiApplication>

UserLanguage::UserLanguage(const QStringList &wishes)
    : m_previousDirection(QGuiApplication::layoutDirection())
    , m_translations(wishes)
{
    // Qt turns to right to left only when a loaded translation of its own says so; the script of
    // the language spoken decides it here for every language. A left-to-right one leaves Qt's
    // choice, which honours its -reverse option.
    const QString decisive = m_translations.language().isEmpty() ? wishes.value(0) : m_translations.language();
    if (QLocale(decisive).textDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

UserLanguage::UserLanguage(const QLocale &locale)
    : UserLanguage(QStringList { locale.name() })
{
}

UserLanguage::~UserLanguage()
{
    QGuiApplication::setLayoutDirection(m_previousDirection);
}
