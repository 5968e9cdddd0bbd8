#pragma once

#include "core/files/Outcome.h"

#include <QRegularExpression>
#include <QStringList>

#include <string>
#include <vector>

// A list of wildcard patterns joined by ";", such as "*.gif;*.jpg", matched against file names
// without regard to case: a user's PIC.GIF belongs under "*.gif".
class FilePattern {
public:
    explicit FilePattern(const QString &patternList);

    bool matches(const QString &name) const;

    // The answer of matches() for a name still in the file system's bytes, where it can be had
    // without decoding the name: Unknown means decode it and ask matches().
    enum class Verdict { No, Yes, Unknown };
    Verdict quickVerdict(const char *name, std::size_t length) const;

    // The same patterns, whatever their order or case, select the same files.
    bool selectsSameAs(const FilePattern &other) const { return m_key == other.m_key; }

private:
    bool m_all = false;
    QStringList m_suffixes; // "*.gif" kept as ".gif": the common case needs no expression
    std::vector<QRegularExpression> m_expressions;
    // The suffixes in lower case, when all of them are ASCII: then an ASCII end of the name
    // decides without decoding it.
    std::vector<std::string> m_asciiSuffixes;
    bool m_quick = false;
    QStringList m_key;
};

// Reads folders the way the Directories dialog shows them. Hidden entries are left out, and
// names come in case-insensitive order with ties broken by the exact name, so that two images
// that share a page name are always written in the same order. Large folders are read at the
// speed of the system's directory reading: one pass, no per-entry sorting of file information.
namespace FolderListing {

struct Result {
    Outcome outcome;
    QStringList names;
};

// The plain files (or links to them) of a folder whose names match the pattern.
Result files(const QString &folder, const FilePattern &pattern);

// The subfolders of a folder.
Result subfolders(const QString &folder);

// Case-insensitive order, ties broken by the exact name. (For names as file systems give them:
// none holds the character 0.)
void sortNames(QStringList &names);

} // namespace FolderListing
