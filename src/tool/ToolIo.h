#pragma once

#include <QString>

#include <cstdio>

// The companion tool's exit statuses.
namespace ToolExit {
constexpr int Success = 0;
constexpr int Failure = 1; // a refused file, a file-system error
constexpr int Usage = 2;   // a bad variant, a missing argument, a malformed operation
} // namespace ToolExit

// Writes text to a stream as UTF-8, byte for byte (CRLF line ends included).
inline void WriteText(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}
