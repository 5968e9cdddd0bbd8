#pragma once

#include <QProxyStyle>

// The program's look with a focus mark that can be seen on every control: scroll bars, which the
// base style draws the same with and without the focus, drop-down lists and item lists, whose
// thin focus outline is hard to tell apart, get a two-pixel frame in the highlight colour.
class FocusStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit FocusStyle(QStyle *base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

    // An item list's frame is one pixel wide, so its focus mark continues one pixel into the list's
    // viewport; item lists call this after painting their items while they have the focus.
    static void drawViewportFocusMark(QWidget *viewport);

private:
    static void drawFocusMark(const QStyleOption *option, QPainter *painter);
};
