#pragma once
// Links requirements to their parents as CRequirement::AddChild does, a link that would close a
// cycle refused with its message, without a walk up the tree for every link: each tree is known
// by a representative (its sets merged as trees are linked, paths halved on the way). That holds
// while only tops of trees are linked; a requirement that leaves a parent splits its tree, which
// the sets cannot follow, so they start anew from the trees as they are then.
#include <unordered_map>

class CRequirement;

class RequirementLinker {
public:
    // AddChild's answer.
    bool Link(CRequirement& parent, CRequirement& child);

private:
    CRequirement* Representative(CRequirement* node);

    // Each tracked requirement's step towards its representative; a representative is its own.
    std::unordered_map<CRequirement*, CRequirement*> towards_;
};
