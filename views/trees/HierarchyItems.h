#pragma once
// Tree items for a hierarchy of the model, which may nest deeper than the thread's stack: a
// captured program's windows.
#include <vector>

#include "model/PreOrder.h"
#include "views/trees/ItemTree.h"

// Makes the items of the top and of every node below it, each by `append(node, parentItem)`
// below its parent's item, in the order of a walk that visits a node before its children; below
// a node whose item `append` could not make (kNoItem) nothing is made. Each node made is finished
// by `finish(node, item)` once the items below it are made and finished, as a walk with a call
// per level would. The top's item, or kNoItem.
template <class Node, class Append, class Finish>
int AppendHierarchyItems(Node& top, int parent, Append append, Finish finish) {
    // The items of the nodes made and not yet finished, the nearest last.
    std::vector<int> open;
    int topItem = kNoItem;
    VisitHierarchy(
        top,
        [&](Node& node) {
            const int item = append(node, open.empty() ? parent : open.back());
            if (&node == &top) topItem = item;
            if (item == kNoItem) return Visit::NoChildren;
            open.push_back(item);
            return Visit::Children;
        },
        [&](Node& node) {
            finish(node, open.back());
            open.pop_back();
            return true;
        });
    return topItem;
}
