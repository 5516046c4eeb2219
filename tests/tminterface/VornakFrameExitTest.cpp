// VORNAK ends the exchange after the user sent the project: what the user changed after the
// send stays until the user sends it again, saves it to a file or drops it; and an exit the user
// confirms ends the program also when the connection went while the question was open.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "model/TestCase.h"
#include "shell/CommandIds.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::string kReallyClose = "Do you really want to close KAVRO? (All unsaved data will be lost!) [Q0042]";

enum class Choice { None, Drop, SaveToFile, SendAgain, KeepWorking };

class VornakFrameExitTest : public FrameExchangeTest {
protected:
    void SetUp() override {
        FrameExchangeTest::SetUp();
        // A generation run that makes test case tc2 of the use case, as the status dialog does.
        frame.Services().run.generateTestCases = [this](CWindowKav*, CTransitionKav*, CTaskKav*) {
            CApplicationKav& project = frame.Root();
            auto* testCase = new CTestCase(2, kTestCaseGraphCoverage, nullptr, nullptr, project.FindTask("uc", true), 0);
            testCase->SetUniqueId("tc2");
            testCase->SetFile(project.GetMainFile());
            project.GetTestCases().Add(testCase);
            frame.SetModified("Generate Test Cases");
        };
        Send(TestStructure());
        Send(ProjectData());
        Send("<CMD_SHOW_TASK TaskID=\"uc\"/>");
    }

    // The user sends the project with Save; VORNAK acknowledges the project, the changed tasks and
    // the test structure in turn, and the user generates test cases where the choice says.
    void SendAndAcknowledge(int generateInState) {
        TestInteraction().answers = {MessageAnswer::Yes};
        frame.OnCommand(command::kSaveProject);
        EXPECT_NE(NextSent().find("<CMD_DATA_KAVRO>"), std::string::npos);
        for (const char* next : {"<CMD_CHANGED_TASKLIST", "<CMD_DATA_TS", ""}) {
            if (frame.GetVornakLink()->GetState() == generateInState) frame.OnCommand(command::kGenerateTestCases);
            EXPECT_NE(Vornak("<CMD_OK/>", *next ? kPatience : 300ms).find(next), std::string::npos) << next;
        }
        if (generateInState == 3) frame.OnCommand(command::kGenerateTestCases);
        ASSERT_EQ(frame.GetVornakLink()->GetState(), 3);
        TestInteraction().messages.clear();
    }
    // VORNAK ends the exchange after the user worked in that state (0: not at all) and made the
    // choice; the questions asked, and whether the program ends.
    void VornakEnds(int generateInState, Choice choice);

    ScratchFolder folder;
    const std::filesystem::path chosen = folder.Path() / "kept.xml";
};

void VornakFrameExitTest::VornakEnds(int generateInState, Choice choice) {
    SendAndAcknowledge(generateInState);
    const std::map<Choice, std::deque<MessageAnswer>> answers = {
        {Choice::None, {}},
        {Choice::Drop, {MessageAnswer::No}},
        {Choice::SaveToFile, {MessageAnswer::Yes, MessageAnswer::No}},
        {Choice::SendAgain, {MessageAnswer::Yes, MessageAnswer::Yes}},
        {Choice::KeepWorking, {MessageAnswer::Cancel}},
    };
    TestInteraction().answers = answers.at(choice);
    TestInteraction().paths = {chosen.string()};
    const std::string answer = Vornak("<CMD_EXIT/>", choice == Choice::KeepWorking ? 300ms : kPatience);

    const std::vector<std::string> asked =
        choice == Choice::None ? std::vector<std::string>{}
        : choice == Choice::Drop || choice == Choice::KeepWorking ? std::vector<std::string>{kCloseQuestion}
                                                                   : std::vector<std::string>{kCloseQuestion, kSendQuestion};
    EXPECT_EQ(TestInteraction().Texts(), asked);
    switch (choice) {
        case Choice::None:
        case Choice::Drop:
            EXPECT_EQ(answer, OwnMessage("<CMD_OK/>"));
            EXPECT_EQ(window.closeRequests, 1);
            break;
        case Choice::SaveToFile:
            EXPECT_EQ(answer, OwnMessage("<CMD_OK/>"));
            EXPECT_NE(ScratchFolder::Read(chosen).find("\"tc2\""), std::string::npos);
            EXPECT_EQ(window.closeRequests, 1);
            break;
        case Choice::KeepWorking:
            EXPECT_EQ(answer, "");
            EXPECT_EQ(window.closeRequests, 0);
            ASSERT_TRUE(frame.IsProjectOpen());
            EXPECT_NE(frame.Root().FindTestCase("tc2", true), nullptr);
            break;
        case Choice::SendAgain:
            // The exit waits until VORNAK has taken the project with the new test case.
            EXPECT_NE(answer.find("<CMD_DATA_KAVRO>"), std::string::npos);
            EXPECT_NE(answer.find("\"tc2\""), std::string::npos);
            EXPECT_EQ(window.closeRequests, 0);
            Vornak("<CMD_OK/>");
            Vornak("<CMD_OK/>");
            Vornak("<CMD_OK/>", 300ms);
            TestInteraction().messages.clear();
            EXPECT_EQ(Vornak("<CMD_EXIT/>"), OwnMessage("<CMD_OK/>"));
            EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
            EXPECT_EQ(window.closeRequests, 1);
            break;
    }
}

}  // namespace

TEST_F(VornakFrameExitTest, WithoutWorkAfterTheSendTheExitClosesAtOnce) { VornakEnds(0, Choice::None); }

TEST_F(VornakFrameExitTest, TestCasesGeneratedAfterVornakTookEverythingAreDroppedOnlyWhenTheUserSaysSo) {
    VornakEnds(3, Choice::Drop);
}

TEST_F(VornakFrameExitTest, TestCasesGeneratedBeforeVornakAcknowledgedTheProjectAreAskedFor) {
    VornakEnds(6, Choice::Drop);
}

TEST_F(VornakFrameExitTest, TheUserSavesTheWorkToAFileAndTheProgramEnds) { VornakEnds(3, Choice::SaveToFile); }

TEST_F(VornakFrameExitTest, TheUserSendsTheWorkAgainAndTheProgramEndsWithVornaksNextExit) {
    VornakEnds(3, Choice::SendAgain);
}

TEST_F(VornakFrameExitTest, TheUserKeepsWorkingAndTheExitStaysUnanswered) { VornakEnds(3, Choice::KeepWorking); }

// VORNAK's exit comes where the tool does not expect it; while the question is open the
// connection goes. The user's Yes ends the program all the same.
TEST_F(VornakFrameExitTest, AConfirmedCloseEndsTheProgramAlsoWhenTheConnectionWentMeanwhile) {
    // The project goes to VORNAK, which should acknowledge it now.
    TestInteraction().answers = {MessageAnswer::Yes};
    frame.OnCommand(command::kSaveProject);
    ASSERT_NE(NextSent().find("<CMD_DATA_KAVRO>"), std::string::npos);
    auto installed = std::make_unique<BoxesDuringPass>();
    BoxesDuringPass& boxes = *installed;
    InstallInteraction(std::move(installed));
    boxes.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    boxes.duringNextBox = [this] {
        peer.CloseConnection(true);
        Deliver();
        Deliver();
    };
    ASSERT_TRUE(peer.Write(VornakMessage("<CMD_EXIT/>")));
    Deliver();
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], kReallyClose);
    EXPECT_TRUE(frame.GetVornakLink()->HasEndedExchange());
    EXPECT_FALSE(frame.IsProjectOpen());
    EXPECT_EQ(window.closeRequests, 1);
}
