#include "platform/AtomicFileCore.h"

#include "platform/NameGuard.h"

#include <cstdlib>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows in one path.
constexpr int MaximumLinkHops = 40;
// What ResolveTarget returns for a node that is neither a regular file nor a folder.
constexpr int NotRegular = -1;

// The file a write to a path replaces or creates: the path with its final symbolic links
// followed (the kernel follows those in the folders).
struct Target
{
    std::string path;
    bool exists = false;
    mode_t mode = 0;
};

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// 0 with the target; else an errno value, or NotRegular.
int ResolveTarget(const std::string& path, Target& target)
{
    std::string current = path;
    for (int hops = 0;; ++hops) {
        struct stat status{};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno != ENOENT)
                return errno;
            // Nothing there: the file is made here. A link that names nothing thus leads to
            // the file it names, as opening it for writing would.
            target = {current, false, 0};
            return 0;
        }
        if (S_ISLNK(status.st_mode)) {
            if (hops == MaximumLinkHops)
                return ELOOP;
            std::string link(PATH_MAX, '\0');
            const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
            if (length < 0)
                return errno;
            if (std::size_t(length) >= link.size())
                return ENAMETOOLONG;
            link.resize(std::size_t(length));
            current = link.front() == '/' ? link : FolderOf(current) + '/' + link;
            continue;
        }
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        if (!S_ISREG(status.st_mode))
            return NotRegular;
        target = {current, true, status.st_mode};
        return 0;
    }
}

// The permissions of the new file: those of the file it replaces, else 0666 less the umask.
mode_t PermissionsFor(const Target& target)
{
    if (target.exists)
        return target.mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A hidden name beside the target, short enough for any file system: "." + the target's
// name + "." + suffix, the name cut to fit.
std::string TemporaryName(const std::string& folder, const std::string& name, const std::string& suffix)
{
    const std::size_t room = NAME_MAX - 2 - suffix.size();
    return folder + "/." + name.substr(0, room) + '.' + suffix;
}

std::string RandomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(6, '\0');
    for (char& letter : suffix)
        letter = letters[::arc4random_uniform(sizeof letters - 1)];
    return suffix;
}

// An unnamed file is given a name through /proc (a plain link of the descriptor needs a
// capability that users lack).
bool UnnamedFilesCanBeLinked()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

int LinkUnnamed(int fd, const std::string& name)
{
    const std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
}

} // namespace

AtomicFileCore::AtomicFileCore(const std::string& path)
    : native_(path)
{
    if (native_.empty())
        fail("Cannot create", ENOENT);
    if (native_.find('\0') != std::string::npos)
        fail("Cannot create", EINVAL);
    Target target;
    if (const int resolution = ResolveTarget(native_, target); resolution != 0)
        refuse(resolution);
    const std::string name = NameOf(target.path);
    if (name.empty())
        fail("Cannot create", EISDIR); // "folder/": names no file
    folder_ = FolderOf(target.path);

    if (UnnamedFilesCanBeLinked()) {
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            return;
        // Kernels and file systems without unnamed files say so in one of these ways.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            fail("Cannot create", errno);
    }
    // The named temporary file is made by its watcher, so that no kill can leave it behind.
    guard_ = std::make_unique<NameGuard>();
    for (int attempt = 0; fd_ < 0; ++attempt) {
        const std::string candidate = TemporaryName(folder_, name, RandomSuffix());
        fd_ = guard_->create(candidate);
        if (fd_ >= 0)
            temporary_ = candidate;
        else if (errno != EEXIST || attempt == 100)
            fail("Cannot create", errno);
    }
}

AtomicFileCore::~AtomicFileCore()
{
    discard();
}

void AtomicFileCore::write(const void* bytes, std::size_t size)
{
    const char* data = static_cast<const char*>(bytes);
    std::size_t left = size;
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("Cannot write", errno);
        }
        data += n;
        left -= std::size_t(n);
    }
}

void AtomicFileCore::commit()
{
    // What is at the target now decides, not what was there when the file was begun.
    Target target;
    if (const int resolution = ResolveTarget(native_, target); resolution != 0)
        refuse(resolution);
    if (::fchmod(fd_, PermissionsFor(target)) != 0 || ::fsync(fd_) != 0)
        fail("Cannot write", errno);

    if (temporary_.empty()) {
        // The unnamed file: linked in as the target itself when there is none, so that no
        // other name ever exists; else under a hidden name, renamed over the target below.
        if (!target.exists) {
            if (LinkUnnamed(fd_, target.path) == 0) {
                discard();
                return;
            }
            if (errno != EEXIST)
                fail("Cannot create", errno);
        }
        // The watcher removes the hidden name should the process end before the rename.
        guard_ = std::make_unique<NameGuard>();
        const std::string name = NameOf(target.path);
        for (int attempt = 0; temporary_.empty(); ++attempt) {
            std::string candidate = TemporaryName(folder_, name, RandomSuffix());
            guard_->watch(candidate, fd_);
            if (LinkUnnamed(fd_, candidate) == 0)
                temporary_ = candidate;
            else if (errno != EEXIST || attempt == 100)
                fail("Cannot create", errno);
        }
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail("Cannot write", errno);
    if (::rename(temporary_.c_str(), target.path.c_str()) != 0)
        fail("Cannot replace", errno);
    temporary_.clear();
    guard_.reset();
}

void AtomicFileCore::discard()
{
    if (fd_ >= 0) {
        ::close(fd_); // an unnamed file goes with its last descriptor
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    guard_.reset();
}

void AtomicFileCore::refuse(int resolution)
{
    if (resolution != NotRegular)
        fail(resolution == EISDIR ? "Cannot replace" : "Cannot create", resolution);
    discard();
    throw AtomicFileFailure{"Cannot replace", 0, true};
}

void AtomicFileCore::fail(const char* action, int errorNumber)
{
    discard();
    throw AtomicFileFailure{action, errorNumber, false};
}
