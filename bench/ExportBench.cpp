// Speed of the raster export. Our GIF encoder against giflib's encoder on the same
// 1024 x 1024 pictures given as palette indices, both into memory (and ours from a mapped
// 24-bit bitmap, each pixel's index looked up); and whole exports
// of the enlarged image of a 64 x 64 icon (961 x 961 at cell size 15 with the grid): copy,
// mapping, encoding and the file.
//
//   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHWRIGHT_BENCHMARKS=ON
//   cmake --build build -j2 --target export_bench && build/bench/export_bench

#include "editing/GridRenderer.h"
#include "graphicsio/BmpWriter.h"
#include "graphicsio/ByteOutput.h"
#include "graphicsio/GifWriter.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

constexpr int Edge = 1024;

// A picture for both encoders: the 24-bit bitmap ours reads, and the palette indices
// giflib takes (the lowest index of each pixel's colour, which is what ours stores).
struct Picture
{
    QImage bitmap;
    TPaletteArray palette{};
    int colors = 0;
    std::vector<GifPixelType> indices;
};

TPaletteArray DistinctPalette()
{
    TPaletteArray palette{};
    for (int i = 0; i < 256; ++i)
        palette[i] = MakeColor(i, (i * 67) % 256, 255 - i);
    return palette;
}

void SetIndices(Picture& p, const std::vector<int>& indexOf)
{
    p.bitmap = QImage(Edge, Edge, QImage::Format_BGR888);
    p.indices.assign(indexOf.begin(), indexOf.end());
    for (int y = 0; y < Edge; ++y) {
        uchar* row = p.bitmap.scanLine(y);
        for (int x = 0; x < Edge; ++x) {
            const TColor c = p.palette[indexOf[y * Edge + x]];
            row[3 * x] = uchar(BlueOf(c));
            row[3 * x + 1] = uchar(GreenOf(c));
            row[3 * x + 2] = uchar(RedOf(c));
        }
    }
}

Picture RandomPicture(int colors)
{
    Picture p;
    p.palette = DistinctPalette();
    p.colors = colors;
    std::mt19937 random(colors);
    std::vector<int> indexOf(Edge * Edge);
    for (int& i : indexOf)
        i = int(random() % colors);
    SetIndices(p, indexOf);
    return p;
}

using L64x16 = IconLayout<64, 16>;
using L64x256 = IconLayout<64, 256>;

// A drawn-looking icon: blocks and stripes of a few colours, some pixels transparent.
template <class L>
Icon_Record<L> DrawnIcon()
{
    Icon_Record<L> icon;
    NewIcon(icon);
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c) {
            SetPixelIndex(icon, r, c, ((r / 8) * 5 + (c / 12) * 3 + (r + c) / 20) % std::min(L::IconColors, 16));
            SetTransparent(icon, r, c, (r - 32) * (r - 32) + (c - 32) * (c - 32) > 900);
        }
    return icon;
}

// Every pixel a random colour of the 256.
Icon_Record<L64x256> RandomIcon()
{
    Icon_Record<L64x256> icon;
    NewIcon(icon);
    std::mt19937 random(64);
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c)
            SetPixelIndex(icon, r, c, int(random() % 256));
    return icon;
}

template <class L>
TPaletteArray PaletteOf(const Icon_Record<L>& icon)
{
    TPaletteArray palette{};
    for (int i = 0; i < L::IconColors; ++i)
        palette[i] = GetPaletteColor(icon, i);
    return palette;
}

Picture EnlargedIconPicture()
{
    const Icon_Record<L64x16> icon = DrawnIcon<L64x16>();
    QImage enlarged;
    DrawEnlargedImage(enlarged, icon, 16, true); // 1025 x 1025
    Picture p;
    p.palette = PaletteOf(icon);
    p.colors = 16;
    QImage cut = enlarged.copy(0, 0, Edge, Edge);
    std::vector<int> indexOf(Edge * Edge);
    TPaletteSearch search(p.palette, 16);
    for (int y = 0; y < Edge; ++y)
        for (int x = 0; x < Edge; ++x)
            indexOf[y * Edge + x] = search.NearestIndex(ReadTriple(cut.constScanLine(y) + 3 * x));
    SetIndices(p, indexOf);
    return p;
}

const Picture& PictureFor(int which)
{
    static const Picture pictures[] = {EnlargedIconPicture(), RandomPicture(16), RandomPicture(256)};
    return pictures[which];
}

const char* const PictureNames[] = {"enlarged icon, 16 colours", "random, 16 colours", "random, 256 colours"};

// Ours from the palette indices, as giflib is given them below.
void EncodeOurs(benchmark::State& state)
{
    const Picture& p = PictureFor(int(state.range(0)));
    state.SetLabel(PictureNames[state.range(0)]);
    TIndexImage image(Edge, Edge);
    std::copy(p.indices.begin(), p.indices.end(), image.Indices.begin());
    qsizetype size = 0;
    for (auto _ : state) {
        TByteOutput out;
        EncodeGIF(image, p.palette, p.colors, {}, 0, {}, out);
        size = out.bytes().size();
        benchmark::DoNotOptimize(out.bytes().data());
    }
    state.counters["file bytes"] = double(size);
}

// Ours from a 24-bit bitmap already mapped to the palette: each pixel's index looked up.
void EncodeOursFromBitmap(benchmark::State& state)
{
    const Picture& p = PictureFor(int(state.range(0)));
    state.SetLabel(PictureNames[state.range(0)]);
    qsizetype size = 0;
    for (auto _ : state) {
        TPaletteSearch search(p.palette, p.colors);
        TByteOutput out;
        EncodeGIF(p.bitmap, search, p.palette, {}, {}, out);
        size = out.bytes().size();
        benchmark::DoNotOptimize(out.bytes().data());
    }
    state.counters["file bytes"] = double(size);
}

int AppendToVector(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<std::vector<GifByteType>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

void EncodeGiflib(benchmark::State& state)
{
    const Picture& p = PictureFor(int(state.range(0)));
    state.SetLabel(PictureNames[state.range(0)]);
    std::vector<GifPixelType> indices = p.indices;
    std::vector<GifColorType> colors(std::size_t(p.colors));
    for (int i = 0; i < p.colors; ++i)
        colors[i] = {GifByteType(RedOf(p.palette[i])), GifByteType(GreenOf(p.palette[i])),
                     GifByteType(BlueOf(p.palette[i]))};
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<GifByteType> out;
        int error = 0;
        GifFileType* gif = EGifOpen(&out, &AppendToVector, &error);
        ColorMapObject* map = GifMakeMapObject(p.colors, colors.data());
        if (!gif || !map || EGifPutScreenDesc(gif, Edge, Edge, 8, 0, map) == GIF_ERROR
            || EGifPutImageDesc(gif, 0, 0, Edge, Edge, false, nullptr) == GIF_ERROR)
            throw std::runtime_error("giflib refused the picture");
        for (int y = 0; y < Edge; ++y)
            if (EGifPutLine(gif, indices.data() + std::size_t(y) * Edge, Edge) == GIF_ERROR)
                throw std::runtime_error("giflib refused a row");
        EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["file bytes"] = double(size);
}

BENCHMARK(EncodeOurs)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeGiflib)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeOursFromBitmap)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// ---- whole exports --------------------------------------------------------------------------

struct Export
{
    QImage bitmap; // 961 x 961
    TPaletteArray palette{};
    int colors = 0;
};

template <class L>
Export ExportOf(const Icon_Record<L>& icon)
{
    Export e;
    DrawEnlargedImage(e.bitmap, icon, 15, true);
    e.palette = PaletteOf(icon);
    e.colors = L::IconColors;
    return e;
}

const Export& ExportFor(int which)
{
    static const Export exports[] = {ExportOf(DrawnIcon<L64x16>()), ExportOf(RandomIcon())};
    return exports[which];
}

const char* const ExportNames[] = {"drawn icon, 16 colours", "random icon, 256 colours"};

template <bool Gif>
void WholeExport(benchmark::State& state)
{
    const Export& e = ExportFor(int(state.range(0)));
    state.SetLabel(ExportNames[state.range(0)]);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/export_bench-XXXXXX"));
    const QString path = dir.filePath(Gif ? QStringLiteral("out.gif") : QStringLiteral("out.bmp"));
    for (auto _ : state) {
        if constexpr (Gif)
            SaveBitmapAsGIF(e.bitmap, path, e.palette, e.colors);
        else
            SaveBitmapAsBMP(e.bitmap, path, e.palette, e.colors);
    }
    state.counters["file bytes"] = double(QFileInfo(path).size());
}

void ExportBmp(benchmark::State& state)
{
    WholeExport<false>(state);
}
void ExportGif(benchmark::State& state)
{
    WholeExport<true>(state);
}
BENCHMARK(ExportBmp)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportGif)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Drawing the enlarged image, which the editor does before an export of it.
void DrawEnlarged(benchmark::State& state)
{
    const Icon_Record<L64x256> icon = RandomIcon();
    QImage bitmap;
    for (auto _ : state) {
        DrawEnlargedImage(bitmap, icon, 15, true);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}
BENCHMARK(DrawEnlarged)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
