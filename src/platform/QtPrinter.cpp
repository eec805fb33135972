/*
 * Implements TPrinterDevice on a QPrinter and a QPainter held as members. The painter is active
 * exactly between beginDocument and endDocument, and requireNoJob and requireJob turn calls made
 * in the wrong phase into EPrinterError. The target is either an installed printer, found by name
 * in QPrinterInfo's list, or a PDF file chosen in Qt's print dialog. hasTarget accepts both, but
 * printerIndex counts only the first. Capabilities come from QPrinter's paper and page rectangles,
 * and the raster flags are a fixed table.
 */
#include "platform/QtPrinter.h"

#include "platform/ModalSeam.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QPrinterInfo>

namespace {

// Qt's painter does on a printer what these raster operations stand for: block transfers,
// large and device-independent bitmaps, stretching and any font size.
constexpr std::array<bool, RasterCapabilityCount> PainterRasterCaps = [] {
    std::array<bool, RasterCapabilityCount> caps{};
    for (const RasterCapability c : {RasterBitBlt, RasterBitmap64, RasterDiBitmap, RasterDibToDevice, RasterBigFont,
                                     RasterStretchBlt, RasterStretchDib})
        caps[c] = true;
    return caps;
}();

} // namespace

TQtPrinterDevice::TQtPrinterDevice()
{
    // Only when QPrinter starts with an empty name is the first installed printer taken; with no
    // printers at all the name stays empty and printerIndex() is -1.
    if (printer_.printerName().isEmpty()) {
        const QStringList names = printerNames();
        if (!names.isEmpty())
            printer_.setPrinterName(names.first());
    }
}

QStringList TQtPrinterDevice::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

int TQtPrinterDevice::printerIndex() const
{
    if (printsToFile())
        return -1;
    const QString name = printer_.printerName();
    // indexOf also gives -1 when the current name is not among the installed names.
    return name.isEmpty() ? -1 : static_cast<int>(printerNames().indexOf(name));
}

bool TQtPrinterDevice::printsToFile() const
{
    // A PDF format with no file name does not count as printing to a file.
    return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

bool TQtPrinterDevice::hasTarget() const
{
    return printsToFile() || printerIndex() >= 0;
}

void TQtPrinterDevice::setPrinterIndex(int index)
{
    requireNoJob("change the printer");
    const QStringList names = printerNames();
    if (index < 0 || index >= names.size())
        throw EPrinterError("There is no printer number " + std::to_string(index) + ".");
    // A file chosen in the setup dialog would otherwise keep taking the pages: Qt writes to
    // the output file whenever one is set, whatever the printer.
    printer_.setOutputFileName(QString());
    printer_.setPrinterName(names.at(index));
    // This is checked after the call: if QPrinter did not take the name, or is not valid with it,
    // the call raises, and the output file has already been cleared.
    if (printer_.printerName() != names.at(index) || !printer_.isValid())
        throw EPrinterError("The printer \"" + names.at(index).toStdString() + "\" cannot be selected.");
}

QPageLayout::Orientation TQtPrinterDevice::orientation() const
{
    return printer_.pageLayout().orientation();
}

void TQtPrinterDevice::setOrientation(QPageLayout::Orientation orientation)
{
    requireNoJob("change the orientation");
    if (!printer_.setPageOrientation(orientation))
        throw EPrinterError("The printer refused the paper orientation.");
}

bool TQtPrinterDevice::canChangeOrientation() const
{
    // This is false while a job is open because setOrientation raises then.
    return hasTarget() && printer_.isValid() && !painter_.isActive();
}

PrinterCaps_Record TQtPrinterDevice::deviceCapabilities() const
{
    if (!hasTarget() || !printer_.isValid())
        throw EPrinterError("No printer is selected.");
    // Offsets are the page rectangle's corner less the sheet's, for example a sheet at (0,0) and a
    // page at (100,120) give 100 and 120 device pixels. HorzRes and VertRes are the paint device's
    // own width and height.
    const QRectF sheet = printer_.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer_.pageRect(QPrinter::DevicePixel);
    const QRectF printableMM = printer_.pageRect(QPrinter::Millimeter);
    PrinterCaps_Record caps;
    caps.PhysicalWidth = qRound(sheet.width());
    caps.HorzRes = printer_.width();
    caps.PhysicalOffsetX = qRound(printable.left() - sheet.left());
    caps.LogPixelsX = printer_.logicalDpiX();
    caps.WidthMM = qRound(printableMM.width());
    caps.PhysicalHeight = qRound(sheet.height());
    caps.VertRes = printer_.height();
    caps.PhysicalOffsetY = qRound(printable.top() - sheet.top());
    caps.LogPixelsY = printer_.logicalDpiY();
    caps.HeightMM = qRound(printableMM.height());
    caps.RasterCaps = PainterRasterCaps;
    return caps;
}

void TQtPrinterDevice::beginDocument(const QString& title)
{
    requireNoJob("start a print job");
    if (!hasTarget())
        throw EPrinterError("No printer is selected.");
    printer_.setDocName(title);
    // Once begin succeeds, painter_ is active, so canvas() returns it and requireJob passes until
    // endDocument.
    if (!painter_.begin(&printer_))
        throw EPrinterError("The printer \"" + printer_.printerName().toStdString() + "\" cannot start a print job.");
}

void TQtPrinterDevice::newPage()
{
    requireJob("start a new page");
    if (!printer_.newPage())
        throw EPrinterError("The printer cannot start a new page.");
}

void TQtPrinterDevice::endDocument()
{
    requireJob("end a print job");
    if (!painter_.end())
        throw EPrinterError("The printer could not finish the print job.");
}

QPainter* TQtPrinterDevice::canvas()
{
    return painter_.isActive() ? &painter_ : nullptr;
}

bool TQtPrinterDevice::runSetupDialog(QWidget* parent)
{
    requireNoJob("set the printer up");
    QPrintDialog dialog(&printer_, parent);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    // The copies are the print dialog's own.
    if (auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies")))
        copies->setEnabled(false);
    // It sets the printer up; nothing prints when it closes.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    // The reset happens whether or not the user confirmed. That way, no copy count, collation or
    // page range left in printer_ by the dialog multiplies the copies and pages the callers print
    // themselves.
    const bool confirmed = RunModal(dialog) == QDialog::Accepted;
    printer_.setCopyCount(1);
    printer_.setCollateCopies(false);
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setPageRanges(QPageRanges());
    return confirmed;
}

void TQtPrinterDevice::requireNoJob(const char* what) const
{
    if (painter_.isActive())
        throw EPrinterError(std::string("Cannot ") + what + " while a print job is open.");
}

void TQtPrinterDevice::requireJob(const char* what) const
{
    if (!painter_.isActive())
        throw EPrinterError(std::string("Cannot ") + what + ": no print job is open.");
}
