#pragma once

#include <QString>

#include <functional>

// Root ignores read-only permissions, so tests of read-only files and folders run their body in
// a child process as an unprivileged user. The folder handed to prepareFolder becomes that
// user's, so the child can make its own files there.
namespace Unprivileged {

// Empty when such a child can be run; otherwise why not, for QSKIP.
QString unavailableReason();

// Gives the folder to the unprivileged user (when running as root).
bool prepareFolder(const QString &path);

// Drops root's rights in this process for good (nothing to do when not root); false when that fails.
bool drop();

// Runs body in a child process without root's rights and returns its result (0 = passed);
// a crash or a failure to drop the rights gives -1.
int run(const std::function<int()> &body);

} // namespace Unprivileged
