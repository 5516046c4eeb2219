#pragma once
// The parent/child links of tasks, requirements and windows: child lists that do not own, and
// parent pointers that agree with them.
#include <algorithm>
#include <vector>

template <class T>
bool HasChild(const std::vector<T*>& children, const T* child) {
    return std::find(children.begin(), children.end(), child) != children.end();
}

// The candidate is the node itself or one of its ancestors: attaching it below the node would
// close a cycle.
template <class T>
bool IsNodeOrAncestor(const T* node, const T* candidate) {
    for (const T* ancestor = node; ancestor; ancestor = ancestor->GetParent())
        if (ancestor == candidate) return true;
    return false;
}

// The same, asked only where the answer can be yes: every ancestor of the node has a child, so a
// candidate without children closes a cycle only with itself. A tree built a fresh child at a
// time is then built in time linear in its size, whatever its depth.
template <class T>
bool WouldCloseCycle(const T* node, const T* candidate) {
    return candidate == node || (!candidate->GetChildren().empty() && IsNodeOrAncestor(node, candidate));
}

// Takes the child out of the list; false when it is not there.
template <class T>
bool EraseChild(std::vector<T*>& children, const T* child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return false;
    children.erase(it);
    return true;
}
