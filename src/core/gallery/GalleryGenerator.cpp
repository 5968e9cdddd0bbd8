#include "GalleryGenerator.h"

#include "GalleryPage.h"
#include "core/files/FileName.h"
#include "core/files/PageAppender.h"
#include "core/page/PageEncoding.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <climits>

namespace GalleryGenerator {

QList<Failure> run(const QString &destinationFolder, const QStringList &names,
    const std::function<QByteArray(const QString &name)> &pageFor, const std::function<bool(qsizetype done)> &carryOn)
{
    QList<Failure> failures;
    const QString folder = GalleryPage::pageFolder(destinationFolder);
    bool missing = false; // pages tend to come in runs of existing or of new files
    qsizetype done = 0;
    for (const QString &name : names) {
        const QString path = GalleryPage::pagePathIn(folder, name);
        // A page that begins its file declares its encoding; one appended after content is written
        // as it is, since what a file holds is never rewritten (see PageEncoding).
        const QByteArray page = pageFor(name);
        const PageAppender::Appended outcome
            = PageAppender::append(path, page, missing, PageEncoding::declarationFor(page));
        missing = outcome.created;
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
        ? QCoreApplication::translate("GalleryGenerator", "The page could not be written:")
        : QCoreApplication::translate("GalleryGenerator", "%1 of %2 pages could not be written:")
              .arg(failures.size())
              .arg(attempted);
    text += QLatin1Char('\n');
    const qsizetype listed = std::min(failures.size(), maxListed);
    for (qsizetype i = 0; i < listed; ++i) {
        const Failure &failure = failures.at(i);
        text += QLatin1Char('\n') + QDir::toNativeSeparators(FileName::shown(failure.pagePath)) + QLatin1String(": ")
            + failure.reason;
    }
    const qsizetype more = failures.size() - listed;
    // "%n" lets a language with more plural forms than English choose its own.
    if (more == 1)
        text += QStringLiteral("\n\n") + QCoreApplication::translate("GalleryGenerator", "and 1 more page.");
    else if (more > 1) {
        const int count = static_cast<int>(std::min<qsizetype>(more, INT_MAX));
        text += QStringLiteral("\n\n")
            + QCoreApplication::translate("GalleryGenerator", "and %n more pages.", nullptr, count);
    }
    return text;
}

} // namespace GalleryGenerator
