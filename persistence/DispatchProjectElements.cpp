// Dispatch of the project header's children, requirements and tasks with their steps.
#include "model/ApplicationKav.h"
#include "model/FileKav.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "persistence/ElementDispatch.h"
#include "platform/MessageBuffer.h"

namespace {

// Message numbers for the elements refused below, passed to SetMessage, Fail or
// FailAsStructureError.
constexpr int kAttributeOfAtomicStep = 44876;  // [W0876]
constexpr int kStepFieldOfSubTaskStep = 44877;  // [W0877]
constexpr int kMisplacedAction = 44890;        // [W0890]
constexpr int kMisplacedArgument = 44891;      // [W0891]
constexpr int kMisplacedAttribute = 44892;     // [W0892]
constexpr int kMisplacedCondition = 44893;     // [W0893]
constexpr int kMisplacedConnection = 44894;    // [W0894]
constexpr int kMisplacedFile = 44895;          // [W0895]
constexpr int kMisplacedRequirement = 44898;   // [W0898]
constexpr int kMisplacedTask = 44900;          // [W0900]
constexpr int kMisplacedTaskRequirement = 44901;  // [W0901]
constexpr int kMisplacedTaskStep = 44902;      // [W0902]
constexpr int kMisplacedStepField = 44907;     // [W0907]
constexpr int kDuplicateTaskId = 45052;        // [W1052]

}  // namespace

// The entry is read before its place is checked. A failed read returns false without a message
// from here; a misplaced FILE fails with kMisplacedFile only after a successful read.
bool ElementDispatch::FileEntry() {
    std::unique_ptr<CFileKav> entry = reader_.ReadFileEntry();
    if (!entry) return false;
    if (!Under("PROJECT")) return Fail(kMisplacedFile);
    // While a file is being read, the entry's ID goes into that file's list of used IDs. release
    // then hands the entry to the project's file list.
    if (CFileKav* including = reader_.CurrentFile()) including->UsedFileIds().push_back(entry->GetID());
    project_.GetFiles().Add(entry.release());
    return true;
}

bool ElementDispatch::Condition() {
    std::unique_ptr<CConditionKav> condition = reader_.ReadCondition();
    if (!condition) return false;
    // Inside a data effect, the condition goes straight to the effect, and the effect's answer
    // becomes the dispatch result.
    if (CDataEffect* effect = Under("DATAEFFECT", current_.effect)) return effect->SetCondition(condition.release());
    // The branches are tried in a fixed order: step, then project, then transition, and the first
    // non-null Under wins. With none, list stays null, and Append gets kMisplacedCondition.
    OwningList<CConditionKav>* list = nullptr;
    if (CTaskStep* step = Under("TASKSTEP", current_.taskStep))
        list = &step->GetConditions();
    else if (Under("PROJECT"))
        list = &project_.GetMetaConditions();
    else if (CTransitionKav* transition = Under("TRANS", current_.transition))
        list = &transition->GetConditions();
    return Append(std::move(condition), list, kMisplacedCondition);
}

// A step that calls a sub-task carries the values of the sub-task's parameters; any other step
// the values of the user-defined step fields.
bool ElementDispatch::Attribute() {
    std::unique_ptr<CAttributeKav> attribute = reader_.ReadAttribute();
    if (!attribute) return false;
    if (CDataEffect* effect = Under("DATAEFFECT", current_.effect)) return effect->SetAttribute(attribute.release());
    OwningList<CAttributeKav>* list = nullptr;
    // The order is window, project, data set, task, task step, BB info. Inside a TASK the
    // attribute becomes one of the task's parameters.
    if (CWindowKav* window = Under("WND", current_.window)) {
        list = &window->GetAttributes();
    } else if (Under("PROJECT")) {
        list = &project_.GetAttributes();
    } else if (CDataSet* dataSet = Under("DATASET", current_.dataSet)) {
        list = &dataSet->GetAttributes();
    } else if (CTaskKav* task = Under("TASK", current_.task)) {
        list = &task->GetParameters();
    } else if (CTaskStep* step = Under("TASKSTEP", current_.taskStep)) {
        // An empty sub-task ID marks an atomic step. Its attribute is refused with the step's ID
        // in the message.
        if (step->GetSubTaskId().empty()) {
            SetMessage(kAttributeOfAtomicStep, step->GetId());
            return false;
        }
        list = &step->GetAttributes();
    } else if (CTestStepBBInfo* info = Under("BB_INFO", current_.bbInfo)) {
        list = &info->GetAttributes();
    }
    return Append(std::move(attribute), list, kMisplacedAttribute);
}

bool ElementDispatch::StepField() {
    std::unique_ptr<CAttributeKav> field = reader_.ReadStepField();
    if (!field) return false;
    OwningList<CAttributeKav>* list = nullptr;
    if (CTransitionKav* transition = Under("TRANS", current_.transition)) {
        list = &transition->GetAttributes();
    } else if (CTaskStep* step = Under("TASKSTEP", current_.taskStep)) {
        // This mirrors Attribute: a step that calls a sub-task takes no step fields, and the
        // step's ID goes into the message.
        if (!step->GetSubTaskId().empty()) {
            SetMessage(kStepFieldOfSubTaskStep, step->GetId());
            return false;
        }
        list = &step->GetAttributes();
    } else if (CTestStep* testStep = Under("TESTSTEP", current_.testStep)) {
        list = &testStep->GetAttributes();
    } else if (Under("PROJECT")) {
        list = &project_.GetStepFields();
    }
    return Append(std::move(field), list, kMisplacedStepField);
}

// Only a requirement under KAVRO_DATA gets a list. Anywhere else the read requirement reaches
// Append with a null list and kMisplacedRequirement.
bool ElementDispatch::Requirement() {
    return Append(reader_.ReadRequirement(), Under("KAVRO_DATA") ? &project_.GetRequirements() : nullptr,
                  kMisplacedRequirement);
}

// The set of task IDs is rebuilt from the project's tasks only when a different project is asked
// for. After that, Task keeps it current by inserting each new ID, so reading fifty tasks into one
// project scans its tasks once.
std::unordered_set<std::string>& CXMLDataManager::TaskIdsOf(CApplicationKav& project) {
    if (taskIdsProject_ != &project) {
        taskIds_.clear();
        for (const CTaskKav* task : project.GetTasks()) taskIds_.insert(task->GetID());
        taskIdsProject_ = &project;
    }
    return taskIds_;
}

// A task's identifier is looked up once more only to refuse a second task of it: every
// reference to the task would be ambiguous.
bool ElementDispatch::Task() {
    // Placement is checked before the task is read, and a misplaced task counts as a structure
    // error.
    if (!Under("KAVRO_DATA")) return FailAsStructureError(kMisplacedTask);
    std::unique_ptr<CTaskKav> task = reader_.ReadTask();
    if (!task) return false;
    // insert's second member is false when the ID is already present, either from the project's
    // tasks or from a task read earlier. The refused task is destroyed with its unique_ptr.
    if (!reader_.TaskIdsOf(project_).insert(task->GetID()).second) {
        SetMessage(kDuplicateTaskId, task->GetID());
        return false;
    }
    // The added task becomes current_.task, so the steps and requirement references that follow
    // attach to it.
    return (current_.task = project_.GetTasks().Add(task.release())) != nullptr;
}

bool ElementDispatch::TaskStep() {
    CTaskKav* task = Under("TASK", current_.task);
    // current_.taskStep takes Append's result. A null result both fails the dispatch and leaves no
    // current step for the conditions, actions and connections that follow.
    return (current_.taskStep = Append(reader_.ReadTaskStep(), task ? &task->GetSteps() : nullptr,
                                       kMisplacedTaskStep)) != nullptr;
}

bool ElementDispatch::Action() {
    OwningList<CActionKav>* list = nullptr;
    if (CTransitionKav* transition = Under("TRANS", current_.transition))
        list = &transition->GetActions();
    else if (CTaskStep* step = Under("TASKSTEP", current_.taskStep))
        list = &step->GetActions();
    // Transitions are tried before steps. The action becomes current_.action, which Argument looks
    // for.
    return (current_.action = Append(reader_.ReadAction(), list, kMisplacedAction)) != nullptr;
}

bool ElementDispatch::Argument() {
    CActionKav* action = Under("ACT", current_.action);
    return Append(reader_.ReadArgument(), action ? &action->GetArguments() : nullptr, kMisplacedArgument) != nullptr;
}

bool ElementDispatch::Connection() {
    // An empty successor ID counts as a failed read and returns false before the placement check.
    const std::string successorId = reader_.ReadConnection();
    if (successorId.empty()) return false;
    CTaskStep* step = Under("TASKSTEP", current_.taskStep);
    if (!step) return Fail(kMisplacedConnection);
    step->GetSuccessorIds().push_back(successorId);
    return true;
}

bool ElementDispatch::TaskRequirement() {
    const std::string requirementId = reader_.ReadTaskRequirement();
    if (requirementId.empty()) return false;
    CTaskKav* task = Under("TASK", current_.task);
    // A misplaced requirement reference is a structure error, while a misplaced connection goes
    // through plain Fail.
    if (!task) return FailAsStructureError(kMisplacedTaskRequirement);
    task->GetRequirementIds().push_back(requirementId);
    return true;
}
