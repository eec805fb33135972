/*
 * Writes raw bytes to descriptors with no buffering, retries interrupted writes and continues
 * after partial ones. Also covers closed standard descriptors at start and checks that standard
 * output closes cleanly at the end.
 */
#include "tool/StandardStreams.h"

#include "tool/ToolExit.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= std::size_t(n);
    }
    return 0;
}

std::string WriteFailureText(int fd, int errorNumber)
{
    return std::string("Cannot write to ") + (fd == STDERR_FILENO ? "standard error" : "standard output") + ": " +
           std::strerror(errorNumber);
}

void ReserveStandardStreams()
{
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Only a descriptor whose F_GETFD fails with EBADF, that is, a closed one, is reserved;
        // open ones are left alone.
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int reserved = ::open("/dev/null", O_RDONLY);
        if (reserved >= 0 && reserved != fd) { // the lowest free number is fd's unless a lower one was closed too
            ::dup2(reserved, fd);
            ::close(reserved);
        }
    }
}

int FinishStandardOutput(int status)
{
    // An interrupted close counts as success; only other errors report the output as not all
    // written.
    if (::close(STDOUT_FILENO) == 0 || errno == EINTR)
        return status;
    const std::string message = WriteFailureText(STDOUT_FILENO, errno) + "\n";
    WriteAll(STDERR_FILENO, message.data(), message.size());
    return ToolExit::Failure;
}
