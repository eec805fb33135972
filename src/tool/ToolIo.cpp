#include "tool/ToolIo.h"

#include "platform/FileSystemError.h"

#include <QByteArray>

namespace {

// 0 when every byte was written; else the errno value of the failed write.
int WriteUtf8(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return WriteAll(fileno(stream), bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

void WriteText(std::FILE* stream, const QString& text)
{
    if (const int error = WriteUtf8(stream, text); error != 0)
        throw EInOutError(QString::fromLocal8Bit(WriteFailureText(fileno(stream), error)));
}

bool TryWriteText(std::FILE* stream, const QString& text) noexcept
{
    try {
        return WriteUtf8(stream, text) == 0;
    } catch (...) {
        return false;
    }
}
