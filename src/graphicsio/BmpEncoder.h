#pragma once

#include "common/Palettes.h"
#include "graphicsio/IndexImage.h"

#include <cstdint>

class TByteOutput;

// The BMP files of palette indices, into memory or onto a file through TByteOutput: the
// file header and the 40-byte information header, the colour table (blue, green, red,
// reserved), rows bottom-up, each padded with zeros to a multiple of 4 bytes. A BMP file
// cannot exceed 4 GiB: for a picture whose file would, the functions below append nothing
// and return false.

// The file of SaveIndexImageAsBMP (BmpWriter.h): the first colorCount palette entries, the
// table rounded up to 2, 16 or 256 entries (those past the count black).
bool EncodeIndexImageAsBMP(const TIndexImage& image, TPaletteArray palette, int colorCount, TByteOutput& out);

// The file from palette indices of the first n (2, 16 or 256) palette entries.
bool EncodeIndexedBMP(const TIndexImage& image, const TPaletteArray& palette, int n, TByteOutput& out);

// The two headers, for rows of bitsPerPixel and a table of tableEntries entries.
bool AppendBmpHeader(TByteOutput& out, int width, int height, int bitsPerPixel, int tableEntries);

// Bytes of one stored row: whole 32-bit words.
std::int64_t BmpStride(int width, int bitsPerPixel);

// The entries of the colour table SaveBitmapAsBMP writes for a count up to 256: 2, 16 or 256
// (the entries past the count black).
int BmpTableEntriesFor(int colorCount);
