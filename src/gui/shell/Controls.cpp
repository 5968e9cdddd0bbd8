#include "Controls.h"

#include "Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <limits>

ColorLabel::ColorLabel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setPackedColor(0);
}

void ColorLabel::setPackedColor(int packed)
{
    m_packed = packed;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Controls::fromPacked(packed));
    // The border and the (absent) caption use the system's window-text colour.
    colors.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
    setPalette(colors);
}

void ColorLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QRect border = rect().adjusted(0, lineY, -2, -2);
    // An etched line: dark, with a light line beside it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);
    if (title().isEmpty())
        return;
    const int textWidth = metrics.horizontalAdvance(title());
    const QRect textRect(Twips::toPixels(90), 0, textWidth + 4, metrics.height());
    painter.fillRect(textRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, title());
}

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

namespace Controls {

Frame *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    return placed(new Frame(caption, parent), name, left, top, width, height);
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *label = placed(new QLabel(caption, parent), name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLineEdit *textBox(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *box = placed(new QLineEdit(text, parent), name, left, top, width, height);
    // No text box cuts what the user types or pastes (QLineEdit would stop at 32,767 characters).
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

MultiLineTextBox *multiLineTextBox(QWidget *parent, const char *name, MultiLineTextBox::ScrollBars scrollBars,
                                   int left, int top, int width, int height)
{
    return placed(new MultiLineTextBox(scrollBars, parent), name, left, top, width, height);
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                    int height)
{
    auto *button = placed(new QPushButton(caption, parent), name, left, top, width, height);
    // A focused button takes Enter, but no button is a window's default button.
    button->setAutoDefault(true);
    return button;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                    int height)
{
    return placed(new QCheckBox(caption, parent), name, left, top, width, height);
}

QComboBox *dropDownList(QWidget *parent, const char *name, const QStringList &entries, int left, int top, int width,
                        int height)
{
    auto *list = placed(new QComboBox(parent), name, left, top, width, height);
    list->setEditable(false);
    list->addItems(entries);
    list->setCurrentIndex(-1);
    return list;
}

ColorLabel *colorLabel(QWidget *parent, const char *name, int packed, int left, int top, int width, int height)
{
    auto *label = placed(new ColorLabel(parent), name, left, top, width, height);
    label->setPackedColor(packed);
    return label;
}

QColor fromPacked(int packed)
{
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

} // namespace Controls
