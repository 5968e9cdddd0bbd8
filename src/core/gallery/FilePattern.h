#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <cstddef>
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
