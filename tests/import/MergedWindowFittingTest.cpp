// A window that the import updates hands its children to the imported window, which grows to hold
// them as loading would grow it: the merged project reopens as it was.
#include <gtest/gtest.h>

#include "ImportFixture.h"
#include "platform/MessageLog.h"

namespace {

class MergedWindowFittingTest : public ImportTest {};

TEST_F(MergedWindowFittingTest, AnUpdatedWindowGrowsToHoldTheChildrenItTookOver) {
    CWindowKav* old = project.AddWindow("Dialog", nullptr, kWndDialogBox);
    old->SetRect({0, 0, 300, 200});
    CWindowKav* button = project.AddWindow("Button", old, kWndPushButton);
    button->SetRect({200, 150, 280, 190});
    // The imported copy is smaller and lies partly left of its parent's origin.
    CWindowKav* frame = OtherWindow("Frame");
    frame->SetRect({0, 0, 400, 400});
    CWindowKav* imported = OtherWindow("Dialog", frame, kWndDialogBox);
    imported->SetInternalID(old->GetInternalID());
    imported->SetRect({-20, 10, 100, 90});
    SetSetting("Import_Select_Dup_Wnds", "1");

    MessageLog log;
    ASSERT_EQ(Merge(log), 1);
    EXPECT_EQ(button->GetParent(), imported);
    EXPECT_EQ(imported->GetRect(), (WindowRect{0, 10, 280, 200}));
    EXPECT_EQ(frame->GetRect(), (WindowRect{0, 0, 400, 400}));
}

}  // namespace
