#include "gui/window/Accessibility.h"
#include "gui/window/Controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QTest>

// A drop-down list as a screen reader finds it: whether its list is open, and what is chosen.
class TestComboBoxAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openListIsExpanded();
    void nameHoldsTheChosenEntry();
};

void TestComboBoxAccessible::initTestCase()
{
    Accessibility::install();
}

void TestComboBoxAccessible::openListIsExpanded()
{
    QWidget window;
    QComboBox *list = Controls::dropDownList(&window, "cmbList", { "Black", "Blue" }, 120, 120, 2055, 315);
    window.show();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface->state().collapsed && !iface->state().expanded);
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QVERIFY(iface->state().expanded);
    QVERIFY(!iface->state().collapsed);
    list->hidePopup();
    QTRY_VERIFY(!list->view()->isVisible());
    QVERIFY(iface->state().collapsed && !iface->state().expanded);
}

// AT-SPI carries a list's name and no value, so the chosen entry follows the purpose in the name.
void TestComboBoxAccessible::nameHoldsTheChosenEntry()
{
    QWidget window;
    QComboBox *list = Controls::dropDownList(&window, "cmbList", { "Black", "Brown" }, 120, 120, 2055, 315);
    list->setAccessibleName(QStringLiteral("Basic Colors"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Basic Colors"));
    list->setCurrentIndex(1);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Basic Colors, Brown"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Brown"));
}

QTEST_MAIN(TestComboBoxAccessible)
#include "tst_comboboxaccessible.moc"
