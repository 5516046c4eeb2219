/*
 * Keeps the process's builder database: it removes what a project added, hands out GuiIDs, and
 * runs lookups that scan the builders in list order and return the first match. WindowClassLookup
 * wraps one list for repeated class-name lookups and remembers each name's result in a map,
 * whether a class was found or not.
 */
#include "model/GUIBuilderList.h"

#include <algorithm>
#include <limits>

#include "platform/TextUtil.h"

void CGUIBuilderList::RemoveUserDefined() {
    // Iterates a snapshot because Delete changes the list. A predefined builder is kept but loses
    // its non-predefined classes, which are also deleted over a snapshot.
    for (CGUIBuilder* builder : Snapshot()) {
        if (!builder->IsPreDef()) {
            Delete(builder);
            continue;
        }
        OwningList<CWindowClass>& classes = builder->GetWindowClasses();
        for (CWindowClass* windowClass : classes.Snapshot())
            if (!windowClass->IsPreDef()) classes.Delete(windowClass);
    }
}

int CGUIBuilderList::GetNextGuiID() const {
    // Starting at 1 makes an empty list yield 2; GuiIDs 3 and 7 yield 8.
    int largest = 1;
    for (const CGUIBuilder* builder : *this) largest = std::max(largest, builder->GetGuiID());
    // A file can bring any number; the largest one saturates rather than wrapping.
    return largest == std::numeric_limits<int>::max() ? largest : largest + 1;
}

CGUIBuilder* CGUIBuilderList::FindBuilder(std::string_view key, bool byUniqueId) const {
    return FindIf([&](const CGUIBuilder* builder) {
        return byUniqueId ? builder->GetId() == key : EqualsNoCase(builder->GetName(), key);
    });
}

CGUIBuilder* CGUIBuilderList::FindByGuiID(int guiId) const {
    return FindIf([&](const CGUIBuilder* builder) { return builder->GetGuiID() == guiId; });
}

bool CGUIBuilderList::FindWindowClass(std::string_view className, CGUIBuilder*& builder,
                                      CWindowClass*& windowClass) const {
    for (CGUIBuilder* candidate : *this) {
        if (CWindowClass* found = candidate->FindWindowClass(className)) {
            builder = candidate;
            windowClass = found;
            return true;
        }
    }
    builder = nullptr;
    windowClass = nullptr;
    return false;
}

bool WindowClassLookup::FindWindowClass(std::string_view className, CGUIBuilder*& builder,
                                        CWindowClass*& windowClass) {
    auto known = found_.find(className);
    // A miss is stored too, as two nulls, so a name that no class matches is never searched again.
    if (known == found_.end()) {
        builders_.FindWindowClass(className, builder, windowClass);
        known = found_.emplace(className, Found{builder, windowClass}).first;
    }
    builder = known->second.builder;
    windowClass = known->second.windowClass;
    return windowClass != nullptr;
}

CGUIBuilderList& GetGuiBuilderDatabase() {
    // Constructed on the first call; the language guards its initialization.
    static CGUIBuilderList database;
    return database;
}
