#pragma once

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

#include <functional>

// Looking into a modal window from inside its showing, which the test's own call is blocked on.
namespace InsideModal {

// Arms a look into the next modal window: once it is shown, `inside` runs with it (null when no
// window of type W is up); the window is hidden afterwards if `inside` left it open, so a failed
// check never leaves the test waiting on it. Call it just before what shows the window.
template <class W> void look(QObject *context, std::function<void(W *)> inside)
{
    QTimer::singleShot(0, context, [inside = std::move(inside)] {
        QPointer<W> window = qobject_cast<W *>(QApplication::activeModalWidget());
        const auto hideAtEnd = qScopeGuard([&window] {
            if (window && window->isVisible())
                window->hide();
        });
        inside(window);
    });
}

} // namespace InsideModal
