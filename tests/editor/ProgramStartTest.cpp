#include "editor/ProgramStart.h"
#include "history/HistoryAllocations.h"
#include "registry/Allocations.h"
#include "widgets/WidgetAllocations.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ProgramStart, RegistersTheElevenCountedKindsInOrder)
{
    RegisterStartupAllocations();
    const HistoryAllocationIds& history = HistoryAllocations();
    const WidgetAllocationIds& widgets = WidgetAllocations();
    const std::pair<std::uint16_t, const char*> expected[] = {
        {history.Stacks, "Stacks"},
        {history.IconSingleStack, "Icon-Single Stack"},
        {3, "Complex Strings"},
        {4, "TIconList"},
        {5, "TIconData"},
        {widgets.TMoxZoomScrollBase, "TMoxZoomScrollBase"},
        {widgets.TMoxZoomScrollBarBase, "TMoxZoomScrollBarBase"},
        {widgets.TMoxZoomScrollBarV, "TMoxZoomScrollBarV"},
        {widgets.TMoxZoomScrollBarH, "TMoxZoomScrollBarH"},
        {widgets.TMoxZoomScrollBox, "TMoxZoomScrollBox"},
        {widgets.TMoxZoomColorPicker, "TMoxZoomColorPicker"},
    };
    ASSERT_EQ(AllocationCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(expected[i].first, i + 1) << expected[i].second;
        EXPECT_EQ(AllocationAt(i + 1).Name, QString::fromLatin1(expected[i].second));
    }
}

} // namespace
