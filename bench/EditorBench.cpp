// The editor window's speed: the full refresh of the largest grid, one pen move that writes
// a pixel, and starting the program to its first shown main window against a program with
// an empty main window with a menu bar and a status bar, in the same run (whole processes,
// and the windows alone in this process). The "WithPaint" benchmarks stop only when the
// pixels have reached the window: the paint events are processed and the backing store
// flushed. Runs on the offscreen platform, or on an X server with QT_QPA_PLATFORM=xcb.
//   build/bench/editor_bench
//   DISPLAY=:N QT_QPA_PLATFORM=xcb build/bench/editor_bench --benchmark_filter=WithPaint

#include "editing/PixelOperations.h"
#include "editor/MainWindow.h"
#include "editor/ProgramStart.h"
#include "platform/Application.h"
#include "platform/HintWindow.h"
#include "widgets/SharedPopup.h"

#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>

#include <benchmark/benchmark.h>

#include <array>

namespace {

static_assert(ProgramLayout::IconSize == 64, "measured on a 64 x 64 program");

// A window whose image panel gives cells of 15 pixels: a 961 x 961 grid.
std::unique_ptr<TForm_Main_Monoglyph> LargeGridWindow()
{
    auto window = std::make_unique<TForm_Main_Monoglyph>();
    window->show();
    // A client area 1300 x 1000: the image panel is 1000 square, (1000 - 5) div 64 = 15.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QWidget* client = window->centralWidget();
        window->resize(window->width() + 1300 - client->width(), window->height() + 1000 - client->height());
        QCoreApplication::processEvents();
    }
    return window;
}

void BM_UpdateAll_961(benchmark::State& state)
{
    const auto window = LargeGridWindow();
    if (window->GridSize() != 961)
        state.SkipWithError("the grid is not 961 pixels");
    for (auto _ : state)
        window->Update_All();
}
BENCHMARK(BM_UpdateAll_961)->Unit(benchmark::kMicrosecond);

void BM_PenMoveThatWrites(benchmark::State& state)
{
    const auto window = LargeGridWindow();
    const int cell = window->CellSize();
    const int x = 10 * cell + 2, y = 20 * cell + 2;
    window->Image_MainMouseDown(Qt::LeftButton, x, y); // the stroke the moves belong to
    int index = 1;
    for (auto _ : state) {
        // Two palette entries in turn, so every move writes its pixel and repaints its cell.
        state.PauseTiming();
        window->SelectIndex(index);
        index = 3 - index;
        state.ResumeTiming();
        window->Image_MainMouseMove(x, y);
    }
    window->Image_MainMouseUp(Qt::LeftButton, x, y);
}
BENCHMARK(BM_PenMoveThatWrites)->Unit(benchmark::kMicrosecond);

// Paints what is waiting and flushes it to the window.
void PaintNow()
{
    QCoreApplication::processEvents();
}

// Times full refreshes with their paint, each after a change made while the clock stands.
template <class Change>
void TimeFullRefreshes(benchmark::State& state, TForm_Main_Monoglyph& window, Change change)
{
    for (auto _ : state) {
        state.PauseTiming();
        change();
        state.ResumeTiming();
        window.Update_All();
        PaintNow();
    }
}

// A full refresh while the picture is as it was drawn last: nothing to paint.
void BM_UpdateAllWithPaint_Unchanged(benchmark::State& state)
{
    const auto window = LargeGridWindow();
    PaintNow();
    for (auto _ : state) {
        window->Update_All();
        PaintNow();
    }
}
BENCHMARK(BM_UpdateAllWithPaint_Unchanged)->Unit(benchmark::kMicrosecond);

// A full refresh after every pixel changed: the whole grid. Two pictures in turn, in which
// every pixel differs from the other picture's and no row of pixels repeats the row above.
void BM_UpdateAllWithPaint_EveryCellChanged(benchmark::State& state)
{
    const auto window = LargeGridWindow();
    PaintNow();
    std::array<Icon_Record<ProgramLayout>, 2> pictures{window->Document().Icon, window->Document().Icon};
    for (int r = 0; r < ProgramLayout::IconSize; ++r)
        for (int c = 0; c < ProgramLayout::IconSize; ++c)
            for (int k = 0; k < 2; ++k)
                SetPixelIndex(pictures[std::size_t(k)], r, c, (r * 5 + c + k) % ProgramLayout::IconColors);
    int next = 0;
    TimeFullRefreshes(state, *window, [&] {
        window->Document().Icon = pictures[std::size_t(next)];
        next = 1 - next;
    });
}
BENCHMARK(BM_UpdateAllWithPaint_EveryCellChanged)->Unit(benchmark::kMicrosecond);

// The same after a clear to another colour: every cell changed, but every row of cells is
// the same, so the grid is painted once and copied.
void BM_UpdateAllWithPaint_PlainClear(benchmark::State& state)
{
    const auto window = LargeGridWindow();
    PaintNow();
    TColor colors[2] = {StandardColor::Red, StandardColor::Silver};
    int next = 0;
    TimeFullRefreshes(state, *window, [&] {
        ClearIcon(window->Document().Icon, colors[next], false);
        next = 1 - next;
    });
}
BENCHMARK(BM_UpdateAllWithPaint_PlainClear)->Unit(benchmark::kMicrosecond);

// A pen stroke along a row as a person draws it: every move enters the next cell, writes it,
// shows the pointer's row, column and colour in the status bar, and paints. At the row's
// end (not timed) the stroke starts again at its left with the other colour.
void BM_PenMoveWithPaint(benchmark::State& state)
{
    const auto window = LargeGridWindow();
    const int cell = window->CellSize();
    const int y = 20 * cell + 2;
    int column = 0, index = 1;
    const auto restart = [&] {
        window->Image_MainMouseUp(Qt::LeftButton, 2, y);
        index = 3 - index;
        window->SelectIndex(index);
        column = 0;
        window->Image_MainMouseDown(Qt::LeftButton, 2, y);
        PaintNow();
    };
    restart();
    for (auto _ : state) {
        if (++column == ProgramLayout::IconSize) {
            state.PauseTiming();
            restart();
            ++column;
            state.ResumeTiming();
        }
        window->Image_MainMouseMove(column * cell + 2, y);
        PaintNow();
    }
    window->Image_MainMouseUp(Qt::LeftButton, 2, y);
}
BENCHMARK(BM_PenMoveWithPaint)->Unit(benchmark::kMicrosecond);

// One whole run of the start-up probe: process start to the first shown main window.
void RunProbe(benchmark::State& state, const char* what)
{
    for (auto _ : state) {
        QProcess probe;
        probe.start(QStringLiteral(GLYPHWRIGHT_STARTUP_PROBE), {QString::fromLatin1(what)});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            state.SkipWithError("the start-up probe failed");
    }
}

void BM_StartEditorProgram(benchmark::State& state)
{
    RunProbe(state, "editor");
}
BENCHMARK(BM_StartEditorProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartEmptyMainWindowProgram(benchmark::State& state)
{
    RunProbe(state, "empty");
}
BENCHMARK(BM_StartEmptyMainWindowProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowEditorWindow(benchmark::State& state)
{
    for (auto _ : state) {
        TForm_Main_Monoglyph window;
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShowEditorWindow)->Unit(benchmark::kMillisecond);

void BM_ShowEmptyMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
        window.resize(613, 428);
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShowEmptyMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    RegisterStartupAllocations();
    TApplication application(argc, argv);
    InstallHintWindow(application);
    CreateSharedPopup();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
