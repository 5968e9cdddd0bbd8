#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Writes the pages of a Generate: one append per selected image, in list order. A page that
// cannot be written is rolled back and noted, and the remaining images are still processed.
namespace GalleryGenerator {

struct Failure {
    QString pagePath;
    QString reason;
};

// pageFor(name) gives the bytes of the page for one image; it is asked once per page, at the
// moment that page is written. carryOn, when given, is told after each page how many pages
// have been done; when it answers false the run ends there, every page so far complete.
QList<Failure> run(const QString &destinationFolder, const QStringList &names,
    const std::function<QByteArray(const QString &name)> &pageFor,
    const std::function<bool(qsizetype done)> &carryOn = {});

// The text of the one message after a Generate with failures: how many of how many pages
// failed, the first maxListed with their reasons, then how many more.
QString failureReport(const QList<Failure> &failures, qsizetype attempted, qsizetype maxListed = 20);

} // namespace GalleryGenerator
