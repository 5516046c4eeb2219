// Tasks with their parameters, steps and covered requirements; steps with their field values,
// conditions, actions and connections.
#include <memory>

#include "model/ActionCatalogue.h"
#include "model/ActionKav.h"
#include "model/DataSet.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"

namespace {

// Each message number is handed to RequiredAttribute with the attribute it demands; a reader that
// gets back an empty identifier gives no object (null), while the connection and requirement
// readers pass the empty text on.
constexpr int kMissingActionId = 44829;          // [W0829]
constexpr int kMissingDestStepId = 44833;        // [W0833]
constexpr int kMissingTaskId = 44839;            // [W0839]
constexpr int kMissingRequirementRef = 44841;    // [W0841]
constexpr int kMissingTaskStepId = 44842;        // [W0842]
constexpr int kIllegalTaskName = 45128;          // [W1128]

// Files before this version told plain tasks from building blocks by OwnScript.
constexpr std::string_view kFirstVersionWithTaskTypes = "11.3";

// Each default serves both as the reader's fallback for an absent attribute and as the writer's
// default argument, so ReadTaskStep and WriteTaskStep agree on what a step without Priority,
// LoopMode or LoopCount holds.
constexpr int kDefaultPriority = 1;
constexpr int kDefaultLoopMode = 0;
constexpr std::string_view kDefaultLoopCount = "1";

}  // namespace

std::unique_ptr<CTaskKav> CXMLDataManager::ReadTask() {
    // No identifier, no task: the element is dropped and the caller gets null before any other
    // attribute is read.
    const std::string id = RequiredAttribute("ID", kMissingTaskId);
    if (id.empty()) return nullptr;
    const std::string name = GetAttribute("Name", "");
    // The type falls back to a folder when absent; in files older than the first version with
    // types it is set again below from OwnScript, 1 giving a plain task and anything else a
    // building block.
    auto task = MakeWithFileId<CTaskKav>(name, GetAttributeInt("Type", kTaskFolder), GetAttribute("TestGoal", ""),
                                           GetAttribute("TestLevel", ""), GetAttribute("TestType", ""),
                                           GetAttribute("Config", ""), GetAttribute("PreCnd", ""),
                                           GetAttribute("Descr", ""), GetAttribute("PostCnd", ""),
                                           GetAttribute("DocPath", ""));
    // A plain text comparison, as everywhere: a version "9.x" counts as newer than "11.3".
    if (versionText_ < kFirstVersionWithTaskTypes)
        task->SetType(GetAttributeBool("OwnScript", 0) == 1 ? kTaskPlain : kTaskBuildingBlock);
    // The name is checked against the final type.
    if (!task->SetName(name)) {
        // SetName refused the name and left its reason in the global message buffer; the reason is
        // copied out before SetMessage reports the finding under the task's identifier, and the
        // task is dropped.
        const std::string reason = GetGlobalMessageBuffer();
        SetMessage(kIllegalTaskName, id, reason);
        return nullptr;
    }
    task->SetQuVornakTask(GetAttributeBool("QuVornakTask", 0));
    task->SetID(id);
    // Parent, start step and data set stay identifier texts here; RelationBuilder's LinkTask
    // resolves them once every element is read, and WriteTask writes them back from the links, not
    // from these texts.
    task->SetParentId(GetAttribute("ParentID", ""));
    task->SetStartId(GetAttribute("StartID", ""));
    task->SetDataSetId(GetAttribute("DataSetID", ""));
    task->SetFileId(CurrentFileId());
    return task;
}

std::unique_ptr<CTaskStep> CXMLDataManager::ReadTaskStep() {
    const std::string id = RequiredAttribute("ID", kMissingTaskStepId);
    if (id.empty()) return nullptr;
    StepFields f = ReadStepFields();
    // Every link of the step is left unset here; the identifiers read next are resolved by
    // LinkTaskStep, which clears any it cannot find, so the next save writes no attribute for
    // them.
    auto step = MakeWithFileId<CTaskStep>(std::move(f.name), std::move(f.event), std::move(f.commands),
                                            std::move(f.description), std::move(f.input), std::move(f.expectedResult),
                                            nullptr, nullptr, f.delay, nullptr, f.criticality,
                                            std::move(f.resultValue), GetAttributeInt("Priority", kDefaultPriority));
    step->SetId(id);
    step->SetStartWndId(GetAttribute("StartWndID", ""));
    step->SetDestWndId(GetAttribute("DestWndID", ""));
    step->SetSubTaskId(GetAttribute("SubTaskID", ""));
    step->SetTransitionId(GetAttribute("TransID", ""));
    step->SetLoopSetId(GetAttribute("LoopSetID", ""));
    step->SetLoopMode(GetAttributeInt("LoopMode", kDefaultLoopMode));
    // The loop count stays text, "1" when the attribute is absent.
    step->SetLoopCount(GetAttribute("LoopCount", kDefaultLoopCount));
    return step;
}

// The action is named after the catalogue's entry for its number, as every action is; a number
// the catalogue lacks keeps the name empty and is reported once, when the loaded project's
// actions are checked against the catalogue, which also names the arguments.
std::unique_ptr<CActionKav> CXMLDataManager::ReadAction() {
    const std::string id = RequiredAttribute("ID", kMissingActionId);
    if (id.empty()) return nullptr;
    // An absent ActionID gives number 0; the catalogue entry, when there is one, only lends its
    // name.
    const int number = GetAttributeInt("ActionID", 0);
    const CActionKav* entry = FindPredefinedAction(GetActionCatalogue(), number);
    auto action = MakeWithFileId<CActionKav>(number, entry ? entry->GetName() : std::string());
    action->SetId(id);
    return action;
}

std::unique_ptr<CArgumentKav> CXMLDataManager::ReadArgument() {
    // An argument keeps only its Value text, empty when absent.
    return std::make_unique<CArgumentKav>(0, GetAttribute("Value", ""));
}

// A connection yields only the destination step's identifier, which WriteTaskStep writes from each
// successor's GetId.
std::string CXMLDataManager::ReadConnection() { return RequiredAttribute("DestStepID", kMissingDestStepId); }

std::string CXMLDataManager::ReadTaskRequirement() { return RequiredAttribute("ReqID", kMissingRequirementRef); }

int CXMLDataManager::WriteTask(const CTaskKav& task) {
    CXMLInterface& xml = builder_;
    // When no element can be appended, nothing is written and 0 is returned; otherwise the task's
    // attributes come first, then its parameters, steps and requirements as children, and 1 is
    // returned whatever the children's writers report.
    if (!xml.AppendElement("TASK", "")) return 0;
    xml.SetStringAttribute("ID", task.GetID(), "");
    // A link is written as its target's identifier and an unset one as no attribute, the form
    // ReadTask reads back; a parent that is rootStandIn_ is written as fileRootId_.
    if (const CTaskKav* parent = task.GetParent())
        xml.SetStringAttribute("ParentID", parent == rootStandIn_ ? fileRootId_ : parent->GetID(), "");
    if (const CTaskStep* start = task.GetStartStep()) xml.SetStringAttribute("StartID", start->GetId(), "");
    if (const CDataSet* dataSet = task.GetDataSet()) xml.SetStringAttribute("DataSetID", dataSet->GetId(), "");
    xml.SetStringAttribute("Name", task.GetName(), "");
    xml.SetIntAttribute("Type", task.GetType(), kTaskFolder);
    xml.SetStringAttribute("TestGoal", task.GetTestGoal(), "");
    xml.SetStringAttribute("TestLevel", task.GetTestLevel(), "");
    xml.SetStringAttribute("TestType", task.GetTestType(), "");
    xml.SetStringAttribute("Config", task.GetConfiguration(), "");
    xml.SetStringAttribute("PreCnd", task.GetPrecondition(), "");
    xml.SetStringAttribute("Descr", task.GetDescription(), "");
    xml.SetStringAttribute("PostCnd", task.GetPostcondition(), "");
    xml.SetStringAttribute("DocPath", task.GetDocPath(), "");
    xml.SetBoolAttribute("QuVornakTask", task.IsQuVornakTask(), false);

    for (const CAttributeKav* parameter : task.GetParameters()) WriteAttribute(*parameter);
    for (const CTaskStep* step : task.GetSteps()) WriteTaskStep(*step);
    for (const CRequirement* requirement : task.GetRequirements())
        WriteOneAttributeChild("TASKREQ", "ReqID", requirement->GetUniqueId());
    return 1;
}

int CXMLDataManager::WriteTaskStep(const CTaskStep& step) {
    CXMLInterface& xml = builder_;
    // Entered here and left at the end, so the step's attributes and children land inside
    // TASKSTEP; when entering fails, nothing is written and 0 is returned.
    if (!EnterNewChild("TASKSTEP")) return 0;
    xml.SetStringAttribute("ID", step.GetId(), "");
    if (const CWindowKav* start = step.GetStartWindow()) xml.SetStringAttribute("StartWndID", start->GetInternalID(), "");
    if (const CWindowKav* dest = step.GetDestWindow()) xml.SetStringAttribute("DestWndID", dest->GetInternalID(), "");
    if (const CTaskKav* subTask = step.GetSubTask()) xml.SetStringAttribute("SubTaskID", subTask->GetID(), "");
    if (const CTransitionKav* transition = step.GetTransition()) xml.SetStringAttribute("TransID", transition->GetId(), "");
    if (const CDataSet* loopSet = step.GetLoopDataSet()) xml.SetStringAttribute("LoopSetID", loopSet->GetId(), "");
    WriteStepFields(step);
    xml.SetIntAttribute("Priority", step.GetPriority(), kDefaultPriority);
    xml.SetIntAttribute("LoopMode", step.GetLoopMode(), kDefaultLoopMode);
    xml.SetStringAttribute("LoopCount", step.GetLoopCountRef(), kDefaultLoopCount);

    // A sub-task call carries the values of the sub-task's parameters; any other step the
    // values of the user-defined step fields.
    for (const CAttributeKav* attribute : step.GetAttributes())
        WriteAttributeElement(step.GetSubTask() ? "ATT" : "USR_FIELD", *attribute);
    for (const CConditionKav* condition : step.GetConditions()) WriteCondition(*condition);
    for (const CActionKav* action : step.GetActions()) WriteAction(*action);
    // Successors are written in list order, one CONNECT each, by identifier, the text
    // ReadConnection returns.
    for (const CTaskStep* successor : step.GetSuccessors()) WriteOneAttributeChild("CONNECT", "DestStepID", successor->GetId());
    xml.LeaveElement();
    return 1;
}

int CXMLDataManager::WriteAction(const CActionKav& action) {
    CXMLInterface& xml = builder_;
    // Only the number and the arguments are written, not the name: ReadAction names the action
    // again from the catalogue entry of its number, so the name follows the catalogue rather than
    // the file.
    if (!EnterNewChild("ACT")) return 0;
    xml.SetStringAttribute("ID", action.GetId(), "");
    xml.SetIntAttribute("ActionID", action.GetNumber(), 0);
    // Each argument becomes an ARG child whose Value ReadArgument reads back.
    for (const CArgumentKav* argument : action.GetArguments()) WriteOneAttributeChild("ARG", "Value", argument->GetValue());
    xml.LeaveElement();
    return 1;
}
