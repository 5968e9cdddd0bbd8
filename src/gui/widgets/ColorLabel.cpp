#include "ColorLabel.h"

#include <QMouseEvent>
#include <QPainter>

ColorLabel::ColorLabel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setColor(Qt::black);
}

void ColorLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

// The colour is the label's own, painted by the label itself: a palette entry would be replaced
// by the desktop's whenever the font, style or palette changes while the program runs. The border
// is the palette's window-text colour, as it is now.
void ColorLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), m_color);
    drawFrame(&painter);
}

void ColorLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
