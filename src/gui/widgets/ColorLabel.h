#pragma once

#include <QColor>
#include <QLabel>

// A label that shows a colour in a thin border and reports clicks. The colour is the label's own
// state, kept through every change of font, style, palette or direction.
class ColorLabel : public QLabel {
    Q_OBJECT

public:
    explicit ColorLabel(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // A label that starts a command when clicked is offered to screen readers as a button.
    bool isPressable() const { return m_pressable; }
    void setPressable(bool pressable) { m_pressable = pressable; }

    // Does what a mouse click does: for a shortcut key or a screen reader's press action.
    void click() { emit clicked(); }

    // The key that clicks the label, as a screen reader should name it ("Ctrl+1").
    QString shortcutText() const { return m_shortcutText; }
    void setShortcutText(const QString &text) { m_shortcutText = text; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    bool m_pressed = false;
    bool m_pressable = false;
    QString m_shortcutText;
};
