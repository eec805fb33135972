#pragma once

#include <cstdint>
#include <vector>

// A picture as palette indices, one byte per pixel, rows top-down without padding: what the
// BMP and GIF writers encode. Exports of a bitmap map it here once; the companion tool draws
// the enlarged image straight into one.
struct TIndexImage
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Indices;

    TIndexImage() = default;
    TIndexImage(int width, int height)
        : Width(width)
        , Height(height)
        , Indices(std::size_t(width) * std::size_t(height))
    {
    }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    std::uint8_t* Row(int y) { return Indices.data() + std::size_t(y) * std::size_t(Width); }
    const std::uint8_t* Row(int y) const { return Indices.data() + std::size_t(y) * std::size_t(Width); }
};
