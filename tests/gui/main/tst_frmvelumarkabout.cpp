/*
 * Checks the About window through Qt Test: its layout, its picture, where the focus goes, which
 * keys close it, and how the main window's About button shows it. Each test starts from a fresh
 * holder made in init, which creates the window on first get(). cleanup drops that holder, deletes
 * the remaining windows and runs pending deferred deletions, so no window carries into the next
 * test. Tests that need keyboard input go through shownAbout, which gives null when activation
 * never arrives, so the test fails with a message instead of sending keys to the wrong window.
 * Closing by the OK button or its keys only hides the window, while the close box discards it and
 * the holder builds a new one on the next get().
 */
#include "VelumarkVersion.h"
#include "WindowControls.h"
#include "gui/identity/ProgramIdentity.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkAbout.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/FormWindow.h"
#include "gui/window/OwnedWindow.h"
#include "gui/window/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using WindowControls::control;

using Action = std::function<void(frmVelumarkAbout *)>;
// Registers the std::function alias with the meta-type system, which addColumn<Action> and QFETCH
// need before a data column can hold lambdas.
Q_DECLARE_METATYPE(Action)

namespace {

// The About window as an owner holds it: made at first use, made anew after its close box.
std::unique_ptr<OwnedWindow<frmVelumarkAbout>> abouts;

// Shows the About window and waits until it has the keyboard; null when it never gets it.
frmVelumarkAbout *shownAbout()
{
    // Creates the window on first use; a later call gives the same window until the close box
    // discards it.
    frmVelumarkAbout *about = abouts->get();
    about->show();
    about->activateWindow();
    // The window system reports the activation later than the window thinks it is active.
    if (!QTest::qWaitFor([about] { return QApplication::activeWindow() == about; }))
        return nullptr;
    return about;
}

// Delivers every pending deferred-delete event at once, so an object queued with deleteLater is
// really destroyed before the next check, and a QPointer to it reads null.
void deleteDiscarded()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestFrmVelumarkAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void pictureIsTheBackgroundUnscaled();
    void okHasTheFocusWheneverShown();
    void closingKeysAndClick_data();
    void closingKeysAndClick();
    void escapeLeavesItOpen();
    void closeBoxDiscardsAndNextUseRecreates();
    void aboutButtonShowsItModally_data();
    void aboutButtonShowsItModally();
};

void TestFrmVelumarkAbout::initTestCase()
{
    ProgramIdentity::apply(*qApp);
    AppLook::apply(*qApp);
}

void TestFrmVelumarkAbout::init()
{
    // The factory gives the window no parent, so these tests see it on its own, without a main
    // window.
    abouts = std::make_unique<OwnedWindow<frmVelumarkAbout>>([] { return new frmVelumarkAbout; });
}

void TestFrmVelumarkAbout::cleanup()
{
    // The holder is released first, then the leftover windows are deleted, and the deferred
    // deletions queued by either step run last, so none of them outlive this test.
    abouts.reset();
    WindowControls::deleteWindows();
    deleteDiscarded();
}

void TestFrmVelumarkAbout::window()
{
    frmVelumarkAbout *about = abouts->get();
    QCOMPARE(about->objectName(), QStringLiteral("frmVelumarkAbout"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Velumark"));
    // 512 pixels wide, and 498 tall: the 384-row picture, the four text lines and the button row.
    // Equal minimum and maximum sizes make the window fixed-size.
    QCOMPARE(about->size(), QSize(512, 498));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    // The same position aboutButtonShowsItModally expects when the main window shows it.
    QCOMPARE(about->pos(), QPoint(106, 131));
    QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(about->windowType(), Qt::Dialog);
    QVERIFY(!about->isVisible());
}

void TestFrmVelumarkAbout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("Label1") << "Label1" << QStringLiteral(VELUMARK_PRODUCT_NAME " - \u00A9 the Velumark developers")
                            << QRect(0, 392, 505, 17);
    QTest::newRow("Label2") << "Label2"
                            << "https://velumark.example.org/" << QRect(0, 408, 505, 17);
    QTest::newRow("Label3") << "Label3"
                            << "Send comments, questions, etc. to velumark@example.org." << QRect(0, 424, 505, 17);
    QTest::newRow("Label4") << "Label4"
                            << "View readme.txt for more information." << QRect(0, 440, 505, 17);
    QTest::newRow("Command1") << "Command1"
                              << "&OK" << QRect(200, 464, 105, 25);
}

void TestFrmVelumarkAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);

    frmVelumarkAbout *about = abouts->get();
    auto *control = about->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // Labels and buttons get different checks; any other widget type fails at QVERIFY(button).
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else {
        auto *button = qobject_cast<QPushButton *>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
    }
}

void TestFrmVelumarkAbout::pictureIsTheBackgroundUnscaled()
{
    frmVelumarkAbout *about = abouts->get();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Both images are converted to RGB32, so the comparison checks pixel colours and not
    // differences in image format.
    const QImage shot = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(512, 498));

    const QImage picture = ProgramIdentity::aboutPicture().convertToFormat(QImage::Format_RGB32);
    // The top 384 rows must equal the picture pixel for pixel, which holds only if it is drawn at
    // 0,0 and not scaled.
    QCOMPARE(shot.copy(0, 0, 512, 384), picture);

    // Between the picture and the first line there is only the window's ordinary background.
    const QColor background = about->palette().color(QPalette::Window);
    // Rows 384 to 391 are the gap above Label1 at y 392; the four sample columns include both
    // edges, x 0 and 511.
    for (int y = 384; y < 392; ++y) {
        for (int x : { 0, 100, 256, 511 })
            QCOMPARE(shot.pixelColor(x, y), background);
    }
}

void TestFrmVelumarkAbout::okHasTheFocusWheneverShown()
{
    // Over the main window, as in use: when the About window hides, the main window is active again.
    frmVelumarkMain *main = new frmVelumarkMain;
    // The main window is made active first, so the About window rises over it as it would in real
    // use.
    main->show();
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main);

    frmVelumarkAbout *about = shownAbout();
    QVERIFY2(about, "the About window did not become active");
    // QTRY because focus arrives through events after activation.
    QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(about, QStringLiteral("Command1")));
    control<QPushButton>(about, QStringLiteral("Command1"))->click();
    QVERIFY(about->isHidden());
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main);

    // setFocus from code moves the focus even to a label that does not take it by the keyboard, so
    // the next showing has a stale focus widget to correct.
    control<QLabel>(about, QStringLiteral("Label2"))->setFocus(); // moved away while hidden, from code
    QCOMPARE(shownAbout(), about); // null when it did not become active
    // Checked at once, before any event wait: the window itself must already point at OK when it
    // is shown again.
    QCOMPARE(about->focusWidget(), control<QPushButton>(about, QStringLiteral("Command1")));
    QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(about, QStringLiteral("Command1")));
}

void TestFrmVelumarkAbout::closingKeysAndClick_data()
{
    QTest::addColumn<Action>("action");

    // Each row is a lambda given the shown window; the key rows send to whatever has the focus,
    // which shownAbout leaves on the OK button.
    QTest::newRow("Enter") << Action(
        [](frmVelumarkAbout *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    QTest::newRow("keypad Enter") << Action(
        [](frmVelumarkAbout *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); });
    QTest::newRow("space") << Action(
        [](frmVelumarkAbout *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
    // Alt+O is the access key from the button's "&OK" caption, sent to the window and not to the
    // button.
    QTest::newRow("Alt+O") << Action([](frmVelumarkAbout *w) { QTest::keyClick(w, Qt::Key_O, Qt::AltModifier); });
    QTest::newRow("click") << Action([](frmVelumarkAbout *w) {
        QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
    });
}

void TestFrmVelumarkAbout::closingKeysAndClick()
{
    QFETCH(Action, action);

    frmVelumarkAbout *about = shownAbout();
    QVERIFY2(about, "the About window did not become active");
    action(about);
    // QTRY because a click by access key lands a moment after the key press.
    QTRY_VERIFY(about->isHidden());
    // Hidden, not discarded: the next use shows the same window.
    deleteDiscarded();
    QVERIFY(abouts->exists());
    QCOMPARE(abouts->get(), about);
}

void TestFrmVelumarkAbout::escapeLeavesItOpen()
{
    frmVelumarkAbout *about = shownAbout();
    QVERIFY2(about, "the About window did not become active");
    // Escape goes both to the focused button and to the window; processEvents then lets any close
    // queued by either key run before visibility is checked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(about, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(about->isVisible());
    QVERIFY(!about->isDiscarded());
}

void TestFrmVelumarkAbout::closeBoxDiscardsAndNextUseRecreates()
{
    // A QPointer, because the closed window is deleted later and a raw pointer would dangle;
    // isNull() proves the deletion.
    QPointer<frmVelumarkAbout> first = shownAbout();
    QVERIFY2(first, "the About window did not become active");
    // close() returns true when the close is accepted. The window is marked discarded and the
    // holder forgets it at once, but it is destroyed only when the deferred deletions run.
    QVERIFY(first->close());
    QVERIFY(first->isDiscarded());
    QVERIFY(!abouts->exists());
    deleteDiscarded();
    QVERIFY(first.isNull());

    // A second get() builds a new window, hidden, with its texts filled in again.
    frmVelumarkAbout *second = abouts->get();
    QVERIFY(second->isHidden());
    QCOMPARE(control<QLabel>(second, QStringLiteral("Label1"))->text(),
        QStringLiteral(VELUMARK_PRODUCT_NAME " - \u00A9 the Velumark developers"));
    QCOMPARE(control<QLabel>(second, QStringLiteral("Label4"))->text(),
        QStringLiteral("View readme.txt for more information."));
}

void TestFrmVelumarkAbout::aboutButtonShowsItModally_data()
{
    QTest::addColumn<bool>("byAccessKey");
    QTest::addColumn<bool>("byCloseBox");
    // Four rows: open by click or by Alt+A, crossed with close by OK or by the close box.
    QTest::newRow("click, closed by OK") << false << false;
    QTest::newRow("click, closed by the close box") << false << true;
    QTest::newRow("Alt+A, closed by OK") << true << false;
    QTest::newRow("Alt+A, closed by the close box") << true << true;
}

void TestFrmVelumarkAbout::aboutButtonShowsItModally()
{
    QFETCH(bool, byAccessKey);
    QFETCH(bool, byCloseBox);

    frmVelumarkMain *main = new frmVelumarkMain;
    main->show();
    main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main);
    // The main window's own holder must still be empty before the button is used.
    QVERIFY(!main->about().exists());

    // Watches from inside the modal showing and closes the window as soon as it is up, so nothing
    // blocks; what it saw is checked afterwards.
    bool seen = false;
    bool modal = false;
    QPoint position;
    QTimer watcher;
    // Polls every 5 ms; timers keep firing inside the nested event loop that shows the window
    // modally, which is how the watcher runs while click() has not yet returned.
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, this, [&] {
        // seen makes the watcher act only once; exists() is tested first because get() would
        // create a window that nobody asked for.
        if (seen || !main->about().exists())
            return;
        frmVelumarkAbout *about = main->about().get();
        // Waits until the window is on screen before looking at its modality.
        if (!about->isVisible())
            return;
        seen = true;
        // Both must hold: Qt counts it as the active modal widget, and its modality is
        // application-wide.
        modal = QApplication::activeModalWidget() == about && about->windowModality() == Qt::ApplicationModal;
        position = about->pos();
        if (byCloseBox)
            about->close();
        else
            control<QPushButton>(about, QStringLiteral("Command1"))->click();
    });
    watcher.start();

    // An access-key press returns before the click runs, so the test waits for seen; a direct
    // click returns only after the modal showing ends, so seen is already set.
    if (byAccessKey) {
        // The access key presses the button visibly and clicks it a moment later.
        QTest::keyClick(main, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(seen);
    } else {
        control<QPushButton>(main, QStringLiteral("cmdAbout"))->click(); // returns once the About window is gone
        QVERIFY(seen);
    }
    // Waits until no modal widget is left, so the main window is usable again.
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);

    QVERIFY(modal);
    QCOMPARE(position, QPoint(106, 131));
    // Closing by OK only hides the window, so the holder keeps it; the close box discards it, so
    // the holder is empty.
    QCOMPARE(main->about().exists(), !byCloseBox);
    if (!byCloseBox)
        QVERIFY(main->about().get()->isHidden());
}

QTEST_MAIN(TestFrmVelumarkAbout)
#include "tst_frmvelumarkabout.moc"
