#pragma once

#include <QtGlobal>

// The system calls that saving and the gallery make on an open file, each answering 0 or the
// system's error number. A complete write retries short writes, so a size limit or a full disk
// shows up as an error rather than as a silently shortened file.
namespace SystemFile {

int writeAll(int fd, const char *data, qint64 size);
int writeAllAt(int fd, const char *data, qint64 size, qint64 offset);
int syncData(int fd);
// The descriptor is released even when closing reports an error.
int close(int fd);
int renameAt(int fromFolder, const char *from, int toFolder, const char *to);

// Failures that only the system can cause, for tests: the next call of this kind fails with
// error instead of doing its work (a failing close still releases the descriptor).
enum class Call { SyncData, Close, Rename };
void failNext(Call call, int error);

} // namespace SystemFile
