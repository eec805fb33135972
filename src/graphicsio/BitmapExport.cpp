// The export entry points that take a QImage: mapping a bitmap onto a palette and writing
// it as BMP or GIF. They sit apart from the search and the writers, which work on palette
// indices and plain 24-bit rows, so that a program that draws into plain memory (the
// companion tool's file commands) links no GUI library.

#include "graphicsio/BmpWriter.h"
#include "graphicsio/ByteOutput.h"
#include "graphicsio/ExportFile.h"
#include "graphicsio/GifWriter.h"
#include "graphicsio/PaletteSearch.h"

#include "common/Bitmaps.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <vector>

namespace {

// Adds error * numerator / 16 per channel (truncated towards zero) to the pixel.
void Diffuse(uchar* pixel, const int error[3], int numerator)
{
    // The error share is truncated towards zero on each sign, so an error of 10 with numerator 7
    // adds 70 / 16 = 4, and an error of -10 adds -4.
    ColorTriple t = ReadTriple(pixel);
    AddToTriple(t, error[0] * numerator / 16, error[1] * numerator / 16, error[2] * numerator / 16);
    WriteTriple(pixel, t);
}

// The rows point into the image's own pixel data and are not a copy, so the image must outlive
// them and stay unchanged while they are read.
TBgrRows RowsOf(const QImage& bitmap24)
{
    return {bitmap24.constBits(), bitmap24.bytesPerLine(), bitmap24.width(), bitmap24.height()};
}

} // namespace

// The rectangle is inclusive, and nothing is done when ClipRectToBitmap reports it empty. The
// conversion to 24-bit runs before the count check, so a count above 256 leaves the bitmap
// converted but unmapped. Progress goes out as -1 first, then one percentage per row, then 100
// again at the end.
void MapBitmapToPalette(QImage& bitmap, int left, int top, int right, int bottom, const TPaletteArray& palette,
                        int count, bool dither, const ProgressEvent& progressEvent, ProgressProc progressProc)
{
    if (ClipRectToBitmap(&bitmap, left, top, right, bottom))
        return;
    if (bitmap.format() != QImage::Format_BGR888)
        bitmap.convertTo(QImage::Format_BGR888);
    if (count > 256)
        return;

    const auto report = [&](int percent) {
        if (progressEvent)
            progressEvent(percent);
        if (progressProc)
            progressProc(percent);
    };
    TPaletteSearch search(palette, count);
    report(-1);
    const qint64 rows = qint64(bottom) - top + 1;
    std::vector<std::uint8_t> indices;
    for (int y = top; y <= bottom; ++y) {
        // The row count is 64-bit, so the product cannot overflow. With top 0 and bottom 3, rows 0
        // to 3 report 25, 50, 75 and 100.
        report(static_cast<int>((qint64(y) - top + 1) * 100 / rows));
        uchar* row = bitmap.scanLine(y);
        if (!dither) {
            // Without dithering, the row's span is looked up in one pass and each pixel is
            // rewritten as its palette colour.
            indices.resize(std::size_t(right - left + 1));
            search.NearestIndices(row + 3 * left, right - left + 1, indices.data());
            for (int x = left; x <= right; ++x)
                WriteTriple(row + 3 * x, search.TripleOf(indices[std::size_t(x - left)]));
            continue;
        }
        // There is no row below on the last row of the rectangle, so nothing is spread downwards
        // there.
        uchar* below = y < bottom ? bitmap.scanLine(y + 1) : nullptr;
        for (int x = left; x <= right; ++x) {
            uchar* pixel = row + 3 * x;
            const ColorTriple old = ReadTriple(pixel);
            const ColorTriple now = search.NearestTriple(old);
            WriteTriple(pixel, now);
            // The error is the pixel's value after earlier spreads, minus the chosen colour.
            const int error[3] = {int(old.Red) - now.Red, int(old.Green) - now.Green, int(old.Blue) - now.Blue};
            // The error is spread only inside the rectangle: 7/16 goes to the right, 1/16
            // below-left, 5/16 below and 3/16 below-right. Pixels outside the rectangle are never
            // touched.
            if (x < right)
                Diffuse(pixel + 3, error, 7);
            if (below) {
                if (x > left)
                    Diffuse(below + 3 * (x - 1), error, 1);
                Diffuse(below + 3 * x, error, 5);
                if (x < right)
                    Diffuse(below + 3 * (x + 1), error, 3);
            }
        }
    }
    report(100);
}

// An empty bitmap gives an empty index image.
TIndexImage MapBitmapToIndices(const QImage& bitmap, const TPaletteArray& palette, int count, bool dither,
                               const ProgressEvent& progressEvent)
{
    if (bitmap.width() <= 0 || bitmap.height() <= 0)
        return {};
    if (dither) {
        TIndexImage indices(bitmap.width(), bitmap.height());
        // The dithering pass works on a copy, so the caller's bitmap is left as it was. The
        // dithered pixels then hold palette colours, and each one is looked up again to get its
        // index.
        QImage copy = bitmap.copy();
        MapBitmapToPalette(copy, 0, 0, copy.width() - 1, copy.height() - 1, palette, count, true, progressEvent);
        TPaletteSearch search(palette, count);
        for (int y = 0; y < copy.height(); ++y)
            search.NearestIndices(copy.constScanLine(y), copy.width(), indices.Row(y));
        return indices;
    }
    // Without dithering, the bitmap is mapped straight from its 24-bit rows.
    const QImage image = As24Bit(bitmap);
    return MapRowsToIndices(RowsOf(image), palette, count, progressEvent);
}

// The palette is taken by value, so clearing the unused entries does not change the caller's
// palette. A negative colorCount clears every entry.
void SaveBitmapAsBMP(const QImage& bitmap, const QString& fileName, TPaletteArray palette, int colorCount,
                     bool dither, const ProgressEvent& progressEvent)
{
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return;
    // Above 256 colours there is no colour table, and the picture is written as true colour.
    if (colorCount > 256) {
        const QImage image = As24Bit(bitmap);
        WriteTrueColorBMP(RowsOf(image), fileName);
        return;
    }
    for (int i = std::max(colorCount, 0); i < 256; ++i)
        palette[i] = 0;
    // Mapping uses the table's entry count and not colorCount, so cleared entries can still be
    // chosen.
    const int n = BmpTableEntriesFor(colorCount);
    WriteIndexedBMP(MapBitmapToIndices(bitmap, palette, n, dither, progressEvent), fileName, palette, n);
}

void EncodeGIF(const QImage& bitmap, TPaletteSearch& search, const TPaletteArray& palette,
               const GifOptions& options, const ProgressEvent& progressEvent, TByteOutput& out)
{
    // Without transparency, the transparent index passed on is 0.
    const int transparentIndex = options.Transparent ? search.NearestIndexOfColor(options.TransparentColor) : 0;
    const QImage mapped = As24Bit(bitmap);
    TIndexImage image(mapped.width(), mapped.height());
    // The Width > 0 test skips every row of a picture with no columns. The colours here are
    // matched without dithering.
    for (int y = 0; y < image.Height && image.Width > 0; ++y)
        search.NearestIndices(mapped.constScanLine(y), image.Width, image.Row(y));
    EncodeGIF(image, palette, search.Count(), options, transparentIndex, progressEvent, out);
}

void SaveBitmapAsGIF(const QImage& bitmap, const QString& fileName, const TPaletteArray& palette, int colorCount,
                     bool dither, const GifOptions& options, const ProgressEvent& progressEvent)
{
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return;
    // The size check comes before anything is made for the file.
    CheckGifSize(bitmap.width(), bitmap.height(), fileName);

    // The colour count is clamped, so 1 becomes 2 and 300 becomes 256.
    const int colors = ClampTo(2, 256, colorCount);
    if (progressEvent)
        progressEvent(-1);
    AtomicFile file(fileName);
    const TIndexImage image = MapBitmapToIndices(bitmap, palette, colors, dither, progressEvent);
    const int transparentIndex =
        options.Transparent ? TPaletteSearch(palette, colors).NearestIndexOfColor(options.TransparentColor) : 0;
    TByteOutput out(file);
    EncodeGIF(image, palette, colors, options, transparentIndex, progressEvent, out);
    // Bytes still buffered are flushed before the commit, so the committed file holds all of them.
    out.flush();
    file.commit();
    if (progressEvent)
        progressEvent(100);
}

// Each writer calls its saver with the remaining arguments left at their defaults. A path of no
// known format gets no writer.
ExportWriter ExportWriterFor(const QString& path)
{
    switch (ExportFormatOf(path)) {
    case ExportFormat::Bmp:
        return [](const QImage& bitmap, const QString& file, const TPaletteArray& palette, int colorCount) {
            SaveBitmapAsBMP(bitmap, file, palette, colorCount);
        };
    case ExportFormat::Gif:
        return [](const QImage& bitmap, const QString& file, const TPaletteArray& palette, int colorCount) {
            SaveBitmapAsGIF(bitmap, file, palette, colorCount);
        };
    case ExportFormat::None:
        break;
    }
    return nullptr;
}

// An empty result means the writer ran. A path with an unknown extension returns the message text,
// and nothing is written.
QString ExportBitmap(const QImage& bitmap, const QString& path, const TPaletteArray& palette, int colorCount)
{
    const ExportWriter writer = ExportWriterFor(path);
    if (!writer)
        return IllegalExtensionText(UpperCaseExtension(path));
    writer(bitmap, path, palette, colorCount);
    return {};
}
