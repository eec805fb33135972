#include "platform/AtomicFile.h"

#include "platform/FilePath.h"
#include "platform/FileSystemError.h"
#include "platform/NameGuard.h"

#include <QRandomGenerator>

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
    QByteArray path;
    bool exists = false;
    mode_t mode = 0;
};

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray NameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// 0 with the target; else an errno value, or NotRegular.
int ResolveTarget(const QByteArray& path, Target& target)
{
    QByteArray current = path;
    for (int hops = 0;; ++hops) {
        struct stat status{};
        if (::lstat(current.constData(), &status) != 0) {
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
            QByteArray link(PATH_MAX, '\0');
            const ssize_t length = ::readlink(current.constData(), link.data(), static_cast<size_t>(link.size()));
            if (length < 0)
                return errno;
            if (length >= link.size())
                return ENAMETOOLONG;
            link.truncate(length);
            current = link.startsWith('/') ? link : FolderOf(current) + '/' + link;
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
QByteArray TemporaryName(const QByteArray& folder, const QByteArray& name, const QByteArray& suffix)
{
    const qsizetype room = NAME_MAX - 2 - suffix.size();
    return folder + "/." + name.left(room) + '.' + suffix;
}

QByteArray RandomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, '\0');
    for (char& letter : suffix)
        letter = letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return suffix;
}

// An unnamed file is given a name through /proc (a plain link of the descriptor needs a
// capability that users lack).
bool UnnamedFilesCanBeLinked()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

int LinkUnnamed(int fd, const QByteArray& name)
{
    const QByteArray descriptor = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, descriptor.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
}

} // namespace

AtomicFile::AtomicFile(const QString& path)
    : path_(path)
    , native_(NativePath(path))
{
    if (native_.isEmpty())
        fail(QStringLiteral("Cannot create"), ENOENT);
    if (native_.contains('\0'))
        fail(QStringLiteral("Cannot create"), EINVAL);
    Target target;
    if (const int resolution = ResolveTarget(native_, target); resolution != 0)
        refuse(resolution);
    const QByteArray name = NameOf(target.path);
    if (name.isEmpty())
        fail(QStringLiteral("Cannot create"), EISDIR); // "folder/": names no file
    folder_ = FolderOf(target.path);

    if (UnnamedFilesCanBeLinked()) {
        fd_ = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            return;
        // Kernels and file systems without unnamed files say so in one of these ways.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            fail(QStringLiteral("Cannot create"), errno);
    }
    // The named temporary file is made by its watcher, so that no kill can leave it behind.
    guard_ = std::make_unique<NameGuard>();
    for (int attempt = 0; fd_ < 0; ++attempt) {
        const QByteArray candidate = TemporaryName(folder_, name, RandomSuffix());
        fd_ = guard_->create(candidate);
        if (fd_ >= 0)
            temporary_ = candidate;
        else if (errno != EEXIST || attempt == 100)
            fail(QStringLiteral("Cannot create"), errno);
    }
}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::write(QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot write"), errno);
        }
        data += n;
        left -= n;
    }
}

void AtomicFile::commit()
{
    // What is at the target now decides, not what was there when the file was begun.
    Target target;
    if (const int resolution = ResolveTarget(native_, target); resolution != 0)
        refuse(resolution);
    if (::fchmod(fd_, PermissionsFor(target)) != 0 || ::fsync(fd_) != 0)
        fail(QStringLiteral("Cannot write"), errno);

    if (temporary_.isEmpty()) {
        // The unnamed file: linked in as the target itself when there is none, so that no
        // other name ever exists; else under a hidden name, renamed over the target below.
        if (!target.exists) {
            if (LinkUnnamed(fd_, target.path) == 0) {
                discard();
                return;
            }
            if (errno != EEXIST)
                fail(QStringLiteral("Cannot create"), errno);
        }
        // The watcher removes the hidden name should the process end before the rename.
        guard_ = std::make_unique<NameGuard>();
        const QByteArray name = NameOf(target.path);
        for (int attempt = 0; temporary_.isEmpty(); ++attempt) {
            QByteArray candidate = TemporaryName(folder_, name, RandomSuffix());
            guard_->watch(candidate, fd_);
            if (LinkUnnamed(fd_, candidate) == 0)
                temporary_ = candidate;
            else if (errno != EEXIST || attempt == 100)
                fail(QStringLiteral("Cannot create"), errno);
        }
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail(QStringLiteral("Cannot write"), errno);
    if (::rename(temporary_.constData(), target.path.constData()) != 0)
        fail(QStringLiteral("Cannot replace"), errno);
    temporary_.clear();
    guard_.reset();
}

void AtomicFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_); // an unnamed file goes with its last descriptor
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
    guard_.reset();
}

void AtomicFile::refuse(int resolution)
{
    if (resolution != NotRegular)
        fail(resolution == EISDIR ? QStringLiteral("Cannot replace") : QStringLiteral("Cannot create"), resolution);
    discard();
    throw EInOutError::forPath(QStringLiteral("Cannot replace"), path_, NotARegularFileText);
}

void AtomicFile::fail(const QString& action, int errorNumber)
{
    discard();
    throw EInOutError::fromErrno(action, path_, errorNumber);
}

void WriteFileAtomically(const QString& path, QByteArrayView bytes)
{
    AtomicFile file(path);
    file.write(bytes);
    file.commit();
}
