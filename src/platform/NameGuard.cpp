#include "platform/NameGuard.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The messages: 'W' with a Record and the path's bytes, or 'R' to give the name up.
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

// The watcher: reads what the writer says until the connection closes, which it does when the
// writer ends, whichever way. It runs between fork() and _exit() in a copy of a process
// that may have had other threads, so it calls only functions that are safe there.
[[noreturn]] void Watch(int fd)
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
    for (char kind = 0; ReadFully(fd, &kind, 1);) {
        if (kind == 'R') {
            watching = false;
            continue;
        }
        if (!ReadFully(fd, &pending, sizeof pending) || pending.length > PATH_MAX
            || !ReadFully(fd, pendingPath, pending.length))
            break;
        pendingPath[pending.length] = '\0';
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

} // namespace

NameGuard::NameGuard()
{
    // A socket rather than a pipe: a write to a watcher that is gone must not raise SIGPIPE.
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

void NameGuard::watch(const QByteArray& path, int fd)
{
    struct stat status{};
    if (channel_ < 0 || path.size() > PATH_MAX || ::fstat(fd, &status) != 0)
        return;
    const Record record{status.st_dev, status.st_ino, static_cast<std::uint32_t>(path.size())};
    QByteArray message(1, 'W');
    message.append(reinterpret_cast<const char*>(&record), sizeof record);
    message.append(path);
    send(message);
}

void NameGuard::release()
{
    send(QByteArrayLiteral("R"));
}

void NameGuard::send(const QByteArray& message)
{
    const char* at = message.constData();
    qsizetype left = message.size();
    while (channel_ >= 0 && left > 0) {
        const ssize_t n = ::send(channel_, at, static_cast<size_t>(left), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the watcher is gone: nothing is watched
        at += n;
        left -= n;
    }
}
