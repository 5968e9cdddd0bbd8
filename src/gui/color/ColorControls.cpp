#include "ColorControls.h"

#include "HorizontalScrollBar.h"
#include "gui/window/Controls.h"

namespace ColorControls {

QScrollBar *horizontalScrollBar(QWidget *parent, const char *name, int min, int max, int smallChange, int largeChange,
    int left, int top, int width, int height)
{
    auto *bar = Controls::placed(new HorizontalScrollBar(parent), name, left, top, width, height);
    bar->setRange(min, max);
    bar->setSingleStep(smallChange);
    bar->setPageStep(largeChange);
    bar->setValue(min);
    bar->setFocusPolicy(Qt::StrongFocus);
    // Scroll bars of a form have no context menu of their own.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    return bar;
}

} // namespace ColorControls
