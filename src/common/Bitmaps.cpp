#include "common/Bitmaps.h"

#include "common/Numbers.h"

#include <QImage>

namespace {

// Orders and clips one pair against 0..extent-1; true when nothing is left.
bool ClipSpan(int& low, int& high, int extent)
{
    if (low > high)
        SwapInts(low, high);
    low = MaxOf(low, 0);
    high = MinOf(high, extent - 1);
    return low > high;
}

} // namespace

bool ClipRectToBitmap(const QImage* bitmap, int& x1, int& y1, int& x2, int& y2)
{
    if (bitmap == nullptr)
        return true;
    if (ClipSpan(y1, y2, bitmap->height()))
        return true;
    return ClipSpan(x1, x2, bitmap->width());
}
