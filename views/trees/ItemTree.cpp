/*
 * Keeps a windowless tree of numbered items in a vector of slots, where an item's number is its
 * slot index plus firstItem_. Inserting appends a slot, puts the number into its parent's children
 * list (or roots_), lets Dress set its look and then tells the observer. Deleting marks the slots
 * of the item and its subtree dead without shrinking the vector, and DeleteAllItems moves
 * firstItem_ past every number handed out, so a number is never given twice. Walks below an item
 * use the explicit stack in VisitBelow, and most setters tell the observer only after the change.
 */
#include "views/trees/ItemTree.h"

#include <algorithm>

#include "platform/TextUtil.h"

namespace {

// Returned by reference for a number that names no item, so Children always has a list that
// outlives the call.
const std::vector<int> kNoChildren;

}  // namespace

const TreeNode* CItemTree::Find(int item) const {
    // kNoItem (0) and numbers cleared by DeleteAllItems fall below firstItem_; e.g. with
    // firstItem_ 11, item 13 is slots_[2] and item 5 finds nothing.
    if (item < firstItem_) return nullptr;
    const auto index = static_cast<std::size_t>(item - firstItem_);
    // A slot reset by Forget is dead, so a deleted number also finds nothing.
    return index < slots_.size() && slots_[index].live ? &slots_[index].node : nullptr;
}

TreeNode* CItemTree::Get(int item) { return const_cast<TreeNode*>(Find(item)); }

const std::vector<int>& CItemTree::Children(int item) const {
    if (item == kNoItem) return roots_;
    const TreeNode* node = Find(item);
    return node ? node->children : kNoChildren;
}

int CItemTree::GetParent(int item) const {
    const TreeNode* node = Find(item);
    return node ? node->parent : kNoItem;
}

int CItemTree::KindOf(int item) const {
    const TreeNode* node = Find(item);
    return node ? node->kind : 0;
}

void* CItemTree::DataOf(int item) const {
    const TreeNode* node = Find(item);
    return node ? node->data : nullptr;
}

int CItemTree::InsertItem(int parent, const std::string& text, int kind, void* data, bool first) {
    // Appending passes the current child count as the index; for kNoItem that is the number of
    // roots.
    return InsertItemAt(parent, first ? 0 : Children(parent).size(), text, kind, data);
}

int CItemTree::InsertItemAt(int parent, std::size_t index, const std::string& text, int kind, void* data) {
    // An unknown parent makes no item and gives kNoItem; kNoItem as the parent makes a root.
    if (parent != kNoItem && !Find(parent)) return kNoItem;
    // One past the last slot made since firstItem_, so numbers keep climbing even over dead slots.
    const int item = firstItem_ + static_cast<int>(slots_.size());
    Slot slot;
    slot.node.parent = parent;
    slot.node.text = text;
    slot.node.kind = kind;
    slot.node.data = data;
    slot.live = true;
    slots_.push_back(std::move(slot));
    // Taken after push_back, so a reallocation of slots_ cannot leave this reference pointing into
    // freed storage.
    std::vector<int>& siblings = parent == kNoItem ? roots_ : Get(parent)->children;
    // An index past the end is clamped, so the item goes last.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), item);
    // Dressed first, so the observer shows the item's final look at once.
    Dress(item);
    if (observer_) observer_->ItemInserted(item, static_cast<int>(index));
    return item;
}

void CItemTree::Redress(int item) {
    if (!Find(item)) return;
    Dress(item);
    if (observer_) observer_->ItemChanged(item);
}

void CItemTree::Forget(int item) {
    if (!Find(item)) return;
    std::vector<int> gone{item};
    // The whole subtree is collected before any slot is cleared, because the walk reads children
    // from the slots.
    VisitBelow(item, [&gone](int below, int) { gone.push_back(below); });
    for (int each : gone) {
        if (caret_ == each) caret_ = kNoItem;
        ForgetItem(Key(each));
        // The slot is reset in place; the vector keeps its length, so later numbers still map to
        // their slots.
        slots_[static_cast<std::size_t>(each - firstItem_)] = Slot{};
    }
}

void CItemTree::DeleteItem(int item) {
    const TreeNode* node = Find(item);
    if (!node) return;
    // The observer hears of the deletion while the subtree still exists and can still be walked.
    if (observer_) observer_->ItemDeleting(item);
    std::vector<int>& siblings = node->parent == kNoItem ? roots_ : Get(node->parent)->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
    // CaretMoved fires only when Forget cleared a caret that lay in the subtree, e.g. on a
    // grandchild of the deleted item.
    const bool caretGoes = caret_ != kNoItem;
    Forget(item);
    if (caretGoes && caret_ == kNoItem) CaretMoved();
}

void CItemTree::DeleteAllItems() {
    // Every item goes: each is forgotten where it lies, without a walk from the roots.
    for (std::size_t index = 0; index < slots_.size(); ++index)
        if (slots_[index].live) ForgetItem(Key(firstItem_ + static_cast<int>(index)));
    // Every number handed out so far falls below firstItem_; e.g. firstItem_ 1 with 5 slots
    // becomes 6, and items 1 to 5 then find nothing.
    firstItem_ += static_cast<int>(slots_.size());
    slots_.clear();
    roots_.clear();
    caret_ = kNoItem;
    CaretMoved();
    if (observer_) observer_->AllItemsDeleted();
}

void CItemTree::SetText(int item, const std::string& text) {
    TreeNode* node = Get(item);
    if (!node || node->text == text) return;
    node->text = text;
    if (observer_) observer_->ItemChanged(item);
}

void CItemTree::SetLook(int item, const std::string& text, int image, bool bold, const ItemColours& colours) {
    TreeNode* node = Get(item);
    if (!node) return;
    // When all four already match, nothing changes and the observer hears nothing.
    if (node->text == text && node->image == image && node->bold == bold && node->colours == colours) return;
    node->text = text;
    node->image = image;
    node->bold = bold;
    node->colours = colours;
    if (observer_) observer_->ItemChanged(item);
}

// The observer is not told: kind and data are not part of the look.
void CItemTree::SetData(int item, int kind, void* data) {
    if (TreeNode* node = Get(item)) {
        node->kind = kind;
        node->data = data;
    }
}

void CItemTree::SortChildren(int parent, const ItemOrder& order) {
    if (parent != kNoItem && !Find(parent)) return;
    std::vector<int>& children = parent == kNoItem ? roots_ : Get(parent)->children;
    if (children.size() < 2) return;
    if (order) {
        // The caller's order compares item numbers; stable_sort keeps equal items in their old
        // order.
        std::stable_sort(children.begin(), children.end(), order);
    } else {
        std::stable_sort(children.begin(), children.end(), [this](int first, int second) {
            // Children lists hold only live items, since DeleteItem removes the number from its
            // siblings before forgetting it, so Find is not null here.
            return CompareNoCase(Find(first)->text, Find(second)->text) < 0;
        });
    }
    if (observer_) observer_->ChildrenSorted(parent);
}

void CItemTree::Expand(int item, bool expanded) {
    TreeNode* node = Get(item);
    if (!node) return;
    node->expanded = expanded;
    if (observer_) observer_->ItemExpanded(item, expanded);
}

// Unlike Expand, the observer hears nothing: this records what the window has already done.
void CItemTree::SetExpanded(int item, bool expanded) {
    if (TreeNode* node = Get(item)) node->expanded = expanded;
}

void CItemTree::SetCaret(int item) {
    // An unknown number puts the caret on no item; CaretMoved runs even when the caret did not
    // move.
    caret_ = Find(item) ? item : kNoItem;
    CaretMoved();
}

void CItemTree::Select(int item) {
    SetCaret(item);
    // The observer hears caret_, which is kNoItem when the number named no item.
    if (observer_) observer_->ItemSelected(caret_);
}

void CItemTree::SetMarked(int item, bool marked) {
    TreeNode* node = Get(item);
    if (!node || node->marked == marked) return;
    node->marked = marked;
    if (observer_) observer_->ItemMarked(item, marked);
}

void CItemTree::SetCut(int item, bool cut) {
    TreeNode* node = Get(item);
    if (!node || node->cut == cut) return;
    node->cut = cut;
    if (observer_) observer_->ItemChanged(item);
}

void CItemTree::EnsureVisible(int item) {
    if (!Find(item)) return;
    // Only the model's ancestors are marked expanded; the observer call leaves the window to
    // scroll and open.
    for (int above = GetParent(item); above != kNoItem; above = GetParent(above)) Get(above)->expanded = true;
    if (observer_) observer_->ItemMadeVisible(item);
}

void CItemTree::Enable(bool enabled) {
    enabled_ = enabled;
    if (observer_) observer_->TreeEnabled(enabled);
}

void CItemTree::TakeFocus() {
    if (observer_) observer_->FocusWanted();
}

void CItemTree::PassToLabelEdit(LabelClipboard command) {
    if (observer_) observer_->LabelEditCommand(command);
}

std::vector<std::string> CItemTree::Outline(int parent) const {
    std::vector<std::string> lines;
    VisitBelow(parent, [this, &lines](int item, int level) {
        // Two blanks per level; e.g. a grandchild of the parent is at level 1 and gets two blanks.
        lines.push_back(std::string(static_cast<std::size_t>(2 * level), ' ') + Find(item)->text);
    });
    return lines;
}

void CItemTree::VisitBelow(int parent, const std::function<void(int item, int level)>& visit) const {
    std::vector<std::pair<int, int>> waiting;
    const auto pushChildren = [this, &waiting](int item, int level) {
        const std::vector<int>& children = Children(item);
        // Pushed in reverse so the first child is popped first; e.g. children A and B push B then
        // A, so A and everything below A come before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) waiting.emplace_back(*child, level);
    };
    pushChildren(parent, 0);
    while (!waiting.empty()) {
        const auto [item, level] = waiting.back();
        waiting.pop_back();
        visit(item, level);
        pushChildren(item, level + 1);
    }
}
