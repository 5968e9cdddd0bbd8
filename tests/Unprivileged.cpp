/*
 * Runs test code without root's rights: as root, the account named nobody is looked up on each
 * call, may be given a folder, and a forked child switches to it for good before the body runs;
 * when not root, only the fork is left to do.
 */
#include "Unprivileged.h"

#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Unprivileged {

namespace {

const passwd *nobody()
{
    return ::getpwnam("nobody");
}

} // namespace

QString unavailableReason()
{
    if (::geteuid() != 0)
        return {};
    if (!nobody())
        return QStringLiteral("running as root and there is no user 'nobody' to drop to");
    return {};
}

bool prepareFolder(const QString &path)
{
    if (::geteuid() != 0)
        return true;
    const passwd *user = nobody();
    if (!user)
        return false;
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), user->pw_uid, user->pw_gid) == 0;
}

bool drop()
{
    if (::geteuid() != 0)
        return true;
    const passwd *user = nobody();
    // Groups go first, because once setuid has left root, setgroups and setgid are no longer
    // allowed.
    if (!user || ::setgroups(0, nullptr) != 0 || ::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0)
        return false;
    return ::setuid(0) != 0; // the rights must really be gone
}

int run(const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (!drop())
            ::_exit(120);
        ::_exit(body());
    }
    int status = 0;
    // A child killed by a signal gives -1; otherwise the body's result comes back, of which only
    // the low eight bits survive the exit.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace Unprivileged
