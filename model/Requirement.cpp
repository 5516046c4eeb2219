/*
 * Keeps a requirement's texts together with non-owning parent and child links, and keeps both
 * sides of each link in agreement. AddChild checks for a cycle and then hands over to
 * AddChildNoCycleCheck, which detaches the child from any former parent and appends it.
 * RemoveChild undoes a link. Clone copies one requirement, or with the children flag a whole
 * subtree through CopyHierarchy, using the same per-node copy. Refusals set a numbered message and
 * return false.
 */
#include "model/Requirement.h"

#include "model/CloneFlags.h"
#include "model/Hierarchy.h"
#include "model/ObjectNames.h"
#include "model/PreOrder.h"
#include "platform/MessageBuffer.h"
#include "platform/UniqueId.h"

CRequirement::CRequirement(const std::string& id, std::string title, std::string description, std::string docPath)
    : CKavroObj(kKindRequirement),
      uniqueId_(MakeUniqueId()),
      title_(std::move(title)),
      description_(std::move(description)),
      docPath_(std::move(docPath)) {
    SetID(id);
}

bool CRequirement::SetID(const std::string& id) {
    if (!CheckName(id, {44793, 44794, 50, 0})) return false;
    id_ = id;
    return true;
}

bool CRequirement::AddChild(CRequirement* child) {
    // The cycle walk is skipped for a child already under this requirement, so that case reaches
    // the duplicate message below instead.
    if (child && child->parent_ != this && WouldCloseCycle(this, child)) {
        SetMessage(44997);
        return false;
    }
    return AddChildNoCycleCheck(child);
}

bool CRequirement::AddChildNoCycleCheck(CRequirement* child) {
    if (!child) return false;
    if (child->parent_ == this) {  // the parent pointer agrees with the child list
        SetMessage(45058, child->id_, id_);
        return false;
    }
    // If the former parent cannot release the child, nothing is changed here.
    if (child->parent_ && !child->parent_->RemoveChild(child)) return false;
    children_.push_back(child);
    child->parent_ = this;
    return true;
}

bool CRequirement::RemoveChild(CRequirement* child) {
    // A null child is reported with an empty ID in the message.
    if (!child || !EraseChild(children_, child)) {
        SetMessage(44998, child ? child->id_ : std::string(), id_);
        return false;
    }
    child->parent_ = nullptr;
    return true;
}

bool CRequirement::IsEqual(const CKavroObj* object) const {
    if (!CKavroObj::IsEqual(object)) return false;
    // Reached only once the base comparison has succeeded.
    const auto& other = static_cast<const CRequirement&>(*object);
    return id_ == other.id_ && title_ == other.title_ && description_ == other.description_ &&
           docPath_ == other.docPath_;
}

CRequirement* CRequirement::Clone(int flags) const {
    // Copies one node only: the new requirement has no parent pointer and no children, whatever
    // the source had.
    const auto cloneOwn = [flags](const CRequirement& requirement) {
        auto* copy = new CRequirement(requirement.id_, requirement.title_, requirement.description_,
                                      requirement.docPath_);
        // The constructor gave the copy a fresh unique id; the flag puts the source's back.
        if (flags & kCloneKeepId) copy->uniqueId_ = requirement.uniqueId_;
        copy->TakeFileFromClone(requirement, flags);
        if (flags & kCloneTextsFromObjects) {
            // A source without a parent leaves the copy's parent id empty.
            if (requirement.parent_) copy->parentId_ = requirement.parent_->uniqueId_;
        } else if (flags & kCloneTextsAsStored) {
            copy->parentId_ = requirement.parentId_;
        }
        return copy;
    };
    if (!(flags & kCloneChildren)) return cloneOwn(*this);
    // From a list, as a file may nest requirements deeper than the stack.
    return CopyHierarchy(*this, cloneOwn);
}
