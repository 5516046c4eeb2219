// VORNAK's test structure in the program's Tasks page.
#include <gtest/gtest.h>

#include <string>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "tests/import/SmallStack.h"
#include "views/pane/FramePageHost.h"
#include "views/trees/TaskDlg.h"

namespace {

class VornakFrameTasksTest : public FrameExchangeTest {
protected:
    VornakFrameTasksTest() { frame.SetTasksPage(&tasks); }
    ~VornakFrameTasksTest() override { frame.SetTasksPage(nullptr); }

    FramePageHost pageHost{frame};
    CTaskDlg tasks{pageHost};
};

}  // namespace

// Packages nested thousands of levels deep, on a stack too small for a walk with a call per
// level: the Tasks tree shows every level with the deepest folder selected, and the program
// closes.
TEST_F(VornakFrameTasksTest, ADeepTestStructureIsShownLevelByLevelAndThenClosed) {
    constexpr int kLevels = 5000;
    const std::string deepest = DeepestPackage(kLevels);
    RunOnSmallStack([&] {
        for (const std::string& message : NestedStructureExchange(kLevels)) Send(message);
    });
    ASSERT_EQ(frame.GetVornakLink()->GetState(), 1);
    const CTaskKav* folder = frame.Root().FindTask(deepest, true);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(tasks.GetSelectedTask(), folder);
    const CTaskTree& tree = tasks.Tree();
    int levels = 0;
    for (int item = tree.ItemOf(folder); item != kNoItem && item != tree.GetProjectItem(); item = tree.GetParent(item))
        ++levels;
    EXPECT_EQ(levels, kLevels + 1) << "the release and every package";
    RunOnSmallStack([&] { EXPECT_TRUE(frame.OnClose()); });
}
