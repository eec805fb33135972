// Writes BMP and GIF files with the export writers for the oracle script that checks them
// (tests/oracle/check_graphics_writers.py). Each line of the manifest names one file:
//
//   FORMAT OUTPUT SOURCE WIDTH HEIGHT PALETTE COUNT DITHER TRANSPARENT RRGGBB INTERLACED
//
// FORMAT is bmp or gif; SOURCE holds WIDTH x HEIGHT pixels as red, green, blue bytes, rows
// from the top; PALETTE holds 256 colours the same way; the switches are 0 or 1.

#include "graphicsio/BmpWriter.h"
#include "graphicsio/GifWriter.h"
#include "platform/FileSystemError.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError::forPath(QStringLiteral("Cannot open"), path, file.errorString());
    return file.readAll();
}

void WriteOne(const QStringList& f)
{
    const int width = f[3].toInt(), height = f[4].toInt();
    const QByteArray source = ReadAll(f[2]);
    // An RGB888 bitmap, so the writers' conversion to their own row layout runs too.
    QImage bitmap(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        std::copy_n(source.constData() + qsizetype(3) * width * y, 3 * width, bitmap.scanLine(y));
    const QByteArray paletteBytes = ReadAll(f[5]);
    TPaletteArray palette{};
    for (int i = 0; i < 256; ++i)
        palette[i] = MakeColor(uchar(paletteBytes[3 * i]), uchar(paletteBytes[3 * i + 1]), uchar(paletteBytes[3 * i + 2]));
    const int count = f[6].toInt();
    const bool dither = f[7] == QStringLiteral("1");
    if (f[0] == QStringLiteral("bmp")) {
        SaveBitmapAsBMP(bitmap, f[1], palette, count, dither);
    } else {
        const uint rgb = f[9].toUInt(nullptr, 16);
        const GifOptions options{f[8] == QStringLiteral("1"), MakeColor(int(rgb >> 16), int(rgb >> 8), int(rgb)),
                                 f[10] == QStringLiteral("1")};
        SaveBitmapAsGIF(bitmap, f[1], palette, count, dither, options);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: graphicsio_sample_writer MANIFEST\n");
        return 2;
    }
    try {
        const QStringList lines = QString::fromUtf8(ReadAll(QString::fromLocal8Bit(argv[1]))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList fields = line.split(QLatin1Char(' '));
            if (fields.size() != 11) {
                std::fprintf(stderr, "bad manifest line: %s\n", qPrintable(line));
                return 2;
            }
            WriteOne(fields);
        }
    } catch (const EInOutError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
