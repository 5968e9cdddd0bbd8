#pragma once

#include <QPlainTextEdit>

class QMimeData;

// A multi-line text box whose text holds CR LF between lines, as the HTML wants it; Enter starts
// a new line and Tab moves the focus on. Lines wrap at word boundaries, and a word longer than a
// line is broken where the line is full.
class MultiLineTextBox : public QPlainTextEdit {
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
