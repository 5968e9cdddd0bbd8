/*
 * Runs the program under chosen locales through UserLanguage objects, which set the application's
 * language and layout direction while they live; each test then builds a fresh main window and
 * looks at its windows. The German tests compare captions, spoken names, access keys, Qt's Save As
 * dialog, context menus and a message with fixed German texts. direction() checks which language
 * lists turn the layout right to left, and that the direction is back as it was once the object is
 * gone. The right-to-left tests lay shown texts out with QTextLayout to check that paths, patterns
 * and HTML pieces keep their typed order. The last test writes a template and a gallery page and
 * expects the same bytes in every language.
 */
#include "GalleryFixture.h"
#include "InsideModal.h"
#include "TestFiles.h"
#include "WindowControls.h"
#include "core/gallery/GalleryGenerator.h"
#include "core/gallery/PageMaker.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/GenerateProgress.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/identity/UserLanguage.h"
#include "gui/main/frmVelumarkAbout.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/widgets/ColorLabel.h"
#include "gui/widgets/MultiLineTextBox.h"
#include "gui/window/FileDialog.h"
#include "gui/window/MessageBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextLayout>
#include <QTreeWidget>

// The program in the user's language: Qt's own texts and the program's, the direction of the
// script, and pages that no language changes.
class TestUserLanguage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionsInGerman_data();
    void captionsInGerman();
    void spokenNamesInGerman();
    void accessKeysDifferWithinAWindow_data();
    void accessKeysDifferWithinAWindow();
    void saveAsDialogInGerman();
    void contextMenuInGerman_data();
    void contextMenuInGerman();
    void messageInGerman();
    void direction_data();
    void direction();
    void progressDialogMirrors_data();
    void progressDialogMirrors();
    void readsAsTypedRightToLeft_data();
    void readsAsTypedRightToLeft();
    void pagesAreTheSameInEveryLanguage_data();
    void pagesAreTheSameInEveryLanguage();

private:
    QWidget *window(frmVelumarkMain *main, const QString &name);

    GalleryFixture m_fixture;
};

void TestUserLanguage::init()
{
    m_fixture.setUp();
    QVERIFY(QDir::setCurrent(m_fixture.path()));
}

void TestUserLanguage::cleanup()
{
    // The Save As handler is cleared so a handler set in one row never answers the file dialog of
    // the next.
    FileDialog::setHandler({});
    m_fixture.tearDown();
}

// Maps a form name to its window; any name not matched, including "frmVelumarkMain", gives the
// main window itself.
QWidget *TestUserLanguage::window(frmVelumarkMain *main, const QString &name)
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

void TestUserLanguage::captionsInGerman_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window's title
    QTest::addColumn<QString>("caption");

    QTest::newRow("main title") << "frmVelumarkMain"
                                << ""
                                << "Velumark";
    QTest::newRow("main frame") << "frmVelumarkMain"
                                << "Frame1"
                                << "Seitentitel";
    QTest::newRow("main label") << "frmVelumarkMain"
                                << "Label3"
                                << "BASE TARGET (Standard-Zielframe):";
    QTest::newRow("main check box") << "frmVelumarkMain"
                                    << "chkIsIndex"
                                    << "ISINDEX-Tag einfügen";
    QTest::newRow("main button") << "frmVelumarkMain"
                                 << "cmdGenerate"
                                 << "&Datei erstellen";
    QTest::newRow("About title") << "frmVelumarkAbout"
                                 << ""
                                 << "Über Velumark";
    QTest::newRow("colour dialog title") << "frmColorPicker"
                                         << ""
                                         << "Farbauswahl";
    QTest::newRow("colour dialog button") << "frmColorPicker"
                                          << "cmdCancel"
                                          << "&Abbrechen";
    QTest::newRow("Directories frame") << "frmDirectories"
                                       << "fmeExport"
                                       << "Zielordner wählen";
    // Captions are compared with their & marks, so the access-key letter is part of the check:
    // "A&lle" puts the key on l.
    QTest::newRow("Directories button") << "frmDirectories"
                                        << "cmdAll"
                                        << "A&lle";
    QTest::newRow("gallery title") << "frmImageTool"
                                   << ""
                                   << "Bildergalerie";
    QTest::newRow("gallery button") << "frmImageTool"
                                    << "cmdDirectories"
                                    << "&Dateien/Ordner";
}

void TestUserLanguage::captionsInGerman()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, caption);

    // The row fails if the program's German translation did not load.
    const UserLanguage german(QLocale(QStringLiteral("de_DE")));
    QVERIFY(german.translations().programTranslated());
    // The main window is made after the language is in force, so its texts are translated as it is
    // built.
    QWidget *shown = this->window(new frmVelumarkMain, window);
    if (control.isEmpty()) {
        QCOMPARE(shown->windowTitle(), caption);
        return;
    }
    QObject *found = shown->findChild<QObject *>(control);
    QVERIFY(found);
    // Group boxes are compared by title; every other control is compared through its "text"
    // property, which labels, buttons and check boxes have.
    if (auto *frame = qobject_cast<QGroupBox *>(found))
        QCOMPARE(frame->title(), caption);
    else
        QCOMPARE(found->property("text").toString(), caption);
}

// A screen reader speaks German names as words: no soft hyphen (where a caption may break on
// screen, "Hintergrund\u00ADfarbe") and no access-key mark is spelt out.
void TestUserLanguage::spokenNamesInGerman()
{
    const UserLanguage german(QLocale(QStringLiteral("de_DE")));
    auto *main = new frmVelumarkMain;
    main->show();
    // Label7_0 must speak the word without its soft hyphen. lblBgColor speaks its caption, the
    // colour's name and a hex value, and only the part up to the "#" is compared, since the digits
    // follow it.
    QCOMPARE(QAccessible::queryAccessibleInterface(main->findChild<QWidget *>(QStringLiteral("Label7_0")))
                 ->text(QAccessible::Name),
        QStringLiteral("Hintergrundfarbe"));
    QVERIFY(QAccessible::queryAccessibleInterface(main->findChild<QWidget *>(QStringLiteral("lblBgColor")))
            ->text(QAccessible::Name)
            .startsWith(QStringLiteral("Hintergrundfarbe, wei\u00DF, #")));
    const QList<QWidget *> controls = main->findChildren<QWidget *>();
    // Every control with an accessible interface is checked for both name and description. A soft
    // hyphen anywhere fails the test and names the control.
    for (QWidget *control : controls) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        if (!iface)
            continue;
        for (const QAccessible::Text what : { QAccessible::Name, QAccessible::Description }) {
            const QString spoken = iface->text(what);
            QVERIFY2(!spoken.contains(QChar(0x00AD)), qPrintable(control->objectName() + QLatin1String(": ") + spoken));
        }
    }
}

void TestUserLanguage::accessKeysDifferWithinAWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window :
        { "frmVelumarkMain", "frmVelumarkAbout", "frmColorPicker", "frmDirectories", "frmImageTool" })
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestUserLanguage::accessKeysDifferWithinAWindow()
{
    QFETCH(QString, window);

    const UserLanguage german(QLocale(QStringLiteral("de_DE")));
    QWidget *shown = this->window(new frmVelumarkMain, window);
    QStringList keys;
    // As in the language-window test, but in German alone, and a duplicate fails without listing
    // the keys.
    for (const QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (!key.isEmpty())
            keys << key.toString();
    }
    QVERIFY(!keys.isEmpty());
    QStringList distinct = keys;
    distinct.removeDuplicates();
    QCOMPARE(keys.size(), distinct.size());
}

// Generate File's Save As dialog, as the program shows it: Qt's own dialog, speaking German, with
// the program's file types in German.
void TestUserLanguage::saveAsDialogInGerman()
{
    const UserLanguage german(QLocale(QStringLiteral("de_DE")));
    // Qt's own German translation must load as well, since the dialog's labels and buttons are
    // Qt's texts.
    QVERIFY(german.translations().qtTranslated());
    auto *main = new frmVelumarkMain;
    main->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    QStringList labels;
    QStringList buttons;
    QStringList types;
    // The callback is registered before the click that opens the dialog. It collects the texts and
    // then rejects the dialog, so it closes without saving anything.
    InsideModal::look<QFileDialog>(main, [&](QFileDialog *dialog) {
        QVERIFY(dialog);
        // Found by the object names Qt gives the labels of its own dialog; the & in "Datei&name:"
        // marks the label's access key.
        for (const char *name : { "lookInLabel", "fileNameLabel", "fileTypeLabel" })
            labels << dialog->findChild<QLabel *>(QLatin1String(name))->text();
        for (const QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            buttons << button->text();
        types = dialog->nameFilters();
        dialog->reject();
    });
    // With a title set, Generate opens the Save As dialog. The three lists are filled only inside
    // the callback, so they are compared after the click returns.
    main->findChild<QPushButton *>(QStringLiteral("cmdGenerate"))->click();
    QCOMPARE(labels,
        (QStringList {
            QStringLiteral("Suchen in:"), QStringLiteral("Datei&name:"), QStringLiteral("Dateien des Typs:") }));
    QCOMPARE(buttons, (QStringList { QStringLiteral("S&peichern"), QStringLiteral("Abbrechen") }));
    QCOMPARE(types, (QStringList { QStringLiteral("HTM-Dateien (*.htm)"), QStringLiteral("Alle Dateien (*.*)") }));
}

void TestUserLanguage::contextMenuInGerman_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("text box") << "txtTitle";
    QTest::newRow("multi-line box") << "txtKeywords";
}

void TestUserLanguage::contextMenuInGerman()
{
    QFETCH(QString, box);

    const UserLanguage german(QLocale(QStringLiteral("de_DE")));
    auto *main = new frmVelumarkMain;
    QWidget *control = main->findChild<QWidget *>(box);
    QVERIFY(control);
    // createStandardContextMenu hands the menu to the caller; holding it here deletes it at the
    // end of the row.
    std::unique_ptr<QMenu> menu;
    if (auto *line = qobject_cast<QLineEdit *>(control))
        menu.reset(line->createStandardContextMenu());
    else
        menu.reset(qobject_cast<QPlainTextEdit *>(control)->createStandardContextMenu());
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    for (const char *german : { "&Rückgängig", "&Ausschneiden", "Alles auswählen" })
        QVERIFY2(texts.contains(QString::fromUtf8(german)), qPrintable(texts.join(QLatin1String(" | "))));
}

void TestUserLanguage::messageInGerman()
{
    const UserLanguage german(QLocale(QStringLiteral("de_DE")));
    auto *main = new frmVelumarkMain;
    // No title was entered, so Generate must lead to exactly one recorded message, whose title and
    // text must both be German.
    main->findChild<QPushButton *>(QStringLiteral("cmdGenerate"))->click();
    QCOMPARE(m_fixture.messages.size(), 1);
    QCOMPARE(m_fixture.messages.first().title, QStringLiteral("Fehler"));
    QCOMPARE(m_fixture.messages.first().text, QStringLiteral("Bitte geben Sie einen Titel ein."));
}

void TestUserLanguage::direction_data()
{
    QTest::addColumn<QStringList>("languages"); // the user's list, first choice first
    QTest::addColumn<bool>("reverse"); // Qt's -reverse option
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("German") << QStringList { "de_DE" } << false << false;
    QTest::newRow("Arabic") << QStringList { "ar_EG" } << false << true;
    QTest::newRow("Hebrew") << QStringList { "he_IL" } << false << true;
    QTest::newRow("Persian") << QStringList { "fa_IR" } << false << true;
    // No translation, neither Qt's nor the program's: the script alone decides.
    QTest::newRow("Urdu") << QStringList { "ur_PK" } << false << true;
    QTest::newRow("English") << QStringList { "en_US" } << false << false;
    // The language spoken decides, not the first one named.
    QTest::newRow("Arabic with English first") << QStringList { "en", "ar_EG" } << false << false;
    QTest::newRow("Urdu, then German") << QStringList { "ur_PK", "de_DE" } << false << false;
    // A left-to-right language leaves -reverse as it was.
    QTest::newRow("German with -reverse") << QStringList { "de_DE" } << true << true;
    // In these two rows -reverse is already right to left before the language is chosen, and it
    // must stay so while the language lives.
    QTest::newRow("English with -reverse") << QStringList { "en_US" } << true << true;
}

void TestUserLanguage::direction()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, reverse);
    QFETCH(bool, rightToLeft);

    // What Qt's -reverse option does while the application object is made.
    if (reverse)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    {
        // The language lives only inside this block, so the direction can be checked both while it
        // is in force and after it is gone.
        const UserLanguage language { languages };
        QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto *main = new frmVelumarkMain;
        QCOMPARE(main->isRightToLeft(), rightToLeft);
        // The colour dialog, a window of its own, must follow the same direction as the main
        // window.
        QCOMPARE(main->colorPicker().get()->isRightToLeft(), rightToLeft);
        // The windows are deleted while the language object still lives, before the block ends.
        WindowControls::deleteWindows();
    }
    // Once the object is gone, the direction is what it was before it: right to left only in the
    // rows that set -reverse. The Arabic row, for example, returns to left to right.
    QCOMPARE(QApplication::layoutDirection(), reverse ? Qt::RightToLeft : Qt::LeftToRight);
    // Reset for the next row, since the application's direction outlives the row.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

namespace {

// What is wrong with the way `piece`, found in `text`, reads when `text` is laid out as a
// right-to-left paragraph in `font`: it should be drawn left to right (so that no bracket is
// mirrored), each of its characters further right than the one typed before it. Empty when it
// reads as typed.
QString readingFault(const QString &text, const QString &piece, const QFont &font)
{
    const qsizetype start = text.indexOf(piece);
    // A piece not found in the text is reported as a fault rather than passed.
    if (start < 0)
        return QStringLiteral("\"%1\" not in \"%2\"").arg(piece, text);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    // Any glyph run over the piece that is drawn right to left fails, whatever the order of its
    // characters.
    for (const QGlyphRun &run : line.glyphRuns(int(start), int(piece.size()))) {
        if (run.isRightToLeft())
            return QStringLiteral("\"%1\" drawn right to left").arg(piece);
    }
    // The cursor between two of its characters moves right from one to the next. (At the piece's
    // ends a cursor may stand on either side of the neighbouring text.)
    for (qsizetype i = start + 2; i < start + piece.size(); ++i) {
        if (line.cursorToX(int(i)) <= line.cursorToX(int(i - 1)))
            return QStringLiteral("\"%1\" out of order at its character %2").arg(piece).arg(i - start);
    }
    return QString();
}

} // namespace

void TestUserLanguage::progressDialogMirrors_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("text"); // with the digits grouped as the test's locale, C, groups them
    QTest::newRow("German") << "de_DE" << false << "18,721 von 50,000 Seiten geschrieben.";
    QTest::newRow("Arabic") << "ar_EG" << true
                            << QStringLiteral(
                                   "\u0643\u064F\u062A\u0628\u062A 18,721 \u0635\u0641\u062D\u0629 \u0645\u0646 "
                                   "\u0623\u0635\u0644 50,000.");
}

// The progress dialog of a long gallery run is mirrored whole: its Cancel button on the trailing
// side, and its text whole.
void TestUserLanguage::progressDialogMirrors()
{
    QFETCH(QString, locale);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, text);

    const UserLanguage language { QLocale(locale) };
    auto *main = new frmVelumarkMain;
    // With zero milliseconds passed and 18721 of 50000 pages reported, the dialog named
    // prgGenerate must exist and be exposed.
    GenerateProgress progress(main, 50000, std::chrono::milliseconds(0));
    progress.pageDone(18721);
    auto *dialog = main->findChild<QProgressDialog *>(QStringLiteral("prgGenerate"));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QPushButton *cancel = dialog->findChild<QPushButton *>();
    QVERIFY(cancel);
    // Right to left puts Cancel's centre in the left half of the dialog, left to right in the
    // right half. In a 400-pixel dialog, a centre at x = 60 passes only the Arabic row.
    QCOMPARE(cancel->geometry().center().x() < dialog->width() / 2, rightToLeft);
    const QLabel *label = dialog->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // The text's bounding width at the label's font must fit the label's contents rectangle, so no
    // part of the text is cut.
    const QRect needed = label->fontMetrics().boundingRect(label->text());
    QVERIFY2(needed.width() <= label->contentsRect().width(),
        qPrintable(QStringLiteral("%1 > %2").arg(needed.width()).arg(label->contentsRect().width())));
}

void TestUserLanguage::readsAsTypedRightToLeft_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("piece");

    // The digit at the end of "pattern 2" is the entry's index in the pattern list cboImg.
    QTest::newRow("pattern *.gif") << "pattern 0"
                                   << "*.gif";
    QTest::newRow("pattern *.jpg") << "pattern 1"
                                   << "*.jpg";
    QTest::newRow("pattern *.gif;*.jpg") << "pattern 2"
                                         << "*.gif;*.jpg";
    QTest::newRow("file list") << "file list"
                               << "(cat).gif";
    QTest::newRow("folder list") << "folder list"
                                 << "(old)";
    QTest::newRow("HTML before the folder") << "lblImgA"
                                            << "<IMG SRC=\"";
    QTest::newRow("HTML after the attributes") << "Label1"
                                               << ">";
    QTest::newRow("path in a message") << "message"
                                       << "/srv/(www)/page.htm";
    QTest::newRow("path in the gallery's failure list") << "failure list"
                                                        << "/srv/(www)/page.htm";
}

// In a right-to-left window patterns, file names, paths and the pieces of HTML read as they are
// typed: "*.gif", never "gif.*"; "/srv/(www)/page.htm", never "srv/(www)/page.htm/".
void TestUserLanguage::readsAsTypedRightToLeft()
{
    QFETCH(QString, where);
    QFETCH(QString, piece);

    // A folder and an empty file with brackets in their names are made in the fixture folder
    // before the main window, so the Directories lists have them to show.
    QVERIFY(QDir().mkdir(m_fixture.path(QStringLiteral("(old)"))));
    QFile image(m_fixture.path(QStringLiteral("(cat).gif")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();

    const UserLanguage arabic { QLocale(QStringLiteral("ar_EG")) };
    // The rest of the test only means something in a right-to-left application.
    QVERIFY(QApplication::isRightToLeft());
    auto *main = new frmVelumarkMain;
    QString shown;
    // The main window's font is used for the message and the failure list; the list and label
    // branches replace it with the font of the control that shows the text.
    QFont font = main->font();
    if (where.startsWith(QLatin1String("pattern"))) {
        auto *patterns = main->directories().get()->findChild<QComboBox *>(QStringLiteral("cboImg"));
        shown = patterns->itemText(where.back().digitValue());
        font = patterns->font();
    } else if (where == QLatin1String("file list")) {
        auto *files = main->directories().get()->findChild<QAbstractItemView *>(QStringLiteral("filImg"));
        // The file list must hold exactly one row, and that row's text is the one checked.
        QCOMPARE(files->model()->rowCount(), 1);
        shown = files->model()->index(0, 0).data().toString();
        font = files->font();
    } else if (where == QLatin1String("folder list")) {
        auto *folders = main->directories().get()->findChild<QTreeWidget *>(QStringLiteral("dirImg"));
        // The item is found by containing "(old)" anywhere in its text, at any depth of the tree,
        // and exactly one item may match.
        const QList<QTreeWidgetItem *> found = folders->findItems(piece, Qt::MatchContains | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        shown = found.first()->text(0);
        font = folders->font();
    } else if (where == QLatin1String("message")) {
        // The path goes in as the message's second part; the fixture records the message, whose
        // text is read back.
        MessageBox::failure(main, QStringLiteral("The file could not be written"), piece, QStringLiteral("reason"));
        QCOMPARE(m_fixture.messages.size(), 1);
        shown = m_fixture.messages.first().text;
    } else if (where == QLatin1String("failure list")) {
        // A report of a single failure at the path.
        shown = GalleryGenerator::failureReport({ { piece, QStringLiteral("No space left on device") } }, 1);
    } else {
        // Any other place is the object name of a label in the image tool, lblImgA or Label1.
        auto *label = main->imageTool().get()->findChild<QLabel *>(where);
        shown = label->text();
        font = label->font();
    }
    // Each line is a paragraph of its own.
    for (const QString &line : shown.split(QLatin1Char('\n'))) {
        // Only the first line holding the piece is checked, and the test ends there whether it
        // passes or fails.
        if (line.contains(piece)) {
            const QString fault = readingFault(line, piece, font);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            return;
        }
    }
    // Reached only when no line of the shown text holds the piece.
    QFAIL(qPrintable(QStringLiteral("\"%1\" not shown in \"%2\"").arg(piece, shown)));
}

void TestUserLanguage::pagesAreTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("brown"); // the basic colour's name in the list; empty: as the language names it

    QTest::newRow("English") << "en_US"
                             << "Brown";
    QTest::newRow("German") << "de_DE"
                            << "Braun";
    QTest::newRow("French") << "fr_FR"
                            << "Marron";
    QTest::newRow("Japanese") << "ja_JP"
                              << "茶色";
    QTest::newRow("Arabic") << "ar_EG"
                            << "بني";
    // Every language built in, whichever they are.
    for (const QString &language : Translations::programLanguages())
        QTest::newRow(qPrintable(QStringLiteral("built in: ") + language)) << language << "";
}

// The template file and a gallery page, with a basic colour chosen by its name in the list, are
// the same bytes whatever language the program speaks.
void TestUserLanguage::pagesAreTheSameInEveryLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, brown);

    const UserLanguage language { QStringList { locale } };
    // The empty name is filled in after the language is in force, so translate gives the active
    // language's word for the colour.
    if (brown.isEmpty())
        brown = QCoreApplication::translate("BasicColor", "Brown");
    auto *main = new frmVelumarkMain;
    main->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    // Registered before the click on lblBgColor opens the colour picker. The callback chooses the
    // entry, emits activated as a person's choice would, since setCurrentIndex alone does not emit
    // it, and presses OK.
    InsideModal::look<frmColorPicker>(main, [&](frmColorPicker *dialog) {
        QVERIFY(dialog);
        auto *list = dialog->findChild<QComboBox *>(QStringLiteral("cmbBasicColors"));
        const int entry = list->findText(brown);
        QVERIFY(entry >= 0);
        list->setCurrentIndex(entry);
        emit list->activated(entry);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
    main->findChild<ColorLabel *>(QStringLiteral("lblBgColor"))->click();

    const QString templatePath = m_fixture.path(QStringLiteral("template.htm"));
    // The handler answers the Save As request with the template path, so Generate writes there
    // without a dialog.
    FileDialog::setHandler([&](const QString &, const QString &) { return templatePath; });
    main->findChild<QPushButton *>(QStringLiteral("cmdGenerate"))->click();
    // The bytes must be the same in every language: CRLF line ends and the chosen colour written
    // as #996633, never as its name.
    QCOMPARE(TestFiles::readAll(templatePath),
        QByteArray("<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n"
                   "<BODY TEXT=\"#000000\" BGCOLOR=\"#996633\" LINK=\"#0000FF\" VLINK=\"#FF00FF\" "
                   "ALINK=\"#FF0000\">\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"));

    // The gallery page from the tool's texts, as its Generate writes it.
    frmImageTool *tool = main->imageTool().get();
    // Reads the text of a MultiLineTextBox when the name is one, and otherwise of a QLineEdit.
    const auto text = [tool](const char *name) {
        if (auto *box = tool->findChild<MultiLineTextBox *>(QLatin1String(name)))
            return box->text();
        return tool->findChild<QLineEdit *>(QLatin1String(name))->text();
    };
    const PageMaker pages(text("txtBefore"), text("txtDirectory"), text("txtImgEx"), text("txtAfter"));
    // One image name, cat.gif, in the fixture folder, with the page made by the PageMaker from the
    // tool's four texts; no failure may come back.
    const QList<GalleryGenerator::Failure> failures = GalleryGenerator::run(m_fixture.path(),
        { QStringLiteral("cat.gif") }, [&pages](const QString &name) { return pages.page(name); }, {});
    QVERIFY(failures.isEmpty());
    // The page for cat.gif is written as cat.htm: the image tag between the tool's texts, with the
    // same title and colours as the template.
    QCOMPARE(TestFiles::readAll(m_fixture.path(QStringLiteral("cat.htm"))),
        QByteArray("<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n"
                   "<BODY TEXT=\"#000000\" BGCOLOR=\"#996633\" LINK=\"#0000FF\" VLINK=\"#FF00FF\" "
                   "ALINK=\"#FF0000\">\r\n\r\n<IMG SRC=\"cat.gif\">\r\n</BODY>\r\n</HTML>\r\n"));
}

QTEST_MAIN(TestUserLanguage)
#include "tst_userlanguage.moc"
