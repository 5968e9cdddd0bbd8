#pragma once

#include <QValidator>

// Keeps a one-line text box holding what it shows. A line box draws a line break or a control
// character as a blank, or not at all, while its text would keep the character and hand it to the
// page (a NUL as a zero byte). So a pasted, dropped or set text has each line break (CR LF, CR,
// LF, U+2028, U+2029) turned into one blank and every other control character but Tab (C0, DEL,
// C1) left out. Typed text never holds one, and text without one passes untouched.
class OneLineText : public QValidator {
    Q_OBJECT

public:
    explicit OneLineText(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;

    // The text as a line box shows it; the same text where nothing needs changing.
    static QString shown(const QString &text);
};
