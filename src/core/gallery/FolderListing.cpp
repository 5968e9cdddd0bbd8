#include "FolderListing.h"

#include "core/files/FileName.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace FolderListing {

namespace {

enum class Kind { Files, Folders };

// One pass of readdir: the entry's type mostly comes with it, so only links and file systems
// that do not report types cost a stat.
Result read(const QString &folder, Kind kind, const FilePattern *pattern)
{
    Result result;
    DIR *dir = ::opendir(FileName::toSystem(folder).constData());
    if (!dir) {
        result.outcome = Outcome::systemError(errno);
        return result;
    }
    const int dirFd = ::dirfd(dir);
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                result.outcome = Outcome::systemError(errno);
            break;
        }
        // Hidden entries, "." and ".." all begin with a dot.
        if (entry->d_name[0] == '.')
            continue;
        // The cheap tests first: the type that readdir reports, then the name; a stat only for
        // links and for file systems that report no type.
        const unsigned char type = entry->d_type;
        const bool knownType = type == DT_REG || type == DT_DIR;
        if (knownType && (type == DT_DIR) != (kind == Kind::Folders))
            continue;
        if (!knownType && type != DT_LNK && type != DT_UNKNOWN)
            continue; // devices, pipes, sockets
        // Most names are decided by their last bytes, and most of those that do not match are
        // never decoded.
        const std::size_t length = std::strlen(entry->d_name);
        const FilePattern::Verdict verdict
            = pattern ? pattern->quickVerdict(entry->d_name, length) : FilePattern::Verdict::Yes;
        if (verdict == FilePattern::Verdict::No)
            continue;
        QString name = FileName::fromSystem(entry->d_name, static_cast<qsizetype>(length));
        if (verdict == FilePattern::Verdict::Unknown && !pattern->matches(name))
            continue;
        if (!knownType) {
            struct stat info;
            if (::fstatat(dirFd, entry->d_name, &info, 0) != 0)
                continue; // a broken link
            if ((kind == Kind::Files && !S_ISREG(info.st_mode)) || (kind == Kind::Folders && !S_ISDIR(info.st_mode)))
                continue;
        }
        result.names.append(std::move(name));
    }
    ::closedir(dir);
    if (!result.outcome.ok)
        result.names.clear();
    return result;
}

} // namespace

Result files(const QString &folder, const FilePattern &pattern)
{
    Result result = read(folder, Kind::Files, &pattern);
    sortNames(result.names);
    return result;
}

Result subfolders(const QString &folder)
{
    Result result = read(folder, Kind::Folders, nullptr);
    sortNames(result.names);
    return result;
}

void sortNames(QStringList &names)
{
    // Sorting tens of thousands of names is mostly comparing them, so each comparison is one
    // memcmp over one sort key per name, laid out once in one buffer: the case-folded name, a
    // zero terminator, then the name itself, all as big-endian UTF-16, whose byte order is the
    // order of the UTF-16 code units. The terminator sorts a key before every longer key that
    // begins with it, and equal keys go on to compare the exact names.
    const qsizetype count = names.size();
    qsizetype total = 0;
    for (const QString &name : names)
        total += 4 * name.size() + 2;
    std::string buffer(static_cast<std::size_t>(total), '\0');
    char *out = buffer.data();
    const auto put = [&out](char16_t c) {
        *out++ = static_cast<char>(c >> 8);
        *out++ = static_cast<char>(c & 0xff);
    };

    struct Entry {
        std::uint32_t offset;
        std::uint32_t size;
        std::uint32_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const QString &name = names.at(i);
        const char *start = out;
        const bool ascii = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii) {
            // Case folding changes nothing in ASCII but A to Z.
            for (const QChar c : name)
                put(c.unicode() >= 'A' && c.unicode() <= 'Z' ? c.unicode() + ('a' - 'A') : c.unicode());
        } else {
            for (const QChar c : name.toCaseFolded())
                put(c.unicode());
        }
        put(0);
        for (const QChar c : name)
            put(c.unicode());
        entries.push_back(Entry { static_cast<std::uint32_t>(start - buffer.data()),
            static_cast<std::uint32_t>(out - start), static_cast<std::uint32_t>(i) });
    }

    const char *keys = buffer.data();
    std::sort(entries.begin(), entries.end(), [keys](const Entry &a, const Entry &b) {
        const int order = std::memcmp(keys + a.offset, keys + b.offset, std::min(a.size, b.size));
        return order != 0 ? order < 0 : a.size < b.size;
    });
    QStringList sorted;
    sorted.reserve(count);
    for (const Entry &entry : entries)
        sorted.append(std::move(names[entry.index]));
    names = std::move(sorted);
}

} // namespace FolderListing
