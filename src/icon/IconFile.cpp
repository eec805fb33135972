#include "icon/IconFile.h"

#include "common/Colors.h"
#include "common/Texts.h"
#include "icon/LayoutTable.h"
#include "platform/AtomicFile.h"
#include "platform/FilePath.h"
#include "platform/FileDescriptor.h"
#include "platform/FileSystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString RecommendationFor(std::int64_t size)
{
    // The sizes of the 16- and 256-colour layouts of every edge are named (those of the
    // 2-colour layouts are not).
    const LayoutFacts* likely = LayoutOfFileSize(size);
    if (likely && likely->Colors != 2)
        return QStringLiteral("It is likely that the file is ") + SizeLabel(likely->Edge) + QStringLiteral(", ")
             + QString::number(likely->Colors) + QStringLiteral(" color.") + CRLF;
    return QStringLiteral("It may be that the file contains multiple icons,") + CRLF
         + QStringLiteral("which cannot be read in by this program.");
}

// Opens the regular file at path for reading and takes its size. O_NONBLOCK keeps the open
// of a FIFO without a writer from waiting; anything that is not a regular file is refused
// right after, before a single byte is read.
FileDescriptor OpenRegularFile(const QString& path, std::int64_t& size)
{
    const QByteArray nativePath = NativePath(path);
    if (nativePath.contains('\0'))
        throw EInOutError::fromErrno(QStringLiteral("Cannot open"), path, EINVAL);
    FileDescriptor file(::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throw EInOutError::fromErrno(QStringLiteral("Cannot open"), path, errno);

    struct stat status{};
    if (::fstat(file.get(), &status) != 0)
        throw EInOutError::fromErrno(QStringLiteral("Cannot read the size of"), path, errno);
    if (S_ISDIR(status.st_mode))
        throw EInOutError::fromErrno(QStringLiteral("Cannot open"), path, EISDIR);
    if (!S_ISREG(status.st_mode))
        throw EInOutError::forPath(QStringLiteral("Cannot open"), path, NotARegularFileText);
    size = status.st_size;
    return file;
}

// Reads up to count bytes from the start of the file; fewer arrive only at its end.
std::int64_t ReadUpTo(const FileDescriptor& file, const QString& path, std::uint8_t* destination, std::int64_t count)
{
    const std::int64_t arrived = ReadUpTo(file, destination, count);
    if (arrived < 0)
        throw EInOutError::fromErrno(QStringLiteral("Cannot read"), path, errno);
    return arrived;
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
    std::int64_t size = 0;
    const FileDescriptor file = OpenRegularFile(path, size);
    if (size != expectedSize)
        return WrongSizeMessage(path, expectedSize, size);
    return ReadUpTo(file, path, destination, expectedSize) == expectedSize ? QString()
                                                                          : QStringLiteral("Error in Reading the Icon.");
}

FileStart ReadFileStart(const QString& path, int count)
{
    FileStart start;
    const FileDescriptor file = OpenRegularFile(path, start.Size);
    start.Bytes.resize(count);
    start.Bytes.resize(ReadUpTo(file, path, reinterpret_cast<std::uint8_t*>(start.Bytes.data()), count));
    return start;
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
