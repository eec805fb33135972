#include "graphicsio/PaletteSearch.h"

#include "TestUtilities.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {


// The search as plainly stated: a scan of the list in its current order that keeps the
// first entry at the smallest distance, stops at an exact match, and moves the entry found
// one place forward. The search under test must give the same answers and leave the same
// list, search after search.
class ReferenceSearch
{
public:
    ReferenceSearch(const TPaletteArray& palette, int count)
    {
        const int n = std::clamp(count, 2, 256);
        for (int i = 0; i < n; ++i)
            list_.push_back({ColorToTriple(palette[i]), i});
    }
    int NearestIndex(const ColorTriple& t)
    {
        int best = 2147483647;
        std::size_t at = 0;
        for (std::size_t p = 0; p < list_.size() && best != 0; ++p) {
            const ColorTriple& e = list_[p].first;
            const int d = (e.Red - t.Red) * (e.Red - t.Red) + (e.Green - t.Green) * (e.Green - t.Green)
                        + (e.Blue - t.Blue) * (e.Blue - t.Blue);
            if (d < best) {
                best = d;
                at = p;
            }
        }
        const int index = list_[at].second;
        if (at > 0)
            std::swap(list_[at - 1], list_[at]);
        return index;
    }
    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (const auto& e : list_)
            order.push_back(e.second);
        return order;
    }

private:
    std::vector<std::pair<ColorTriple, int>> list_;
};

std::vector<int> OrderOf(const TPaletteSearch& search)
{
    std::vector<int> order;
    for (int p = 0; p < search.Count(); ++p)
        order.push_back(search.IndexAtPosition(p));
    return order;
}

ColorTriple Triple(int r, int g, int b)
{
    return ColorToTriple(MakeColor(r, g, b));
}

// Palettes and targets that make every path of the search matter: duplicate colours, colours
// on a coarse lattice (so that many targets lie at equal distances from several of them),
// and more distinct targets than the search remembers at once.
struct EquivalenceCase
{
    const char* name;
    int count;
    int latticeStep;  // palette colours are multiples of it (0: any colour)
    int duplicates;   // entries copied from earlier ones
    int targets;
    int targetRange;  // targets lie in 0..targetRange-1 per channel
};
const EquivalenceCase equivalenceCases[] = {
    {"two colours, any targets", 2, 0, 0, 3000, 256},
    {"count 0 searches two", 0, 0, 0, 500, 256},
    {"five colours with ties", 5, 64, 1, 4000, 256},
    {"sixteen lattice colours, many ties", 16, 128, 3, 6000, 256},
    {"sixteen colours near each other", 16, 2, 4, 6000, 8},
    {"256 lattice colours, many ties", 256, 32, 20, 6000, 256},
    {"256 colours, more targets than remembered", 256, 0, 10, 20000, 256},
    {"count 300 searches 256", 300, 16, 0, 3000, 256},
    {"ties beyond the tie store", 256, 4, 0, 12000, 64},
};

TEST(PaletteSearchTest, GivesTheAnswersAndListOrderOfThePlainScan)
{
    for (const EquivalenceCase& c : equivalenceCases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(c.count * 7919 + c.targets);
        const auto component = [&](int step) { return step == 0 ? int(random() % 256) : int(random() % (256 / step)) * step; };
        TPaletteArray palette{};
        for (int i = 0; i < 256; ++i)
            palette[i] = MakeColor(component(c.latticeStep), component(c.latticeStep), component(c.latticeStep));
        for (int k = 0; k < c.duplicates; ++k) {
            const int from = int(random() % 256), to = int(random() % 256);
            palette[std::max(from, to)] = palette[std::min(from, to)] | (k % 2 ? 0x01000000u : 0u);
        }
        TPaletteSearch search(palette, c.count);
        ReferenceSearch reference(palette, c.count);
        ASSERT_EQ(OrderOf(search), reference.Order());
        for (int t = 0; t < c.targets; ++t) {
            ColorTriple target;
            if (random() % 3 == 0) { // an exact palette colour
                target = ColorToTriple(palette[random() % 256]);
            } else {
                target = Triple(int(random() % c.targetRange), int(random() % c.targetRange), int(random() % c.targetRange));
            }
            const int repeats = random() % 4 == 0 ? 1 + int(random() % 5) : 1; // runs of one colour
            for (int r = 0; r < repeats; ++r) {
                ASSERT_EQ(search.NearestIndex(target), reference.NearestIndex(target)) << "search " << t;
                ASSERT_EQ(OrderOf(search), reference.Order()) << "after search " << t;
            }
        }
    }
}

// Whole rows at once: runs of one colour are looked up once, and the list moves as the
// searches of the plain scan would move it.
TEST(PaletteSearchTest, RowsGiveTheAnswersAndListOrderOfThePlainScan)
{
    std::mt19937 random(77);
    for (const int count : {2, 16, 256}) {
        TPaletteArray palette{};
        for (TColor& c : palette)
            c = MakeColor(int(random() % 4) * 80, int(random() % 4) * 80, int(random() % 4) * 80);
        TPaletteSearch search(palette, count);
        ReferenceSearch reference(palette, count);
        for (int row = 0; row < 300; ++row) {
            std::vector<uchar> pixels;
            while (pixels.size() < 3 * 200) {
                const TColor c = random() % 2 ? palette[random() % 256]
                                              : MakeColor(int(random() % 256), int(random() % 256), int(random() % 256));
                const int run = random() % 3 == 0 ? 1 : 1 + int(random() % 300); // longer than the list, too
                for (int k = 0; k < run; ++k)
                    pixels.insert(pixels.end(), {uchar(BlueOf(c)), uchar(GreenOf(c)), uchar(RedOf(c))});
            }
            const int width = int(pixels.size() / 3);
            std::vector<std::uint8_t> indices(std::size_t(width), 0);
            search.NearestIndices(pixels.data(), width, indices.data());
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(indices[std::size_t(x)], reference.NearestIndex(ReadTriple(&pixels[std::size_t(3 * x)])))
                    << count << " colours, row " << row << ", pixel " << x;
            ASSERT_EQ(OrderOf(search), reference.Order()) << count << " colours, after row " << row;
        }
    }
}

TEST(PaletteSearchTest, DuplicateColourAlwaysGivesItsLowestIndex)
{
    TPaletteArray palette{};
    for (int i = 0; i < 16; ++i)
        palette[i] = MakeColor(16 * i, 0, 255 - 16 * i);
    palette[7] = palette[3];
    TPaletteSearch search(palette, 16);
    // Searches for other colours shuffle the list; entry 7 never passes entry 3.
    for (int round = 0; round < 50; ++round) {
        search.NearestIndexOfColor(palette[(round * 5) % 16]);
        EXPECT_EQ(search.NearestIndexOfColor(palette[3]), 3);
        EXPECT_EQ(search.NearestIndex(Triple(RedOf(palette[3]) + 1, 0, BlueOf(palette[3]))), 3);
    }
}

TEST(PaletteSearchTest, NearestByPlainSquaredDistance)
{
    TPaletteArray palette{};
    palette[0] = StandardColor::Black;
    palette[1] = StandardColor::White;
    TPaletteSearch search(palette, 2);
    // 49152 to black, 48387 to white.
    EXPECT_EQ(search.NearestIndex(Triple(128, 128, 128)), 1);
    EXPECT_EQ(search.NearestTriple(Triple(128, 128, 128)), Triple(255, 255, 255));
    EXPECT_EQ(search.NearestTriple(Triple(127, 127, 127)), Triple(0, 0, 0));
}

TEST(PaletteSearchTest, EqualDistancesGoToTheEntryFurtherForward)
{
    TPaletteArray palette{};
    palette[0] = MakeColor(0, 0, 0);
    palette[1] = MakeColor(0, 0, 100);
    palette[2] = MakeColor(2, 0, 0);
    TPaletteSearch search(palette, 3);
    const ColorTriple between = Triple(1, 0, 0); // 1 from entries 0 and 2
    EXPECT_EQ(search.NearestIndex(between), 0);
    EXPECT_EQ(search.NearestIndexOfColor(palette[2]), 2); // moves entry 2 ahead of entry 1
    EXPECT_EQ(search.NearestIndex(between), 0);
    EXPECT_EQ(search.NearestIndexOfColor(palette[2]), 2); // and now ahead of entry 0
    EXPECT_EQ(OrderOf(search), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(search.NearestIndex(between), 2);
}

TEST(PaletteSearchTest, CountIsClampedToTwoTo256)
{
    TPaletteArray palette{};
    for (const auto& [count, searched] : {std::pair{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {17, 17}, {256, 256}, {300, 256}}) {
        TPaletteSearch search(palette, count);
        EXPECT_EQ(search.Count(), searched) << "count " << count;
    }
    palette[1] = MakeColor(9, 9, 9);
    TPaletteSearch one(palette, 1);
    EXPECT_EQ(one.NearestIndexOfColor(MakeColor(10, 10, 10)), 1) << "entry 1 takes part";
}

TEST(PaletteSearchTest, AddToTripleSaturatesEachChannel)
{
    ColorTriple t = Triple(10, 250, 128);
    AddToTriple(t, -20, 20, -1);
    EXPECT_EQ(t, Triple(0, 255, 127));
}

// ---- mapping ------------------------------------------------------------------------------

using testutil::ColorAt;
using testutil::Filled;
using testutil::Put;

// Grey g at index g, except that the darkest greys are all (9, 9, 9): black maps to it with an
// error of -9 per channel, and every other grey maps to itself, so what was diffused into a
// pixel stays visible after it is mapped.
TPaletteArray GreysFromNine()
{
    TPaletteArray palette{};
    for (int i = 0; i < 256; ++i)
        palette[i] = MakeColor(std::max(i, 9), std::max(i, 9), std::max(i, 9));
    return palette;
}

TColor Grey(int g)
{
    return MakeColor(g, g, g);
}

TEST(MapBitmapToPaletteTest, WithoutDitherEveryPixelBecomesAPaletteColour)
{
    TPaletteArray palette{};
    for (int i = 0; i < 16; ++i)
        palette[i] = MakeColor(17 * i, 255 - 17 * i, (i * 97) % 256);
    QImage image(23, 7, QImage::Format_RGB32); // converted to 24 bits
    std::mt19937 random(5);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            Put(image, x, y, MakeColor(int(random() % 256), int(random() % 256), int(random() % 256)));
    const QImage before = image.convertToFormat(QImage::Format_BGR888);

    MapBitmapToPalette(image, 0, 0, 22, 6, palette, 16, false);
    ASSERT_EQ(image.format(), QImage::Format_BGR888);
    TPaletteSearch search(palette, 16);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const TColor original = ColorAt(before, x, y);
            ASSERT_EQ(ColorAt(image, x, y), palette[search.NearestIndexOfColor(original)]) << x << "," << y;
        }
}

TEST(MapBitmapToPaletteTest, ErrorSharesAreTruncatedTowardsZero)
{
    // Pixel (1, 0) is black and becomes (9, 9, 9): an error of -9 per channel gives -63/16 = -3
    // to the right, -9/16 = 0 down-left, -45/16 = -2 below and -27/16 = -1 down-right.
    QImage image = Filled(3, 2, Grey(100));
    Put(image, 1, 0, StandardColor::Black);
    MapBitmapToPalette(image, 0, 0, 2, 1, GreysFromNine(), 256, true);
    EXPECT_EQ(ColorAt(image, 0, 0), Grey(100));
    EXPECT_EQ(ColorAt(image, 1, 0), Grey(9));
    EXPECT_EQ(ColorAt(image, 2, 0), Grey(97));
    EXPECT_EQ(ColorAt(image, 0, 1), Grey(100));
    EXPECT_EQ(ColorAt(image, 1, 1), Grey(98));
    EXPECT_EQ(ColorAt(image, 2, 1), Grey(99));
}

TEST(MapBitmapToPaletteTest, ErrorStaysInsideTheRectangle)
{
    // Every pixel of the rectangle (1,1)-(2,2) is black and passes an error on wherever it may;
    // the pixels around it must not receive any.
    QImage image = Filled(4, 4, Grey(100));
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x)
            Put(image, x, y, StandardColor::Black);
    MapBitmapToPalette(image, 2, 2, 1, 1, GreysFromNine(), 256, true); // corners given in reverse
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            EXPECT_EQ(ColorAt(image, x, y), inside ? Grey(9) : Grey(100)) << x << "," << y;
        }
}

TEST(MapBitmapToPaletteTest, CountAbove256OnlyConvertsTheBitmap)
{
    QImage image = Filled(5, 3, MakeColor(1, 2, 3), QImage::Format_RGB32);
    int reports = 0;
    MapBitmapToPalette(image, 0, 0, 4, 2, GreysFromNine(), 300, false, [&](int) { ++reports; });
    EXPECT_EQ(image.format(), QImage::Format_BGR888);
    EXPECT_EQ(image, Filled(5, 3, MakeColor(1, 2, 3)));
    EXPECT_EQ(reports, 0);
}

TEST(MapBitmapToPaletteTest, RectangleOffTheBitmapMapsNothing)
{
    for (const QRect r : {QRect(QPoint(5, 0), QPoint(9, 2)), QRect(QPoint(0, -4), QPoint(4, -1))}) {
        QImage image = Filled(5, 3, MakeColor(1, 2, 3), QImage::Format_RGB32);
        int reports = 0;
        MapBitmapToPalette(image, r.left(), r.top(), r.right(), r.bottom(), GreysFromNine(), 256, false,
                           [&](int) { ++reports; });
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << "not even converted";
        EXPECT_EQ(reports, 0);
    }
    QImage none;
    MapBitmapToPalette(none, 0, 0, 4, 4, GreysFromNine(), 256, false);
    EXPECT_TRUE(none.isNull());
}

std::vector<int>* procReports = nullptr;
void RecordProc(int percent)
{
    procReports->push_back(1000 + percent);
}

TEST(MapBitmapToPaletteTest, ReportsBeforeEachRowToTheEventThenTheProcedure)
{
    std::vector<int> reports;
    procReports = &reports;
    QImage image = Filled(4, 10, Grey(50));
    // Rows 2 to 4 of the bitmap: three rows.
    MapBitmapToPalette(image, -3, 2, 9, 4, GreysFromNine(), 256, false, [&](int p) { reports.push_back(p); },
                       &RecordProc);
    EXPECT_EQ(reports, (std::vector<int>{-1, 999, 33, 1033, 66, 1066, 100, 1100, 100, 1100}));
    procReports = nullptr;
}

} // namespace

// The indices of a bitmap's mapping are those the writers stored when they mapped a copy
// and looked every mapped pixel up again: the same search order, ties included.
TEST(MapBitmapToPaletteTest, IndicesAreTheMappedCopysLookedUpAgain)
{
    TPaletteArray palette = GreysFromNine();
    palette[4] = palette[2]; // a duplicate
    palette[7] = MakeColor(64, 0, 0);
    palette[8] = MakeColor(0, 64, 0); // black is as near to entry 7 as to entry 8
    QImage image(19, 7, QImage::Format_BGR888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            testutil::Put(image, x, y, (x + y) % 3 == 0 ? StandardColor::Black : MakeColor(x * 13, y * 29, (x * y) % 256));
    for (const bool dither : {false, true}) {
        SCOPED_TRACE(dither ? "dithered" : "plain");
        QImage copy = image.copy();
        MapBitmapToPalette(copy, 0, 0, copy.width() - 1, copy.height() - 1, palette, 9, dither);
        TPaletteSearch again(palette, 9);
        const TIndexImage indices = MapBitmapToIndices(image, palette, 9, dither);
        ASSERT_EQ(indices.Width, 19);
        ASSERT_EQ(indices.Height, 7);
        std::vector<std::uint8_t> expected(19);
        for (int y = 0; y < copy.height(); ++y) {
            again.NearestIndices(copy.constScanLine(y), copy.width(), expected.data());
            EXPECT_EQ(std::vector<std::uint8_t>(indices.Row(y), indices.Row(y) + 19), expected) << "row " << y;
        }
    }
}

TEST(PaletteSearchTest, OrderFreeIndexOnlyWhereNoOtherColourIsAsNear)
{
    TPaletteArray palette{};
    palette[0] = MakeColor(10, 0, 0);
    palette[1] = MakeColor(0, 10, 0);
    palette[2] = MakeColor(200, 200, 200);
    palette[3] = MakeColor(200, 200, 200);
    TPaletteSearch search(palette, 4);
    EXPECT_EQ(search.OrderFreeIndexOfColor(MakeColor(200, 200, 200)), 2) << "exact, duplicated: the lower index";
    EXPECT_EQ(search.OrderFreeIndexOfColor(MakeColor(250, 250, 250)), 2) << "nearest";
    EXPECT_EQ(search.OrderFreeIndexOfColor(MakeColor(12, 0, 0)), 0);
    EXPECT_EQ(search.OrderFreeIndexOfColor(StandardColor::Black), std::nullopt) << "entries 0 and 1 equally near";
    EXPECT_EQ(search.IndexAtPosition(0), 0) << "the list did not move";
    EXPECT_EQ(search.IndexAtPosition(2), 2);
}
