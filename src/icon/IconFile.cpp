#include "icon/IconFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileSystemError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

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
    struct Likely
    {
        std::int64_t size;
        const char* layout;
    };
    static constexpr Likely table[] = {
        {318, "16×16, 16 color."},   {766, "32×32, 16 color."},   {1662, "48×48, 16 color."},
        {2686, "64×64, 16 color."},  {1406, "16×16, 256 color."}, {2238, "32×32, 256 color."},
        {3774, "48×48, 256 color."}, {5694, "64×64, 256 color."},
    };
    for (const Likely& row : table)
        if (row.size == size)
            return QStringLiteral("It is likely that the file is ") + QString::fromUtf8(row.layout) + CRLF;
    return QStringLiteral("It may be that the file contains multiple icons,") + CRLF
         + QStringLiteral("which cannot be read in by this program.");
}

} // namespace

QString WrongSizeMessage(const QString& path, std::int64_t expectedSize, std::int64_t actualSize)
{
    return path + CRLF + QStringLiteral("Icon file has wrong size.") + CRLF + QStringLiteral("Expected Size = ")
         + QString::number(expectedSize) + CRLF + QStringLiteral("Actual Size = ") + QString::number(actualSize)
         + CRLF + RecommendationFor(actualSize);
}

QString ReadIconBytes(const QString& path, std::uint8_t* destination, std::int64_t expectedSize)
{
    const QByteArray nativePath = QFile::encodeName(path);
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
        throw EInOutError::forPath(QStringLiteral("Cannot open"), path,
                                   QStringLiteral("Not a regular file (a pipe, socket or device)"));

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
    } catch (const EInOutError&) {
        return QStringLiteral("Error Writing File");
    }
    return QString();
}
