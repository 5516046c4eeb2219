#pragma once
// A task or window hierarchy as deep as VORNAK's packages (or a captured program's windows) may
// nest: each level one node inside the one above it, far deeper than a walk with a call per
// level survives on a small stack.
#include <string>

#include "model/windows/MenuWindows.h"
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

// Windows below the parent, dialogs with a title bar or group boxes without one, each carrying
// the same short tag: the tags and paths a converter builds from a window's own tag then stay
// the same size at every level, so a deep chain costs each level the same.
inline WindowChain AddTaggedWindowChain(TestProject& project, CWindowKav* parent, bool captioned,
                                        const std::string& tag, int levels = kDeepHierarchyLevels) {
    return AddChain<CWindowKav>(levels, [&](const std::string& name, CWindowKav* above, bool) {
        CWindowKav* window = project.AddWindow(name, above ? above : parent, captioned ? kWndDialogBox : kWndGroupBox);
        window->SetHasCaption(captioned);
        window->SetTag(tag);
        return window;
    });
}

// Menu items below the menu, each a drop-down holding the next, the deepest a plain item; each
// shows its name.
inline WindowChain AddMenuChain(TestProject& project, CWindowKav* menu, int levels = kDeepHierarchyLevels) {
    return AddChain<CWindowKav>(levels, [&](const std::string& name, CWindowKav* above, bool deepest) {
        auto* item = static_cast<CMenuItemKav*>(project.AddWindow(name, above ? above : menu, kWndMenuItem));
        item->SetCaption(name);
        item->SetPopup(!deepest);
        return item;
    });
}

using FileChain = Chain<CFileKav>;

// Files of the project, each including the next one, as a chain of included project files may go.
inline FileChain AddFileChain(TestProject& project, int levels = kDeepHierarchyLevels) {
    return AddChain<CFileKav>(levels, [&](const std::string& name, CFileKav* includer, bool) {
        CFileKav* file = project.App().GetFiles().Add(new CFileKav(name, name + ".xml", "/projects/" + name + ".xml"));
        file->SetID(name + "Id");
        if (includer) includer->UsedFileIds().push_back(file->GetID());
        return file;
    });
}
