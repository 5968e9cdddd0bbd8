#pragma once

#include <QScrollBar>

// Workaround for Qt 6, with no version guard since no release is known to fix it: a horizontal
// scroll bar whose arrow keys step toward the arrow: Right adds the small change,
// Left takes it away. Some Qt 6 releases route a scroll bar's Left and Right through its
// inverted controls, which scroll bars turn on for the page keys and the wheel, and so step
// the wrong way.
class HorizontalScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit HorizontalScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
