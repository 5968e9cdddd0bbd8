#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <sys/types.h>

// The system calls by which saving and the gallery change files and folders, each answering 0 or
// the system's error number. A complete write retries short writes, so a size limit or a full
// disk shows up as an error rather than as a silently shortened file. Every call that changes
// something on disk goes through here, so that tests can make any of them fail, or stop the
// program just before it.
namespace SystemFile {

int writeAll(int fd, const char *data, qint64 size);
int writeAllAt(int fd, const char *data, qint64 size, qint64 offset);
int truncate(int fd, qint64 size);
int syncData(int fd);
// Makes the names in a folder (a file created, renamed or linked in) survive a power cut. A
// folder the system cannot sync (opened only as a path, or a file system without the call)
// answers 0: nothing more can be done there.
int syncFolder(int folder);
// The descriptor is released even when closing reports an error.
int close(int fd);
int renameAt(int fromFolder, const char *from, int toFolder, const char *to);
// Gives a file opened without a name (O_TMPFILE) the name in the folder; EEXIST when it is taken.
int linkAt(int fd, int folder, const char *name);
int unlinkAt(int folder, const char *name);
// A name given to a file that has one already, where the new name is not taken: a hard link,
// or where the file system has none, a rename that replaces nothing. EEXIST when it is taken.
int nameAgain(int folder, const char *from, const char *to);

// A descriptor, or the system's error number.
struct Opened {
    int fd = -1;
    int error = 0;
};
// A file without a name in the folder (O_TMPFILE), opened for reading and writing; EOPNOTSUPP
// where the system offers none.
Opened openUnnamed(int folder, mode_t mode);
// A new file by exclusive create (never an existing file, never through a link); flags are
// added to O_CREAT | O_EXCL.
Opened createExclusive(int folder, const char *name, int flags, mode_t mode);
// Sets one extended attribute (an ACL, a security label, a user's note) on an open file.
int setAttribute(int fd, const char *name, const void *value, size_t size);

// The first size bytes of one open file into another from its start, in pieces of bounded
// size, never holding the whole in memory; holes (unwritten ranges of a sparse file) are skipped
// and stay holes, so the target must be empty or cut to nothing first. The target ends up size
// bytes long. copyInto counts as a Write, copyBack (the old bytes put back) as a WriteAt.
int copyInto(int from, int to, qint64 size);
int copyBack(int from, int to, qint64 size);

// The symbolic links of a path followed to the name they finally lead to, which need not exist
// yet: a link to a missing file makes that file. A chain that never ends fails as the system
// would, with ELOOP. A link is followed only where the system itself would follow it with its
// protection of shared folders on: in a folder that is sticky and writable by everyone (/tmp),
// only a link that belongs to this user or to the folder's owner; any other answers refusedLink.
constexpr int refusedLink = -1;
int followLinks(QByteArray &path);

// For tests: the calls above by kind. A watcher is asked before every such call; an answer other
// than 0 makes the call fail with that error instead of doing its work (a failing close still
// releases the descriptor). failNext is the watcher that fails the next call of one kind once.
enum class Call {
    SyncData,
    Close,
    Rename,
    SyncFolder,
    Write,
    WriteAt,
    Truncate,
    Link,
    Unlink,
    OpenUnnamed,
    Create,
    SetAttribute
};
void setWatcher(const std::function<int(Call)> &watcher);
void failNext(Call call, int error);

} // namespace SystemFile
