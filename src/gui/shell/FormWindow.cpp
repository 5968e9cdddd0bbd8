#include "FormWindow.h"

#include "Accessibility.h"
#include "FormLayout.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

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

const FormWindow *mainForm()
{
    for (const FormWindow *form : allForms()) {
        if (form->kind() == FormWindow::Kind::Main)
            return form;
    }
    return nullptr;
}

// The window frame around a client area, as the window manager draws it for `window`; none
// before the window is shown.
QMargins frameMargins(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom() };
}

} // namespace

FormWindow::FormWindow(
    const QString &formName, const QString &caption, QPoint positionTwips, QSize clientTwips, Kind kind)
    : m_kind(kind)
    , m_positionTwips(positionTwips)
    , m_clientTwips(clientTwips)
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

void FormWindow::fitToFont()
{
    m_fitted = true;
    const double scale = FormLayout::fittingScale(this);
    setFixedSize(Twips::toPixels(m_clientTwips.width(), scale), Twips::toPixels(m_clientTwips.height(), scale));
    FormLayout::place(this, scale);
}

bool FormWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // Polished just before it is first shown: the controls exist and have their texts.
    if (event->type() == QEvent::Polish)
        fitToFont();
    return handled;
}

void FormWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        // The controls learn of it after the window: lay them out once they all have.
        if (m_fitted)
            QMetaObject::invokeMethod(this, &FormWindow::fitToFont, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void FormWindow::setVisible(bool visible)
{
    const bool opening = visible && !isVisible();
    if (opening) {
        ensurePolished();
        if (platformPlacesWindows()) {
            const QPoint position = openingPosition();
            if (QScreen *screen = QGuiApplication::screenAt(position))
                setScreen(screen);
            move(position);
        }
        m_shownBefore = true;
    }
    QDialog::setVisible(visible);
    // Shown, the window may know its frame: keep the frame, too, inside the screen.
    if (opening && platformPlacesWindows() && !frameMargins(this).isNull()) {
        if (const QPoint position = openingPosition(); position != pos())
            move(position);
    }
}

QPoint FormWindow::openingPosition() const
{
    QPoint position = Twips::point(m_positionTwips.x(), m_positionTwips.y());
    QScreen *screen = nullptr;
    QMargins frame = frameMargins(this);
    const FormWindow *main = mainForm();
    if (m_kind == Kind::Main && m_shownBefore) {
        position = pos();
    } else if (m_kind == Kind::Dialog && main && main->isVisible()) {
        // The stored offset from the main window, grown as the main window grew with the font.
        const QPoint offset = m_positionTwips - main->m_positionTwips;
        const double scale = FormLayout::scaleOf(main);
        position = main->pos() + QPoint(Twips::toPixels(offset.x(), scale), Twips::toPixels(offset.y(), scale));
        screen = main->screen();
        if (!isVisible() && frame.isNull())
            frame = frameMargins(main);
    }
    if (!screen)
        screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return position;
    const QRect area = screen->availableGeometry();
    const QSize outer = size().grownBy(frame);
    position.setX(std::max(std::min(position.x(), area.x() + area.width() - outer.width()), area.x()));
    position.setY(std::max(std::min(position.y(), area.y() + area.height() - outer.height()), area.y()));
    return position;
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
