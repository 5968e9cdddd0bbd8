/*
 * Checks the two gallery windows against tables of their controls and their Tab order. controls()
 * looks up each row's control by the name in its data tag and checks four things: that it sits in
 * the window's scrolled "form" or in the named frame, that its rectangle matches the table's twips
 * converted by Twips::rect, that its caption matches, and that it is not a default button.
 * focusOrder() shows the window and follows the focus chain from each listed control to the next
 * listed one, wrapping at the end. init makes a fresh fixture folder and main window for every
 * data row, and the gallery windows are reached through the main window's accessors.
 */
#include "GalleryFixture.h"
#include "WindowControls.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using WindowControls::control;

// The controls of both gallery windows as their tables give them: name, caption, place and size
// in twips (relative to the frame they sit in), and the focus order.
class TestGalleryLayout : public QObject {
    Q_OBJECT

private slots:
    // Applies the program's look once, before any window exists, so every window built in later
    // rows is made under it.
    void initTestCase();
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void focusOrder_data();
    void focusOrder();

private:
    FormWindow *window(const QString &form);
    GalleryFixture m_fixture;
    frmVelumarkMain *m_main = nullptr;
};

void TestGalleryLayout::initTestCase()
{
    AppLook::apply(*qApp);
}

void TestGalleryLayout::init()
{
    // The working folder is switched to the fixture's folder before the main window is made, so
    // anything the windows read from the current folder comes from the fixture.
    m_fixture.setUp();
    QVERIFY(QDir::setCurrent(m_fixture.path()));
    m_main = new frmVelumarkMain;
    control<QLineEdit>(m_main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
}

void TestGalleryLayout::cleanup()
{
    m_fixture.tearDown();
}

// Maps a form name from the data to its window: "frmDirectories" gives the Directories window and
// any other name falls through to the image tool.
FormWindow *TestGalleryLayout::window(const QString &form)
{
    if (form == QLatin1String("frmDirectories"))
        return m_main->directories().get();
    return m_main->imageTool().get();
}

void TestGalleryLayout::controls_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");

    // Each row's tag is "form.control", for example "frmDirectories.cmdOk". controls() reads the
    // control name back from the tag, so the name needs no column of its own.
    const auto row = [](const char *form, const char *name, const char *parent, const char *caption, int left, int top,
                         int width, int height) {
        QTest::addRow("%s.%s", form, name) << QString::fromLatin1(form) << QString::fromLatin1(parent)
                                           << QString::fromLatin1(caption) << QRect(left, top, width, height);
    };
    // An empty parent means the control sits directly in the window's form. Positions are in twips
    // relative to that parent, so cmdAll at 240 and cmdNone at 1440 are both measured from
    // fmeDirectory's left edge.
    row("frmDirectories", "fmeDirectory", "", "Select Image Directory", 120, 120, 2655, 6015);
    row("frmDirectories", "drvImg", "fmeDirectory", "", 240, 360, 2175, 315);
    row("frmDirectories", "dirImg", "fmeDirectory", "", 240, 840, 2175, 1830);
    row("frmDirectories", "filImg", "fmeDirectory", "", 240, 2880, 2175, 1620);
    row("frmDirectories", "cmdAll", "fmeDirectory", "&All", 240, 4680, 975, 375);
    row("frmDirectories", "cmdNone", "fmeDirectory", "&None", 1440, 4680, 975, 375);
    row("frmDirectories", "Label2", "fmeDirectory", "Creation Criteria", 240, 5280, 2175, 255);
    row("frmDirectories", "cboImg", "fmeDirectory", "", 240, 5520, 2175, 315);
    row("frmDirectories", "fmeExport", "", "Select Destination Directory", 3000, 120, 2655, 5415);
    row("frmDirectories", "drvExport", "fmeExport", "", 240, 360, 2175, 315);
    row("frmDirectories", "dirExport", "fmeExport", "", 240, 840, 2175, 4305);
    row("frmDirectories", "cmdCancel", "", "&Cancel", 3000, 5760, 1215, 375);
    row("frmDirectories", "cmdOk", "", "&OK", 4440, 5760, 1215, 375);
    row("frmImageTool", "Frame1", "", "HTML", 120, 120, 7935, 6135);
    row("frmImageTool", "txtBefore", "Frame1", "", 240, 360, 7455, 2415);
    row("frmImageTool", "lblImgA", "Frame1", "<IMG SRC=\"", 240, 3000, 975, 255);
    row("frmImageTool", "txtDirectory", "Frame1", "", 1200, 3000, 1815, 285);
    row("frmImageTool", "lblImgB", "Frame1", "[Picture Name]\"", 3120, 3000, 1215, 255);
    row("frmImageTool", "txtImgEx", "Frame1", "", 4320, 3000, 3015, 285);
    row("frmImageTool", "Label1", "Frame1", ">", 7440, 3000, 255, 255);
    row("frmImageTool", "txtAfter", "Frame1", "", 240, 3480, 7455, 2415);
    row("frmImageTool", "Command1", "", "&Generate", 120, 6480, 1455, 375);
    row("frmImageTool", "cmdDirectories", "", "&Files/Directories", 3360, 6480, 1455, 375);
    row("frmImageTool", "Command2", "", "&Cancel", 6600, 6480, 1455, 375);
}

void TestGalleryLayout::controls()
{
    QFETCH(QString, form);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);

    FormWindow *win = window(form);
    // section with start 1 keeps everything after the first dot: "frmImageTool.txtBefore" gives
    // "txtBefore".
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char('.'), 1);
    auto *control = win->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // The window's own controls are in the form it scrolls when it does not fit its screen.
    QCOMPARE(control->window()->objectName(), form);
    // An empty parent column stands for the scrolled container whose object name is "form".
    QCOMPARE(control->parentWidget()->objectName(), parent.isEmpty() ? QStringLiteral("form") : parent);
    // geometry() is relative to the parent checked above. The table's twips become pixels through
    // Twips::rect, so the expected rectangle follows whatever scale that conversion uses.
    QCOMPARE(control->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Only buttons, labels and group boxes have a caption compared. Text boxes and lists carry an
    // empty caption in the table, and it is never checked.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(control))
        QCOMPARE(frame->title(), caption);
    // Every push button in both tables, whatever its caption, must not be the window's default
    // button.
    if (auto *button = qobject_cast<QPushButton *>(control))
        QVERIFY(!button->isDefault());
}

// Each list is the Tab order through the controls that take focus. The first entry is the control
// that must hold focus when the window first becomes active, and labels and frames are left out.
void TestGalleryLayout::focusOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("frmDirectories") << "frmDirectories"
                                    << QStringList { "drvImg", "dirImg", "filImg", "cmdAll", "cmdNone", "cboImg",
                                           "drvExport", "dirExport", "cmdCancel", "cmdOk" };
    QTest::newRow("frmImageTool") << "frmImageTool"
                                  << QStringList { "Command2", "cmdDirectories", "Command1", "txtAfter", "txtImgEx",
                                         "txtBefore", "txtDirectory" };
}

void TestGalleryLayout::focusOrder()
{
    QFETCH(QString, form);
    QFETCH(QStringList, order);
    FormWindow *win = window(form);
    win->show();
    // The window must be exposed and active before the focus widget is read; otherwise the focus
    // widget could be null or belong to another window.
    QVERIFY(QTest::qWaitForWindowExposed(win));
    QVERIFY(QTest::qWaitForWindowActive(win));
    // A null focus widget gives an empty name, which fails the comparison instead of dereferencing
    // null.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), order.first());
    // From each listed control the chain is followed to the next listed control, and the last must
    // lead back to the first. For frmImageTool, txtDirectory at index 6 must lead to index (6 + 1)
    // % 7 = 0, Command2.
    for (qsizetype i = 0; i < order.size(); ++i) {
        QWidget *control = win->findChild<QWidget *>(order.at(i));
        QWidget *next = control->nextInFocusChain();
        // Controls with Qt::NoFocus and controls not in the list, such as labels and the form
        // container, are stepped over. The walk stops at the first listed control that takes
        // focus.
        while (next->focusPolicy() == Qt::NoFocus || !order.contains(next->objectName()))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), order.at((i + 1) % order.size()));
    }
    // Optional pictures for comparing with the layout wireframes.
    const QString shots = qEnvironmentVariable("VELUMARK_SHOT_DIR");
    // A picture is saved only when VELUMARK_SHOT_DIR is set, named after the form, for example
    // frmDirectories.png in that folder.
    if (!shots.isEmpty())
        QVERIFY(win->grab().save(shots + QLatin1Char('/') + form + QStringLiteral(".png")));
    win->hide();
}

QTEST_MAIN(TestGalleryLayout)
#include "tst_gallerylayout.moc"
