#include "platform/AtomicFile.h"

#include "platform/FileSystemError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions a new file gets: those of the file it replaces, else 0666 less the umask.
mode_t PermissionsFor(const QByteArray& target)
{
    struct stat status{};
    if (::stat(target.constData(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicFile::AtomicFile(const QString& path)
    : path_(path)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    target_ = QFile::encodeName(target);
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir())
        fail(QStringLiteral("Cannot create"), EISDIR);

    // The temporary file lives in the target's folder, so that rename() replaces the
    // target in one step on the same file system.
    temporary_ = QFile::encodeName(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName()
                                   + QStringLiteral(".XXXXXX"));
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        fail(QStringLiteral("Cannot create"), error);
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
    if (::fchmod(fd_, PermissionsFor(target_)) != 0 || ::fsync(fd_) != 0)
        fail(QStringLiteral("Cannot write"), errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail(QStringLiteral("Cannot write"), errno);
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        fail(QStringLiteral("Cannot replace"), errno);
    temporary_.clear();
}

void AtomicFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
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
