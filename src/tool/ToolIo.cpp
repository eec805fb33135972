#include "tool/ToolIo.h"

#include "platform/FileSystemError.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString StreamName(std::FILE* stream)
{
    return stream == stderr ? QStringLiteral("standard error") : QStringLiteral("standard output");
}

EInOutError WriteFailure(std::FILE* stream, int errorNumber)
{
    return EInOutError(QStringLiteral("Cannot write to %1: %2")
                           .arg(StreamName(stream), QString::fromLocal8Bit(std::strerror(errorNumber))));
}

// 0 when every byte was written; else the errno value of the failed write.
int WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        left -= n;
    }
    return 0;
}

} // namespace

void WriteText(std::FILE* stream, const QString& text)
{
    if (const int error = WriteAll(fileno(stream), text.toUtf8()); error != 0)
        throw WriteFailure(stream, error);
}

bool TryWriteText(std::FILE* stream, const QString& text) noexcept
{
    try {
        return WriteAll(fileno(stream), text.toUtf8()) == 0;
    } catch (...) {
        return false;
    }
}

void ReserveStandardStreams()
{
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int reserved = ::open("/dev/null", O_RDONLY);
        if (reserved >= 0 && reserved != fd) { // the lowest free number is fd's unless a lower one was closed too
            ::dup2(reserved, fd);
            ::close(reserved);
        }
    }
}

int FinishStandardOutput(int status)
{
    if (::close(STDOUT_FILENO) == 0 || errno == EINTR)
        return status;
    TryWriteText(stderr, WriteFailure(stdout, errno).description() + QStringLiteral("\n"));
    return ToolExit::Failure;
}
