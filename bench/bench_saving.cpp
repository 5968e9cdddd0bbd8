// Saving, route by route: Generate File's save of a typical page and of a 1 MB page, by the
// rename route (a file with one name) and in place (a file with a second name, so its old bytes
// go to a backup first), and a gallery page appended to an existing page. Each against the least
// work that keeps the same promise: for the rename route a temporary file, fdatasync, rename and
// fsync of the folder; in place a synced, named copy of the old bytes, then the new bytes written
// over, cut, synced, and the copy removed; for an append that can be taken back even after a
// failed close, open, fstat (the old size), write, a second descriptor, close (bench_gallery
// compares the whole Generate with a bare open, write, close).

#include "BenchUtil.h"

#include "core/files/FileSaver.h"
#include "core/files/PageAppender.h"
#include "core/page/TemplateComposer.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

int folderOf(const std::string &path)
{
    return ::open(path.substr(0, path.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void fsyncFolder(const std::string &path)
{
    const int folder = folderOf(path);
    check(folder >= 0 && ::fsync(folder) == 0 && ::close(folder) == 0);
}

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        check(written > 0);
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void floorRename(const std::string &path, const QByteArray &page)
{
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    check(fd >= 0);
    writeAll(fd, page.constData(), size_t(page.size()));
    check(::fdatasync(fd) == 0 && ::close(fd) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0);
    fsyncFolder(path);
}

void floorInPlace(const std::string &path, const QByteArray &page)
{
    const std::string backup = path + ".velumark-backup";
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    const int copy = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    check(fd >= 0 && copy >= 0);
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        check(got >= 0);
        if (got == 0)
            break;
        writeAll(copy, buffer.data(), size_t(got));
    }
    check(::fdatasync(copy) == 0 && ::close(copy) == 0);
    fsyncFolder(path);
    check(::pwrite(fd, page.constData(), size_t(page.size()), 0) == page.size());
    check(::ftruncate(fd, page.size()) == 0 && ::fdatasync(fd) == 0 && ::close(fd) == 0);
    check(::unlink(backup.c_str()) == 0);
}

void floorAppend(const std::string &path, const QByteArray &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    check(fd >= 0 && ::fstat(fd, &info) == 0);
    writeAll(fd, bytes.constData(), size_t(bytes.size()));
    const int again = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    check(again >= 0 && ::close(fd) == 0 && ::close(again) == 0);
}

// Runs ours and the floor in turn, rounds times, each count times a round; the medians per call.
template <class Ours, class Floor>
void measure(const std::string &name, int rounds, int count, double target, Ours ours, Floor floor)
{
    std::vector<double> oursTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        auto start = bench::Clock::now();
        for (int i = 0; i < count; ++i)
            ours();
        oursTimes.push_back(bench::microsecondsSince(start) / count);
        start = bench::Clock::now();
        for (int i = 0; i < count; ++i)
            floor();
        floorTimes.push_back(bench::microsecondsSince(start) / count);
    }
    bench::report(name, bench::median(oursTimes), bench::median(floorTimes), target, "us");
}

} // namespace

int main(int argc, char **argv)
{
    // Saves per round for the typical page; the 1 MB page and the appends scale from it.
    const int count = argc > 1 ? std::atoi(argv[1]) : 50;
    constexpr int rounds = 10;

    // A typical page: a title, a description, a few keywords, a BASE HREF and the start colours.
    PageSettings typical;
    typical.title = QStringLiteral("Our Summer Fair");
    typical.description = QStringLiteral("Dates, directions and the programme of the village summer fair.");
    typical.keywords = QStringLiteral("fair, summer, village, programme, directions");
    typical.baseHref = QStringLiteral("http://example.org/fair/");
    PageSettings large = typical;
    large.keywords = QString(1 << 20, QLatin1Char('k'));
    const QByteArray typicalPage = TemplateComposer::templateFileBytes(typical);
    const QByteArray largePage = TemplateComposer::templateFileBytes(large);

    QTemporaryDir dir;
    check(dir.isValid());
    const auto prepare = [&](const QString &name, const QByteArray &page, bool secondName) {
        const std::string path = dir.filePath(name).toStdString();
        floorRename(path, page);
        if (secondName)
            check(::link(path.c_str(), (path + ".other").c_str()) == 0);
        return path;
    };
    struct Case {
        const char *name;
        const QByteArray *page;
        bool inPlace;
        int count;
    };
    const Case cases[] = {
        { "save, typical page, by rename (per save)", &typicalPage, false, count },
        { "save, typical page, in place with a backup (per save)", &typicalPage, true, count },
        { "save, 1 MB page, by rename (per save)", &largePage, false, std::max(1, count / 5) },
        { "save, 1 MB page, in place with a backup (per save)", &largePage, true, std::max(1, count / 5) },
    };
    int made = 0;
    for (const Case &c : cases) {
        const QString n = QString::number(made++);
        const std::string oursPath = prepare(QStringLiteral("ours") + n + QStringLiteral(".htm"), *c.page, c.inPlace);
        const std::string floorPath = prepare(QStringLiteral("floor") + n + QStringLiteral(".htm"), *c.page, c.inPlace);
        const QString ours = QString::fromStdString(oursPath);
        const QByteArray &page = *c.page;
        measure(
            c.name, rounds, c.count, 1.2, [&] { check(FileSaver::replace(ours, page).ok); },
            [&] { c.inPlace ? floorInPlace(floorPath, page) : floorRename(floorPath, page); });
    }

    // A gallery page (182 bytes, as the tool writes for cat.gif) appended to an existing page.
    const QByteArray galleryPage = QByteArray(180, 'g') + "\r\n";
    const std::string oursPage = prepare(QStringLiteral("gallery-ours.htm"), galleryPage, false);
    const std::string floorPage = prepare(QStringLiteral("gallery-floor.htm"), galleryPage, false);
    const QString oursGallery = QString::fromStdString(oursPage);
    measure(
        "gallery page appended (per page)", rounds, count * 20, 1.2,
        [&] { check(PageAppender::append(oursGallery, galleryPage, false).ok); },
        [&] { floorAppend(floorPage, galleryPage); });
    return 0;
}
