#include "FormLayout.h"

#include "Frame.h"
#include "Twips.h"
#include "TwipsLayout.h"
#include "gui/widgets/MultiLineTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <functional>

namespace FormLayout {

namespace {

// Beyond this a window would be fifteen times its design: no font of a usual size asks for it.
constexpr double largestScale = 1.0;

using Fits = std::function<bool(const QRect &pixels)>;

// The pixels `room` has at `scale` at least: a control's edges are rounded each on its own
// (Twips::rect), which leaves it never less than its length rounded down.
QRect leastPixels(const QRect &room, double scale)
{
    return { 0, 0, int(room.width() * scale), int(room.height() * scale) };
}

// The smallest scale from the design's up at which `fits` holds for `room`, to a thousandth.
double smallestScale(const QRect &room, const Fits &fits)
{
    double low = Twips::designScale;
    if (fits(Twips::rect(room, low)))
        return low;
    double high = low * 2;
    while (!fits(leastPixels(room, high))) {
        if (high >= largestScale)
            return low; // nothing of a usual size fits it: left as designed
        high *= 2;
    }
    while (high - low > low / 1000) {
        const double middle = (low + high) / 2;
        (fits(leastPixels(room, middle)) ? high : low) = middle;
    }
    return high;
}

// The part of a control's rectangle that its text may use: a sibling placed over it from below
// or from the right (a text box under its caption, overlapping it by a pixel) takes its part.
QRect textRoom(const TwipsLayout &layout, const QWidget *control, const QRect &own)
{
    QRect room = own;
    for (const auto &[sibling, other] : layout.controlsIn(control->parentWidget())) {
        if (sibling == control || !room.intersects(other))
            continue;
        if (other.y() > room.y())
            room.setHeight(other.y() - room.y());
        else if (other.x() > room.x())
            room.setWidth(other.x() - room.x());
    }
    return room;
}

// A caption counts with its own text; every other control by the texts the program reserved.
QStringList textsOf(const TwipsLayout &layout, const QWidget *control, const QString &caption = QString())
{
    QStringList texts = layout.reservedTexts(control);
    if (!caption.isEmpty())
        texts.append(caption);
    return texts;
}

int widest(const QFontMetrics &metrics, const QStringList &texts, int flags = 0)
{
    int width = 0;
    for (const QString &text : texts)
        width = std::max(width, metrics.size(flags, text).width());
    return width;
}

// How each kind of control shows its text, as the test for a rectangle of pixels; none for a
// control without text. `besideBox`: a control beside the caption took the end of its room, and
// the caption keeps a pixel free before it, so that its text does not touch the box.
Fits fitsFor(const TwipsLayout &layout, const QWidget *control, bool besideBox = false)
{
    const QFontMetrics metrics(control->font());
    QStyle *style = control->style();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const QStringList texts = textsOf(layout, label, label->text());
        if (texts.isEmpty())
            return {};
        const int flags = (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::TextShowMnemonic;
        const QMargins frame
            = label->contentsMargins() + QMargins(label->margin(), label->margin(), label->margin(), label->margin());
        const int gap = besideBox ? 1 : 0;
        return [metrics, texts, flags, frame, gap](const QRect &pixels) {
            const QRect inside = QRect(QPoint(0, 0), pixels.size()).marginsRemoved(frame).adjusted(0, 0, -gap, 0);
            for (const QString &text : texts) {
                const QRect used = metrics.boundingRect(QRect(0, 0, inside.width(), 1 << 20), flags, text);
                if (used.width() > inside.width() || used.height() > inside.height())
                    return false;
            }
            return true;
        };
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
        return [option, text, style, button, margin](const QRect &pixels) mutable {
            option.rect = QRect(QPoint(0, 0), pixels.size());
            const QRect inside = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            return inside.width() >= text.width() + 2 * margin && inside.height() >= text.height();
        };
    }
    if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QSize text = metrics.size(Qt::TextShowMnemonic, box->text());
        return [option, text, style, box](const QRect &pixels) mutable {
            option.rect = QRect(QPoint(0, 0), pixels.size());
            const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const QRect inside = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            return option.rect.contains(indicator) && inside.width() >= text.width()
                && inside.height() >= text.height();
        };
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(control)) {
        // What QLineEdit keeps free around its text line: two pixels at each side, one above and
        // below, and the text margins.
        const int width = widest(metrics, textsOf(layout, edit)) + 2 * 2 + 1;
        const QMargins margins = edit->textMargins();
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        option.features = QStyleOptionFrame::None;
        const int height = metrics.height();
        return [option, style, edit, margins, width, height](const QRect &pixels) mutable {
            option.rect = QRect(QPoint(0, 0), pixels.size());
            const QRect inside
                = style->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(margins);
            return inside.width() >= width && inside.height() >= height;
        };
    }
    if (const auto *list = qobject_cast<const QComboBox *>(control)) {
        const int width = widest(metrics, textsOf(layout, list)) + 2;
        const int height = metrics.height();
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        return [option, style, list, width, height](const QRect &pixels) mutable {
            option.rect = QRect(QPoint(0, 0), pixels.size());
            const QRect inside
                = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            return inside.width() >= width && inside.height() >= height;
        };
    }
    if (const auto *box = qobject_cast<const MultiLineTextBox *>(control)) {
        // One line at least, inside the frame and the document's margin.
        const int height = metrics.lineSpacing() + 2 * box->frameWidth() + 2 * 4;
        return [height](const QRect &pixels) { return pixels.height() >= height; };
    }
    return {};
}

// A frame's caption sits in its top border line, Frame::captionIndentTwips from its leading edge;
// the controls inside start below it.
double frameScale(const TwipsLayout &layout, const QGroupBox *frame, const QRect &own)
{
    const QFontMetrics metrics(frame->font());
    const int text = Frame::captionWidth(metrics, frame->title());
    int firstTop = own.height();
    for (const auto &[child, twips] : layout.controlsIn(frame))
        firstTop = std::min(firstTop, twips.y());
    const int height = metrics.height();
    // As a room: the frame's width, and the height above its first control.
    const QRect room(0, 0, own.width() - 2 * Frame::captionIndentTwips, firstTop);
    return smallestScale(room, [&](const QRect &pixels) {
        return (frame->title().isEmpty() || text <= pixels.width()) && pixels.height() >= height;
    });
}

} // namespace

void setDesign(QWidget *control, const QRect &twips)
{
    if (TwipsLayout *layout = TwipsLayout::of(control->parentWidget()))
        layout->addControl(control, twips);
}

QRect design(const QWidget *control)
{
    const TwipsLayout *layout = TwipsLayout::of(control);
    return layout ? layout->design(control) : QRect();
}

void reserveTexts(QWidget *control, const QStringList &texts)
{
    if (TwipsLayout *layout = TwipsLayout::of(control))
        layout->reserveTexts(control, texts);
}

QStringList repeatedTexts(const QString &prefix, const QString &characters, int length)
{
    QStringList texts;
    for (const QChar character : characters)
        texts.append(prefix + QString(length, character));
    return texts;
}

double fittingScale(const TwipsLayout &layout)
{
    double scale = Twips::designScale;
    const QList<QPair<QWidget *, QRect>> controls = layout.controlsIn(nullptr);
    for (const auto &[control, own] : controls) {
        control->ensurePolished();
        if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
            scale = std::max(scale, frameScale(layout, frame, own));
            continue;
        }
        const QRect room = textRoom(layout, control, own);
        if (const Fits fits = fitsFor(layout, control, room.width() < own.width()))
            scale = std::max(scale, smallestScale(room, fits));
    }
    return scale;
}

double scaleOf(const QWidget *widget)
{
    const TwipsLayout *layout = TwipsLayout::of(widget);
    return layout ? layout->scale() : Twips::designScale;
}

} // namespace FormLayout
