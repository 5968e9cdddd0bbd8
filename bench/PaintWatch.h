/*
 * Times a step up to the watched widget's next paint: arm clears the flag, the step runs, then
 * wait spins the event loop until the filter sees a Paint event.
 */
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Notes when the watched widget paints; armed before each measured step.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }

    void arm() { m_painted = false; }
    void wait() const
    {
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    // Starts true, so a wait before any arm returns at once.
    bool m_painted = true;
};
