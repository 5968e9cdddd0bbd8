#pragma once

#include "gui/window/FormWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>

// Reaching a window's controls the way its callers cannot: by the object names the windows give
// them. A window keeps its controls to itself; tests look them up here.
namespace WindowControls {

// The control of type T named `name` inside `window`. A missing one ends the test run at once,
// naming what was looked for, instead of failing later on a null pointer.
template <class T> T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()), T::staticMetaObject.className(),
            qPrintable(name));
    return found;
}

// The control named `name` inside `window`, or the window itself when that is its name; null
// where there is none.
inline QWidget *named(QWidget *window, const QString &name)
{
    return name == window->objectName() ? window : window->findChild<QWidget *>(name);
}

// What a screen reader is told of the control named `name` inside `window` (or of the window):
// its accessible interface, null where there is no such control.
inline QAccessibleInterface *accessibleOf(QWidget *window, const QString &name)
{
    QWidget *widget = named(window, name);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// Chooses an entry of a drop-down list as a mouse does: opens the list and clicks the entry.
inline void chooseWithMouse(QComboBox *list, const QString &name)
{
    const int index = list->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    list->showPopup();
    QAbstractItemView *view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QTRY_VERIFY(!view->isVisible());
}

// Where a scroll bar's style draws one of its parts (the thumb, a page area, an arrow), in the
// bar's own coordinates.
inline QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Deletes every window of the program a test left behind, hidden ones and those a close box
// discarded included, so that the next test starts with none. Qt knows them all; a window that
// owns others deletes them with itself.
inline void deleteWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormWindow *>(window))
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

} // namespace WindowControls
