#include "graphicsio/BmpWriter.h"

#include "graphicsio/ByteOutput.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystemError.h"

#include <cstdint>
#include <vector>

namespace {

EInOutError TooLargeError(const QString& fileName)
{
    return EInOutError::forPath(QStringLiteral("Cannot write"), fileName,
                                QStringLiteral("the image is too large for a BMP file"));
}

} // namespace

void WriteIndexedBMP(const TIndexImage& image, const QString& fileName, const TPaletteArray& palette, int n)
{
    AtomicFile file(fileName);
    TByteOutput out(file);
    if (!EncodeIndexedBMP(image, palette, n, out))
        throw TooLargeError(fileName);
    out.flush();
    file.commit();
}

void WriteTrueColorBMP(const TBgrRows& image, const QString& fileName)
{
    const int width = image.Width;
    const int height = image.Height;
    AtomicFile file(fileName);
    TByteOutput out(file);
    if (!AppendBmpHeader(out, width, height, 24, 0))
        throw TooLargeError(fileName);
    const std::vector<std::uint8_t> padding(std::size_t(BmpStride(width, 24) - 3 * std::int64_t(width)), 0);
    for (int y = height - 1; y >= 0; --y) {
        out.append(image.Row(y), 3 * std::size_t(width));
        out.append(padding.data(), padding.size());
    }
    out.flush();
    file.commit();
}

void SaveIndexImageAsBMP(const TIndexImage& image, const QString& fileName, TPaletteArray palette, int colorCount)
{
    if (image.IsEmpty())
        return;
    AtomicFile file(fileName);
    TByteOutput out(file);
    if (!EncodeIndexImageAsBMP(image, palette, colorCount, out))
        throw TooLargeError(fileName);
    out.flush();
    file.commit();
}
