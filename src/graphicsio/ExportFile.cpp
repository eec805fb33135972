#include "graphicsio/ExportFile.h"

#include "graphicsio/BmpWriter.h"
#include "graphicsio/GifWriter.h"

#include "common/Numbers.h"
#include "common/Texts.h"
#include "platform/FilePath.h"

#include <algorithm>

QString UpperCaseExtension(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : UpperCasePath(name.mid(dot));
}

QString IllegalExtensionText(const QString& extension)
{
    return QStringLiteral("ERROR WRITING GRAPHICS FILE") + CRLF + QStringLiteral("ILLEGAL EXTENSION: ")
         + DisplayPath(extension) + CRLF + QStringLiteral("Graphics output files can be only") + CRLF
         + QStringLiteral(".BMP or .GIF type files.");
}

ExportWriter ExportWriterFor(const QString& path)
{
    const QString extension = UpperCaseExtension(path);
    if (extension == QStringLiteral(".BMP"))
        return [](const QImage& bitmap, const QString& file, const TPaletteArray& palette, int colorCount) {
            SaveBitmapAsBMP(bitmap, file, palette, colorCount);
        };
    if (extension == QStringLiteral(".GIF"))
        return [](const QImage& bitmap, const QString& file, const TPaletteArray& palette, int colorCount) {
            SaveBitmapAsGIF(bitmap, file, palette, colorCount);
        };
    return nullptr;
}

QString ExportBitmap(const QImage& bitmap, const QString& path, const TPaletteArray& palette, int colorCount)
{
    const ExportWriter writer = ExportWriterFor(path);
    if (!writer)
        return IllegalExtensionText(UpperCaseExtension(path));
    writer(bitmap, path, palette, colorCount);
    return {};
}

std::optional<std::vector<std::uint8_t>> ExportIndicesOf(const QString& path, const TPaletteArray& palette,
                                                         int colorCount, const std::vector<TColor>& colors)
{
    const QString extension = UpperCaseExtension(path);
    if (colorCount > 256 || (extension != QStringLiteral(".BMP") && extension != QStringLiteral(".GIF")))
        return std::nullopt;
    // The search each writer maps with: the BMP file's table of 2, 16 or 256 entries (those
    // past the count black), the GIF file's of the count.
    TPaletteArray searched = palette;
    int count = ClampTo(2, 256, colorCount);
    if (extension == QStringLiteral(".BMP")) {
        for (int i = std::max(colorCount, 0); i < 256; ++i)
            searched[i] = 0;
        count = BmpTableEntriesFor(colorCount);
    }
    TPaletteSearch search(searched, count);
    std::vector<std::uint8_t> indices;
    indices.reserve(colors.size());
    for (const TColor color : colors) {
        const std::optional<int> index = search.OrderFreeIndexOfColor(color);
        if (!index)
            return std::nullopt;
        indices.push_back(std::uint8_t(*index));
    }
    return indices;
}

QString ExportIndexImage(const TIndexImage& image, const QString& path, const TPaletteArray& palette, int colorCount)
{
    const QString extension = UpperCaseExtension(path);
    if (extension == QStringLiteral(".BMP"))
        SaveIndexImageAsBMP(image, path, palette, colorCount);
    else if (extension == QStringLiteral(".GIF"))
        SaveIndexImageAsGIF(image, path, palette, colorCount);
    else
        return IllegalExtensionText(extension);
    return {};
}
