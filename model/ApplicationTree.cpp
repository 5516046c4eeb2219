// The application root's insertion and deletion of object trees, and the re-homing of a
// project file's objects.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/ApplicationNames.h"
#include "model/GUIBuilderList.h"
#include "model/PreOrder.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"

namespace {

// What the parent's RemoveChild reports for an object it does not hold.
void RefuseDetach(const CTaskKav& parent, const CTaskKav& task) { SetMessage(44587, task.GetName(), parent.GetName()); }
void RefuseDetach(const CRequirement& parent, const CRequirement& requirement) {
    SetMessage(44998, requirement.GetID(), parent.GetID());
}

// Whether the object and everything below it can leave the project: each stands in the list and
// in its parent's children. From a list, as a hierarchy may be deeper than the stack.
template <class T>
bool CanDeleteFromHierarchy(const OwningList<T>& list, const T* object, int corruptedMessage) {
    if (!object) {
        SetMessage(corruptedMessage);
        return false;
    }
    // A parent that does not hold the object refuses to let it go.
    const auto detachRefused = [](const T* held) {
        const T* parent = held->GetParent();
        if (!parent || std::find(parent->GetChildren().begin(), parent->GetChildren().end(), held) !=
                           parent->GetChildren().end())
            return false;
        RefuseDetach(*parent, *held);
        return true;
    };
    if (detachRefused(object)) return false;
    const std::vector<const T*> going = PreOrder(*object);
    // Below the object a child is held by the parent it was reached from.
    for (const T* each : going)
        for (const T* child : each->GetChildren())
            if (child->GetParent() != each && detachRefused(child)) return false;
    const std::unordered_set<const T*> distinct(going.begin(), going.end());
    const auto listed = std::count_if(list.begin(), list.end(), [&](const T* each) { return distinct.contains(each); });
    if (distinct.size() == going.size() && static_cast<std::size_t>(listed) == going.size()) return true;
    SetMessage(corruptedMessage);
    return false;
}

// Tasks and requirements leave the project children first, each detached from its parent; all of
// them or, refused, none.
template <class T>
bool DeleteFromHierarchy(OwningList<T>& list, T* object, int corruptedMessage) {
    if (!CanDeleteFromHierarchy(list, static_cast<const T*>(object), corruptedMessage)) return false;
    for (T* each : PostOrder(*object)) {
        each->MarkFileChanged();
        each->GetChildren().clear();
        if (T* parent = each->GetParent()) parent->RemoveChild(each);
        list.Delete(each);
    }
    return true;
}

}  // namespace

void CApplicationKav::InsertTaskTree(CTaskKav* callerTree, CTaskKav* task) {
    // Each task is named before those below it, as a name taken is not free for the next one.
    // From a list, as a copy may be deeper than the stack, and each pass once over the tasks:
    // renaming the calls and references per task would go over the tasks below it every time.
    const std::vector<CTaskKav*> inserted = PreOrder(*task);
    std::vector<std::string> oldNames;
    oldNames.reserve(inserted.size());
    MainFileTaskNames names(*this);
    for (CTaskKav* each : inserted) {
        oldNames.push_back(each->GetName());
        each->SetName(names.MakeUnique(each->GetName()));
        each->SetFile(GetMainFile());
        tasks_.Add(each);
        names.Count(*each);
    }
    if (callerTree) {
        const std::unordered_set<const CTaskKav*> renamed(inserted.begin(), inserted.end());
        for (CTaskKav* caller : PreOrder(*callerTree))
            for (CTaskStep* step : caller->GetSteps())
                if (renamed.contains(step->GetSubTask())) step->RenameSubtaskCall(step->GetSubTask());
    }
    FollowTaskRenames(inserted, oldNames);
}

void CApplicationKav::InsertWindowTree(CWindowKav* top) {
    // From a list, as windows may nest deeper than the stack.
    for (CWindowKav* window : PreOrder(*top)) {
        window->SetName(windows_.MakeUniqueName(window->GetName()));
        window->SetFile(GetMainFile());
        windows_.Add(window);
    }
}

bool CApplicationKav::CanDeleteTask(const CTaskKav* task) const { return CanDeleteFromHierarchy(tasks_, task, 41036); }

bool CApplicationKav::DeleteTask(CTaskKav* task) { return DeleteFromHierarchy(tasks_, task, 41036); }

bool CApplicationKav::CanDeleteRequirement(const CRequirement* requirement) const {
    return CanDeleteFromHierarchy(requirements_, requirement, 41162);
}

bool CApplicationKav::DeleteRequirement(CRequirement* requirement) {
    return DeleteFromHierarchy(requirements_, requirement, 41162);
}

bool CApplicationKav::MoveObjectsToFile(const CFileKav* from, CFileKav* to) {
    if (!from) return false;
    // With no target the objects belong to no file: the entry they named may go.
    const std::string toId = to ? to->GetID() : std::string();
    // Both files change.
    auto rehome = [&](CKavroObj* object) {
        object->MarkFileChanged();
        object->SetFile(to);
        object->SetFileId(toId);
        object->MarkFileChanged();
    };
    auto move = [&](CKavroObj* object) {
        if (object->GetFile() == from) rehome(object);
    };
    for (CConditionKav* condition : metaConditions_) move(condition);
    for (CAttributeKav* attribute : attributes_) move(attribute);
    for (CAttributeKav* field : stepFields_) move(field);
    for (CRequirement* requirement : requirements_) move(requirement);
    for (CDataSet* dataSet : dataSets_) {
        if (dataSet->GetFile() != from) continue;
        rehome(dataSet);
        // The set's contents go with it, whatever file they name themselves.
        for (CDataObj* contained : dataSet->GetContainedDataObjects()) rehome(contained);
    }
    for (CWindowKav* window = windows_.GetFirst(); window; window = windows_.GetNext()) move(window);
    for (CTaskKav* task : tasks_) move(task);
    for (CTestCase* testCase : testCases_) move(testCase);
    for (CTestScript* script : testScripts_) move(script);
    for (CGUIBuilder* builder : GetGuiBuilderDatabase()) {
        move(builder);
        for (CWindowClass* windowClass : builder->GetWindowClasses())
            if (windowClass->GetFileId() == from->GetID()) windowClass->SetFileId(toId);
    }
    return true;
}
