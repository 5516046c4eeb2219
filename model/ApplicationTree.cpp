// The application root's insertion and deletion of object trees, and the re-homing of a
// project file's objects.
#include <unordered_set>
#include <vector>

#include "model/ApplicationKav.h"
#include "model/ApplicationNames.h"
#include "model/GUIBuilderList.h"
#include "model/PreOrder.h"
#include "model/WindowKav.h"
#include "platform/MessageBuffer.h"

namespace {

// Tasks and requirements leave the project children first, each detached from its parent.
template <class T>
bool DeleteFromHierarchy(OwningList<T>& list, T* object, int corruptedMessage) {
    if (!object) {
        SetMessage(corruptedMessage);
        return false;
    }
    // Reversed, a walk that takes the last child first gives each object after everything below it,
    // the first child's objects first; a list of its own, as a hierarchy may be deeper than the stack.
    std::vector<T*> walk;
    for (std::vector<T*> waiting{object}; !waiting.empty();) {
        T* each = waiting.back();
        waiting.pop_back();
        walk.push_back(each);
        waiting.insert(waiting.end(), each->GetChildren().begin(), each->GetChildren().end());
    }
    for (auto each = walk.rbegin(); each != walk.rend(); ++each) {
        (*each)->MarkFileChanged();
        (*each)->GetChildren().clear();
        if (T* parent = (*each)->GetParent(); parent && !parent->RemoveChild(*each)) return false;
        if (!list.Delete(*each)) {
            SetMessage(corruptedMessage);
            return false;
        }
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

bool CApplicationKav::DeleteTask(CTaskKav* task) { return DeleteFromHierarchy(tasks_, task, 41036); }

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
