#pragma once

#include <QLocale>
#include <QTranslator>

// The translations of Qt's own texts (its dialogs, context menus and message box buttons) and of
// the program's texts for one locale, installed in the running application object while this
// object lives. A language that has neither keeps the English texts; one that has only Qt's gets
// Qt's texts in it. The program's translations are built into it; Qt's come from Qt's folder.
class Translations {
public:
    explicit Translations(const QLocale &locale);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether the program's own texts were found in the locale's language, and Qt's.
    bool programTranslated() const { return m_programLoaded; }
    bool qtTranslated() const { return m_qtLoaded; }

    // Where the program's translations are built in: velumark_<language>.qm.
    static QString programFolder();

private:
    QTranslator m_qt;
    QTranslator m_program;
    bool m_qtLoaded = false;
    bool m_programLoaded = false;
};
