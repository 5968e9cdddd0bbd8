#include "FormScrollArea.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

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
        const QRect outer = window()->frameGeometry();
        const QRect inner = window()->geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom());
        if (frame != m_frame) {
            m_frame = frame;
            updateGeometry();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

QSize FormScrollArea::room(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
    return screen->availableGeometry().size() - frame;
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
