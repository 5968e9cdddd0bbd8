#include "TwipsLayout.h"

#include "FormLayout.h"
#include "FormWindow.h"
#include "Twips.h"

#include <QLabel>
#include <QStyle>
#include <QWidgetItem>

#include <cstdlib>

TwipsLayout::TwipsLayout(QWidget *parent, QSize clientTwips)
    : QLayout(parent)
    , m_clientTwips(clientTwips)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetMinAndMaxSize);
}

TwipsLayout::~TwipsLayout()
{
    for (const Placement &placement : std::as_const(m_placements))
        delete placement.item;
}

TwipsLayout *TwipsLayout::of(const QWidget *widget)
{
    for (const QWidget *at = widget; at; at = at->parentWidget()) {
        if (auto *layout = qobject_cast<TwipsLayout *>(at->layout()))
            return layout;
        if (const auto *form = qobject_cast<const FormWindow *>(at))
            return form->controlLayout();
    }
    return nullptr;
}

void TwipsLayout::addControl(QWidget *control, const QRect &twips)
{
    // The window's own controls live in the widget the window scrolls when it does not fit its
    // screen; a frame's stay in their frame.
    if (control->parentWidget() == parentWidget()->window() && control->parentWidget() != parentWidget())
        addChildWidget(control);
    m_placements.append({ new QWidgetItem(control), twips });
    // A control inside a frame is no child of the layout's widget, so Qt does not tell the layout
    // when it goes.
    connect(control, &QObject::destroyed, this, &TwipsLayout::forget);
    invalidate();
}

void TwipsLayout::forget(const QObject *control)
{
    for (qsizetype i = 0; i < m_placements.size(); ++i) {
        if (m_placements[i].item->widget() == control) {
            delete m_placements.takeAt(i).item;
            m_reserved.remove(static_cast<const QWidget *>(control));
            invalidate();
            return;
        }
    }
}

QRect TwipsLayout::design(const QWidget *control) const
{
    for (const Placement &placement : m_placements) {
        if (placement.item->widget() == control)
            return placement.twips;
    }
    return {};
}

void TwipsLayout::reserveTexts(QWidget *control, const QStringList &texts)
{
    m_reserved.insert(control, texts);
    invalidate();
}

QStringList TwipsLayout::reservedTexts(const QWidget *control) const
{
    return m_reserved.value(control);
}

QList<QPair<QWidget *, QRect>> TwipsLayout::controlsIn(const QWidget *container) const
{
    QList<QPair<QWidget *, QRect>> controls;
    for (const Placement &placement : m_placements) {
        QWidget *control = placement.item->widget();
        if (!container || control->parentWidget() == container)
            controls.append({ control, placement.twips });
    }
    return controls;
}

double TwipsLayout::scale() const
{
    if (m_scale <= 0) {
        // Measuring polishes the controls, which may ask for a new layout: that one keeps the scale.
        m_measuring = true;
        m_scale = FormLayout::fittingScale(*this);
        m_measuring = false;
    }
    return m_scale;
}

void TwipsLayout::invalidate()
{
    if (!m_measuring)
        m_scale = 0;
    QLayout::invalidate();
}

void TwipsLayout::addItem(QLayoutItem *item)
{
    // Items without a place in the tables are kept (a layout owns what it is given) but not placed.
    m_placements.append({ item, QRect() });
}

int TwipsLayout::count() const
{
    return int(m_placements.size());
}

QLayoutItem *TwipsLayout::itemAt(int index) const
{
    return index >= 0 && index < m_placements.size() ? m_placements[index].item : nullptr;
}

QLayoutItem *TwipsLayout::takeAt(int index)
{
    if (index < 0 || index >= m_placements.size())
        return nullptr;
    QLayoutItem *item = m_placements.takeAt(index).item;
    if (QWidget *control = item->widget()) {
        disconnect(control, &QObject::destroyed, this, &TwipsLayout::forget);
        m_reserved.remove(control);
    }
    invalidate();
    return item;
}

QSize TwipsLayout::sizeHint() const
{
    const double at = scale();
    const QMargins margins = contentsMargins();
    return QSize(Twips::toPixels(m_clientTwips.width(), at), Twips::toPixels(m_clientTwips.height(), at))
        .grownBy(margins);
}

QSize TwipsLayout::minimumSize() const
{
    return sizeHint();
}

Qt::Orientations TwipsLayout::expandingDirections() const
{
    return {};
}

QRect TwipsLayout::pixels(const Placement &placement, double scale) const
{
    QWidget *control = placement.item->widget();
    QRect pixels = Twips::rect(placement.twips, scale);
    if (control->isRightToLeft()) {
        // Mirrored within its container: the window's client area or its frame, at this scale.
        const QWidget *container = control->parentWidget();
        const QRect outer = container == parentWidget() ? QRect(QPoint(0, 0), m_clientTwips) : design(container);
        const int width = outer.isValid() ? Twips::rect(outer, scale).width() : container->width();
        pixels.moveLeft(width - pixels.x() - pixels.width());
    }
    return pixels;
}

QRect TwipsLayout::besideBox(const QWidget *label, const QRect &own) const
{
    // One line high, with a control that is no caption on the same row, just before or after it.
    if (own.height() > 300)
        return {};
    for (const Placement &placement : m_placements) {
        const QWidget *other = placement.item->widget();
        const QRect box = placement.twips;
        if (other == label || other->parentWidget() != label->parentWidget() || qobject_cast<const QLabel *>(other)
            || !box.isValid() || std::abs(box.y() - own.y()) > 60)
            continue;
        const bool after = std::abs(box.x() - (own.x() + own.width())) <= 120;
        const bool before = std::abs(own.x() - (box.x() + box.width())) <= 120;
        if (after || before)
            return box;
    }
    return {};
}

void TwipsLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const double at = scale();
    const QRect inside = rect.marginsRemoved(contentsMargins());
    for (Placement &placement : m_placements) {
        QWidget *control = placement.item->widget();
        if (!control || !placement.twips.isValid())
            continue;
        QRect placed = pixels(placement, at);
        auto *label = qobject_cast<QLabel *>(control);
        // A caption beside a box is centred on it as the window grows; at the design's scale it
        // stands where the tables put it.
        const QRect box = label && at > Twips::designScale ? besideBox(label, placement.twips) : QRect();
        if (box.isValid()) {
            const QRect boxPixels = Twips::rect(box, at);
            placed.setTop(boxPixels.top());
            placed.setHeight(boxPixels.height());
        }
        if (control->parentWidget() == parentWidget())
            placed.translate(inside.topLeft());
        control->setGeometry(placed);
        // A caption reads from the window's leading edge: QLabel would align an English caption
        // by the direction of its text, to the left of a mirrored window.
        if (label) {
            if (placement.alignment < 0)
                placement.alignment = int(label->alignment());
            auto designed = Qt::Alignment(placement.alignment);
            if (box.isValid())
                designed = (designed & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter;
            const Qt::Alignment shown = label->isRightToLeft() && !(designed & Qt::AlignAbsolute)
                ? QStyle::visualAlignment(Qt::RightToLeft, designed) | Qt::AlignAbsolute
                : designed;
            // Only a change: a new alignment asks for a new layout.
            if (label->alignment() != shown)
                label->setAlignment(shown);
        }
    }
}
