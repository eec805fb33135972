#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Collects the bytes a writer produces and hands them on in pieces of about 64 KiB: to a
// file, or to nobody, when the caller wants the bytes in memory (bytes()). Writing a file a
// few bytes at a time would cost a system call for every row or block. The file is any
// object with write(const void*, std::size_t) (AtomicFile, AtomicFileCore), whose failures
// pass through.
class TByteOutput
{
public:
    TByteOutput() = default;
    template <class File>
    explicit TByteOutput(File& file)
        : sink_([&file](const void* data, std::size_t size) { file.write(data, size); })
    {
        pending_.reserve(PieceSize + 1024);
    }
    TByteOutput(const TByteOutput&) = delete;
    TByteOutput& operator=(const TByteOutput&) = delete;

    void append(const void* data, std::size_t size);
    void append(std::uint8_t byte) { append(&byte, 1); }
    void appendLE16(std::uint32_t value);
    void appendLE32(std::uint32_t value);

    // Hands what is collected to the file; without a file, keeps it.
    void flush();
    // Everything collected since the last flush (all of it, without a file).
    const std::string& bytes() const { return pending_; }

private:
    static constexpr std::size_t PieceSize = 64 * 1024;

    std::function<void(const void*, std::size_t)> sink_;
    std::string pending_;
};
