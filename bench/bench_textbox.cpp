// The keywords box of the main window with 1 MB of text without a line break: a paste of it into
// the empty box, a key press at its end and one at its start (the whole paragraph wraps again),
// each up to the box's repaint, against the same in a bare Qt multi-line text box of the same kind,
// size and settings. The text is one word, as a pasted list without blanks is: that is where
// wrapping at word boundaries is costliest. The goal is an answer within two frames at 60 Hz.

#include "BenchUtil.h"
#include "PaintWatch.h"

#include "gui/main/frmVelumarkMain.h"
#include "gui/shell/AppLook.h"
#include "gui/shell/MultiLineTextBox.h"
#include "gui/shell/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <cstdlib>
#include <vector>

namespace {

constexpr int oursRounds = 5;

constexpr double twoFrames = 2000.0 / 60;

struct Times {
    double paste;
    double key;
    double keyAtStart;
};

// Sends one key press and release to the box and waits for its repaint.
double pressKey(QWidget *box, PaintWatch &watch, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    const auto start = bench::Clock::now();
    watch.arm();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
    watch.wait();
    return bench::microsecondsSince(start) / 1000.0;
}

qsizetype lengthOf(const QPlainTextEdit *box)
{
    return box->document()->characterCount() - 1; // less the closing separator
}

qsizetype lengthOf(const MultiLineTextBox *box)
{
    return box->toPlainText().size();
}

// Pastes the clipboard into the empty box, then types one letter at the end.
template <typename Box> Times pasteAndType(Box *box, PaintWatch &watch, qsizetype expectedLength)
{
    box->clear();
    QCoreApplication::processEvents();
    Times times {};
    auto start = bench::Clock::now();
    watch.arm();
    box->paste();
    watch.wait();
    times.paste = bench::microsecondsSince(start) / 1000.0;

    times.key = pressKey(box, watch, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    pressKey(box, watch, Qt::Key_Home, Qt::ControlModifier, QString());
    times.keyAtStart = pressKey(box, watch, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    if (lengthOf(box) != expectedLength + 2) // and the two letters
        std::abort();
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppLook::apply(app);

    QString text;
    text.reserve(1 << 20);
    while (text.size() < (1 << 20))
        text += QLatin1String("velumarkkeyword");
    text.truncate(1 << 20);
    QApplication::clipboard()->setText(text);

    frmVelumarkMain *main = new frmVelumarkMain;
    main->show();
    MultiLineTextBox *ours = main->txtKeywords;
    ours->setFocus();
    PaintWatch oursWatch(ours->viewport());

    // The same kind of box, with the same settings, in a window of its own.
    QWidget floorWindow;
    floorWindow.resize(main->size());
    auto *floor = new QPlainTextEdit(&floorWindow);
    floor->setGeometry(Twips::rect(120, 480, 4215, 495));
    floor->setTabChangesFocus(true);
    floor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    floor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    floor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    floorWindow.show();
    PaintWatch floorWatch(floor->viewport());
    QCoreApplication::processEvents();

    std::vector<double> oursPaste, oursKey, oursKeyAtStart;
    for (int round = 0; round < oursRounds; ++round) {
        const Times times = pasteAndType(ours, oursWatch, text.size());
        oursPaste.push_back(times.paste);
        oursKey.push_back(times.key);
        oursKeyAtStart.push_back(times.keyAtStart);
    }
    std::printf("keywords box 1 MB: paste %.1f ms, key press at the end %.1f ms, at the start %.1f ms "
                "(medians of %d; goal <= %.1f ms each)\n",
        bench::median(oursPaste), bench::median(oursKey), bench::median(oursKeyAtStart), oursRounds, twoFrames);
    std::fflush(stdout);
    // The bare box takes minutes a round; "0" as the first argument leaves it out.
    const int floorRounds = argc > 1 ? std::atoi(argv[1]) : 1;
    if (floorRounds <= 0)
        return 0;
    std::fprintf(stderr, "the bare box takes minutes a round\n");
    std::vector<double> floorPaste, floorKey, floorKeyAtStart;
    for (int round = 0; round < floorRounds; ++round) {
        const Times times = pasteAndType(floor, floorWatch, text.size());
        floorPaste.push_back(times.paste);
        floorKey.push_back(times.key);
        floorKeyAtStart.push_back(times.keyAtStart);
    }

    bench::report(
        "keywords box 1 MB paste (to repaint)", bench::median(oursPaste), bench::median(floorPaste), 1.0, "ms");
    bench::report(
        "keywords box key press after 1 MB (to repaint)", bench::median(oursKey), bench::median(floorKey), 1.0, "ms");
    bench::report("keywords box key press before 1 MB (to repaint)", bench::median(oursKeyAtStart),
        bench::median(floorKeyAtStart), 1.0, "ms");
    return 0;
}
