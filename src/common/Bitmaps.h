#pragma once

class QImage;

// Orders the rectangle (x1, y1)-(x2, y2) so that x1 <= x2 and y1 <= y2 and clips it to the
// pixels of the bitmap, writing the result back. Answers true when there is nothing to do:
// no bitmap (a null pointer), or nothing of the rectangle inside it. The rows are handled
// first; when they leave nothing, x1 and x2 are not touched.
bool ClipRectToBitmap(const QImage* bitmap, int& x1, int& y1, int& x2, int& y2);
