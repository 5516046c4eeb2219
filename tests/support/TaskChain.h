#pragma once
// A task or window hierarchy as deep as VORNAK's packages (or a captured program's windows) may
// nest: each level one node inside the one above it, far deeper than a walk with a call per
// level survives on a small stack.
#include <string>

#include "tests/support/ProjectBuilder.h"

inline constexpr int kDeepHierarchyLevels = 5000;

template <class Node>
struct Chain {
    Node* top;
    Node* deepest;
};
using TaskChain = Chain<CTaskKav>;
using WindowChain = Chain<CWindowKav>;

// Nodes "Level0" .. "Level<levels-1>", each inside the one before; add(name, parent, isDeepest)
// makes one.
template <class Node, class Add>
Chain<Node> AddChain(int levels, Add add) {
    Chain<Node> chain{add("Level0", nullptr, levels == 1), nullptr};
    chain.deepest = chain.top;
    for (int level = 1; level < levels; ++level)
        chain.deepest = add("Level" + std::to_string(level), chain.deepest, level + 1 == levels);
    return chain;
}

// Folders; the deepest is of the type given.
inline TaskChain AddTaskChain(TestProject& project, int deepestType = kTaskFolder,
                              int levels = kDeepHierarchyLevels) {
    return AddChain<CTaskKav>(levels, [&](const std::string& name, CTaskKav* parent, bool deepest) {
        return project.AddTask(name, parent, deepest ? deepestType : kTaskFolder);
    });
}

// Windows of the type given, the top one inside the parent given.
inline WindowChain AddWindowChain(TestProject& project, CWindowKav* parent, int type = kWndGroupBox,
                                  int levels = kDeepHierarchyLevels) {
    return AddChain<CWindowKav>(levels, [&](const std::string& name, CWindowKav* above, bool) {
        return project.AddWindow(name, above ? above : parent, type);
    });
}
