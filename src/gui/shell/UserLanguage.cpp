#include "UserLanguage.h"

#include <QGuiApplication>

UserLanguage::UserLanguage(const QLocale &locale)
    : m_previousDirection(QGuiApplication::layoutDirection())
    , m_translations(locale)
{
    // Qt turns to right to left only when a loaded translation of its own says so; the locale's
    // script decides it here for every language. A left-to-right locale leaves Qt's choice, which
    // honours its -reverse option.
    if (locale.textDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

UserLanguage::~UserLanguage()
{
    QGuiApplication::setLayoutDirection(m_previousDirection);
}
