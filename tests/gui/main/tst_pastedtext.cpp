#include "TestFiles.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/shell/AppLook.h"
#include "gui/shell/FileDialog.h"
#include "gui/shell/FormWindow.h"
#include "gui/shell/MultiLineTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What a text box shows after a paste of special characters is what the written page holds, byte
// for byte: in a multi-line box and in a one-line box.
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
    // Pastes `text` into `box` through the clipboard, as Ctrl+V does.
    static void paste(QWidget *box, const QString &text);
    // Clicks Generate File and returns the page written.
    QByteArray generate(frmVelumarkMain *main);

    std::unique_ptr<QTemporaryDir> m_dir;
};

frmVelumarkMain *TestPastedText::mainWindow()
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        qFatal("no temporary folder");
    const QString path = m_dir->filePath(QStringLiteral("page.htm"));
    FileDialog::setHandler([path](const QString &) { return path; });
    auto *main = new frmVelumarkMain;
    main->show();
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main))
        qFatal("the main window did not become active");
    QTest::keyClicks(main->findChild<QLineEdit *>(QStringLiteral("txtTitle")), QStringLiteral("Home"));
    return main;
}

void TestPastedText::paste(QWidget *box, const QString &text)
{
    box->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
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
    FormWindow::discardAll();
    QGuiApplication::clipboard()->clear();
}

void TestPastedText::pageHoldsWhatTheBoxShows_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("line separator") << "a\u2028b" << QByteArray("a\r\nb");
    QTest::newRow("paragraph separator") << "a\u2029b" << QByteArray("a\r\nb");
    QTest::newRow("LF") << "a\nb" << QByteArray("a\r\nb");
    QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << QByteArray("ab");
    QTest::newRow("C0, DEL and C1 controls") << "a\x01\x1B\x7F\u0085b" << QByteArray("ab");
    QTest::newRow("tab") << "a\tb" << QByteArray("a\tb");
    QTest::newRow("no-break space") << "a\u00A0b"
                                    << QByteArray("a\xC2\xA0"
                                                  "b");
    QTest::newRow("U+FDD0") << "a\uFDD0b"
                            << QByteArray("a\xEF\xBF\xBD"
                                          "b");
    QTest::newRow("U+FDEF") << "a\uFDEFb"
                            << QByteArray("a\xEF\xB7\xAF"
                                          "b");
    QTest::newRow("emoji") << "\U0001F44D\U0001F3FD" << QByteArray("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
}

void TestPastedText::pageHoldsWhatTheBoxShows()
{
    QFETCH(QString, pasted);
    QFETCH(QByteArray, content);

    frmVelumarkMain *main = mainWindow();
    auto *keywords = main->findChild<MultiLineTextBox *>(QStringLiteral("txtKeywords"));
    paste(keywords, pasted);
    const QByteArray page = generate(main);

    const QByteArray lead = "<META NAME=\"keywords\" CONTENT=\"";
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
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("title");

    // A line box draws a line break as a blank: the page gets the blank.
    QTest::newRow("LF") << "a\nb" << QByteArray("Home a b");
    QTest::newRow("CR LF") << "a\r\nb" << QByteArray("Home a b");
    QTest::newRow("CR") << "a\rb" << QByteArray("Home a b");
    QTest::newRow("line separator") << "a\u2028b" << QByteArray("Home a b");
    QTest::newRow("paragraph separator") << "a\u2029b" << QByteArray("Home a b");
    QTest::newRow("two lines pasted") << "one\r\ntwo\r\n" << QByteArray("Home one two ");
    // Control characters it cannot show are left out, as in a multi-line box.
    QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << QByteArray("Home ab");
    QTest::newRow("C0, DEL and C1 controls") << "a\x01\x1B\x7F\u0085b" << QByteArray("Home ab");
    QTest::newRow("tab") << "a\tb" << QByteArray("Home a\tb");
    QTest::newRow("no-break space") << "a\u00A0b"
                                    << QByteArray("Home a\xC2\xA0"
                                                  "b");
    QTest::newRow("U+FDD0") << "a\uFDD0b"
                            << QByteArray("Home a\xEF\xB7\x90"
                                          "b");
    QTest::newRow("emoji") << "\U0001F44D\U0001F3FD" << QByteArray("Home \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
}

void TestPastedText::pageHoldsWhatTheLineShows()
{
    QFETCH(QString, pasted);
    QFETCH(QByteArray, title);

    frmVelumarkMain *main = mainWindow();
    auto *box = main->findChild<QLineEdit *>(QStringLiteral("txtTitle"));
    QTest::keyClicks(box, QStringLiteral(" "));
    paste(box, pasted);
    // The caret stands after the pasted text, as after any paste.
    QCOMPARE(box->cursorPosition(), box->text().size());
    const QByteArray page = generate(main);

    QVERIFY2(page.contains("<TITLE>" + title + "</TITLE>\r\n"), page.constData());
    QCOMPARE(box->text().toUtf8(), title);
}

QTEST_MAIN(TestPastedText)
#include "tst_pastedtext.moc"
