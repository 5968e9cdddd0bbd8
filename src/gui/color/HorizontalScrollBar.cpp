#include "HorizontalScrollBar.h"

#include <QKeyEvent>

HorizontalScrollBar::HorizontalScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
}

void HorizontalScrollBar::keyPressEvent(QKeyEvent *event)
{
    const bool right = event->key() == Qt::Key_Right;
    if (!right && event->key() != Qt::Key_Left) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    // Toward the higher values when the arrow points the way the bar grows.
    const bool towardMaximum = right != (isRightToLeft() != invertedAppearance());
    triggerAction(towardMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
}
