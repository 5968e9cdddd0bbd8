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

} // namespace

int writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
    }
    return 0;
}

int writeAllAt(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, static_cast<size_t>(size), static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
        offset += written;
    }
    return 0;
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
