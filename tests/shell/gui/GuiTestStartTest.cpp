// A GUI test program that cannot open its display fails: CTest counts a skipped test as neither
// passed nor failed, so a skip there would hide that nothing ran.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs this test program again, on a display that has no server behind it.
Outcome RunOnADisplayWithoutServer(const std::string& filter) {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return {};
    const std::string command = "env KAVRO_SHARED_DISPLAY=1 DISPLAY=:65123 '" + std::string(path.data(), length) +
                                "' --gtest_filter=" + filter + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> chunk{};
    while (const size_t got = fread(chunk.data(), 1, chunk.size(), pipe)) outcome.output.append(chunk.data(), got);
    outcome.status = pclose(pipe);
    return outcome;
}

}  // namespace

TEST(GuiTestStartTest, AProgramThatCannotOpenItsDisplayFailsAndSaysWhy) {
    const Outcome outcome = RunOnADisplayWithoutServer("ToolkitCriticalsTest.ACriticalIsNotedWithItsDomainAndText");
    ASSERT_TRUE(WIFEXITED(outcome.status)) << outcome.output;
    EXPECT_NE(WEXITSTATUS(outcome.status), 0) << outcome.output;
    EXPECT_NE(outcome.output.find("GUI tests cannot run: cannot open the display (DISPLAY=:65123)"), std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("[  SKIPPED ]"), std::string::npos) << outcome.output;
}
