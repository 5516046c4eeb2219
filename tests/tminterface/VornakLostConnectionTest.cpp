// A connection the program has declared lost acts no more: the tool's end is closed, and a
// message of the peer that still reaches the frame changes nothing the user has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "model/TestCase.h"
#include "tests/support/ProjectBuilder.h"

namespace {

class VornakLostConnectionTest : public FrameExchangeTest {
protected:
    // A silent peer is pinged after 2 s and lost 1 s later.
    VornakLostConnectionTest() { options = TestOptions(2000ms, 1000ms); }
};

}  // namespace

TEST_F(VornakLostConnectionTest, APeerThatWentSilentReachesNothingAfterTheLoss) {
    Send(TestStructure());
    Send(ProjectData([](TestProject& project, CTaskKav* useCase) {
        project.AddTestCase(1, kTestCaseGraphCoverage, useCase)->SetUniqueId("tc1");
    }));
    Send("<CMD_SHOW_TASK TaskID=\"uc\"/>");
    ASSERT_TRUE(frame.IsProjectOpen());
    // The user's work of the session.
    frame.Root().SetModified(1);
    const std::size_t testCases = frame.Root().GetTestCases().size();
    ASSERT_EQ(testCases, 1u);

    // The peer reads the ping and answers nothing: the program reports the loss and asks.
    TestInteraction().messages.clear();
    TestInteraction().answers = {MessageAnswer::Ok, MessageAnswer::No};
    Deliver();
    Deliver();
    ASSERT_TRUE(frame.GetVornakLink() && frame.GetVornakLink()->IsConnectionLost());
    const std::vector<std::string> asked = {
        "Fatal Error: Socket connection lost - VORNAK Test Manager not responding! [F0108]",
        kSaveAfterLoss};
    ASSERT_EQ(TestInteraction().Texts(), asked);

    // The tool's end is closed: what the peer sends now arrives nowhere.
    EXPECT_TRUE(peer.WaitForClose(5000ms));
    peer.Write(VornakMessage("<CMD_SHOW_TASK TaskID=\"uc\"/>") + VornakMessage("<CMD_EXIT/>"));
    EXPECT_EQ(posts.Take(500ms), std::nullopt);

    // Messages the worker posted before the loss, handed on after it, are dropped as well.
    TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Yes};
    frame.OnVornakMessage(VornakMessage("<CMD_SHOW_TASK TaskID=\"uc\"/>"));
    frame.OnVornakMessage(VornakMessage("<CMD_EXIT/>"));
    EXPECT_EQ(TestInteraction().Texts(), asked);
    EXPECT_EQ(window.closeRequests, 0);
    EXPECT_TRUE(frame.IsProjectOpen());
    EXPECT_TRUE(frame.Root().IsModified());
    EXPECT_EQ(frame.Root().GetTestCases().size(), testCases);
}
