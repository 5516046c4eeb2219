// The passes through which the steps of the project and of the clipboard follow the step
// fields and the tasks they call.
#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/TaskPass.h"
#include "model/WindowClipboard.h"
#include "model/WindowKav.h"

namespace {

// A call's parameters and a performed transition's fields are not the step's own fields.
void UpdateOwnStepFields(CTaskStep& step, const OwningList<CAttributeKav>& fields) {
    if (!step.GetSubTask() && !step.GetTransition()) step.UpdateStepFields(fields);
}

void UpdateOwnStepFields(CTaskKav& task, bool recursive, const OwningList<CAttributeKav>& fields) {
    for (CTaskKav* each : PreOrder(task, recursive))
        for (CTaskStep* step : each->GetSteps()) UpdateOwnStepFields(*step, fields);
}

}  // namespace

void CApplicationKav::UpdateStepAttributes() {
    MarkAllFilesChanged();
    for (CWindowKav* window : windows_.Snapshot()) UpdateStepAttributesOf(*window);
    for (CTaskKav* task : tasks_) UpdateStepAttributesOf(*task);
    UpdateClipboardStepAttributes();
    for (CTestCase* testCase : testCases_) UpdateStepAttributesOf(*testCase);
}

void CApplicationKav::UpdateStepAttributesOf(CWindowKav& window) {
    for (CTransitionKav* transition : window.GetTransitions()) transition->UpdateStepFields(stepFields_);
}

void CApplicationKav::UpdateStepAttributesOf(CTaskKav& task) { UpdateOwnStepFields(task, false, stepFields_); }

void CApplicationKav::UpdateStepAttributesOf(CTestCase& testCase) {
    for (CTestStep* step : testCase.GetSteps()) step->UpdateStepFields(stepFields_);
}

// The walk over no project task: the clipboard's only. Its window copies too, which a paste
// brings back as they are.
void CApplicationKav::UpdateClipboardStepAttributes() {
    RunTaskPass(
        OwningList<CTaskKav>(),
        [&](CTaskKav& task, bool recursive) { UpdateOwnStepFields(task, recursive, stepFields_); },
        [&](CTaskStep& step) { UpdateOwnStepFields(step, stepFields_); });
    for (CWindowKav* window : HeldClipboardWindows()) UpdateStepAttributesOf(*window);
}

void CApplicationKav::UpdateSubtaskCalls(const CTaskKav* task) {
    RunTaskPass(
        tasks_,
        [&](CTaskKav& each, bool recursive) { each.UpdateSubtaskParameters(task, recursive); },
        [&](CTaskStep& step) { step.UpdateSubtaskParameters(task); });
}

void CApplicationKav::ReplaceSubtaskReferences(const TaskReplacements& replacements) {
    RunTaskPass(
        tasks_, [&](CTaskKav& each, bool recursive) { each.ReplaceSubtasks(replacements, recursive); },
        [&](CTaskStep& step) { step.ReplaceSubtask(replacements); });
}
