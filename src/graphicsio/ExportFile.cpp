#include "graphicsio/ExportFile.h"

#include "graphicsio/BmpWriter.h"
#include "graphicsio/GifWriter.h"

#include "common/Texts.h"
#include "platform/FilePath.h"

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
