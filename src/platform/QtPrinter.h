#pragma once

#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>

// The printer of the system, through Qt's printing support (CUPS on Linux). It starts on
// the system's default printer, or on the first installed one when there is no default.
// Pages are drawn at the printer's high resolution (1200 dpi for the usual PDF-based CUPS
// queues). The setup dialog can also send the jobs to a PDF file instead: then no installed
// printer is current (printerIndex() is -1), but the file takes the pages, on the paper the
// dialog chose, until a printer is selected again.
class TQtPrinterDevice final : public TPrinterDevice
{
public:
    // A job still open when the device goes is ended as it stands: Qt's CUPS printing has no
    // way to withdraw a job once begun.
    TQtPrinterDevice();
    TQtPrinterDevice(const TQtPrinterDevice&) = delete;
    TQtPrinterDevice& operator=(const TQtPrinterDevice&) = delete;

    QStringList printerNames() const override;
    int printerIndex() const override;
    void setPrinterIndex(int index) override;

    QPageLayout::Orientation orientation() const override;
    void setOrientation(QPageLayout::Orientation orientation) override;
    bool canChangeOrientation() const override;

    PrinterCaps_Record deviceCapabilities() const override;

    void beginDocument(const QString& title) override;
    void newPage() override;
    void endDocument() override;
    QPainter* canvas() override;

    // Qt's print dialog, for the printer, the paper, the orientation or a PDF file. Its
    // copies, collation and page range are not taken: the callers print copies and pages
    // themselves, and a copy count left in the printer would multiply theirs.
    bool runSetupDialog(QWidget* parent) override;

    // For Qt's printer setup dialog, which works on a QPrinter.
    QPrinter& qtPrinter() { return printer_; }

private:
    // An installed printer is current, or the pages go to a PDF file.
    bool hasTarget() const;
    bool printsToFile() const;
    void requireNoJob(const char* what) const;
    void requireJob(const char* what) const;

    QPrinter printer_{QPrinter::HighResolution};
    QPainter painter_; // active exactly while a document is open
};
