// Runs on an offscreen platform with three monitors side by side (DialogScreens.json): a
// 1024 x 768 one, the primary, a short one of 640 x 180 and a tiny one of 320 x 100. (The
// platform orders its monitors by name; the names keep them in this order.)

#include "widgets/MoxEnterDataDialog.h"
#include "widgets/MoxZoomBitBtn.h"

#include "platform/ModalSeam.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The monitors are chosen before main makes the application object.
[[maybe_unused]] const bool screensChosen = [] {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + GLYPHWRIGHT_DIALOG_SCREENS);
    return true;
}();

class EnterDataScreens : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(QGuiApplication::screens().size(), 3); }

    // Shows a small window on monitor n and makes it the active one.
    static std::unique_ptr<QWidget> ActiveWindowOn(int n)
    {
        QScreen* screen = QGuiApplication::screens().at(n);
        auto window = std::make_unique<QWidget>();
        window->setGeometry(screen->geometry().left() + 10, 10, 60, 40);
        window->show();
        window->windowHandle()->setScreen(screen);
        window->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
        EXPECT_EQ(window->screen(), screen);
        return window;
    }
};

// The height a window at this zoom needs: two rows of buttons' height + 4 and an edit box
// of Courier New, bold, 14 points zoomed. Measured on an edit box of our own.
int NeededHeight(int zoom)
{
    const double f = zoom / 100.0;
    QLineEdit edit;
    QFont font(QStringLiteral("Courier New"));
    font.setBold(true);
    font.setPointSize(std::max(1, static_cast<int>(std::nearbyint(f * 14))));
    edit.setFont(font);
    return 2 * (static_cast<int>(std::nearbyint(f * 25)) + 4) + edit.sizeHint().height();
}

} // namespace

TEST_F(EnterDataScreens, AtZoom100OnA1024By768Monitor)
{
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr) << "no active window: the primary monitor";
    TMoxEnterDataDialog entry;
    const TForm_EnterData& form = entry.Form();
    EXPECT_EQ(form.width(), 768);
    EXPECT_EQ(form.height(), NeededHeight(100));
    EXPECT_EQ(form.Panel_Prompt()->height(), 29);
    EXPECT_EQ(form.Panel_Buttons()->height(), 29);
    for (const TMoxZoomBitBtn* button : form.Buttons()) {
        EXPECT_EQ(button->height(), 25);
        EXPECT_EQ(button->Zoom(), 100);
    }
}

TEST_F(EnterDataScreens, OnAShortMonitorTheZoomStepsDownUntilTheWindowFits)
{
    const auto active = ActiveWindowOn(1);
    const int room = 180 - 75;
    ASSERT_GE(NeededHeight(150), room) << "the monitor must be too short for zoom 150";
    TMoxEnterDataDialog entry;
    entry.SetZoom(150);
    const TForm_EnterData& form = entry.Form();
    const int zoom = form.EffectiveZoom();
    EXPECT_EQ(entry.Zoom(), 150) << "the requested zoom is what reads back";
    EXPECT_LT(zoom, 150);
    EXPECT_EQ(zoom % 5, 0);
    EXPECT_LT(form.height(), room);
    EXPECT_EQ(form.height(), NeededHeight(zoom));
    EXPECT_GE(NeededHeight(zoom + 5), room) << "one step less would have fitted already";
    EXPECT_EQ(form.width(), 640 * 6 / 8);
    const int b = static_cast<int>(std::nearbyint(zoom * 25 / 100.0));
    EXPECT_EQ(form.BitBtn_OK()->height(), b);
    EXPECT_EQ(form.BitBtn_OK()->Zoom(), std::max(100, zoom));
    EXPECT_EQ(form.Panel_Buttons()->height(), b + 4);

    // Shown, it is centred on the monitor of the active window.
    int result = -1;
    const ScopedModalHandler handler([&](QDialog& dialog) {
        EXPECT_EQ(dialog.pos(), QPoint(1024 + (640 - dialog.width()) / 2, (180 - dialog.height()) / 2));
        dialog.reject();
        result = dialog.result();
        return result;
    });
    EXPECT_FALSE(entry.Execute());
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(EnterDataScreens, OnAMonitorTooSmallForAnyZoomTheSearchStopsAtFive)
{
    const auto active = ActiveWindowOn(2);
    TMoxEnterDataDialog entry;
    entry.SetZoom(200);
    const TForm_EnterData& form = entry.Form();
    EXPECT_EQ(form.EffectiveZoom(), 5);
    EXPECT_EQ(form.height(), NeededHeight(5));
    EXPECT_EQ(form.width(), 240);
    EXPECT_GE(form.Panel_Prompt()->font().pointSize(), 1);
    EXPECT_EQ(form.BitBtn_OK()->Zoom(), 100) << "a button's zoom is never below 100";
}
