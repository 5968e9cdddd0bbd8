/*
 * Pastes very long strings into text boxes and checks that nothing is cut. Each main-window box
 * and each image tool box carries a long marked text whole into the written file. The colour
 * picker's red field reads numbers padded to tens of thousands of characters, and a
 * MultiLineTextBox still wraps between words after holding a long one. init makes the fixture
 * folder current, counts beeps through a Beeper handler and creates the main window; cleanup
 * resets the dialog and beep handlers before the fixture is torn down.
 */
#include "GalleryFixture.h"
#include "TestFiles.h"
#include "WindowControls.h"
#include "gui/color/frmColorPicker.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/Beeper.h"
#include "gui/window/Controls.h"
#include "gui/window/FileDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using WindowControls::control;

using TestFiles::readAll;

namespace {

// 100,000 characters that show where a cut falls: the position of every tenth character, then an
// end mark.
QString longText()
{
    QString text;
    // Each piece is a nine-digit, zero-padded number plus a comma, ten characters, so piece i
    // starts at offset i*10 and names it: piece 3 is "000000030," at offset 30. 9,999 pieces fill
    // exactly 99,990 characters, so truncate has nothing to cut, and the nine-character end mark
    // brings the text to 99,999.
    for (int i = 0; text.size() < 99990; ++i)
        text += QStringLiteral("%1,").arg(i * 10, 9, 10, QLatin1Char('0'));
    text.truncate(99990);
    return text + QStringLiteral("[the end]");
}

// What the user does: select everything in the box, then paste with Ctrl+V.
void pasteInto(QWidget *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// No text box cuts its text: whatever length is pasted reaches the file whole.
class TestTextLength : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowBoxReachesTheFile_data();
    void mainWindowBoxReachesTheFile();
    void galleryBoxReachesThePage_data();
    void galleryBoxReachesThePage();
    void colourFieldReadsTheWholeNumber_data();
    void colourFieldReadsTheWholeNumber();
    void multiLineBoxWrapsAtWordBoundaries_data();
    void multiLineBoxWrapsAtWordBoundaries();

private:
    GalleryFixture m_fixture;
    frmVelumarkMain *m_main = nullptr;
    int m_beeps = 0;
};

void TestTextLength::init()
{
    m_fixture.setUp();
    QVERIFY(QDir::setCurrent(m_fixture.path()));
    m_beeps = 0;
    // Each beep is counted, so a test can check that none sounded.
    Beeper::setHandler([this] { ++m_beeps; });
    m_main = new frmVelumarkMain;
}

void TestTextLength::cleanup()
{
    FileDialog::setHandler({});
    Beeper::setHandler({});
    m_fixture.tearDown();
}

void TestTextLength::mainWindowBoxReachesTheFile_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("title") << QStringLiteral("txtTitle") << QStringLiteral("<TITLE>") << QStringLiteral("</TITLE>\r\n");
    QTest::newRow("keywords") << QStringLiteral("txtKeywords") << QStringLiteral("<META NAME=\"keywords\" CONTENT=\"")
                              << QStringLiteral("\">\r\n");
    QTest::newRow("description") << QStringLiteral("txtDescription")
                                 << QStringLiteral("<META NAME=\"description\" CONTENT=\"")
                                 << QStringLiteral("\">\r\n");
    QTest::newRow("HTTP-EQUIV") << QStringLiteral("txtHttpEquiv") << QStringLiteral("<META HTTP-EQUIV=\"")
                                << QStringLiteral("\" CONTENT=\"\">\r\n");
    QTest::newRow("CONTENT") << QStringLiteral("txtContent")
                             << QStringLiteral("<META HTTP-EQUIV=\"refresh\" CONTENT=\"") << QStringLiteral("\">\r\n");
    QTest::newRow("BASE HREF") << QStringLiteral("txtBaseHref") << QStringLiteral("<BASE HREF=\"")
                               << QStringLiteral("\">\r\n");
    QTest::newRow("BASE TARGET") << QStringLiteral("txtTarget") << QStringLiteral("<BASE TARGET=\"")
                                 << QStringLiteral("\">\r\n");
    QTest::newRow("background image") << QStringLiteral("txtBgImage") << QStringLiteral("<BODY BACKGROUND=\"")
                                      << QStringLiteral("\" TEXT=\"#000000\"");
}

void TestTextLength::mainWindowBoxReachesTheFile()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QString path = m_fixture.path(QStringLiteral("page.htm"));
    FileDialog::setHandler([path](const QString &, const QString &) { return path; });
    // Every row except the title's sets a title, so the page has one; the title row pastes its
    // own.
    if (box != QLatin1String("txtTitle"))
        control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    if (box == QLatin1String("txtContent"))
        control<QLineEdit>(m_main, QStringLiteral("txtHttpEquiv"))
            ->setText(QStringLiteral("refresh")); // CONTENT is written with HTTP-EQUIV only
    // Ticking the check box puts the background image into the BODY tag the row looks for.
    if (box == QLatin1String("txtBgImage"))
        control<QCheckBox>(m_main, QStringLiteral("chkBgImage"))->click();

    // The box is looked up as a plain QWidget because the boxes are of different types: one-line
    // QLineEdits and the multi-line keywords box.
    QWidget *field = m_main->findChild<QWidget *>(box);
    QVERIFY(field);
    const QString text = longText();
    pasteInto(field, text);
    control<QPushButton>(m_main, QStringLiteral("cmdGenerate"))->click();

    QVERIFY(m_fixture.messages.isEmpty());
    const QByteArray written = readAll(path);
    // On failure the last 200 bytes are printed, where a cut text would show its end mark missing.
    QVERIFY2(written.contains((before + text + after).toUtf8()), written.right(200).constData());
}

void TestTextLength::galleryBoxReachesThePage_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Expected surroundings: the text before is followed by the IMG line, the folder is the prefix
    // of SRC, the extras follow SRC inside the tag, and the text after follows the IMG line.
    QTest::newRow("text before") << QStringLiteral("txtBefore") << QString()
                                 << QStringLiteral("\r\n<IMG SRC=\"cat.gif\">\r\n");
    QTest::newRow("folder") << QStringLiteral("txtDirectory") << QStringLiteral("<IMG SRC=\"")
                            << QStringLiteral("cat.gif\">");
    QTest::newRow("IMG extras") << QStringLiteral("txtImgEx") << QStringLiteral("<IMG SRC=\"cat.gif\" ")
                                << QStringLiteral(">\r\n");
    QTest::newRow("text after") << QStringLiteral("txtAfter") << QStringLiteral("<IMG SRC=\"cat.gif\">\r\n")
                                << QString();
}

void TestTextLength::galleryBoxReachesThePage()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // One image, cat.gif, is prepared in the fixture. cmdAll is then clicked on the tool's
    // directories dialog, and Command1 writes the page read back as cat.htm.
    m_fixture.folderWith(QString(), { "cat.gif" });
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    frmImageTool *tool = m_main->imageTool().get();
    control<QPushButton>(tool->directories().get(), QStringLiteral("cmdAll"))->click();

    QWidget *field = tool->findChild<QWidget *>(box);
    QVERIFY(field);
    const QString text = longText();
    pasteInto(field, text);
    control<QPushButton>(tool, QStringLiteral("Command1"))->click();

    QVERIFY(m_fixture.messages.isEmpty());
    const QByteArray page = readAll(m_fixture.path(QStringLiteral("cat.htm")));
    QVERIFY2(page.contains((before + text + after).toUtf8()), page.right(200).constData());
}

void TestTextLength::colourFieldReadsTheWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    const QString zeros(40000, QLatin1Char('0'));
    // 40,000 zeros or blanks lead the digits, and the value must still come out: "0…012" is 12 and
    // "0…07E1" is 7 × 10 = 70.
    QTest::newRow("leading zeros") << zeros + QStringLiteral("12") << 12;
    QTest::newRow("leading blanks") << QString(40000, QLatin1Char(' ')) + QStringLiteral("200") << 200;
    QTest::newRow("long mantissa with exponent") << zeros + QStringLiteral("7E1") << 70;
}

void TestTextLength::colourFieldReadsTheWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    frmColorPicker *dialog = m_main->colorPicker().get();
    pasteInto(control<QLineEdit>(dialog, QStringLiteral("txtRed")), text);
    // The scroll bar takes the value, and the field is rewritten as the plain number, e.g. "70";
    // no beep may sound.
    QCOMPARE(control<QScrollBar>(dialog, QStringLiteral("hsbRed"))->value(), value);
    QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("txtRed"))->text(), QString::number(value));
    QCOMPARE(m_beeps, 0);
}

void TestTextLength::multiLineBoxWrapsAtWordBoundaries_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::newRow("fresh box") << QString();
    QTest::newRow("after a long word was replaced") << QString(5000, QLatin1Char('w'));
}

// However long a word the box held before, ordinary text wraps between words.
void TestTextLength::multiLineBoxWrapsAtWordBoundaries()
{
    QFETCH(QString, earlier);
    // A 200 × 100 box with a vertical scroll bar forces many wrapped lines.
    MultiLineTextBox box(MultiLineTextBox::ScrollBars::Vertical);
    box.resize(200, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The first row pastes into an empty box. The second first fills it with a 5,000-character
    // word, which the next paste replaces, since pasteInto selects everything first.
    if (!earlier.isEmpty())
        pasteInto(&box, earlier);

    QString words;
    // 30 copies of a 31-character phrase make 930 characters without line breaks, so everything
    // lies in the first block.
    for (int i = 0; i < 30; ++i)
        words += QStringLiteral("alpha beta gamma delta epsilon ");
    pasteInto(&box, words);
    QCOMPARE(box.text(), words);
    QCoreApplication::processEvents(); // the box lays out what it shows when it paints
    const QTextLayout *lines = box.document()->firstBlock().layout();
    // More than five lines proves that wrapping happened. Each line after the first must start
    // right after a blank, never inside a word.
    QVERIFY(lines->lineCount() > 5);
    for (int line = 1; line < lines->lineCount(); ++line)
        QCOMPARE(words.at(lines->lineAt(line).textStart() - 1), QLatin1Char(' '));
}

QTEST_MAIN(TestTextLength)
#include "tst_textlength.moc"
