#include "FormWindow.h"

#include "Accessibility.h"
#include "FormLayout.h"
#include "FormScrollArea.h"
#include "Twips.h"
#include "TwipsLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// Only a compositor-placed session refuses program-chosen positions.
bool platformPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The window frame around a client area, as the window manager draws it for `window`; before it
// has told, the frame of the window it belongs to, or none.
QMargins frameMargins(const QWidget *window)
{
    return FormScrollArea::frame(window);
}

} // namespace

FormWindow::FormWindow(
    const QString &formName, const QString &caption, QPoint positionTwips, QSize clientTwips, Kind kind, QWidget *owner)
    : QDialog(owner)
    , m_kind(kind)
    , m_positionTwips(positionTwips)
    , m_clientTwips(clientTwips)
    , m_form(new QWidget)
    , m_layout(new TwipsLayout(m_form, clientTwips))
    , m_scroll(new FormScrollArea(this))
{
    Accessibility::install();
    setObjectName(formName);
    setWindowTitle(caption);
    Qt::WindowFlags flags
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= kind == Kind::Main ? Qt::Window : Qt::Dialog;
    setWindowFlags(flags);
    // The controls are laid out in a form inside a scrolled area; the window takes the form's size
    // where it fits its screen, and the size that fits where not. Qt keeps both current through
    // every change of font, style, direction or screen.
    m_form->setObjectName(QStringLiteral("form"));
    m_scroll->setObjectName(QStringLiteral("formArea"));
    m_scroll->setWidget(m_form);
    // The scrolled area is no stop of Tab: the controls are.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    setFixedSize(Twips::size(clientTwips.width(), clientTwips.height()));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    m_followFocus
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showFocused(now); });
    if (platformPlacesWindows())
        move(Twips::point(positionTwips.x(), positionTwips.y()));
}

FormWindow::~FormWindow()
{
    disconnect(m_followFocus);
}

const FormWindow *FormWindow::mainWindow() const
{
    for (const QWidget *widget = this; widget; widget = widget->parentWidget()) {
        if (const auto *form = qobject_cast<const FormWindow *>(widget); form && form->kind() == Kind::Main)
            return form;
    }
    return nullptr;
}

void FormWindow::showFocused(QWidget *focused)
{
    if (focused && m_form->isAncestorOf(focused))
        m_scroll->ensureWidgetVisible(focused, 8, 8);
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A window that grew while open (a larger font, a longer caption) stays inside its screen.
    if (isVisible() && platformPlacesWindows()) {
        if (const QPoint position = openingPosition(); position != pos())
            moveFrameTo(position);
    }
}

void FormWindow::moveFrameTo(QPoint position)
{
    // One kind of position: where the frame goes. Before the window exists Qt takes a move as the
    // frame's place; afterwards the client area is placed by the frame it has, or, where the
    // window manager has not told it yet, by the main window's.
    if (!testAttribute(Qt::WA_WState_Created)) {
        move(position);
        return;
    }
    QMargins frame = frameMargins(this);
    if (const FormWindow *main = mainWindow(); frame.isNull() && main)
        frame = frameMargins(main);
    setGeometry(QRect(position + QPoint(frame.left(), frame.top()), size()));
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
            // The size that fits the screen it opens on.
            m_scroll->updateGeometry();
            layout()->activate();
            moveFrameTo(openingPosition());
        }
        m_shownBefore = true;
    }
    QDialog::setVisible(visible);
    // On another screen the window takes the size that fits that one.
    if (opening && !m_followsScreen && windowHandle()) {
        m_followsScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, m_scroll, [this] { m_scroll->updateGeometry(); });
    }
    // Shown, the window may know its frame: keep the frame, too, inside the screen.
    if (opening && platformPlacesWindows() && !frameMargins(this).isNull()) {
        m_scroll->updateGeometry();
        layout()->activate();
        if (const QPoint position = openingPosition(); position != pos())
            moveFrameTo(position);
    }
}

QPoint FormWindow::openingPosition() const
{
    QPoint position = Twips::point(m_positionTwips.x(), m_positionTwips.y());
    QScreen *screen = nullptr;
    QMargins frame = frameMargins(this);
    const FormWindow *main = mainWindow();
    if (isVisible() || (m_kind == Kind::Main && m_shownBefore)) {
        // Where the user or the window manager left it.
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

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_discarded = true;
    deleteLater();
}
