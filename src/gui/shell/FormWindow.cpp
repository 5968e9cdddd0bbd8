#include "FormWindow.h"

#include "Accessibility.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QWindow>

namespace {

QList<FormWindow *> &allForms()
{
    static QList<FormWindow *> forms;
    return forms;
}

// Only a compositor-placed session refuses program-chosen positions.
bool platformPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

FormWindow::FormWindow(
    const QString &formName, const QString &caption, QPoint positionTwips, QSize clientTwips, Kind kind)
    : m_kind(kind)
{
    Accessibility::install();
    setObjectName(formName);
    setWindowTitle(caption);
    Qt::WindowFlags flags
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= kind == Kind::Main ? Qt::Window : Qt::Dialog;
    setWindowFlags(flags);
    setFixedSize(Twips::size(clientTwips.width(), clientTwips.height()));
    if (platformPlacesWindows())
        move(Twips::point(positionTwips.x(), positionTwips.y()));
    allForms().append(this);
}

FormWindow::~FormWindow()
{
    allForms().removeOne(this);
}

void FormWindow::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    if (QWidget *owner = QApplication::activeWindow(); owner && owner != this) {
        create();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    QPointer<FormWindow> guard(this);
    QEventLoop loop;
    connect(this, &FormWindow::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    if (guard && isVisible())
        loop.exec(QEventLoop::DialogExec);
}

void FormWindow::setCancelButton(QAbstractButton *button)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
    qApp->installEventFilter(this);
}

// Esc on an open drop-down list belongs to the list: the shortcut that presses the cancel button
// must not take it. Accepting the key's shortcut query keeps every shortcut off it, and the list
// then closes itself on the key press, as it does in a window without a cancel button.
bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && QApplication::activePopupWidget()) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::setKeyboardOrder(const QList<QWidget *> &order)
{
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    if (!order.isEmpty())
        order.first()->setFocus();
}

void FormWindow::discardAll()
{
    // Deleting a window may not delete others, but take a copy in case it does.
    const QList<FormWindow *> forms = allForms();
    for (FormWindow *form : forms) {
        if (allForms().contains(form))
            delete form;
    }
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_discarded = true;
    deleteLater();
}

void FormWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}
