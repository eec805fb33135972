// Speed of the print preview: a page of a 60-line text and a page of the 961 x 961 enlarged
// image of a 64 x 64 icon (cell size 15, with the grid), each previewed into a 400 x 520 box
// as the print dialog does at every change; beside each, a plain fill of a bitmap of the
// preview's size, the least any preview costs. The printer is a fake A4 printer at 1200 dpi,
// as the PDF queue reports, so the layout is the one a real print would have.
//
//   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHWRIGHT_BENCHMARKS=ON
//   cmake --build build -j2 --target printing_bench && build/bench/printing_bench

#include "editing/GridRenderer.h"
#include "printing/PrinterPainter.h"

#include "FakePrinter.h"
#include "editing/TestPictures.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <random>

namespace {

using L64x256 = IconLayout<64, 256>;
constexpr int BoxWidth = 400;
constexpr int BoxHeight = 520;

testutil::FakePrinter& Printer()
{
    static testutil::FakePrinter printer({QStringLiteral("PDF")});
    printer.caps.PhysicalWidth = 9921;
    printer.caps.PhysicalHeight = 14031;
    printer.caps.PhysicalOffsetX = printer.caps.PhysicalOffsetY = 0;
    printer.caps.LogPixelsX = printer.caps.LogPixelsY = 1200;
    return printer;
}

const TPageTexts Texts = {QString(), QStringLiteral("/home/user/icons/sample.ico"), QString(),
                          QStringLiteral("&D"), QString(), QStringLiteral("Page &P of &#")};

// Sixty lines that fill the width of a page in 7-point type (63 lines to the page), of
// words, numbers and tabs.
QStringList SixtyLines(int charsPerLine)
{
    QStringList lines;
    std::mt19937 random(7);
    for (int i = 0; i < 60; ++i) {
        QString line;
        while (line.size() < charsPerLine) {
            line += QStringLiteral("word%1 ").arg(random() % 1000);
            if (random() % 7 == 0)
                line += QLatin1Char('\t');
        }
        lines << line;
    }
    return lines;
}

QImage GriddedPicture()
{
    std::mt19937 random(11);
    const Icon_Record<L64x256> icon = testpictures::RandomPicture<L64x256>(random);
    QImage picture;
    DrawEnlargedImage(picture, icon, 15, true);
    return picture;
}

void PreviewTextPage(benchmark::State& state)
{
    const ScopedApplicationPrinter substitute(Printer());
    TPrinterPainter painter;
    painter.SetSkin(1, 7);
    if (painter.LinesPerPage() < 60)
        state.SkipWithError("the page holds fewer than 60 lines");
    const QStringList lines = SixtyLines(painter.CharsPerLine());
    const QDateTime now = QDateTime::currentDateTime();
    QImage preview;
    for (auto _ : state) {
        painter.PreviewTextPage(preview, BoxWidth, BoxHeight, lines, Texts, now, true, 1);
        benchmark::DoNotOptimize(preview.constBits());
    }
    state.counters["width"] = preview.width();
    state.counters["height"] = preview.height();
}
BENCHMARK(PreviewTextPage)->Unit(benchmark::kMillisecond);

void PreviewPicture(benchmark::State& state)
{
    const ScopedApplicationPrinter substitute(Printer());
    TPrinterPainter painter;
    const QImage picture = GriddedPicture();
    const QDateTime now = QDateTime::currentDateTime();
    QImage preview;
    for (auto _ : state) {
        painter.PreviewPicture(preview, BoxWidth, BoxHeight, picture, Texts, now);
        benchmark::DoNotOptimize(preview.constBits());
    }
    state.counters["width"] = preview.width();
    state.counters["height"] = preview.height();
}
BENCHMARK(PreviewPicture)->Unit(benchmark::kMillisecond);

// The same bitmap filled with one colour.
void PlainFill(benchmark::State& state)
{
    const ScopedApplicationPrinter substitute(Printer());
    TPrinterPainter painter;
    QImage preview;
    painter.PreviewPicture(preview, BoxWidth, BoxHeight, QImage(), {}, QDateTime());
    for (auto _ : state) {
        preview.fill(Qt::white);
        benchmark::DoNotOptimize(preview.constBits());
    }
    state.counters["width"] = preview.width();
    state.counters["height"] = preview.height();
}
BENCHMARK(PlainFill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
