#pragma once

#include <QByteArray>

#include <cstdint>

class AtomicFile;

// Collects the bytes a writer produces and hands them on in pieces of about 64 KiB: to a
// file, or to nobody, when the caller wants the bytes in memory (bytes()). Writing a file a
// few bytes at a time would cost a system call for every row or block.
class TByteOutput
{
public:
    TByteOutput() = default;
    explicit TByteOutput(AtomicFile& file);
    TByteOutput(const TByteOutput&) = delete;
    TByteOutput& operator=(const TByteOutput&) = delete;

    void append(const void* data, qsizetype size);
    void append(std::uint8_t byte) { append(&byte, 1); }
    void appendLE16(std::uint32_t value);
    void appendLE32(std::uint32_t value);

    // Hands what is collected to the file; without a file, keeps it.
    void flush();
    // Everything collected since the last flush (all of it, without a file).
    const QByteArray& bytes() const { return pending_; }

private:
    static constexpr qsizetype PieceSize = 64 * 1024;

    AtomicFile* file_ = nullptr;
    QByteArray pending_;
};
