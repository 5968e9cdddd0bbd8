/*
 * A boxed label filled with one colour, black until it is set. It emits clicked() only when a
 * left-button press is followed by a left-button release inside the label.
 */
#include "ColorLabel.h"

#include <QMouseEvent>

ColorLabel::ColorLabel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setColor(Qt::black);
}

void ColorLabel::setColor(const QColor &color)
{
    m_color = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    // The border and the (absent) caption use the system's window-text colour.
    colors.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
    setPalette(colors);
}

void ColorLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the label, or releasing without an earlier left press, is not a click.
    // m_pressed is cleared either way, so a stale press cannot count later.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
