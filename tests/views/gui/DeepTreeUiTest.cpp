// A task hierarchy nested deeper than the tree window shows levels: the window holds its first
// levels only, and the deepest of them stands in for the tasks below it.
#include <wx/frame.h>

#include "tests/support/gui/GuiTest.h"
#include "tests/views/TaskPageFixture.h"
#include "views/trees/TreePagesUi.h"

using DeepTreeUiTest = TaskPageTest;

TEST_F(DeepTreeUiTest, SelectingATaskBelowTheShownLevelsSelectsTheDeepestShownItemAboveIt) {
    constexpr int kLevels = ItemTreeUi::kShownLevels + 200;
    CTaskKav* deepest = nullptr;
    for (int level = 0; level < kLevels; ++level)
        deepest = Task("Level" + std::to_string(level), deepest, kTaskFolder);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tasks");
    auto* window = new CTaskDlgUi(frame, page);
    page.Fill();
    page.SelectTask(deepest);
    EXPECT_FALSE(window->WindowItem(ItemOf(deepest)).IsOk());
    const wxTreeItemId selected = window->GetSelection();
    ASSERT_TRUE(selected.IsOk());
    int levels = 0;
    for (wxTreeItemId at = selected; at.IsOk() && at != window->GetRootItem(); at = window->GetItemParent(at)) ++levels;
    EXPECT_EQ(levels, ItemTreeUi::kShownLevels);
    EXPECT_EQ(Tree().Find(window->TreeItemOf(selected))->text, "Level" + std::to_string(ItemTreeUi::kShownLevels - 2));
    frame->Destroy();
    DrainEvents();
}
