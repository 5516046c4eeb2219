/*
 * Builds actions with names from the action catalogue. Clone rebuilds each copy through the
 * numbered constructor, so the copy is renamed by the catalogue and gets a new id from
 * MakeUniqueId, unless kCloneKeepId carries the source's id over.
 */
#include "model/ActionKav.h"

#include "model/ActionCatalogue.h"
#include "model/CloneFlags.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "platform/UniqueId.h"

CActionKav::CActionKav(int number) : id_(MakeUniqueId()), number_(number) {
    if (const CActionKav* entry = FindPredefinedAction(GetActionCatalogue(), number)) {
        name_ = entry->name_;
        return;
    }
    GetInteraction().ShowMessage({FormatMessageId(41017), "", MessageButtons::Ok, MessageIcon::Error});
}

CActionKav::CActionKav(int number, std::string name) : name_(std::move(name)), number_(number) {}

CArgumentKav* CActionKav::FindArgument(const std::string& name) const {
    return arguments_.FindIf([&](const CArgumentKav* a) { return EqualsNoCase(a->GetName(), name); });
}

CActionKav* CActionKav::Clone(int flags) const {
    // Because this goes through the numbered constructor, a number missing from the catalogue
    // shows the error box again for every copy.
    auto* copy = new CActionKav(number_);
    if (flags & kCloneKeepId) copy->id_ = id_;
    for (const CArgumentKav* a : arguments_)
        copy->arguments_.Add(new CArgumentKav(a->GetNumber(), a->GetName(), a->GetValueType(), a->GetValue()));
    return copy;
}
