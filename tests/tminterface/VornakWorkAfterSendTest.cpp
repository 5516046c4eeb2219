// Test cases made or changed after the project went to VORNAK, by the program's own dialogs and
// commands, are not dropped unasked at VORNAK's exit: generation in its settings and status
// windows, of graph and of data coverage, and the deletion of test cases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "editors/generation/GenerationViews.h"
#include "editors/generation/TCGStatusDlg.h"
#include "generation/TCGDlg.h"
#include "shell/CommandIds.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"

namespace {

class VornakWorkAfterSendTest : public FrameExchangeTest {
protected:
    void SetUp() override {
        FrameExchangeTest::SetUp();
        // The settings window and the status window as the program shows them, driven by the user.
        frame.SetEditorWindows([this](EditorDialog& dialog) {
            dialog.OnInitDialog();
            if (auto* status = dynamic_cast<CTCGStatusDlg*>(&dialog)) {
                status->OnTimer();
                return status->OnOK() ? kIdOk : kIdCancel;
            }
            if (settings) settings(dialog);
            return dialog.OnOK() ? kIdOk : kIdCancel;
        });
        frame.Services().run.generateTestCases = [this](CWindowKav* window, CTransitionKav* transition,
                                                        CTaskKav* task) {
            CTCGDlg::Run(frame.Root(), window, transition, task, MakeGenerationViews(frame));
        };
        Send(TestStructure());
        Send(ProjectData([](TestProject& project, CTaskKav* useCase) {
            AddStepAfter(*useCase, "Work", {useCase->GetStartStep()})->SetDescription("Work");
            project.AddTestCase(1, kTestCaseGraphCoverage, useCase)->SetUniqueId("tc1");
        }));
        Send("<CMD_SHOW_TASK TaskID=\"uc\"/>");
    }

    // The user sends the project; VORNAK takes the project, the changed tasks and the structure.
    void SendAndAcknowledge() {
        TestInteraction().answers = {MessageAnswer::Yes};
        frame.OnCommand(command::kSaveProject);
        ASSERT_NE(NextSent().find("<CMD_DATA_KAVRO>"), std::string::npos);
        ASSERT_NE(Vornak("<CMD_OK/>").find("<CMD_CHANGED_TASKLIST"), std::string::npos);
        ASSERT_NE(Vornak("<CMD_OK/>").find("<CMD_DATA_TS"), std::string::npos);
        Vornak("<CMD_OK/>", 300ms);
        ASSERT_EQ(frame.GetVornakLink()->GetState(), 3);
        TestInteraction().messages.clear();
    }
    // The work after the send, then VORNAK's exit: the user keeps working, so the exit stays
    // unanswered. The questions asked.
    std::vector<std::string> ExitAfter(const std::function<void()>& work) {
        SendAndAcknowledge();
        work();
        TestInteraction().messages.clear();
        TestInteraction().answers = {MessageAnswer::Cancel};
        EXPECT_EQ(Vornak("<CMD_EXIT/>", 300ms), "");
        EXPECT_EQ(window.closeRequests, 0);
        return TestInteraction().Texts();
    }

    // What the user sets in the generation's settings window.
    std::function<void(EditorDialog&)> settings;
};

const std::vector<std::string> kAsked{kCloseQuestion};

}  // namespace

TEST_F(VornakWorkAfterSendTest, TestCasesGeneratedForTheWholeProjectAreAskedFor) {
    EXPECT_EQ(ExitAfter([this] {
                  settings = [](EditorDialog& dialog) {
                      dialog.SetChecked(kTcgScopeElement, false);
                      dialog.SetChecked(kTcgScopeProject, true);
                  };
                  frame.OnCommand(command::kGenerateTestCases);
                  // The test case sent is replaced by the one generated.
                  ASSERT_EQ(frame.Root().GetTestCases().size(), 1u);
                  EXPECT_EQ(frame.Root().FindTestCase("tc1", true), nullptr);
              }),
              kAsked);
}

TEST_F(VornakWorkAfterSendTest, DeletedTestCasesAreAskedFor) {
    EXPECT_EQ(ExitAfter([this] {
                  TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::Ok};
                  frame.OnCommand(command::kDeleteAllTestCases);
                  ASSERT_TRUE(frame.Root().GetTestCases().empty());
              }),
              kAsked);
}
