#include "PageSample.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QColor colorOf(const Channels &channels)
{
    return QColor(channels.red, channels.green, channels.blue);
}

} // namespace

PageSample::PageSample(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PageSample::setColors(const PageContrast::PageColors &colors, const std::vector<PageContrast::Pair> &pairs)
{
    m_colors = colors;
    m_marked = {};
    for (const PageContrast::Pair &pair : pairs) {
        if (!pair.passes())
            m_marked[static_cast<std::size_t>(pair.foreground)] = true;
    }
    update();
}

void PageSample::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, colorOf(m_colors[static_cast<std::size_t>(SlotId::BgColor)]));
    painter.end();
    // The border in the palette's text colour, as the swatches have it.
    QLabel::paintEvent(event);

    struct Line {
        SlotId slot;
        QString text;
        bool underlined;
    };
    const Line lines[] {
        //: The page sample's line in the text colour.
        { SlotId::TextColor, tr("Text"), false },
        //: The page sample's line in the link colour.
        { SlotId::LinkColor, tr("Link"), true },
        //: The page sample's line in the visited link colour.
        { SlotId::VlinkColor, tr("Visited"), true },
        //: The page sample's line in the active link colour.
        { SlotId::AlinkColor, tr("Active"), true },
    };

    painter.begin(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = inside.adjusted(2, 1, -2, -1);
    // The four lines share the height; a font too tall for that is drawn smaller.
    QFont font = this->font();
    const int lineHeight = area.height() / 4;
    if (QFontMetrics(font).height() > lineHeight && lineHeight > 0)
        font.setPixelSize(std::max(6, lineHeight - 1));
    const int markSize = std::max(7, std::min(lineHeight - 2, QFontMetrics(font).ascent()));
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < 4; ++i) {
        const Line &line = lines[i];
        QRect row(area.left(), area.top() + i * lineHeight, area.width(), lineHeight);
        QRect textRow = row.adjusted(mirrored ? markSize + 2 : 0, 0, mirrored ? 0 : -(markSize + 2), 0);
        QFont lineFont = font;
        lineFont.setUnderline(line.underlined);
        painter.setFont(lineFont);
        painter.setPen(colorOf(m_colors[static_cast<std::size_t>(line.slot)]));
        painter.drawText(textRow, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine,
            QFontMetrics(lineFont).elidedText(line.text, Qt::ElideRight, textRow.width()));
        if (!isMarked(line.slot))
            continue;
        // A warning mark that shows on any background: black edge, yellow face, black "!".
        const QRect mark(
            mirrored ? row.left() : row.right() - markSize, row.center().y() - markSize / 2, markSize, markSize);
        QPainterPath triangle;
        triangle.moveTo(mark.center().x() + 0.5, mark.top());
        triangle.lineTo(mark.right() + 1, mark.bottom() + 1);
        triangle.lineTo(mark.left(), mark.bottom() + 1);
        triangle.closeSubpath();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(255, 215, 0));
        painter.drawPath(triangle);
        QFont markFont = font;
        markFont.setBold(true);
        markFont.setPixelSize(std::max(5, markSize - 3));
        painter.setFont(markFont);
        painter.drawText(mark.adjusted(0, 2, 0, 1), Qt::AlignCenter, QStringLiteral("!"));
    }
}
