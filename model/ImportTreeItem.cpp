/*
 * Builds the items of an import tree. Each item shows one model object, or is a root with text
 * only. An item owns its children and deletes them when it is destroyed, and it carries the
 * new-or-changed mark that sums up its children.
 */
#include "model/ImportTreeItem.h"

#include "model/AttributeKav.h"
#include "model/ConditionKav.h"
#include "model/DataObj.h"
#include "model/GUIBuilder.h"
#include "model/Requirement.h"
#include "model/TaskKav.h"
#include "model/WindowKav.h"

namespace {

std::string DisplayTextOf(const CKavroObj& object) {
    switch (object.GetKind()) {
        case kKindAttribute: return static_cast<const CAttributeKav&>(object).GetName();
        case kKindCondition: return static_cast<const CConditionKav&>(object).GetId();
        case kKindDataObject: return static_cast<const CDataObj&>(object).GetName();
        case kKindGuiBuilder: return static_cast<const CGUIBuilder&>(object).GetName();
        case kKindRequirement: {
            const auto& requirement = static_cast<const CRequirement&>(object);
            const std::string title = requirement.GetTitle();
            // For ID "R1" and title "Login" this gives "R1 - Login"; an empty title leaves "R1".
            return title.empty() ? requirement.GetID() : requirement.GetID() + " - " + title;
        }
        case kKindTask: return static_cast<const CTaskKav&>(object).GetName();
        case kKindWindow: return static_cast<const CWindowKav&>(object).GetName();
        // Kinds without a case here, such as test cases and test scripts, show empty text.
        default: return {};
    }
}

}  // namespace

CImportTreeItem::CImportTreeItem(CKavroObj* shown, bool fromOther)
    : object(shown), fromOtherProject(fromOther ? 1 : 0) {
    if (object) {
        // The object is told which item shows it.
        object->SetImportItem(this);
        displayText = DisplayTextOf(*object);
    }
    // Both names start equal to the shown text.
    oldName = newName = displayText;
}

CImportTreeItem::CImportTreeItem(std::string rootText) : displayText(std::move(rootText)) {
    oldName = newName = displayText;
}

// The items below are taken over and deleted one by one, each after giving up its own
// children, so that deleting a tree of any depth nests no destructor calls.
CImportTreeItem::~CImportTreeItem() {
    std::vector<CImportTreeItem*> below;
    below.swap(children);
    while (!below.empty()) {
        CImportTreeItem* item = below.back();
        below.pop_back();
        below.insert(below.end(), item->children.begin(), item->children.end());
        item->children.clear();
        delete item;
    }
}

CImportTreeItem* CImportTreeItem::AddChild(CImportTreeItem* child) {
    children.push_back(child);
    // The parent link is set here, and the destructor deletes every item in children, so this item
    // owns each child it adds.
    child->parent = this;
    return child;
}

int CImportTreeItem::UpdateHasNewOrChanged() {
    hasNewOrChanged = 0;
    for (const CImportTreeItem* child : children)
        if (!child->counterpart || child->changed || child->hasNewOrChanged) {
            hasNewOrChanged = 1;
            break;
        }
    return hasNewOrChanged;
}
