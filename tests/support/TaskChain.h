#pragma once
// A task hierarchy as deep as VORNAK's packages may nest: each level one task inside the one
// above it, far deeper than a walk with a call per level survives on a small stack.
#include <string>

#include "tests/support/ProjectBuilder.h"

inline constexpr int kDeepHierarchyLevels = 5000;

struct TaskChain {
    CTaskKav* top;
    CTaskKav* deepest;
};

// Folders "Level0" .. "Level<levels-1>", each inside the one before; the deepest is of the type given.
inline TaskChain AddTaskChain(TestProject& project, int deepestType = kTaskFolder,
                              int levels = kDeepHierarchyLevels) {
    TaskChain chain{project.AddTask("Level0", nullptr, levels > 1 ? kTaskFolder : deepestType), nullptr};
    chain.deepest = chain.top;
    for (int level = 1; level < levels; ++level)
        chain.deepest = project.AddTask("Level" + std::to_string(level), chain.deepest,
                                        level + 1 < levels ? kTaskFolder : deepestType);
    return chain;
}
