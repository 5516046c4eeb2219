// The merge's second pass: the identifier texts of the merged objects become links in the open
// project, and the objects they replaced hand over their references and go.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "import/MergedTaskLinks.h"
#include "import/ObjectsById.h"
#include "import/ProjectMerge.h"
#include "import/RequirementLinker.h"
#include "model/ActionCatalogue.h"
#include "model/ApplicationKav.h"
#include "model/ImportTreeItem.h"
#include "model/WindowKav.h"
#include "model/windows/TabControlKav.h"
#include "platform/Coordinates.h"
#include "platform/MessageBuffer.h"

namespace {

// Below this width or height, FitRectangle widens a window's rectangle to this size, measured from
// the left or top edge.
constexpr int kMinimumExtent = 10;
// A rectangle equal to a default WindowRect gets this width and height at the origin instead.
constexpr int kEmptyRectExtent = 20;

// Each replaced object by its replacement, so that one walk over the references serves them all.
template <class T>
std::unordered_map<const T*, T*> ByReplaced(const std::vector<std::pair<CKavroObj*, CKavroObj*>>& replacements) {
    // Keyed by the second object of each (imported, replaced) pair. If an object is listed as
    // replaced twice, emplace keeps the first pair's replacement.
    std::unordered_map<const T*, T*> byReplaced;
    byReplaced.reserve(replacements.size());
    for (auto [imported, replaced] : replacements)
        byReplaced.emplace(static_cast<const T*>(replaced), static_cast<T*>(imported));
    return byReplaced;
}

template <class T>
T* ReplacementOf(const std::unordered_map<const T*, T*>& byReplaced, T* object) {
    // An object that was not replaced comes back unchanged, so callers can pass every reference
    // through without checking it first.
    const auto found = byReplaced.find(object);
    return found == byReplaced.end() ? object : found->second;
}

void DeleteReplaced(std::vector<std::pair<CKavroObj*, CKavroObj*>>& replacements) {
    // The list is emptied after the deletes, so a later call such as FinishAllReplacements deletes
    // nothing twice.
    for (auto [imported, replaced] : replacements) delete replaced;
    replacements.clear();
}

// A window must lie inside its parent and be large enough to be seen and clicked.
void FitRectangle(CWindowKav& window) {
    WindowRect rect = window.GetRect();
    if (rect == WindowRect{}) {
        window.SetRect({0, 0, kEmptyRectExtent, kEmptyRectExtent});
        return;
    }
    // Width and height are taken before the edges are clamped, so clamping never widens a
    // rectangle on its own. With left -5 and right 20, the width is 25, left becomes 0 and right
    // stays 20. With left -5 and right 0, the width is 5, so right becomes CoordinateSum(0, 10).
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    if (width < kMinimumExtent) rect.right = CoordinateSum(rect.left, kMinimumExtent);
    if (height < kMinimumExtent) rect.bottom = CoordinateSum(rect.top, kMinimumExtent);
    window.SetRect(rect);
}

}  // namespace

// Windows are linked and their replacements finished before the task targets are indexed, so steps
// find the replacing windows and transitions. Requirement replacements run after the tasks have
// filled their requirement lists, so those lists are rewritten too. A window or task failure
// returns 0 at once and leaves the remaining replacements listed.
int ProjectMerge::BuildRelations() {
    Log("Building object relations");
    // The window list holds no replaced window any more and changes no more.
    windowsById_ = IndexWindowsById(Open().GetWindowList());
    LinkStartWindow();
    if (!LinkWindows()) return 0;
    if (!LinkTasks()) return 0;
    LinkRequirements();
    LinkDataSets();
    Open().UpdateStepAttributes();
    return 1;
}

void ProjectMerge::LinkStartWindow() {
    const std::string id = other_.GetMainWndId();
    // This runs only under otherElementsRule 1 and when the other project names a main window. The
    // merged window with that internal ID becomes the start window if its import item was selected
    // and the open project has no start window or an editable one.
    if (options_.otherElementsRule != 1 || id.empty()) return;
    auto found = std::find_if(mergedWindows_.begin(), mergedWindows_.end(),
                              [&](const CWindowKav* window) { return window->GetInternalID() == id; });
    if (found == mergedWindows_.end()) return;
    const CImportTreeItem* item = (*found)->GetImportItem();
    const CWindowKav* current = Open().GetStartWindow();
    if (item && item->selected && (!current || current->IsEditable(false))) Open().SetStartWindow(*found);
}

int ProjectMerge::LinkWindows() {
    for (CWindowKav* window : mergedWindows_) {
        FitRectangle(*window);
        // The children of the window it replaced, and those linked before it, may stick out of it.
        for (CWindowKav* child : window->GetChildren()) CWindowList::FitParents(child);
        // If the parent ID finds no window, or finds the window's current parent, the window stays
        // where it is.
        if (const std::string parentId = window->GetParentID(); !parentId.empty())
            if (CWindowKav* parent = FindWindowById(windowsById_, parentId); parent && parent != window->GetParent()) {
                parent->AddChild(window, &Open());
                CWindowList::FitParents(window);
            }
        for (CTransitionKav* transition : window->GetTransitions()) {
            if (const std::string id = transition->GetDestWndId(); !id.empty())
                if (CWindowKav* destination = FindWindowById(windowsById_, id)) transition->SetDestWindow(destination);
            // The first transition whose actions fail the catalogue check stops the pass with 0,
            // and the window replacements are then left unfinished.
            if (!GetActionCatalogue().CheckAgainstCatalogue(transition->GetActions())) {
                Log(GetGlobalMessageBuffer());
                return 0;
            }
        }
        if (auto* tabControl = dynamic_cast<CTabControlKav*>(window)) {
            for (CTabPage* page : tabControl->GetPages()) {
                const std::string id = page->GetPageWindowRef();
                if (id.empty()) continue;
                const CWindowKav* pageWindow = FindWindowById(windowsById_, id);
                // A page reference that names no window becomes empty; a found window is stored as
                // its object path text.
                page->SetPageWindowId(pageWindow ? Open().GetObjectPathText(pageWindow) : std::string());
            }
            if (tabControl->FindTabPage(tabControl->GetSelectedPageTitle()))
                tabControl->SetSelectedPageTitle(tabControl->GetSelectedPageTitle());
        }
    }
    FinishWindowReplacements();
    return 1;
}

void ProjectMerge::FinishWindowReplacements() {
    // The replaced windows' transitions go: a step that performs one performs the transition of
    // its identifier that the project now holds, as the imported steps and a reopened project
    // find it, or none.
    if (!replacedWindows_.empty()) {
        // Each transition of a replaced window maps to the first transition with the same ID in
        // the current window list, or to null. The tasks are rewritten before the old transitions
        // are deleted below, so no step keeps a deleted one.
        TransitionReplacements transitions;
        const ObjectsById<CTransitionKav> byId = IndexTransitionsById(Open().GetWindowList());
        for (auto [imported, replaced] : replacedWindows_)
            for (CTransitionKav* transition : static_cast<CWindowKav*>(replaced)->GetTransitions())
                transitions.emplace(transition, FindById(byId, transition->GetId()));
        Open().ReplaceTransitionsInTasks(transitions);
    }
    for (auto [imported, replaced] : replacedWindows_) {
        auto* window = static_cast<CWindowKav*>(imported);
        auto* old = static_cast<CWindowKav*>(replaced);
        old->GetTransitions().DeleteAll();
        old->GetAttributes().DeleteAll();
        // Under the same name the references by name stay right; only the links move.
        if (old->GetName() == window->GetName())
            Open().GetWindowList().RedirectWindow(old, window);
        else
            Open().GetWindowList().ReplaceWindow(old, window);
        delete old;
    }
    replacedWindows_.clear();
}

int ProjectMerge::LinkTasks() {
    // Indexed once for all merged tasks, after the window replacements, so every lookup sees the
    // final window list.
    const MergeTargets targets = IndexMergeTargets(Open());
    for (CTaskKav* task : mergedTasks_)
        if (!LinkMergedTask(Open(), targets, *task)) {
            Log(GetGlobalMessageBuffer());
            return 0;
        }
    FinishTaskReplacements();
    return 1;
}

void ProjectMerge::FinishTaskReplacements() {
    if (!replacedTasks_.empty()) Open().ReplaceSubtaskReferences(ByReplaced<CTaskKav>(replacedTasks_));
    DeleteReplaced(replacedTasks_);
}

void ProjectMerge::LinkRequirements() {
    // The first requirement per unique ID wins. A merged requirement moves under its parent only
    // when the parent ID is found and differs from its current parent.
    const ObjectsById<CRequirement> byIdentifier =
        IndexFirstById(Open().GetRequirements(), [](const CRequirement& r) { return r.GetUniqueId(); });
    RequirementLinker linker;
    for (CRequirement* requirement : mergedRequirements_)
        if (const std::string parentId = requirement->GetParentId(); !parentId.empty())
            if (CRequirement* parent = FindById(byIdentifier, parentId); parent && parent != requirement->GetParent())
                linker.Link(*parent, *requirement);
    FinishRequirementReplacements();
}

void ProjectMerge::FinishRequirementReplacements() {
    if (!replacedRequirements_.empty()) {
        const auto byReplaced = ByReplaced<CRequirement>(replacedRequirements_);
        // Each task's requirement pointers are rewritten in place through the reference, including
        // those LinkMergedTask has just appended.
        for (CTaskKav* task : Open().GetTasks())
            for (CRequirement*& requirement : task->GetRequirements())
                requirement = ReplacementOf(byReplaced, requirement);
    }
    DeleteReplaced(replacedRequirements_);
}

// Tasks and steps received their data set links in LinkTasks, so only the replacements and
// absorptions are left to finish here.
void ProjectMerge::LinkDataSets() { FinishDataSetReplacements(); }

void ProjectMerge::FinishDataSetReplacements() {
    if (!replacedDataSets_.empty()) {
        const auto byReplaced = ByReplaced<CDataSet>(replacedDataSets_);
        for (CTaskKav* task : Open().GetTasks()) {
            // Both the task's data set and each step's loop data set are swapped when they point
            // at a replaced set.
            task->SetDataSet(ReplacementOf(byReplaced, task->GetDataSet()));
            for (CTaskStep* step : task->GetSteps())
                step->SetLoopDataSet(ReplacementOf(byReplaced, step->GetLoopDataSet()));
        }
    }
    DeleteReplaced(replacedDataSets_);
    // An absorbed pair keeps the existing set: the imported set hands over its new fields and
    // records and is then deleted.
    for (auto [imported, existing] : absorbedDataSets_) {
        AbsorbDataSet(*static_cast<CDataSet*>(imported), *static_cast<CDataSet*>(existing));
        delete imported;
    }
    absorbedDataSets_.clear();
}

// "Only import new records": new fields and records move into the existing data set, records
// it knows by identifier stay behind, names it has get a number; then every record has a value
// for every field.
void ProjectMerge::AbsorbDataSet(CDataSet& imported, CDataSet& existing) {
    // The loop walks a snapshot because Release takes fields out of the list. A field whose ID the
    // existing set already has stays behind.
    for (CDataField* field : imported.GetFields().Snapshot())
        if (!existing.FindField(field->GetId(), true)) {
            imported.GetFields().Release(field);
            existing.GetFields().Add(field);
        }
    for (CDataRecord* record : imported.GetRecords().Snapshot()) {
        if (existing.FindRecord(record->GetId(), true)) continue;
        const std::string name = record->GetName();
        // A moved record whose name is taken gets the first free numbered name: with Row and Row1
        // taken, Row becomes Row2.
        if (existing.FindRecord(name, false))
            record->SetName(FirstFreeName(name, [&](const std::string& c) { return existing.FindRecord(c, false); }));
        imported.GetRecords().Release(record);
        existing.GetRecords().Add(record);
    }
    // Runs over all records, old and moved, against all fields. A record gets a field's default
    // value only where it has no value, so existing values are kept.
    for (CDataRecord* record : existing.GetRecords())
        for (const CDataField* field : existing.GetFields()) {
            if (!record->GetValues().count(field->GetId()))
                record->GetValues().Set(field->GetId(), field->GetDefaultValue());
        }
}

void ProjectMerge::FinishAllReplacements() {
    // Each call empties its own list, so after a partial pass only the replacements still listed
    // are finished and deleted.
    FinishWindowReplacements();
    FinishTaskReplacements();
    FinishRequirementReplacements();
    FinishDataSetReplacements();
}
