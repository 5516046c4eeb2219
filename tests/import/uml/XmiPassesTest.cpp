// Passes 2 and 3 of the UML import against their former stylesheets, kept under reference/ as
// the oracle: both give the same bytes (or both fail) on the sample model, on the shapes that made
// the former ones slow at sizes they still finish, and on random activities. Past those sizes,
// where only the new ones finish, the results are pinned by what they must hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "import/uml/XmiTransformer.h"
#include "platform/InstallationData.h"
#include "platform/UserFolders.h"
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

// Sizes past the former stylesheets' reach: one flow per way through the diamonds in pass 2, each
// with the identifiers of its flows; one connection per pair of steps in the project file.
TEST_F(XmiPassesTest, LargeShapesGiveOneFlowPerWayAndOneConnectionPerPair) {
    const int k = 14;
    const fs::path model = scratch_.Write("model.xmi", DoubleFlowDiamonds(k, DiamondEnd::Step));
    ASSERT_TRUE(Pass(Installed("1_normalize.xslt"), model, "first.xml").ok);
    const Output second = Pass(Installed("2_optimize.xslt"), scratch_.Path() / "first.xml", "second.xml");
    ASSERT_TRUE(second.ok);
    std::set<std::string> ways;
    const std::string prefix = "<flow id=\"";
    for (size_t at = second.bytes.find(prefix); at != std::string::npos; at = second.bytes.find(prefix, at + 1)) {
        const size_t start = at + prefix.size();
        const std::string id = second.bytes.substr(start, second.bytes.find('"', start) - start);
        const size_t ends = second.bytes.find("/>", start);
        if (id == "f0") continue;
        EXPECT_EQ(second.bytes.substr(start + id.size(), ends - start - id.size()), "\" source=\"a\" target=\"z\"") << id;
        ways.insert(id);
    }
    EXPECT_EQ(ways.size(), size_t{1} << k);
    EXPECT_EQ(*ways.begin(), "f1.e1a.e2a.e3a.e4a.e5a.e6a.e7a.e8a.e9a.e10a.e11a.e12a.e13a.e14a");
    EXPECT_EQ(*ways.rbegin(), "f1.e1b.e2b.e3b.e4b.e5b.e6b.e7b.e8b.e9b.e10b.e11b.e12b.e13b.e14b");
    EXPECT_EQ(Pass(Installed("3_remDuplicates.xslt"), scratch_.Path() / "second.xml", "third.xml").bytes,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KAVRO_DATA Version=\"12.4\">\n"
              "  <PROJECT ID=\"m\" Name=\"Shapes\"/>\n  <TASK ID=\"Root_m\" Name=\"Shapes\" Type=\"2\"/>\n"
              "  <TASK ID=\"u\" ParentID=\"Root_m\" StartID=\"i\" Name=\"Use_case_u\" Type=\"0\">\n"
              "    <TASKSTEP ID=\"i\" Name=\"Start\">\n      <CONNECT DestStepID=\"a\"/>\n    </TASKSTEP>\n"
              "    <TASKSTEP ID=\"a\" Name=\"A\">\n      <CONNECT DestStepID=\"z\"/>\n    </TASKSTEP>\n"
              "    <TASKSTEP ID=\"z\" Name=\"Z\"/>\n    <TASKSTEP ID=\"y\" Name=\"Y\"/>\n  </TASK>\n</KAVRO_DATA>\n");
}

// Ways that end at a final node, or come back to a control node passed before, give no flow:
// 2^40 of them are not walked.
TEST_F(XmiPassesTest, WaysThatReachNoStepAreNotWalked) {
    for (const auto& [end, flows] :
         {std::pair{DiamondEnd::Final, std::vector<std::string>{"f0"}},
          std::pair{DiamondEnd::LoopBack, std::vector<std::string>{"f0", "f1.fs"}}}) {
        const fs::path model = scratch_.Write("model.xmi", DoubleFlowDiamonds(40, end));
        ASSERT_TRUE(Pass(Installed("1_normalize.xslt"), model, "first.xml").ok);
        const Output second = Pass(Installed("2_optimize.xslt"), scratch_.Path() / "first.xml", "second.xml");
        ASSERT_TRUE(second.ok);
        std::vector<std::string> ids;
        const std::string prefix = "<flow id=\"";
        for (size_t at = second.bytes.find(prefix); at != std::string::npos; at = second.bytes.find(prefix, at + 1))
            ids.push_back(second.bytes.substr(at + prefix.size(), second.bytes.find('"', at + prefix.size()) - at - prefix.size()));
        EXPECT_EQ(ids, flows);
    }
}

TEST_F(XmiPassesTest, LargeChainsAndFanOutsConnectEveryAction) {
    const int n = 5000;
    UserFolders folders;
    folders.projects = scratch_.Path() / "projects";
    SetUserFolders(folders);
    fs::create_directories(folders.projects);
    for (bool chain : {true, false}) {
        SCOPED_TRACE(chain ? "chain" : "fan-out");
        const fs::path model = scratch_.Write("model.xmi", chain ? Chain(n) : FanOut(n, true));
        const fs::path output = scratch_.Path() / "project.xml";
        ASSERT_TRUE(CXmiTransformer().ConvertUml(model.string(), output.string()));
        const std::string project = ReadFileBytes(output);
        for (int a : {0, 1, n / 2, n - 1}) {
            const std::string step = "<TASKSTEP ID=\"a" + std::to_string(a) + "\" Name=\"Step " + std::to_string(a) + "\"";
            const std::string next = "<CONNECT DestStepID=\"a" + std::to_string(a + 1) + "\"/>";
            const std::string from = chain ? "" : "<CONNECT DestStepID=\"a" + std::to_string(a) + "\"/>";
            EXPECT_NE(project.find(chain && a + 1 < n ? step + ">\n      " + next : step + "/>"), std::string::npos) << a;
            EXPECT_NE(project.find(from), std::string::npos) << a;
        }
        size_t connections = 0;
        for (size_t at = project.find("<CONNECT"); at != std::string::npos; at = project.find("<CONNECT", at + 1)) ++connections;
        EXPECT_EQ(connections, static_cast<size_t>(n));
    }
}

}  // namespace
