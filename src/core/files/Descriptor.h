#pragma once

#include "SystemFile.h"

#include <unistd.h>
#include <utility>

// An open file or folder descriptor that closes itself. Closing at the end of a scope drops any
// error, which is right only for descriptors whose data no longer matters (a failed save, a
// folder); where a close may still report a lost write, close() hands over its answer.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_fd, -1));
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { reset(); }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    // Closes what it held, silently, and takes fd.
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

    // Closes it through the seam and answers 0 or the system's error (which may be a write that
    // failed late); the descriptor is released either way.
    int close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 ? 0 : SystemFile::close(fd);
    }

private:
    int m_fd = -1;
};
