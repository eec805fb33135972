/*
 * Writes BMP files through AtomicFile. Each public writer passes an encoder lambda to
 * WriteBmpFile, which streams its bytes through a TByteOutput bound to the file. Commit is reached
 * only after encoding and the final flush succeed. A picture too large for BMP becomes an
 * EInOutError.
 */
#include "graphicsio/BmpWriter.h"

#include "graphicsio/ByteOutput.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystemError.h"

#include <cstdint>
#include <vector>

namespace {

// Replaces the file with what encode appends; encode returns false, having appended
// nothing, for a picture whose file would exceed 4 GiB.
template <class Encode>
void WriteBmpFile(const QString& fileName, Encode encode)
{
    // The file is declared first so the TByteOutput referring to it is destroyed before it.
    AtomicFile file(fileName);
    TByteOutput out(file);
    // The encoders append nothing when refusing, so no bytes reach the file.
    if (!encode(out))
        throw EInOutError::forPath(QStringLiteral("Cannot write"), fileName,
                                   QStringLiteral("the image is too large for a BMP file"));
    // The last piece, under 64 KiB, still waits in the buffer and must be handed over before
    // commit.
    out.flush();
    file.commit();
}

} // namespace

void WriteIndexedBMP(const TIndexImage& image, const QString& fileName, const TPaletteArray& palette, int n)
{
    WriteBmpFile(fileName, [&](TByteOutput& out) { return EncodeIndexedBMP(image, palette, n, out); });
}

void WriteTrueColorBMP(const TBgrRows& image, const QString& fileName)
{
    WriteBmpFile(fileName, [&image](TByteOutput& out) {
        const int width = image.Width;
        // No colour table, so the pixels start at offset 54.
        if (!AppendBmpHeader(out, width, image.Height, 24, 0))
            return false;
        // Width 5 gives stride 16 and 15 pixel bytes, so 1 padding byte per row.
        const std::vector<std::uint8_t> padding(std::size_t(BmpStride(width, 24) - 3 * std::int64_t(width)), 0);
        for (int y = image.Height - 1; y >= 0; --y) {
            out.append(image.Row(y), 3 * std::size_t(width));
            out.append(padding.data(), padding.size());
        }
        return true;
    });
}

void SaveIndexImageAsBMP(const TIndexImage& image, const QString& fileName, TPaletteArray palette, int colorCount)
{
    // Returns before the file is opened, so an earlier file is not touched.
    if (image.IsEmpty())
        return;
    WriteBmpFile(fileName, [&](TByteOutput& out) { return EncodeIndexImageAsBMP(image, palette, colorCount, out); });
}
