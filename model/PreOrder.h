#pragma once
#include <algorithm>
#include <unordered_map>
#include <vector>

// Walks of a hierarchy with a stack of their own, as a hierarchy may be deeper than the thread's
// stack. A walk hands out the nodes as const as the top it was given.

namespace walk_detail {

// Each node the walk takes before its children, the children taken from the first one on or,
// when `lastChildFirst`, from the last one back.
template <class Node, class Takes>
std::vector<Node*> NodesBeforeChildren(Node& top, Takes takes, bool lastChildFirst) {
    std::vector<Node*> order;
    std::vector<Node*> waiting{&top};
    while (!waiting.empty()) {
        Node* node = waiting.back();
        waiting.pop_back();
        order.push_back(node);
        const auto& children = node->GetChildren();
        const auto pushTaken = [&](auto* child) {
            if (takes(*child)) waiting.push_back(child);
        };
        if (lastChildFirst)
            std::for_each(children.begin(), children.end(), pushTaken);
        else
            std::for_each(children.rbegin(), children.rend(), pushTaken);
    }
    return order;
}

}  // namespace walk_detail

// The node and the nodes below it that the walk takes, in the order of a walk that visits a node
// before its children.
template <class Node, class Takes>
std::vector<Node*> PreOrder(Node& top, Takes takes) {
    return walk_detail::NodesBeforeChildren(top, takes, false);
}

template <class Node>
std::vector<Node*> PreOrder(Node& top) {
    return PreOrder(top, [](const Node&) { return true; });
}

// The node alone, or the node and every node below it.
template <class Node>
std::vector<Node*> PreOrder(Node& top, bool below) {
    return PreOrder(top, [below](const Node&) { return below; });
}

// The node and the nodes below it in the order of a walk that visits a node after its children:
// the mirrored walk before the children, read backwards.
template <class Node>
std::vector<Node*> PostOrder(Node& top) {
    std::vector<Node*> order = walk_detail::NodesBeforeChildren(top, [](const Node&) { return true; }, true);
    std::reverse(order.begin(), order.end());
    return order;
}

// The nodes below the top, without it.
template <class Node>
std::vector<Node*> BelowTop(Node& top) {
    std::vector<Node*> order = PreOrder(top);
    order.erase(order.begin());
    return order;
}

// A copy of the top and of every node below it, each made alone by `copyOne` and given to its
// parent's copy in the order of the children. A copy its parent refuses is deleted, and nothing
// below it is copied.
template <class Node, class CopyOne>
Node* CopyHierarchy(const Node& top, CopyOne copyOne) {
    Node* copy = copyOne(top);
    std::unordered_map<const Node*, Node*> copies{{&top, copy}};
    for (const Node* node : BelowTop(top)) {
        const auto parentCopy = copies.find(node->GetParent());
        if (parentCopy == copies.end()) continue;
        Node* nodeCopy = copyOne(*node);
        if (parentCopy->second->AddChild(nodeCopy))
            copies.emplace(node, nodeCopy);
        else
            delete nodeCopy;
    }
    return copy;
}

// The node and the nodes below it that `selects`, in the order of a walk that visits a node
// before its children; unlike PreOrder's `takes`, a node left out does not leave out the nodes
// below it.
template <class Node, class Selects>
std::vector<Node*> SelectInPreOrder(Node& top, Selects selects) {
    std::vector<Node*> selected = PreOrder(top);
    std::erase_if(selected, [&selects](const Node* node) { return !selects(*node); });
    return selected;
}

// What a visit does after entering a node.
enum class Visit { Children, NoChildren, Stop };

// Visits the node and the nodes below it with a stack of its own: `enter` on the way down and,
// for a node whose children it visited, `leave` on the way up, as a walk with a call per level
// would. A node's children are those `childrenOf` gives when `enter` has returned for it. A
// `leave` that returns false stops the walk as a `Stop` does; the walk says whether it ran to
// its end.
template <class Node, class ChildrenOf, class Enter, class Leave>
bool VisitHierarchy(Node& top, ChildrenOf childrenOf, Enter enter, Leave leave) {
    struct Open {
        Node* node;
        std::vector<Node*> children;
        size_t next = 0;
    };
    std::vector<Open> open;
    const auto goInto = [&](Node* node) {
        const Visit visit = enter(*node);
        if (visit == Visit::Children) {
            const auto& children = childrenOf(*node);
            open.push_back({node, std::vector<Node*>(children.begin(), children.end())});
        }
        return visit != Visit::Stop;
    };
    if (!goInto(&top)) return false;
    while (!open.empty()) {
        Open& current = open.back();
        if (current.next < current.children.size()) {
            if (!goInto(current.children[current.next++])) return false;
            continue;
        }
        Node* done = current.node;
        open.pop_back();
        if (!leave(*done)) return false;
    }
    return true;
}

template <class Node, class Enter, class Leave>
bool VisitHierarchy(Node& top, Enter enter, Leave leave) {
    return VisitHierarchy(top, [](Node& node) -> const auto& { return node.GetChildren(); }, enter, leave);
}
