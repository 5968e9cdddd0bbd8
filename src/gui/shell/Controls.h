#pragma once

#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMimeData;
class QPushButton;

// A label that shows a packed colour in a thin border and reports clicks.
class ColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ColorLabel(QWidget *parent = nullptr);

    int packedColor() const { return m_packed; }
    void setPackedColor(int packed);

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

private:
    int m_packed = 0;
    bool m_pressed = false;
    bool m_pressable = false;
    QString m_shortcutText;
};

// A frame with its caption set into the top border line, as the window tables draw it.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A multi-line text box whose text holds CR LF between lines, as the HTML wants it; Enter starts
// a new line and Tab moves the focus on. Lines wrap at word boundaries, and a word longer than a
// line is broken where the line is full.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class ScrollBars { None, Vertical };

    MultiLineTextBox(ScrollBars scrollBars, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    void chooseWrapping();
    void prepareFor(const QString &incoming);
};

// Builders for the controls of the window tables: each takes its place and size in twips,
// relative to its parent, and gets the table's name as its object name.
namespace Controls {

// Names a control after its table row and puts it at its place, in twips within its parent.
template <class W> W *placed(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(Twips::rect(left, top, width, height));
    return widget;
}

Frame *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
QLineEdit *textBox(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height);
MultiLineTextBox *multiLineTextBox(QWidget *parent, const char *name, MultiLineTextBox::ScrollBars scrollBars,
                                   int left, int top, int width, int height);
QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                    int height);
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                    int height);
// A drop-down list whose text cannot be typed, holding the entries in the order given, with nothing
// selected.
QComboBox *dropDownList(QWidget *parent, const char *name, const QStringList &entries, int left, int top, int width,
                        int height);
ColorLabel *colorLabel(QWidget *parent, const char *name, int packed, int left, int top, int width, int height);

// The colour a packed red + 256 * green + 65536 * blue stands for.
QColor fromPacked(int packed);

} // namespace Controls
