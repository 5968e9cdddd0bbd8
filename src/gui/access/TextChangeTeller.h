#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAccessibleEvent;
class QWidget;

// Workaround for Qt 6.4 (see TextFieldAccessible.h): tells screen readers how a text box's text
// and caret changed, in characters (code points) as readers count them. Qt's own text events for
// these boxes are held back: a line edit tells of texts it never held (a pasted text before its
// validator's correction, the text given to setText rather than the one kept), out of order, and
// none at all on undo; a plain text box tells of removed text with blanks; both count UTF-16 units.
//
// A teller hears of every change of the box's text, selection and caret, and once the box has
// settled (when control returns to the event loop, after every handler of the change has run) it
// compares what readers were last told with what the box holds and sends one event for the
// difference: a removal, an insertion, or both as one update, with the exact texts; then the new
// selection, if it changed, and the caret's new place, if it moved. So typing, pasting, dropping,
// undo and redo, Backspace over any character, a validator's correction and a colour field's
// range rule are each told once, in order, as the box ends up, and every caret move is told,
// with or without a selection.
//
// The copy of the text it compares with is made only while accessibility is on (a reader runs):
// when the box takes the focus, when a reader asks it anything, or at its first change, so a box
// costs nothing more while no reader runs.
class TextChangeTeller : public QObject {
    Q_OBJECT

public:
    // The box's teller, made at the first call; box is a QLineEdit or a QPlainTextEdit.
    static TextChangeTeller *of(QWidget *box);
    // The box's teller, or none.
    static TextChangeTeller *find(const QObject *box);

    // Starts keeping the text readers were told (from what the box holds now), if a reader runs.
    void keepText();
    bool keepsText() const { return m_keeping; }

    // Puts a handler in front of the platform's that holds back Qt's text and caret events for
    // boxes that have a teller. Done once, when accessibility is installed.
    static void holdQtEvents();

    // For tests, which run where Qt sends no accessibility events: every event a teller sends is
    // handed to recorder instead of the platform while one is set.
    using Recorder = std::function<void(QAccessibleEvent *event)>;
    static void setRecorder(Recorder recorder);

    // Whether a reader runs: Qt's accessibility is on (or a test records).
    static bool readerRuns();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TextChangeTeller(QWidget *box);
    ~TextChangeTeller() override;

    QString boxText() const;
    int caretUnits() const;
    std::pair<int, int> selectionUnits() const;
    // Something changed: tell readers once the box has settled.
    void changed();
    void tell();
    void tellText();
    void send(QAccessibleEvent *event);

    QWidget *m_box;
    bool m_keeping = false;
    // The text as readers were told it ("\n" between the lines of a plain text box).
    QString m_told;
    int m_caret = -1;
    std::pair<int, int> m_selection { -1, -1 };
    bool m_telling = false;
};
