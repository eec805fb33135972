#include "graphicsio/BmpWriter.h"

#include "graphicsio/ByteOutput.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystemError.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int HeaderBytes = 54;

// The table size for a requested colour count: 2, 16 or 256 entries.
int TableEntriesFor(int colorCount)
{
    return colorCount <= 2 ? 2 : colorCount <= 16 ? 16 : 256;
}

int BitsPerPixelFor(int tableEntries)
{
    return tableEntries == 2 ? 1 : tableEntries == 16 ? 4 : 8;
}

// Bytes of one stored row: whole 32-bit words.
qint64 StrideFor(int width, int bitsPerPixel)
{
    return (qint64(width) * bitsPerPixel + 31) / 32 * 4;
}

// File header and 40-byte information header; a BMP file cannot be larger than 4 GiB.
void AppendHeader(TByteOutput& out, const QString& fileName, int width, int height, int bitsPerPixel,
                  int tableEntries, qint64 stride)
{
    const qint64 offset = HeaderBytes + 4 * qint64(tableEntries);
    const qint64 imageSize = stride * height;
    if (offset + imageSize > std::numeric_limits<std::uint32_t>::max())
        throw EInOutError::forPath(QStringLiteral("Cannot write"), fileName,
                                   QStringLiteral("the image is too large for a BMP file"));
    out.append("BM", 2);
    out.appendLE32(std::uint32_t(offset + imageSize));
    out.appendLE16(0);
    out.appendLE16(0);
    out.appendLE32(std::uint32_t(offset));
    out.appendLE32(40);
    out.appendLE32(std::uint32_t(width));
    out.appendLE32(std::uint32_t(height));
    out.appendLE16(1);
    out.appendLE16(std::uint32_t(bitsPerPixel));
    out.appendLE32(0); // no compression
    out.appendLE32(std::uint32_t(imageSize));
    out.appendLE32(0);
    out.appendLE32(0);
    out.appendLE32(std::uint32_t(tableEntries));
    out.appendLE32(std::uint32_t(tableEntries));
}

} // namespace

void WriteIndexedBMP(const TIndexImage& image, const QString& fileName, const TPaletteArray& palette, int n)
{
    const int width = image.Width;
    const int height = image.Height;
    const int bits = BitsPerPixelFor(n);
    const qint64 stride = StrideFor(width, bits);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(stride));

    AtomicFile file(fileName);
    TByteOutput out(file);
    AppendHeader(out, fileName, width, height, bits, n, stride);
    for (int i = 0; i < n; ++i) {
        std::uint8_t entry[4] = {}; // blue, green, red, reserved
        WriteTriple(entry, ColorToTriple(palette[i]));
        out.append(entry, 4);
    }
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* indices = image.Row(y);
        if (bits == 8) {
            std::copy(indices, indices + width, row.begin());
        } else {
            std::fill(row.begin(), row.end(), std::uint8_t{0});
            for (int x = 0; x < width; ++x) {
                const int index = indices[x];
                if (bits == 1)
                    row[x / 8] |= std::uint8_t(index << (7 - x % 8));
                else
                    row[x / 2] |= std::uint8_t(x % 2 == 0 ? index << 4 : index);
            }
        }
        out.append(row.data(), stride);
    }
    out.flush();
    file.commit();
}

void WriteTrueColorBMP(const TBgrRows& image, const QString& fileName)
{
    const int width = image.Width;
    const int height = image.Height;
    const qint64 stride = StrideFor(width, 24);
    AtomicFile file(fileName);
    TByteOutput out(file);
    AppendHeader(out, fileName, width, height, 24, 0, stride);
    const std::vector<std::uint8_t> padding(std::size_t(stride - 3 * qint64(width)), 0);
    for (int y = height - 1; y >= 0; --y) {
        out.append(image.Row(y), 3 * qint64(width));
        out.append(padding.data(), qsizetype(padding.size()));
    }
    out.flush();
    file.commit();
}

void SaveIndexImageAsBMP(const TIndexImage& image, const QString& fileName, TPaletteArray palette, int colorCount)
{
    if (image.IsEmpty())
        return;
    for (int i = std::max(colorCount, 0); i < 256; ++i)
        palette[i] = 0;
    WriteIndexedBMP(image, fileName, palette, TableEntriesFor(std::min(colorCount, 256)));
}

int BmpTableEntriesFor(int colorCount)
{
    return TableEntriesFor(colorCount);
}
