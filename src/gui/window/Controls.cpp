#include "Controls.h"

#include "Accessibility.h"
#include "core/files/FileName.h"
#include "gui/widgets/OneLineText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace Controls {

Frame *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *frame = placed(new Frame(caption, parent), name, left, top, width, height);
    if (caption.contains(QChar(0x00AD)))
        frame->setAccessibleName(Accessibility::spoken(caption));
    return frame;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *label = placed(new QLabel(caption, parent), name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // A soft hyphen shows where a long word may break; a reader should not spell it.
    if (caption.contains(QChar(0x00AD)))
        label->setAccessibleName(Accessibility::spoken(caption));
    return label;
}

QLineEdit *textBox(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *box = placed(new QLineEdit(text, parent), name, left, top, width, height);
    // No text box cuts what the user types or pastes (QLineEdit would stop at 32,767 characters).
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new OneLineText(box));
    return box;
}

MultiLineTextBox *multiLineTextBox(QWidget *parent, const char *name, MultiLineTextBox::ScrollBars scrollBars, int left,
    int top, int width, int height)
{
    return placed(new MultiLineTextBox(scrollBars, parent), name, left, top, width, height);
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *button = placed(new QPushButton(caption, parent), name, left, top, width, height);
    if (caption.contains(QChar(0x00AD)))
        button->setAccessibleName(Accessibility::spoken(caption));
    // No button is a window's default button: in a QDialog an auto-default one would become it. A
    // focused button still takes Enter (FormWindow::keyPressEvent).
    button->setAutoDefault(false);
    return button;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *box = placed(new QCheckBox(caption, parent), name, left, top, width, height);
    if (caption.contains(QChar(0x00AD)))
        box->setAccessibleName(Accessibility::spoken(caption));
    return box;
}

QComboBox *dropDownList(
    QWidget *parent, const char *name, const QStringList &entries, int left, int top, int width, int height)
{
    auto *list = placed(new QComboBox(parent), name, left, top, width, height);
    list->setEditable(false);
    list->addItems(entries);
    list->setCurrentIndex(-1);
    // The entries are the program's own: the window leaves room for each.
    FormLayout::reserveTexts(list, entries);
    return list;
}

ColorLabel *colorLabel(QWidget *parent, const char *name, const QColor &color, int left, int top, int width, int height)
{
    auto *label = placed(new ColorLabel(parent), name, left, top, width, height);
    label->setColor(color);
    return label;
}

QString leftToRightText(const QString &text)
{
    return QGuiApplication::isRightToLeft() ? FileName::leftToRight(text) : text;
}

} // namespace Controls
