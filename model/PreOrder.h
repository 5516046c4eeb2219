#pragma once
#include <vector>

// The node and the nodes below it that the walk takes, in the order of a walk that visits a node
// before its children; a stack of its own, as a hierarchy may be deeper than the thread's stack.
template <class Node, class Takes>
std::vector<const Node*> PreOrder(const Node& top, Takes takes) {
    std::vector<const Node*> order;
    std::vector<const Node*> waiting{&top};
    while (!waiting.empty()) {
        const Node* node = waiting.back();
        waiting.pop_back();
        order.push_back(node);
        const auto& children = node->GetChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (takes(**child)) waiting.push_back(*child);
    }
    return order;
}

template <class Node>
std::vector<const Node*> PreOrder(const Node& top) {
    return PreOrder(top, [](const Node&) { return true; });
}

// The nodes below the top, without it.
template <class Node>
std::vector<const Node*> BelowTop(const Node& top) {
    std::vector<const Node*> order = PreOrder(top);
    order.erase(order.begin());
    return order;
}
