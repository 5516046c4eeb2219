// VORNAK ends the exchange after the user sent the project: what the user changed after the
// send stays until the user sends it again, saves it to a file or drops it; and an exit the user
// confirms ends the program also when the connection went while the question was open.
#include <gtest/gtest.h>

#include <algorithm>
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
    // choice, while a dialog is open when dialogOpen says so; the questions asked, and whether the
    // program ends.
    void VornakEnds(int generateInState, Choice choice, bool dialogOpen = false);
    // The project and the program end: at once, or under an open dialog only once the dialog
    // has ended as Cancel and its loop has returned.
    void ExpectEnded(bool dialogOpen) {
        if (dialogOpen) {
            EXPECT_TRUE(frame.IsProjectOpen()) << "the dialog's caller still holds the project";
            EXPECT_EQ(window.closeRequests, 0);
            ASSERT_GT(window.resumeRequests, 0);
            frame.ResumeClose();
            EXPECT_EQ(window.endedLoops, 1);
            EXPECT_TRUE(frame.IsProjectOpen());
            frame.OnModalLoopReturned();
            frame.ResumeClose();
        }
        EXPECT_FALSE(frame.IsProjectOpen());
        EXPECT_EQ(window.closeRequests, 1);
    }

    void ConfirmedExitAsTheConnectionGoes(bool dialogOpen);

    ScratchFolder folder;
    const std::filesystem::path chosen = folder.Path() / "kept.xml";
};

void VornakFrameExitTest::VornakEnds(int generateInState, Choice choice, bool dialogOpen) {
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
    if (dialogOpen) frame.OnModalLoopStarted(ModalLoopEnd::AsCancel);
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
            ExpectEnded(dialogOpen);
            break;
        case Choice::SaveToFile:
            EXPECT_EQ(answer, OwnMessage("<CMD_OK/>"));
            EXPECT_NE(ScratchFolder::Read(chosen).find("\"tc2\""), std::string::npos);
            ExpectEnded(dialogOpen);
            break;
        case Choice::KeepWorking:
            EXPECT_EQ(answer, "");
            EXPECT_EQ(window.closeRequests, 0);
            EXPECT_EQ(window.resumeRequests, 0);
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
            ExpectEnded(dialogOpen);
            break;
    }
}

class UnexpectedExitTest : public VornakFrameExitTest, public ::testing::WithParamInterface<int> {};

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

// The user has Generate Test Cases open when VORNAK ends the exchange: the project and the
// program close only after the dialog ended as Cancel, whatever the user chose.
TEST_F(VornakFrameExitTest, DroppedWorkUnderAnOpenDialogClosesOnlyAfterTheDialog) {
    VornakEnds(3, Choice::Drop, true);
}

TEST_F(VornakFrameExitTest, WorkSavedToAFileUnderAnOpenDialogClosesOnlyAfterTheDialog) {
    VornakEnds(3, Choice::SaveToFile, true);
}

TEST_F(VornakFrameExitTest, WorkSentAgainUnderAnOpenDialogClosesOnlyAfterTheDialog) {
    VornakEnds(3, Choice::SendAgain, true);
}

TEST_F(VornakFrameExitTest, KeepingWorkUnderAnOpenDialogLeavesTheDialogOpen) {
    VornakEnds(3, Choice::KeepWorking, true);
    EXPECT_EQ(window.endedLoops, 0);
}

// VORNAK's exit comes where the tool does not expect it, confirmed with Yes while the user has a
// dialog open, in each state that awaits VORNAK's acknowledgement: the close waits for the dialog.
TEST_P(UnexpectedExitTest, AConfirmedCloseWaitsForTheOpenDialog) {
    const int state = GetParam();
    TestInteraction().answers = {MessageAnswer::Yes};
    frame.OnCommand(command::kSaveProject);
    ASSERT_NE(NextSent().find("<CMD_DATA_KAVRO>"), std::string::npos);
    if (state != 6) Vornak("<CMD_OK/>");
    if (state == 7) Vornak("<CMD_OK/>");
    ASSERT_EQ(frame.GetVornakLink()->GetState(), state);
    TestInteraction().messages.clear();
    TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    frame.OnModalLoopStarted(ModalLoopEnd::AsCancel);
    ASSERT_TRUE(peer.Write(VornakMessage("<CMD_EXIT/>")));
    Deliver();
    ASSERT_FALSE(TestInteraction().Texts().empty());
    EXPECT_EQ(TestInteraction().Texts()[0], kReallyClose);
    ExpectEnded(true);
}

INSTANTIATE_TEST_SUITE_P(AwaitingAcknowledgement, UnexpectedExitTest, ::testing::Values(5, 6, 7));

// VORNAK's exit comes where the tool does not expect it; while the question is open the
// connection goes. The user's Yes ends the program all the same, after a dialog that is open.
void VornakFrameExitTest::ConfirmedExitAsTheConnectionGoes(bool dialogOpen) {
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
    if (dialogOpen) frame.OnModalLoopStarted(ModalLoopEnd::AsCancel);
    ASSERT_TRUE(peer.Write(VornakMessage("<CMD_EXIT/>")));
    Deliver();
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], kReallyClose);
    EXPECT_TRUE(frame.GetVornakLink()->HasEndedExchange());
    ExpectEnded(dialogOpen);
}

TEST_F(VornakFrameExitTest, AConfirmedCloseEndsTheProgramAlsoWhenTheConnectionWentMeanwhile) {
    ConfirmedExitAsTheConnectionGoes(false);
}

TEST_F(VornakFrameExitTest, AConfirmedCloseAsTheConnectionGoesWaitsForTheOpenDialog) {
    ConfirmedExitAsTheConnectionGoes(true);
}

// The connection goes while the user works in a dialog: the user may save the work to a file,
// and nothing closes; the user's own close then waits for the dialog too.
TEST_F(VornakFrameExitTest, ALossUnderAnOpenDialogClosesNothing) {
    frame.OnModalLoopStarted(ModalLoopEnd::AsCancel);
    TestInteraction().answers = {MessageAnswer::No};
    peer.CloseConnection(true);
    DeliverAll();
    const std::vector<std::string> shown = TestInteraction().Texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), kSaveAfterLoss), shown.end());
    EXPECT_TRUE(frame.IsProjectOpen());
    EXPECT_EQ(window.closeRequests, 0);
    EXPECT_EQ(window.resumeRequests, 0);

    TestInteraction().messages.clear();
    EXPECT_FALSE(frame.OnClose());
    EXPECT_TRUE(TestInteraction().Texts().empty()) << "nothing is asked under the dialog";
    frame.ResumeClose();
    EXPECT_EQ(window.endedLoops, 1);
    frame.OnModalLoopReturned();
    frame.ResumeClose();
    EXPECT_EQ(window.closeRequests, 1);
}
