#pragma once

#include "Descriptor.h"

#include <QByteArray>

#include <functional>
#include <sys/types.h>

// The names a new file may take, tried in turn while the one before is taken; an empty name ends
// the tries (the last one was taken).
using Naming = std::function<QByteArray(int attempt)>;

Naming exactName(const QByteArray &name);
// Eight hexadecimal digits.
QByteArray randomTag();
// ".vmXXXXXXXX.tmp": short and of fixed length, so that it fits wherever the file's own name fits.
QByteArray temporaryName(int attempt);

// A new file that takes a name the user sees only once it is complete and synced. Where the file
// system offers files without a name (O_TMPFILE), a crash before then leaves nothing behind;
// elsewhere the file is made under a temporary name, and a crash leaves at most such a file. A
// new file that is not kept is removed with every name it made: by discard(), which says what it
// could not remove; the destructor's discard is a last resort whose answer is lost, so every
// failure path discards first.
class NewFile {
public:
    explicit NewFile(int folder)
        : m_folder(folder)
    {
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;
    ~NewFile() { discard(); }

    // Creates it, open for reading and writing; 0 or the system's error.
    int open(mode_t mode);
    int fd() const { return m_fd.get(); }

    // Syncs the content and gives the file the first free name of naming; it stays open.
    int name(const Naming &naming);
    // Syncs the content and leaves it under a temporary name, for a rename that follows.
    int nameTemporarily();
    const QByteArray &currentName() const { return m_name; }

    // Closes it through the seam, so that a late write error is seen.
    int close() { return m_fd.close(); }
    // The name is the file's for good.
    void keep() { m_named = false; }
    // Undoes what this made: the descriptor closed, the name it made removed; 0 or why the name
    // could not be removed (it is then left behind, as currentName()).
    int discard();
    // A temporary name that stayed behind when the file took its own (a folder that takes no
    // removals, say): its name, or empty; and why it stayed.
    const QByteArray &leftover() const { return m_leftover; }
    int leftoverError() const { return m_leftoverError; }

private:
    int giveName(const Naming &naming);

    int m_folder;
    Descriptor m_fd;
    QByteArray m_name; // empty while the file has none
    bool m_named = false; // the name is this file's, made by it
    bool m_temporary = false; // the name is only the temporary one
    QByteArray m_leftover;
    int m_leftoverError = 0;
};
