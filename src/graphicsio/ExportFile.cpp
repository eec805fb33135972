#include "graphicsio/ExportFile.h"

#include "graphicsio/BmpWriter.h"
#include "graphicsio/GifWriter.h"

#include "common/Texts.h"

QString UpperCaseExtension(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toUpper();
}

QString IllegalExtensionText(const QString& extension)
{
    return QStringLiteral("ERROR WRITING GRAPHICS FILE") + CRLF + QStringLiteral("ILLEGAL EXTENSION: ") + extension + CRLF
         + QStringLiteral("Graphics output files can be only") + CRLF + QStringLiteral(".BMP or .GIF type files.");
}

QString ExportBitmap(const QImage& bitmap, const QString& path, const TPaletteArray& palette, int colorCount)
{
    const QString extension = UpperCaseExtension(path);
    if (extension == QStringLiteral(".BMP"))
        SaveBitmapAsBMP(bitmap, path, palette, colorCount);
    else if (extension == QStringLiteral(".GIF"))
        SaveBitmapAsGIF(bitmap, path, palette, colorCount);
    else
        return IllegalExtensionText(extension);
    return {};
}
