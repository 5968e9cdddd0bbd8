/*
 * Builds form controls from twip coordinates: each function creates a widget under the given
 * parent, names it, places it through Twips::rect and returns it, the parent owning it as Qt
 * parents do.
 */
#include "ColorControls.h"

#include "HorizontalScrollBar.h"
#include "shell/Twips.h"

#include <QComboBox>
#include <QScrollBar>

namespace ColorControls {

QScrollBar *horizontalScrollBar(QWidget *parent, const char *name, int min, int max, int smallChange, int largeChange,
    int left, int top, int width, int height)
{
    auto *bar = new HorizontalScrollBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(Twips::rect(left, top, width, height));
    bar->setRange(min, max);
    bar->setSingleStep(smallChange);
    bar->setPageStep(largeChange);
    // Starting at min puts the thumb at the low end whatever the range is.
    bar->setValue(min);
    // StrongFocus lets the bar take focus both by Tab and by click.
    bar->setFocusPolicy(Qt::StrongFocus);
    // Scroll bars of a form have no context menu of their own.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    return bar;
}

QComboBox *dropDownList(
    QWidget *parent, const char *name, const QStringList &items, int left, int top, int width, int height)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(Twips::rect(left, top, width, height));
    list->setEditable(false);
    list->addItems(items);
    // Index -1 leaves the list showing no item until code selects one.
    list->setCurrentIndex(-1);
    return list;
}

} // namespace ColorControls
