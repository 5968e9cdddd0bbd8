#include "MultiLineTextBox.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>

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

void MultiLineTextBox::contentsChanged(int position, int removed, int added)
{
    // A run that an edit makes long passes through the edit, so only the edit and a run's length
    // either side of it are read. A paragraph that held a long run is read whole when that run
    // may have gone, as may a paragraph that a deletion joined to another.
    const bool mayHaveShrunk = removed > 0 && wordWrapMode() != usualWrap;
    bool anyLong = false;
    bool shortened = removed > 0; // a removed paragraph may have held a long run
    for (QTextBlock block = document()->findBlock(position); block.isValid() && block.position() <= position + added;
         block = block.next()) {
        const int start = std::max(block.position(), position - longRun - 1);
        const int end = std::min(block.position() + block.length() - 1, position + added + longRun + 1);
        const QString text = block.text();
        const bool wasLong = block.userState() == longMark;
        bool isLong = holdsLongRun(QStringView(text).mid(start - block.position(), end - start));
        if (!isLong && (wasLong || mayHaveShrunk) && text.size() > longRun)
            isLong = holdsLongRun(text);
        block.setUserState(isLong ? longMark : 0);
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

bool MultiLineTextBox::holdsLongRun(QStringView text)
{
    if (text.size() <= longRun)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at - last > longRun)
            return true;
        last = at;
    }
    return false;
}

void MultiLineTextBox::wrapAnywhere(bool anywhere)
{
    const QTextOption::WrapMode mode = anywhere ? QTextOption::WrapAnywhere : usualWrap;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}
