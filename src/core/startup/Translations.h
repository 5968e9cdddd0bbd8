#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTranslator>

// The program's texts and Qt's own (its dialogs, context menus and message box buttons) in one
// language, installed in the running application object while this object lives.
//
// The language is the first of the user's list that the program has, English counting as had
// since the program's texts are written in it; that one language decides the program's catalogue
// and Qt's alike, so a window never shows two languages. Where the list names none that the
// program has, every text stays English. The program's translations are built into it; Qt's come
// from Qt's folder.
class Translations {
public:
    // The languages asked for by the list (in order, as "de_AT", "pt_BR.UTF-8", "fr" or "C").
    explicit Translations(const QStringList &wishes);
    // One language: the locale's.
    explicit Translations(const QLocale &locale);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language chosen ("de", "pt_BR", "en" for English), or empty where the list named none that
    // the program has (its texts then stay English).
    const QString &language() const { return m_language; }

    // Whether the program's own texts were found in the chosen language, and Qt's.
    bool programTranslated() const { return m_programLoaded; }
    bool qtTranslated() const { return m_qtLoaded; }

    // The user's list of languages as the environment sets it for messages, the way gettext reads
    // it: the messages locale is LC_ALL, else LC_MESSAGES, else LANG; LANGUAGE, a list separated by
    // colons, goes before it unless that locale is C or POSIX (then every program speaks English).
    static QStringList userWishes(const QProcessEnvironment &environment);

    // The first wish that one of the available languages serves, "en" for English, or empty. A wish
    // "de_AT.UTF-8@euro" is served by "de_AT", else by "de".
    static QString choose(const QStringList &wishes, const QStringList &available);

    // The languages the program's texts are translated into, as named in velumark_<language>.qm.
    static QStringList programLanguages();

    // Where the program's translations are built in: velumark_<language>.qm.
    static QString programFolder();

private:
    QString m_language;
    QTranslator m_qt;
    QTranslator m_program;
    bool m_qtLoaded = false;
    bool m_programLoaded = false;
};
