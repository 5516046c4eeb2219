// The C# of every golden Ranorex solution compiles, against stand-ins of the Ranorex types
// (csharp/RanorexStandIns.cs): a method that the generated code calls but the user code file
// does not hold fails here, as it would in Ranorex.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "XmlLint.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::filesystem::path kSources = KAVRO_SOURCE_DIR;

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::vector<std::filesystem::path> CSharpFilesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".cs") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(RanorexCompileTest, EveryGoldenSolutionCompilesAgainstTheRanorexTypes) {
    if (std::system("command -v mcs >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "mcs is not installed (Debian package mono-mcs; scripts/install-deps.sh installs it)";
    ScratchFolder scratch;
    int solutions = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources / "tests" / "golden")) {
        if (entry.path().extension() != ".rxsln") continue;
        ++solutions;
        std::vector<std::filesystem::path> files = CSharpFilesBelow(entry.path().parent_path());
        ASSERT_FALSE(files.empty()) << entry.path();
        // The compiler is silent on code it accepts without a warning.
        std::string compiler = "mcs -target:library -out:" + Quoted(scratch.Path() / "solution.dll") + " " +
                               Quoted(kSources / "tests" / "conversion" / "csharp" / "RanorexStandIns.cs");
        for (size_t i = 0; i + 1 < files.size(); ++i) compiler += " " + Quoted(files[i]);
        EXPECT_TRUE(PassesReader(compiler, files.back())) << entry.path();
    }
    EXPECT_GT(solutions, 0) << "no golden Ranorex solution found";
}
