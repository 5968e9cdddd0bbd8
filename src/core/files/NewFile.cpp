/*
 * Makes a new file in a folder descriptor that takes its name only after its content is synced.
 * open makes an unnamed file, or, where the file system has none (EOPNOTSUPP), an exclusive one
 * under a random temporary name. name and nameTemporarily sync, then giveName links the unnamed
 * file in or moves the temporary name over. m_named and m_temporary tell later calls which name
 * this object made, and that is the only name discard removes.
 */
#include "NewFile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>

namespace {

constexpr int maxAttempts = 100;

} // namespace

Naming exactName(const QByteArray &name)
{
    // Attempt 0 is the name and attempt 1 is empty, so a taken name ends giveName with EEXIST
    // after one try.
    return [name](int attempt) { return attempt == 0 ? name : QByteArray(); };
}

QByteArray randomTag()
{
    // generate gives 32 bits, so at most eight hex digits; 0x1a2b is padded to "00001a2b".
    return QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
}

QByteArray temporaryName(int)
{
    return ".vm" + randomTag() + ".tmp";
}

int NewFile::open(mode_t mode)
{
    const SystemFile::Opened unnamed = SystemFile::openUnnamed(m_folder, mode);
    if (unnamed.error == 0) {
        m_fd.reset(unnamed.fd);
        return 0;
    }
    if (unnamed.error != EOPNOTSUPP)
        return unnamed.error;
    // No unnamed files here: a temporary name, which no user's file bears.
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const QByteArray name = temporaryName(attempt);
        const SystemFile::Opened made = SystemFile::createExclusive(m_folder, name.constData(), O_RDWR, mode);
        if (made.error == 0) {
            m_fd.reset(made.fd);
            m_name = name;
            m_named = true;
            m_temporary = true;
            return 0;
        }
        // Only a name already taken is worth another random tag; any other error ends the tries at
        // once.
        if (made.error != EEXIST)
            return made.error;
    }
    return EEXIST;
}

int NewFile::name(const Naming &naming)
{
    if (const int error = SystemFile::syncData(m_fd.get()))
        return error;
    return giveName(naming);
}

int NewFile::nameTemporarily()
{
    if (const int error = SystemFile::syncData(m_fd.get()))
        return error;
    return m_temporary ? 0 : giveName(temporaryName);
}

int NewFile::giveName(const Naming &naming)
{
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const QByteArray name = naming(attempt);
        if (name.isEmpty())
            break;
        const int error = m_temporary ? SystemFile::nameAgain(m_folder, m_name.constData(), name.constData())
                                      : SystemFile::linkAt(m_fd.get(), m_folder, name.constData());
        if (error == EEXIST)
            continue;
        if (error != 0)
            return error;
        if (m_temporary) {
            // Given by a link, the temporary name is still there; given by a rename, it is gone.
            const int left = SystemFile::unlinkAt(m_folder, m_name.constData());
            // The new name stands either way; a temporary name that would not go is kept for
            // leftover() rather than failing the save.
            if (left != 0 && left != ENOENT) {
                m_leftover = m_name;
                m_leftoverError = left;
            }
        }
        m_name = name;
        m_named = true;
        m_temporary = false;
        return 0;
    }
    return EEXIST;
}

int NewFile::discard()
{
    m_fd.reset();
    int error = 0;
    if (m_named)
        error = SystemFile::unlinkAt(m_folder, m_name.constData());
    // Cleared even when the unlink failed, so the destructor's discard does not try again.
    m_named = false;
    return error;
}
