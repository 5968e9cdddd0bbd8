#pragma once

#include <QList>
#include <QString>

#include <optional>

// A volume as the drive lists show it: a mounted file system a user would recognise.
struct Volume {
    QString rootPath; // "/", "/media/stick"
    QString name; // the volume's label; may be empty

    // "/media/stick [STICK]", or the root path alone when there is no label.
    QString label() const;

    friend bool operator==(const Volume &a, const Volume &b) { return a.rootPath == b.rootPath; }
};

// The volumes of the machine. (Where a drive list set to one goes is the WorkingFolder's.)
namespace Volumes {

// Sorted by root path. Pseudo file systems (proc, sysfs, cgroups, RAM disks other than /tmp,
// snap images, mounts under /run) and mounts of single files are left out; the root is always
// there.
QList<Volume> mounted();

// Tests replace the machine's volumes; std::nullopt restores them.
void setOverride(std::optional<QList<Volume>> volumes);

// The root of the volume that holds path: the longest root that is path or one of its ancestors.
// Empty when no volume holds it.
QString rootOf(const QString &path);

} // namespace Volumes
