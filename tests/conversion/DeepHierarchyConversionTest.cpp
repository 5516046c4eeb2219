// Conversions of a project whose windows and tasks nest thousands of levels deep (a VORNAK
// package structure, a captured program), on a stack too small for a walk with a call per level.
#include <gtest/gtest.h>

#include "ConversionFixture.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/RepositoryImport.h"
#include "model/PreOrder.h"
#include "model/windows/WindowTypes.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"

namespace {

struct DeepCase {
    const char* name;
    int format;
    // Formats whose work per level grows with the depth (the test cases below each package) get
    // fewer levels, still more than a call per level survives on the small stack.
    int levels = kDeepHierarchyLevels;
};

std::string CaseName(const ::testing::TestParamInfo<DeepCase>& info) { return info.param.name; }

class DeepHierarchyConversionTest : public ConversionTest, public ::testing::WithParamInterface<DeepCase> {
protected:
    // Whether any file the conversion wrote holds the text in its name or its contents.
    bool Wrote(const std::string& text) const {
        for (const std::string& file : FilesBelow(folder_))
            if (file.find(text) != std::string::npos || ReadBytes(folder_ / file).find(text) != std::string::npos)
                return true;
        return false;
    }
};

// Packages nested as deep as a VORNAK folder structure may be.
TEST_P(DeepHierarchyConversionTest, TheDeepestTaskIsConverted) {
    const TaskChain tasks = AddTaskChain(project, kTaskPlain, GetParam().levels);
    root_->AddChild(tasks.top);
    tasks.deepest->SetName("DeepestTask");
    AddTaskTestCase(tasks.deepest, 1);
    RunOnSmallStack([&] { ConvertInBatch(GetParam().format); });
    EXPECT_TRUE(Wrote("DeepestTask"));
}

INSTANTIATE_TEST_SUITE_P(Formats, DeepHierarchyConversionTest,
                         ::testing::Values(DeepCase{"PlainText", kFormatPlainText},
                                           DeepCase{"VornakXml", kFormatVornakXml, 2000},
                                           DeepCase{"IbmQm", kFormatIbmQmXml, 2000}),
                         CaseName);

// Windows nested as deep as a captured program's may be. Each has a title bar, which keeps the
// tags of each short: a window's tag path then starts at the window.
class DeepWindowTagsTest : public ConversionTest, public ::testing::WithParamInterface<DeepCase> {};

TEST_P(DeepWindowTagsTest, TheDeepestWindowIsTagged) {
    const WindowChain chain = AddWindowChain(project, nullptr, kWndDialogBox);
    for (CWindowKav* window : PreOrder(*chain.top)) window->SetHasCaption(true);
    RunOnSmallStack([&] { GenerateTags(GetParam().format); });
    EXPECT_TRUE(!chain.deepest->GetTag().empty() || chain.deepest->GetUftDescription());
}

INSTANTIATE_TEST_SUITE_P(Formats, DeepWindowTagsTest,
                         ::testing::Values(DeepCase{"SilkTest", kFormatSilkTest},
                                           DeepCase{"WinRunner", kFormatWinRunner},
                                           DeepCase{"TestPartner", kFormatTestPartner},
                                           DeepCase{"Uft", kFormatUft}),
                         CaseName);

// An import that drops a window drops the windows below it, however deep.
TEST(DeepImportedWindowsTest, ARemovedWindowTakesItsWholeChainAlong) {
    const WindowChain chain =
        AddChain<CWindowKav>(kDeepHierarchyLevels, [](const std::string& name, CWindowKav* parent, bool) {
            CWindowKav* window = CreateWindowOfType(kWndGroupBox, {.id = name});
            if (parent) parent->AddChild(window);
            return window;
        });
    const std::vector<CWindowKav*> windows = PreOrder(*chain.top);
    ImportedWindows imported(windows);
    RunOnSmallStack([&] { imported.RemoveImportedWindow(windows[1]); });
    EXPECT_EQ(imported.Windows(), std::vector<CWindowKav*>{chain.top});
    EXPECT_TRUE(chain.top->GetChildren().empty());
}

}  // namespace
