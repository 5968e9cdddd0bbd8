// The keywords box against a bare Qt plain text box with its default wrap, in one run: a paste of
// one paragraph into the empty box, then a key press at its end, each up to the box's repaint. The
// paragraph is 1 MB or 64 KB, without blanks (a pasted list without separators: one word) or with
// them (words of five letters and a blank). The goal is no key press over a second at 1 MB and one
// frame (16.7 ms at 60 Hz) at 64 KB.
//
// Then the idle cost: with a 1 MB paragraph in the focused box (its caret blinking) and no input,
// the CPU time (user and system, getrusage) the process takes over a few seconds, for both boxes.
//
// Each case runs in a child process of its own (this program with "--case" or "--idle"), which is
// stopped after a time limit: the bare box may take minutes for one paste.
//   bench_textbox [rounds [limit in seconds]]      3 rounds of each case, 60 s a child
//   bench_textbox idle [rounds]                    the idle cost only

#include "BenchUtil.h"
#include "PaintWatch.h"

#include "gui/look/AppLook.h"
#include "gui/widgets/MultiLineTextBox.h"
#include "gui/window/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QProcess>
#include <QTextBlock>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double oneFrame = 1000.0 / 60;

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

QString paragraph(qsizetype size, bool blanks)
{
    const QString unit = blanks ? QStringLiteral("velum ") : QStringLiteral("velumarkkeyword");
    return unit.repeated(size / unit.size() + 1).left(size);
}

// The keywords box's kind and size in `window`: ours, or a bare QPlainTextEdit set up as ours is.
QPlainTextEdit *keywordsBox(QWidget &window, bool ours)
{
    window.resize(Twips::size(8655, 5115));
    QPlainTextEdit *box
        = ours ? new MultiLineTextBox(MultiLineTextBox::ScrollBars::Vertical, &window) : new QPlainTextEdit(&window);
    box->setGeometry(Twips::rect(240, 720, 4215, 495));
    if (!ours) {
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return box;
}

// One case in this process: prints "<paste ms> <key ms>" for each round.
int runCase(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppLook::apply(app);
    const bool ours = QByteArray(argv[2]) == "ours";
    const qsizetype size = std::atoll(argv[3]);
    const bool blanks = QByteArray(argv[4]) == "blanks";
    const int rounds = std::atoi(argv[5]);
    const QString text = paragraph(size, blanks);
    QApplication::clipboard()->setText(text);

    QWidget window;
    QPlainTextEdit *box = keywordsBox(window, ours);
    window.show();
    box->setFocus();
    PaintWatch watch(box->viewport());
    QCoreApplication::processEvents();

    for (int round = 0; round < rounds; ++round) {
        box->clear();
        QCoreApplication::processEvents();
        auto start = bench::Clock::now();
        watch.arm();
        box->paste();
        watch.wait();
        const double paste = bench::microsecondsSince(start) / 1000.0;
        const double key = pressKey(box, watch, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        if (box->document()->firstBlock().length() != size + 2) // the letter and the paragraph's end
            std::abort();
        std::printf("%.3f %.3f\n", paste, key);
        std::fflush(stdout);
    }

    return 0;
}

double cpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

constexpr int idleSeconds = 5;

// The idle cost in this process: prints the CPU milliseconds of idleSeconds without input after
// a 1 MB paragraph is pasted into the focused box.
int runIdle(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppLook::apply(app);
    const bool ours = QByteArray(argv[2]) == "ours";
    const bool blanks = QByteArray(argv[3]) == "blanks";
    QApplication::clipboard()->setText(paragraph(1 << 20, blanks));

    QWidget window;
    QPlainTextEdit *box = keywordsBox(window, ours);
    window.show();
    window.activateWindow();
    box->setFocus();
    box->paste();
    // Settles first: the paste's layout and repaint are not idle time.
    QTimer::singleShot(1000, &app, [&] {
        if (!box->hasFocus())
            std::abort(); // no caret would blink
        const double start = cpuMilliseconds();
        QTimer::singleShot(idleSeconds * 1000, &app, [&, start] {
            rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            std::fprintf(stderr, "  (%s box, idle: peak memory %ld MB)\n", argv[2], usage.ru_maxrss / 1024);
            std::printf("%.1f\n", cpuMilliseconds() - start);
            std::fflush(stdout);
            app.quit();
        });
    });
    return app.exec();
}

struct Figures {
    bool finished = false;
    std::vector<double> paste;
    std::vector<double> key;
};

Figures measure(const char *program, const char *kind, qsizetype size, bool blanks, int rounds, int limitSeconds)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(program),
        { QStringLiteral("--case"), QString::fromLatin1(kind), QString::number(size),
            blanks ? QStringLiteral("blanks") : QStringLiteral("word"), QString::number(rounds) });
    Figures figures;
    if (!child.waitForFinished(limitSeconds * 1000)) {
        child.kill();
        child.waitForFinished();
        return figures;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> values = line.split(' ');
        if (values.size() == 2) {
            figures.paste.push_back(values[0].toDouble());
            figures.key.push_back(values[1].toDouble());
        }
    }
    figures.finished = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && !figures.key.empty();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 6 && QByteArray(argv[1]) == "--case")
        return runCase(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--idle")
        return runIdle(argc, argv);
    const bool idleOnly = argc > 1 && QByteArray(argv[1]) == "idle";
    const int rounds = argc > 1 + idleOnly ? std::atoi(argv[1 + idleOnly]) : 3;
    const int limit = argc > 2 + idleOnly ? std::atoi(argv[2 + idleOnly]) : 60;

    struct Case {
        const char *name;
        qsizetype size;
        bool blanks;
        double goal;
    };
    const Case cases[] = {
        { "1 MB without blanks", 1 << 20, false, 1000.0 },
        { "1 MB with blanks", 1 << 20, true, 1000.0 },
        { "64 KB without blanks", 64 << 10, false, oneFrame },
        { "64 KB with blanks", 64 << 10, true, oneFrame },
    };
    for (const Case &c : cases) {
        if (idleOnly)
            break;
        const Figures ours = measure(argv[0], "ours", c.size, c.blanks, rounds, limit);
        const Figures bare = measure(argv[0], "bare", c.size, c.blanks, 1, limit);
        if (!ours.finished) {
            std::printf("keywords box %s: did not finish within %d s\n", c.name, limit);
            continue;
        }
        std::printf("keywords box %s: paste %.1f ms, key press after it %.1f ms (medians of %d; goal <= %.1f ms "
                    "a key)\n",
            c.name, bench::median(ours.paste), bench::median(ours.key), rounds, c.goal);
        if (!bare.finished) {
            std::printf("bare Qt box %s: did not finish within %d s\n", c.name, limit);
        } else {
            const std::string name = std::string("keywords box ") + c.name;
            bench::report(
                name + " paste (to repaint)", bench::median(ours.paste), bench::median(bare.paste), 1.0, "ms");
            bench::report(
                name + " key press after it (to repaint)", bench::median(ours.key), bench::median(bare.key), 1.0, "ms");
        }
        std::fflush(stdout);
    }

    // The idle cost. The bare box takes minutes to lay out a megabyte without blanks, so it is
    // compared on the paragraph with blanks; ours is shown on both.
    for (const bool blanks : { true, false }) {
        std::vector<double> figures[2];
        for (int round = 0; round < rounds; ++round) {
            for (const int kind : { 0, 1 }) {
                if (kind == 1 && !blanks)
                    continue;
                QProcess child;
                child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                child.start(QString::fromLocal8Bit(argv[0]),
                    { QStringLiteral("--idle"), kind == 0 ? QStringLiteral("ours") : QStringLiteral("bare"),
                        blanks ? QStringLiteral("blanks") : QStringLiteral("word") });
                if (child.waitForFinished(limit * 1000) && child.exitCode() == 0) {
                    figures[kind].push_back(child.readAllStandardOutput().trimmed().toDouble());
                } else {
                    child.kill();
                    child.waitForFinished();
                }
            }
        }
        const char *name = blanks ? "1 MB with blanks" : "1 MB without blanks";
        if (figures[0].empty()) {
            std::printf("keywords box %s, idle: did not finish\n", name);
        } else if (figures[1].empty()) {
            std::printf("keywords box %s, idle: %.1f ms CPU in %d s (median of %zu)\n", name, bench::median(figures[0]),
                idleSeconds, figures[0].size());
        } else {
            bench::report(std::string("keywords box ") + name + ", idle CPU in " + std::to_string(idleSeconds) + " s",
                bench::median(figures[0]), bench::median(figures[1]), 1.0, "ms");
        }
        std::fflush(stdout);
    }
    return 0;
}
