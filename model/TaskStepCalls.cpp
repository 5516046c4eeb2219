// How a task step follows the task it calls and forgets or replaces the objects it refers to.
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "platform/TextUtil.h"

namespace {

const char kTestObjectParameter[] = "S_TestObject";
const char kApplicationParameter[] = "S_Application";
const char kDescriptionParameter[] = "S_Description";

}  // namespace

// True only when the step calls a task that is a GUI building block. Otherwise the three attribute
// getters below return null, so every GUI block update in this file does nothing for ordinary
// calls.
bool CTaskStep::HasGuiBuildingBlock() const { return GetSubTask() && GetSubTask()->IsGuiBuildingBlock(); }

CAttributeKav* CTaskStep::GetTestObjectAttribute() const {
    return HasGuiBuildingBlock() ? FindAttribute(kTestObjectParameter, false) : nullptr;
}

CAttributeKav* CTaskStep::GetApplicationAttribute() const {
    return HasGuiBuildingBlock() ? FindAttribute(kApplicationParameter, false) : nullptr;
}

CAttributeKav* CTaskStep::GetDescriptionAttribute() const {
    return HasGuiBuildingBlock() ? FindAttribute(kDescriptionParameter, false) : nullptr;
}

CWindowKav* CTaskStep::GetTestObjectWindow() const {
    const CAttributeKav* testObject = GetTestObjectAttribute();
    // Without a test-object parameter, the step's own start window is used. Otherwise the
    // parameter value is looked up as a window identifier in the current application, and the
    // result is null when there is no current application or no match.
    if (!testObject) return GetStartWindow();
    return CurrentApplication ? CurrentApplication->GetWindowList().FindByID(testObject->GetValue()) : nullptr;
}

bool CTaskStep::UpdateGuiBuildingBlockStep(const CWindowKav* window) {
    const CAttributeKav* testObject = GetTestObjectAttribute();
    // The comparison is exact here, unlike the case-insensitive match in ReplaceWindow. False lets
    // the caller tell untouched steps apart.
    if (!window || !testObject || testObject->GetValue() != window->GetInternalID()) return false;
    TakeSmurfValues(*window);
    return true;
}

void CTaskStep::AimGuiBuildingBlock(const CWindowKav& window) {
    if (CAttributeKav* testObject = GetTestObjectAttribute()) testObject->SetValue(window.GetInternalID());
    if (CAttributeKav* application = GetApplicationAttribute()) {
        std::string value;
        // The application value is inherited: a button with an empty "application" value inside a
        // dialog whose value is "X" gives "X". When no ancestor has a value, the parameter is set
        // to "".
        for (const CWindowKav* each = &window; each && value.empty(); each = each->GetParent())
            value = each->GetSmurfValue("application");
        application->SetValue(value);
    }
    // The description comes from this window alone; it is not looked up in the parents.
    if (CAttributeKav* description = GetDescriptionAttribute()) description->SetValue(window.GetSmurfValue("description"));
}

bool CTaskStep::UpdateGuiBuildingBlockStep(const WindowsByInternalId& windows) {
    const CAttributeKav* testObject = GetTestObjectAttribute();
    if (!testObject) return false;
    // The parameter text must equal a key exactly; there is no case folding.
    const auto found = windows.find(testObject->GetValue());
    if (found == windows.end()) return false;
    TakeSmurfValues(*found->second);
    return true;
}

void CTaskStep::TakeSmurfValues(const CWindowKav& window) {
    // Unlike AimGuiBuildingBlock, the application value comes from the window alone, and an empty
    // value empties the parameter.
    if (CAttributeKav* application = GetApplicationAttribute())
        application->SetValue(window.GetSmurfValue("application"));
    if (CAttributeKav* description = GetDescriptionAttribute())
        description->SetValue(window.GetSmurfValue("description"));
}

bool CTaskStep::UpdateSubtaskParameters(const CTaskKav* task) {
    if (!task || GetSubTask() != task) return false;
    OwningList<CAttributeKav> parameters;
    // The new list follows the task's definition order, with one clone per definition. A step
    // attribute matched by name, or failing that by the definition's note, gives its id and value
    // to the clone. Attributes that match no definition are dropped.
    for (const CAttributeKav* definition : task->GetParameters()) {
        CAttributeKav* parameter = parameters.Add(definition->Clone(0));
        const CAttributeKav* current = FindAttribute(definition->GetName(), false);
        if (!current && !definition->GetNote().empty()) current = FindAttribute(definition->GetNote(), false);
        if (current) {
            parameter->SetId(current->GetId());
            parameter->SetValue(current->GetValue());
        }
    }
    // The lookups above read the old attributes, which is why the new list is built apart and
    // moved in only here.
    GetAttributes() = std::move(parameters);
    return true;
}

bool CTaskStep::ReplaceSubtask(const TaskReplacements& replacements) {
    if (!GetSubTask()) return false;
    const auto found = replacements.find(GetSubTask());
    if (found == replacements.end()) return false;
    // A task mapped to null stops being called, but the step keeps its name and parameters,
    // because UpdateSubtaskParameters returns at once for null. The result is true whenever the
    // called task appears in the map.
    CTaskKav* newTask = found->second;
    SetSubTask(newTask);
    if (newTask) SetName(newTask->GetName());
    UpdateSubtaskParameters(newTask);
    return true;
}

bool CTaskStep::RenameSubtaskCall(const CTaskKav* task) {
    // Only a step that calls this very task and whose name differs is renamed.
    if (!task || GetSubTask() != task || GetName() == task->GetName()) return false;
    return SetName(task->GetName());
}

bool CTaskStep::ReplaceWindow(CWindowKav* newWindow, const CWindowKav* oldWindow) {
    if (!oldWindow) return false;
    if (CAttributeKav* testObject = GetTestObjectAttribute();
        testObject && EqualsNoCase(testObject->GetValue(), oldWindow->GetInternalID())) {
        testObject->SetValue(newWindow ? newWindow->GetInternalID() : std::string());
        return true;
    }
    bool replaced = false;
    if (GetStartWindow() == oldWindow) replaced = SetStartWindow(newWindow);
    // When both windows match, the result of setting the destination decides the return value.
    if (GetDestWindow() == oldWindow) replaced = SetDestWindow(newWindow);
    return replaced;
}

bool CTaskStep::FollowTransition(const CTransitionKav* transition) {
    // Only the transition this step performs counts, and its fields are copied onto the step
    // again.
    if (!transition || transition_ != transition) return false;
    CopyFieldsFrom(transition);
    return true;
}

bool CTaskStep::ForgetCallOf(const std::unordered_set<const CTaskKav*>& tasks) {
    CTaskKav* called = GetSubTask();
    // Only the sub-task argument is passed, so RemoveReferences clears the call and the step takes
    // the project's step fields.
    return called && tasks.count(called) && RemoveReferences(nullptr, nullptr, called, nullptr);
}

bool CTaskStep::ReplaceTransition(const TransitionReplacements& replacements) {
    // A step without a transition returns false without a lookup. A transition mapped to null is
    // forgotten, so the step falls back to the project's fields.
    const auto found = transition_ ? replacements.find(transition_) : replacements.end();
    if (found == replacements.end()) return false;
    if (found->second)
        SetTransition(found->second);
    else
        ForgetTransition();
    return true;
}

// A loaded step that performs a transition has no fields of its own, and one that performs none
// has the project's: without the transition it takes them at once, as a reopened project
// would give them.
void CTaskStep::ForgetTransition() {
    SetTransition(nullptr);
    TakeProjectStepFields();
}

void CTaskStep::TakeProjectStepFields() {
    // Without a current application, every attribute is deleted and the step has no fields.
    if (CurrentApplication) SetAttributes(CurrentApplication->GetStepFields());
    else GetAttributes().DeleteAll();
}

bool CTaskStep::RemoveReferences(const CWindowKav* window, const CTransitionKav* transition,
                                 const CTaskKav* subTask, const CDataSet* dataSet) {
    // Only the first non-null argument among window, transition, sub-task and data set is checked.
    // When a step loses its start window, a transition it performs is forgotten too. When both
    // windows match, the result of clearing the destination is returned.
    if (window) {
        bool changed = false;
        if (GetStartWindow() == window) {
            SetStartWindow(nullptr);
            if (transition_) ForgetTransition();
            changed = true;
        }
        if (GetDestWindow() == window) changed = SetDestWindow(nullptr);
        return changed;
    }
    if (transition) {
        if (transition_ != transition) return false;
        ForgetTransition();
        return true;
    }
    if (subTask) {
        if (GetSubTask() != subTask) return false;
        SetSubTask(nullptr);
        TakeProjectStepFields();
        return true;
    }
    if (dataSet && GetLoopDataSet() == dataSet) {
        SetLoopDataSet(nullptr);
        // The loop mode goes back to 0 together with the data set.
        SetLoopMode(0);
        return true;
    }
    return false;
}
