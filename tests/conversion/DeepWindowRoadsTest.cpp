// The converter walks that nest by a window hierarchy, on a chain of windows thousands deep (a
// captured program's) and a stack too small for a walk with a call per level. Each window of the
// chain carries a short tag of its own, so every level costs a walk the same.
#include <gtest/gtest.h>

#include <functional>

#include "ConversionFixture.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/uft/QTP.h"
#include "conversion/winrunner/WinRunner.h"
#include "conversion/xml/XMLConverter.h"
#include "model/windows/WindowTypes.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"

namespace {

class DeepWindowRoadsTest;

struct DeepRoad {
    const char* name;
    // Whether the windows below the top have a title bar of their own.
    bool captioned;
    // Walks the windows below the top as the format does; whether what it wrote or found holds
    // the deepest window.
    std::function<bool(DeepWindowRoadsTest&, const WindowChain&)> reachesDeepest;
    int levels = kDeepHierarchyLevels;
};

std::string RoadName(const ::testing::TestParamInfo<DeepRoad>& info) { return info.param.name; }

// A tag each format reads: a path, a capability and a list of capabilities, one a line.
constexpr const char* kShortTag = "/form\r\nnative\r\n";

class DeepWindowRoadsTest : public ConversionTest, public ::testing::WithParamInterface<DeepRoad> {
public:
    using ConversionTest::GenerateTags;
    using ConversionTest::Scripts;
    using ProjectTest::project;

    // Whether the file names the deepest window.
    static bool Names(const std::filesystem::path& file, const WindowChain& chain) {
        return ReadBytes(file).find(chain.deepest->GetName()) != std::string::npos;
    }
    bool ConvertsToFile(int format, const std::filesystem::path& file, const WindowChain& chain) {
        ConvertInBatch(format);
        return Names(ProjectFolder() / file, chain);
    }
    std::filesystem::path Repository() const { return folder_ / "repository.xml"; }
};

TEST_P(DeepWindowRoadsTest, TheDeepestWindowIsReached) {
    CWindowKav* top = AddCaptionedWindow("Top");
    top->SetTag(kShortTag);
    app.SetStartWindow(top);
    const WindowChain chain = AddTaggedWindowChain(project, top, GetParam().captioned, kShortTag, GetParam().levels);
    bool reached = false;
    RunOnSmallStack([&] { reached = GetParam().reachesDeepest(*this, chain); });
    EXPECT_TRUE(reached);
}

// The window the list ends with.
bool EndsWith(const std::vector<CWindowKav*>& windows, const WindowChain& chain) {
    return !windows.empty() && windows.back() == chain.deepest;
}

const DeepRoad kRoads[] = {
    {"WinRunnerGuiMaps", false,
     [](DeepWindowRoadsTest& test, const WindowChain& chain) {
         return test.ConvertsToFile(kFormatWinRunner, "Gui_Maps/Top.gui", chain);
     }},
    {"SilkTestWindowDeclarations", false,
     [](DeepWindowRoadsTest& test, const WindowChain& chain) {
         return test.ConvertsToFile(kFormatSilkTest, "Includes/MainWin.inc", chain);
     }},
    {"UftObjectRepository", true,
     [](DeepWindowRoadsTest& test, const WindowChain& chain) {
         test.GenerateTags(kFormatUft);
         CXMLConverter repository(XmlConverterMode::UftRepository);
         return repository.ExportUftRepository(test.Repository()) == 1 && test.Names(test.Repository(), chain);
     }},
    {"UftDescendants", false,
     [](DeepWindowRoadsTest&, const WindowChain& chain) {
         std::vector<CWindowKav*> descendants;
         CQTP(0, nullptr).CollectDescendants(chain.top->GetParent(), descendants);
         return EndsWith(descendants, chain);
     }},
    // TestPartner's tags number their duplicates by the same walk.
    {"WinRunnerUntitledDescendants", false,
     [](DeepWindowRoadsTest&, const WindowChain& chain) {
         std::vector<CWindowKav*> descendants;
         CWinRunner::CollectUntitledDescendants(chain.top->GetParent(), descendants);
         return EndsWith(descendants, chain);
     }},
    {"RanorexRepositoryFolders", false,
     [](DeepWindowRoadsTest& test, const WindowChain& chain) {
         CXMLConverter repository(XmlConverterMode::RanorexRepository);
         return repository.ExportRanorexRepository(test.Repository(), test.Scripts(), "Demo") == 1 &&
                test.Names(test.Repository(), chain);
     }},
    {"VornakWindowPackages", true,
     [](DeepWindowRoadsTest& test, const WindowChain& chain) {
         // A window without test cases is left out with the windows below it.
         for (CWindowKav* window = chain.deepest; window; window = window->GetParent())
             test.project.AddTestCase(1, kTestCaseTransition, nullptr, window,
                                      test.project.AddTransition(window, window->GetName() + "_T1"));
         std::string items;
         CXMLConverter converter(XmlConverterMode::VornakExchange);
         return converter.WriteVornakTestItems(chain.top->GetParent(), nullptr, false, false, nullptr, items) == 1 &&
                items.find(chain.deepest->GetName() + "_T1") != std::string::npos;
     },
     // Each window's test cases are looked for among all of them, so a level costs more the
     // deeper the chain; 3,000 levels still overflow a walk with a call per level.
     3000},
};

INSTANTIATE_TEST_SUITE_P(Formats, DeepWindowRoadsTest, ::testing::ValuesIn(kRoads), RoadName);

}  // namespace
