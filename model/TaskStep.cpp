/*
 * Implements the task step: setters that keep the stored ID texts naming the referenced objects,
 * the blank test, cloning by flags, and the flow part of step equality. Sub-task call data lives
 * in a Call record that is only made when a value other than the usual one is stored.
 */
#include "model/TaskStep.h"

#include <algorithm>

#include "model/CloneFlags.h"
#include "model/DataSet.h"
#include "model/TaskKav.h"
#include "model/TransitionKav.h"

CTaskStep::CTaskStep(std::string name, std::string event, std::string commands, std::string description,
                     std::string input, std::string expectedResult, CWindowKav* startWindow, CWindowKav* destWindow,
                     int delay, const OwningList<CAttributeKav>* attributeSource, int criticality,
                     std::string resultValue, int priority)
    : CStepKav(kStepTask, std::move(name), std::move(event), std::move(commands), std::move(description),
               std::move(input), std::move(expectedResult), startWindow, destWindow, delay, attributeSource,
               criticality, std::move(resultValue)),
      priority_(priority) {}

// Only a non-null transition resets the step's fields; clearing the transition leaves the current
// fields in place.
bool CTaskStep::SetTransition(CTransitionKav* transition) {
    if (transition) {
        Clear();
        CopyFieldsFrom(transition);
    }
    transition_ = transition;
    return StoreIdText(transitionId_, transition ? &transition->GetId() : nullptr);
}

// Storing a null task on a step with no Call record leaves that record unmade.
bool CTaskStep::SetSubTask(CTaskKav* task) {
    StoreCallValue(&Call::subTask, task);
    return StoreCallId(&Call::subTaskId, task ? &task->GetID() : nullptr);
}

bool CTaskStep::SetLoopDataSet(CDataSet* dataSet) {
    StoreCallValue(&Call::loopDataSet, dataSet);
    return StoreCallId(&Call::loopSetId, dataSet ? &dataSet->GetId() : nullptr);
}

bool CTaskStep::IsDefined() const {
    // Having a start window with no event counts as blank. For example, a step with a start
    // window, an empty event and nothing else is not defined.
    const bool blank = !GetSubTask() && (!GetStartWindow() || GetEvent().empty()) && GetCommands().empty() &&
                       GetDescription().empty() && GetConditions().empty() && GetActions().empty();
    return !blank;
}

CTaskStep* CTaskStep::Clone(int flags) const {
    // Windows and the attribute source are not passed here; the flags decide what
    // CopyStepPartsFrom brings over.
    auto* copy = new CTaskStep(GetName(), GetEvent(), GetCommands(), GetDescription(), GetInput(),
                               GetExpectedResult(), nullptr, nullptr, GetDelay(), nullptr, GetCriticality(),
                               GetResultValue(), priority_);
    copy->SetLoopMode(GetLoopMode());
    copy->SetLoopCount(GetLoopCountRef());
    copy->SetX(GetX());
    copy->SetY(GetY());
    copy->SetRow(GetRow());
    copy->SetColumn(GetColumn());
    copy->CopyStepPartsFrom(*this, flags);
    // When both text flags are set, the texts come from the current objects, because of the else.
    if (flags & kCloneTextsFromObjects) {
        if (const CTaskKav* subTask = GetSubTask()) copy->SetSubTaskId(subTask->GetID());
        if (transition_) copy->transitionId_ = transition_->GetId();
        if (const CDataSet* loopDataSet = GetLoopDataSet()) copy->SetLoopSetId(loopDataSet->GetId());
        for (const CTaskStep* successor : successors_) copy->GetSuccessorIds().push_back(successor->GetId());
    } else if (flags & kCloneTextsAsStored) {
        copy->SetSubTaskId(GetSubTaskId());
        copy->transitionId_ = transitionId_;
        copy->SetLoopSetId(GetLoopSetId());
        copy->successorIds_ = successorIds_;
    }
    // SetTransition on the copy also clears it and takes the transition's fields again, and the
    // setters rewrite the ID texts from the objects.
    if (flags & kCloneKeepReferences) {
        copy->SetSubTask(GetSubTask());
        copy->SetTransition(transition_);
        copy->SetLoopDataSet(GetLoopDataSet());
    }
    return copy;
}

bool CTaskStep::HasEqualFlowFields(const CTaskStep& other) const {
    if (priority_ != other.priority_ || GetLoopMode() != other.GetLoopMode() ||
        GetLoopCountRef() != other.GetLoopCountRef())
        return false;
    // This side is compared by its linked objects, and the other side by its ID texts, so an
    // object that has no reference matches an empty text.
    if ((transition_ ? transition_->GetId() : std::string()) != other.transitionId_.Get()) return false;
    if ((GetSubTask() ? GetSubTask()->GetID() : std::string()) != other.GetSubTaskId()) return false;
    if ((GetLoopDataSet() ? GetLoopDataSet()->GetId() : std::string()) != other.GetLoopSetId()) return false;
    // Linking a loaded project consumes the successor texts: a linked step has its successors.
    if (other.GetSuccessorIds().empty())
        return std::ranges::equal(successors_, other.successors_, {}, &CTaskStep::GetId, &CTaskStep::GetId);
    // For example, successors with IDs "a" and "b" match the texts "a","b" only in that order.
    return std::ranges::equal(successors_, other.GetSuccessorIds(), {}, &CTaskStep::GetId);
}
