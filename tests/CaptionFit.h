#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

// Whether every control of a window shows its text whole, as a reader sees it: each caption,
// field text and list entry inside the part of its control that shows text, in the control's own
// font, and no caption drawn over or touching a neighbouring control. Returns one line per
// fault, naming the control, so that a failing row says what is cut.
namespace CaptionFit {

inline QString plain(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The rectangle a caption takes inside `widget`, or an empty one where it shows none.
inline QRect captionRect(const QWidget *widget, QStringList &faults)
{
    const QFontMetrics metrics(widget->font());
    const QString name = widget->objectName();
    auto fault = [&faults, &name](const QString &what) { faults.append(name + QLatin1String(": ") + what); };

    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty())
            return {};
        const QRect inside = label->contentsRect();
        const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QRect used = metrics.boundingRect(QRect(0, 0, inside.width(), 100000), flags, label->text());
        if (used.width() > inside.width() || used.height() > inside.height())
            fault(QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                    .arg(label->text())
                    .arg(used.width())
                    .arg(used.height())
                    .arg(inside.width())
                    .arg(inside.height()));
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), used.size(), inside);
    }
    if (const auto *box = qobject_cast<const QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect inside = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const QSize used = metrics.size(Qt::TextShowMnemonic, box->text());
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        if (used.width() > inside.width() || used.height() > inside.height() || !box->rect().contains(indicator))
            fault(QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                    .arg(box->text())
                    .arg(used.width())
                    .arg(used.height())
                    .arg(inside.width())
                    .arg(inside.height()));
        return QStyle::alignedRect(box->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, used, inside) | indicator;
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The style keeps half its button margin free at each side of the caption.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
        const QSize used = metrics.size(Qt::TextShowMnemonic, button->text());
        if (used.width() + 2 * margin > inside.width() || used.height() > inside.height())
            fault(QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                    .arg(plain(button->text()))
                    .arg(used.width() + 2 * margin)
                    .arg(used.height())
                    .arg(inside.width())
                    .arg(inside.height()));
        return {};
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth
            = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        // QLineEdit keeps two pixels free at each side of its text.
        const QRect inside = edit->style()
                                 ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                 .marginsRemoved(edit->textMargins())
                                 .adjusted(2, 0, -2, 0);
        const int width = metrics.horizontalAdvance(edit->text());
        if (width >= inside.width() || metrics.height() > inside.height())
            fault(QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                    .arg(edit->text())
                    .arg(width + 1)
                    .arg(metrics.height())
                    .arg(inside.width())
                    .arg(inside.height()));
        return {};
    }
    if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        const QRect inside
            = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            if (metrics.horizontalAdvance(list->itemText(i)) > inside.width() || metrics.height() > inside.height())
                fault(QStringLiteral("entry \"%1\" needs %2, has %3")
                        .arg(list->itemText(i))
                        .arg(metrics.horizontalAdvance(list->itemText(i)))
                        .arg(inside.width()));
        }
        return {};
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        if (frame->title().isEmpty())
            return {};
        // The caption sits in the top border line; the controls inside start below it.
        const int width = metrics.horizontalAdvance(frame->title());
        if (width + 8 > frame->width())
            fault(QStringLiteral("\"%1\" needs %2, has %3").arg(frame->title()).arg(width).arg(frame->width()));
        for (const QWidget *child : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->y() < metrics.height())
                fault(QStringLiteral("caption over %1").arg(child->objectName()));
        }
        return {};
    }
    return {};
}

// Every fault of `window`'s controls: a text cut, or a caption drawn over a neighbour. Controls
// may overlap by design (a caption's label a pixel over the box below it); what counts is a
// caption over another caption, or over or beside (no pixel between) a control that is not a
// caption.
inline QStringList faults(const QWidget *window)
{
    QStringList found;
    QHash<const QWidget *, QRect> captions;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (widget->objectName().isEmpty() || !widget->parentWidget())
            continue;
        const QRect caption = captionRect(widget, found);
        if (!caption.isEmpty())
            captions.insert(widget, caption.translated(widget->pos()));
    }
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        const QWidget *widget = it.key();
        for (const QWidget *sibling :
            widget->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (sibling == widget || !sibling->isVisibleTo(window))
                continue;
            const bool captioned = qobject_cast<const QLabel *>(sibling) || qobject_cast<const QCheckBox *>(sibling);
            const QRect other = captioned ? captions.value(sibling) : sibling->geometry();
            if (other.intersects(it.value()))
                found.append(widget->objectName() + QLatin1String(": caption reaches into ") + sibling->objectName());
            else if (!captioned && other.intersects(it.value().adjusted(-1, 0, 1, 0)))
                found.append(widget->objectName() + QLatin1String(": caption touches ") + sibling->objectName());
        }
    }
    return found;
}

} // namespace CaptionFit
