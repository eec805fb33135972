#include "platform/NameGuard.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the writer tells the watcher: 'W' (watch) or 'C' (create), each followed by a Record
// and the path's bytes, or 'R' (give the name up). The watcher answers 'C' with an int, 0 or
// the errno value of its open(), and the new file's descriptor with a 0.
struct Record
{
    dev_t device;
    ino_t inode;
    std::uint32_t length;
};

bool ReadFully(int fd, void* buffer, size_t size)
{
    auto* at = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::read(fd, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Sends the int, with the descriptor when there is one.
void Answer(int channel, int error, int fd)
{
    iovec part{&error, sizeof error};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    }
    while (::sendmsg(channel, &message, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

// The watcher: reads what the writer says until the connection closes, which it does when
// the writer ends, whichever way. It runs between fork() and _exit() in a copy of a process
// that may have had other threads, so it calls only functions that are safe there.
[[noreturn]] void Watch(int channel)
{
    ::setpgid(0, 0);
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        ::sigaction(signal, &ignore, nullptr);

    Record current{}, pending{};
    char currentPath[PATH_MAX + 1];
    char pendingPath[PATH_MAX + 1];
    bool watching = false;
    for (char kind = 0; ReadFully(channel, &kind, 1);) {
        if (kind == 'R') {
            watching = false;
            continue;
        }
        if (!ReadFully(channel, &pending, sizeof pending) || pending.length > PATH_MAX
            || !ReadFully(channel, pendingPath, pending.length))
            break;
        pendingPath[pending.length] = '\0';
        if (kind == 'C') {
            // Made here, the file is watched from the moment it exists.
            const int fd = ::open(pendingPath, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            struct stat status{};
            if (fd < 0 || ::fstat(fd, &status) != 0) {
                Answer(channel, errno, -1);
                if (fd >= 0)
                    ::close(fd);
                continue;
            }
            pending.device = status.st_dev;
            pending.inode = status.st_ino;
            current = pending;
            std::memcpy(currentPath, pendingPath, pending.length + 1);
            watching = true;
            Answer(channel, 0, fd);
            ::close(fd);
            continue;
        }
        current = pending;
        std::memcpy(currentPath, pendingPath, pending.length + 1);
        watching = true;
    }
    struct stat status{};
    if (watching && ::lstat(currentPath, &status) == 0 && status.st_dev == current.device
        && status.st_ino == current.inode)
        ::unlink(currentPath);
    ::_exit(0);
}

std::string Message(char kind, const Record& record, const std::string& path)
{
    std::string message(1, kind);
    message.append(reinterpret_cast<const char*>(&record), sizeof record);
    message.append(path);
    return message;
}

} // namespace

NameGuard::NameGuard()
{
    // A socket rather than a pipe: a write to a watcher that is gone must not raise SIGPIPE,
    // and the watcher hands the files it makes back through it.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[1]);
        Watch(ends[0]);
    }
    ::close(ends[0]);
    if (child < 0) {
        ::close(ends[1]);
        return;
    }
    channel_ = ends[1];
    watcher_ = child;
}

NameGuard::~NameGuard()
{
    if (channel_ < 0)
        return;
    release();
    ::close(channel_);
    while (::waitpid(watcher_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void NameGuard::watch(const std::string& path, int fd)
{
    struct stat status{};
    if (channel_ < 0 || path.size() > std::size_t(PATH_MAX) || ::fstat(fd, &status) != 0)
        return;
    send(Message('W', Record{status.st_dev, status.st_ino, static_cast<std::uint32_t>(path.size())}, path));
}

int NameGuard::create(const std::string& path)
{
    const auto plainly = [&path] { return ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); };
    if (channel_ < 0 || path.size() > std::size_t(PATH_MAX))
        return plainly();
    if (!send(Message('C', Record{0, 0, static_cast<std::uint32_t>(path.size())}, path)))
        return plainly();

    int error = 0;
    iovec part{&error, sizeof error};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t n = 0;
    while ((n = ::recvmsg(channel_, &message, MSG_CMSG_CLOEXEC)) < 0 && errno == EINTR) {
    }
    if (n != static_cast<ssize_t>(sizeof error))
        return plainly(); // the watcher is gone
    if (error != 0) {
        errno = error;
        return -1;
    }
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) {
        errno = EIO;
        return -1;
    }
    int fd = -1;
    std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
    return fd;
}

void NameGuard::release()
{
    send("R");
}

bool NameGuard::send(const std::string& message)
{
    const char* at = message.data();
    std::size_t left = message.size();
    while (left > 0) {
        const ssize_t n = ::send(channel_, at, left, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false; // the watcher is gone: nothing is watched
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
