#include "GalleryGenerator.h"

#include "GalleryPage.h"
#include "core/files/FileName.h"
#include "core/files/PageAppender.h"
#include "core/page/PageEncoding.h"

#include <QDir>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#else
#include <QFileInfo>
#endif

#include <algorithm>

namespace GalleryGenerator {

namespace {

// Whether a page appended to path begins the file: there is no file yet, or an empty one.
bool beginsFile(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(FileName::toSystem(path).constData(), &info) != 0)
        return errno == ENOENT;
    return info.st_size == 0;
#else
    const QFileInfo info(path);
    return !info.exists() || info.size() == 0;
#endif
}

// The bytes to append: a page that is not all ASCII and begins the file declares that it is
// UTF-8. A page appended to a file that has content is written as it is: what a file holds is
// never rewritten, and a byte order mark further in would only be a stray character. Such a
// file declares what its first page declared, or nothing (a page from an earlier Generate that
// was all ASCII, or a file of the user's own in whatever encoding).
QByteArray bytesToAppend(const QString &path, QByteArray page)
{
    if (PageEncoding::isAscii(page) || !beginsFile(path))
        return page;
    return PageEncoding::declared(page);
}

} // namespace

QList<Failure> run(const QString &destinationFolder, const QStringList &names,
    const std::function<QByteArray(const QString &name)> &pageFor, const std::function<bool(qsizetype done)> &carryOn)
{
    QList<Failure> failures;
    const QString folder = GalleryPage::pageFolder(destinationFolder);
    bool missing = false; // pages tend to come in runs of existing or of new files
    qsizetype done = 0;
    for (const QString &name : names) {
        const QString path = GalleryPage::pagePathIn(folder, name);
        const Outcome outcome = PageAppender::append(path, bytesToAppend(path, pageFor(name)), missing);
        if (!outcome.ok)
            failures.append(Failure { path, outcome.reason });
        ++done;
        if (carryOn && !carryOn(done))
            break;
    }
    return failures;
}

QString failureReport(const QList<Failure> &failures, qsizetype attempted, qsizetype maxListed)
{
    QString text = attempted == 1
        ? QStringLiteral("The page could not be written:")
        : QStringLiteral("%1 of %2 pages could not be written:").arg(failures.size()).arg(attempted);
    text += QLatin1Char('\n');
    const qsizetype listed = std::min(failures.size(), maxListed);
    for (qsizetype i = 0; i < listed; ++i) {
        const Failure &failure = failures.at(i);
        text += QLatin1Char('\n') + QDir::toNativeSeparators(FileName::shown(failure.pagePath)) + QLatin1String(": ")
            + failure.reason;
    }
    const qsizetype more = failures.size() - listed;
    if (more == 1)
        text += QStringLiteral("\n\nand 1 more page.");
    else if (more > 1)
        text += QStringLiteral("\n\nand %1 more pages.").arg(more);
    return text;
}

} // namespace GalleryGenerator
