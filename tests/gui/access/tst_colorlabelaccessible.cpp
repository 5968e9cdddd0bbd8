#include "gui/widgets/ColorLabel.h"
#include "gui/window/Accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

// A colour label's press action as a screen reader uses it.
class TestColorLabelAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pressReturnsBeforeTheDialogRuns();
};

void TestColorLabelAccessible::initTestCase()
{
    Accessibility::install();
}

// The click opens a modal dialog, whose event loop must not run inside the reader's call: the
// action returns at once, and the click (here a nested event loop, as a modal dialog runs) follows.
void TestColorLabelAccessible::pressReturnsBeforeTheDialogRuns()
{
    ColorLabel label;
    label.setPressable(true);
    int clicks = 0;
    bool dialogRan = false;
    connect(&label, &ColorLabel::clicked, this, [&] {
        ++clicks;
        QEventLoop dialog;
        QTimer::singleShot(0, &dialog, &QEventLoop::quit);
        dialog.exec();
        dialogRan = true;
    });
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&label);
    QCOMPARE(iface->role(), QAccessible::Button);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks, 0);
    QTRY_VERIFY(dialogRan);
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(TestColorLabelAccessible)
#include "tst_colorlabelaccessible.moc"
