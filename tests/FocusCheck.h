#pragma once

#include <QImage>
#include <QList>
#include <QTest>
#include <QWidget>

// Whether a control shows the keyboard focus, judged where the focus is drawn: the ring of pixels
// along its edge. A text box's blinking caret inside it does not count.
namespace FocusCheck {

inline QList<QRgb> edge(const QImage &image)
{
    constexpr int depth = 2;
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inner = x >= depth && y >= depth && x < image.width() - depth && y < image.height() - depth;
            if (!inner)
                pixels.append(image.pixel(x, y));
        }
    }
    return pixels;
}

// Moves the focus to `elsewhere` and then to `widget`, and tells whether the edge of `widget`
// changed; false too when either never took the focus.
inline bool edgeShowsFocus(QWidget *widget, QWidget *elsewhere)
{
    elsewhere->setFocus();
    if (!QTest::qWaitFor([elsewhere] { return elsewhere->hasFocus(); }))
        return false;
    const QList<QRgb> without = edge(widget->grab().toImage());
    widget->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([widget] { return widget->hasFocus(); }))
        return false;
    return edge(widget->grab().toImage()) != without;
}

} // namespace FocusCheck
