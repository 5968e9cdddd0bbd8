#pragma once

class QScrollBar;
class QWidget;

// Builders for the colour dialog's own kinds of control, in the manner of Controls: place and
// size in twips relative to the parent, the table's name as object name.
namespace ColorControls {

// A horizontal scroll bar from min to max; small change for the arrows and arrow keys, large
// change for clicks on the track and the page keys. It takes the focus by Tab and by click.
QScrollBar *horizontalScrollBar(QWidget *parent, const char *name, int min, int max, int smallChange, int largeChange,
    int left, int top, int width, int height);

} // namespace ColorControls
