// Gallery Generate for 10,000 selected images: the Image Gallery Tool's Generate button, as the
// user presses it, against the least work that writes the same pages (open for appending, write,
// close). Each round writes fresh pages into an empty folder and then appends to them once more.

#include "BenchUtil.h"
#include "FindControl.h"

#include "core/gallery/GalleryPage.h"
#include "gui/gallery/FileList.h"
#include "gui/gallery/FolderList.h"
#include "gui/gallery/frmDirectories.h"
#include "gui/gallery/frmImageTool.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/window/Controls.h"
#include "gui/window/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int images = 10000;

// Three characters and ".gif" or ".jpg": seven, like cat.gif, so each page is 182 bytes.
std::string imageName(int i)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name;
    name += digits[i / (36 * 36) % 36];
    name += digits[i / 36 % 36];
    name += digits[i % 36];
    name += i % 2 ? ".jpg" : ".gif";
    return name;
}

void touch(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 || ::close(fd) != 0)
        std::abort();
}

// The floor: the same bytes under the same names, nothing but open, write and close.
struct Floor {
    std::string before; // the before text and its CR LF, as the tool writes it
    std::string after; // the after text and its CR LF
    std::vector<std::string> names;

    void generate(const std::string &folder) const
    {
        std::string path;
        std::string page;
        for (const std::string &name : names) {
            path.assign(folder).append("/").append(name, 0, name.size() - 3).append("htm");
            page.assign(before).append("<IMG SRC=\"images/").append(name).append("\">\r\n").append(after);
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
            if (fd < 0 || ::write(fd, page.data(), page.size()) != static_cast<ssize_t>(page.size())
                || ::close(fd) != 0)
                std::abort();
        }
    }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
    AppLook::apply(app);
    MessageBox::setHandler([](const MessageBox::Message &message) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.text));
        std::abort();
    });

    QTemporaryDir work;
    const QString imageFolder = work.filePath(QStringLiteral("images"));
    QDir().mkpath(imageFolder);
    Floor floor;
    for (int i = 0; i < images; ++i) {
        floor.names.push_back(imageName(i));
        touch((imageFolder + QLatin1Char('/')).toStdString() + floor.names.back());
    }
    QDir::setCurrent(imageFolder);

    // Title Home, folder text "images/", empty extra text: the worked example's page.
    const auto mainWindow = std::make_unique<frmVelumarkMain>();
    frmVelumarkMain *main = mainWindow.get();
    bench::control<QLineEdit>(main, QStringLiteral("txtTitle"))->setText(QStringLiteral("Home"));
    frmImageTool *tool = main->imageTool().get();
    bench::control<QLineEdit>(tool, QStringLiteral("txtDirectory"))->setText(QStringLiteral("images/"));
    frmDirectories *directories = main->directories().get();
    bench::control<QPushButton>(directories, QStringLiteral("cmdAll"))->click();
    if (bench::control<FileList>(directories, QStringLiteral("filImg"))->selectedRows().size() != images)
        std::abort();
    floor.before
        = (bench::control<MultiLineTextBox>(tool, QStringLiteral("txtBefore"))->text() + QStringLiteral("\r\n"))
              .toStdString();
    floor.after = (bench::control<MultiLineTextBox>(tool, QStringLiteral("txtAfter"))->text() + QStringLiteral("\r\n"))
                      .toStdString();

    std::vector<double> oursFresh, oursAppend, floorFresh, floorAppend;
    for (int round = 0; round < rounds; ++round) {
        const QString oursFolder = work.filePath(QStringLiteral("ours%1").arg(round));
        const QString floorFolder = work.filePath(QStringLiteral("floor%1").arg(round));
        QDir().mkpath(oursFolder);
        QDir().mkpath(floorFolder);
        if (!bench::control<FolderList>(directories, QStringLiteral("dirExport"))->setPath(oursFolder).ok)
            std::abort();

        auto runOurs = [&] {
            auto start = bench::Clock::now();
            bench::control<QPushButton>(tool, QStringLiteral("Command1"))->click();
            oursFresh.push_back(bench::microsecondsSince(start) / images);
            start = bench::Clock::now();
            bench::control<QPushButton>(tool, QStringLiteral("Command1"))->click();
            oursAppend.push_back(bench::microsecondsSince(start) / images);
        };
        auto runFloor = [&] {
            const std::string folder = floorFolder.toStdString();
            auto start = bench::Clock::now();
            floor.generate(folder);
            floorFresh.push_back(bench::microsecondsSince(start) / images);
            start = bench::Clock::now();
            floor.generate(folder);
            floorAppend.push_back(bench::microsecondsSince(start) / images);
        };
        // Alternate which goes first, so that neither always meets the other's writeback.
        if (round % 2 == 0) {
            runOurs();
            runFloor();
        } else {
            runFloor();
            runOurs();
        }

        if (round == 0) {
            // Both must have written the same thing: two copies of a 182-byte page each.
            for (int i : { 0, 1, images / 2, images - 1 }) {
                const QString page = QString::fromStdString(floor.names[i]).chopped(3) + QStringLiteral("htm");
                const QByteArray ours = readAll(oursFolder + QLatin1Char('/') + page);
                if (ours.size() != 2 * 182 || ours != readAll(floorFolder + QLatin1Char('/') + page)) {
                    std::fprintf(stderr, "pages differ: %s\n", qPrintable(page));
                    return 1;
                }
            }
        }
        QDir(oursFolder).removeRecursively();
        QDir(floorFolder).removeRecursively();
    }

    bench::report("gallery generate fresh (per page)", bench::median(oursFresh), bench::median(floorFresh), 1.3, "us");
    bench::report(
        "gallery generate append (per page)", bench::median(oursAppend), bench::median(floorAppend), 1.3, "us");
    return 0;
}
