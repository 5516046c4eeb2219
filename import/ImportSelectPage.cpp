/*
 * Implements everything an import page shares: building the merged tree, drawing each item and
 * keeping its check state. OnInitDialog first indexes the other project's objects by parent ID. It
 * then lets the page build the open project's items and indexes, and adds imported objects under
 * the root, pairing each with the item of its duplicate. Finally it marks the items to show and
 * sets their look. Checks go through SetCheckSubtree, which writes selected and checkState.
 * Automatic selection renews marks through MarkUsedBy and Mark from the selected tasks, and
 * RemoveUnselected finally deletes by the selected flag. Objects and items point at each other
 * through GetImportItem, which AddItem relies on to find a duplicate's item.
 */
#include "import/ImportSelectPage.h"

#include <algorithm>

#include "import/ProjectDataImportDlg.h"
#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kFileIdMissing = 41137;     // [F0137]
constexpr int kItemMissing = 41151;       // [F0151]
constexpr int kParentItemMissing = 41153;  // [F0153]

constexpr ImportItemLook::Colour kNewColour{5, 130, 10};
constexpr ImportItemLook::Colour kChangedColour{255, 0, 0};
constexpr ImportItemLook::Colour kUnchangedColour{0, 0, 255};
constexpr ImportItemLook::Colour kMovedAwayColour{100, 100, 100};
constexpr ImportItemLook::Colour kOpenColour{0, 0, 0};

// ChildrenOf returns a reference, so a missing parent ID needs an empty vector that outlives the
// call.
const std::vector<CKavroObj*> kNoChildren;

}  // namespace

CApplicationKav& CImportSelectPage::OpenProject() const { return *CurrentApplication; }

CApplicationKav& CImportSelectPage::OtherProject() const { return *dialog_.GetOtherProject(); }

std::string CImportSelectPage::RootText() const { return "Project " + OpenProject().GetName(); }

void CImportSelectPage::ShowFailure() {
    // The text is whatever SetMessage put in the global buffer at the point of failure.
    GetInteraction().ShowMessage({GetGlobalMessageBuffer(), "", MessageButtons::Ok, MessageIcon::Error});
}

void CImportSelectPage::OnInitDialog() {
    // Must come before AddTopLevelItems, whose subtree walk reads the index; clearing it first
    // keeps a rebuild from doubling children.
    IndexChildren();
    root_ = BuildOpenItems();
    // A null root ends the build silently, with no message.
    if (!root_) return;
    if (!AddTopLevelItems()) {
        ShowFailure();
        return;
    }
    // Appearance is set only now because it depends on hasNewOrChanged, which FinishItem computes
    // after all children are in.
    ShowTree();
}

void CImportSelectPage::IndexChildren() {
    childrenByParentId_.clear();
    if (!IsHierarchical()) return;
    // Objects with an empty parent ID are not indexed; they are the top-level ones. Children
    // sharing one parent ID keep list order.
    for (CKavroObj* object : OtherObjects())
        if (std::string parentId = ParentIdOf(*object); !parentId.empty())
            childrenByParentId_[parentId].push_back(object);
}

const std::vector<CKavroObj*>& CImportSelectPage::ChildrenOf(const std::string& parentId) const {
    auto found = childrenByParentId_.find(parentId);
    return found == childrenByParentId_.end() ? kNoChildren : found->second;
}

int CImportSelectPage::CheckOtherFile(const CKavroObj& object) const {
    const CFileKav* file = OtherProject().FindFile(object.GetFileId(), true);
    if (!file) {
        SetMessage(kFileIdMissing);
        return -1;
    }
    // An object in a read-only file gives 0 and is not offered; one whose file ID is unknown gives
    // -1 and stops the build.
    return file->IsReadOnly() ? 0 : 1;
}

bool CImportSelectPage::AddTopLevelItems() {
    for (CKavroObj* object : OtherObjects()) {
        // Child objects are reached from their parent's walk, so an object whose parent was not
        // offered never appears.
        if (!ParentIdOf(*object).empty()) continue;
        const int offered = CheckOtherFile(*object);
        if (offered < 0) return false;
        // A left-out object returns its parent, which is non-null, so only a real failure stops
        // the loop.
        if (offered && !AddImportedItem(*object, root_.get())) return false;
    }
    return true;
}

CImportTreeItem* CImportSelectPage::AddImportedItem(CKavroObj& object, CImportTreeItem* parent) {
    if (!parent) {
        SetMessage(kParentItemMissing);
        return nullptr;
    }
    CImportTreeItem* top = AddItem(object, *parent);
    // When top equals parent, the object was left out, so its subtree is not walked either.
    if (!top || top == parent || !IsHierarchical()) return top;

    // The subtree is walked with a stack of its open items rather than a call per level, so that
    // a hierarchy of any depth is shown; an item is finished when its last child is.
    struct OpenItem {
        CImportTreeItem* item;
        const std::vector<CKavroObj*>* children;
        std::size_t next;
    };
    // The top's frame is the first pushed and the last emptied, so the top is finished last.
    std::vector<OpenItem> open{{top, &ChildrenOf(IdOf(object)), 0}};
    while (!open.empty()) {
        OpenItem& current = open.back();
        // A frame whose children are exhausted finishes its item: post-order, so every child is
        // finished before its parent.
        if (current.next == current.children->size()) {
            FinishItem(*current.item);
            open.pop_back();
            continue;
        }
        // The index advances before the child is handled, so the frame resumes at the next child
        // after a push.
        CKavroObj& child = *(*current.children)[current.next++];
        // Objects that share an identifier would otherwise show each other's children again
        // and again; each object is shown once.
        if (child.GetImportItem()) continue;
        const int offered = CheckOtherFile(child);
        if (offered < 0) return nullptr;
        // A child in a read-only file is skipped together with all objects below it.
        if (!offered) continue;
        CImportTreeItem* item = AddItem(child, *current.item);
        if (!item) return nullptr;
        // A left-out child returns current.item and gets no frame, so its children are not shown.
        if (item != current.item) open.push_back({item, &ChildrenOf(IdOf(child)), 0});
    }
    return top;
}

CImportTreeItem* CImportSelectPage::AddItem(CKavroObj& object, CImportTreeItem& parent) {
    CKavroObj* duplicate = FindDuplicate(object);
    // An imported object whose duplicate is not editable is left out: the parent comes back and no
    // item is made.
    if (duplicate && !duplicate->IsEditable(false)) return &parent;

    CImportTreeItem* item = parent.AddChild(new CImportTreeItem(&object, true));
    if (!duplicate) return item;
    CImportTreeItem* counterpart = duplicate->GetImportItem();
    // Every editable duplicate should have received an item in BuildOpenItems; without one the
    // build fails.
    if (!counterpart) {
        SetMessage(kItemMissing);
        return nullptr;
    }
    // Paired both ways so that drawing and FinishItem can reach either side.
    item->counterpart = counterpart;
    counterpart->counterpart = item;
    item->changed = duplicate->IsEqual(&object) ? 0 : 1;
    item->oldName = NameOf(*duplicate);
    item->newName = NameOf(object);
    const bool renamed = item->oldName != item->newName;
    // For old name "Login" and new name "SignIn" the imported item reads "SignIn <= Login".
    if (renamed) item->displayText = item->newName + " <= " + item->oldName;
    if (IsSamePlace(*duplicate, object)) {
        item->sameParent = counterpart->sameParent = 1;
    } else {
        item->changed = 1;
        if (renamed) counterpart->displayText = item->oldName + " => " + item->newName;
    }
    return item;
}

// The open project's sub-objects appear under the imported item that stands for their parent.
void CImportSelectPage::FinishItem(CImportTreeItem& item) {
    item.UpdateHasNewOrChanged();
    if (CImportTreeItem* counterpart = item.counterpart) {
        // The open duplicate's sub-objects are moved under the imported item and removed from the
        // duplicate, so each appears only once.
        for (CImportTreeItem* moved : counterpart->children) item.children.push_back(moved);
        counterpart->children.clear();
    }
}

void CImportSelectPage::ShowTree() {
    root_->inTree = true;
    UpdateItemAppearance(*root_);
    InsertChildren(*root_);
}

void CImportSelectPage::InsertChildren(CImportTreeItem& item) {
    // The items still to insert, next one last: a stack rather than a call per level.
    std::vector<CImportTreeItem*> pending(item.children.rbegin(), item.children.rend());
    while (!pending.empty()) {
        CImportTreeItem& child = *pending.back();
        pending.pop_back();
        // A paired open item in the same place is hidden together with its subtree, since the
        // imported item stands for it; its inTree stays false.
        if (!child.fromOtherProject && child.counterpart && child.sameParent) continue;
        child.inTree = true;
        UpdateItemAppearance(child);
        pending.insert(pending.end(), child.children.rbegin(), child.children.rend());
    }
}

std::vector<CImportTreeItem*> CImportSelectPage::ShownChildren(const CImportTreeItem& item) {
    std::vector<CImportTreeItem*> shown;
    for (CImportTreeItem* child : item.children)
        if (child->inTree) shown.push_back(child);
    // stable_sort keeps list order among texts that compare equal without case.
    std::stable_sort(shown.begin(), shown.end(), [](const CImportTreeItem* a, const CImportTreeItem* b) {
        return CompareNoCase(a->displayText, b->displayText) < 0;
    });
    return shown;
}

std::vector<CImportSelectPage::ShownItem> CImportSelectPage::ShownBelow(CImportTreeItem& item) {
    std::vector<ShownItem> shown;
    size_t depth = 0;
    VisitHierarchy(
        item, [](const CImportTreeItem& parent) { return ShownChildren(parent); },
        [&](CImportTreeItem& entered) {
            // The start item itself, at depth 0, is left out; for root→A→B the result is
            // (A,1),(B,2).
            if (depth > 0) shown.push_back({&entered, depth});
            ++depth;
            return Visit::Children;
        },
        [&](CImportTreeItem&) {
            --depth;
            return true;
        });
    return shown;
}

void CImportSelectPage::UpdateItemAppearance(CImportTreeItem& item) {
    ImportItemLook& look = item.look;
    if (item.fromOtherProject) {
        // Imported items begin with an unchecked box; states 2 and 4 are checked, 1 and 3
        // unchecked, and 0 shows no box.
        look.checkState = 1;
        if (!item.counterpart) {
            look.textColour = kNewColour;
            look.fontStyle = ImportItemLook::kBold;
        } else if (item.changed) {
            look.textColour = kChangedColour;
            look.fontStyle = item.sameParent ? ImportItemLook::kBold : ImportItemLook::kBoldItalic;
        } else {
            look.textColour = kUnchangedColour;
            // An unchanged item is still bold when something new or changed lies below it.
            look.fontStyle = item.hasNewOrChanged ? ImportItemLook::kBold : ImportItemLook::kRegular;
        }
    } else {
        // Open-project items get no box, except the root.
        look.checkState = &item == root_.get() ? 1 : 0;
        const bool movedAway = item.counterpart && !item.sameParent;
        look.textColour = movedAway ? kMovedAwayColour : kOpenColour;
        look.fontStyle = movedAway ? ImportItemLook::kItalic : ImportItemLook::kRegular;
    }
    look.image = ImageOf(item);
}

// ---- Checks

void CImportSelectPage::SetCheckSubtree(CImportTreeItem& item, int value, int newItems, int changedItems,
                                        int keepSelected) {
    // With both flags set, every imported item in the subtree takes the value.
    const bool both = newItems && changedItems;
    std::unordered_set<const CImportTreeItem*> settled;
    std::vector<CImportTreeItem*> pending{&item};
    while (!pending.empty()) {
        CImportTreeItem& current = *pending.back();
        pending.pop_back();
        const bool isRoot = &current == root_.get();
        // Open items lose their box and their subtree is not walked; their children are only other
        // open items.
        if (!current.fromOtherProject && !isRoot) {
            current.look.checkState = 0;
            continue;
        }
        // The root follows only a both-flags request; other imported items follow whichever flags
        // match them.
        const bool apply = isRoot ? both
                                  : both || (changedItems && current.changed) || (newItems && !current.counterpart) ||
                                        (keepSelected && current.selected);
        if (apply) {
            current.selected = value;
            const bool automatic = current.autoSelected && UsesAutomaticSelection();
            // Checking an automatically marked item gives 4 and unchecking it gives 3; a manual
            // item gives 2 or 1.
            current.look.checkState = value ? (automatic ? 4 : 2) : (automatic ? 3 : 1);
            if (value && !current.counterpart) CheckAncestors(current, settled);
        }
        const auto& children = current.children;
        // Pushed in reverse and only when shown, so hidden items keep their state.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if ((*child)->inTree) pending.push_back(*child);
    }
}

// An item is settled once the ancestors above it are checked; a walk up stops at a settled
// item, so checking a whole subtree of new items walks each ancestor once.
void CImportSelectPage::CheckAncestors(CImportTreeItem& item, std::unordered_set<const CImportTreeItem*>& settled) {
    CImportTreeItem* below = &item;
    // The walk ends at the top or at an item already settled, and each step settles the item
    // below.
    for (CImportTreeItem* ancestor = item.parent; ancestor && settled.insert(below).second;
         below = ancestor, ancestor = ancestor->parent) {
        // Only the new imported ancestors directly above the item are checked. Past a paired
        // ancestor, below is paired, so the ones above are skipped, though still settled.
        if (!ancestor->fromOtherProject || ancestor->counterpart || below->counterpart) continue;
        // An automatic check state of 4 is kept when the page uses automatic selection; otherwise
        // the ancestor becomes 2.
        if (ancestor->look.checkState != 4 || !UsesAutomaticSelection()) ancestor->look.checkState = 2;
        ancestor->selected = 1;
    }
}

void CImportSelectPage::OnCheckBoxClicked(CImportTreeItem& item) {
    // Hidden items and items without a box ignore clicks.
    if (!item.inTree || item.look.checkState == 0) return;
    const int value = IsChecked(item) ? 0 : 1;
    item.look.checkState = value ? 2 : 1;
    // Checking a new item checks its new ancestors on the way.
    SetCheckSubtree(item, value, 1, 1, 1);
    if (!UsesAutomaticSelection()) return;
    // Only imported items and the root renew the automatic marks and notify the dialog.
    if (!item.fromOtherProject && &item != root_.get()) return;
    ClearMarks(*root_);
    if (autoselect_) Autoselect(1, 0, 0, 1);
    dialog_.OnPageClicked(*this);
}

void CImportSelectPage::Autoselect(int value, int newItems, int changedItems, int automatic) {
    if (!root_ || !root_->inTree) return;
    if (automatic) {
        // Old marks are cleared before re-marking, so a task that is no longer selected leaves
        // nothing behind.
        ClearMarks(*root_);
        if (value == 1)
            for (CTaskKav* task : OtherProject().GetTasks()) {
                const CImportTreeItem* item = task->GetImportItem();
                // Only selected non-folder tasks that have an item contribute marks.
                if (item && item->selected && !task->IsFolder()) MarkUsedBy(*task);
            }
    }
    // With automatic set, keepSelected lets the items Mark just selected take the value as well.
    SetCheckSubtree(*root_, value, newItems, changedItems, automatic);
}

void CImportSelectPage::ClearMarks(CImportTreeItem& item) {
    std::vector<CImportTreeItem*> pending{&item};
    while (!pending.empty()) {
        CImportTreeItem& current = *pending.back();
        pending.pop_back();
        current.autoVisited = 0;
        current.autoSelected = 0;
        // Only shown imported items are redrawn, and only from selected, as 2 or 1.
        if (current.fromOtherProject && current.inTree) current.look.checkState = current.selected ? 2 : 1;
        pending.insert(pending.end(), current.children.begin(), current.children.end());
    }
}

void CImportSelectPage::Mark(CKavroObj* object) {
    if (!object) return;
    // Objects without an item, such as those skipped for a read-only file, cannot be marked.
    if (CImportTreeItem* item = object->GetImportItem()) {
        item->selected = 1;
        item->autoSelected = 1;
    }
}

int CImportSelectPage::RemoveUnselected() {
    // OtherObjects returns a separate vector, so deleting from the project list does not disturb
    // this loop.
    for (CKavroObj* object : OtherObjects()) {
        CImportTreeItem* item = object->GetImportItem();
        if (item && item->selected) continue;
        // The item's object link is cleared before deletion, so the tree keeps no pointer to a
        // deleted object.
        if (item) item->object = nullptr;
        DeleteOtherObject(object);
    }
    // Returns 1 in every case.
    return 1;
}
