#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

// Owns a POSIX file descriptor and closes it on every path out of its scope. A negative
// number (a failed open) is held as well and closes nothing. Needs no Qt.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

// Reads up to count bytes from the descriptor's position into destination, going on after
// interruptions; fewer arrive only at the end of the file (or when it shrank meanwhile).
// Returns how many arrived, or -1 with errno set when a read failed.
inline std::int64_t ReadUpTo(const FileDescriptor& file, std::uint8_t* destination, std::int64_t count)
{
    std::int64_t arrived = 0;
    while (arrived < count) {
        const ssize_t n = ::read(file.get(), destination + arrived, static_cast<size_t>(count - arrived));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        arrived += n;
    }
    return arrived;
}
