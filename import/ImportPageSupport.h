#pragma once
// Pieces the four import pages share: indexing objects by key, the items of the open project's
// hierarchies and taking an object of the other project out of its tree before it is deleted.
#include <string>
#include <utility>
#include <vector>

#include "import/ImportPages.h"

template <class List, class Key>
ImportKeyIndex IndexByKey(const List& objects, Key key) {
    ImportKeyIndex index;
    for (auto* object : objects) index.emplace(key(*object), object);
    return index;
}

inline CKavroObj* FindInIndex(const ImportKeyIndex& index, const std::string& key) {
    auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

// Items for the open project's editable objects under the parent item, each with its editable
// descendants; an object that cannot be changed is left out with everything below it. A stack
// of the objects still to add, next one last, rather than a call per level.
template <class T>
void AddOpenItems(const std::vector<T*>& objects, CImportTreeItem& parent) {
    std::vector<std::pair<T*, CImportTreeItem*>> pending;
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) pending.emplace_back(*object, &parent);
    while (!pending.empty()) {
        auto [object, under] = pending.back();
        pending.pop_back();
        if (!object->IsEditable(false)) continue;
        CImportTreeItem* item = under->AddChild(new CImportTreeItem(object, false));
        const std::vector<T*>& children = object->GetChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) pending.emplace_back(*child, item);
    }
}

// An object of the other project leaves its parent and leaves its children without parent (they
// keep their parent-ID texts), so that deleting it frees nothing that another object still holds.
template <class T>
void DetachFromTree(T& object) {
    if (T* parent = object.GetParent()) parent->RemoveChild(&object);
    const auto children = object.GetChildren();
    for (T* child : children) object.RemoveChild(child);
}
