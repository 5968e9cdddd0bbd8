#include "SystemFile.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace SystemFile {

namespace {

struct InjectedFault {
    Call call;
    int error = 0;
};

InjectedFault injected { Call::SyncData, 0 };

// The error a test asked for this call, once; 0 when none.
int takeFault(Call call)
{
    if (injected.error == 0 || injected.call != call)
        return 0;
    const int error = injected.error;
    injected.error = 0;
    return error;
}

// Writes until all is written or a call fails; a call cut short by a signal is made again.
template <class WriteOnce> int writeInFull(const char *data, qint64 size, WriteOnce writeOnce)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = writeOnce(data + done, static_cast<size_t>(size - done), done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += written;
    }
    return 0;
}

} // namespace

int writeAll(int fd, const char *data, qint64 size)
{
    return writeInFull(data, size, [fd](const char *from, size_t length, qint64) { return ::write(fd, from, length); });
}

int writeAllAt(int fd, const char *data, qint64 size, qint64 offset)
{
    return writeInFull(data, size, [fd, offset](const char *from, size_t length, qint64 done) {
        return ::pwrite(fd, from, length, static_cast<off_t>(offset + done));
    });
}

int syncData(int fd)
{
    if (const int error = takeFault(Call::SyncData))
        return error;
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

int close(int fd)
{
    const int error = takeFault(Call::Close);
    // Retrying a close after EINTR could close a descriptor that another open has reused.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        return errno;
    return error;
}

int renameAt(int fromFolder, const char *from, int toFolder, const char *to)
{
    if (const int error = takeFault(Call::Rename))
        return error;
    return ::renameat(fromFolder, from, toFolder, to) == 0 ? 0 : errno;
}

void failNext(Call call, int error)
{
    injected = InjectedFault { call, error };
}

} // namespace SystemFile
