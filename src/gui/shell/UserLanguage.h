#pragma once

#include "core/startup/Translations.h"

#include <QLocale>

// The language the program speaks: Qt's translations and the program's for a locale, and the
// direction its script is written in. A right-to-left language (Arabic, Hebrew, Persian, ...) lays
// every window out from the right, whether or not a translation for it exists. The program makes
// one at start for the user's locale; tests make one for the locale they try.
class UserLanguage {
public:
    explicit UserLanguage(const QLocale &locale);
    ~UserLanguage(); // takes the translations out and gives back the direction there was before
    UserLanguage(const UserLanguage &) = delete;
    UserLanguage &operator=(const UserLanguage &) = delete;

    const Translations &translations() const { return m_translations; }

private:
    // Read before the translations go in: Qt's own may already turn the direction.
    Qt::LayoutDirection m_previousDirection;
    Translations m_translations;
};
