/*
 * Lays out a printed page in device pixels from the printer's capabilities and the current skin.
 * The layout is three nested rectangles: margin, border and text area. FitPageToTarget then sets
 * one factor per axis that maps those pixels onto a target: a preview bitmap, or the printer
 * itself at a factor of 1. The paint methods draw the header and footer bands, the text lines or
 * the picture, and the border bands last. The call order is SetSkin or Recalculate, then
 * FitPageToTarget, then painting. PrintSheets wraps each job so the document is always ended.
 */
#include "printing/PrinterPainter.h"

#include "common/Numbers.h"
#include "common/SystemInfo.h"
#include "common/Texts.h"
#include "printing/PageCanvas.h"
#include "printing/PageUnits.h"
#include "printing/Skins.h"

#include <QPainter>

#include <cmath>

namespace {

// Every point-to-pixel conversion in this code divides by this value. For example, 12 points at
// 600 dpi is 12 / 72.27 * 600 ≈ 99.6, which rounds to 100 pixels.
constexpr double PointsPerInch = 72.27;
// The character cell of the text layout is size/120 inch wide: a tenth of an inch at
// 12 points, for every font, proportional ones included.
constexpr double CellsPerInchAtOnePoint = 120.0;
// A single character that marks a cut line.
const QChar Ellipsis(0x2026);

int FontSize(const TColoredFont& font)
{
    return font.Font.pointSize();
}

// The first `count` characters of the text (whole characters, never half a surrogate pair).
QString FirstCharacters(const QString& text, qsizetype count)
{
    // The count is in code points, not UTF-16 units. Callers pass a count below the text's
    // code-point length.
    const QList<uint> characters = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), count);
}

} // namespace

// All three fonts start as copies of one bold 12-point font. SetSkin(1, 12) then overwrites them
// from skin 1 and computes the layout.
TPrinterPainter::TPrinterPainter()
    : headerFont_(MakeFont(QStringLiteral("Courier New"), FontStyle::Bold, 12, StandardColor::Black))
    , footerFont_(headerFont_)
    , textFont_(headerFont_)
{
    SetSkin(1, 12);
}

TPrinterPainter::~TPrinterPainter() = default;

bool TPrinterPainter::Recalculate()
{
    // Everything is reset first, so a failed call leaves empty rectangles and a divisor of 1 for
    // PageCount and the line ranges.
    marginRect_ = borderRect_ = textRect_ = TDeviceRect();
    lineHeight_ = charsPerLine_ = linesPerPage_ = 1;
    caps_ = PrinterCapabilities();
    // Without a resolution every measure would be 0 and the character cell a division by 0.
    if (caps_.LogPixelsX <= 0 || caps_.LogPixelsY <= 0)
        caps_.Valid = false;
    if (!caps_.Valid)
        return false;

    // A margin never lies inside the unprintable strip; the strip at the left (top) is taken
    // as the width of the one at the right (bottom) too.
    const int offX = caps_.PhysicalOffsetX, offY = caps_.PhysicalOffsetY;
    // Coordinates are relative to the printable origin. At 600 dpi with a 0.5-inch margin and a
    // 100-pixel strip, Left = max(100, 300) - 100 = 200. With a physical width of 5100, Right =
    // 5100 - 300 - 100 = 4700.
    marginRect_.Left = MaxOf(offX, InchesToDeviceX(marginLeft_)) - offX;
    marginRect_.Right = caps_.PhysicalWidth - MaxOf(offX, InchesToDeviceX(marginRight_)) - offX;
    marginRect_.Top = MaxOf(offY, InchesToDeviceY(marginTop_)) - offY;
    marginRect_.Bottom = caps_.PhysicalHeight - MaxOf(offY, InchesToDeviceY(marginBottom_)) - offY;

    const int bx = PointsToDeviceX(borderWidth_), by = PointsToDeviceY(borderWidth_);
    // The border rectangle is inset by the border width. At 600 dpi a 3-point border is 3 / 72.27
    // * 600 ≈ 24.9, which rounds to 25 pixels, so Left = 200 + 25 - 1 = 224.
    borderRect_ = {marginRect_.Left + bx - 1, marginRect_.Top + by - 1, marginRect_.Right - bx + 1,
                   marginRect_.Bottom - by + 1};

    const int gx = PointsToDeviceX(borderGap_), gy = PointsToDeviceY(borderGap_);
    textRect_ = {borderRect_.Left + gx + 1, borderRect_.Top + gy + 1, borderRect_.Right - gx - 1,
                 borderRect_.Bottom - gy - 1};

    const int size = FontSize(textFont_);
    // A line is the font size plus 4 points. At 12 points and 600 dpi that is 16 / 72.27 * 600 ≈
    // 132.8, so 133 pixels. linesPerPage is the text height divided by this, rounded down, and at
    // least 1.
    lineHeight_ = MaxOf(1, PointsToDeviceY(size + 4.0));
    linesPerPage_ = MaxOf(1, (textRect_.Bottom - textRect_.Top) / lineHeight_);
    // At least one pixel per cell and one character per line: a narrow area or a coarse
    // printer must not divide by zero, and a cut line keeps its ellipsis.
    const int cell = MaxOf(1, PointsToDeviceX(PointsPerInch / (CellsPerInchAtOnePoint / size)));
    charsPerLine_ = MaxOf(1, NearestInt(double(textRect_.Right - textRect_.Left + 1) / cell));
    return true;
}

bool TPrinterPainter::SetSkin(int skinNumber, int fontSize)
{
    // Every layout field is copied from the skin, so no value of an earlier skin survives.
    const Skin_Record& s = SkinByNumber(skinNumber);
    bandLeft_ = s.BandLeft;
    bandRight_ = s.BandRight;
    bandTop_ = s.BandTop;
    bandBottom_ = s.BandBottom;
    marginLeft_ = s.MarginLeft;
    marginRight_ = s.MarginRight;
    marginTop_ = s.MarginTop;
    marginBottom_ = s.MarginBottom;
    borderWidth_ = s.BorderWidth;
    borderGap_ = s.BorderGap;
    borderColor_ = s.BorderColor;
    interiorColor_ = s.InteriorColor;
    headerColor_ = s.HeaderColor;
    footerColor_ = s.FooterColor;
    ApplyFontRecord(&headerFont_, s.HeaderFont);
    ApplyFontRecord(&footerFont_, s.FooterFont);
    ApplyFontRecord(&textFont_, s.TextFont);
    // Header and footer use the larger of the requested size and the skin's own. The text font is
    // at least 6 points, whatever the spin says.
    headerFont_.Font.setPointSize(MaxOf(fontSize, s.HeaderFont.Size));
    footerFont_.Font.setPointSize(MaxOf(fontSize, s.FooterFont.Size));
    textFont_.Font.setPointSize(MaxOf(fontSize, 6));
    return Recalculate();
}

int TPrinterPainter::PageCount(int lineCount) const
{
    // This is a ceiling division in 64 bits. 120 lines at 50 per page give (120 + 49) / 50 = 3
    // pages, and 0 lines give 0 pages.
    return ClampToInt((std::int64_t(lineCount) + linesPerPage_ - 1) / linesPerPage_);
}

int TPrinterPainter::FirstLineOfPage(int page) const
{
    return MaxOf(0, ClampToInt((std::int64_t(page) - 1) * linesPerPage_ + 1));
}

int TPrinterPainter::LastLineOfPage(int page) const
{
    return MaxOf(0, ClampToInt(std::int64_t(page) * linesPerPage_));
}

int TPrinterPainter::PixelsPerInchX() const
{
    return caps_.LogPixelsX;
}

int TPrinterPainter::PixelsPerInchY() const
{
    return caps_.LogPixelsY;
}

double TPrinterPainter::PageWidthInches() const
{
    // The divisor is at least 1, so an invalid printer gives a finite width.
    return double(caps_.PhysicalWidth) / MaxOf(1, caps_.LogPixelsX);
}

double TPrinterPainter::PageHeightInches() const
{
    return double(caps_.PhysicalHeight) / MaxOf(1, caps_.LogPixelsY);
}

int TPrinterPainter::InchesToDeviceX(double inches) const
{
    return NearestInt(inches * caps_.LogPixelsX);
}

int TPrinterPainter::InchesToDeviceY(double inches) const
{
    return NearestInt(inches * caps_.LogPixelsY);
}

int TPrinterPainter::PointsToDeviceX(double points) const
{
    return NearestInt(points / PointsPerInch * caps_.LogPixelsX);
}

int TPrinterPainter::PointsToDeviceY(double points) const
{
    return NearestInt(points / PointsPerInch * caps_.LogPixelsY);
}

int TPrinterPainter::ScaleX(double v) const
{
    return NearestInt(v * factorX_);
}

int TPrinterPainter::ScaleY(double v) const
{
    return NearestInt(v * factorY_);
}

void TPrinterPainter::FitPageToTarget(int w, int h, int dpiX, int dpiY)
{
    // Every divisor is at least 1. A page of 0 pixels or a target of 0 dpi cannot divide by zero
    // here.
    const double pw = MaxOf(1, caps_.PhysicalWidth), ph = MaxOf(1, caps_.PhysicalHeight);
    const double dx = MaxOf(1, dpiX), dy = MaxOf(1, dpiY);
    const double tw = w / dx, th = h / dy; // the target's size in inches
    // The shapes are compared as they are: holding a height to at least an inch would make a
    // page or a box under an inch high come out taller than the box.
    const double pageAspect = PageWidthInches() / PageHeightInches();
    const double targetAspect = tw / th;
    // An 8.5 × 11-inch page (aspect 0.77) in a 400 × 300 box at 72 dpi (aspect 1.33) takes the
    // else branch. The factors give a height of 300 pixels and a width of about 232. With the
    // printer as target, both factors come out as 1.
    if (pageAspect > targetAspect) { // the page fills the target's width
        factorX_ = w / pw;
        factorY_ = tw * dy / pageAspect / ph;
    } else { // the page fills the target's height
        factorY_ = h / ph;
        factorX_ = th * dx * pageAspect / pw;
    }
    // A non-finite factor becomes 0, so every scaled measure draws at 0 instead of at an undefined
    // size.
    if (!std::isfinite(factorX_) || !std::isfinite(factorY_))
        factorX_ = factorY_ = 0.0;
}

void TPrinterPainter::SelectFont(QPainter* canvas, const TColoredFont& font) const
{
    if (canvas == nullptr)
        return;
    // The font's pixel height is its point size in device pixels, scaled to the target's vertical
    // factor. The interior colour becomes the text background.
    SelectCanvasFont(*canvas, font, ScaleY(PointsToDeviceY(FontSize(font))));
    SetBrushColor(*canvas, interiorColor_);
}

void TPrinterPainter::PaintHeaderFooter(QPainter* canvas, const TPageTexts& texts) const
{
    if (canvas == nullptr)
        return;
    SetBrushColor(*canvas, interiorColor_);
    // The whole margin rectangle is filled with the interior colour first. This clears what the
    // previous sheet or preview left there.
    FillRectangle(*canvas, ScaleX(marginRect_.Left), ScaleY(marginRect_.Top), ScaleX(marginRect_.Right),
                  ScaleY(marginRect_.Bottom));

    const int L = ScaleX(marginRect_.Left), R = ScaleX(marginRect_.Right) + 1;
    const int centre = (L + R) / 2;
    const int width = R - L + 1;
    const int indent = ScaleX(PointsToDeviceX(3.0));

    // A band of the page's full width with three texts, filled in its colour, which stays the
    // brush and so the texts' background. A centre or right text too wide starts at L.
    const auto paintBand = [&](TColor color, int top, int bottom, PageTextSlot first) {
        SetBrushColor(*canvas, color);
        FillRectangle(*canvas, L, top, R, bottom);
        const int y = top + ScaleY(PointsToDeviceY(2.0));
        for (int slot = 0; slot < 3; ++slot) {
            const QString& text = texts[std::size_t(first + slot)];
            if (text.isEmpty())
                continue;
            const int w = TextWidth(*canvas, text);
            // The left text is indented 3 points. The centre text is centred on the band, and the
            // right text ends 3 points before the right edge. Each text is cut to the band's
            // width.
            const int x = slot == 0 ? L + indent : slot == 1 ? MaxOf(L, centre - w / 2) : MaxOf(L, R - w - indent);
            TextOut(*canvas, x, y, FitTextWithEllipsis(canvas, text, width));
        }
    };

    SelectFont(canvas, headerFont_);
    const int hh = ScaleY(PointsToDeviceY(FontSize(headerFont_) + 4.0));
    const int top = ScaleY(marginRect_.Top);
    // The header band sits just above the margin rectangle and is the header font size plus 4
    // points tall. The footer band sits just below it.
    paintBand(headerColor_, top - hh - 1, top, HeaderLeft);

    SelectFont(canvas, footerFont_);
    const int hf = ScaleY(PointsToDeviceY(FontSize(footerFont_) + 4.0));
    const int bottom = ScaleY(marginRect_.Bottom);
    paintBand(footerColor_, bottom, bottom + hf + 1, FooterLeft);
}

void TPrinterPainter::PaintBorders(QPainter* canvas) const
{
    if (canvas == nullptr)
        return;
    const TDeviceRect& M = marginRect_;
    const TDeviceRect& B = borderRect_;
    SetBrushColor(*canvas, borderColor_);
    // Only the sides the skin flags are filled. Each fill reaches one pixel further right and down
    // to close the edge.
    if (bandLeft_)
        FillRectangle(*canvas, ScaleX(M.Left), ScaleY(M.Top), ScaleX(B.Left) + 1, ScaleY(M.Bottom) + 1);
    if (bandRight_)
        FillRectangle(*canvas, ScaleX(B.Right), ScaleY(M.Top), ScaleX(M.Right) + 1, ScaleY(M.Bottom) + 1);
    if (bandTop_)
        FillRectangle(*canvas, ScaleX(M.Left), ScaleY(M.Top), ScaleX(M.Right) + 1, ScaleY(B.Top) + 1);
    if (bandBottom_)
        FillRectangle(*canvas, ScaleX(M.Left), ScaleY(B.Bottom), ScaleX(M.Right) + 1, ScaleY(M.Bottom) + 1);
}

void TPrinterPainter::PaintTextPage(QPainter* canvas, const QStringList& lines, bool lineNumbers,
                                    bool characterByCharacter, int page, const TPageTexts& texts) const
{
    if (canvas == nullptr)
        return;
    PaintHeaderFooter(canvas, texts);
    SelectFont(canvas, textFont_);
    const int first = FirstLineOfPage(page);
    // The last page stops at the last line of the list. A page past the end gives last < first and
    // draws no lines.
    const int last = MinOf(LastLineOfPage(page), ClampToInt(lines.size()));
    const int x0 = ScaleX(textRect_.Left);
    const int box = ScaleX(double(textRect_.Right) - textRect_.Left + 1);
    const int lead = PointsToDeviceY(2.0);
    // In the preview each character starts at a multiple of this pitch, so a line takes the same
    // cells as on paper. The printer path writes each line as a whole.
    const double pitch = double(box) / charsPerLine_;
    TCharacterPrinter characters(*canvas);
    if (first >= 1 && last >= first) {
        for (int i = first; i <= last; ++i) {
            const int y = ScaleY(double(i - first) * lineHeight_ + textRect_.Top + lead);
            const QString s = FitTextWithEllipsis(canvas, PageLineText(lines.at(i - 1), i, lineNumbers, charsPerLine_), box);
            if (!characterByCharacter) {
                TextOut(*canvas, x0, y, s);
                continue;
            }
            characters.TextOutAtPitch(x0, y, pitch, s);
        }
    }
    // The borders are painted after the text, so they cover any text that reaches into the border
    // area.
    PaintBorders(canvas);
}

void TPrinterPainter::PaintPicturePage(QPainter* canvas, const QImage& picture, bool throughBitmap,
                                       const TPageTexts& texts) const
{
    if (canvas == nullptr)
        return;
    PaintHeaderFooter(canvas, texts);
    SelectFont(canvas, textFont_);
    const int bw = ScaleX(double(textRect_.Right) - textRect_.Left + 1);
    const int bh = ScaleY(double(textRect_.Bottom) - textRect_.Top + 1);
    if (picture.width() > 0 && picture.height() > 0 && bw > 0 && bh > 0) {
        const double a = double(picture.width()) / picture.height();
        int w = bw, h = bh;
        // A 400 × 200 picture (aspect 2) in a 1000 × 800 area (aspect 1.25) keeps the full width.
        // It gets h = 1000 / 2 = 500 and is offset (800 - 500) / 2 = 150 pixels down.
        if (a < double(bw) / bh) // relatively taller than the area
            w = NearestInt(bh * a);
        else
            h = NearestInt(bw / a);
        const int x = (bw - w) / 2 + ScaleX(textRect_.Left);
        const int y = (bh - h) / 2 + ScaleY(textRect_.Top);
        if (w > 0 && h > 0) {
            if (!throughBitmap) {
                canvas->drawImage(QRect(x, y, w, h), picture);
            } else {
                // On this path the picture is first stretched into a bitmap of the final size,
                // then drawn without scaling.
                QImage sized(w, h, QImage::Format_BGR888);
                QPainter sizer;
                BeginPageCanvas(sizer, sized);
                sizer.drawImage(QRect(0, 0, w, h), picture);
                sizer.end();
                canvas->drawImage(QPoint(x, y), sized);
            }
        }
    }
    SelectFont(canvas, textFont_);
    PaintBorders(canvas);
}

bool TPrinterPainter::BeginPreview(QImage& bitmap, int boxWidth, int boxHeight)
{
    // An invalid printer gives the red "Invalid Printer" image at the box's size instead of a
    // page.
    if (!Recalculate()) {
        PaintInvalidPrinter(bitmap, boxWidth, boxHeight);
        return false;
    }
    // Both axes use the same dpi, so only the box's shape matters. The bitmap is then resized to
    // the page's shape and may be smaller than the box on one axis.
    FitPageToTarget(boxWidth, boxHeight, 72, 72);
    const int w = NearestInt(caps_.PhysicalWidth * factorX_);
    const int h = NearestInt(caps_.PhysicalHeight * factorY_);
    if (w <= 0 || h <= 0) {
        bitmap = QImage();
        return false;
    }
    if (bitmap.width() != w || bitmap.height() != h || bitmap.format() != QImage::Format_BGR888)
        bitmap = QImage(w, h, QImage::Format_BGR888);
    return true;
}

void TPrinterPainter::PreviewTextPage(QImage& bitmap, int boxWidth, int boxHeight, const QStringList& lines,
                                      const TPageTexts& texts, const QDateTime& when, bool lineNumbers, int page)
{
    if (!BeginPreview(bitmap, boxWidth, boxHeight))
        return;
    // "&#" is the full page count of the document, and "&P" is the page shown.
    const TPageTexts expanded = ExpandPageTexts(texts, page, PageCount(ClampToInt(lines.size())), when);
    QPainter canvas;
    BeginPageCanvas(canvas, bitmap);
    DrawOutlinedRectangle(canvas, 0, 0, bitmap.width(), bitmap.height(), StandardColor::Black, StandardColor::White);
    PaintTextPage(&canvas, lines, lineNumbers, true, page, expanded);
}

void TPrinterPainter::PreviewPicture(QImage& bitmap, int boxWidth, int boxHeight, const QImage& picture,
                                     const TPageTexts& texts, const QDateTime& when)
{
    if (!BeginPreview(bitmap, boxWidth, boxHeight))
        return;
    QPainter canvas;
    BeginPageCanvas(canvas, bitmap);
    DrawOutlinedRectangle(canvas, 0, 0, bitmap.width(), bitmap.height(), StandardColor::Black, StandardColor::White);
    PaintPicturePage(&canvas, picture, false, ExpandPageTexts(texts, 1, 1, when));
}

template <class PaintSheet>
void TPrinterPainter::PrintSheets(std::int64_t sheets, PaintSheet paint)
{
    TPrinterDevice& printer = ApplicationPrinter();
    // Each sheet after the first starts a new page. The painter receives the sheet index, counted
    // from 0.
    printer.beginDocument(jobTitle_);
    try {
        for (std::int64_t sheet = 0; sheet < sheets; ++sheet) {
            if (sheet > 0)
                printer.newPage();
            paint(printer.canvas(), sheet);
        }
    } catch (...) {
        // A job left open would refuse every later one; what was drawn goes out as it stands.
        try {
            // An error while ending the document is dropped, so the exception that stopped the job
            // is the one rethrown.
            printer.endDocument();
        } catch (const EPrinterError&) {
        }
        throw;
    }
    printer.endDocument();
}

void TPrinterPainter::PrintTextPages(const QStringList& lines, const TPageTexts& texts, const QDateTime& when,
                                     int copies, bool collate, bool lineNumbers, int firstPage, int lastPage)
{
    if (!PrinterInstalled() || !Recalculate())
        return;
    const int pages = PageCount(ClampToInt(lines.size()));
    // The requested range is held to 1..pages. An empty document gives last = 0 < first, so
    // nothing is printed.
    const int first = MaxOf(1, firstPage);
    const int last = MinOf(pages, lastPage);
    const int n = MaxOf(1, copies);
    // The printer itself is the target, so both factors are 1 and device pixels are drawn
    // unchanged.
    FitPageToTarget(caps_.PhysicalWidth, caps_.PhysicalHeight, caps_.LogPixelsX, caps_.LogPixelsY);
    if (first > last)
        return;
    // Collated: the range n times over (1 2 3, 1 2 3); otherwise each page n times (1 1, 2 2, 3 3).
    const std::int64_t span = std::int64_t(last) - first + 1;
    PrintSheets(span * n, [&](QPainter* canvas, std::int64_t sheet) {
        // For pages 1..3 with 2 copies, sheet 4 is page 2 when collated (4 % 3 = 1) and page 3
        // when not (4 / 2 = 2).
        const int page = first + int(collate ? sheet % span : sheet / n);
        PaintTextPage(canvas, lines, lineNumbers, false, page, ExpandPageTexts(texts, page, pages, when));
    });
}

void TPrinterPainter::PrintAllTextPages(const QStringList& lines, const TPageTexts& texts, const QDateTime& when,
                                        int copies, bool collate, bool lineNumbers)
{
    PrintTextPages(lines, texts, when, copies, collate, lineNumbers, 1, PageCount(ClampToInt(lines.size())));
}

void TPrinterPainter::PrintPicture(const QImage& picture, const TPageTexts& texts, const QDateTime& when, int copies)
{
    if (!PrinterInstalled() || picture.width() <= 0 || picture.height() <= 0 || !Recalculate())
        return;
    // The codes are expanded once, as page 1 of 1, and every copy shows the same texts.
    const TPageTexts expanded = ExpandPageTexts(texts, 1, 1, when);
    // Only Windows Me needed the picture stretched into a bitmap first.
    const bool throughBitmap = WindowsVersionCode() == 6;
    FitPageToTarget(caps_.PhysicalWidth, caps_.PhysicalHeight, caps_.LogPixelsX, caps_.LogPixelsY);
    // Copies below 1 still print one sheet.
    PrintSheets(MaxOf(1, copies), [&](QPainter* canvas, std::int64_t) {
        PaintPicturePage(canvas, picture, throughBitmap, expanded);
    });
}

QString PageLineText(const QString& line, int number, bool lineNumbers, int charsPerLine)
{
    // Tabs are expanded before the width check. With line numbers, each line starts with a number
    // padded to 5 characters and a colon.
    QString s = ExpandTabs(line);
    if (lineNumbers)
        s = PadLeftToWidth(number, 5) + QLatin1Char(':') + s;
    // Length is counted in code points. With 10 characters per line, a line of 14 keeps its first
    // 9 plus the ellipsis, 10 in all.
    if (s.toUcs4().size() > charsPerLine)
        s = FirstCharacters(s, MaxOf(0, charsPerLine - 1)) + Ellipsis;
    return s;
}

void PaintInvalidPrinter(QImage& bitmap, int width, int height)
{
    // A box of 0 or negative size leaves the bitmap untouched.
    if (width <= 0 || height <= 0)
        return;
    if (bitmap.width() != width || bitmap.height() != height || bitmap.format() != QImage::Format_BGR888)
        bitmap = QImage(width, height, QImage::Format_BGR888);
    QPainter canvas;
    BeginPageCanvas(canvas, bitmap);
    DrawOutlinedRectangle(canvas, 0, 0, width, height, StandardColor::Black, StandardColor::Red);
    TColoredFont font = MakeFont(QStringLiteral("Arial"), FontStyle::Bold, 14, StandardColor::Black);
    // The message is drawn without antialiasing.
    font.Font.setStyleStrategy(QFont::NoAntialias);
    canvas.setFont(font.Font);
    canvas.setPen(ToQColor(font.Color));
    SetBrushColor(canvas, StandardColor::Red);
    TextOut(canvas, 10, 10, QStringLiteral("Invalid Printer"));
}
