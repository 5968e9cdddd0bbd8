#pragma once

#include <QHash>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

// A window's controls where the window tables put them: each control has its rectangle in twips
// within its own container (the window or a frame), and the whole window is laid out at one scale,
// pixels per twip. The scale is the smallest, never below the design's 15 twips a pixel, at which
// every caption and every text the program itself puts into a control shows whole in the font and
// style in use (FormLayout); what a user types or the machine holds (volume labels, file names)
// never grows a window. Being a QLayout, it is run again by Qt itself on every font, style,
// direction or text change and on every resize, and mirrors the window right to left.
class TwipsLayout : public QLayout {
    Q_OBJECT

public:
    // The window's client area in twips.
    TwipsLayout(QWidget *parent, QSize clientTwips);
    ~TwipsLayout() override;

    // Puts `control` at `twips` within its parent, which is this layout's widget or a container
    // placed by this layout. A direct child of the window becomes a child of the layout's widget.
    void addControl(QWidget *control, const QRect &twips);
    // The control's rectangle in twips, or an invalid one for a control the layout does not place.
    QRect design(const QWidget *control) const;

    // Texts the program may put into a control later: the scale leaves room for them.
    void reserveTexts(QWidget *control, const QStringList &texts);
    QStringList reservedTexts(const QWidget *control) const;

    // The scale the window is laid out at, pixels per twip.
    double scale() const;
    // The controls this layout places that are direct children of `container`, with their twips.
    QList<QPair<QWidget *, QRect>> controlsIn(const QWidget *container) const;

    // The layout that places `widget` (or whose widget holds it), or none.
    static TwipsLayout *of(const QWidget *widget);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    struct Placement {
        QLayoutItem *item = nullptr;
        QRect twips;
        // The alignment the control was made with; a mirrored caption reads from the right.
        int alignment = -1;
    };

    QRect pixels(const Placement &placement, double scale) const;
    // The box a one-line caption stands beside, in twips, or an invalid rectangle.
    QRect besideBox(const QWidget *label, const QRect &own) const;
    void forget(const QObject *control);

    QSize m_clientTwips;
    QList<Placement> m_placements;
    QHash<const QWidget *, QStringList> m_reserved;
    mutable double m_scale = 0; // 0 until measured
    mutable bool m_measuring = false;
};
