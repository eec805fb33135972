#pragma once

// Helpers shared by the tests of the BMP and GIF writers.

#include "common/Palettes.h"
#include "platform/Color.h"

#include "TestUtilities.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace writertest {

using testutil::Filled;
using testutil::Put;

// A bitmap whose pixel (x, y) is palette entry indexOf(x, y).
template <class F>
QImage FromIndices(int width, int height, const TPaletteArray& palette, F indexOf)
{
    QImage image(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Put(image, x, y, palette[indexOf(x, y)]);
    return image;
}

// Sixteen distinct colours in 0..15 and distinct colours in the rest, none of them black
// except entry 0.
inline TPaletteArray DistinctPalette()
{
    TPaletteArray palette{};
    for (int i = 1; i < 256; ++i)
        palette[i] = MakeColor(i, 255 - i, (i * 37) % 256 | 1);
    return palette;
}

inline std::uint32_t LE(const QByteArray& bytes, int offset, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[offset + i]);
    return value;
}

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

} // namespace writertest
