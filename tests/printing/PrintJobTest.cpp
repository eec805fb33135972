/*
 * Tests how the printer painter turns text and pictures into printed sheets, using a fake printer
 * that records each finished page as an image. Each sheet of a text job is identified by comparing
 * it pixel for pixel with the pages of a single one-copy reference job of the same five-page text.
 * The parameterised cases then check copies, collation and page ranges against those references.
 * Further tests cover empty input, centred pictures, and a printer that throws partway through a
 * job.
 */
#include "printing/PrinterPainter.h"

#include "PainterFixture.h"

#include <vector>

namespace {

using testutil::FakePrinter;
using testutil::InkBox;
using testutil::PainterTest;

constexpr TColor White = StandardColor::White;
constexpr TColor Blue = MakeColor(0, 0, 255);

const QDateTime When(QDate(2025, 1, 5), QTime(14, 3, 9));
// Each page's text carries its own number out of the total, so no two reference pages can look
// alike.
const TPageTexts PageOfPages = testutil::Texts("", "&D", "", "", "", "Page &P of &#");

// A five-page text: 43 lines to the page on the fake printer, every page's lines its own.
QStringList FivePages()
{
    // 5 × 43 = 215 lines, so the text fills exactly five pages with no short last page.
    return testutil::NumberedLines(5 * 43);
}

class PrintJobTest : public PainterTest
{
protected:
    // Page p of the five-page text as a whole job prints it.
    const QImage& reference(int p)
    {
        // The reference job is printed only once per test. Its sheets are then cleared from the
        // fake printer so they never mix with the sheets of the job under test.
        if (references_.empty()) {
            painter().PrintAllTextPages(FivePages(), PageOfPages, When, 1, true, true);
            references_.assign(printer.pages.begin(), printer.pages.end());
            printer.pages.clear();
        }
        // Pages count from 1. at() throws for a page outside 1–5 instead of reading past the end.
        return references_.at(std::size_t(p - 1));
    }

    // The page number each sheet of the last job shows; 0 for a sheet that is no page.
    std::vector<int> sheetPages()
    {
        std::vector<int> found;
        // The loop walks a copy of printer.pages, because the first reference() call would
        // otherwise clear the deque while it is being iterated.
        for (const QImage& sheet : std::deque<QImage>(printer.pages)) {
            int page = 0;
            // A sheet that matches none of the five references stays 0, so a blank or stray sheet
            // shows up in the result.
            for (int p = 1; p <= 5 && page == 0; ++p)
                if (sheet == reference(p))
                    page = p;
            found.push_back(page);
        }
        return found;
    }

private:
    std::vector<QImage> references_;
};

TEST_F(PrintJobTest, PagesDifferAndShowTheirNumberOfTheWholeCount)
{
    for (int p = 1; p < 5; ++p)
        EXPECT_NE(reference(p), reference(p + 1));
    // The page image size is checked here so that the pixel rectangles in the picture test below
    // rest on a known page.
    EXPECT_EQ(reference(1).size(), QSize(571, 818)) << "the printable area at scale 1";
}

struct SheetCase
{
    const char* name;
    int copies;
    bool collate;
    int first, last;
    // An empty list means the job is expected to end no document at all.
    std::vector<int> sheets; // the page on each sheet, in order; none: no job

    friend void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }
};

class SheetOrderTest : public PrintJobTest, public ::testing::WithParamInterface<SheetCase>
{
};

TEST_P(SheetOrderTest, SheetsComeOutInOrder)
{
    const SheetCase& c = GetParam();
    // The references are built before the job under test, so its job is counted second and its
    // sheets are the only ones left.
    reference(1);
    painter().SetJobTitle(QStringLiteral("Report"));
    painter().PrintTextPages(FivePages(), PageOfPages, When, c.copies, c.collate, true, c.first, c.last);
    EXPECT_EQ(sheetPages(), c.sheets);
    // When no sheets are expected, the only ended document is the reference job.
    EXPECT_EQ(printer.documentsEnded, c.sheets.empty() ? 1 : 2) << "one job for the references, one for this";
    if (!c.sheets.empty()) {
        EXPECT_EQ(printer.title, QStringLiteral("Report"));
    }
    EXPECT_EQ(printer.canvas(), nullptr) << "the job is ended";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetOrderTest,
    ::testing::Values(SheetCase{"collated_copies", 2, true, 1, 3, {1, 2, 3, 1, 2, 3}},
                      SheetCase{"uncollated_copies", 2, false, 1, 3, {1, 1, 2, 2, 3, 3}},
                      SheetCase{"range_past_the_end_held_to_the_last_page", 1, true, 3, 99, {3, 4, 5}},
                      SheetCase{"range_before_the_first_page_held_to_it", 1, true, -4, 2, {1, 2}},
                      SheetCase{"no_copies_print_one", 0, false, 2, 3, {2, 3}},
                      SheetCase{"one_page_of_a_longer_text", 3, false, 2, 2, {2, 2, 2}},
                      SheetCase{"one_page_collated", 3, true, 4, 4, {4, 4, 4}},
                      SheetCase{"range_upside_down_prints_nothing", 2, true, 4, 2, {}},
                      SheetCase{"range_after_the_text_prints_nothing", 1, true, 6, 9, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintJobTest, PrintAllPrintsEveryPageOfTheCurrentLayout)
{
    reference(1);
    painter().PrintAllTextPages(FivePages(), PageOfPages, When, 2, false, true);
    EXPECT_EQ(sheetPages(), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
}

TEST_F(PainterTest, AnEmptyTextStartsNoJob)
{
    // Neither an empty text call nor an empty range call should begin a document.
    painter().PrintAllTextPages({}, {}, When, 3, true, false);
    painter().PrintTextPages({}, {}, When, 3, true, false, 1, 1);
    EXPECT_EQ(printer.documentsEnded, 0);
}

TEST_F(PainterTest, APictureIsPrintedOnceForEachCopyInTheMiddleOfTheTextArea)
{
    QImage picture(200, 100, QImage::Format_BGR888);
    picture.fill(ToQColor(Blue));
    painter().PrintPicture(picture, {QString(), QStringLiteral("&P of &#")}, When, 3);
    ASSERT_EQ(printer.pages.size(), 3u);
    EXPECT_EQ(printer.documentsEnded, 1);
    for (const QImage& sheet : printer.pages) {
        EXPECT_EQ(sheet, printer.pages.front());
        // The 200×100 picture is scaled to 446×223, keeping its 2:1 ratio. Its centre lands at
        // about (286, 409), the middle of the 61–510 by 61–757 text area.
        EXPECT_EQ(InkBox(sheet, QRect(QPoint(61, 61), QPoint(510, 757)), White), QRect(63, 298, 446, 223));
        // Every copy is a one-page job, so the header reads page 1 of 1 on each sheet.
        EXPECT_FALSE(InkBox(sheet, QRect(QPoint(200, 43), QPoint(370, 59)), White).isEmpty()) << "\"1 of 1\"";
    }

    printer.pages.clear();
    painter().PrintPicture(picture, {}, When, 0);
    EXPECT_EQ(printer.pages.size(), 1u) << "no copies print one";
}

TEST_F(PainterTest, APictureWithoutPixelsIsNotPrinted)
{
    // A null image and images with zero width or zero height all count as having no pixels.
    for (const QImage& empty : {QImage(), QImage(0, 10, QImage::Format_BGR888), QImage(10, 0, QImage::Format_BGR888)})
        painter().PrintPicture(empty, {}, When, 1);
    EXPECT_EQ(printer.documentsEnded, 0);
}

// A printer that refuses its second new page, as a printer that runs out of paper.
class PaperJam final : public TPrinterDevice
{
public:
    explicit PaperJam(FakePrinter& printer)
        : printer_(printer)
    {
    }
    int pagesBeforeJam = 1;

    QStringList printerNames() const override { return printer_.printerNames(); }
    int printerIndex() const override { return printer_.printerIndex(); }
    void setPrinterIndex(int index) override { printer_.setPrinterIndex(index); }
    QPageLayout::Orientation orientation() const override { return printer_.orientation(); }
    void setOrientation(QPageLayout::Orientation o) override { printer_.setOrientation(o); }
    bool canChangeOrientation() const override { return printer_.canChangeOrientation(); }
    PrinterCaps_Record deviceCapabilities() const override { return printer_.deviceCapabilities(); }
    void beginDocument(const QString& title) override { printer_.beginDocument(title); }
    void newPage() override
    {
        // The count is decremented after the test. Starting from 1, the first call passes and
        // leaves 0, and the second call throws.
        if (pagesBeforeJam-- <= 0)
            throw EPrinterError("paper jam");
        printer_.newPage();
    }
    void endDocument() override { printer_.endDocument(); }
    QPainter* canvas() override { return printer_.canvas(); }

private:
    FakePrinter& printer_;
};

TEST_F(PainterTest, APrinterFailureEndsTheJobAndIsRaised)
{
    PaperJam jam(printer);
    const ScopedApplicationPrinter jammed(jam);
    EXPECT_THROW(painter().PrintTextPages(FivePages(), {}, When, 1, true, false, 1, 5), EPrinterError);
    // The job is still ended after the throw, so the two sheets already drawn are kept.
    EXPECT_EQ(printer.documentsEnded, 1) << "what was drawn goes out";
    EXPECT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.canvas(), nullptr);

    // With ten new pages allowed, the same five-page job runs to the end, which shows the failed
    // job left nothing open.
    jam.pagesBeforeJam = 10;
    painter().PrintTextPages(FivePages(), {}, When, 1, true, false, 1, 5);
    EXPECT_EQ(printer.pages.size(), 5u) << "the next job prints";
}

} // namespace
