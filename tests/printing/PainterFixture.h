#pragma once

// A page painter on a fake printer of fixed capabilities (tests/FakePrinter.h: an A4 sheet
// at 72 dots per inch with strips of 12 dots at the left and top), and pixel helpers.

#include "printing/PrinterPainter.h"

#include "FakePrinter.h"
#include "TestApplication.h"
#include "TestUtilities.h"

#include <QGuiApplication>
#include <QImage>
#include <QRect>

#include <memory>

inline void PrintTo(const TDeviceRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace testutil {

class PainterTest : public ::testing::Test
{
protected:
    PainterTest()
    {
        TestApplication<QGuiApplication>();
    }

    // Makes the painter after the printer has been set up as the test wants it.
    TPrinterPainter& painter()
    {
        if (!painter_)
            painter_ = std::make_unique<TPrinterPainter>();
        return *painter_;
    }

    FakePrinter printer{QStringList{QStringLiteral("Office")}};
    ScopedApplicationPrinter substitute{printer};

private:
    std::unique_ptr<TPrinterPainter> painter_;
};

inline TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQRgb(image.pixel(x, y));
}

// The smallest rectangle holding every pixel of `area` that is not `background`; empty when
// there is none.
inline QRect InkBox(const QImage& image, const QRect& area, TColor background)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(image, x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether every pixel of `area` is `color`.
inline bool AllPixels(const QImage& image, const QRect& area, TColor color)
{
    return InkBox(image, area, color).isEmpty();
}

inline TPageTexts Texts(const char* headerLeft, const char* headerCenter, const char* headerRight,
                        const char* footerLeft, const char* footerCenter, const char* footerRight)
{
    return {QString::fromUtf8(headerLeft), QString::fromUtf8(headerCenter), QString::fromUtf8(headerRight),
            QString::fromUtf8(footerLeft), QString::fromUtf8(footerCenter), QString::fromUtf8(footerRight)};
}

// Lines "Line 1", "Line 2", ...
inline QStringList NumberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    return lines;
}

} // namespace testutil
