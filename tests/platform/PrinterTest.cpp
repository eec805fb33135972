/*
 * Tests the printer layer two ways. Most cases hand FakePrinter to PrinterCapabilities,
 * SortedPrinterNames and ScopedApplicationPrinter; the fake's caps, index, name list and
 * failQueries fields set what it reports, and it keeps its pages as images.
 * ScopedApplicationPrinter redirects the argument-free overloads to another device while it lives.
 * The QtPrinterTest fixture drives TQtPrinterDevice through a real CUPS queue and skips itself
 * when the queue is missing, so those results depend on that service and on cups-pdf writing to
 * ~/PDF. Every job runs beginDocument, drawing on canvas(), an optional newPage, then endDocument.
 */
#include "platform/Printer.h"
#include "platform/QtPrinter.h"

#include "FakePrinter.h"
#include "TestApplication.h"
#include "TestUtilities.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {

using testutil::FakePrinter;

const QString QueueName = QStringLiteral("GlyphwrightPDF");

TEST(PrinterCapabilitiesTest, NoPrinterInstalledGivesAllZero)
{
    // A default FakePrinter lists no printers. Even with its index set to 0, the record must equal
    // a default-constructed one, with every field zero and Valid false.
    FakePrinter none;
    none.index = 0; // even a printer object that claims a current printer
    const PrinterCaps_Record caps = PrinterCapabilities(none);
    EXPECT_FALSE(caps.Valid);
    EXPECT_EQ(caps, PrinterCaps_Record());
    EXPECT_TRUE(SortedPrinterNames(none).isEmpty());
}

TEST(PrinterCapabilitiesTest, ReportsTheCurrentPrinter)
{
    FakePrinter printer({QStringLiteral("Office")});
    PrinterCaps_Record expected = FakePrinter::A4At72Dpi();
    expected.Valid = true;
    EXPECT_EQ(PrinterCapabilities(printer), expected);

    // Landscape swaps each width and height pair, so the physical width becomes the portrait
    // height and HorzRes becomes the portrait VertRes.
    printer.setOrientation(QPageLayout::Landscape);
    const PrinterCaps_Record landscape = PrinterCapabilities(printer);
    EXPECT_TRUE(landscape.Valid);
    EXPECT_EQ(landscape.PhysicalWidth, expected.PhysicalHeight);
    EXPECT_EQ(landscape.HorzRes, expected.VertRes);
}

TEST(PrinterCapabilitiesTest, AFailedQueryGivesAllZero)
{
    FakePrinter printer({QStringLiteral("Office")});
    printer.failQueries = true;
    EXPECT_EQ(PrinterCapabilities(printer), PrinterCaps_Record());
}

TEST(PrinterCapabilitiesTest, ValidOnlyWithASheetOfBothSizes)
{
    FakePrinter printer({QStringLiteral("Office")});
    // Zero width, zero height and a negative width each leave Valid false, since Valid needs both
    // sides above zero. The other fields still pass through as reported, so HorzRes keeps the
    // fake's 571.
    for (const auto& [width, height] : {std::pair{0, 842}, std::pair{595, 0}, std::pair{-1, 842}}) {
        printer.caps.PhysicalWidth = width;
        printer.caps.PhysicalHeight = height;
        const PrinterCaps_Record caps = PrinterCapabilities(printer);
        EXPECT_FALSE(caps.Valid) << width << " x " << height;
        EXPECT_EQ(caps.HorzRes, 571) << "the values are reported as they are";
    }
}

TEST(SortedPrinterNamesTest, SortsWithoutRegardToCase)
{
    // Case is ignored when comparing. Alpha and alpha, equal that way, keep their input order, and
    // beta, a prefix of Beta 2, sorts before it.
    const FakePrinter printer({QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("gamma"),
                               QStringLiteral("alpha"), QStringLiteral("Beta 2")});
    EXPECT_EQ(SortedPrinterNames(printer), (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"),
                                                        QStringLiteral("beta"), QStringLiteral("Beta 2"),
                                                        QStringLiteral("gamma")}));
}

TEST(ApplicationPrinterTest, ASubstituteAnswersForTheApplicationWhileItLives)
{
    testutil::TestApplication<QGuiApplication>();
    TPrinterDevice* real = &ApplicationPrinter();
    FakePrinter fake({QStringLiteral("Zeta"), QStringLiteral("eta")});
    {
        // While substitute lives, the argument-free calls reach fake itself, as the address check
        // shows. Its names sort eta before Zeta, and setting failQueries afterwards changes what
        // PrinterCapabilities() reports.
        const ScopedApplicationPrinter substitute(fake);
        EXPECT_EQ(&ApplicationPrinter(), &fake);
        EXPECT_TRUE(PrinterInstalled());
        EXPECT_EQ(SortedPrinterNames(), (QStringList{QStringLiteral("eta"), QStringLiteral("Zeta")}));
        EXPECT_TRUE(PrinterCapabilities().Valid);
        fake.failQueries = true;
        EXPECT_FALSE(PrinterCapabilities().Valid);
    }
    EXPECT_EQ(&ApplicationPrinter(), real);
    FakePrinter none;
    // A device with no printers makes PrinterInstalled false. This substitute lasts to the end of
    // the test body, so the earlier device comes back when the body exits.
    const ScopedApplicationPrinter substitute(none);
    EXPECT_FALSE(PrinterInstalled());
}

TEST(FakePrinterTest, PagesAreImagesOfThePrintableArea)
{
    FakePrinter printer({QStringLiteral("Office")});
    // canvas() is null outside a job. beginDocument opens the first page, newPage adds the second,
    // and endDocument closes the job and makes canvas() null again.
    EXPECT_EQ(printer.canvas(), nullptr);
    printer.beginDocument(QStringLiteral("Two pages"));
    printer.canvas()->setPen(Qt::red);
    printer.newPage();
    printer.canvas()->drawPoint(3, 4);
    printer.endDocument();
    EXPECT_EQ(printer.canvas(), nullptr);
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.title, QStringLiteral("Two pages"));
    EXPECT_EQ(printer.pages[0].size(), QSize(571, 818));
    EXPECT_EQ(printer.pages[1].pixelColor(3, 4), QColor(Qt::red)) << "the pen carries over to the new page";
    EXPECT_EQ(printer.pages[0].pixelColor(3, 4), QColor(Qt::white));
    EXPECT_THROW(printer.newPage(), EPrinterError);
}

// The real printer on the CUPS queue that scripts/test.sh sets up.
class QtPrinterTest : public ::testing::Test
{
protected:
    // Each test starts with a fresh TQtPrinterDevice on the CUPS queue, picked by its index in
    // printerNames and then checked by name. GTEST_SKIP in SetUp skips the whole test, so no body
    // runs without the queue.
    void SetUp() override
    {
        testutil::TestApplication<QGuiApplication>();
        if (!QPrinterInfo::availablePrinterNames().contains(QueueName))
            GTEST_SKIP() << "no CUPS print queue \"" << QueueName.toStdString()
                         << "\" (scripts/test.sh starts cupsd and adds it; where CUPS cannot run, this is skipped)";
        device_ = std::make_unique<TQtPrinterDevice>();
        device_->setPrinterIndex(static_cast<int>(device_->printerNames().indexOf(QueueName)));
        ASSERT_EQ(device_->printerName(), QueueName);
    }

    static QString UniqueTitle()
    {
        // The process id and the milliseconds since the epoch keep titles apart across runs and
        // tests, so TakePrintedPdf picks up only this job's file.
        return QStringLiteral("glyphwright-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    }

    // Waits up to a minute for the PDF of the job with this title to be complete, and takes it
    // away. cups-pdf names its files after the job title, in the user's ~/PDF.
    static QByteArray TakePrintedPdf(const QString& title)
    {
        const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
        for (int wait = 0; wait < 600; ++wait) {
            const QStringList found = out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
            if (!found.isEmpty()) {
                QFile file(out.filePath(found.first()));
                if (file.open(QIODevice::ReadOnly)) {
                    const QByteArray bytes = file.readAll();
                    // A file can appear before it is fully written, so one that does not yet end
                    // in the %%EOF marker is read again on a later round, out of 600 rounds at 100
                    // ms each. Only a complete file is deleted and returned.
                    if (bytes.trimmed().endsWith("%%EOF")) {
                        file.remove();
                        return bytes;
                    }
                }
            }
            QThread::msleep(100);
        }
        ADD_FAILURE() << "no complete PDF of \"" << title.toStdString() << "\" in " << out.path().toStdString();
        return {};
    }

    std::unique_ptr<TQtPrinterDevice> device_;
};

TEST_F(QtPrinterTest, ReportsARealPage)
{
    const PrinterCaps_Record caps = PrinterCapabilities(*device_);
    ASSERT_TRUE(caps.Valid);
    EXPECT_EQ(caps.LogPixelsX, 1200);
    EXPECT_EQ(caps.LogPixelsY, 1200);
    EXPECT_GT(caps.PhysicalWidth, caps.HorzRes);
    EXPECT_GE(caps.PhysicalOffsetX, 0);
    EXPECT_LE(caps.PhysicalOffsetX + caps.HorzRes, caps.PhysicalWidth);
    EXPECT_LE(caps.PhysicalOffsetY + caps.VertRes, caps.PhysicalHeight);
    // A4 or Letter, less the margins
    EXPECT_NEAR(caps.PhysicalWidth * 25.4 / caps.LogPixelsX, 213, 4);
    EXPECT_NEAR(caps.WidthMM, caps.HorzRes * 25.4 / caps.LogPixelsX, 1);
    EXPECT_NEAR(caps.HeightMM, caps.VertRes * 25.4 / caps.LogPixelsY, 1);
    EXPECT_TRUE(caps.RasterCaps[RasterStretchBlt]);

    ASSERT_TRUE(device_->canChangeOrientation());
    device_->setOrientation(QPageLayout::Landscape);
    EXPECT_EQ(device_->orientation(), QPageLayout::Landscape);
    const PrinterCaps_Record landscape = PrinterCapabilities(*device_);
    EXPECT_EQ(landscape.PhysicalWidth, caps.PhysicalHeight);
    EXPECT_EQ(landscape.PhysicalHeight, caps.PhysicalWidth);
}

TEST_F(QtPrinterTest, RefusedSelectionKeepsTheCurrentPrinter)
{
    // An index of -1 and one past the last name both throw, and the queue stays current
    // afterwards.
    EXPECT_THROW(device_->setPrinterIndex(-1), EPrinterError);
    EXPECT_THROW(device_->setPrinterIndex(static_cast<int>(device_->printerNames().size())), EPrinterError);
    EXPECT_EQ(device_->printerName(), QueueName);
}

TEST_F(QtPrinterTest, PrintsAPdfThroughTheQueue)
{
    const QString title = UniqueTitle();
    device_->beginDocument(title);
    // The pointer taken here is drawn with again after newPage, so the same painter must stay
    // usable for the whole job.
    QPainter* canvas = device_->canvas();
    ASSERT_NE(canvas, nullptr);
    canvas->fillRect(QRect(0, 0, 600, 600), Qt::black);
    EXPECT_THROW(device_->setPrinterIndex(0), EPrinterError) << "no change of printer in the middle of a job";
    device_->newPage();
    canvas->drawText(100, 100, title);
    device_->endDocument();
    EXPECT_EQ(device_->canvas(), nullptr);

    EXPECT_TRUE(TakePrintedPdf(title).startsWith("%PDF"));
}

// As the setup dialog does when the user prints to a file: the pages go to the file, and
// choosing a printer again ends that.
TEST_F(QtPrinterTest, PrintingToAPdfFileUntilAPrinterIsChosen)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.pdf"));
    // Setting an output file on the wrapped QPrinter directly, as the dialog does, leaves no
    // installed printer current: the index is -1 and the name empty. The capabilities stay valid
    // and the orientation can still change.
    device_->qtPrinter().setOutputFileName(file);
    EXPECT_EQ(device_->printerIndex(), -1) << "no installed printer is current";
    EXPECT_EQ(device_->printerName(), QString());
    EXPECT_TRUE(PrinterCapabilities(*device_).Valid);
    EXPECT_TRUE(device_->canChangeOrientation());
    device_->beginDocument(UniqueTitle());
    device_->canvas()->fillRect(QRect(0, 0, 600, 600), Qt::black);
    device_->endDocument();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));

    // Choosing the queue again must clear the output file and restore the native format, so later
    // jobs reach the printer, not the file.
    device_->setPrinterIndex(static_cast<int>(device_->printerNames().indexOf(QueueName)));
    EXPECT_EQ(device_->printerName(), QueueName);
    EXPECT_EQ(device_->qtPrinter().outputFileName(), QString());
    EXPECT_EQ(device_->qtPrinter().outputFormat(), QPrinter::NativeFormat);
}

TEST_F(QtPrinterTest, AJobLeftOpenIsEndedWhenThePrinterGoes)
{
    const QString title = UniqueTitle();
    device_->beginDocument(title);
    device_->canvas()->drawLine(0, 0, 100, 100);
    // Destroying the device while the job is still open must end the job, so the queue still
    // delivers a complete PDF.
    device_.reset();
    EXPECT_TRUE(TakePrintedPdf(title).startsWith("%PDF"));
}

} // namespace
