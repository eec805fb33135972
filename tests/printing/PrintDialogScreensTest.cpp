// The print dialog's zoom search on an offscreen platform with three monitors side by side
// (tests/widgets/DialogScreens.json): 1024 x 768, the primary, a short one of 640 x 180 and a
// tiny one of 320 x 100. The window keeps 50 pixels of the monitor's width and 75 of its
// height free; the frame a window manager adds counts as nothing here.

#include "printing/MoxPrintDialog.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/Panel.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

[[maybe_unused]] const bool screensChosen = [] {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + GLYPHWRIGHT_DIALOG_SCREENS);
    return true;
}();

// Shows a small window on monitor n and makes it the active one.
std::unique_ptr<QWidget> ActiveWindowOn(int n)
{
    QScreen* screen = QGuiApplication::screens().at(n);
    auto window = std::make_unique<QWidget>();
    window->setGeometry(screen->geometry().left() + 10, 10, 60, 40);
    window->show();
    window->windowHandle()->setScreen(screen);
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
    return window;
}

struct ZoomCase
{
    const char* name;
    int monitor;
    int requested;
    int laidOutAt;
    QSize size;
};

class PrintDialogScreens : public ::testing::TestWithParam<ZoomCase>
{
};

} // namespace

TEST_P(PrintDialogScreens, TheZoomThatFits)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 3);
    const ZoomCase& c = GetParam();
    const std::unique_ptr<QWidget> active = ActiveWindowOn(c.monitor);
    TMoxPrintDialog dialog;
    dialog.SetZoom(c.requested);
    const TForm_Print& form = dialog.Form();
    EXPECT_EQ(dialog.Zoom(), c.requested) << "the request is kept";
    EXPECT_EQ(form.LayoutZoom(), c.laidOutAt);
    EXPECT_EQ(form.size(), c.size);
    EXPECT_EQ(form.BitBtn_PrintAll()->Zoom(), std::max(100, c.laidOutAt));
    // The rows follow the zoom laid out at.
    EXPECT_EQ(form.Panel_Buttons()->height(), c.size.height() - form.Panel_Preview()->height()
                                                  - form.Panel_Printer()->height());
}

// 1024 x 768 allows 973 x 692; 200: 800 x (470 + 2 * 56). 300 does not fit, nor do the steps
// down to 240 (960 x (564 + 2 * 66) = 696 high); 235 gives 940 x (552 + 2 * 65). On the short
// monitor nothing above 100 fits; a request of 103 steps down once, to 98 (buttons of
// Round(25.48) = 25).
INSTANTIATE_TEST_SUITE_P(Monitors, PrintDialogScreens,
                         ::testing::Values(ZoomCase{"wide_200", 0, 200, 200, QSize(800, 582)},
                                           ZoomCase{"wide_300", 0, 300, 235, QSize(940, 682)},
                                           ZoomCase{"short_150", 1, 150, 100, QSize(600, 440)},
                                           ZoomCase{"short_103", 1, 103, 98, QSize(600, 438)},
                                           ZoomCase{"tiny_400", 2, 400, 100, QSize(600, 440)}),
                         [](const ::testing::TestParamInfo<ZoomCase>& info) { return info.param.name; });
