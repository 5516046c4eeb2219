// The window view with grandchildren shown, for controls nested thousands deep (a captured
// program's), on a stack too small for a walk with a call per level.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"
#include "tests/support/WindowBuilder.h"
#include "tests/views/CountingSurface.h"
#include "tests/views/FakeDialogViewHost.h"
#include "views/window/DialogView.h"

namespace {

class DeepWindowDrawingTest : public ProjectTest {
protected:
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 200, 100});
    FakeDialogViewHost host;
    CDialogView view{host};
    CountingSurface surface;
};

TEST_F(DeepWindowDrawingTest, TheDeepestOfAChainOfControlsIsDrawn) {
    // Each group box one pixel further in than the one around it.
    const WindowChain chain =
        AddChain<CWindowKav>(kDeepHierarchyLevels, [&](const std::string& name, CWindowKav* parent, bool) {
            return AddControl(project, name, kWndGroupBox, parent ? parent : dialog, {1, 1, 11, 11});
        });
    view.SetDisplayedWindow(dialog, CDialogView::kShowGrandchildren);
    DrawList drawn;
    RunOnSmallStack([&] { drawn = view.Paint(surface, false); });
    const ViewRect deepest = view.GetViewRect(chain.deepest);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const DrawPrimitive& primitive) {
        const auto* fill = std::get_if<draw::Fill>(&primitive);
        return fill && fill->rect == deepest;
    }));
}

}  // namespace
