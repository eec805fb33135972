#pragma once

#include "common/Palettes.h"
#include "graphicsio/GifEncoder.h"
#include "graphicsio/PaletteSearch.h"

#include <QImage>
#include <QString>

// Writes the bitmap as a single-image GIF file (GIF87a, or GIF89a when transparent) with a
// global colour table of the first colorCount palette entries (clamped to 2 to 256; the
// table is padded with black to a power of two) and LZW-coded pixels. The caller's bitmap
// is not changed: it is mapped onto the palette (MapBitmapToIndices, with dither and
// progress passed on), each pixel becoming the lowest palette index of the colour it maps to.
// Progress: -1, the mapping's reports, one report before each encoded row, 100. A null or
// empty bitmap writes nothing.
//
// The file replaces an earlier one only once it is complete: every failure raises
// EInOutError with the system's description and leaves the earlier file as it was. So does
// a bitmap wider or higher than 65535 pixels, which a GIF file cannot describe. Defined in
// BitmapExport.cpp with the other writers of QImage bitmaps, as is EncodeGIF of a QImage.
void SaveBitmapAsGIF(const QImage& bitmap, const QString& fileName, const TPaletteArray& palette, int colorCount,
                     bool dither = false, const GifOptions& options = {}, const ProgressEvent& progressEvent = {});

// The file of SaveBitmapAsGIF for a picture given as palette indices (the companion tool
// draws the enlarged image so): not transparent, not interlaced. An empty image writes nothing.
void SaveIndexImageAsGIF(const TIndexImage& image, const QString& fileName, const TPaletteArray& palette,
                         int colorCount);

// Raises the EInOutError for a picture wider or higher than 65535 pixels.
void CheckGifSize(int width, int height, const QString& fileName);

// The same from a bitmap already mapped onto the search's palette entries (read as 24 bits
// per pixel), whose indices the search gives; the table has the search's Count entries.
void EncodeGIF(const QImage& bitmap, TPaletteSearch& search, const TPaletteArray& palette,
               const GifOptions& options, const ProgressEvent& progressEvent, TByteOutput& out);
