#include "MessageBox.h"

#include "core/files/FileName.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {
std::function<void(const MessageBox::Message &)> &handler()
{
    static std::function<void(const MessageBox::Message &)> instance;
    return instance;
}

QString errorTitle()
{
    return QCoreApplication::translate("MessageBox", "Error Message");
}

// A path has no spaces to wrap at, so the box would grow as wide as it may and still cut it
// off. An invisible break opportunity after each folder separator, and within any longer run
// without one, lets a long path wrap inside a box of ordinary width. Only the shown text carries
// them: a copy of the message gets the text as it was given (ExactCopy).
QString wrappable(const QString &text)
{
    constexpr int longestRun = 30;
    const QChar breakHere(0x200B); // zero width space
    QString shown;
    shown.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        shown += c;
        if (c.isSpace()) {
            run = 0;
            continue;
        }
        ++run;
        // Never between the halves of a surrogate pair, nor before a combining mark.
        const bool joined = i + 1 < text.size() && (text.at(i + 1).isLowSurrogate() || text.at(i + 1).isMark());
        if (!joined && (c == QLatin1Char('/') || c == QLatin1Char('\\') || run >= longestRun)) {
            shown += breakHere;
            run = 0;
        }
    }
    return shown;
}

// Ctrl+C on a message box copies its title and its text exactly as given: a path copied from it is
// the path on disk, without the break opportunities or the shortening that only the shown text has.
class ExactCopy : public QObject {
public:
    ExactCopy(QMessageBox *box, const QString &text)
        : QObject(box)
        , m_text(text)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
            return false;
        const auto *box = static_cast<QMessageBox *>(watched);
        // Without the marks that make a path read left to right: they are for showing only.
        QGuiApplication::clipboard()->setText(
            box->windowTitle() + QStringLiteral("\n\n") + FileName::withoutDirectionMarks(m_text) + QLatin1Char('\n'));
        return true;
    }

private:
    QString m_text;
};

// Each line longer than keep characters shortened to its start and end around an ellipsis.
QString shortened(const QString &text, qsizetype keep)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.size() > keep)
            line = line.left(keep / 2) + QChar(0x2026) + line.right(keep / 2);
    }
    return lines.join(QLatin1Char('\n'));
}

// The box keeps to the screen: a text too tall for an ordinary width gets a wider box, and one
// too tall even then (a path of thousands of characters) is shown shortened in the middle of
// its long lines, whole under "Show Details...".
void fitToScreen(QMessageBox &box, const QString &text, QWidget *parent)
{
    QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!label || !screen)
        return;
    const QRect available = screen->availableGeometry();
    const QFontMetrics metrics(label->font());
    const int tallest = available.height() / 2;
    const auto heightAt = [&](int width, const QString &shown) {
        return metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, shown).height();
    };
    const auto widthAt = [&](int width, const QString &shown) {
        return metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, shown).width();
    };
    QString shown = wrappable(text);
    int width = std::min(500, available.width() / 2);
    // As wide as the box lets its text grow (its own rule), less its icon and margins.
    const int boxLimit = available.width() <= 1024 ? available.width() : std::min(available.width() - 480, 1000);
    const int widest = std::max(width, boxLimit - 150);
    while (heightAt(width, shown) > tallest && width < widest)
        width = std::min(widest, width + 100);
    if (heightAt(width, shown) > tallest) {
        box.setDetailedText(text);
        qsizetype keep = text.size();
        while (keep > 40 && heightAt(width, shown) > tallest) {
            keep = keep * 3 / 4;
            shown = wrappable(shortened(text, keep));
        }
    }
    box.setText(shown);
    // As wide as the text needs at that width, no wider: a short message gets a small box, its text
    // beside its icon in either direction.
    label->setMinimumWidth(std::min(width, widthAt(width, shown)));
}
} // namespace

std::unique_ptr<QMessageBox> MessageBox::create(
    QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    auto box = std::make_unique<QMessageBox>(icon, title, QString(), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    fitToScreen(*box, text, parent);
    new ExactCopy(box.get(), text);
    return box;
}

// Paths in a message may hold bytes of a name that is not UTF-8; they show as U+FFFD, as in the
// folder and file lists.
void MessageBox::show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    const QString readable = FileName::shown(text);
    if (handler()) {
        handler()(Message { icon, title, readable });
        return;
    }
    create(parent, icon, title, readable)->exec();
}

void MessageBox::error(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Warning, errorTitle(), text);
}

void MessageBox::failure(QWidget *parent, const QString &what, const QString &path, const QString &reason)
{
    //: A failure: %1 what failed ("The file could not be written"), %2 the path, %3 the reason.
    error(parent,
        QCoreApplication::translate("MessageBox", "%1:\n%2\n\n%3")
            .arg(what, FileName::leftToRight(QDir::toNativeSeparators(path)), reason));
}

void MessageBox::missingTitle(QWidget *parent)
{
    error(parent, QCoreApplication::translate("MessageBox", "Please add a title."));
}

void MessageBox::setHandler(std::function<void(const Message &)> newHandler)
{
    handler() = std::move(newHandler);
}
