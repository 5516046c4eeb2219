// The project-wide rewriting of reference texts when an object gets a new name.
#include <algorithm>
#include <unordered_set>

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

// The file whose object a designator text names: "#^File:" names one of that file, an unqualified
// designator one of the main file. Null for a text that is no designator or names no file.
const CFileKav* NamedFile(const CApplicationKav& project, const std::string& text) {
    if (text.size() < 2 || text[0] != '#') return nullptr;
    if (text[1] != '^') return project.GetMainFile();
    const std::size_t colon = text.find(':', 2);
    return colon == std::string::npos ? nullptr : project.FindFile(text.substr(2, colon - 2), false);
}

// The project's files whose texts cannot hold a replaced text: loading qualifies every designator
// that names an object of another file than the main file, and a file's texts name objects of the
// files it includes only. None when a replaced text names no file.
std::unordered_set<const CFileKav*> FilesOutOfReach(
    CApplicationKav& project, const std::vector<std::pair<std::string, std::string>>& replacements) {
    std::vector<const CFileKav*> named;
    for (const auto& replacement : replacements) {
        const CFileKav* file = NamedFile(project, replacement.first);
        if (!file) return {};
        named.push_back(file);
    }
    const std::vector<const CFileKav*> inReach = project.FilesSeeing(named);
    std::unordered_set<const CFileKav*> outOfReach;
    for (const CFileKav* file : project.GetFiles())
        if (std::ranges::find(inReach, file) == inReach.end()) outOfReach.insert(file);
    return outOfReach;
}

}  // namespace

// One walk over the objects, each text taking the replacements in order: the same outcome as
// one walk per replacement, since an object's texts depend on nothing else.
void CApplicationKav::ReplaceReferenceTexts(const std::vector<std::pair<std::string, std::string>>& replacements,
                                            int scope) {
    const ReplacementSet replacementSet(replacements);
    const std::unordered_set<const CFileKav*> outOfReach = FilesOutOfReach(*this, replacements);
    // The objects of one file mostly stand together: the last file's answer is at hand.
    const CFileKav* lastFile = nullptr;
    bool lastInReach = true;
    auto reaches = [&](const CKavroObj& object) {
        if (object.GetFile() != lastFile) {
            lastFile = object.GetFile();
            lastInReach = !outOfReach.count(lastFile);
        }
        return lastInReach && IsInScope(&object, scope);
    };
    auto replaceInStep = [&](CStepKav* step) {
        bool changed = false;
        RewriteStepTexts(*step, [&](const std::string& text, std::string& result) {
            if (!replacementSet.Apply(text, result)) return TextRewrite::Unchanged;
            changed = true;
            return TextRewrite::Changed;
        });
        return changed;
    };
    // An object whose text changed marks its file changed.
    auto replaceInSteps = [&](const CKavroObj& owner, const auto& steps) {
        bool changed = false;
        for (CStepKav* step : steps) changed |= replaceInStep(step);
        if (changed) owner.MarkFileChanged();
    };
    for (CWindowKav* window : windows_.Snapshot())
        if (reaches(*window)) replaceInSteps(*window, window->GetTransitions());
    for (CTaskKav* task : tasks_)
        if (reaches(*task)) replaceInSteps(*task, task->GetSteps());
    if (CTaskKav* task = HeldClipboardTask()) ForEachStepInTree(*task, replaceInStep);
    if (TaskStepClipboardList* steps = HeldClipboardTaskSteps())
        for (CTaskStep* step : *steps) replaceInStep(step);
    for (CConditionKav* condition : metaConditions_) {
        std::string result;
        if (!reaches(*condition) || !replacementSet.Apply(condition->GetText(), result)) continue;
        condition->SetText(result);
        condition->MarkFileChanged();
    }
}

void CApplicationKav::RenameObjectReferences(const std::string& oldName, const std::string& newName) {
    ReplaceReferenceTexts({{"#" + oldName + "#", "#" + newName + "#"}, {"#" + oldName + ":", "#" + newName + ":"}},
                          kScopeAll);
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
