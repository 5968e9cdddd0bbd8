#include "MultiLineTextBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

MultiLineTextBox::MultiLineTextBox(ScrollBars scrollBars, QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(scrollBars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document announces a change before it lays the text out again, so the wrapping suits
    // the new text by the time the layout runs.
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineTextBox::chooseWrapping);
}

namespace {

// A word this long fills many lines of any box, and is broken wherever a line is full.
constexpr qsizetype longWord = 1000;

// True when no line may break within more than longWord characters of run.
bool unbrokenAtLength(QStringView run)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, run);
    qsizetype previous = 0;
    for (qsizetype next = breaks.toNextBoundary(); next >= 0; next = breaks.toNextBoundary()) {
        if (next - previous > longWord)
            return true;
        previous = next;
    }
    return false;
}

bool holdsLongWord(const QString &text)
{
    // A blank always lets a line break, so only runs without one are looked at closely; that
    // keeps the look cheap for ordinary text.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !(text.at(i).isSpace() && text.at(i).decompositionTag() != QChar::NoBreak))
            continue;
        if (i - runStart > longWord && unbrokenAtLength(QStringView(text).mid(runStart, i - runStart)))
            return true;
        runStart = i + 1;
    }
    return false;
}

} // namespace

// Wrapping at word boundaries measures a word to its end for every line it fills, which makes a
// long word cost its length squared: a 1 MB line without a break took minutes for each key
// press. Broken anywhere, such a word shows the same lines at a cost that grows with its length,
// so a box that holds one wraps that way until the word is gone; meanwhile the box's other words
// may be broken at a line's end too.
void MultiLineTextBox::chooseWrapping()
{
    bool longWordFound = false;
    for (QTextBlock block = document()->begin(); block.isValid() && !longWordFound; block = block.next())
        longWordFound = holdsLongWord(block.text());
    const QTextOption::WrapMode mode
        = longWordFound ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

// A paste or a new text that brings a long word switches the wrapping before it arrives, so the
// text is laid out once, not once each way.
void MultiLineTextBox::prepareFor(const QString &incoming)
{
    if (holdsLongWord(incoming))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        prepareFor(source->text());
    QPlainTextEdit::insertFromMimeData(source);
}

// Qt keeps "\n" between lines; the program's texts keep CR LF.
QString MultiLineTextBox::text() const
{
    QString value = toPlainText();
    value.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return value;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString value = text;
    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (value != toPlainText()) {
        prepareFor(value);
        setPlainText(value);
    }
}
