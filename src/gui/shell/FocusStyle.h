#pragma once

#include <QProxyStyle>

// The user's style with a focus mark that can be seen on every control: scroll bars, which the
// base style draws the same with and without the focus, drop-down lists and item lists, whose
// thin focus outline is hard to tell apart, get a two-pixel frame in the highlight colour. In a
// dark or high-contrast palette, where the base style's edges (a shade darker than the window)
// vanish, every text box, list, drop-down, check box and slider gets an edge drawn from the
// palette's text colour: solid when enabled, dashed and dimmer when disabled.
class FocusStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit FocusStyle(QStyle *base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

    // Whether the edges a style draws a shade darker than the window are too faint to see in
    // `palette` (a black or dark window).
    static bool edgesFaint(const QPalette &palette);

    // An item list's frame is one pixel wide, so its focus mark continues one pixel into the list's
    // viewport; item lists call this after painting their items while they have the focus.
    static void drawViewportFocusMark(QWidget *viewport);

private:
    static void drawFocusMark(const QStyleOption *option, QPainter *painter);
    // The edge of a field where the base style's would vanish.
    static void drawEdge(const QStyleOption *option, QPainter *painter);
};
