/*
 * Checks that text brought into a box by a clipboard paste, an accessible set of its value or an
 * accessible insert reaches the generated page as exactly the UTF-8 bytes the box then holds, for
 * the keywords MultiLineTextBox and for the title QLineEdit. Each data row pairs a way and an
 * input with the bytes expected. Every row builds a shown, active main window whose file dialog
 * answers a path in a fresh temporary folder, brings the text in, clicks cmdGenerate and reads the
 * page back. cleanup clears the handler, deletes the windows and empties the clipboard, so nothing
 * carries into the next row.
 */
#include "TestFiles.h"
#include "WindowControls.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/widgets/MultiLineTextBox.h"
#include "gui/window/FileDialog.h"
#include "gui/window/FormWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What a text box shows after a paste of special characters, or a screen reader's set or insert,
// is what the written page holds, byte for byte: in a multi-line box and in a one-line box.
class TestPastedText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pageHoldsWhatTheBoxShows_data();
    void pageHoldsWhatTheBoxShows();
    void pageHoldsWhatTheLineShows_data();
    void pageHoldsWhatTheLineShows();

private:
    // A main window whose title is "Home", with Generate File writing into a temporary folder.
    frmVelumarkMain *mainWindow();
    // Clicks Generate File and returns the page written.
    QByteArray generate(frmVelumarkMain *main);

    std::unique_ptr<QTemporaryDir> m_dir;
};

frmVelumarkMain *TestPastedText::mainWindow()
{
    // Replacing the pointer deletes the previous row's QTemporaryDir, which removes its folder.
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        qFatal("no temporary folder");
    const QString path = m_dir->filePath(QStringLiteral("page.htm"));
    // The handler ignores both arguments, so every save prompt gets this one path.
    FileDialog::setHandler([path](const QString &, const QString &) { return path; });
    auto *main = new frmVelumarkMain;
    // A paste is sent as a real key sequence to the focused box, so the window must be shown and
    // active. qFatal stands in for QVERIFY, which cannot return from a function that returns a
    // value.
    main->show();
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main))
        qFatal("the main window did not become active");
    // The title is typed key by key, so the box holds "Home" with the caret after it.
    QTest::keyClicks(main->findChild<QLineEdit *>(QStringLiteral("txtTitle")), QStringLiteral("Home"));
    return main;
}

QByteArray TestPastedText::generate(frmVelumarkMain *main)
{
    QTest::mouseClick(main->findChild<QPushButton *>(QStringLiteral("cmdGenerate")), Qt::LeftButton);
    return TestFiles::readAll(m_dir->filePath(QStringLiteral("page.htm")));
}

void TestPastedText::initTestCase()
{
    AppLook::apply(*qApp);
}

void TestPastedText::cleanup()
{
    FileDialog::setHandler({});
    WindowControls::deleteWindows();
    // The clipboard is emptied so a pasted string cannot reach a later row.
    QGuiApplication::clipboard()->clear();
}

namespace {

// The ways text comes into a box: a paste, and a screen reader's set and insert.
enum Way { Paste, ReaderSets, ReaderInserts };

// Calls `row` with each way and its name.
template <typename Row> void eachWay(const Row &row)
{
    // The braced pairs form an initializer list; the way is passed as an int because the data
    // column holding it is an int.
    for (const auto &[way, name] : { std::pair { Paste, "paste" }, std::pair { ReaderSets, "reader sets" },
             std::pair { ReaderInserts, "reader inserts" } })
        row(int(way), name);
}

// Brings `text` into `box` the way given; a reader's set keeps `kept` before it.
void bringIn(QWidget *box, int way, const QString &kept, const QString &text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    switch (way) {
    case Paste:
        box->setFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(box, QKeySequence::Paste);
        break;
    // Setting the value replaces the whole text, so `kept` is put in front to keep what the box
    // held.
    case ReaderSets:
        iface->setText(QAccessible::Value, kept + text);
        break;
    // An insert at characterCount, the end of the text, leaves what the box held in place.
    default:
        iface->editableTextInterface()->insertText(iface->textInterface()->characterCount(), text);
        break;
    }
}

} // namespace

void TestPastedText::pageHoldsWhatTheBoxShows_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("content");

    eachWay([](int way, const char *name) {
        // For each way, U+2028 is written as CR LF. The noncharacter U+FDD0 becomes U+FFFD (EF BF
        // BD) and U+0001 is dropped. A NUL is dropped from CR LF text.
        QTest::addRow("%s, a line separator", name) << way << QStringLiteral("a\u2028b") << QByteArray("a\r\nb");
        QTest::addRow("%s, U+FDD0 and a control", name)
            << way << QStringLiteral("k1\uFDD0k2\u0001") << QByteArray("k1\xEF\xBF\xBDk2");
        // fromUtf16 with the length 5 keeps the embedded NUL, where a zero-terminated literal
        // would end.
        QTest::addRow("%s, CR LF and NUL", name) << way << QString::fromUtf16(u"a\r\n\0b", 5) << QByteArray("a\r\nb");
    });
    // The rows below use only a paste. LF and both Unicode separators become CR LF, and NUL, C0,
    // DEL and C1 controls are dropped. Tab, no-break space, U+FDEF and a thumbs-up with a skin
    // tone pass through unchanged.
    QTest::newRow("paste, line separator") << int(Paste) << "a\u2028b" << QByteArray("a\r\nb");
    QTest::newRow("paste, paragraph separator") << int(Paste) << "a\u2029b" << QByteArray("a\r\nb");
    QTest::newRow("paste, LF") << int(Paste) << "a\nb" << QByteArray("a\r\nb");
    QTest::newRow("paste, NUL") << int(Paste) << QString::fromUtf16(u"a\0b", 3) << QByteArray("ab");
    QTest::newRow("paste, C0, DEL and C1 controls") << int(Paste) << "a\x01\x1B\x7F\u0085b" << QByteArray("ab");
    QTest::newRow("paste, tab") << int(Paste) << "a\tb" << QByteArray("a\tb");
    // The literal is split so the hex escape \xA0 ends there; written as one, "\xA0b" would read b
    // as a further hex digit.
    QTest::newRow("paste, no-break space") << int(Paste) << "a\u00A0b"
                                           << QByteArray("a\xC2\xA0"
                                                         "b");
    QTest::newRow("paste, U+FDD0") << int(Paste) << "a\uFDD0b"
                                   << QByteArray("a\xEF\xBF\xBD"
                                                 "b");
    QTest::newRow("paste, U+FDEF") << int(Paste) << "a\uFDEFb"
                                   << QByteArray("a\xEF\xB7\xAF"
                                                 "b");
    QTest::newRow("paste, emoji") << int(Paste) << "\U0001F44D\U0001F3FD"
                                  << QByteArray("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
}

void TestPastedText::pageHoldsWhatTheBoxShows()
{
    QFETCH(int, way);
    QFETCH(QString, pasted);
    QFETCH(QByteArray, content);

    frmVelumarkMain *main = mainWindow();
    auto *keywords = main->findChild<MultiLineTextBox *>(QStringLiteral("txtKeywords"));
    bringIn(keywords, way, QString(), pasted);
    const QByteArray page = generate(main);

    const QByteArray lead = "<META NAME=\"keywords\" CONTENT=\"";
    // The keywords value lies between the META lead and the first `">` CR LF after it; QVERIFY2
    // prints the whole page if the lead is missing.
    const qsizetype start = page.indexOf(lead);
    QVERIFY2(start >= 0, page.constData());
    const qsizetype end = page.indexOf("\">\r\n", start);
    QVERIFY(end > start);
    QCOMPARE(page.mid(start + lead.size(), end - start - lead.size()), content);
    // The box shows the same characters.
    QCOMPARE(keywords->text().toUtf8(), content);
}

void TestPastedText::pageHoldsWhatTheLineShows_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("title");

    eachWay([](int way, const char *name) {
        // Each way follows the typed "Home ": a CR LF becomes one blank, giving "Home a b", and
        // NUL and C1 are dropped.
        QTest::addRow("%s, a CR LF", name) << way << QStringLiteral("a\r\nb") << QByteArray("Home a b");
        QTest::addRow("%s, NUL and C1", name) << way << QString::fromUtf16(u"a\0\u0085b", 4) << QByteArray("Home ab");
    });
    // A line box draws a line break as a blank: the page gets the blank.
    QTest::newRow("paste, LF") << int(Paste) << "a\nb" << QByteArray("Home a b");
    QTest::newRow("paste, CR LF") << int(Paste) << "a\r\nb" << QByteArray("Home a b");
    QTest::newRow("paste, CR") << int(Paste) << "a\rb" << QByteArray("Home a b");
    QTest::newRow("paste, line separator") << int(Paste) << "a\u2028b" << QByteArray("Home a b");
    QTest::newRow("paste, paragraph separator") << int(Paste) << "a\u2029b" << QByteArray("Home a b");
    // Each CR LF becomes one blank, the trailing one included: "one\r\ntwo\r\n" gives "Home one
    // two ".
    QTest::newRow("paste, two lines pasted") << int(Paste) << "one\r\ntwo\r\n" << QByteArray("Home one two ");
    // Control characters it cannot show are left out, as in a multi-line box.
    QTest::newRow("paste, NUL") << int(Paste) << QString::fromUtf16(u"a\0b", 3) << QByteArray("Home ab");
    QTest::newRow("paste, C0, DEL and C1 controls") << int(Paste) << "a\x01\x1B\x7F\u0085b" << QByteArray("Home ab");
    QTest::newRow("paste, tab") << int(Paste) << "a\tb" << QByteArray("Home a\tb");
    QTest::newRow("paste, no-break space") << int(Paste) << "a\u00A0b"
                                           << QByteArray("Home a\xC2\xA0"
                                                         "b");
    // Unlike the keywords rows, a line box writes U+FDD0 as its own UTF-8 bytes EF B7 90.
    QTest::newRow("paste, U+FDD0") << int(Paste) << "a\uFDD0b"
                                   << QByteArray("Home a\xEF\xB7\x90"
                                                 "b");
    QTest::newRow("paste, emoji") << int(Paste) << "\U0001F44D\U0001F3FD"
                                  << QByteArray("Home \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
}

void TestPastedText::pageHoldsWhatTheLineShows()
{
    QFETCH(int, way);
    QFETCH(QString, pasted);
    QFETCH(QByteArray, title);

    frmVelumarkMain *main = mainWindow();
    auto *box = main->findChild<QLineEdit *>(QStringLiteral("txtTitle"));
    // The typed blank makes the text "Home " before the new text arrives. A reader's set gets
    // "Home " as `kept` because it replaces the whole value.
    QTest::keyClicks(box, QStringLiteral(" "));
    bringIn(box, way, QStringLiteral("Home "), pasted);
    // The caret stands after the pasted or set text; a reader's insert leaves it where it was.
    QCOMPARE(box->cursorPosition(), way == ReaderInserts ? 5 : box->text().size());
    const QByteArray page = generate(main);

    QVERIFY2(page.contains("<TITLE>" + title + "</TITLE>\r\n"), page.constData());
    QCOMPARE(box->text().toUtf8(), title);
}

QTEST_MAIN(TestPastedText)
#include "tst_pastedtext.moc"
