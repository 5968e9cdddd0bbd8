/*
 * Keeps, for each QLineEdit or QPlainTextEdit with a teller, a copy of the text readers were last
 * told, and turns each burst of text, selection and caret changes into accessibility events
 * counted in code points. The handler that holdQtEvents installs drops Qt's own text and caret
 * events for boxes whose teller keeps text. Events a teller sends pass because the flag telling is
 * set while it sends. Each signal of the box calls changed, which queues at most one tell; tell
 * compares the kept copy with the box and sends the difference, then the selection and the caret.
 */
#include "TextChangeTeller.h"

#include "TextBoundaries.h"
#include "TextFieldAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// Box-to-teller map; the constructor fills it and the destructor empties it.
QHash<const QObject *, TextChangeTeller *> &tellers()
{
    static QHash<const QObject *, TextChangeTeller *> all;
    return all;
}

TextChangeTeller::Recorder &recorder()
{
    static TextChangeTeller::Recorder theRecorder;
    return theRecorder;
}

// Whether a teller is sending, so its own events pass.
bool telling = false;
// The handler before ours: none, which passes events on to the platform (the AT-SPI bridge).
QAccessible::UpdateHandler previousHandler = nullptr;

// Without the swap, updateAccessibility would reach holdBack again and loop; with no handler
// installed, Qt hands the event to the platform.
void passOn(QAccessibleEvent *event)
{
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // No handler means the platform's: step aside while it hears this one.
    QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

void holdBack(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        // A box whose teller keeps no copy yet still gets Qt's events, since there is nothing to
        // compare against.
        if (!telling) {
            const TextChangeTeller *teller = TextChangeTeller::find(event->object());
            if (teller && teller->keepsText())
                return;
        }
        break;
    default:
        break;
    }
    passOn(event);
}

} // namespace

TextChangeTeller *TextChangeTeller::of(QWidget *box)
{
    if (TextChangeTeller *teller = find(box))
        return teller;
    return new TextChangeTeller(box);
}

TextChangeTeller *TextChangeTeller::find(const QObject *box)
{
    return box ? tellers().value(box) : nullptr;
}

void TextChangeTeller::holdQtEvents()
{
    // A second install would make previousHandler holdBack itself, so passOn would recurse.
    static bool holding = false;
    if (holding)
        return;
    holding = true;
    previousHandler = QAccessible::installUpdateHandler(holdBack);
}

void TextChangeTeller::setRecorder(Recorder theRecorder)
{
    recorder() = std::move(theRecorder);
}

bool TextChangeTeller::readerRuns()
{
    return QAccessible::isActive() || recorder();
}

bool TextChangeTeller::eventFilter(QObject *watched, QEvent *event)
{
    // Focus only starts keeping; the event is never consumed.
    if (event->type() == QEvent::FocusIn && !m_keeping)
        keepText();
    return QObject::eventFilter(watched, event);
}

TextChangeTeller::TextChangeTeller(QWidget *box)
    : QObject(box)
    , m_box(box)
{
    // The teller is the box's child, so it dies with the box and leaves the map then.
    tellers().insert(box, this);
    box->installEventFilter(this);
    // Other widget types get no signals; the helpers below cast anything that is not a line edit
    // to QPlainTextEdit.
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        connect(line, &QLineEdit::textChanged, this, &TextChangeTeller::changed);
        connect(line, &QLineEdit::selectionChanged, this, &TextChangeTeller::changed);
        connect(line, &QLineEdit::cursorPositionChanged, this, &TextChangeTeller::changed);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        connect(plain, &QPlainTextEdit::textChanged, this, &TextChangeTeller::changed);
        connect(plain, &QPlainTextEdit::selectionChanged, this, &TextChangeTeller::changed);
        connect(plain, &QPlainTextEdit::cursorPositionChanged, this, &TextChangeTeller::changed);
    }
}

TextChangeTeller::~TextChangeTeller()
{
    tellers().remove(m_box);
}

void TextChangeTeller::keepText()
{
    if (m_keeping || !readerRuns())
        return;
    m_keeping = true;
    m_told = boxText();
    m_caret = TextBoundaries::toCharacters(m_told, caretUnits());
    const auto [start, end] = selectionUnits();
    m_selection = { TextBoundaries::toCharacters(m_told, start), TextBoundaries::toCharacters(m_told, end) };
}

QString TextChangeTeller::boxText() const
{
    if (auto *line = qobject_cast<QLineEdit *>(m_box))
        return line->echoMode() == QLineEdit::Normal ? line->text() : QString();
    return TextFieldAccessible::plainText(static_cast<QPlainTextEdit *>(m_box));
}

int TextChangeTeller::caretUnits() const
{
    if (auto *line = qobject_cast<QLineEdit *>(m_box))
        return line->cursorPosition();
    return static_cast<QPlainTextEdit *>(m_box)->textCursor().position();
}

std::pair<int, int> TextChangeTeller::selectionUnits() const
{
    if (auto *line = qobject_cast<QLineEdit *>(m_box)) {
        if (!line->hasSelectedText())
            return { line->cursorPosition(), line->cursorPosition() };
        return { line->selectionStart(), line->selectionEnd() };
    }
    const QTextCursor cursor = static_cast<QPlainTextEdit *>(m_box)->textCursor();
    return { cursor.selectionStart(), cursor.selectionEnd() };
}

void TextChangeTeller::send(QAccessibleEvent *event)
{
    if (recorder()) {
        recorder()(event);
        return;
    }
    // Set only around this call, so holdBack passes exactly the teller's own events.
    telling = true;
    QAccessible::updateAccessibility(event);
    telling = false;
}

void TextChangeTeller::changed()
{
    // A tell is already queued, so the rest of the burst folds into it; a paste's text and caret
    // signals give one tell.
    if (m_telling)
        return;
    if (!m_keeping) {
        // A reader came while the box was not looked at: it is told from now on.
        keepText();
        return;
    }
    m_telling = true;
    // Queued, it runs after every handler of the change, such as a validator's correction.
    QMetaObject::invokeMethod(this, &TextChangeTeller::tell, Qt::QueuedConnection);
}

void TextChangeTeller::tell()
{
    // Cleared first, so a change made while telling queues a new tell.
    m_telling = false;
    tellText();
    // tellText has just made m_told the current text, so offsets are counted against it.
    const int caret = TextBoundaries::toCharacters(m_told, caretUnits());
    const auto [start, end] = selectionUnits();
    const std::pair<int, int> selection { TextBoundaries::toCharacters(m_told, start),
        TextBoundaries::toCharacters(m_told, end) };
    // A moving empty selection is told as a caret move only: (3,3) to (4,4) sends no selection
    // event, (3,3) to (3,5) sends one.
    if (selection != m_selection && (selection.first != selection.second || m_selection.first != m_selection.second)) {
        QAccessibleTextSelectionEvent event(m_box, selection.first, selection.second);
        send(&event);
    }
    m_selection = selection;
    if (caret != m_caret) {
        m_caret = caret;
        QAccessibleTextCursorEvent event(m_box, caret);
        send(&event);
    }
}

void TextChangeTeller::tellText()
{
    const QString now = boxText();
    const qsizetype told = m_told.size();
    const qsizetype held = now.size();
    // Common prefix, then a common suffix that may not overlap it. For "abcd" becoming "abXd":
    // start 2, same 1, removed "c", added "X", an update at 2.
    qsizetype start = 0;
    while (start < told && start < held && m_told[start] == now[start])
        ++start;
    // A change never begins or ends inside a surrogate pair.
    if (start > 0 && m_told[start - 1].isHighSurrogate())
        --start;
    qsizetype same = 0;
    while (same < told - start && same < held - start && m_told[told - 1 - same] == now[held - 1 - same])
        ++same;
    // now[held - same] is the suffix's first unit; a low surrogate there means the suffix would
    // split a pair.
    if (same > 0 && now[held - same].isLowSurrogate())
        --same;
    const QString removed = m_told.mid(start, told - start - same);
    const QString added = now.mid(start, held - start - same);
    // The prefix is equal in both texts, so counting in the old one gives the same position.
    const int position = TextBoundaries::toCharacters(m_told, int(start));
    m_told = now;
    if (removed.isEmpty() && added.isEmpty())
        return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(m_box, position, added);
        send(&event);
    } else if (added.isEmpty()) {
        QAccessibleTextRemoveEvent event(m_box, position, removed);
        send(&event);
    } else {
        QAccessibleTextUpdateEvent event(m_box, position, removed, added);
        send(&event);
    }
    if (TextFieldAccessible::holdsNumber(m_box)) {
        // A text that is not a number gives 0.
        QAccessibleValueChangeEvent event(m_box, m_told.trimmed().toDouble());
        send(&event);
    }
}
