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

namespace {

// A count for a plural form, which Qt takes as an int.
int countOf(qsizetype count)
{
    return static_cast<int>(std::min<qsizetype>(count, INT_MAX));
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
    // "%n" lets a language with more plural forms than English choose its own, and "%L" groups the
    // digits as the user's locale does.
    QString text;
    if (attempted == 1) {
        //: The first line of the failure list after a gallery run of one page; its path and the
        //: reason follow.
        text = QCoreApplication::translate("GalleryGenerator", "The page could not be written:");
    } else {
        //: The first line of the failure list after a gallery run of %1 pages (at least 2), of which
        //: %n could not be written; the pages' paths and reasons follow, one a line. %n is the number
        //: that the plural forms follow.
        text = QCoreApplication::translate(
            "GalleryGenerator", "%Ln of %L1 pages could not be written:", nullptr, countOf(failures.size()))
                   .arg(attempted);
    }
    text += QLatin1Char('\n');
    const qsizetype listed = std::min(failures.size(), maxListed);
    for (qsizetype i = 0; i < listed; ++i) {
        const Failure &failure = failures.at(i);
        //: One line of the list of pages that could not be written: %1 the page's path, %2 the reason
        //: (a sentence from the system, such as "No space left on device").
        text += QLatin1Char('\n')
            + QCoreApplication::translate("GalleryGenerator", "%1: %2")
                  .arg(FileName::leftToRight(QDir::toNativeSeparators(FileName::shown(failure.pagePath))),
                      failure.reason);
    }
    const qsizetype more = failures.size() - listed;
    if (more == 1) {
        //: Ends the failure list when one page more failed than it lists.
        text += QStringLiteral("\n\n") + QCoreApplication::translate("GalleryGenerator", "and 1 more page.");
    } else if (more > 1) {
        //: Ends the failure list when %n pages (at least 2) more failed than it lists.
        text += QStringLiteral("\n\n")
            + QCoreApplication::translate("GalleryGenerator", "and %Ln more pages.", nullptr, countOf(more));
    }
    return text;
}

} // namespace GalleryGenerator
