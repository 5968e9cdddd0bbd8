/*
 * Paints the frame in place of the group box style: an etched border whose top edge runs through
 * the middle of the caption line, and the caption set into that edge, indented at the window's
 * scale.
 */
#include "Frame.h"

#include "FormLayout.h"
#include "Twips.h"

#include <QPainter>

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    // Shrinking by two leaves room for the light copy, drawn one pixel right and down, to stay
    // inside the widget.
    const QRect border = rect().adjusted(0, lineY, -2, -2);
    // An etched line: dark, with a light line beside it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);
    if (title().isEmpty())
        return;
    // The caption's leading edge is the right one under a right-to-left layout.
    const int indent = Twips::toPixels(captionIndentTwips, FormLayout::scaleOf(this));
    // At the design's scale, the 90-twip indent is 6 pixels.
    QRect textRect(indent, 0, captionWidth(metrics, title()), metrics.height());
    if (isRightToLeft())
        textRect.moveRight(width() - 1 - indent);
    // Filling with the window colour erases the border line behind the caption.
    painter.fillRect(textRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, title());
}
