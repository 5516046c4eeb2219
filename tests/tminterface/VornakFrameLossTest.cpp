// The end of a connection as the user meets it in the program: a connection that went stays
// gone whatever the user does next, so the work of the session can still be saved to a file;
// and once the program has answered VORNAK's exit, nothing more of that connection is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "model/TestCase.h"
#include "shell/CommandIds.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::string kClosedByVornak =
    "Connection was closed by VORNAK Test Manager!\r\nYou can save data as XML and restore it in next session [W1111]";

class VornakFrameLossTest : public FrameExchangeTest {
protected:
    // VORNAK mode on a project with one test case, generated in this session and not saved.
    void StartWorking() {
        Send(TestStructure());
        Send(ProjectData([](TestProject& project, CTaskKav* useCase) {
            project.AddTestCase(1, kTestCaseGraphCoverage, useCase)->SetUniqueId("tc1");
        }));
        Send("<CMD_SHOW_TASK TaskID=\"uc\"/>");
        ASSERT_TRUE(frame.IsProjectOpen());
        ASSERT_EQ(frame.Root().GetTestCases().size(), 1u);
        frame.Root().SetModified(1);
        TestInteraction().messages.clear();
    }
    void ExitThenGo(bool reset);
};

}  // namespace

// The peer resets the connection: the program says so and the user declines to save at once.
// Project Properties would ask VORNAK for its libraries; after the loss it asks nothing, and the
// close that follows offers the file, not VORNAK, for the session's work.
TEST_F(VornakFrameLossTest, AfterALossNoCommandBringsTheInterfaceBackAndClosingSavesTheWorkToAFile) {
    StartWorking();
    TestInteraction().answers = {MessageAnswer::Ok, MessageAnswer::No};
    peer.CloseConnection(true);
    DeliverAll();
    ASSERT_EQ(TestInteraction().Texts(),
              (std::vector<std::string>{
                  "Fatal Error: Cannot receive cmd over socket! [F0106]",
                  kSaveAfterLoss}));
    TestInteraction().messages.clear();

    EXPECT_FALSE(frame.GetCommandState(command::kProjectProperties).enabled);
    // A key or a stale menu may still give the command.
    frame.EditProjectProperties();
    EXPECT_TRUE(frame.GetVornakLink()->IsConnectionLost());
    EXPECT_TRUE(frame.GetCommandState(command::kSaveProject).enabled);
    EXPECT_TRUE(frame.GetCommandState(command::kSaveProjectAs).enabled);
    EXPECT_FALSE(window.waitCursor);

    ScratchFolder folder;
    const std::filesystem::path chosen = folder.Path() / "session.xml";
    TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    TestInteraction().paths = {chosen.string()};
    EXPECT_TRUE(frame.OnClose());
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{kCloseQuestion});
    ASSERT_EQ(TestInteraction().pathRequests.size(), 1u);
    EXPECT_NE(ScratchFolder::Read(chosen).find("\"tc1\""), std::string::npos) << "the session's test case is kept";
}

// VORNAK ends the exchange while the user works and goes at once, orderly or by a reset: the
// user is told once that VORNAK closed the connection, and of nothing after that.
void VornakFrameLossTest::ExitThenGo(bool reset) {
    StartWorking();
    TestInteraction().answers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok};
    ASSERT_TRUE(peer.Write(VornakMessage("<CMD_EXIT/>")));
    peer.CloseConnection(reset);
    DeliverAll();
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{kClosedByVornak});
    EXPECT_TRUE(frame.GetVornakLink()->IsConnectionLost());
    EXPECT_TRUE(frame.IsProjectOpen());
    EXPECT_EQ(frame.Root().GetTestCases().size(), 1u);
}

TEST_F(VornakFrameLossTest, OnceVornaksExitIsAnsweredAnOrderlyEndIsNotShown) { ExitThenGo(false); }

TEST_F(VornakFrameLossTest, OnceVornaksExitIsAnsweredAResetIsNotShown) { ExitThenGo(true); }
