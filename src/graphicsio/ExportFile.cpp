/*
 * Chooses the export format from the file extension and sends index images to the BMP or GIF
 * writer, or returns the report text for any other extension. ExportIndicesOfRows maps a 24-bit
 * picture with the same table the chosen writer would search.
 */
#include "graphicsio/ExportFile.h"

#include "graphicsio/BmpWriter.h"
#include "graphicsio/GifWriter.h"

#include "common/Texts.h"
#include "platform/FilePath.h"


QString UpperCaseExtension(const QString& path)
{
    // Only the part after the last '/', so "a.dir/pic" yields "pic" and no extension; without a
    // slash the index is -1 and the whole path is kept.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "archive.tar.bmp" gives ".BMP".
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

TIndexImage ExportIndicesOfRows(const TBgrRows& rows, const QString& path, const TPaletteArray& palette,
                                int colorCount)
{
    const ExportFormat format = ExportFormatOf(path);
    // An empty image stands for a count above 256 or an unsupported extension.
    if (colorCount > 256 || format == ExportFormat::None)
        return {};
    TPaletteArray searched;
    // For BMP the count is the rounded table size with black extra entries, so the mapping may
    // choose them just as the writer does.
    const int count = ExportSearchPalette(format, palette, colorCount, searched);
    return MapRowsToIndices(rows, searched, count);
}

QString ExportIndexImage(const TIndexImage& image, const QString& path, const TPaletteArray& palette, int colorCount)
{
    switch (ExportFormatOf(path)) {
    case ExportFormat::Bmp:
        // Success returns empty text; file failures surface as exceptions from the writers, not as
        // text.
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
