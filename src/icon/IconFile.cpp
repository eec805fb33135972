#include "icon/IconFile.h"

#include "common/Colors.h"
#include "common/Texts.h"
#include "icon/IconLayout.h"
#include "platform/AtomicFile.h"
#include "platform/FilePath.h"
#include "platform/FileSystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {


// Closes a POSIX descriptor on every path out of the reader.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

QString RecommendationFor(std::int64_t size)
{
    // The file sizes of the 16- and 256-colour layouts of every edge (those of the 2-colour
    // layouts are not named).
    struct Likely
    {
        std::int64_t size;
        int edge;
        int colors;
    };
    static constexpr Likely table[] = {
        {IconLayout<16, 16>::IconFileSize, 16, 16},   {IconLayout<32, 16>::IconFileSize, 32, 16},
        {IconLayout<48, 16>::IconFileSize, 48, 16},   {IconLayout<64, 16>::IconFileSize, 64, 16},
        {IconLayout<16, 256>::IconFileSize, 16, 256}, {IconLayout<32, 256>::IconFileSize, 32, 256},
        {IconLayout<48, 256>::IconFileSize, 48, 256}, {IconLayout<64, 256>::IconFileSize, 64, 256},
    };
    for (const Likely& row : table)
        if (row.size == size)
            return QStringLiteral("It is likely that the file is ") + SizeLabel(row.edge) + QStringLiteral(", ")
                 + QString::number(row.colors) + QStringLiteral(" color.") + CRLF;
    return QStringLiteral("It may be that the file contains multiple icons,") + CRLF
         + QStringLiteral("which cannot be read in by this program.");
}

} // namespace

QString WrongSizeMessage(const QString& path, std::int64_t expectedSize, std::int64_t actualSize)
{
    return DisplayPath(path) + CRLF + QStringLiteral("Icon file has wrong size.") + CRLF + QStringLiteral("Expected Size = ")
         + QString::number(expectedSize) + CRLF + QStringLiteral("Actual Size = ") + QString::number(actualSize)
         + CRLF + RecommendationFor(actualSize);
}

QString ReadIconBytes(const QString& path, std::uint8_t* destination, std::int64_t expectedSize)
{
    const QByteArray nativePath = NativePath(path);
    if (nativePath.contains('\0'))
        throw EInOutError::fromErrno(QStringLiteral("Cannot open"), path, EINVAL);
    // O_NONBLOCK keeps the open of a FIFO without a writer from waiting; anything that is
    // not a regular file is refused right after, before a single byte is read.
    const Descriptor file(::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throw EInOutError::fromErrno(QStringLiteral("Cannot open"), path, errno);

    struct stat status{};
    if (::fstat(file.get(), &status) != 0)
        throw EInOutError::fromErrno(QStringLiteral("Cannot read the size of"), path, errno);
    if (S_ISDIR(status.st_mode))
        throw EInOutError::fromErrno(QStringLiteral("Cannot open"), path, EISDIR);
    if (!S_ISREG(status.st_mode))
        throw EInOutError::forPath(QStringLiteral("Cannot open"), path, NotARegularFileText);

    const std::int64_t size = status.st_size;
    if (size != expectedSize)
        return WrongSizeMessage(path, expectedSize, size);

    std::int64_t arrived = 0;
    while (arrived < expectedSize) {
        const ssize_t n = ::read(file.get(), destination + arrived, static_cast<size_t>(expectedSize - arrived));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw EInOutError::fromErrno(QStringLiteral("Cannot read"), path, errno);
        }
        if (n == 0)
            break; // the file shrank after its size was taken
        arrived += n;
    }
    return arrived == expectedSize ? QString() : QStringLiteral("Error in Reading the Icon.");
}

QString WriteIconBytes(const QString& path, const std::uint8_t* bytes, std::int64_t size)
{
    try {
        WriteFileAtomically(path, QByteArrayView(reinterpret_cast<const char*>(bytes), size));
    } catch (const EInOutError& error) {
        return WriteErrorText + CRLF + error.path() + CRLF + error.reason();
    }
    return QString();
}
