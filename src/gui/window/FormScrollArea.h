#pragma once

#include <QScrollArea>

// What a window shows its controls in: the whole laid-out form where it fits the available area
// of the window's screen, and otherwise as much as fits, with scroll bars for the rest, so that
// every control can still be reached. Its size hint is that size, which the window takes.
class FormScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit FormScrollArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The room the window's client area has on its screen: the available area less the frame.
    static QSize room(const QWidget *window);
    // The frame the window manager draws around `window`'s client area, as far as it has told it;
    // until then the frame of the window it belongs to (its transient parent), or none.
    static QMargins frame(const QWidget *window);

protected:
    // The window manager tells a window its frame after it is shown, with a move: the window then
    // takes the size that fits its screen with that frame.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A window that shrank (its frame became known, it moved to a smaller screen) keeps the
    // focused control in view.
    void resizeEvent(QResizeEvent *event) override;

private:
    QMargins m_frame;
};
