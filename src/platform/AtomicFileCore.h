#pragma once

#include <cstddef>
#include <memory>
#include <string>

class NameGuard;

// A failure of an AtomicFileCore. Action is "Cannot create", "Cannot write" or "Cannot
// replace"; NotRegular says the target is neither a regular file nor a folder (Error is
// then 0).
struct AtomicFileFailure
{
    const char* Action;
    int Error;
    bool NotRegular;
};

// Writes a file so that it is never seen half-written and nothing is left behind: the bytes
// go to an unnamed file in the target's folder (O_TMPFILE), which gets its name only in
// commit(), after every byte has been written and flushed to the disk: linked in as the
// target when there is none, else linked under a hidden name and renamed over the target at
// once, while a NameGuard stands ready to remove the hidden name should the process be
// killed between the two. A kill at any moment thus leaves the earlier file or the new one,
// and nothing else. Where the file system offers no unnamed files (or /proc, through which
// an unnamed file is linked, is missing), a hidden named temporary file beside the target
// takes its place, made by a NameGuard's watcher and so watched from the moment it exists.
// One destroyed without a successful commit() leaves any earlier file exactly as it was and
// removes what it made.
//
// Only a regular file is replaced. A symbolic link is followed to the file it names (and a
// link that names nothing to the file it would create); a folder, a device, a FIFO or a
// socket at the target, or a chain of links that does not end, is refused before anything
// is written, and the node stays as it was. The target is looked at again right before it
// is replaced.
//
// Every failure raises AtomicFileFailure: what was tried and the errno value, or that the
// target is not a regular file. The path is the system's bytes; AtomicFile (AtomicFile.h)
// is the same for a path held as text, with the failures as EInOutError.
class AtomicFileCore
{
public:
    explicit AtomicFileCore(const std::string& path);
    ~AtomicFileCore();
    AtomicFileCore(const AtomicFileCore&) = delete;
    AtomicFileCore& operator=(const AtomicFileCore&) = delete;

    void write(const void* bytes, std::size_t size);
    void commit();

private:
    [[noreturn]] void fail(const char* action, int errorNumber);
    [[noreturn]] void refuse(int resolution);
    void discard();

    std::string native_;    // the path, as the system takes it
    std::string folder_;    // the folder of the file that is replaced
    std::string temporary_; // the named temporary file, while there is one
    std::unique_ptr<NameGuard> guard_; // removes that name should the process end
    int fd_ = -1;
};
