#pragma once

// A printer for tests, with fixed capabilities: an A4 sheet at 72 dots per inch, 12 dots of
// unprintable margin at the left and top. Each page of a document is an image of the
// printable area, white to begin with, kept in pages after the document ends.

#include "platform/ModalSeam.h"
#include "platform/Printer.h"

#include <QDialog>
#include <QImage>
#include <QPainter>

#include <deque>

namespace testutil {

class FakePrinter final : public TPrinterDevice
{
public:
    // Portrait values; in landscape the widths and heights trade places.
    static PrinterCaps_Record A4At72Dpi()
    {
        PrinterCaps_Record caps;
        caps.PhysicalWidth = 595;
        caps.HorzRes = 571;
        caps.PhysicalOffsetX = 12;
        caps.LogPixelsX = 72;
        caps.WidthMM = 201;
        caps.PhysicalHeight = 842;
        caps.VertRes = 818;
        caps.PhysicalOffsetY = 12;
        caps.LogPixelsY = 72;
        caps.HeightMM = 289;
        caps.RasterCaps[RasterBitBlt] = true;
        caps.RasterCaps[RasterStretchBlt] = true;
        return caps;
    }

    // No printer installed.
    FakePrinter() = default;
    // These printers installed, the first one current.
    explicit FakePrinter(QStringList installed)
        : names(std::move(installed))
        , index(names.isEmpty() ? -1 : 0)
    {
    }

    QStringList names;
    int index = -1;
    QPageLayout::Orientation pageOrientation = QPageLayout::Portrait;
    bool orientationChangeable = true;
    PrinterCaps_Record caps = A4At72Dpi();
    bool failQueries = false;  // deviceCapabilities raises, as a printer that does not answer
    QStringList unselectable;  // printers whose selection raises
    QString title;             // of the last document begun
    std::deque<QImage> pages;  // of the last document begun
    int documentsEnded = 0;

    QStringList printerNames() const override { return names; }
    int printerIndex() const override { return index; }
    void setPrinterIndex(int i) override
    {
        if (i < 0 || i >= names.size() || unselectable.contains(names.at(i)))
            throw EPrinterError("cannot select printer " + std::to_string(i));
        index = i;
    }

    QPageLayout::Orientation orientation() const override { return pageOrientation; }
    void setOrientation(QPageLayout::Orientation o) override { pageOrientation = o; }
    bool canChangeOrientation() const override { return index >= 0 && orientationChangeable; }

    PrinterCaps_Record deviceCapabilities() const override
    {
        if (failQueries || index < 0)
            throw EPrinterError("the printer does not answer");
        PrinterCaps_Record c = caps;
        c.Valid = false;
        if (pageOrientation == QPageLayout::Landscape) {
            std::swap(c.PhysicalWidth, c.PhysicalHeight);
            std::swap(c.HorzRes, c.VertRes);
            std::swap(c.PhysicalOffsetX, c.PhysicalOffsetY);
            std::swap(c.LogPixelsX, c.LogPixelsY);
            std::swap(c.WidthMM, c.HeightMM);
        }
        return c;
    }

    void beginDocument(const QString& documentTitle) override
    {
        if (painter_.isActive() || index < 0)
            throw EPrinterError("cannot begin a document");
        title = documentTitle;
        pages.clear();
        startPage();
    }
    // The painter's font, pen and brush carry over to the new page, as on a real printer.
    void newPage() override
    {
        if (!painter_.isActive())
            throw EPrinterError("no document is open");
        const QFont font = painter_.font();
        const QPen pen = painter_.pen();
        const QBrush brush = painter_.brush();
        painter_.end();
        startPage();
        painter_.setFont(font);
        painter_.setPen(pen);
        painter_.setBrush(brush);
    }
    void endDocument() override
    {
        if (!painter_.isActive())
            throw EPrinterError("no document is open");
        painter_.end();
        ++documentsEnded;
    }
    QPainter* canvas() override { return painter_.isActive() ? &painter_ : nullptr; }

    // A plain dialog titled "Print Setup", run through the modal seam: the test's handler
    // plays the user, changing this printer's fields as the system's dialog would.
    int setupDialogsRun = 0;
    bool runSetupDialog(QWidget* parent) override
    {
        ++setupDialogsRun;
        QDialog dialog(parent);
        dialog.setWindowTitle(QStringLiteral("Print Setup"));
        return RunModal(dialog) == QDialog::Accepted;
    }

private:
    void startPage()
    {
        const PrinterCaps_Record c = deviceCapabilities();
        pages.emplace_back(c.HorzRes, c.VertRes, QImage::Format_RGB32);
        pages.back().fill(Qt::white);
        painter_.begin(&pages.back());
    }

    QPainter painter_;
};

} // namespace testutil
