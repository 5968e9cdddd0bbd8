/*
 * Lists a folder's files that match a semicolon-separated list of wildcard patterns, or lists its
 * subfolders, and sorts the names without regard to case. FilePattern sorts each pattern into one
 * of three tests, cheapest first. read walks the folder once and filters entries by type and by
 * pattern. files and subfolders add the sort. On Unix, a listing that fails part way gives back
 * its reason and no names.
 */
#include "FolderListing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

// Example: " *.JPG; ;x?.png" splits into three parts. The blank middle part is empty after
// trimming and is dropped. "*.JPG" becomes the suffix ".JPG", and "x?.png" becomes a
// case-insensitive expression.
FilePattern::FilePattern(const QString &patternList)
{
    const QStringList parts = patternList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        // The key takes every part, "*" included. It is folded, then sorted and deduplicated, so
        // lists that differ only in order, case or repeats give the same key.
        m_key.append(part.toCaseFolded());
        // Either form matches any name, even one with no dot, so no other test for this pattern is
        // needed.
        if (part == QLatin1String("*") || part == QLatin1String("*.*")) {
            m_all = true;
            continue;
        }
        const QString rest = part.mid(1);
        // A leading star with no other wildcard makes the rest a plain suffix test, which needs no
        // expression match.
        if (part.startsWith(QLatin1Char('*')) && !rest.contains(QLatin1Char('*')) && !rest.contains(QLatin1Char('?'))
            && !rest.contains(QLatin1Char('['))) {
            m_suffixes.append(rest);
            continue;
        }
        m_expressions.emplace_back(
            QRegularExpression::wildcardToRegularExpression(part), QRegularExpression::CaseInsensitiveOption);
    }
    m_key.sort();
    m_key.removeDuplicates();
}

// Tests run cheapest first: match-all, then suffixes compared without case, then the expressions.
// One hit is enough, and a list that held no patterns matches nothing.
bool FilePattern::matches(const QString &name) const
{
    if (m_all)
        return true;
    for (const QString &suffix : m_suffixes) {
        if (name.size() >= suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    for (const QRegularExpression &expression : m_expressions) {
        if (expression.match(name).hasMatch())
            return true;
    }
    return false;
}

namespace FolderListing {

namespace {

enum class Kind { Files, Folders };

#ifdef Q_OS_UNIX

// One pass of readdir: the entry's type mostly comes with it, so only links and file systems
// that do not report types cost a stat.
Result read(const QString &folder, Kind kind, const FilePattern *pattern)
{
    Result result;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        result.outcome = Outcome::failure(QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    const int dirFd = ::dirfd(dir);
    for (;;) {
        // readdir returns null both at the end and on an error. Clearing errno first means only a
        // real error leaves it set.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0)
                result.outcome = Outcome::failure(QString::fromLocal8Bit(std::strerror(errno)));
            break;
        }
        // Hidden entries, "." and ".." all begin with a dot.
        if (entry->d_name[0] == '.')
            continue;
        // The cheap tests first: the type that readdir reports, then the name; a stat only for
        // links and for file systems that report no type.
        const unsigned char type = entry->d_type;
        const bool knownType = type == DT_REG || type == DT_DIR;
        // A regular file or folder of the wrong kind is dropped here, without a stat.
        if (knownType && (type == DT_DIR) != (kind == Kind::Folders))
            continue;
        if (!knownType && type != DT_LNK && type != DT_UNKNOWN)
            continue; // devices, pipes, sockets
        QString name = QFile::decodeName(entry->d_name);
        // The name test comes before the stat, so links and untyped entries that do not match cost
        // no system call.
        if (pattern && !pattern->matches(name))
            continue;
        if (!knownType) {
            struct stat info;
            // With flags 0, fstatat follows a link, so a link counts as the file or folder it
            // points at. The name is looked up relative to dirFd, so it needs no full path.
            if (::fstatat(dirFd, entry->d_name, &info, 0) != 0)
                continue; // a broken link
            if ((kind == Kind::Files && !S_ISREG(info.st_mode)) || (kind == Kind::Folders && !S_ISDIR(info.st_mode)))
                continue;
        }
        result.names.append(std::move(name));
    }
    ::closedir(dir);
    // On a read error the names found so far are dropped, so the caller gets either the whole
    // listing or none of it.
    if (!result.outcome.ok)
        result.names.clear();
    return result;
}

#else

Result read(const QString &folder, Kind kind, const FilePattern *pattern)
{
    Result result;
    const QDir dir(folder);
    // Without errno at hand, the two checks give fixed reasons.
    if (!dir.exists()) {
        result.outcome = Outcome::failure(QStringLiteral("The folder does not exist"));
        return result;
    }
    if (!dir.isReadable()) {
        result.outcome = Outcome::failure(QStringLiteral("The folder cannot be read"));
        return result;
    }
    const QDir::Filters filters = (kind == Kind::Files ? QDir::Files : QDir::Dirs) | QDir::NoDotAndDotDot;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (!pattern || pattern->matches(name))
            result.names.append(name);
    }
    return result;
}

#endif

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

// Sorts by the case-folded name, and among equal keys by the name itself in UTF-16 order: "b",
// "a", "A" come out as "A", "a", "b".
void sortNames(QStringList &names)
{
    // The folded keys are made once, not at every comparison.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString &name : names) {
        QString key = name.toCaseFolded();
        keyed.emplace_back(std::move(key), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[static_cast<std::size_t>(i)].second);
}

} // namespace FolderListing
