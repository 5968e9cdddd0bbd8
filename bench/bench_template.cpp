// A template file written over an existing file again and again: Velumark's compose-and-replace
// against the least work that replaces a file durably (temporary file, fdatasync, rename, fsync
// of the folder, without which a power cut can undo the rename).

#include "BenchUtil.h"

#include "core/files/FileSaver.h"
#include "core/page/TemplateComposer.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <fcntl.h>
#include <stdio.h>
#include <string>
#include <unistd.h>

namespace {

void floorReplace(const std::string &path, const std::string &temporary, const char *data, size_t size)
{
    // O_EXCL makes the open fail if the temporary is left over, and that failure aborts the run
    // rather than writing over it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // One write must take the whole page; a short write aborts rather than being retried.
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size) || ::fdatasync(fd) != 0 || ::close(fd) != 0
        || ::rename(temporary.c_str(), path.c_str()) != 0)
        std::abort();
    // The folder is everything before the last slash; its fsync makes the rename itself durable.
    const int folder = ::open(path.substr(0, path.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0)
        std::abort();
}

} // namespace

int main(int argc, char **argv)
{
    const int writes = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rounds = 10;
    // With the default 1000 writes, each of the 10 rounds times 100 and reports the average per
    // write.
    const int perRound = writes / rounds;

    QTemporaryDir dir;
    const QString oursPath = dir.filePath(QStringLiteral("ours.htm"));
    const std::string floorPath = dir.filePath(QStringLiteral("floor.htm")).toStdString();
    const std::string floorTemporary = floorPath + ".tmp";

    PageSettings settings;
    settings.title = QStringLiteral("Home");
    const std::string bytes = TemplateComposer::templateFileBytes(settings).toStdString();
    // Both files exist before timing, so every timed write replaces an existing file rather than
    // creating one.
    floorReplace(floorPath, floorTemporary, bytes.data(), bytes.size());
    FileSaver::replace(oursPath, QByteArray::fromStdString(bytes));

    std::vector<double> ours, floor;
    for (int round = 0; round < rounds; ++round) {
        auto start = bench::Clock::now();
        for (int i = 0; i < perRound; ++i) {
            // Ours composes the page anew on each write, from a fresh copy of the settings, so
            // composing counts in its cost while the floor reuses the bytes composed once.
            PageSettings page = settings;
            TemplateComposer::clearPlaceholderHref(page);
            if (!FileSaver::replace(oursPath, TemplateComposer::templateFileBytes(page)).ok)
                std::abort();
        }
        ours.push_back(bench::microsecondsSince(start) / perRound);

        start = bench::Clock::now();
        for (int i = 0; i < perRound; ++i)
            floorReplace(floorPath, floorTemporary, bytes.data(), bytes.size());
        floor.push_back(bench::microsecondsSince(start) / perRound);
    }
    // Medians over the rounds of the per-write averages; the target is ours at most 1.2 times the
    // floor.
    bench::report("template file replace (per write)", bench::median(ours), bench::median(floor), 1.2, "us");
    return 0;
}
