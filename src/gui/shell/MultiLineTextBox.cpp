#include "MultiLineTextBox.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

// A paragraph's user state: whether it holds a long run (unset, -1, counts as not).
constexpr int longMark = 1;

constexpr QTextOption::WrapMode usualWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;

} // namespace

MultiLineTextBox::MultiLineTextBox(ScrollBars scrollBars, QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(usualWrap);
    setVerticalScrollBarPolicy(scrollBars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document tells of a change before it lays the change out, so the wrap mode is settled first.
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineTextBox::contentsChanged);
}

// The document's own characters: toPlainText() would turn a no-break space into a blank.
QString MultiLineTextBox::text() const
{
    QString value = document()->toRawText();
    value.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return value;
}

void MultiLineTextBox::setText(const QString &text)
{
    QString value = text;
    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    value.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QString held = document()->toRawText();
    held.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (value != held)
        setPlainText(value);
}

// Shift+Enter starts a new line as Enter does: Qt would put a line separator (U+2028) into the
// paragraph, which the page would get as a character rather than a line break.
void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::InsertLineSeparator)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent enter(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
        event->isAutoRepeat(), event->count());
    QPlainTextEdit::keyPressEvent(&enter);
    event->setAccepted(enter.isAccepted());
}

bool MultiLineTextBox::markLong(QTextBlock block)
{
    bool isLong = false;
    if (block.length() - 1 > longRun) { // less the paragraph's end
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, block.text());
        qsizetype last = 0;
        for (qsizetype at = breaks.toNextBoundary(); at >= 0 && !isLong; at = breaks.toNextBoundary()) {
            isLong = at - last > longRun;
            last = at;
        }
    }
    block.setUserState(isLong ? longMark : 0);
    return isLong;
}

void MultiLineTextBox::contentsChanged(int position, int removed, int added)
{
    bool anyLong = false;
    bool shortened = removed > 0; // a removed paragraph may have been a long one
    for (QTextBlock block = document()->findBlock(position); block.isValid() && block.position() <= position + added;
         block = block.next()) {
        const bool wasLong = block.userState() == longMark;
        const bool isLong = markLong(block);
        anyLong = anyLong || isLong;
        shortened = shortened || (wasLong && !isLong);
    }
    if (anyLong) {
        wrapAnywhere(true);
    } else if (shortened && wordWrapMode() != usualWrap) {
        bool stillLong = false;
        for (QTextBlock block = document()->begin(); block.isValid() && !stillLong; block = block.next())
            stillLong = block.userState() == longMark;
        wrapAnywhere(stillLong);
    }
}

void MultiLineTextBox::wrapAnywhere(bool anywhere)
{
    const QTextOption::WrapMode mode = anywhere ? QTextOption::WrapAnywhere : usualWrap;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}
