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

ExportFormat ExportFormatOf(const QString& path)
{
    const QString extension = UpperCaseExtension(path);
    if (extension == QStringLiteral(".BMP"))
        return ExportFormat::Bmp;
    if (extension == QStringLiteral(".GIF"))
        return ExportFormat::Gif;
    return ExportFormat::None;
}

namespace {

// The entries each writer maps with: the BMP file's table of 2, 16 or 256 entries (those
// past the count black), the GIF file's of the count. Returns the number of entries searched.
int WriterSearchPalette(ExportFormat format, const TPaletteArray& palette, int colorCount, TPaletteArray& searched)
{
    searched = palette;
    if (format != ExportFormat::Bmp)
        return ClampTo(2, 256, colorCount);
    for (int i = std::max(colorCount, 0); i < 256; ++i)
        searched[i] = 0;
    return BmpTableEntriesFor(colorCount);
}

} // namespace

std::optional<std::vector<std::uint8_t>> ExportIndicesOf(const QString& path, const TPaletteArray& palette,
                                                         int colorCount, const std::vector<TColor>& colors)
{
    const ExportFormat format = ExportFormatOf(path);
    if (colorCount > 256 || format == ExportFormat::None)
        return std::nullopt;
    TPaletteArray searched;
    const int count = WriterSearchPalette(format, palette, colorCount, searched);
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

TIndexImage ExportIndicesOfRows(const TBgrRows& rows, const QString& path, const TPaletteArray& palette,
                                int colorCount)
{
    const ExportFormat format = ExportFormatOf(path);
    if (colorCount > 256 || format == ExportFormat::None)
        return {};
    TPaletteArray searched;
    const int count = WriterSearchPalette(format, palette, colorCount, searched);
    return MapRowsToIndices(rows, searched, count);
}

QString ExportIndexImage(const TIndexImage& image, const QString& path, const TPaletteArray& palette, int colorCount)
{
    switch (ExportFormatOf(path)) {
    case ExportFormat::Bmp:
        SaveIndexImageAsBMP(image, path, palette, colorCount);
        return {};
    case ExportFormat::Gif:
        SaveIndexImageAsGIF(image, path, palette, colorCount);
        return {};
    case ExportFormat::None:
        break;
    }
    return IllegalExtensionText(UpperCaseExtension(path));
}
