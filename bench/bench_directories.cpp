// The Directories dialog on a folder of 100,000 files: refilling the file list for
// "*.gif;*.jpg" as the dialog does when its image folder changes, up to the list's first paint,
// against the least work that gives the same names (readdir, a case-insensitive suffix test and
// a sort with a case-insensitive comparison). Then "&All" and "&None" through the real buttons,
// up to the repaint, on the ~66,000 entries and on ~33,000, to show they do not grow faster
// than the entries.

#include "BenchUtil.h"
#include "FindControl.h"
#include "PaintWatch.h"

#include "core/gallery/WorkingFolder.h"
#include "gui/gallery/FileList.h"
#include "gui/gallery/FolderList.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/look/AppLook.h"
#include "gui/window/MessageBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int refillRounds = 15;
constexpr int clickRounds = 31;

// files of each kind in turn: two of every three are images under "*.gif;*.jpg".
void makeFolder(const QString &folder, int files)
{
    static const char *const suffixes[] = { ".gif", ".jpg", ".GIF", ".JPG", ".png", ".txt" };
    QDir().mkpath(folder);
    const std::string base = folder.toStdString() + "/Image";
    for (int i = 0; i < files; ++i) {
        const std::string path = base + std::to_string(i * 7919 % files) + suffixes[i % 6];
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 || ::close(fd) != 0)
            std::abort();
    }
}

bool isImage(const char *name)
{
    const std::size_t length = std::strlen(name);
    return length >= 4
        && (::strcasecmp(name + length - 4, ".gif") == 0 || ::strcasecmp(name + length - 4, ".jpg") == 0);
}

std::vector<std::string> floorListing(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        std::abort();
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.' && entry->d_type == DT_REG && isImage(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
        [](const std::string &a, const std::string &b) { return ::strcasecmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

double allAndNone(frmDirectories *dialog, PaintWatch &watch)
{
    const auto start = bench::Clock::now();
    watch.arm();
    bench::control<QPushButton>(dialog, QStringLiteral("cmdAll"))->click();
    watch.wait();
    watch.arm();
    bench::control<QPushButton>(dialog, QStringLiteral("cmdNone"))->click();
    watch.wait();
    return bench::microsecondsSince(start);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppLook::apply(app);
    MessageBox::setHandler([](const MessageBox::Message &message) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.text));
        std::abort();
    });

    QTemporaryDir work;
    const QString big = work.filePath(QStringLiteral("big"));
    const QString half = work.filePath(QStringLiteral("half"));
    makeFolder(big, 100000);
    makeFolder(half, 50000);
    QDir::setCurrent(work.path());

    WorkingFolder workingFolder;
    const auto window = std::make_unique<frmDirectories>(workingFolder);
    frmDirectories *dialog = window.get();
    PaintWatch watch(bench::control<FileList>(dialog, QStringLiteral("filImg"))->viewport());
    watch.arm();
    dialog->show();
    watch.wait();

    // Open the big folder as the user would, then refill as its Change handler does.
    watch.arm();
    if (!bench::control<FolderList>(dialog, QStringLiteral("dirImg"))->setPath(big).ok)
        std::abort();
    watch.wait();
    const qsizetype bigEntries = bench::control<FileList>(dialog, QStringLiteral("filImg"))->count();
    const std::vector<std::string> expected = floorListing(big.toStdString());
    if (bigEntries != static_cast<qsizetype>(expected.size())) {
        std::fprintf(
            stderr, "the list holds %lld names, the floor %zu\n", static_cast<long long>(bigEntries), expected.size());
        return 1;
    }

    std::vector<double> ours, floor;
    const std::string bigPath = big.toStdString();
    for (int round = 0; round < refillRounds; ++round) {
        auto runOurs = [&] {
            const auto start = bench::Clock::now();
            watch.arm();
            emit bench::control<FolderList>(dialog, QStringLiteral("dirImg"))->pathChanged();
            watch.wait();
            ours.push_back(bench::microsecondsSince(start) / 1000.0);
        };
        auto runFloor = [&] {
            const auto start = bench::Clock::now();
            const std::vector<std::string> names = floorListing(bigPath);
            floor.push_back(bench::microsecondsSince(start) / 1000.0);
            if (names.size() != expected.size())
                std::abort();
        };
        if (round % 2 == 0) {
            runOurs();
            runFloor();
        } else {
            runFloor();
            runOurs();
        }
    }
    const double refill = bench::median(ours);
    bench::report("directories refill 100k files (to first paint)", refill, bench::median(floor), 2.0, "ms");

    // All and None on the full list and on one of half the entries, in alternating blocks.
    std::vector<double> clicksBig, clicksHalf;
    qsizetype halfEntries = 0;
    for (int block = 0; block < 3; ++block) {
        for (const QString &folder : { big, half }) {
            if (bench::control<FolderList>(dialog, QStringLiteral("dirImg"))->path() != folder) {
                watch.arm();
                if (!bench::control<FolderList>(dialog, QStringLiteral("dirImg"))->setPath(folder).ok)
                    std::abort();
                watch.wait();
            }
            if (folder == half)
                halfEntries = bench::control<FileList>(dialog, QStringLiteral("filImg"))->count();
            std::vector<double> &times = folder == big ? clicksBig : clicksHalf;
            for (int round = 0; round < clickRounds / 3 + 1; ++round)
                times.push_back(allAndNone(dialog, watch) / 1000.0);
        }
    }
    const double clicks = bench::median(clicksBig);
    const double clicksAtHalf = bench::median(clicksHalf);
    bench::report(QStringLiteral("directories all+none %1 entries (vs refill)").arg(bigEntries).toStdString(), clicks,
        refill, 0.1, "ms");
    std::printf("all+none growth %lldk->%lldk entries: %.2fx for %.2fx the entries (target <= 2.2x)\n",
        static_cast<long long>(halfEntries / 1000), static_cast<long long>(bigEntries / 1000), clicks / clicksAtHalf,
        static_cast<double>(bigEntries) / static_cast<double>(halfEntries));
    std::fflush(stdout);

    return 0;
}
