/*
 * Splits a ";"-joined list of wildcard patterns into a match-everything flag, plain suffixes (a
 * leading "*" and no other wildcard), and case-insensitive regular expressions for the rest. The
 * constructor also keeps a sorted, case-folded key of the patterns, and lower-case ASCII suffixes
 * for quickVerdict, which can then judge raw file-system bytes. When a name's bytes cannot decide
 * it, quickVerdict answers Unknown and the caller decodes the name and asks matches().
 */
#include "FilePattern.h"

#include <algorithm>
#include <cstring>

FilePattern::FilePattern(const QString &patternList)
{
    const QStringList parts = patternList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        // The key is recorded before the "*" test, so "*" and "*.*" still count in selectsSameAs.
        m_key.append(part.toCaseFolded());
        if (part == QLatin1String("*") || part == QLatin1String("*.*")) {
            m_all = true;
            continue;
        }
        const QString rest = part.mid(1);
        // For example, "*.gif" is stored as ".gif", but "*.g?f" becomes an expression.
        if (part.startsWith(QLatin1Char('*')) && !rest.contains(QLatin1Char('*')) && !rest.contains(QLatin1Char('?'))
            && !rest.contains(QLatin1Char('['))) {
            m_suffixes.append(rest);
            continue;
        }
        m_expressions.emplace_back(
            QRegularExpression::wildcardToRegularExpression(part), QRegularExpression::CaseInsensitiveOption);
    }
    // Sorting and removing duplicates makes order and repeats irrelevant: "*.JPG;*.gif" and
    // "*.gif;*.jpg" give equal keys.
    m_key.sort();
    m_key.removeDuplicates();

    // Quick answers need every pattern to be a suffix; one expression rules them out.
    m_quick = m_expressions.empty();
    for (const QString &suffix : std::as_const(m_suffixes)) {
        const bool ascii = std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii)
            m_quick = false;
        else
            m_asciiSuffixes.push_back(suffix.toLower().toStdString()); // ASCII: A to Z only
    }
}

FilePattern::Verdict FilePattern::quickVerdict(const char *name, std::size_t length) const
{
    if (m_all)
        return Verdict::Yes;
    if (!m_quick)
        return Verdict::Unknown;
    // UTF-8 keeps ASCII characters as single bytes of their own, so ASCII last bytes are the
    // name's last characters; and ASCII letters fold to ASCII letters only.
    bool decided = true;
    for (const std::string &suffix : m_asciiSuffixes) {
        if (length < suffix.size())
            continue;
        const char *end = name + length - suffix.size();
        bool equal = true;
        for (std::size_t i = 0; i < suffix.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(end[i]);
            // A non-ASCII byte may belong to a character that case-folds to ASCII, so this suffix
            // stays undecided; later suffixes can still answer Yes.
            if (c >= 0x80) {
                decided = false;
                equal = false;
                break;
            }
            const unsigned char lower = c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; // not the locale's
            if (lower != static_cast<unsigned char>(suffix[i])) {
                equal = false;
                break;
            }
        }
        if (equal)
            return Verdict::Yes;
    }
    return decided ? Verdict::No : Verdict::Unknown;
}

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
