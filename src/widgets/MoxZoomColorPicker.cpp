#include "widgets/MoxZoomColorPicker.h"

#include "common/Bitmaps.h"
#include "common/Colors.h"
#include "common/Numbers.h"
#include "registry/Allocations.h"
#include "widgets/WidgetAllocations.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace {

// The swatches and the circle are written straight into the bitmap's 24-bit rows. Qt's
// painter hands a fill of many rows (a large swatch, the circle of one) to its thread pool,
// which starts worker threads, at start-up too, for a few thousand pixels.

// The box of the given size at (x, y), cut at the bitmap's edges: its first row written
// pixel by pixel, the others copied from it.
void FillBox(QImage& bitmap, int x, int y, int width, int height, TColor color)
{
    int left = x, top = y, right = x + width - 1, bottom = y + height - 1;
    if (width <= 0 || height <= 0 || ClipRectToBitmap(&bitmap, left, top, right, bottom))
        return;
    const qsizetype stride = bitmap.bytesPerLine();
    std::uint8_t* const first = bitmap.bits() + top * stride + 3 * left;
    const ColorTriple triple = ColorToTriple(color);
    for (int column = 0; column <= right - left; ++column)
        WriteTriple(first + 3 * column, triple);
    for (std::uint8_t* line = first + stride; line <= first + (bottom - top) * stride; line += stride)
        std::memcpy(line, first, std::size_t(3 * (right - left + 1)));
}

// The outline, 2 pixels wide, of the circle of radius r about (cx, cy): the pixels whose
// centres lie from r - 1 to r + 1 away from it. Lengths are doubled so that the centres,
// half a pixel in, stay whole numbers.
void DrawRing(QImage& bitmap, int cx, int cy, int r, TColor color)
{
    int left = cx - r - 1, top = cy - r - 1, right = cx + r, bottom = cy + r;
    if (ClipRectToBitmap(&bitmap, left, top, right, bottom))
        return;
    const ColorTriple triple = ColorToTriple(color);
    const int inner = MaxOf(2 * r - 2, 0), outer = 2 * r + 2;
    for (int y = top; y <= bottom; ++y) {
        std::uint8_t* line = bitmap.scanLine(y);
        const int dy = 2 * (y - cy) + 1;
        for (int x = left; x <= right; ++x) {
            const int dx = 2 * (x - cx) + 1;
            const int distance = dx * dx + dy * dy;
            if (distance >= inner * inner && distance <= outer * outer)
                WriteTriple(line + 3 * x, triple);
        }
    }
}

} // namespace

TMoxZoomColorPicker::TMoxZoomColorPicker(QWidget* parent)
    : TMoxZoomScrollBox(parent)
    , palette_(StandardPalette())
{
    CountCreated(WidgetAllocations().TMoxZoomColorPicker);
    image_ = new TImageControl(Payload());
    image_->move(0, 0);
    connect(image_, &TImageControl::pressed, this, &TMoxZoomColorPicker::SwatchMouseDown);
    Layout();
}

TMoxZoomColorPicker::~TMoxZoomColorPicker()
{
    CountDestroyed(WidgetAllocations().TMoxZoomColorPicker);
}

QString TMoxZoomColorPicker::Hint() const
{
    return image_->Hint();
}

void TMoxZoomColorPicker::SetHint(const QString& value)
{
    image_->SetHint(value);
}

void TMoxZoomColorPicker::SetShowHint(bool value)
{
    showHint_ = value;
    Repaint();
}

void TMoxZoomColorPicker::SetColors(int value)
{
    colors_ = ClampTo(2, 256, value);
    selectedLeftIndex_ = ClampTo(-1, colors_ - 1, selectedLeftIndex_);
    selectedRightIndex_ = ClampTo(-1, colors_ - 1, selectedRightIndex_);
    SetColorsPerRow(ClampTo(1, colors_, colorsPerRow_));
    Fire(OnClick);
}

void TMoxZoomColorPicker::SetColorsPerRow(int value)
{
    colorsPerRow_ = ClampTo(1, colors_, value);
    Layout();
}

void TMoxZoomColorPicker::SetAllowLeftClick(bool value)
{
    allowLeftClick_ = value;
    Repaint();
}

void TMoxZoomColorPicker::SetAllowRightClick(bool value)
{
    allowRightClick_ = value;
    Repaint();
}

void TMoxZoomColorPicker::SetSelectedLeftIndex(int value)
{
    selectedLeftIndex_ = ClampTo(-1, colors_ - 1, value);
    Repaint();
    Fire(OnClick);
}

void TMoxZoomColorPicker::SetSelectedRightIndex(int value)
{
    selectedRightIndex_ = ClampTo(-1, colors_ - 1, value);
    Repaint();
    Fire(OnClick);
}

TColor TMoxZoomColorPicker::EntryOrBlack(int index) const
{
    return index >= 0 && index <= 255 ? palette_[static_cast<std::size_t>(index)] : StandardColor::Black;
}

TColor TMoxZoomColorPicker::SelectedLeftColor() const
{
    return EntryOrBlack(selectedLeftIndex_);
}

TColor TMoxZoomColorPicker::SelectedRightColor() const
{
    return EntryOrBlack(selectedRightIndex_);
}

void TMoxZoomColorPicker::ResizeHandling()
{
    Layout();
}

void TMoxZoomColorPicker::Layout()
{
    TMoxZoomScrollBox::ResizeHandling();
    const int perRow = colorsPerRow_;
    rows_ = (perRow - 1 + colors_) / perRow;
    // a fills the whole width; b leaves room for a vertical bar.
    const int a = MaxOf(1, (width() - 5) / perRow);
    const int b = MaxOf(1, (WidthWithVScroll() - 5) / perRow);
    buttonSize_ = MaxOf(1, a * rows_ + 1) < height() ? a : b;
    SetPayloadSize(MaxOf(1, buttonSize_ * perRow + 1), MaxOf(1, buttonSize_ * rows_ + 1));
    Repaint();
}

void TMoxZoomColorPicker::SwatchMouseDown(Qt::MouseButton button, int x, int y)
{
    if ((button == Qt::LeftButton && !allowLeftClick_) || (button == Qt::RightButton && !allowRightClick_))
        return;
    const int s = buttonSize_;
    int hit = -1;
    for (int k = 0; k < colors_ && hit < 0; ++k) {
        const int x0 = (k % colorsPerRow_) * s;
        const int y0 = (k / colorsPerRow_) * s;
        if (x0 <= x && x <= x0 + s && y0 <= y && y <= y0 + s)
            hit = k;
    }
    // A press beside the last, short row clears the selection of its button.
    if (button == Qt::LeftButton)
        selectedLeftIndex_ = hit;
    else if (button == Qt::RightButton)
        selectedRightIndex_ = hit;
    Repaint();
    Fire(OnClick);
}

TImageControl* TMoxZoomColorPicker::SwatchImage() const
{
    if (swatchesStale_)
        DrawSwatches();
    return image_;
}

void TMoxZoomColorPicker::showEvent(QShowEvent* event)
{
    TMoxZoomScrollBox::showEvent(event);
    if (swatchesStale_)
        DrawSwatches();
}

void TMoxZoomColorPicker::Repaint()
{
    TMoxZoomScrollBox::Repaint();
    // The box repaints while it is being built, before the picker has its image.
    if (!image_)
        return;
    image_->SetShowHint(showHint_);
    const QSize size(buttonSize_ * colorsPerRow_, buttonSize_ * rows_);
    image_->setGeometry(QRect(QPoint(0, 0), size));
    swatchesStale_ = true;
    if (isVisible())
        DrawSwatches();
}

void TMoxZoomColorPicker::DrawSwatches() const
{
    swatchesStale_ = false;
    const int s = buttonSize_;
    const QSize size(s * colorsPerRow_, s * rows_);
    QImage& bitmap = image_->Bitmap();
    if (bitmap.size() != size)
        bitmap = QImage(size, QImage::Format_BGR888);
    bitmap.fill(ToQColor(Color()));

    const int r = s / 2 - 3;
    const int x = MaxOf(2, r / 3);
    for (int k = 0; k < colors_; ++k) {
        const int x0 = (k % colorsPerRow_) * s;
        const int y0 = (k / colorsPerRow_) * s;
        const int cx = x0 + s / 2;
        const int cy = y0 + s / 2;
        const TColor c = palette_[static_cast<std::size_t>(k)];
        // The square covers x0..x0+s and y0..y0+s, so neighbours share their outline.
        FillBox(bitmap, x0, y0, s + 1, s + 1, StandardColor::Black);
        FillBox(bitmap, x0 + 1, y0 + 1, s - 1, s - 1, c);

        const TColor mark = GreyLevel(c) > 128 ? StandardColor::Black : StandardColor::White;
        // The circle is filled with the swatch's own colour, which is there already.
        if (k == selectedLeftIndex_ && allowLeftClick_ && r > 0)
            DrawRing(bitmap, cx, cy, r, mark);
        if (k == selectedRightIndex_ && allowRightClick_) {
            QPainter painter(&bitmap);
            painter.setRenderHint(QPainter::Antialiasing, false);
            // Lines stop one pixel short of their end point.
            QPen pen(ToQColor(mark), 2);
            pen.setJoinStyle(Qt::MiterJoin);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(cx - x, cy - x, cx + x - 1, cy + x - 1);
            painter.drawLine(cx + x, cy - x, cx - x + 1, cy + x - 1);
        }
    }
    image_->update();
}
