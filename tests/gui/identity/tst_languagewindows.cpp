/*
 * Builds the program in each language whose translation file sits in the program's folder and
 * opens each of its five windows. Each window is opened twice: at the program's own font and at a
 * 14-point application font. CaptionFit::faults must find nothing in the shown window, and the
 * access keys of its buttons must all differ. The language list is read from the file names, so
 * the data rows grow as translations are added. The program's font is saved once in initTestCase
 * and put back in every cleanup, so a row that enlarges the application font does not carry that
 * size into the next row.
 */
#include "CaptionFit.h"
#include "GalleryFixture.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/identity/UserLanguage.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkAbout.h"
#include "gui/main/frmVelumarkMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <memory>

// Every language the program is built with, in every window: each caption whole and clear of its
// neighbours at the program's own font and at a large desktop font, and the access keys of a
// window all different. A new translation is tried here without a line of this file changing.
class TestLanguageWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyLanguageIsBuiltIn();
    void windowsInEveryLanguage_data();
    void windowsInEveryLanguage();

private:
    GalleryFixture m_fixture;
    QFont m_compactFont;
};

namespace {

// The languages of the translations built into the program ("de", "pt_BR", ...).
QStringList builtInLanguages()
{
    // Keeps the part of each file name between the prefix and the suffix: "velumark_de.qm" gives
    // "de". Files are sorted by name, so the rows come in the same order every run. A folder with
    // no matching files gives an empty list and so no rows.
    QStringList languages;
    const QStringList files
        = QDir(Translations::programFolder()).entryList({ QStringLiteral("velumark_*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(int(qstrlen("velumark_"))).chopped(int(qstrlen(".qm")));
    return languages;
}

// Any name not matched gives the main window itself, which is how "frmVelumarkMain" is served.
QWidget *windowNamed(frmVelumarkMain *main, const QString &name)
{
    if (name == QLatin1String("frmVelumarkAbout"))
        return main->about().get();
    if (name == QLatin1String("frmColorPicker"))
        return main->colorPicker().get();
    if (name == QLatin1String("frmDirectories"))
        return main->directories().get();
    if (name == QLatin1String("frmImageTool"))
        return main->imageTool().get();
    return main;
}

} // namespace

void TestLanguageWindows::initTestCase()
{
    AppLook::apply(*qApp);
    // Taken after AppLook::apply, so this is the program's font: the one the 0-point rows keep and
    // the one cleanup restores.
    m_compactFont = QApplication::font();
}

void TestLanguageWindows::init()
{
    m_fixture.setUp();
    QVERIFY(QDir::setCurrent(m_fixture.path()));
}

void TestLanguageWindows::cleanup()
{
    m_fixture.tearDown();
    QApplication::setFont(m_compactFont);
}

// The languages the README names, each found by its locale.
void TestLanguageWindows::everyLanguageIsBuiltIn()
{
    const QStringList languages = builtInLanguages();
    // Each of these codes must have a translation file in the folder and must load through
    // UserLanguage. Further files only add rows to the window test.
    for (const char *code : { "de", "fr", "es", "pt_BR", "ja", "zh_CN", "ar" }) {
        QVERIFY2(languages.contains(QLatin1String(code)), code);
        const UserLanguage language { QLocale(QLatin1String(code)) };
        QVERIFY2(language.translations().programTranslated(), code);
    }
}

void TestLanguageWindows::windowsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("points"); // 0: the program's own font

    for (const QString &language : builtInLanguages()) {
        for (const char *form :
            { "frmVelumarkMain", "frmColorPicker", "frmDirectories", "frmImageTool", "frmVelumarkAbout" }) {
            // Point size 0 keeps the program's font; 14 stands for a large desktop font. Tags
            // read, for example, "de frmDirectories 14".
            for (int points : { 0, 14 })
                QTest::addRow("%s %s %d", qPrintable(language), form, points)
                    << language << QString::fromLatin1(form) << points;
        }
    }
}

void TestLanguageWindows::windowsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, form);
    QFETCH(int, points);

    // The language object lives to the end of the row, and the QVERIFY fails the row if the
    // program's translation for it did not load.
    const UserLanguage speaking { QLocale(language) };
    QVERIFY(speaking.translations().programTranslated());
    // The larger font is set before the main window is made, so its windows are built and laid out
    // with it.
    if (points > 0) {
        QFont font = m_compactFont;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    auto *main = new frmVelumarkMain;
    main->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    QWidget *shown = windowNamed(main, form);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    const QStringList faults = CaptionFit::faults(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));

    QStringList keys;
    // Only buttons are counted, and a caption with no & gives an empty mnemonic that is left out.
    // A window must have at least one access key. Repeats are found by comparing sizes before and
    // after removing duplicates: "Alt+A Alt+A Alt+O" shrinks from 3 to 2 and fails.
    for (const QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (!key.isEmpty())
            keys << key.toString();
    }
    QVERIFY(!keys.isEmpty());
    QStringList distinct = keys;
    distinct.removeDuplicates();
    QVERIFY2(keys.size() == distinct.size(), qPrintable(keys.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestLanguageWindows)
#include "tst_languagewindows.moc"
