#pragma once

#include <string>

#include <sys/types.h>

// A watcher for the hidden name of a file this process is writing: a small child process
// that removes the name should this process end (killed, even by SIGKILL) while the name is
// still its own, and does nothing once the name is given up (renamed over the target, or
// removed). The watcher learns the name before the name exists and removes it only while
// it still names the same file (device and inode), so it never removes another's file.
//
// The watcher leaves the process group and ignores the terminal's and kill's polite
// signals, so that what ends a job ends this process alone. Where fork() is refused, the
// guard watches nothing.
class NameGuard
{
public:
    NameGuard();
    // Gives up the name and waits for the watcher to end.
    ~NameGuard();
    NameGuard(const NameGuard&) = delete;
    NameGuard& operator=(const NameGuard&) = delete;

    // From now on the name path is to be removed should this process end: the name of the
    // file open as fd, or the name it is about to be given (link, rename).
    void watch(const std::string& path, int fd);
    // Makes a new file of that name (O_CREAT | O_EXCL, for writing, mode 0600) and watches
    // it: the watcher makes it and hands back its descriptor, so that the name is watched
    // from the moment it exists. Returns the descriptor, or -1 with errno set. Without a
    // watcher, the file is made here.
    int create(const std::string& path);
    // The name is not ours any more: the watcher leaves it.
    void release();

private:
    // False when the watcher is gone.
    bool send(const std::string& message);

    int channel_ = -1;
    pid_t watcher_ = -1;
};
