#pragma once

#include "common/Palettes.h"
#include "graphicsio/BgrImage.h"
#include "graphicsio/ExportIndices.h"
#include "graphicsio/IndexImage.h"

#include <QImage>
#include <QString>

// The extension of a file name, dot included, in upper case: ".GIF" for "picture.Gif",
// empty for a name without a dot. Dots in folder names do not count.
QString UpperCaseExtension(const QString& path);

// The report for an export file name whose extension is neither .BMP nor .GIF.
QString IllegalExtensionText(const QString& extension);

// The export format by the extension in any letter case.
ExportFormat ExportFormatOf(const QString& path);

// A writer of the export commands: the bitmap with the first colorCount palette entries; no
// error diffusion, no transparency, no interlacing. File-system failures raise EInOutError
// and leave an earlier file of that name as it was.
using ExportWriter = void (*)(const QImage& bitmap, const QString& path, const TPaletteArray& palette,
                             int colorCount);

// The writer the extension of the path asks for, in any letter case: BMP or GIF; none for
// any other extension. Callers ask before they draw what is to be written. This and
// ExportBitmap are defined in BitmapExport.cpp with the other writers of QImage bitmaps.
ExportWriter ExportWriterFor(const QString& path);

// Writes the bitmap as the editor's export commands do, with the writer the extension asks
// for. Returns IllegalExtensionText for any other extension, without writing; an empty text
// otherwise.
QString ExportBitmap(const QImage& bitmap, const QString& path, const TPaletteArray& palette, int colorCount);

// ExportBitmap for a picture given as palette indices (at most 256 colours).
QString ExportIndexImage(const TIndexImage& image, const QString& path, const TPaletteArray& palette, int colorCount);

// The palette indices an export to path stores for a 24-bit picture: the writer's own table
// and search, run over the pixels in row order as the writer runs it, for colour counts up
// to 256 and a .BMP or .GIF path (an empty image otherwise). ExportIndexImage of the result
// is the file ExportBitmap writes for the same picture.
TIndexImage ExportIndicesOfRows(const TBgrRows& rows, const QString& path, const TPaletteArray& palette,
                                int colorCount);
