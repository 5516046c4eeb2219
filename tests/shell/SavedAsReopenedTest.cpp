// The frame's edits on the sample project with a user-defined step field: what each leaves is
// saved so that the project opens again as it was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/TaskStep.h"
#include "platform/Clipboard.h"
#include "shell/ClipboardObjects.h"
#include "shell/CommandIds.h"
#include "CommandFixture.h"

namespace {

class SavedAsReopenedTest : public CommandFixture {
protected:
    // The sample with the step field Tester, saved and opened again, as the user has it after
    // defining the field.
    void SetUp() override {
        CommandFixture::SetUp();
        AddStepField(Project().GetStepFields(), "Tester", "nobody");
        Project().UpdateStepAttributes();
        frame_.SetModified("Edit User-Defined Step Fields");
        ASSERT_EQ(frame_.SaveOrSendProject(0), 1);
        ASSERT_EQ(Reopen(path_), 1);
    }

    void TearDown() override { ClearClipboardObjects(); }

    // A field of the main file, as the step fields' dialog adds it.
    void AddStepField(OwningList<CAttributeKav>& fields, const std::string& name, const std::string& value) {
        CAttributeKav* field = fields.Add(new CAttributeKav(name, 4, value));
        field->SetFile(Project().GetMainFile());
        field->SetFileId(Project().GetMainFile()->GetID());
    }

    // Saves, opens the file again and compares what the project would save then.
    void ExpectSavedAsReopened() {
        const std::string saved = ProjectText();
        frame_.SetModified("Change");
        ASSERT_EQ(frame_.SaveOrSendProject(0), 1);
        ASSERT_EQ(Reopen(path_), 1);
        EXPECT_EQ(ProjectText(), saved);
    }
};

}  // namespace

TEST_F(SavedAsReopenedTest, DeletingTheWindowThatAStepsTransitionLeaves) {
    Focus(windows_).selectedWindow = Window("Close");
    ASSERT_NE(windows_.selectedWindow, nullptr);
    TestInteraction().answers = {MessageAnswer::Yes};
    frame_.OnCommand(command::kDelete);
    ASSERT_EQ(Window("Close"), nullptr);
    ExpectSavedAsReopened();
}

TEST_F(SavedAsReopenedTest, PastingAStepWithAFieldValue) {
    CTaskKav* task = Task("EnterClientAndCalculate");
    CTaskStep* step = task->FindStepByID("S_Vehicle");
    ASSERT_EQ(step->GetAttributes().size(), 1u);
    step->GetAttributes()[0]->SetValue("bob");
    const std::size_t steps = task->GetSteps().size();
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, task);
    flow.startStep = task->GetStartStep();
    flow.selectedSteps = {step};
    frame_.OnCommand(command::kCopy);
    frame_.OnCommand(command::kPaste);
    ASSERT_EQ(task->GetSteps().size(), steps + 1);
    ASSERT_EQ(task->GetSteps().back()->GetAttributes().size(), 1u);
    EXPECT_EQ(task->GetSteps().back()->GetAttributes()[0]->GetValue(), "bob");
    ExpectSavedAsReopened();
    EXPECT_EQ(Task("EnterClientAndCalculate")->GetSteps().back()->GetAttributes()[0]->GetValue(), "bob");
}

// Windows and controls copied before the step fields changed paste with the project's fields,
// each keeping the value it had, as the project opened again gives them.
TEST_F(SavedAsReopenedTest, PastingWindowsCopiedBeforeTheStepFieldsChanged) {
    using FieldList = OwningList<CAttributeKav>;
    const struct {
        const char* change;
        std::function<void(FieldList&)> edit;
    } changes[] = {
        {"renamed", [](FieldList& fields) { fields.front()->SetName(fields.front()->GetName() + "2"); }},
        {"added", [&](FieldList& fields) { AddStepField(fields, "Build", "1"); }},
        {"removed", [](FieldList& fields) { fields.Delete(fields.front()); }},
    };
    // Each road selects what it copies, or where it pastes, in the pane it works in.
    const auto inWindowView = [&](std::vector<std::string> controls) {
        windows_.focused = false;
        FakeView& view = ActiveView(PaneKind::WindowView, Window("Insurance"));
        for (const std::string& name : controls) view.selectedControls.push_back(Window(name));
    };
    const struct {
        const char* road;
        std::vector<std::string> copied;  // the windows whose transitions are copied
        std::function<void()> selectCopy, selectParent;
    } roads[] = {
        {"a window on the Windows page", {"OK"}, [&] { Focus(windows_).selectedWindow = Window("Error"); },
         [&] { Focus(windows_).selectedWindow = Window("Insurance"); }},
        {"controls in a window view", {"Calculate", "Close"}, [&] { inWindowView({"Calculate", "Close"}); },
         [&] { inWindowView({}); }},
    };
    using Fields = std::vector<std::tuple<std::string, std::string, std::string>>;  // id, name, value
    for (const auto& change : changes)
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(change.change) + ", " + road.road);
            // The value of each field of each copied transition, by transition name and field id.
            std::map<std::string, std::map<std::string, std::string>> copiedValues;
            for (const std::string& name : road.copied)
                for (CTransitionKav* transition : Window(name)->GetTransitions()) {
                    auto& values = copiedValues[transition->GetName()];
                    for (CAttributeKav* field : transition->GetAttributes()) {
                        field->SetValue(transition->GetName() + "'s");
                        values[field->GetId()] = field->GetValue();
                    }
                }
            road.selectCopy();
            frame_.OnCommand(command::kCopy);
            frame_.Services().editors.editParameters = [&](FieldList& list, int, bool, const std::string&) {
                change.edit(list);
                return 1;
            };
            frame_.OnCommand(command::kUserDefinedFields);
            const std::vector<CWindowKav*> before = Project().GetWindowList().Snapshot();
            road.selectParent();
            frame_.OnCommand(command::kPaste);
            std::size_t pastedTransitions = 0;
            for (CWindowKav* window : Project().GetWindowList().Snapshot()) {
                if (std::find(before.begin(), before.end(), window) != before.end()) continue;
                for (const CTransitionKav* transition : window->GetTransitions()) {
                    ++pastedTransitions;
                    Fields expected, pasted;
                    for (const CAttributeKav* definition : Project().GetStepFields()) {
                        const auto& values = copiedValues[transition->GetName()];
                        const auto value = values.find(definition->GetId());
                        expected.emplace_back(definition->GetId(), definition->GetName(),
                                              value == values.end() ? definition->GetValue() : value->second);
                    }
                    for (const CAttributeKav* field : transition->GetAttributes())
                        pasted.emplace_back(field->GetId(), field->GetName(), field->GetValue());
                    EXPECT_EQ(pasted, expected) << transition->GetName();
                }
            }
            EXPECT_EQ(pastedTransitions, copiedValues.size());
            ExpectSavedAsReopened();
        }
}
