#include "import/RequirementLinker.h"

#include <vector>

#include "model/Requirement.h"

bool RequirementLinker::Link(CRequirement& parent, CRequirement& child) {
    if (child.GetParent()) {
        towards_.clear();
        return parent.AddChild(&child);
    }
    CRequirement* const top = Representative(&child);
    // The child is the top of its tree: the parent lies below it exactly when in its tree.
    if (Representative(&parent) == top) return parent.AddChild(&child);
    if (!parent.AddChildNoCycleCheck(&child)) return false;
    towards_[top] = Representative(&parent);
    return true;
}

CRequirement* RequirementLinker::Representative(CRequirement* node) {
    // A requirement not tracked yet belongs to the tree of its nearest tracked ancestor, else of
    // its top.
    std::vector<CRequirement*> untracked;
    CRequirement* at = node;
    while (!towards_.count(at)) {
        untracked.push_back(at);
        if (!at->GetParent()) {
            towards_[at] = at;
            untracked.pop_back();
            break;
        }
        at = at->GetParent();
    }
    // Up to the representative, halving the path.
    while (towards_[at] != at) {
        CRequirement*& step = towards_[at];
        step = towards_[step];
        at = step;
    }
    for (CRequirement* each : untracked) towards_[each] = at;
    return at;
}
