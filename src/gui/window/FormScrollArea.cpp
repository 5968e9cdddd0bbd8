#include "FormScrollArea.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace {

// A frame the window manager has told: Qt reports none before it, and under X11 may report one
// with negative sides when asked while the window manager is still taking the window in.
bool told(const QMargins &frame)
{
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

} // namespace

FormScrollArea::FormScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The form's own background shows through: the window's, as it was without scrolling.
    viewport()->setAutoFillBackground(false);
    if (parent)
        parent->window()->installEventFilter(this);
}

bool FormScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Move) {
        if (const QMargins frame = FormScrollArea::frame(window()); frame != m_frame) {
            m_frame = frame;
            updateGeometry();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void FormScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (QWidget *focused = QApplication::focusWidget(); focused && widget() && widget()->isAncestorOf(focused))
        ensureWidgetVisible(focused, 8, 8);
}

QMargins FormScrollArea::frame(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins own(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom());
    if (told(own))
        return own;
    // A window manager that maps a dialog right where it asked to be (openbox) may never tell its
    // frame: the dialog has the same frame as the window it belongs to.
    const QWindow *handle = window->windowHandle();
    for (const QWindow *owner = handle ? handle->transientParent() : nullptr; owner; owner = owner->transientParent()) {
        if (told(owner->frameMargins()))
            return owner->frameMargins();
    }
    return {};
}

QSize FormScrollArea::room(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    const QMargins frame = FormScrollArea::frame(window);
    return screen->availableGeometry().size().shrunkBy(frame);
}

QSize FormScrollArea::sizeHint() const
{
    const QWidget *form = widget();
    if (!form)
        return QScrollArea::sizeHint();
    const QSize wanted = form->minimumSizeHint().expandedTo(form->sizeHint());
    const QSize room = FormScrollArea::room(window());
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    // A scroll bar in one direction takes room from the other.
    bool across = wanted.width() > room.width();
    const bool down = wanted.height() + (across ? barHeight : 0) > room.height();
    across = wanted.width() + (down ? barWidth : 0) > room.width();
    const int width = wanted.width() + (down ? barWidth : 0);
    const int height = wanted.height() + (across ? barHeight : 0);
    return { std::min(width, room.width()), std::min(height, room.height()) };
}

QSize FormScrollArea::minimumSizeHint() const
{
    return sizeHint();
}
