#include "ColorLabel.h"

#include <QMouseEvent>

QColor ColorLabel::colorOf(int packed)
{
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

ColorLabel::ColorLabel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setPackedColor(0);
}

void ColorLabel::setPackedColor(int packed)
{
    m_packed = packed;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, colorOf(packed));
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
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
