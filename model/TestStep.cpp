/*
 * Builds test steps, links them to the task step they came from, reports the identifier of their
 * origin, and copies them by the model's clone flags. Linking a base step through SetSourceStep
 * also copies that step's fields onto the test step. This is why both the constructor and Clone
 * link the base step last.
 */
#include "model/TestStep.h"

#include "model/CloneFlags.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TransitionKav.h"

CTestStep::CTestStep(std::string name, std::string event, std::string commands, std::string description,
                     std::string input, std::string expectedResult, CWindowKav* startWindow, CWindowKav* destWindow,
                     int delay, int criticality, std::string resultValue, CTaskStep* baseStep, CTaskKav* task,
                     CTransitionKav* transition, std::string comment)
    : CStepKav(kStepTest, std::move(name), std::move(event), std::move(commands), std::move(description),
               std::move(input), std::move(expectedResult), startWindow, destWindow, delay, nullptr, criticality,
               std::move(resultValue)),
      task_(task),
      transition_(transition),
      comment_(std::move(comment)) {
    // This runs after the base constructor, so a base step's texts and windows replace those
    // passed in.
    SetSourceStep(baseStep);
}

// The copy has no task or transition yet; Clone sets them only when the references are kept.
CTestStep::CTestStep(const CTestStep& source, int flags)
    : CStepKav(source, flags), task_(nullptr), transition_(nullptr), comment_(source.comment_) {
    parameters_ = source.parameters_;
}

void CTestStep::SetSourceStep(CTaskStep* step) {
    // The fields are taken first and the pointer stored afterwards.
    CopyFieldsFrom(step);
    baseStep_ = step;
}

std::string CTestStep::GetSourceStepId() const {
    // A base step wins over a transition; when there is neither, the text is empty.
    if (baseStep_) return baseStep_->GetId();
    if (transition_) return transition_->GetId();
    return {};
}

// The field values are copied too: an undo snapshot is such a copy, and the values are part of
// what the project file keeps of a test step.
CTestStep* CTestStep::Clone(int flags) const {
    auto* copy = new CTestStep(*this, flags);
    copy->CopyStepPartsFrom(*this, flags);
    if (flags & kCloneTextsFromObjects) {
        if (task_) copy->taskId_ = task_->GetID();
        // The copy's text stays empty when there is neither a base step nor a transition, instead
        // of being set to "".
        if (baseStep_ || transition_) copy->baseStepId_ = GetSourceStepId();
    } else if (flags & kCloneTextsAsStored) {
        copy->taskId_ = taskId_;
        copy->baseStepId_ = baseStepId_;
    }
    if (flags & kCloneKeepReferences) {
        copy->task_ = task_;
        // This goes through SetSourceStep, so the base step's fields are copied onto the copy
        // again, over the values copied above.
        copy->SetSourceStep(baseStep_);
        copy->transition_ = transition_;
    }
    for (const CTestStepBBInfo* info : bbInfos_) copy->bbInfos_.Add(info->Clone(flags));
    return copy;
}
