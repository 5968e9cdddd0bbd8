#include "MultiLineTextBox.h"

#include "ControlCharacters.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>

namespace {

// A paragraph's user state: whether it holds a long run (unset, -1, counts as not).
constexpr int longMark = 1;

// A paragraph longer than this (in UTF-16 code units) keeps its glyphs between paints.
constexpr int cachedFrom = 16 * 1024;

constexpr QTextOption::WrapMode usualWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;

} // namespace

MultiLineTextBox::MultiLineTextBox(ScrollBars scrollBars, QWidget *parent)
    : QPlainTextEdit(parent)
{
    // A document of our own, to hear of each change before Qt's text control lays it out.
    auto *document = new QTextDocument(this);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    setDocument(document);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(usualWrap);
    setVerticalScrollBarPolicy(scrollBars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document tells of a change before it lays the change out, so the wrap mode is settled first.
    connect(document, &QTextDocument::contentsChange, this, &MultiLineTextBox::contentsChanged);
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

QString MultiLineTextBox::showable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (ControlCharacters::isCrOfCrLf(text, i))
            continue;
        if (ControlCharacters::isLineBreak(u))
            out += QLatin1Char('\n');
        else if (u == 0xFDD0 || u == 0xFDD1)
            out += QChar::ReplacementCharacter;
        else if (ControlCharacters::isLeftOut(u))
            continue;
        else
            out += text.at(i);
    }
    return out;
}

// Text an input method commits comes in as a paste does.
void MultiLineTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString shown = showable(commit);
    if (shown == commit) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(shown, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData shown;
    shown.setText(showable(source->text()));
    QPlainTextEdit::insertFromMimeData(&shown);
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
        // Qt drops a paragraph's shaped glyphs after each paint and shapes the whole paragraph
        // anew for the next, even when the caret's blink repaints a few pixels of it: with 1 MB
        // that is tens of milliseconds a blink. A long paragraph keeps them.
        block.layout()->setCacheEnabled(text.size() > cachedFrom);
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
