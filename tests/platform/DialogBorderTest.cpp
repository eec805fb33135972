#include "platform/DialogBorder.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// The Motif hints as window managers read them: functions (resize 2, move 4, minimise 8,
// maximise 16, close 32) and decorations (border 2, resize handle 4, title 8, menu 16,
// minimise 32, maximise 64), both flagged as given (1 | 2).
struct BorderCase
{
    const char* name;
    BorderIcons icons;
    bool resizable;
    MotifWmHints hints;
    friend void PrintTo(const BorderCase& row, std::ostream* out) { *out << row.name; }
};

const BorderCase BorderCases[] = {
    {"NoIconsFixed", {}, false, {3, 4, 2 | 8}},
    {"NoIconsResizable", {}, true, {3, 4 | 2, 2 | 8 | 4}},
    {"SystemMenuFixed", BorderIcon::SystemMenu, false, {3, 4 | 32, 2 | 8 | 16}},
    {"SystemMenuAndMaximiseResizable", BorderIcon::SystemMenu | BorderIcon::Maximize, true,
     {3, 4 | 2 | 32 | 16, 2 | 8 | 4 | 16 | 64}},
    {"EveryIcon", BorderIcon::SystemMenu | BorderIcon::Minimize | BorderIcon::Maximize, true,
     {3, 4 | 2 | 32 | 8 | 16, 2 | 8 | 4 | 16 | 32 | 64}},
};

class DialogBorders : public ::testing::TestWithParam<BorderCase>
{
};

// Every function a border does not offer is left out, so no window manager that reads the
// hints offers it; a border without icons can still be moved.
TEST_P(DialogBorders, AskTheWindowManagerForTheirFunctionsOnly)
{
    EXPECT_EQ(MotifHintsFor(GetParam().icons, GetParam().resizable), GetParam().hints);
}

TEST_P(DialogBorders, AskQtForTheirButtonsOnly)
{
    QDialog dialog;
    SetDialogBorder(dialog, GetParam().icons);
    const Qt::WindowFlags flags = dialog.windowFlags();
    const BorderIcons icons = GetParam().icons;
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "Qt adds no button of its own";
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), icons.testFlag(BorderIcon::SystemMenu));
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), icons.testFlag(BorderIcon::SystemMenu));
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), icons.testFlag(BorderIcon::Minimize));
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), icons.testFlag(BorderIcon::Maximize));
    dialog.show(); // the hints are written on showing, and only on X11
    EXPECT_TRUE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(DialogBorder, DialogBorders, ::testing::ValuesIn(BorderCases),
                         [](const ::testing::TestParamInfo<BorderCase>& info) { return info.param.name; });

} // namespace
