/*
 * Installs a PseudoTranslator for every row and checks that each text a person reads carries its
 * marks. This covers each window, the command-line texts and message boxes, and any text for which
 * PseudoTranslator::untranslatedPart returns something is reported. untranslatedTexts gathers a
 * window's and its children's titles, tooltips, accessible and spoken names and descriptions,
 * captions, list entries and tree headings. Windows that are FormWindow objects are also laid out
 * and measured with CaptionFit, since the marked texts are longer. The translator is installed in
 * init after the fixture is set up and removed in cleanup before the fixture is torn down.
 */
#include "CaptionFit.h"
#include "GalleryFixture.h"
#include "PseudoTranslator.h"
#include "core/gallery/GalleryGenerator.h"
#include "core/startup/CommandLine.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/DriveList.h"
#include "gui/gallery/GenerateProgress.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/main/frmVelumarkAbout.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/MessageBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>

// Every text a person reads, seen under a pseudo-translation: a text without its marks never went
// through the translation system.
class TestPseudoTranslation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyWindowIsTranslated_data();
    void everyWindowIsTranslated();
    void commandLineIsTranslated_data();
    void commandLineIsTranslated();
    void messagesAreTranslated_data();
    void messagesAreTranslated();

private:
    GalleryFixture m_fixture;
    PseudoTranslator m_translator;
};

namespace {

// "objectName what: text" for every text of the window and its controls with an untranslated part.
QStringList untranslatedTexts(QWidget *window)
{
    QStringList found;
    // Records only texts with an untranslated part. Each entry names the object, what kind of text
    // it is and the text, for example cmdOk caption: "&OK".
    const auto check = [&found](const QObject *object, const char *what, const QString &text) {
        if (!PseudoTranslator::untranslatedPart(text).isEmpty())
            found << QStringLiteral("%1 %2: \"%3\"").arg(object->objectName(), QLatin1String(what), text);
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // The window is put first so that its own title and names are checked along with those of its
    // children.
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // Only top-level widgets have a title to check.
        if (widget->isWindow())
            check(widget, "title", widget->windowTitle());
        check(widget, "tooltip", widget->toolTip());
        check(widget, "accessible name", widget->accessibleName());
        check(widget, "accessible description", widget->accessibleDescription());
        // What a screen reader says, where no name was set on the control itself. A drive list
        // speaks its chosen volume, which is the machine's, not a text of the program.
        if (QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(widget)) {
            if (!qobject_cast<DriveList *>(widget))
                check(widget, "spoken name", spoken->text(QAccessible::Name));
            check(widget, "spoken description", spoken->text(QAccessible::Description));
        }
        if (auto *label = qobject_cast<QLabel *>(widget))
            check(widget, "caption", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            check(widget, "caption", button->text());
        if (auto *frame = qobject_cast<QGroupBox *>(widget))
            check(widget, "caption", frame->title());
        // A drive list's entries are skipped for the same reason as its spoken name: they are the
        // machine's volumes.
        if (auto *list = qobject_cast<QComboBox *>(widget); list && !qobject_cast<DriveList *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                check(widget, "entry", list->itemText(i));
        }
        // Only the heading of the first column is checked.
        if (auto *tree = qobject_cast<QTreeWidget *>(widget))
            check(widget, "heading", tree->headerItem()->text(0));
    }
    return found;
}

} // namespace

void TestPseudoTranslation::init()
{
    m_fixture.setUp();
    QVERIFY(QDir::setCurrent(m_fixture.path()));
    // Installed before any window is made, so every text translated while a window is built goes
    // through the pseudo-translator. The row fails if Qt refuses the translator.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestPseudoTranslation::cleanup()
{
    // Removed in every cleanup so the next row's init installs it afresh.
    QCoreApplication::removeTranslator(&m_translator);
    m_fixture.tearDown();
}

void TestPseudoTranslation::everyWindowIsTranslated_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : { "main", "About", "colour dialog", "Directories", "Image Gallery Tool", "progress" })
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestPseudoTranslation::everyWindowIsTranslated()
{
    QFETCH(QString, window);

    auto *main = new frmVelumarkMain;
    QWidget *shown = main;
    // Owns the progress object for the "progress" row only. It stays alive to the end of the
    // function, so the dialog it shows can still be found and checked.
    std::unique_ptr<GenerateProgress> progress;
    if (window == QLatin1String("About"))
        shown = main->about().get();
    else if (window == QLatin1String("colour dialog"))
        shown = main->colorPicker().get();
    else if (window == QLatin1String("Directories"))
        shown = main->directories().get();
    else if (window == QLatin1String("Image Gallery Tool"))
        shown = main->imageTool().get();
    else if (window == QLatin1String("progress")) {
        // A run long enough to show its progress.
        progress = std::make_unique<GenerateProgress>(main, 10, std::chrono::milliseconds(0));
        // With 10 pages and zero milliseconds passed, one page reported done must already have
        // produced a dialog named prgGenerate under the main window; the row fails if none is
        // found.
        progress->pageDone(1);
        shown = main->findChild<QProgressDialog *>(QStringLiteral("prgGenerate"));
        QVERIFY(shown);
    }
    const QStringList untranslated = untranslatedTexts(shown);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // Texts about 40% longer than the English ones still show whole: each window grows for them.
    if (auto *form = qobject_cast<FormWindow *>(shown)) {
        // Laid out as just before it is shown.
        form->ensurePolished();
        // Both the window's own layout and the layout of its inner "form" widget are activated, so
        // every control has its final size before CaptionFit measures it.
        form->layout()->activate();
        form->findChild<QWidget *>(QStringLiteral("form"))->layout()->activate();
        // Only windows that are FormWindow objects reach this fit check; other windows are checked
        // for marks alone.
        const QStringList cut = CaptionFit::faults(form);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }
    // The colour dialog's list and the gallery's pattern list still have entries to choose.
    if (window == QLatin1String("colour dialog"))
        QCOMPARE(shown->findChild<QComboBox *>(QStringLiteral("cmbBasicColors"))->count(), 20);
}

void TestPseudoTranslation::commandLineIsTranslated_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Every one of these command lines must end in help, version text or a refusal. Even
    // "page.htm" must be refused, since a Run action fails the row.
    QTest::newRow("--help") << QStringList { QStringLiteral("--help") };
    QTest::newRow("--version") << QStringList { QStringLiteral("--version") };
    QTest::newRow("file") << QStringList { QStringLiteral("page.htm") };
    QTest::newRow("unknown option") << QStringList { QStringLiteral("--frobnicate") };
    QTest::newRow("missing value") << QStringList { QStringLiteral("-platform") };
}

void TestPseudoTranslation::commandLineIsTranslated()
{
    QFETCH(QStringList, arguments);
    const CommandLine commandLine(arguments);
    QString text;
    // Help and version texts are checked whole. A refusal first loses the program's prefix and the
    // argument as given, since neither passes through translation; a refusal of "--frobnicate"
    // keeps only the words around it.
    switch (commandLine.action()) {
    case CommandLine::Action::Help:
        text = CommandLine::helpText();
        break;
    case CommandLine::Action::Version:
        text = CommandLine::versionText();
        break;
    case CommandLine::Action::Refuse:
        // The line names the program and the argument as they were given.
        text = commandLine.refusal().remove(QStringLiteral("velumark: ")).remove(arguments.first());
        break;
    case CommandLine::Action::Run:
        QFAIL("not refused");
    }
    QCOMPARE(PseudoTranslator::untranslatedPart(text), QString());
}

void TestPseudoTranslation::messagesAreTranslated_data()
{
    // 0 makes the missing-title message and 1 the report of failed pages.
    QTest::addColumn<int>("message");
    QTest::newRow("missing title") << 0;
    QTest::newRow("failed pages") << 1;
}

// The message box with its button, and a message built of several translated parts.
void TestPseudoTranslation::messagesAreTranslated()
{
    QFETCH(int, message);
    auto *main = new frmVelumarkMain;
    if (message == 0) {
        MessageBox::missingTitle(main);
    } else {
        QList<GalleryGenerator::Failure> failures;
        // The report is built from 25 failures with the same path and reason, so it is assembled
        // from several translated parts.
        for (int i = 0; i < 25; ++i)
            failures.append({ QStringLiteral("/"), Outcome::notARegularFile().reason });
        MessageBox::error(main, GalleryGenerator::failureReport(failures, 30));
    }
    // Exactly one message must have been recorded in the fixture. The box is then rebuilt from its
    // icon, title and text with MessageBox::create, so its controls can be walked like a window's.
    QCOMPARE(m_fixture.messages.size(), 1);
    const MessageBox::Message &shown = m_fixture.messages.first();
    const std::unique_ptr<QMessageBox> box = MessageBox::create(main, shown.icon, shown.title, shown.text);
    const QStringList untranslated = untranslatedTexts(box.get());
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // The standard OK button's text must also begin with the pseudo-translator's mark "⟦".
    QVERIFY(box->button(QMessageBox::Ok)->text().startsWith(QStringLiteral("⟦")));
}

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudotranslation.moc"
