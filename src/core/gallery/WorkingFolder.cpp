/*
 * Keeps the chosen working folder and, for each volume, the last folder opened on it. moveTo
 * checks a folder with the system before taking it and then records it through remember. folderOn
 * answers with the current folder, the remembered one or the volume's root, and uses
 * Volumes::rootOf to match a folder to its volume.
 */
#include "WorkingFolder.h"

#include "Volumes.h"
#include "core/files/FileName.h"

#include <QDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

QString WorkingFolder::path() const
{
    return m_chosen.isEmpty() ? FileName::currentFolder() : m_chosen;
}

Outcome WorkingFolder::moveTo(const QString &folder)
{
    // What entering it would ask of the system: a folder, searchable by this user.
    const QByteArray encoded = FileName::toSystem(folder);
    // stat follows links, so a link to a folder is accepted. The errno from stat or access becomes
    // the outcome.
    struct stat info {};
    if (::stat(encoded.constData(), &info) != 0)
        return Outcome::systemError(errno);
    if (!S_ISDIR(info.st_mode))
        return Outcome::systemError(ENOTDIR);
    // X_OK on a folder asks for search permission, which is what entering it needs.
    if (::access(encoded.constData(), X_OK) != 0)
        return Outcome::systemError(errno);
    m_chosen = folder;
    remember(folder);
    return {};
}

QString WorkingFolder::folderOn(const QString &rootPath) const
{
    const QString current = path();
    if (!current.isEmpty() && Volumes::rootOf(current) == rootPath)
        return current;
    // Entries are keyed by the cleaned root, so a rootPath given with a trailing "/" still finds
    // its entry.
    const QString opened = m_opened.value(QDir::cleanPath(rootPath));
    return opened.isEmpty() ? rootPath : opened;
}

void WorkingFolder::remember(const QString &folder)
{
    const QString root = Volumes::rootOf(folder);
    // A folder that lies on no listed volume is not remembered.
    if (!root.isEmpty())
        m_opened.insert(QDir::cleanPath(root), folder);
}
