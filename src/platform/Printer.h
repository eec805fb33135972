#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>

class QPainter;
class QWidget;

// A printer that refused what was asked of it (a selection, a job, a page).
class EPrinterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The raster operations of a printer, as bit numbers of RasterCaps.
enum RasterCapability {
    RasterBitBlt, RasterBanding, RasterScaling, RasterBitmap64, RasterGdi20Output, RasterGdi20State,
    RasterSaveBitmap, RasterDiBitmap, RasterPalette, RasterDibToDevice, RasterBigFont, RasterStretchBlt,
    RasterFloodFill, RasterStretchDib, RasterCapabilityCount
};

// What the current printer reports about its page, in device pixels unless named otherwise.
// All zero and false when there is no printer or a query failed.
struct PrinterCaps_Record
{
    bool Valid = false;
    int PhysicalWidth = 0;   // the whole sheet
    int HorzRes = 0;         // the printable area
    int PhysicalOffsetX = 0; // the unprintable strip at the left
    int LogPixelsX = 0;      // pixels per inch
    int WidthMM = 0;         // printable width in millimetres
    int PhysicalHeight = 0;
    int VertRes = 0;
    int PhysicalOffsetY = 0;
    int LogPixelsY = 0;
    int HeightMM = 0;
    std::array<bool, RasterCapabilityCount> RasterCaps{};

    friend bool operator==(const PrinterCaps_Record&, const PrinterCaps_Record&) = default;
};

// The printer as the print dialog and the page painter use it: the installed printers, the
// current one, its orientation, and print jobs drawn on a canvas in device pixels whose
// origin is the top-left corner of the printable area. TQtPrinterDevice (QtPrinter.h) is the
// real one; tests use a fake whose pages are images. Failures raise EPrinterError.
class TPrinterDevice
{
public:
    virtual ~TPrinterDevice() = default;

    // The names of the installed printers, in the order that printerIndex counts.
    virtual QStringList printerNames() const = 0;
    // The current printer's position in printerNames(), -1 when there is none.
    virtual int printerIndex() const = 0;
    virtual void setPrinterIndex(int index) = 0;

    virtual QPageLayout::Orientation orientation() const = 0;
    virtual void setOrientation(QPageLayout::Orientation orientation) = 0;
    virtual bool canChangeOrientation() const = 0;

    // The ten page values and the raster capabilities of the current printer; Valid is left
    // to PrinterCapabilities. Raises EPrinterError when the printer cannot be asked.
    virtual PrinterCaps_Record deviceCapabilities() const = 0;

    virtual void beginDocument(const QString& title) = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    // The canvas of the open document; null when no document is open.
    virtual QPainter* canvas() = 0;

    // Runs the system's printer setup dialog (printer, paper, orientation) as a modal
    // dialog over the parent, through the modal seam; what it sets stays with this printer.
    // True when the user confirmed it. A printer without such a dialog shows nothing and
    // answers false.
    virtual bool runSetupDialog(QWidget* parent);

    // The current printer's name, empty when there is none.
    QString printerName() const;
};

// The printer of the application: the real printer unless a test has put another in place
// with ScopedApplicationPrinter. The real one is made on first use (which needs the
// application object) and goes with the application object.
TPrinterDevice& ApplicationPrinter();

// Makes `printer` the application printer for the lifetime of this object.
class ScopedApplicationPrinter
{
public:
    explicit ScopedApplicationPrinter(TPrinterDevice& printer);
    ~ScopedApplicationPrinter();
    ScopedApplicationPrinter(const ScopedApplicationPrinter&) = delete;
    ScopedApplicationPrinter& operator=(const ScopedApplicationPrinter&) = delete;

private:
    TPrinterDevice* previous_;
};

// Whether at least one printer is installed (on the application printer).
bool PrinterInstalled();

// The installed printers' names, sorted without regard to case by the locale's collation
// (names equal but for case keep their order). Empty when there are none.
QStringList SortedPrinterNames(const TPrinterDevice& printer);
QStringList SortedPrinterNames();

// The current printer's capabilities: all zero when no printer is installed or a query
// failed; Valid exactly when the sheet has a width and a height.
PrinterCaps_Record PrinterCapabilities(const TPrinterDevice& printer);
PrinterCaps_Record PrinterCapabilities();
