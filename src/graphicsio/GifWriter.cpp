/*
 * Saves a picture given as palette indices as a GIF file: the size is checked before anything is
 * opened, EncodeGIF writes into an atomic file, and flush then commit make the complete file
 * replace any earlier one.
 */
#include "graphicsio/GifWriter.h"

#include "graphicsio/ByteOutput.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystemError.h"

void CheckGifSize(int width, int height, const QString& fileName)
{
    if (width > 0xFFFF || height > 0xFFFF)
        throw EInOutError::forPath(QStringLiteral("Cannot write"), fileName,
                                   QStringLiteral("the image is larger than 65535 pixels, the most a GIF file can hold"));
}

void SaveIndexImageAsGIF(const TIndexImage& image, const QString& fileName, const TPaletteArray& palette,
                         int colorCount)
{
    if (image.IsEmpty())
        return;
    CheckGifSize(image.Width, image.Height, fileName);
    AtomicFile file(fileName);
    TByteOutput out(file);
    // Default options with no progress event, so the transparent index 0 is never written.
    EncodeGIF(image, palette, colorCount, {}, 0, {}, out);
    out.flush();
    file.commit();
}
