#pragma once

#include <cstddef>

// The layout of one program's icon: its edge in pixels and its palette size, fixed when the
// program is built, and every size derived from them. All members are compile-time
// constants; the table at the end of this file checks them against the eleven layouts.
template <int Size, int Colors>
struct IconLayout
{
    static_assert(Size == 16 || Size == 32 || Size == 48 || Size == 64, "edge must be 16, 32, 48 or 64");
    static_assert(Colors == 2 || Colors == 16 || Colors == 256, "colour count must be 2, 16 or 256");

    static constexpr int IconSize = Size;
    static constexpr int IconColors = Colors;
    static constexpr int IconBitsPerPixel = Colors == 2 ? 1 : Colors == 16 ? 4 : 8;
    // Bytes of one XOR row that carry pixels, and the row length padded to 4 bytes.
    static constexpr int XorRowBytes = IconSize * IconBitsPerPixel / 8;
    static constexpr int XorStride = ((IconSize * IconBitsPerPixel + 31) / 32) * 4;
    static constexpr int AndRowBytes = IconSize / 8;
    static constexpr int AndStride = ((IconSize + 31) / 32) * 4;
    static constexpr int PaletteBytes = 4 * IconColors;
    static constexpr int XorBytes = IconSize * XorStride;
    static constexpr int AndBytes = IconSize * AndStride;
    static constexpr int ImageBytes = XorBytes + AndBytes;
    static constexpr int DIBSize = 40 + PaletteBytes + ImageBytes;
    static constexpr int IconFileSize = 22 + DIBSize;

    // Offsets of the parts of the file image.
    static constexpr int PaletteOffset = 62;
    static constexpr int XorOffset = PaletteOffset + PaletteBytes;
    static constexpr int AndOffset = XorOffset + XorBytes;

    // "16x16_16" and the like: the name of the layout on the command line and in program names.
    static constexpr const char* Name()
    {
        constexpr const char* names[4][3] = {
            {"16x16_2", "16x16_16", "16x16_256"},
            {"32x32_2", "32x32_16", "32x32_256"},
            {"48x48_2", "48x48_16", "48x48_256"},
            {"64x64_2", "64x64_16", "64x64_256"},
        };
        return names[Size / 16 - 1][Colors == 2 ? 0 : Colors == 16 ? 1 : 2];
    }
};

namespace icon_layout_check {

// One row of the layout table: every derived size of one layout, as published.
struct Row
{
    int size, colors, bits, xorRowBytes, xorStride, andRowBytes, andStride, paletteBytes, xorBytes,
        andBytes, imageBytes, dibSize, iconFileSize;
};

template <int S, int C>
constexpr bool Matches(const Row& r)
{
    using L = IconLayout<S, C>;
    return r.size == S && r.colors == C && L::IconBitsPerPixel == r.bits && L::XorRowBytes == r.xorRowBytes
        && L::XorStride == r.xorStride && L::AndRowBytes == r.andRowBytes && L::AndStride == r.andStride
        && L::PaletteBytes == r.paletteBytes && L::XorBytes == r.xorBytes && L::AndBytes == r.andBytes
        && L::ImageBytes == r.imageBytes && L::DIBSize == r.dibSize && L::IconFileSize == r.iconFileSize;
}

// clang-format off
static_assert(Matches<16, 2>  ({16,   2, 1,  2,  4, 2, 4,    8,   64,  64,  128,  176,  198}));
static_assert(Matches<16, 16> ({16,  16, 4,  8,  8, 2, 4,   64,  128,  64,  192,  296,  318}));
static_assert(Matches<16, 256>({16, 256, 8, 16, 16, 2, 4, 1024,  256,  64,  320, 1384, 1406}));
static_assert(Matches<32, 2>  ({32,   2, 1,  4,  4, 4, 4,    8,  128, 128,  256,  304,  326}));
static_assert(Matches<32, 16> ({32,  16, 4, 16, 16, 4, 4,   64,  512, 128,  640,  744,  766}));
static_assert(Matches<48, 2>  ({48,   2, 1,  6,  8, 6, 8,    8,  384, 384,  768,  816,  838}));
static_assert(Matches<48, 16> ({48,  16, 4, 24, 24, 6, 8,   64, 1152, 384, 1536, 1640, 1662}));
static_assert(Matches<48, 256>({48, 256, 8, 48, 48, 6, 8, 1024, 2304, 384, 2688, 3752, 3774}));
static_assert(Matches<64, 2>  ({64,   2, 1,  8,  8, 8, 8,    8,  512, 512, 1024, 1072, 1094}));
static_assert(Matches<64, 16> ({64,  16, 4, 32, 32, 8, 8,   64, 2048, 512, 2560, 2664, 2686}));
static_assert(Matches<64, 256>({64, 256, 8, 64, 64, 8, 8, 1024, 4096, 512, 4608, 5672, 5694}));
// No program has this layout, but the wrong-size messages name its file size.
static_assert(IconLayout<32, 256>::IconFileSize == 2238);
// clang-format on

} // namespace icon_layout_check
