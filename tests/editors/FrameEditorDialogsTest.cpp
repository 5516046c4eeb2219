// The main frame's commands open the editor dialogs the program gives it, on the sample project
// with a window view of its dialog "Insurance".
#include <gtest/gtest.h>

#include "editors/FrameEditorDialogs.h"
#include "editors/project/SearchTransDlg.h"
#include "editors/project/SearchWndDlg.h"
#include "editors/steps/ConditionAdmin.h"
#include "editors/steps/ParameterDlg.h"
#include "editors/steps/StepApiEditorDlg.h"
#include "editors/steps/StepEditorDlg.h"
#include "editors/steps/StepSubtaskEditorDlg.h"
#include "editors/windows/ChangeWintypeDlg.h"
#include "editors/windows/PropertiesDlg.h"
#include "editors/windows/ReplaceWndDlg.h"
#include "editors/windows/TagGenerationDlg.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TestStep.h"
#include "model/WindowKav.h"
#include "shell/CommandIds.h"
#include "tests/shell/FrameFixture.h"

namespace {

// Loads a copy of the sample and opens a fake window view of "Insurance" with Calculate selected
// as the active view. Editor dialogs are shown through a hook that initializes the dialog, records
// its resource id and runs steps_, or cancels when steps_ is empty.
class FrameEditorDialogsTest : public FrameFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(frame_.LoadProject(SampleCopy(), false, true), 1);
        CWindowList& windows = frame_.Root().GetWindowList();
        calculate_ = windows.FindByName("Calculate", nullptr);
        ASSERT_NE(calculate_, nullptr);
        view_ = std::make_unique<FakeView>(PaneKind::WindowView, windows.FindByName("Insurance", nullptr));
        view_->selectedWindow = calculate_;
        frame_.AddView(view_.get());
        window_.activeView = view_.get();
        frame_.SetEditorWindows([this](EditorDialog& dialog) {
            dialog.OnInitDialog();
            shown_.push_back(dialog.GetResourceId());
            return steps_ ? steps_(dialog) : kIdCancel;
        });
    }
    // The view is removed from the frame before view_ destroys it.
    void TearDown() override { frame_.RemoveView(view_.get()); }

    std::unique_ptr<FakeView> view_;
    CWindowKav* calculate_ = nullptr;
    std::vector<int> shown_;
    std::function<int(EditorDialog&)> steps_;
};

// A window of a type code that no dialog serves.
class UnknownTypeWindow : public CWindowKav {
public:
    UnknownTypeWindow() : CWindowKav(kWindowTypeCount, {.id = "Odd"}) {}
};

}  // namespace

// Until GiveFrameTheEditorDialogs runs, all nine commands are disabled. Afterwards each is enabled
// and opens exactly its one dialog. Properties on Calculate opens the push-button dialog, and two
// commands share the parameter dialog.
TEST_F(FrameEditorDialogsTest, EachCommandOpensItsDialogOnceTheProgramGaveIt) {
    using namespace command;
    const std::pair<int, int> cases[] = {
        {kPropertiesEditor, GetWindowTypeProperties(kWndPushButton).resourceId},
        {kAttributesEditor, CParameterDlg::kResourceId},
        {kUserDefinedFields, CParameterDlg::kResourceId},
        {kMetaConditionEditor, CConditionAdmin::kResourceId},
        {kChangeWindowType, CChangeWintypeDlg::kResourceId},
        {kReplaceWindow, CReplaceWndDlg::kResourceId},
        {kGenerateWindowTags, CTagGenerationDlg::kResourceId},
        {kSearchObject, CSearchWndDlg::kResourceId},
        {kSearchReferences, CSearchTransDlg::kResourceId},
    };
    for (const auto& [command, dialog] : cases) EXPECT_FALSE(frame_.GetCommandState(command).enabled) << command;
    GiveFrameTheEditorDialogs(frame_);
    for (const auto& [command, dialog] : cases) {
        shown_.clear();
        EXPECT_TRUE(frame_.GetCommandState(command).enabled) << command;
        frame_.OnCommand(command);
        EXPECT_EQ(shown_, std::vector<int>{dialog}) << command;
    }
    // Every dialog was cancelled.
    EXPECT_FALSE(frame_.Root().IsModified());
    EXPECT_FALSE(frame_.GetUndoManager().CanUndo());
}

// Confirming a new caption must change the window, record the undo step, refresh the view and
// report Calculate as the one updated window.
TEST_F(FrameEditorDialogsTest, PropertiesConfirmedChangeTheWindowAndRecordTheirUndoStep) {
    GiveFrameTheEditorDialogs(frame_);
    steps_ = [](EditorDialog& dialog) {
        dialog.SetText(kPropCaption, "Compute");
        return dialog.OnOK() ? kIdOk : kIdCancel;
    };
    frame_.OnCommand(command::kPropertiesEditor);
    EXPECT_EQ(calculate_->GetCaption(), "Compute");
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Edit Window Properties");
    EXPECT_GE(view_->refreshes, 1);
    EXPECT_EQ(windows_.updatedWindows, std::vector<CWindowKav*>{calculate_});
}

// CreateTransition opens the step editor first. Cancelling returns nullptr and adds nothing; OK
// keeps the transition and records "Create Transition".
TEST_F(FrameEditorDialogsTest, ANewTransitionStaysOnlyWhenTheStepEditorIsConfirmed) {
    GiveFrameTheEditorDialogs(frame_);
    CWindowKav* close = frame_.Root().GetWindowList().FindByName("Close", nullptr);
    const std::size_t before = calculate_->GetTransitions().size();
    EXPECT_EQ(frame_.CreateTransition(calculate_, close), nullptr);
    EXPECT_EQ(shown_, std::vector<int>{CStepEditorDlg::kResourceId});
    EXPECT_EQ(calculate_->GetTransitions().size(), before);

    steps_ = [](EditorDialog& dialog) { return dialog.OnOK() ? kIdOk : kIdCancel; };
    CTransitionKav* made = frame_.CreateTransition(calculate_, close);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(calculate_->GetTransitions().size(), before + 1);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Create Transition");
}

// The dialog opens preset to the selected Calculate, but the session types OK and Close. So OK's
// transition moves to Close, Calculate keeps its own, and OK and Close are updated in that order.
TEST_F(FrameEditorDialogsTest, ReplaceWindowReplacesTheWindowTheDialogNamesNotThePreselectedOne) {
    GiveFrameTheEditorDialogs(frame_);
    CWindowList& windows = frame_.Root().GetWindowList();
    CWindowKav* errorOk = windows.FindByName("OK", nullptr);
    CWindowKav* close = windows.FindByName("Close", nullptr);
    CTransitionKav* backToInsurance = errorOk->GetTransitions()[0];
    const std::size_t calculateTransitions = calculate_->GetTransitions().size();
    std::string preset;
    steps_ = [&](EditorDialog& dialog) {
        preset = dialog.GetText(kReplaceOldWindow);
        dialog.SetText(kReplaceOldWindow, "OK");
        dialog.SetText(kReplaceNewWindow, "Close");
        return dialog.OnOK() ? kIdOk : kIdCancel;
    };
    frame_.OnCommand(command::kReplaceWindow);
    EXPECT_EQ(preset, "Calculate");
    // The typed window gave its transition to the new one; the preselected one kept its own.
    EXPECT_TRUE(errorOk->GetTransitions().empty());
    EXPECT_EQ(backToInsurance->GetStartWindow(), close);
    EXPECT_TRUE(close->GetTransitions().Contains(backToInsurance));
    EXPECT_EQ(calculate_->GetTransitions().size(), calculateTransitions);
    EXPECT_EQ(windows_.updatedWindows, (std::vector<CWindowKav*>{errorOk, close}));
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Replace Window");
}

// Shows which editor a step gets in each output format tried. A transition always gets the step
// editor, and a call with a subtask gets the subtask editor in formats 14 and 2. A plain step gets
// the API editor in 3 and 14 and the step editor in 2. A test step gets the API editor in 14 and
// the step editor in 7.
TEST_F(FrameEditorDialogsTest, TheStepAndTheOutputFormatChooseTheEditor) {
    GiveFrameTheEditorDialogs(frame_);
    CApplicationKav& project = frame_.Root();
    CTaskKav* premiums = project.FindTask("CalculatePremiums", false);
    ASSERT_NE(premiums, nullptr);
    CTaskStep* call = premiums->FindStepByID("S_EachClient");
    CTaskStep* plain = premiums->FindStepByID("S_Close");
    ASSERT_TRUE(call && call->GetSubTask() && plain && !plain->GetSubTask());
    ASSERT_FALSE(calculate_->GetTransitions().empty());
    CTransitionKav* transition = calculate_->GetTransitions()[0];
    CTestStep testStep("X", "", "", "", "", "", nullptr, nullptr, 0, 2, "", nullptr, premiums, nullptr, "");
    const auto editorFor = [&](CStepKav* edited, int format, CTaskKav* task) {
        shown_.clear();
        project.SetOutputFormat(format);
        frame_.EditStep(edited, false, task);
        return shown_;
    };
    const std::vector<int> stepEditor{CStepEditorDlg::kResourceId};
    const std::vector<int> apiEditor{CStepApiEditorDlg::kResourceId};
    const std::vector<int> subtaskEditor{CStepSubtaskEditorDlg::kResourceId};
    EXPECT_EQ(editorFor(transition, 3, nullptr), stepEditor);
    EXPECT_EQ(editorFor(call, 14, premiums), subtaskEditor);
    EXPECT_EQ(editorFor(call, 2, premiums), subtaskEditor);
    EXPECT_EQ(editorFor(plain, 3, premiums), apiEditor);
    EXPECT_EQ(editorFor(plain, 14, premiums), apiEditor);
    EXPECT_EQ(editorFor(plain, 2, premiums), stepEditor);
    EXPECT_EQ(editorFor(&testStep, 14, nullptr), apiEditor);
    EXPECT_EQ(editorFor(&testStep, 7, nullptr), stepEditor);
}

// A cancelled run records no undo step and leaves the project unmodified; only the confirmed run
// does both.
TEST_F(FrameEditorDialogsTest, GenerateWindowTagsRecordsItsUndoStepOnlyAfterOk) {
    GiveFrameTheEditorDialogs(frame_);
    frame_.OnCommand(command::kGenerateWindowTags);
    EXPECT_EQ(shown_, std::vector<int>{CTagGenerationDlg::kResourceId});
    EXPECT_FALSE(frame_.GetUndoManager().CanUndo());
    EXPECT_FALSE(frame_.Root().IsModified());

    steps_ = [](EditorDialog& dialog) { return dialog.OnOK() ? kIdOk : kIdCancel; };
    frame_.OnCommand(command::kGenerateWindowTags);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Generate Window Tags");
    EXPECT_TRUE(frame_.Root().IsModified());
}

// A window type with no dialog shows nothing. Instead exactly one F0029 message appears, with the
// Fatal Error caption and icon, and no undo step is recorded.
TEST_F(FrameEditorDialogsTest, PropertiesOfAWindowTypeWithoutADialogAreAFatalError) {
    GiveFrameTheEditorDialogs(frame_);
    UnknownTypeWindow odd;
    view_->selectedWindow = &odd;
    TestInteraction().messages.clear();
    frame_.OnCommand(command::kPropertiesEditor);
    EXPECT_TRUE(shown_.empty());
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text,
              "Fatal Error: Properties Editor could not be created for this Window Type! [F0029]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Fatal Error");
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(frame_.GetUndoManager().CanUndo());
}
