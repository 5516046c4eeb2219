// Deep equality and copies of tasks.
#include "model/CloneFlags.h"
#include "model/DataSet.h"
#include "model/ModelEquality.h"
#include "model/PreOrder.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"

bool CTaskKav::IsEqual(const CKavroObj* object) const {
    if (!CKavroObj::IsEqual(object)) return false;
    const auto& other = static_cast<const CTaskKav&>(*object);
    if (type_ != other.type_ || name_ != other.name_) return false;
    if (testGoal_ != other.testGoal_ || testLevel_ != other.testLevel_ || testType_ != other.testType_ ||
        configuration_ != other.configuration_ || precondition_ != other.precondition_ ||
        description_ != other.description_ || postcondition_ != other.postcondition_ || docPath_ != other.docPath_)
        return false;
    // The other task's reference is its stored text, while this task's is the live object's ID; no
    // data set gives an empty text, which matches an empty stored text.
    if ((dataSet_ ? dataSet_->GetId() : std::string()) != other.dataSetId_) return false;
    if ((startStep_ ? startStep_->GetId() : std::string()) != other.startId_) return false;
    if (!ListsEqual(steps_, other.steps_, [](const CTaskStep& a, const CTaskStep& b) { return a.IsEqual(&b); }))
        return false;
    if (!AttributeListsEqual(parameters_, other.parameters_)) return false;
    if (requirements_.size() != other.requirements_.size()) return false;
    // Requirements match position by position against the other's identifier texts, so their order
    // matters.
    for (size_t i = 0; i < requirements_.size() && i < other.requirementIds_.size(); ++i)
        if (requirements_[i]->GetUniqueId() != other.requirementIds_[i]) return false;
    return true;
}

CTaskKav* CTaskKav::Clone(int flags) const {
    if (!(flags & kCloneChildren)) return CloneOwn(flags);
    // From a list, as the hierarchy may nest deeper than the stack.
    return CopyHierarchy(*this, [flags](const CTaskKav& task) { return task.CloneOwn(flags); });
}

CTaskKav* CTaskKav::CloneOwn(int flags) const {
    auto* copy = new CTaskKav(name_, type_, testGoal_, testLevel_, testType_, configuration_, precondition_,
                              description_, postcondition_, docPath_);
    copy->quVornakTask_ = quVornakTask_;
    // Otherwise the copy keeps the fresh ID its constructor made and no load errors.
    if (flags & kCloneKeepId) {
        copy->id_ = id_;
        copy->loadErrors_ = loadErrors_;
    }
    copy->TakeFileFromClone(*this, flags);
    // Texts from objects win when both text flags are set; a null reference leaves its text empty.
    if (flags & kCloneTextsFromObjects) {
        if (parent_) copy->parentId_ = parent_->id_;
        if (startStep_) copy->startId_ = startStep_->GetId();
        if (dataSet_) copy->dataSetId_ = dataSet_->GetId();
    } else if (flags & kCloneTextsAsStored) {
        // Stored texts are copied as they are, whether or not they still name an object.
        copy->parentId_ = parentId_;
        copy->startId_ = startId_;
        copy->dataSetId_ = dataSetId_;
        copy->requirementIds_ = requirementIds_;
    }
    for (const CAttributeKav* parameter : parameters_) copy->parameters_.Add(parameter->Clone(flags));
    for (const CTaskStep* step : steps_) copy->steps_.Add(step->Clone(flags));
    // The copy points to the same requirement objects, and only with kCloneKeepReferences.
    for (CRequirement* requirement : requirements_) {
        if (flags & kCloneKeepReferences) copy->requirements_.push_back(requirement);
        if (flags & kCloneTextsFromObjects) copy->requirementIds_.push_back(requirement->GetUniqueId());
    }
    // Folders get no data set, start step or connections. SetDataSet and SetStartStep rewrite the
    // ID texts set above from the copy's own objects.
    if ((flags & kCloneKeepReferences) && !IsFolder()) {
        copy->SetDataSet(dataSet_);
        // The copy's steps were appended in the original's order, so index i maps to index i; a
        // start step outside the list gives no start step.
        if (int start = steps_.IndexOf(startStep_); start >= 0) copy->SetStartStep(copy->steps_[start]);
        // Connections are rebuilt by index with ConnectSteps: original step 0 → 2 links copy step
        // 0 → 2, and successors outside the list are skipped.
        for (size_t i = 0; i < steps_.size(); ++i)
            for (const CTaskStep* successor : steps_[i]->GetSuccessors())
                if (int target = steps_.IndexOf(successor); target >= 0)
                    copy->ConnectSteps(copy->steps_[i], copy->steps_[target]);
    }
    return copy;
}
