#pragma once

#include <QByteArray>

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

// Files and folders named by their bytes, for names that are not UTF-8: Qt's own file classes
// decode such a name with a replacement character and then cannot find the file.
namespace RawNames {

inline bool create(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

// The file's bytes, or "(missing)" when it cannot be opened.
inline QByteArray read(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "(missing)";
    QByteArray bytes;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// Empties a folder when it goes out of scope, whatever its entries are called, so that the
// QTemporaryDir around it can go too.
class Cleanup {
public:
    explicit Cleanup(const QByteArray &folder)
        : m_folder(folder)
    {
    }
    ~Cleanup()
    {
        const auto remove = [](const char *path, const struct stat *, int, struct FTW *where) {
            return where->level == 0 ? 0 : ::remove(path);
        };
        ::nftw(m_folder.constData(), remove, 16, FTW_DEPTH | FTW_PHYS);
    }
    Cleanup(const Cleanup &) = delete;
    Cleanup &operator=(const Cleanup &) = delete;

private:
    QByteArray m_folder;
};

} // namespace RawNames
