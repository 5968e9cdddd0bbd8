#pragma once

#include "core/startup/Translations.h"

#include <QLocale>
#include <QStringList>

// The language the program speaks: the program's translations and Qt's in the first language of
// the user's list that the program has (see Translations), and the direction its script is written
// in. A right-to-left language (Arabic, Hebrew, Persian, ...) lays every window out from the right;
// where the list names no language the program has, the texts stay English and the first language
// of the list decides the direction. The program makes one at start from the environment; tests
// make one for the languages they try.
class UserLanguage {
public:
    explicit UserLanguage(const QStringList &wishes);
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
