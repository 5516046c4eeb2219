#pragma once
// Tree items for a hierarchy of the model, which may nest deeper than the thread's stack: a
// captured program's windows.
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/PreOrder.h"
#include "views/trees/ItemTree.h"

// Makes the items of the top and of every node below it, each by `append(node, parentItem)`
// below its parent's item, in the order of a walk that visits a node before its children; below
// a node whose item `append` could not make (kNoItem) nothing is made. Then `finish(node, item)`
// for each node made, after those below it, as a walk that finishes a node after its children
// would. The top's item, or kNoItem.
template <class Node, class Append, class Finish>
int AppendHierarchyItems(Node& top, int parent, Append append, Finish finish) {
    std::unordered_map<const Node*, int> items;
    std::vector<std::pair<Node*, int>> made;
    for (Node* node : PreOrder(top)) {
        int above = parent;
        if (node != &top) {
            const auto parentItem = items.find(node->GetParent());
            if (parentItem == items.end()) continue;
            above = parentItem->second;
        }
        const int item = append(*node, above);
        if (item == kNoItem) continue;
        items.emplace(node, item);
        made.emplace_back(node, item);
    }
    for (auto each = made.rbegin(); each != made.rend(); ++each) finish(*each->first, each->second);
    return made.empty() || made.front().first != &top ? kNoItem : made.front().second;
}
