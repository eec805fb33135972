// The costs of the edit history, of the flood fill and of a rotation.
//
//   history_bench [--benchmark_repetitions=5 --benchmark_report_aggregates_only=true]
//
// runs all of them, then prints the push+pop to copy ratios.
//
// CopySnapshot and PushPopSnapshot run in the same process, so their ratio compares like
// with like. SnapshotMemory pushes 10 000 snapshots of the 64x64, 256-colour layout and
// counts what they hold two ways: the bytes the stack asked for (a counting operator new
// in this program) and the growth of the heap's bytes in use (mallinfo2), which includes
// the allocator's own bookkeeping.

#include "editing/PixelOperations.h"
#include "editing/TestPictures.h"
#include "history/HistoryAllocations.h"
#include "history/IconSingleStack.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <random>
#include <string>

namespace {
long long requestedBytes = 0; // one thread: no atomics to slow the counted allocations
long long allocations = 0;
} // namespace

void* operator new(std::size_t size)
{
    requestedBytes += static_cast<long long>(size);
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using Large = IconLayout<64, 256>;
static_assert(Large::IconFileSize == 5694);

Icon_Record<Large> RandomIcon()
{
    std::mt19937 random(5694);
    Icon_Record<Large> icon;
    for (auto& byte : icon.Bytes)
        byte = std::uint8_t(random());
    return icon;
}

// An image at a chosen offset from a cache-line boundary: the window's image can lie at
// any address, and a large copy is fast only between addresses of equal alignment.
struct PlacedImage
{
    explicit PlacedImage(std::size_t offset) : icon(*new (storage + offset) Icon_Record<Large>(RandomIcon())) {}
    alignas(64) std::uint8_t storage[Large::IconFileSize + 64];
    Icon_Record<Large>& icon; // the image has no destructor to run
    std::uint8_t* at = icon.Bytes.data();
};

// The plain copy: the image's bytes into a buffer at a cache-line boundary.
void CopySnapshot(benchmark::State& state)
{
    const PlacedImage source(static_cast<std::size_t>(state.range(0)));
    PlacedImage copy(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(source.at);
        std::memcpy(copy.at, source.at, Large::IconFileSize);
        benchmark::DoNotOptimize(copy.at);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Large::IconFileSize);
}
BENCHMARK(CopySnapshot)->ArgName("offset")->Arg(0)->Arg(4);

// One Push and one Pop of the image at the given offset, as an undo step saves and
// restores the one image, on a history that holds `depth` images already.
void PushPopSnapshot(benchmark::State& state)
{
    TIconSingleStack<Large> history;
    PlacedImage image(static_cast<std::size_t>(state.range(0)));
    for (int k = 0; k < state.range(1); ++k)
        history.Push(image.icon);
    for (auto _ : state) {
        benchmark::DoNotOptimize(image.at);
        history.Push(image.icon);
        history.Pop(image.icon);
        benchmark::DoNotOptimize(image.at);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Large::IconFileSize);
}
BENCHMARK(PushPopSnapshot)->ArgNames({"offset", "depth"})->Args({0, 0})->Args({0, 100})->Args({4, 0});

long long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

void SnapshotMemory(benchmark::State& state)
{
    constexpr int Snapshots = 10000;
    const Icon_Record<Large> icon = RandomIcon();
    double requestedPerSnapshot = 0, heapPerSnapshot = 0, allocationsPerSnapshot = 0;
    for (auto _ : state) {
        TIconSingleStack<Large> history;
        const long long heapBefore = HeapInUse(), requestedBefore = requestedBytes, countBefore = allocations;
        for (int k = 0; k < Snapshots; ++k)
            history.Push(icon);
        heapPerSnapshot = double(HeapInUse() - heapBefore) / Snapshots;
        requestedPerSnapshot = double(requestedBytes - requestedBefore) / Snapshots;
        allocationsPerSnapshot = double(allocations - countBefore) / Snapshots;
    }
    state.counters["requested_per_snapshot"] = requestedPerSnapshot;
    state.counters["heap_per_snapshot"] = heapPerSnapshot;
    state.counters["overhead_beyond_5694"] = heapPerSnapshot - Large::IconFileSize;
    state.counters["allocations_per_snapshot"] = allocationsPerSnapshot;
}
BENCHMARK(SnapshotMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

// The whole picture is one region. Each round fills it with the other of two brushes, so
// every round fills all IconSize x IconSize pixels.
template <class L>
void FloodWholePicture(benchmark::State& state)
{
    Icon_Record<L> icon;
    NewIcon(icon);
    int index = 1;
    for (auto _ : state) {
        FloodFill(icon, L::IconSize / 2, L::IconSize / 2, index, false);
        index = 1 - index;
        benchmark::ClobberMemory();
    }
}
BENCHMARK_TEMPLATE(FloodWholePicture, IconLayout<64, 2>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FloodWholePicture, IconLayout<64, 16>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FloodWholePicture, IconLayout<64, 256>)->Unit(benchmark::kMicrosecond);

// A one-pixel-wide path winding inwards with walls between its turns.
template <class L>
void FloodSpiral(benchmark::State& state)
{
    Icon_Record<L> icon;
    NewIcon(icon);
    const int length = testpictures::PaintSpiral(icon, PixelState{1, false}, PixelState{0, false});
    PixelState brush{0, true}, path{1, false};
    for (auto _ : state) {
        FloodFill(icon, 0, 0, brush.Index, brush.Transparent);
        std::swap(brush, path);
        benchmark::ClobberMemory();
    }
    state.counters["path_pixels"] = length;
}
BENCHMARK_TEMPLATE(FloodSpiral, IconLayout<64, 2>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FloodSpiral, IconLayout<64, 16>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FloodSpiral, IconLayout<64, 256>)->Unit(benchmark::kMicrosecond);

// One "Rotate Left" of a random picture over a palette of distinct colours: every pixel
// moves, by its colour.
template <class L>
void RotateWholePicture(benchmark::State& state)
{
    std::mt19937 random(17);
    Icon_Record<L> icon = testpictures::RandomPicture<L>(random);
    for (auto _ : state) {
        RotateLeft(icon);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_TEMPLATE(RotateWholePicture, IconLayout<64, 2>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(RotateWholePicture, IconLayout<64, 16>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(RotateWholePicture, IconLayout<64, 256>)->Unit(benchmark::kMicrosecond);

// Keeps the times of every plain run (or the median of repetitions), to print ratios at the
// end: real time, and CPU time, which other work on a shared machine disturbs less.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name.empty() || run.aggregate_name == "median")
                times_[run.run_name.str()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const std::string& name, const std::string& baseline) const
    {
        const auto a = times_.find(name), b = times_.find(baseline);
        if (a != times_.end() && b != times_.end() && b->second.real > 0 && b->second.cpu > 0)
            std::printf("%s / %s = %.2f (real time), %.2f (CPU time)\n", name.c_str(), baseline.c_str(),
                        a->second.real / b->second.real, a->second.cpu / b->second.cpu);
    }

private:
    struct Times
    {
        double real, cpu;
    };
    std::map<std::string, Times> times_;
};

} // namespace

int main(int argc, char** argv)
{
    RegisterHistoryAllocations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("PushPopSnapshot/offset:0/depth:0", "CopySnapshot/offset:0");
    reporter.PrintRatio("PushPopSnapshot/offset:0/depth:100", "CopySnapshot/offset:0");
    reporter.PrintRatio("PushPopSnapshot/offset:4/depth:0", "CopySnapshot/offset:0");
    reporter.PrintRatio("PushPopSnapshot/offset:4/depth:0", "CopySnapshot/offset:4");
    benchmark::Shutdown();
    return 0;
}
