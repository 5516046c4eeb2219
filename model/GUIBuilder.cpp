/*
 * Implements the queries over a builder's window classes, and its copy. Each lookup scans the
 * owning list in order, so the first match wins. SetDefaultClass leaves the given class as the
 * only default of its base type, which GetClassNameForType looks for before falling back to any
 * class of that type.
 */
#include "model/GUIBuilder.h"

#include "model/CloneFlags.h"
#include "platform/UniqueId.h"

CGUIBuilder::CGUIBuilder(std::string name, int guiId, int preDef)
    : CKavroObj(kKindGuiBuilder), id_(MakeUniqueId()), name_(std::move(name)), guiId_(guiId), preDef_(preDef) {}

std::string CGUIBuilder::GetClassNameForType(int type) const {
    // Two passes. Classes A (type 3) and B (type 3, default) give B; without the default mark on
    // B, they give A.
    const CWindowClass* found = windowClasses_.FindIf(
        [&](const CWindowClass* c) { return c->GetBaseType() == type && c->IsDefault(); });
    if (!found) found = windowClasses_.FindIf([&](const CWindowClass* c) { return c->GetBaseType() == type; });
    return found ? found->GetName() : std::string();
}

bool CGUIBuilder::HasUserDefinedClasses() const {
    return windowClasses_.FindIf([](const CWindowClass* c) { return !c->IsPreDef(); }) != nullptr;
}

CWindowClass* CGUIBuilder::FindWindowClass(std::string_view className) const {
    // Each class's name serves as the pattern that the asked class name is matched against, in
    // list order.
    return windowClasses_.FindIf([&](const CWindowClass* c) { return MatchClassNamePattern(className, c->GetName()); });
}

bool CGUIBuilder::SetDefaultClass(const CWindowClass* windowClass) {
    // A class of another builder is refused, and no default mark changes.
    if (!windowClasses_.Contains(windowClass)) return false;
    for (CWindowClass* c : windowClasses_)
        if (c->GetBaseType() == windowClass->GetBaseType()) c->SetDefault(c == windowClass ? 1 : 0);
    return true;
}

CGUIBuilder* CGUIBuilder::Copy(int flags) const {
    auto* copy = new CGUIBuilder(name_, guiId_, preDef_);
    // The same flag decides for the builder and for each class; without it, they keep the ids
    // their constructors gave.
    if (flags & kCloneKeepId) copy->id_ = id_;
    copy->TakeFileFromClone(*this, flags);
    for (const CWindowClass* c : windowClasses_) {
        auto* classCopy = copy->windowClasses_.Add(
            new CWindowClass(c->GetName(), c->GetBaseType(), c->IsPreDef() ? 1 : 0, c->IsDefault() ? 1 : 0));
        if (flags & kCloneKeepId) classCopy->SetId(c->GetId());
        // The class's file id is copied whatever the flags are.
        classCopy->SetFileId(c->GetFileId());
    }
    return copy;
}
