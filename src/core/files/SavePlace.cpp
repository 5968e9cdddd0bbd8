/*
 * Splits a save path into its folder and bare name, and opens that folder once. Folder keeps the
 * descriptor and the path text. The text joins names for messages and for the absolute path, and
 * each join avoids doubling the root's slash.
 */
#include "SavePlace.h"

#include "FileName.h"

#include <cerrno>
#include <fcntl.h>

int Folder::open(const QByteArray &folderPath)
{
    path = folderPath;
    fd.reset(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
#ifdef O_PATH
    // Only a refused read falls back to a path-only descriptor, which still serves as a base for
    // openat.
    if (!fd.isOpen() && errno == EACCES)
        fd.reset(::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
#endif
    return fd.isOpen() ? 0 : errno;
}

int Folder::openInside(const Folder &parent, const QByteArray &name)
{
    path = parent.path == "/" ? parent.path + name : parent.path + '/' + name;
    fd.reset(::openat(parent.fd.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return fd.isOpen() ? 0 : errno;
}

QString Folder::shown(const QByteArray &name) const
{
    if (name.isEmpty())
        return FileName::shown(FileName::fromSystem(path));
    return FileName::shown(FileName::fromSystem(path == "/" ? path + name : path + '/' + name));
}

int SavePlace::open(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    name = path.mid(slash + 1);
    if (name.isEmpty())
        return EISDIR;
    // "a.txt" gives folder ".", "/a.txt" gives "/", "d/a.txt" gives "d"; "d/" returns EISDIR
    // without opening.
    return folder.open(slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : path.left(slash));
}

QByteArray SavePlace::absolutePath() const
{
    QByteArray folderPath = folder.path;
    if (!folderPath.startsWith('/')) {
        const QByteArray current = FileName::toSystem(FileName::currentFolder());
        // A relative folder is joined to the current folder; "." is that folder itself.
        folderPath = folderPath == "." ? current : current + '/' + folderPath;
    }
    return folderPath.endsWith('/') ? folderPath + name : folderPath + '/' + name;
}
