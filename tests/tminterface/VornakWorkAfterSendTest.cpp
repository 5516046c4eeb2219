// Test cases and records made or changed after the project went to VORNAK, by the program's own
// dialogs and commands, are not dropped unasked at VORNAK's exit: generation in its settings and
// status windows (graph coverage and random testing), data record generation, test steps deleted
// in a test case's view, and the deletion of test cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "editors/data/DataDlg.h"
#include "editors/generation/GenerationViews.h"
#include "editors/generation/TCGStatusDlg.h"
#include "generation/TCGDlg.h"
#include "model/DataSet.h"
#include "shell/CommandIds.h"
#include "tests/editors/ModelTreeProbe.h"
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
            CTestCase* sent = project.AddTestCase(1, kTestCaseGraphCoverage, useCase);
            sent->SetUniqueId("tc1");
            for (const char* step : {"First", "Second"})
                sent->GetSteps().Add(new CTestStep(step, "", "", "", "", "", nullptr, nullptr, 0, 2, "", nullptr,
                                                   nullptr, nullptr, ""));
            // What random testing walks from the start window, and a field to make records for.
            CTaskKav* block = project.AddTask("Block", useCase->GetParent(), kTaskBuildingBlock);
            AddStepAfter(*block, "Act", {AddStep(*block, "Start")})->SetDescription("Act");
            project.App().SetStartWindow(project.AddWindow("Main"));
            CDataField* age = project.AddDataSet("Input")->GetFields().Add(new CDataField("Age"));
            for (const char* value : {"1", "2"}) age->GetEqClasses().Add(new CDataEqClass(value, 1, "", value));
        }));
        Send("<CMD_SHOW_TASK TaskID=\"uc\"/>");
    }

    // The user sends the project.
    void SendTheProject() {
        TestInteraction().answers = {MessageAnswer::Yes};
        frame.OnCommand(command::kSaveProject);
        ASSERT_NE(NextSent().find("<CMD_DATA_KAVRO>"), std::string::npos);
    }
    // VORNAK takes the project, the changed tasks and the structure.
    void Acknowledge() {
        ASSERT_NE(Vornak("<CMD_OK/>").find("<CMD_CHANGED_TASKLIST"), std::string::npos);
        ASSERT_NE(Vornak("<CMD_OK/>").find("<CMD_DATA_TS"), std::string::npos);
        Vornak("<CMD_OK/>", 300ms);
        ASSERT_EQ(frame.GetVornakLink()->GetState(), 3);
        TestInteraction().messages.clear();
    }
    // VORNAK's exit: the user keeps working, so the exit stays unanswered. The questions asked.
    std::vector<std::string> QuestionsAtExit() {
        TestInteraction().messages.clear();
        TestInteraction().answers = {MessageAnswer::Cancel};
        EXPECT_EQ(Vornak("<CMD_EXIT/>", 300ms), "");
        EXPECT_EQ(window.closeRequests, 0);
        return TestInteraction().Texts();
    }
    // The work after VORNAK took the project sent, then VORNAK's exit.
    std::vector<std::string> ExitAfter(const std::function<void()>& work) {
        SendTheProject();
        Acknowledge();
        work();
        return QuestionsAtExit();
    }

    // What the user sets in the generation's settings window.
    std::function<void(EditorDialog&)> settings;
};

const std::vector<std::string> kAsked{kCloseQuestion};

void ForTheWholeProject(EditorDialog& dialog) {
    dialog.SetChecked(kTcgScopeElement, false);
    dialog.SetChecked(kTcgScopeProject, true);
}

}  // namespace

TEST_F(VornakWorkAfterSendTest, TestCasesGeneratedForTheWholeProjectAreAskedFor) {
    EXPECT_EQ(ExitAfter([this] {
                  settings = ForTheWholeProject;
                  frame.OnCommand(command::kGenerateTestCases);
                  // The test case sent is replaced by the one generated.
                  ASSERT_EQ(frame.Root().GetTestCases().size(), 1u);
                  EXPECT_EQ(frame.Root().FindTestCase("tc1", true), nullptr);
              }),
              kAsked);
}

// The user generates while VORNAK has not yet taken the project sent.
TEST_F(VornakWorkAfterSendTest, TestCasesGeneratedBeforeVornakTookTheProjectAreAskedFor) {
    SendTheProject();
    ASSERT_EQ(frame.GetVornakLink()->GetState(), 6);
    settings = ForTheWholeProject;
    frame.OnCommand(command::kGenerateTestCases);
    ASSERT_EQ(frame.Root().FindTestCase("tc1", true), nullptr);
    Acknowledge();
    EXPECT_EQ(QuestionsAtExit(), kAsked);
}

TEST_F(VornakWorkAfterSendTest, RandomTestCasesAreAskedFor) {
    EXPECT_EQ(ExitAfter([this] {
                  settings = [](EditorDialog& dialog) {
                      for (int kind : {kTcgKindGraph, kTcgKindData, kTcgKindTransition}) dialog.SetChecked(kind, false);
                      dialog.SetChecked(kTcgKindRandom, true);
                      ForTheWholeProject(dialog);
                  };
                  frame.OnCommand(command::kGenerateTestCases);
                  const auto& made = frame.Root().GetTestCases();
                  ASSERT_TRUE(std::any_of(made.begin(), made.end(), [](const CTestCase* testCase) {
                      return testCase->GetType() == kTestCaseRandom;
                  }));
              }),
              kAsked);
}

TEST_F(VornakWorkAfterSendTest, GeneratedDataRecordsAreAskedFor) {
    EXPECT_EQ(ExitAfter([this] {
                  CDataDlg page(frame);
                  page.RebuildTree();
                  const int field = ItemAt(page.Tree(), {"Project Release", "Input", "Age"});
                  ASSERT_NE(field, kNoDataItem);
                  page.Tree().SetCaret(field);
                  TestInteraction().answers = {MessageAnswer::Ok};
                  page.RunDataCommand(command::kGenerateDataRecords);
                  ASSERT_FALSE(frame.Root().GetDataSets().front()->GetRecords().empty());
              }),
              kAsked);
}

TEST_F(VornakWorkAfterSendTest, TestStepsDeletedInTheTestCaseViewAreAskedFor) {
    EXPECT_EQ(ExitAfter([this] {
                  CTestCase* testCase = frame.Root().FindTestCase("tc1", true);
                  ASSERT_NE(testCase, nullptr);
                  FakeView view(PaneKind::TestCaseView, testCase);
                  view.selectedSteps = {testCase->GetSteps()[0]};
                  frame.AddView(&view);
                  window.activeView = &view;
                  TestInteraction().answers = {MessageAnswer::Yes};
                  frame.OnCommand(command::kDelete);
                  EXPECT_EQ(view.deletions, 1);
                  window.activeView = nullptr;
                  frame.RemoveView(&view);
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
