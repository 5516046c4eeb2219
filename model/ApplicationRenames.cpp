// The project-wide rewriting of reference texts when an object gets a new name.
#include "model/ApplicationKav.h"
#include "model/ImportTreeItem.h"
#include "model/PreOrder.h"
#include "model/ReplacementSet.h"
#include "model/StepTexts.h"
#include "model/TaskPass.h"
#include "model/WindowKav.h"

bool CApplicationKav::IsInScope(const CKavroObj* object, int scope) {
    if (scope == kScopeAll) return true;
    const bool imported = object->GetImportItem() && object->GetImportItem()->IsFromOtherProject();
    return scope == kScopeImported ? imported : !imported;
}

void CApplicationKav::ReplaceReferenceText(const std::string& oldText, const std::string& newText, int scope) {
    ReplaceReferenceTexts({{oldText, newText}}, scope);
}

namespace {

template <class Visit>
void ForEachStepInTree(CTaskKav& task, Visit visit) {
    for (CTaskKav* each : PreOrder(task))
        for (CTaskStep* step : each->GetSteps()) visit(step);
}

}  // namespace

// One walk over the objects, each text taking the replacements in order: the same outcome as
// one walk per replacement, since an object's texts depend on nothing else.
void CApplicationKav::ReplaceReferenceTexts(const std::vector<std::pair<std::string, std::string>>& replacements,
                                            int scope) {
    const ReplacementSet replacementSet(replacements);
    auto replaceInStep = [&](CStepKav* step) {
        RewriteStepTexts(*step, [&](const std::string& text, std::string& result) {
            return replacementSet.Apply(text, result) ? TextRewrite::Changed : TextRewrite::Unchanged;
        });
    };
    for (CWindowKav* window : windows_.Snapshot())
        if (IsInScope(window, scope))
            for (CTransitionKav* transition : window->GetTransitions()) replaceInStep(transition);
    for (CTaskKav* task : tasks_)
        if (IsInScope(task, scope))
            for (CTaskStep* step : task->GetSteps()) replaceInStep(step);
    if (CTaskKav* task = HeldClipboardTask()) ForEachStepInTree(*task, replaceInStep);
    if (TaskStepClipboardList* steps = HeldClipboardTaskSteps())
        for (CTaskStep* step : *steps) replaceInStep(step);
    for (CConditionKav* condition : metaConditions_) {
        std::string result;
        if (IsInScope(condition, scope) && replacementSet.Apply(condition->GetText(), result)) condition->SetText(result);
    }
}

void CApplicationKav::RenameObjectReferences(const std::string& oldName, const std::string& newName) {
    ReplaceReferenceText("#" + oldName + "#", "#" + newName + "#", kScopeAll);
    ReplaceReferenceText("#" + oldName + ":", "#" + newName + ":", kScopeAll);
}

void CApplicationKav::RenameAttributeReferences(const CKavroObj* object, const std::string& oldName,
                                                const std::string& newName) {
    if (!object) return;
    const std::string path = GetObjectPathText(object);
    ReplaceReferenceText("#" + path + ":" + oldName + "#", "#" + path + ":" + newName + "#", kScopeAll);
}

void CApplicationKav::RenameTaskReferences(const CTaskKav* task, const std::string& oldText,
                                           const std::string& newText) {
    ReplaceReferenceText("#" + oldText + ":", "#" + newText + ":", kScopeAll);
    RunTaskPass(
        tasks_, [&](CTaskKav& each, bool recursive) { return each.RenameSubtaskCalls(task, recursive); },
        [&](CTaskStep& step) { step.RenameSubtaskCall(task); }, ChangedTasks::ProjectAndClipboardTasks);
}
