/*
 * Checks what the accessibility interface reports for push buttons once Accessibility::install has
 * run. A focused button must not carry the default-button state. The name comes from the caption
 * with its access-key marks removed, and the press binding is Alt plus the marked letter. The
 * press action must hand the click over later through the event loop, not inside doAction.
 */
#include "gui/window/Accessibility.h"
#include "gui/window/Controls.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QTest>

// A command button as a screen reader hears it.
class TestButtonAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void focusedButtonIsNotDefault();
    void namedAfterItsCaption_data();
    void namedAfterItsCaption();
    void pressActionReturnsBeforeTheClick();
};

void TestButtonAccessible::initTestCase()
{
    // Runs once before the test functions, so every interface they query exists after the install.
    Accessibility::install();
}

// A focused button takes Enter, yet no button is the window's default one, nor announced as such.
void TestButtonAccessible::focusedButtonIsNotDefault()
{
    QWidget window;
    QPushButton *first = Controls::button(&window, "cmdFirst", QStringLiteral("&First"), 120, 120, 1695, 375);
    QPushButton *second = Controls::button(&window, "cmdSecond", QStringLiteral("&Second"), 120, 600, 1695, 375);
    window.show();
    // Focus can be checked only once the window is active; before that hasFocus stays false.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Buttons are checked in turn, so moving focus from the first to the second must make neither
    // of them the default.
    for (QPushButton *button : { first, second }) {
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        const QAccessible::State state = QAccessible::queryAccessibleInterface(button)->state();
        QVERIFY(state.focused);
        QVERIFY(!state.defaultButton);
    }
}

void TestButtonAccessible::namedAfterItsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    // A single '&' marks the next letter as the access key and is dropped from the name; '&&'
    // stands for one literal ampersand, so 'Save && &Close' gives 'Save & Close' with Alt+C.
    QTest::newRow("access key") << "&Generate File"
                                << "Generate File"
                                << "Alt+G";
    QTest::newRow("key inside") << "E&xit"
                                << "Exit"
                                << "Alt+X";
    QTest::newRow("doubled ampersand") << "Save && &Close"
                                       << "Save & Close"
                                       << "Alt+C";
    QTest::newRow("no access key") << "Plain"
                                   << "Plain"
                                   << "";
}

void TestButtonAccessible::namedAfterItsCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, key);

    QPushButton button(caption);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QStringList keys = iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    keys.removeAll(QString()); // Qt answers a button without an access key with one empty binding
    // An empty key column means the list must be empty once the empty binding is removed.
    QCOMPARE(keys, key.isEmpty() ? QStringList() : QStringList { key });
}

// The press lands after the reader's call has returned, as a key press does.
void TestButtonAccessible::pressActionReturnsBeforeTheClick()
{
    QPushButton button(QStringLiteral("&About"));
    int clicks = 0;
    connect(&button, &QPushButton::clicked, this, [&] { ++clicks; });
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Zero right after doAction shows the click was not delivered inside the call; QTRY_COMPARE
    // then runs the event loop until exactly one arrives.
    QCOMPARE(clicks, 0);
    QTRY_COMPARE(clicks, 1);
}

QTEST_MAIN(TestButtonAccessible)
#include "tst_buttonaccessible.moc"
