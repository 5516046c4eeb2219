// Passes 2 and 3 of the UML import against their former stylesheets, kept under reference/ as
// the oracle: both give the same bytes (or both fail) on the sample model, on the shapes that made
// the former ones slow at sizes they still finish, and on random activities.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/uml/XmiTransformer.h"
#include "platform/InstallationData.h"
#include "tests/import/uml/ActivityShapes.h"
#include "tests/support/GoldenFiles.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace activity_shapes;

const fs::path kReference = fs::path(KAVRO_SOURCE_DIR) / "tests/import/uml/reference";

fs::path Installed(const char* name) { return FindInstallationFolder() / "XSLT" / name; }

struct Output {
    bool ok = false;
    std::string bytes;
    bool operator==(const Output&) const = default;
};

class XmiPassesTest : public ::testing::Test {
protected:
    Output Pass(const fs::path& stylesheet, const fs::path& input, const std::string& outputName) {
        const fs::path output = scratch_.Path() / outputName;
        fs::remove(output);
        CXmiTransformer transformer;
        Output result;
        result.ok = transformer.LoadStylesheet(stylesheet.string()) && transformer.Transform(input.string(), output.string(), false);
        if (result.ok) result.bytes = ReadFileBytes(output);
        return result;
    }

    // Pass 1, then passes 2 and 3 in both versions, pass 3 on the same input for both.
    void ExpectSameAsReference(const std::string& xmi) {
        const fs::path model = scratch_.Write("model.xmi", xmi);
        ASSERT_TRUE(Pass(Installed("1_normalize.xslt"), model, "first.xml").ok);
        const Output second = Pass(Installed("2_optimize.xslt"), scratch_.Path() / "first.xml", "second.xml");
        const Output formerSecond = Pass(kReference / "2_optimize.xslt", scratch_.Path() / "first.xml", "second.xml");
        EXPECT_EQ(second, formerSecond);
        if (!formerSecond.ok) return;
        const Output third = Pass(Installed("3_remDuplicates.xslt"), scratch_.Path() / "second.xml", "third.xml");
        EXPECT_TRUE(third.ok);
        EXPECT_EQ(third, Pass(kReference / "3_remDuplicates.xslt", scratch_.Path() / "second.xml", "third.xml"));
    }

    ScratchFolder scratch_;
};

TEST_F(XmiPassesTest, TheSampleModelGivesTheFormerBytes) {
    ExpectSameAsReference(ReadFileBytes(fs::path(KAVRO_SOURCE_DIR) / "tests/golden/import/uml/get_quote/model.xmi"));
}

TEST_F(XmiPassesTest, HardShapesGiveTheFormerBytes) {
    struct Case {
        std::string what;
        std::string xmi;
    };
    std::vector<Case> cases;
    for (const auto& [end, name] : {std::pair{DiamondEnd::Step, "to a step"}, std::pair{DiamondEnd::Final, "to a final node"},
                                    std::pair{DiamondEnd::LoopBack, "back to a merge"},
                                    std::pair{DiamondEnd::TwoSteps, "to two steps"}})
        for (int k : {1, 2, 3, 5, 8}) cases.push_back({std::to_string(k) + " diamonds " + name, DoubleFlowDiamonds(k, end)});
    for (int n : {1, 2, 200}) {
        cases.push_back({"chain of " + std::to_string(n), Chain(n)});
        cases.push_back({"fan-out of " + std::to_string(n), FanOut(n, false)});
        cases.push_back({"fan-out through a fork of " + std::to_string(n), FanOut(n, true)});
    }
    // The longest chain of control nodes that the former pass 2 could bridge, and one more, which
    // both refuse as too deep.
    for (int n : {1, 996, 997}) cases.push_back({"merge chain of " + std::to_string(n), MergeChain(n)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameAsReference(c.xmi);
    }
}

TEST_F(XmiPassesTest, RandomActivitiesGiveTheFormerBytes) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ExpectSameAsReference(RandomModel(seed));
        if (HasFailure()) break;
    }
}

}  // namespace
