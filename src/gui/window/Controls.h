#pragma once

#include "FormLayout.h"
#include "Frame.h"
#include "Twips.h"
#include "gui/widgets/ColorLabel.h"
#include "gui/widgets/MultiLineTextBox.h"

#include <QLabel>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Builders for the controls of the window tables: each takes its place and size in twips,
// relative to its parent, and gets the table's name as its object name.
namespace Controls {

// Names a control after its table row and hands it, with its place in twips within its parent, to
// its window's layout (TwipsLayout), which places it at the scale of the font in use.
template <class W> W *placed(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    FormLayout::setDesign(widget, QRect(left, top, width, height));
    widget->setGeometry(Twips::rect(left, top, width, height));
    return widget;
}

Frame *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
QLineEdit *textBox(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height);
MultiLineTextBox *multiLineTextBox(QWidget *parent, const char *name, MultiLineTextBox::ScrollBars scrollBars, int left,
    int top, int width, int height);
QPushButton *button(
    QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
QCheckBox *checkBox(
    QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
// A drop-down list whose text cannot be typed, holding the entries in the order given, with nothing
// selected.
QComboBox *dropDownList(
    QWidget *parent, const char *name, const QStringList &entries, int left, int top, int width, int height);
ColorLabel *colorLabel(
    QWidget *parent, const char *name, const QColor &color, int left, int top, int width, int height);

// A file name, path, pattern or piece of HTML as a control shows it: in a right-to-left window
// marked to read left to right, as typed (FileName::leftToRight); as it is otherwise.
QString leftToRightText(const QString &text);

} // namespace Controls
