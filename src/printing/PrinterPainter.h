#pragma once

#include "platform/Color.h"
#include "platform/Fonts.h"
#include "platform/Printer.h"
#include "printing/PageMacros.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>

class QPainter;

// A rectangle in printer coordinates: device pixels from the top-left corner of the
// printable area.
struct TDeviceRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const TDeviceRect&, const TDeviceRect&) = default;
};

// Lays out and paints one page of a document, a text (a list of lines) or a picture, on the
// printer or, at a reduced scale, into a preview bitmap. The look of the page is one of the
// nine skins (printing/Skins.h); six short texts stand in a header band above the margins
// and a footer band below them.
//
// The layout is in the device pixels of the application printer (ApplicationPrinter()),
// read again at every Recalculate, so a change of printer, paper or orientation shows at
// the next preview. Margins are in inches; font sizes, band widths and gaps in points of
// 1/72.27 inch. Painting goes through FactorX and FactorY, which take printer pixels to the
// pixels of the target (1 on the printer).
class TPrinterPainter
{
public:
    // Courier New bold 12 in black for all three fonts, factors 1, then SetSkin(1, 12).
    TPrinterPainter();
    virtual ~TPrinterPainter();
    TPrinterPainter(const TPrinterPainter&) = delete;
    TPrinterPainter& operator=(const TPrinterPainter&) = delete;

    // Reads the printer and lays the page out again. False, with all three rectangles zero
    // and the line layout at 1, when there is no printer or it reports no page (a width,
    // height or resolution of 0).
    bool Recalculate();
    // Skin n (held to 1..9) with that text font size (at least 6 points; the header and
    // footer fonts are never smaller than the skin's own), then Recalculate.
    bool SetSkin(int skinNumber, int fontSize);

    int PageCount(int lineCount) const;
    // Line numbers count from 1.
    int FirstLineOfPage(int page) const;
    int LastLineOfPage(int page) const;

    int PixelsPerInchX() const;
    int PixelsPerInchY() const;
    double PageWidthInches() const;
    double PageHeightInches() const;
    // Device pixels, rounded to the nearest with halves to even.
    int InchesToDeviceX(double inches) const;
    int InchesToDeviceY(double inches) const;
    int PointsToDeviceX(double points) const;
    int PointsToDeviceY(double points) const;
    // Printer coordinates to target coordinates.
    int ScaleX(double v) const;
    int ScaleY(double v) const;

    // Sets the factors so that the whole physical page fits a target of w x h pixels at
    // (dpiX, dpiY) pixels per inch, keeping the page's shape in inches.
    void FitPageToTarget(int w, int h, int dpiX, int dpiY);
    // The canvas font becomes a copy of the font at its size on the target, and the brush
    // the interior colour; nothing without a canvas.
    void SelectFont(QPainter* canvas, const TColoredFont& font) const;

    // Painting on a canvas in target coordinates; each does nothing without a canvas.
    void PaintHeaderFooter(QPainter* canvas, const TPageTexts& texts) const;
    void PaintBorders(QPainter* canvas) const;
    // Lines first..last of the page, each cut to CharsPerLine characters (the last one then
    // an ellipsis) and to the text area's width; character by character, every character
    // stands at the page's fixed pitch whatever its width on the target.
    void PaintTextPage(QPainter* canvas, const QStringList& lines, bool lineNumbers, bool characterByCharacter,
                       int page, const TPageTexts& texts) const;
    // The picture as large as the text area allows, in its own proportions, centred; drawn
    // directly or first into a bitmap of its size on the page. A picture without pixels
    // draws nothing.
    void PaintPicturePage(QPainter* canvas, const QImage& picture, bool throughBitmap, const TPageTexts& texts) const;

    // The page at a reduced scale into the bitmap, which becomes the whole physical page as
    // large as fits a box of boxWidth x boxHeight; the "Invalid Printer" picture instead when
    // there is no valid printer.
    void PreviewTextPage(QImage& bitmap, int boxWidth, int boxHeight, const QStringList& lines,
                         const TPageTexts& texts, const QDateTime& when, bool lineNumbers, int page);
    void PreviewPicture(QImage& bitmap, int boxWidth, int boxHeight, const QImage& picture, const TPageTexts& texts,
                        const QDateTime& when);

    // Print jobs on the application printer; nothing when no printer is installed or the
    // printer reports no page. Pages firstPage..lastPage (held to the document), `copies`
    // times (at least once), collated as 1 2 3, 1 2 3 or not as 1 1, 2 2, 3 3. Printer
    // failures are raised as EPrinterError, after the job has been ended.
    void PrintTextPages(const QStringList& lines, const TPageTexts& texts, const QDateTime& when, int copies,
                        bool collate, bool lineNumbers, int firstPage, int lastPage);
    void PrintAllTextPages(const QStringList& lines, const TPageTexts& texts, const QDateTime& when, int copies,
                           bool collate, bool lineNumbers);
    // Nothing for a picture without pixels.
    void PrintPicture(const QImage& picture, const TPageTexts& texts, const QDateTime& when, int copies);

    // The title the print jobs carry in the printer's queue.
    const QString& JobTitle() const { return jobTitle_; }
    void SetJobTitle(const QString& title) { jobTitle_ = title; }

    // The layout of the last Recalculate.
    const PrinterCaps_Record& Caps() const { return caps_; }
    const TDeviceRect& MarginRect() const { return marginRect_; }
    const TDeviceRect& BorderRect() const { return borderRect_; }
    const TDeviceRect& TextRect() const { return textRect_; }
    int LineHeight() const { return lineHeight_; }
    int CharsPerLine() const { return charsPerLine_; }
    int LinesPerPage() const { return linesPerPage_; }
    double FactorX() const { return factorX_; }
    double FactorY() const { return factorY_; }

    // The current skin's values.
    bool BandLeft() const { return bandLeft_; }
    bool BandRight() const { return bandRight_; }
    bool BandTop() const { return bandTop_; }
    bool BandBottom() const { return bandBottom_; }
    double MarginLeft() const { return marginLeft_; }
    double MarginRight() const { return marginRight_; }
    double MarginTop() const { return marginTop_; }
    double MarginBottom() const { return marginBottom_; }
    double BorderWidth() const { return borderWidth_; }
    double BorderGap() const { return borderGap_; }
    TColor BorderColor() const { return borderColor_; }
    TColor InteriorColor() const { return interiorColor_; }
    TColor HeaderColor() const { return headerColor_; }
    TColor FooterColor() const { return footerColor_; }
    const TColoredFont& HeaderFont() const { return headerFont_; }
    const TColoredFont& FooterFont() const { return footerFont_; }
    const TColoredFont& TextFont() const { return textFont_; }

private:
    // Prepares a preview: false (and the "Invalid Printer" picture) without a valid printer;
    // otherwise the bitmap is the blank sheet at the fitted size, which may have no pixels.
    bool BeginPreview(QImage& bitmap, int boxWidth, int boxHeight);
    // A print job on the application printer: `paint` draws sheet number 0..sheets-1 on the
    // printer's canvas. The job is ended also when painting or the printer fails.
    template <class PaintSheet>
    void PrintSheets(std::int64_t sheets, PaintSheet paint);

    PrinterCaps_Record caps_;
    TDeviceRect marginRect_;
    TDeviceRect borderRect_;
    TDeviceRect textRect_;
    bool bandLeft_ = false;
    bool bandRight_ = false;
    bool bandTop_ = false;
    bool bandBottom_ = false;
    double marginLeft_ = 0;
    double marginRight_ = 0;
    double marginTop_ = 0;
    double marginBottom_ = 0;
    double borderWidth_ = 0;
    double borderGap_ = 0;
    TColor borderColor_ = StandardColor::Black;
    TColor interiorColor_ = StandardColor::White;
    TColor headerColor_ = StandardColor::White;
    TColor footerColor_ = StandardColor::White;
    TColoredFont headerFont_;
    TColoredFont footerFont_;
    TColoredFont textFont_;
    int lineHeight_ = 1;
    int charsPerLine_ = 1;
    int linesPerPage_ = 1;
    double factorX_ = 1.0;
    double factorY_ = 1.0;
    QString jobTitle_ = QStringLiteral("Glyphwright");
};

// A line of a text as a page shows it before it is fitted to the text area's pixels: tabs
// expanded (stops at every eighth column); with line numbers, the number right-aligned in
// five columns and a colon in front; a line of more than charsPerLine characters cut to
// charsPerLine - 1 of them and an ellipsis.
QString PageLineText(const QString& line, int number, bool lineNumbers, int charsPerLine);

// The picture for a printer that cannot be used: a red rectangle of width x height with a
// black edge and "Invalid Printer" in bold Arial. Nothing unless both are above 0.
void PaintInvalidPrinter(QImage& bitmap, int width, int height);
