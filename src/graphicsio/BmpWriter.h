#pragma once

#include "common/Palettes.h"
#include "graphicsio/BmpEncoder.h"
#include "graphicsio/PaletteSearch.h"

#include <QImage>
#include <QString>

// Writes the bitmap as an uncompressed BMP file with a palette: the first colorCount
// palette entries, the table rounded up to 2, 16 or 256 entries (1, 4 or 8 bits per pixel;
// the added entries black and taking part in the mapping), rows bottom-up, each padded with
// zeros to a multiple of 4 bytes. The caller's bitmap is not changed: a private copy is
// mapped onto the palette (MapBitmapToIndices, with dither and progress passed on), each
// pixel becoming the lowest palette index of the colour it maps to. A count above 256 writes the
// bitmap as it is, 24 bits per pixel. A null or empty bitmap writes nothing.
//
// The file replaces an earlier one only once it is complete: every failure raises
// EInOutError with the system's description and leaves the earlier file as it was.
// Defined in BitmapExport.cpp with the other writers of QImage bitmaps.
void SaveBitmapAsBMP(const QImage& bitmap, const QString& fileName, TPaletteArray palette, int colorCount,
                     bool dither = false, const ProgressEvent& progressEvent = {});

// The file of SaveBitmapAsBMP for a picture given as palette indices (the companion tool
// draws the enlarged image so), for colour counts up to 256. An empty image writes nothing.
void SaveIndexImageAsBMP(const TIndexImage& image, const QString& fileName, TPaletteArray palette, int colorCount);

// The file for colour counts above 256: the pixels as they are, 24 bits per pixel, no
// colour table.
void WriteTrueColorBMP(const TBgrRows& image, const QString& fileName);

// The file from palette indices of the first n (2, 16 or 256) palette entries.
void WriteIndexedBMP(const TIndexImage& image, const QString& fileName, const TPaletteArray& palette, int n);
