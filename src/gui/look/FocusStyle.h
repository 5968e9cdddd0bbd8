#pragma once

#include <QProxyStyle>

// The user's style with a focus mark and edges that can be seen in every palette. Every control
// that takes the focus (buttons, text boxes, check boxes, drop-down lists, scroll bars, lists)
// shows it with a two-pixel mark just inside its edge, in the highlight colour where that stands
// out 3:1 from the window and the field, in the text colour otherwise. Every button, text box,
// list, drop-down, check box and slider (and a slider's thumb) gets an edge of at least 3:1
// against the window, mixed from the window and its text colour: solid when enabled, dashed and
// dimmer when disabled.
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
    // A multi-line box's frame is three pixels wide: its edge and the focus mark inside it.
    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

    // Whether the edges a style draws a shade darker than the window are too faint to see in
    // `palette` (a black or dark window).
    static bool edgesFaint(const QPalette &palette);

    // The contrast ratio of two colours, 1 (the same) to 21 (black and white).
    static double contrastRatio(const QColor &one, const QColor &other);
    // The colour of a control's edge in `palette`.
    static QColor edgeColor(const QPalette &palette, bool enabled);
    // The colour of the focus mark in `palette`.
    static QColor focusColor(const QPalette &palette);

    // An item list's frame is one pixel wide, so its focus mark continues one pixel into the list's
    // viewport; item lists call this after painting their items while they have the focus.
    static void drawViewportFocusMark(QWidget *viewport);

private:
    static void drawFocusMark(const QStyleOption *option, QPainter *painter);
    // The edge of a field where the base style's would vanish.
    static void drawEdge(const QStyleOption *option, QPainter *painter);
};
