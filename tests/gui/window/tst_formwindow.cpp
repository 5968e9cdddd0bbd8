/*
 * Tests FormWindow and its owner wrapper OwnedWindow: a window is built at first use, sized from
 * twips at 15 twips per pixel, held through modal showing, discarded by its close box, and deleted
 * with its owner. frmProbe counts each construction in loadCount through its load step, so the
 * tests can tell a reused window from a new one. init builds a fresh owner, and cleanup deletes
 * every window, flushes deferred deletions and zeroes the count before the next test. The last two
 * tests check that MultiLineTextBox returns CRLF text as given.
 */
#include "WindowControls.h"
#include "gui/window/Controls.h"
#include "gui/window/FormWindow.h"
#include "gui/window/OwnedWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Raised once per frmProbe construction by load; a value of 2 means the owner built a second
// window.
int loadCount = 0;

// A small dialog with a text box and a cancel button that hides it.
class frmProbe : public FormWindow {
public:
    // At 15 twips per pixel, the place 1500,1500 gives 100,100 pixels and the size 3000x1500 gives
    // the 200x100 that geometryFromTwips expects.
    explicit frmProbe(QWidget *owner = nullptr)
        : FormWindow(QStringLiteral("frmProbe"), QStringLiteral("Probe"), QPoint(1500, 1500), QSize(3000, 1500),
              Kind::Dialog, owner)
    {
        // 120,120,1500,285 twips gives 8,8,100,19 pixels, the geometry checked in
        // geometryFromTwips.
        txtValue = Controls::textBox(this, "txtValue", QStringLiteral("start"), 120, 120, 1500, 285);
        cmdCancel = Controls::button(this, "cmdCancel", QStringLiteral("&Cancel"), 120, 600, 1095, 375);
        cancelClicks = 0;
        connect(cmdCancel, &QPushButton::clicked, this, [this] {
            ++cancelClicks;
            // It hides rather than closes, so showModal returns while the owner keeps the window
            // and its typed text.
            hide();
        });
        // This is the button Esc is expected to click; escapeClicksCancelButton expects
        // cancelClicks to reach exactly 1.
        setCancelButton(cmdCancel);
        // Runs last, once the controls exist, and counts the construction.
        load();
    }

    QLineEdit *txtValue;
    QPushButton *cmdCancel;
    int cancelClicks;

private:
    void load() { ++loadCount; }
};

// A main window, stored at 450, 675 twips (30, 45 pixels).
class frmMainProbe : public FormWindow {
public:
    frmMainProbe()
        : FormWindow(
              QStringLiteral("frmMainProbe"), QStringLiteral("Main"), QPoint(450, 675), QSize(4500, 3000), Kind::Main)
    {
    }
};

} // namespace

class TestFormWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createdAtFirstUseWithLoad();
    void geometryFromTwips();
    void showModalReturnsWhenHiddenAndKeepsContents();
    void closeBoxDiscardsAndNextUseCreatesAnew();
    void escapeClicksCancelButton();
    void ownerDeletesItsWindow();
    void dialogOpensBesideItsOwnMainWindow_data();
    void dialogOpensBesideItsOwnMainWindow();
    void mainWindowDeletesTheDialogsItOwns();
    void multiLineTextKeepsCrLf_data();
    void multiLineTextKeepsCrLf();
    void settingSameTextRaisesNothing();

private:
    // The probe as its owner holds it: made at first use, made anew after its close box.
    std::unique_ptr<OwnedWindow<frmProbe>> m_probes;
};

void TestFormWindow::init()
{
    // Nothing is built here; the factory runs only on the first get.
    m_probes = std::make_unique<OwnedWindow<frmProbe>>([] { return new frmProbe; });
}

void TestFormWindow::cleanup()
{
    // The owner is dropped first, then any remaining windows, and then the deferred deletes are
    // flushed so that no window outlives the test.
    m_probes.reset();
    WindowControls::deleteWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    loadCount = 0;
}

void TestFormWindow::createdAtFirstUseWithLoad()
{
    QVERIFY(!m_probes->exists());
    frmProbe *probe = m_probes->get();
    QCOMPARE(loadCount, 1);
    QVERIFY(m_probes->exists());
    QCOMPARE(m_probes->get(), probe);
    QCOMPARE(loadCount, 1);
    QVERIFY(!probe->isVisible());
}

void TestFormWindow::geometryFromTwips()
{
    frmProbe *probe = m_probes->get();
    QCOMPARE(probe->size(), QSize(200, 100));
    QCOMPARE(probe->minimumSize(), probe->maximumSize());
    QCOMPARE(probe->txtValue->geometry(), QRect(8, 8, 100, 19));
    QVERIFY(!(probe->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(probe->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(probe->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(probe->windowType(), Qt::Dialog);
}

void TestFormWindow::showModalReturnsWhenHiddenAndKeepsContents()
{
    frmProbe *probe = m_probes->get();
    bool wasModal = false;
    // A zero timer fires inside showModal's own event loop, because showModal does not return
    // until the window is hidden.
    QTimer::singleShot(0, probe, [&] {
        wasModal = probe->isVisible() && probe->isModal();
        probe->txtValue->setText(QStringLiteral("typed"));
        probe->cmdCancel->click();
    });
    probe->showModal();
    QVERIFY(wasModal);
    QVERIFY(!probe->isVisible());
    QCOMPARE(m_probes->get(), probe);
    QCOMPARE(probe->txtValue->text(), QStringLiteral("typed"));
    QCOMPARE(loadCount, 1);
}

void TestFormWindow::closeBoxDiscardsAndNextUseCreatesAnew()
{
    frmProbe *probe = m_probes->get();
    // Deletion is deferred, so the guard is still live until the posted events are sent.
    QPointer<frmProbe> guard(probe);
    QTimer::singleShot(0, probe, [&] {
        probe->txtValue->setText(QStringLiteral("typed"));
        probe->close();
    });
    probe->showModal();
    // The owner has already let go of the window, although the object itself is deleted later.
    QVERIFY(!m_probes->exists());
    frmProbe *next = m_probes->get();
    QVERIFY(next != probe);
    QCOMPARE(next->txtValue->text(), QStringLiteral("start"));
    QCOMPARE(loadCount, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestFormWindow::escapeClicksCancelButton()
{
    frmProbe *probe = m_probes->get();
    QTimer::singleShot(0, probe, [&] {
        probe->txtValue->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(probe));
        QTest::keyClick(probe->windowHandle(), Qt::Key_Escape);
        // Without this, a failed Esc would leave showModal waiting, and the test would hang rather
        // than fail.
        if (probe->isVisible())
            probe->hide(); // let the test end even when Esc did nothing
    });
    probe->showModal();
    QCOMPARE(probe->cancelClicks, 1);
}

void TestFormWindow::ownerDeletesItsWindow()
{
    QPointer<frmProbe> probe;
    {
        OwnedWindow<frmProbe> owner([] { return new frmProbe; });
        QVERIFY(!owner.exists());
        probe = owner.get();
        QVERIFY(owner.exists());
    }
    QVERIFY(probe.isNull());
}

// A dialog opens at its stored offset from the main window it belongs to (1050, 825 twips: 70, 55
// pixels), found through its owner; one that belongs to no main window opens at its own stored
// place (100, 100 pixels), whatever other main window is shown.
void TestFormWindow::dialogOpensBesideItsOwnMainWindow_data()
{
    QTest::addColumn<bool>("owned");
    QTest::addColumn<QPoint>("expected");
    // 200 + 70 and 150 + 55, the main window's place plus the dialog's stored offset.
    QTest::newRow("owned by the main window") << true << QPoint(270, 205);
    QTest::newRow("owned by none") << false << QPoint(100, 100);
}

void TestFormWindow::dialogOpensBesideItsOwnMainWindow()
{
    QFETCH(bool, owned);
    QFETCH(QPoint, expected);

    frmMainProbe main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.move(200, 150);
    // Waits, because the move may take effect only after the windowing system answers.
    QTRY_COMPARE(main.pos(), QPoint(200, 150));
    auto *dialog = new frmProbe(owned ? &main : nullptr);
    // Only the unowned dialog needs this; the owned one is deleted when main is destroyed at the
    // end of scope.
    const std::unique_ptr<frmProbe> unowned(owned ? nullptr : dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->pos(), expected);
}

void TestFormWindow::mainWindowDeletesTheDialogsItOwns()
{
    auto main = std::make_unique<frmMainProbe>();
    QPointer<frmProbe> hidden = new frmProbe(main.get());
    QPointer<frmProbe> shown = new frmProbe(main.get());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.data()));
    // It has a parent, yet it stays a top-level window, and it is still deleted with main.
    QVERIFY(shown->isWindow());
    main.reset();
    QVERIFY(hidden.isNull());
    QVERIFY(shown.isNull());
}

void TestFormWindow::multiLineTextKeepsCrLf_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("one line") << QStringLiteral("a b");
    QTest::newRow("two lines") << QStringLiteral("a\r\nb");
    QTest::newRow("empty lines") << QStringLiteral("\r\n\r\nx\r\n");
}

void TestFormWindow::multiLineTextKeepsCrLf()
{
    QFETCH(QString, value);
    MultiLineTextBox box(MultiLineTextBox::ScrollBars::None);
    box.setText(value);
    QCOMPARE(box.text(), value);
    // The box shows plain line breaks while text() gives the CRLF back, for example a\r\nb.
    QVERIFY(!box.toPlainText().contains(QLatin1Char('\r')));
}

void TestFormWindow::settingSameTextRaisesNothing()
{
    MultiLineTextBox box(MultiLineTextBox::ScrollBars::Vertical);
    box.setText(QStringLiteral("a\r\nb"));
    // The spy is created after the first setText, so only the later calls are counted.
    QSignalSpy changes(&box, &MultiLineTextBox::textChanged);
    box.setText(QStringLiteral("a\r\nb"));
    QCOMPARE(changes.count(), 0);
    box.setText(QStringLiteral("c"));
    QCOMPARE(changes.count(), 1);
}

QTEST_MAIN(TestFormWindow)
#include "tst_formwindow.moc"
