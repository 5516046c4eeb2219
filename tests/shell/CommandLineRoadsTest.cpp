// The steps of the command line on both roads: the batch road on its session, the window
// program on its main frame, which shows the long steps in its windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversion/framework/OutputFormats.h"
#include "generation/TCGRun.h"
#include "model/ApplicationKav.h"
#include "platform/MessageLog.h"
#include "shell/BatchSteps.h"
#include "shell/MainFrame.h"
#include "shell/MessageLogDlg.h"
#include "shell/ProjectSession.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ScratchFolder.h"
#include "FrameDoubles.h"

namespace {

const std::string kSample = std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml";

// The sample with a data set the file gives no name and no fields, and with the radio buttons
// moved below the vehicle group, so that three of its four tasks get no test case.
std::string SampleWithNamelessSetAndDeadTasks(ScratchFolder& folder) {
    std::string text = ScratchFolder::Read(kSample);
    for (const std::string radio : {"W_Motorcycle", "W_Car", "W_Van"}) {
        const std::string parent = "ID=\"" + radio + "\" ParentID=\"W_Insurance\"";
        text.replace(text.find(parent), parent.size(), "ID=\"" + radio + "\" ParentID=\"W_Vehicle\"");
    }
    const std::string clients = "<DATASET ID=\"D_Clients\"";
    text.replace(text.find(clients), 0, "<DATASET ID=\"D_Nameless\"/>\n");
    return folder.Write("Nameless.xml", text);
}

// The window program's windows for the steps: the status window runs the generation and the
// message log window its job, as FakeWindow does.
struct ShownWindows {
    StepWindows Windows(FakeWindow& window) {
        StepWindows windows;
        windows.showGeneration = [this](CTCGRun& run) {
            run.Run();
            generationLog = run.GetProgress().Log().Lines();
        };
        windows.showMessageLog = [&window](CMessageLogDlg& log) { return window.RunMessageLog(log); };
        return windows;
    }
    std::vector<std::string> generationLog;
};

}  // namespace

// A generation that fails on some tasks reports the same in both roads, whatever the window
// program copies of the project on the way (its undo steps).
TEST(CommandLineRoads, BothRoadsGiveTheSameMessages) {
    ScratchFolder folder;
    const std::string path = SampleWithNamelessSetAndDeadTasks(folder);
    const CommandLine line = ReadCommandLine(std::vector<std::string>{"-p", path, "-g"});

    std::vector<std::string> batch;
    {
        CProjectSession session;
        MessageLog log;
        ASSERT_EQ(session.OpenProjectFromCommandLine(path, &log), 1);
        ASSERT_TRUE(session.IsProjectOpen());
        EXPECT_FALSE(RunCommandLineSteps(line, nullptr, nullptr));
        batch = TestInteraction().Texts();
    }
    TestInteraction().messages.clear();

    FakeWindow window;
    CMainFrame frame(window);
    ASSERT_EQ(frame.OpenProjectFromCommandLine(path, 0), 1);
    ASSERT_TRUE(frame.IsProjectOpen());
    ShownWindows shown;
    EXPECT_FALSE(RunCommandLineSteps(line, nullptr, nullptr, shown.Windows(window)));
    EXPECT_EQ(TestInteraction().Texts(), batch);
    EXPECT_NE(std::find(shown.generationLog.begin(), shown.generationLog.end(), "1 TASK Test Case(s) Generated!"),
              shown.generationLog.end());
    EXPECT_EQ(frame.Root().GetTestCases().size(), 1u);
}
