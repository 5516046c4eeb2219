/*
 * Mirrors a CItemTree in a wx tree control. As the tree's observer it inserts, restyles, deletes,
 * sorts, expands and selects window items, and it turns the control's events back into tree calls
 * or ItemTreeEvents calls. shown_ maps item numbers to window items, and each window item carries
 * its number and level as ItemNumber data. Items at level kShownLevels or deeper get no window
 * item, so selection and scrolling climb to the nearest shown ancestor. The constructor registers
 * as the observer and fills the window from the tree, and the destructor unregisters.
 */
#include "views/trees/ItemTreeUi.h"

#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include "resources/MessageCatalogue.h"
#include "shell/wx/controls/TreeExpansionKeys.h"

namespace {

// The tree's number of an item and its level (0 for a root), kept as the window item's data.
class ItemNumber : public wxTreeItemData {
public:
    ItemNumber(int item, int level) : item_(item), level_(level) {}
    int Item() const { return item_; }
    int Level() const { return level_; }

private:
    int item_;
    int level_;
};

// With no colour stored, the system colour is used; the stored 0xBBGGRR value goes to SetRGB as it
// is.
wxColour Shown(const std::optional<std::uint32_t>& colour, wxSystemColour system) {
    if (!colour) return wxSystemSettings::GetColour(system);
    wxColour shown;
    shown.SetRGB(*colour);
    return shown;
}

// Both Enter keys count as Enter; every other key reaches the handler as Other.
TreeKey KeyOf(int keyCode) {
    switch (keyCode) {
        case WXK_F1: return TreeKey::F1;
        case WXK_F2: return TreeKey::F2;
        case WXK_DELETE: return TreeKey::Delete;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER: return TreeKey::Enter;
        default: return TreeKey::Other;
    }
}

}  // namespace

ItemTreeUi::ItemTreeUi(wxWindow* parent, int id, CItemTree& tree, ItemTreeEvents& events, wxImageList* images,
                       bool labelEdits)
    : CTreeCtrlExtendedUi(parent, id, tree,
                          wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE |
                              (labelEdits ? wxTR_EDIT_LABELS : 0)),
      tree_(tree),
      events_(events) {
    AssignImageList(images);
    // The hidden root stands for kNoItem: the tree's roots are its children.
    root_ = AddRoot(wxString());
    // Bound after the base's handlers, so called before them: the drag follows the tree's rules.
    Bind(wxEVT_TREE_BEGIN_DRAG, &ItemTreeUi::OnBeginDrag, this);
    Bind(wxEVT_TREE_END_DRAG, &ItemTreeUi::OnEndDrag, this);
    Bind(wxEVT_LEFT_DOWN, &ItemTreeUi::OnLeftDown, this);
    // SetCaret, not Select, so the observer is not asked to select the item again.
    Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) { tree_.SetCaret(TreeItemOf(event.GetItem())); });
    Bind(wxEVT_TREE_KEY_DOWN, &ItemTreeUi::OnKey, this);
    // Handled, so that the tree does not toggle the item: a double click keeps its expansion. What
    // it opens opens once the click is over, which the pointer's grab would otherwise keep.
    Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent&) { CallAfter([this] { events_.OnDoubleClick(); }); });
    Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &ItemTreeUi::OnBeginLabelEdit, this);
    Bind(wxEVT_TREE_END_LABEL_EDIT, &ItemTreeUi::OnEndLabelEdit, this);
    Bind(wxEVT_TREE_ITEM_MENU, &ItemTreeUi::OnContextMenu, this);
    Bind(wxEVT_TREE_ITEM_EXPANDED, &ItemTreeUi::OnExpansion, this);
    Bind(wxEVT_TREE_ITEM_COLLAPSED, &ItemTreeUi::OnExpansion, this);
    KeepExpansionKeysToTheSelection(*this);
    Enable(tree.IsEnabled());
    // The observer is set before the fill, and ShowChildren then inserts every item already in the
    // tree.
    tree.SetObserver(this);
    ShowChildren(kNoItem);
}

ItemTreeUi::~ItemTreeUi() { tree_.SetObserver(nullptr); }

void ItemTreeUi::ShowChildren(int parent) {
    // Each item comes after the siblings before it, so it goes last among those shown.
    tree_.VisitBelow(parent, [this](int item, int) {
        const int above = tree_.GetParent(item);
        const wxTreeItemId shownAbove = above == kNoItem ? root_ : WindowItem(above);
        // The index is the current count of shown children, so each item goes last; VisitBelow's
        // order then rebuilds the tree's order.
        if (shownAbove.IsOk()) ItemInserted(item, static_cast<int>(GetChildrenCount(shownAbove, false)));
    });
}

wxTreeItemId ItemTreeUi::WindowItem(int item) const {
    const auto found = shown_.find(item);
    return found == shown_.end() ? wxTreeItemId() : found->second;
}

int ItemTreeUi::TreeItemOf(const wxTreeItemId& item) const {
    // The hidden root and items without ItemNumber data give kNoItem.
    const auto* number = item.IsOk() ? dynamic_cast<ItemNumber*>(GetItemData(item)) : nullptr;
    return number ? number->Item() : kNoItem;
}

void ItemTreeUi::ShowLook(const wxTreeItemId& shown, int item) {
    const TreeNode& node = *tree_.Find(item);
    // The control measures the item again for each of these: a tree of many items sets only
    // what changed.
    if (const wxString text = wxString::FromUTF8(node.text); GetItemText(shown) != text) SetItemText(shown, text);
    // The same image is used for the normal and the selected state.
    if (GetItemImage(shown) != node.image) {
        SetItemImage(shown, node.image);
        SetItemImage(shown, node.image, wxTreeItemIcon_Selected);
    }
    if (IsBold(shown) != node.bold) SetItemBold(shown, node.bold);
    // A marked item takes the highlight colours and ignores both cut and its own colours.
    if (node.marked) {
        SetItemTextColour(shown, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        SetItemBackgroundColour(shown, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
        return;
    }
    // A cut item's text is grey whatever its colour; its background still follows its colours.
    SetItemTextColour(shown, node.cut ? wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)
                                      : Shown(node.colours.text, wxSYS_COLOUR_WINDOWTEXT));
    SetItemBackgroundColour(shown, Shown(node.colours.background, wxSYS_COLOUR_WINDOW));
}

// Climbs to the nearest ancestor with a window item, e.g. an item below the shown levels gives its
// deepest shown ancestor; none gives an invalid id.
wxTreeItemId ItemTreeUi::ShownItemFor(int item) const {
    for (int at = item; at != kNoItem; at = tree_.GetParent(at))
        if (const wxTreeItemId shown = WindowItem(at); shown.IsOk()) return shown;
    return {};
}

void ItemTreeUi::ItemInserted(int item, int index) {
    const int parent = tree_.GetParent(item);
    const wxTreeItemId above = parent == kNoItem ? root_ : WindowItem(parent);
    if (!above.IsOk()) return;
    // The level is one more than the parent's; an item too deep is not shown, so its children find
    // no window parent either.
    const int level = parent == kNoItem ? 0 : static_cast<ItemNumber*>(GetItemData(above))->Level() + 1;
    if (level >= kShownLevels) return;
    const TreeNode& node = *tree_.Find(item);
    // The control takes ownership of the ItemNumber and deletes it with the item.
    const wxTreeItemId shown = InsertItem(above, static_cast<size_t>(index), wxString::FromUTF8(node.text), node.image,
                                          node.image, new ItemNumber(item, level));
    shown_[item] = shown;
    ShowLook(shown, item);
}

void ItemTreeUi::ItemChanged(int item) {
    const wxTreeItemId shown = WindowItem(item);
    if (shown.IsOk()) ShowLook(shown, item);
}

void ItemTreeUi::ItemDeleting(int item) {
    const wxTreeItemId shown = WindowItem(item);
    // The tree still holds the subtree at this point, so VisitBelow reaches every number to drop
    // from shown_; deleting the window item takes its children with it.
    ForgetSubtree(item);
    if (shown.IsOk()) Delete(shown);
}

void ItemTreeUi::ForgetSubtree(int item) {
    const auto forget = [this](int gone, int) {
        shown_.erase(gone);
        // Dropping the edited item makes the deferred callback from OnBeginLabelEdit do nothing.
        if (editedItem_ == gone) editedItem_ = kNoItem;
    };
    forget(item, 0);
    tree_.VisitBelow(item, forget);
}

void ItemTreeUi::AllItemsDeleted() {
    shown_.clear();
    editedItem_ = kNoItem;
    // Only the hidden root's children go; the root stays for later inserts.
    DeleteChildren(root_);
}

void ItemTreeUi::ChildrenSorted(int parent) {
    const wxTreeItemId shown = parent == kNoItem ? root_ : WindowItem(parent);
    if (!shown.IsOk()) return;
    const std::vector<int>& children = tree_.Children(parent);
    // Ranks from the tree's order let OnCompareItems make the control follow it; they are cleared
    // once the sort is done.
    for (size_t rank = 0; rank < children.size(); ++rank) sortRanks_[children[rank]] = static_cast<int>(rank);
    SortChildren(shown);
    sortRanks_.clear();
}

int ItemTreeUi::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) {
    return sortRanks_[TreeItemOf(first)] - sortRanks_[TreeItemOf(second)];
}

void ItemTreeUi::ItemExpanded(int item, bool expanded) {
    const wxTreeItemId shown = WindowItem(item);
    // Items without window children are neither expanded nor collapsed.
    if (!shown.IsOk() || !ItemHasChildren(shown)) return;
    if (expanded) Expand(shown);
    else Collapse(shown);
}

void ItemTreeUi::ItemSelected(int item) {
    const wxTreeItemId shown = ShownItemFor(item);
    // An item with no shown item or ancestor clears the window's selection.
    if (!shown.IsOk()) {
        UnselectAll();
        return;
    }
    SelectItem(shown);
    EnsureVisible(shown);
}

// A mark shows as a change of look: ShowLook picks the highlight colours.
void ItemTreeUi::ItemMarked(int item, bool /*marked*/) { ItemChanged(item); }

void ItemTreeUi::ItemMadeVisible(int item) {
    const wxTreeItemId shown = ShownItemFor(item);
    if (shown.IsOk()) EnsureVisible(shown);
}

void ItemTreeUi::TreeEnabled(bool enabled) { Enable(enabled); }

void ItemTreeUi::LabelEditCommand(LabelClipboard command) {
    wxTextCtrl* edit = GetEditControl();
    if (!edit) return;
    switch (command) {
        case LabelClipboard::Cut: edit->Cut(); break;
        case LabelClipboard::Copy: edit->Copy(); break;
        case LabelClipboard::Paste: edit->Paste(); break;
    }
}

void ItemTreeUi::OnLeftDown(wxMouseEvent& event) {
    int flags = 0;
    const wxTreeItemId hit = HitTest(event.GetPosition(), flags);
    // A click counts as on an item only over its icon, label or state icon; elsewhere kNoItem is
    // reported.
    const bool onItem = hit.IsOk() && (flags & (wxTREE_HITTEST_ONITEMICON | wxTREE_HITTEST_ONITEMLABEL |
                                                wxTREE_HITTEST_ONITEMSTATEICON));
    // The control's own handling runs only when OnItemClick did not handle the click.
    if (!events_.OnItemClick(onItem ? TreeItemOf(hit) : kNoItem, event.ControlDown())) event.Skip();
}

void ItemTreeUi::OnKey(wxTreeEvent& event) {
    switch (events_.OnKey(KeyOf(event.GetKeyCode()), event.GetKeyEvent().ShiftDown())) {
        case TreeKeyResult::StartLabelEdit:
            // The edit opens on the caret's window item, if it has one.
            if (const wxTreeItemId caret = WindowItem(tree_.GetCaret()); caret.IsOk()) EditLabel(caret);
            break;
        case TreeKeyResult::NotHandled: event.Skip(); break;
        case TreeKeyResult::Handled: break;
    }
}

void ItemTreeUi::OnBeginLabelEdit(wxTreeEvent& event) {
    const int item = TreeItemOf(event.GetItem());
    const std::optional<std::string> name = events_.BeginLabelEdit(item);
    // No name from the events vetoes the edit.
    if (!name) {
        event.Veto();
        return;
    }
    // The edit takes the bare name from the item; then the item's own text is blank behind it.
    editedItem_ = item;
    editStart_ = *name;
    editEscaped_ = false;
    // The item shows the name as the edit opens; after that the item's text is blanked, unless the
    // edit has ended or moved on by then.
    SetItemText(event.GetItem(), wxString::FromUTF8(*name));
    CallAfter([this, item] {
        if (editedItem_ != item) return;
        SetItemText(WindowItem(item), wxString());
        if (wxTextCtrl* edit = GetEditControl())
            edit->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
                // Escape is noted so the end of the edit can tell an Escape from any other cancel.
                if (key.GetKeyCode() == WXK_ESCAPE) editEscaped_ = true;
                key.Skip();
            });
    });
}

void ItemTreeUi::OnEndLabelEdit(wxTreeEvent& event) {
    const int item = TreeItemOf(event.GetItem());
    editedItem_ = kNoItem;
    // A cancel without Escape passes the name the edit started with; an Escape reaches
    // EndLabelEdit as a cancel; otherwise the typed label is passed.
    const bool unchanged = event.IsEditCancelled() && !editEscaped_;
    const std::string text = unchanged ? editStart_ : std::string(event.GetLabel().utf8_str());
    events_.EndLabelEdit(item, event.IsEditCancelled() && editEscaped_, text);
    // The logic has given the item its text, whatever became of the rename.
    if (const wxTreeItemId shown = WindowItem(item); shown.IsOk()) ShowLook(shown, item);
    // Vetoed so the control keeps the text ShowLook set rather than the typed label.
    event.Veto();
}

void ItemTreeUi::OnContextMenu(wxTreeEvent& event) {
    if (event.GetItem().IsOk()) SelectItem(event.GetItem());
    const std::vector<TreeMenuEntry> entries = events_.ContextMenu();
    if (entries.empty()) return;
    wxMenu menu;
    for (size_t index = 0; index < entries.size(); ++index) {
        const TreeMenuEntry& entry = entries[index];
        // Ids start at 1, so chosen - 1 is the entry's index; an entry with command 0 is a
        // separator.
        const int id = static_cast<int>(index) + 1;
        if (entry.command == 0) menu.AppendSeparator();
        else if (entry.checked) menu.AppendCheckItem(id, wxString::FromUTF8(LoadMessage(entry.textId)))->Check();
        else menu.Append(id, wxString::FromUTF8(LoadMessage(entry.textId)));
    }
    // From the keyboard the menu opens at the tree's top left corner.
    const wxPoint at = event.GetPoint() == wxDefaultPosition ? wxPoint(0, 0) : event.GetPoint();
    const int chosen = GetPopupMenuSelectionFromUser(menu, at);
    // wxID_NONE means the menu was closed without a choice.
    if (chosen != wxID_NONE) events_.OnContextCommand(entries[static_cast<size_t>(chosen) - 1].command);
}

void ItemTreeUi::OnBeginDrag(wxTreeEvent& event) {
    // Allowed only when the tree's StartDrag agrees: the item exists, MayDrag allows it and the
    // base starts the drag.
    if (tree_.StartDrag(TreeItemOf(event.GetItem()))) event.Allow();
}

void ItemTreeUi::OnEndDrag(wxTreeEvent& event) {
    const int target = TreeItemOf(event.GetItem());
    // The drop changes the items once the tree has finished with the drag.
    CallAfter([this, target] { tree_.EndDrag(target == kNoItem ? nullptr : CItemTree::Key(target)); });
}

void ItemTreeUi::OnExpansion(wxTreeEvent& event) {
    const int item = TreeItemOf(event.GetItem());
    // The hidden root and unnumbered items are ignored.
    if (item == kNoItem) return;
    const bool expanded = event.GetEventType() == wxEVT_TREE_ITEM_EXPANDED;
    // SetExpanded, not Expand, so the observer is not asked to expand the window item again.
    tree_.SetExpanded(item, expanded);
    events_.OnExpanded(item, expanded);
}
