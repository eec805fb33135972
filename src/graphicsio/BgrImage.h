#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Rows of 24-bit pixels (blue, green, red), each BytesPerLine bytes after the one above: a
// bitmap's rows in Format_BGR888, or a TBgrImage's. The palette mapping and the 24-bit BMP
// writer read pictures through it, so that a program that draws into plain memory needs no
// image class of the GUI library.
struct TBgrRows
{
    const std::uint8_t* Bits = nullptr;
    std::ptrdiff_t BytesPerLine = 0;
    int Width = 0;
    int Height = 0;

    const std::uint8_t* Row(int y) const { return Bits + std::ptrdiff_t(y) * BytesPerLine; }
};

// A 24-bit picture in plain memory, rows top-down without padding.
struct TBgrImage
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;

    TBgrImage(int width, int height)
        : Width(width)
        , Height(height)
        , Bytes(3 * std::size_t(width) * std::size_t(height))
    {
    }
    std::ptrdiff_t BytesPerLine() const { return 3 * std::ptrdiff_t(Width); }
    TBgrRows Rows() const { return {Bytes.data(), BytesPerLine(), Width, Height}; }
};
