#include "graphicsio/ByteOutput.h"

#include "platform/AtomicFile.h"

TByteOutput::TByteOutput(AtomicFile& file)
    : file_(&file)
{
    pending_.reserve(PieceSize + 1024);
}

void TByteOutput::append(const void* data, qsizetype size)
{
    pending_.append(static_cast<const char*>(data), size);
    if (file_ && pending_.size() >= PieceSize)
        flush();
}

void TByteOutput::appendLE16(std::uint32_t value)
{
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
    if (!file_ || pending_.isEmpty())
        return;
    file_->write(pending_);
    pending_.resize(0); // keeps the capacity for the next piece
}
