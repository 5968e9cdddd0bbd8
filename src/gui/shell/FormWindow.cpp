#include "FormWindow.h"

#include "Accessibility.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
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
    show();
    raise();
    activateWindow();
    // QDialog's own modal loop: it ends when the window hides itself or its close box discards it.
    if (isVisible())
        exec();
}

void FormWindow::setCancelButton(QAbstractButton *button)
{
    m_cancelButton = button;
}

// QDialog calls this for Esc. An open drop-down list has the keyboard and takes Esc itself.
void FormWindow::reject()
{
    if (m_cancelButton)
        m_cancelButton->click();
}

// A focused button takes Enter, as it takes the space bar; no button is a window's default button,
// so Enter elsewhere presses none (the buttons are not auto-default, which in a QDialog would make
// one the default button).
void FormWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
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
    // Deleting a window may delete others (those it owns): take a copy.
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
