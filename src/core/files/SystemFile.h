#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <sys/statvfs.h>
#include <sys/types.h>

// The system calls by which saving and the gallery change files and folders, each answering 0 or
// the system's error number. A complete write retries short writes, so a size limit or a full
// disk shows up as an error rather than as a silently shortened file. Every call that changes
// something on disk goes through here, and so do the looks that decide whether a save may go on
// (the room on the disk, the check of a backup's copy), so that tests can make any of them fail,
// act just before it, or stop the program there.
namespace SystemFile {

int writeAll(int fd, const char *data, qint64 size);
int writeAllAt(int fd, const char *data, qint64 size, qint64 offset);
// Sets the file's length; a file of that length already is left alone (some file systems refuse
// even a cut that changes nothing).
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
// A name given to a file that has one already, where the new name is not taken: a hard link
// (the old name stays, for the caller to remove), or where the file system has none, a rename
// that replaces nothing. EEXIST when it is taken.
int nameAgain(int folder, const char *from, const char *to);

// A descriptor, or the system's error number.
struct Opened {
    int fd = -1;
    int error = 0;
};
// An existing file opened for writing, never through a link (ELOOP then) and never by creating it;
// flags are added to O_NOFOLLOW | O_NOCTTY | O_CLOEXEC.
Opened openExisting(int folder, const char *name, int flags);
// A file without a name in the folder (O_TMPFILE), opened for reading and writing; EOPNOTSUPP
// where the system offers none.
Opened openUnnamed(int folder, mode_t mode);
// A new file by exclusive create (never an existing file, never through a link); flags are
// added to O_CREAT | O_EXCL.
Opened createExclusive(int folder, const char *name, int flags, mode_t mode);
// Sets one extended attribute (an ACL, a security label, a user's note) on an open file.
int setAttribute(int fd, const char *name, const void *value, size_t size);
int removeAttribute(int fd, const char *name);
// The owner and group (either left as it is with -1), and the mode, of an open file.
int changeOwner(int fd, uid_t owner, gid_t group);
int changeMode(int fd, mode_t mode);
// A new folder in a folder; EEXIST when the name is taken.
int makeFolder(int folder, const char *name, mode_t mode);

// The first size bytes of one open file into another from its start, in pieces of bounded
// size, never holding the whole in memory; the target ends up size bytes long. copyInto fills an
// empty file: holes (unwritten ranges of a sparse file) are skipped and stay holes. copyBack (the
// old bytes put back) writes over what the target holds and only then sets its length, so the
// target is never shorter than it was before the bytes are back: a full disk cannot empty it.
// The ranges that are holes in from are cleared in the target (made holes again where the file
// system can, zeros otherwise). copyInto counts as a Write, copyBack as a WriteAt.
int copyInto(int from, int to, qint64 size);
int copyBack(int from, int to, qint64 size);

// The room on the file system of the folder that this user may fill, in bytes: what is free to
// everyone, and for root also the blocks the file system keeps back for root (5% on ext4 by
// default).
int room(int folder, qint64 &bytes);
// Whether two open files are both size bytes long and hold the same bytes (a hole reads as zeros);
// ranges that are holes in both are not read. A file of another length is not the same.
int compare(int a, int b, qint64 size, bool &same);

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
    SetAttribute,
    RemoveAttribute,
    ChangeOwner,
    ChangeMode,
    MakeFolder,
    Open,
    Room,
    Compare
};
void setWatcher(const std::function<int(Call)> &watcher);
void failNext(Call call, int error);
// For tests: edits what the system reports of a file system's space before room() counts it
// (an empty function reports it as it is).
void setSpaceReport(const std::function<void(struct statvfs &)> &edit);

} // namespace SystemFile
