/*
 * Buffers appended bytes and forwards them to the sink whenever at least PieceSize is waiting; the
 * little-endian helpers split values into bytes first.
 */
#include "graphicsio/ByteOutput.h"

void TByteOutput::append(const void* data, std::size_t size)
{
    pending_.append(static_cast<const char*>(data), size);
    // Without a sink everything stays for bytes(); flushing after the append lets a piece run
    // slightly past PieceSize.
    if (sink_ && pending_.size() >= PieceSize)
        flush();
}

void TByteOutput::appendLE16(std::uint32_t value)
{
    // Low byte first, only the low 16 bits: 0x1234 becomes 34 12.
    const std::uint8_t bytes[2] = {std::uint8_t(value), std::uint8_t(value >> 8)};
    append(bytes, 2);
}

void TByteOutput::appendLE32(std::uint32_t value)
{
    const std::uint8_t bytes[4] = {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16),
                                   std::uint8_t(value >> 24)};
    append(bytes, 4);
}

void TByteOutput::flush()
{
    if (!sink_ || pending_.empty())
        return;
    sink_(pending_.data(), pending_.size());
    pending_.clear(); // keeps the capacity for the next piece
}
