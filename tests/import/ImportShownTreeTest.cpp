// The items an import page's tree shows, as one list in the order the tree shows them: a shown
// tree may nest far deeper than a walk with a call per level survives on a small stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "import/ImportSelectPage.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"

namespace {

CImportTreeItem* AddShown(CImportTreeItem& parent, const std::string& text, bool inTree = true) {
    CImportTreeItem* child = parent.AddChild(new CImportTreeItem(text));
    child->inTree = inTree;
    return child;
}

std::vector<std::pair<std::string, size_t>> TextsAndDepths(const std::vector<CImportSelectPage::ShownItem>& shown) {
    std::vector<std::pair<std::string, size_t>> texts;
    for (const auto& [item, depth] : shown) texts.emplace_back(item->displayText, depth);
    return texts;
}

}  // namespace

TEST(ImportShownTree, ItemsFollowTheirParentsSortedByTextAndHiddenOnesHideTheirChildren) {
    CImportTreeItem root("Project");
    CImportTreeItem* b = AddShown(root, "b");
    AddShown(*b, "z");
    AddShown(*AddShown(*b, "y", false), "w");  // below a hidden item: not shown either
    AddShown(*b, "X");
    AddShown(root, "A");
    const std::vector<std::pair<std::string, size_t>> expected{{"A", 1}, {"b", 1}, {"X", 2}, {"z", 2}};
    EXPECT_EQ(TextsAndDepths(CImportSelectPage::ShownBelow(root)), expected);
    EXPECT_TRUE(CImportSelectPage::ShownBelow(*b->children[0]).empty());
}

TEST(ImportShownTree, ADeepTreeIsListedToItsDeepestItem) {
    CImportTreeItem root("Project");
    CImportTreeItem* deepest = &root;
    for (int level = 1; level < kDeepHierarchyLevels; ++level) deepest = AddShown(*deepest, "Level");
    std::vector<CImportSelectPage::ShownItem> shown;
    RunOnSmallStack([&] { shown = CImportSelectPage::ShownBelow(root); });
    ASSERT_EQ(shown.size(), static_cast<size_t>(kDeepHierarchyLevels - 1));
    EXPECT_EQ(shown.back().item, deepest);
    EXPECT_EQ(shown.back().depth, shown.size());
}
