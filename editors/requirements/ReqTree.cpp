/*
 * Fills and maintains the requirement tree. FillTree clears the items and builds a one-off set of
 * the requirements any task covers. It then adds, under each file root, that file's top-level
 * requirements with their descendants, and each requirement stores its item's handle. Dress sets
 * each item's text, image and colour, taking coverage from that set during a fill and from the
 * project afterwards. DropItem changes the parent in the model first and only then rebuilds the
 * item under the target.
 */
#include "editors/requirements/ReqTree.h"

#include <vector>

#include "model/ApplicationKav.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "views/trees/HierarchyItems.h"

namespace {

constexpr int kDropOnReadOnly = 44996;
constexpr int kCaptionInvalidRelationship = 47008;
constexpr int kCaptionReadOnlyRequirement = 47122;

}  // namespace

CRequirement* CReqTree::RequirementOf(int item) const { return static_cast<CRequirement*>(ObjectDataOf(item)); }

// The requirement keeps its item's handle, and the item found by it counts only while its data
// still points back at this requirement; otherwise the result is kNoItem.
int CReqTree::ItemOf(const CRequirement& requirement) const {
    const int item = ItemOfKey(requirement.GetTreeItem());
    return RequirementOf(item) == &requirement ? item : kNoItem;
}

void CReqTree::CaretMoved() {
    const CRequirement* requirement = RequirementOf(GetCaret());
    caretUniqueId_ = requirement ? requirement->GetUniqueId() : std::string();
}

void CReqTree::FillTree(CApplicationKav& project) {
    project_ = &project;
    DeleteAllItems();
    // Every requirement named by any task goes in once, and Dress reads this set instead of asking
    // the project for each item.
    std::unordered_set<const CRequirement*> covered;
    for (const CTaskKav* task : project.GetTasks())
        covered.insert(task->GetRequirements().begin(), task->GetRequirements().end());
    // Only for this fill: later looks ask the tasks again, which may have changed by then.
    struct CoverageOfFill {
        // Holds a reference to coveredWhileFilling_ and nulls it on leaving the scope, so the
        // pointer to the local set never outlives FillTree, even on an exception.
        const std::unordered_set<const CRequirement*>*& in;
        ~CoverageOfFill() { in = nullptr; }
    } coverage{coveredWhileFilling_};
    coveredWhileFilling_ = &covered;
    AddFileItems(project, [this](int root) { AddFileRequirements(root); });
    // With its children: a window does not expand an item without any.
    Expand(GetProjectItem());
}

void CReqTree::AddFileRequirements(int root) {
    const CFileKav* file = FileOf(root);
    // Each file root scans the whole list and takes only the parentless requirements of its own
    // file; the deeper levels come from AddChildRequirements.
    for (CRequirement* requirement : project_->GetRequirements())
        if (!requirement->GetParent() && requirement->GetFile() == file) {
            requirement->SetTreeItem(Handle(Append(root, requirement)));
            AddChildRequirements(*requirement);
        }
    SortChildren(root);
}

void CReqTree::AddChildRequirements(CRequirement& requirement) {
    const int item = ItemOf(requirement);
    if (!item) return;
    // From a list, as a project file may nest requirements deeper than the stack.
    const auto append = [&](CRequirement& each, int parent) {
        // The start requirement already has its item, so it is returned rather than appended
        // again.
        if (&each == &requirement) return item;
        each.SetTreeItem(Handle(Append(parent, &each)));
        return ItemOf(each);
    };
    AppendHierarchyItems(requirement, item, append, [this](CRequirement&, int made) { SortChildren(made); });
}

int CReqTree::AddRequirementItem(CRequirement& requirement, int parent) {
    const int item = Append(parent, &requirement);
    requirement.SetTreeItem(Handle(item));
    UpdateItem(item, true);
    SortChildren(parent);
    AddChildRequirements(requirement);
    return item;
}

bool CReqTree::IsCovered(const CRequirement& requirement) const {
    if (coveredWhileFilling_) return coveredWhileFilling_->count(&requirement) > 0;
    std::vector<CTaskKav*> tasks;
    return project_->FindTasksOfRequirement(&requirement, tasks);
}

void CReqTree::Dress(int item) {
    TreeNode& look = Look(item);
    look.colours = PlainItemColours(kTreeTextBlack);
    if (const CFileKav* file = FileOf(item)) {
        look.text = FileItemText(*project_, *file);
        look.image = file == project_->GetMainFile() ? kImageReqProject : kImageReqLibrary;
        return;
    }
    const CRequirement& requirement = *RequirementOf(item);
    const bool editable = requirement.IsChangeable(false);
    look.text = requirement.GetID();
    if (!requirement.GetTitle().empty()) look.text += " - " + requirement.GetTitle();
    // Example: ID "R1" with title "Login" reads "R1 - Login". Only a top-level requirement that
    // cannot be changed also gets the read-only mark.
    if (!requirement.GetParent() && !editable) look.text += ReadOnlyMark();
    look.image = kImageRequirement;
    // Grey wins over blue: a covered requirement that cannot be changed is shown grey.
    if (!editable) look.colours = PlainItemColours(kTreeTextGrey);
    else if (IsCovered(requirement)) look.colours = PlainItemColours(kTreeTextBlue);
}

void CReqTree::UpdateItem(int item, bool withAncestors) {
    Redress(item);
    if (!withAncestors) return;
    for (int above = GetParent(item); RequirementOf(above); above = GetParent(above)) Redress(above);
}

bool CReqTree::DropItem(int dragged, int target) {
    CRequirement* requirement = RequirementOf(dragged);
    if (!requirement || !Find(target) || dragged == target) return false;
    CRequirement* oldParent = requirement->GetParent();
    CRequirement* newParent = RequirementOf(target);
    if (RefuseDropOnLibrary(target)) return false;
    // With the same parent there is nothing to move, which also means oldParent is non-null
    // whenever newParent is null below.
    if (newParent == oldParent) return false;
    if (newParent && !newParent->IsEditable(false)) {
        RefuseDrop(LoadMessage(kDropOnReadOnly), kCaptionReadOnlyRequirement);
        return false;
    }
    // On the project root the requirement has no new parent: it only leaves its old one.
    if (newParent ? !newParent->AddChild(requirement) : !oldParent->RemoveChild(requirement)) {
        RefuseDrop(GetGlobalMessageBuffer(), kCaptionInvalidRelationship);
        return false;
    }
    // The model has already changed here: the old item goes with its subtree and is rebuilt under
    // the new parent, and the old parent's chain takes its looks again.
    DeleteItem(dragged);
    if (oldParent) UpdateItem(ItemOf(*oldParent), true);
    // A top-level requirement stands under its own file's root, as a fill puts it.
    int parentItem = target;
    // If the file has no root item, the requirement stays under the target.
    if (!newParent)
        if (const int fileRoot = FileItemOf(requirement->GetFile())) parentItem = fileRoot;
    const int item = AddRequirementItem(*requirement, parentItem);
    Expand(parentItem);
    Select(item);
    return true;
}
