/*
 * Lists the mounted volumes a user would recognise and finds the one that holds a path. mounted
 * filters QStorageInfo's list through recognisable, adds "/" when it is missing, sorts by root
 * path case-insensitively and drops repeated roots. A list set with setOverride replaces the whole
 * scan until it is reset to nullopt. rootOf picks the longest cleaned root that holds the cleaned
 * path.
 */
#include "Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>

QString Volume::label() const
{
    return name.isEmpty() ? rootPath : rootPath + QLatin1String(" [") + name + QLatin1Char(']');
}

namespace Volumes {

namespace {

std::optional<QList<Volume>> & override()
{
    // A function-local static, so every call shares one override; it holds a list only while a
    // test has set one.
    static std::optional<QList<Volume>> volumes;
    return volumes;
}

QString cleanFolder(const QString &path)
{
    return QDir::cleanPath(path);
}

// True when root is folder or one of its ancestors.
bool holds(const QString &root, const QString &folder)
{
    // A bare prefix is not enough, because "/media/st" is a prefix of "/media/stick". The match
    // counts when the paths are equal, when the root ends in "/" (as "/" does), or when the
    // folder's next character is "/".
    if (!folder.startsWith(root))
        return false;
    return folder.size() == root.size() || root.endsWith(QLatin1Char('/'))
        || folder.at(root.size()) == QLatin1Char('/');
}

bool recognisable(const QStorageInfo &volume)
{
    const QString root = volume.rootPath();
    // The root file system is kept whatever its type.
    if (root == QLatin1String("/"))
        return true;
    static const QSet<QByteArray> pseudoTypes { "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "debugfs",
        "securityfs", "pstore", "bpf", "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs", "autofs", "binfmt_misc",
        "efivarfs", "rpc_pipefs", "nsfs", "selinuxfs", "squashfs", "overlay", "nfsd" };
    const QByteArray type = volume.fileSystemType();
    if (pseudoTypes.contains(type))
        return false;
    // RAM disks are the system's working space; only /tmp is a place users save to.
    if ((type == "tmpfs" || type == "ramfs") && root != QLatin1String("/tmp"))
        return false;
    // A mount is dropped when it is one of these folders or lies below one, matched by whole path
    // parts: "/devices" does not start with "/dev/" and is kept.
    for (const char *system : { "/proc", "/sys", "/dev", "/run", "/var/run", "/var/lock", "/snap" }) {
        const QString prefix = QLatin1String(system);
        if (root == prefix || root.startsWith(prefix + QLatin1Char('/'))) {
            // Desktop systems mount removable media under /run/media/<user>.
            if (!root.startsWith(QLatin1String("/run/media/")))
                return false;
        }
    }
    // Containers bind single files such as /etc/hosts.
    return QFileInfo(root).isDir();
}

} // namespace

QList<Volume> mounted()
{
    if (override())
        return *override();
    QList<Volume> volumes;
    for (const QStorageInfo &info : QStorageInfo::mountedVolumes()) {
        if (info.isValid() && recognisable(info))
            volumes.append(Volume { info.rootPath(), info.name() });
    }
    // After a scan the list always holds "/", added without a label when the system did not report
    // it.
    if (std::none_of(
            volumes.cbegin(), volumes.cend(), [](const Volume &v) { return v.rootPath == QLatin1String("/"); }))
        volumes.append(Volume { QStringLiteral("/"), QString() });
    std::sort(volumes.begin(), volumes.end(),
        [](const Volume &a, const Volume &b) { return a.rootPath.compare(b.rootPath, Qt::CaseInsensitive) < 0; });
    // std::unique removes neighbouring entries with the same root path (operator== ignores the
    // name) and keeps the first of them.
    volumes.erase(std::unique(volumes.begin(), volumes.end()), volumes.end());
    return volumes;
}

void setOverride(std::optional<QList<Volume>> volumes)
{
    override() = std::move(volumes);
}

QString rootOf(const QString &path)
{
    // Both sides are cleaned, so a trailing "/" or a "." part does not stop a match.
    const QString folder = cleanFolder(path);
    QString best;
    for (const Volume &volume : mounted()) {
        const QString root = cleanFolder(volume.rootPath);
        // The longest root wins. For "/media/stick/pics", both "/" (1 character) and
        // "/media/stick" (12) hold it, so "/media/stick" is kept. The volume's own rootPath is
        // returned, not its cleaned form.
        if (holds(root, folder) && root.size() > cleanFolder(best).size())
            best = volume.rootPath;
    }
    return best;
}

} // namespace Volumes
