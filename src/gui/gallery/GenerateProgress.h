#pragma once

#include <QElapsedTimer>
#include <QPointer>

#include <chrono>

class QProgressDialog;
class QWidget;

// Shows how far a long Generate has got. Once a run has taken about half a second, the wait
// cursor and a modal progress dialog with the count of pages and a Cancel button appear, and
// events are handled a few times a second so that Cancel can be pressed; a short run shows
// nothing and never returns to the event loop.
//
// QProgressDialog's own minimumDuration does not do this: it shows the dialog only when, after
// that time, its estimate of the time left exceeds it too (a run of under a second would never
// show it), and its other road, a timer, needs the event loop that a run does not return to. Nor
// does a short run need to build the dialog at all: until it is time to look, a page costs one
// clock reading.
class GenerateProgress {
public:
    // How long a run goes before anything shows.
    static constexpr std::chrono::milliseconds usualDelay { 500 };

    GenerateProgress(QWidget *parent, qsizetype total, std::chrono::milliseconds delay = usualDelay);
    ~GenerateProgress();

    GenerateProgress(const GenerateProgress &) = delete;
    GenerateProgress &operator=(const GenerateProgress &) = delete;

    // Told after each page; false once the user has cancelled, so that the run stops there.
    bool pageDone(qsizetype done);

private:
    void show();

    QWidget *m_parent;
    qsizetype m_total;
    QElapsedTimer m_clock;
    qint64 m_nextLook = 0;
    QPointer<QProgressDialog> m_dialog;
    bool m_cursorSet = false;
    bool m_cancelled = false;
};
