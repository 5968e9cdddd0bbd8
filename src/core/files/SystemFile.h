#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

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

// The symbolic links of a path followed to the name they finally lead to, which need not exist
// yet: a link to a missing file makes that file. A chain that never ends fails as the system
// would, with ELOOP.
int followLinks(QByteArray &path);

// For tests: the calls above by kind. A watcher is asked before every such call; an answer other
// than 0 makes the call fail with that error instead of doing its work (a failing close still
// releases the descriptor). failNext is the watcher that fails the next call of one kind once.
enum class Call { SyncData, Close, Rename, SyncFolder, Write, WriteAt, Truncate, Link, Unlink };
void setWatcher(const std::function<int(Call)> &watcher);
void failNext(Call call, int error);

} // namespace SystemFile
