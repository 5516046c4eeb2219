/*
 * Builds and keeps the Windows page tree: one root item per project file, the file's parentless
 * windows below it, and child windows nested by their parent links. Each level is sorted by a key
 * taken from the user's sort-order setting, then by name ignoring case. Each window stores its
 * item's handle through SetTreeItem, and ItemOf checks that handle against the item's data. Fill
 * rebuilds the whole tree, while drops and look changes reuse AppendWindowItem, SortWindowChildren
 * and UpdateWindowItem on parts of it. A drop moves a window under a file item or under another
 * window, rebuilds the item's subtree and records an undo step.
 */
#include "views/trees/WindowTree.h"

#include <unordered_map>

#include "model/ApplicationKav.h"
#include "model/DisplayTexts.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "model/XMLElement.h"
#include "platform/MessageBuffer.h"
#include "platform/Registry.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"
#include "views/trees/HierarchyItems.h"
#include "views/trees/TreeLook.h"

namespace {

constexpr int kNoDropOnReadOnlyWindow = 44359;   // [W0359]
constexpr int kReadOnlyWindowCaption = 47240;
constexpr int kInvalidRelationshipCaption = 47008;
constexpr int kDragWindowUndo = 48090;

// The UFT-class order keys by the description's "Class" attribute, or empty when there is no
// description. The type order keys by the type's display name. Any other order gives every window
// the empty key, so only the names decide.
std::string SortKeyOf(const CWindowKav& window, const std::string& sortOrder) {
    if (sortOrder == kSortOrderUftClass) {
        const CXMLElement* description = window.GetUftDescription();
        return description ? description->GetAttributeValue("Class") : std::string();
    }
    if (sortOrder == kSortOrderType) return GetWindowTypeName(window.GetType());
    return {};
}

// Keys decide first; equal keys fall to the names. For example, two windows both keyed "Dialog"
// are ordered by name alone.
int CompareKeyed(const std::string& firstKey, const std::string& firstName, const std::string& secondKey,
                 const std::string& secondName) {
    if (firstKey == secondKey) return CompareNoCase(firstName, secondName);
    return CompareNoCase(firstKey, secondKey);
}

// The order of the checks matters: the current window always shows the current colours, and a
// window that may not be changed is grey even when it has transitions. Blue marks a changeable
// window with at least one transition.
ItemColours ColoursOf(const CWindowKav& window, bool current) {
    if (current) return CurrentItemColours();
    if (!window.IsChangeable(false)) return PlainItemColours(kTreeTextGrey);
    if (window.CountTransitions() > 0) return PlainItemColours(kTreeTextBlue);
    return PlainItemColours(kTreeTextBlack);
}

}  // namespace

// A null first window sorts first even against another null. A null second window sorts last.
int CompareWindows(const CWindowKav* first, const CWindowKav* second, const std::string& sortOrder) {
    if (!first) return -1;
    if (!second) return 1;
    return CompareKeyed(SortKeyOf(*first, sortOrder), first->GetName(), SortKeyOf(*second, sortOrder),
                        second->GetName());
}

// The setting is read from the current user's hive on every call, so a changed order only takes
// effect at the next Fill or SortAll.
std::string ReadWindowSortOrder() {
    return ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), kSortOrderValue);
}

// Only items of window kind carry a window as their data; file items and other items give null.
CWindowKav* CWindowTree::WindowOf(int item) const {
    return KindOf(item) == kWindowItem ? static_cast<CWindowKav*>(DataOf(item)) : nullptr;
}

int CWindowTree::ItemOf(const CWindowKav* window) const {
    if (!window) return kNoItem;
    // A stored handle can outlive its item. Comparing the item's window back to this one turns a
    // stale or reused handle into kNoItem instead of the wrong item.
    const int item = ItemOfKey(window->GetTreeItem());
    return WindowOf(item) == window ? item : kNoItem;
}

void CWindowTree::CaretMoved() {
    const CWindowKav* window = WindowOf(GetCaret());
    // Stores the internal ID, not the pointer. A caret on a file item, or on no item, clears it.
    caretWindowId_ = window ? window->GetInternalID() : std::string();
}

void CWindowTree::Fill() {
    DeleteAllItems();
    // The old current window's item is deleted along with the others, so the pointer is dropped
    // too.
    current_ = nullptr;
    // Re-read before any window is appended, because each appended hierarchy is sorted with this
    // order.
    sortOrder_ = ReadWindowSortOrder();
    CApplicationKav* project = CurrentApplication;
    if (!project) return;
    // File items come first; dressing them through UpdateWindowItem sends them on to ShowFileItem.
    AddFileItems(*project, [this](int fileItem) { UpdateWindowItem(fileItem, false); });
    // One walk over the table; each window without parent goes below its file's item.
    std::unordered_map<const CFileKav*, int> fileItems;
    // Maps each file to its root item. A parentless window whose file has no item is left out of
    // the tree.
    for (int root : Children(kNoItem)) fileItems[FileOf(root)] = root;
    for (CWindowKav* window : project->GetWindowList().Snapshot()) {
        // Children are appended with their parent's hierarchy, so only parentless windows start a
        // walk.
        if (window->GetParent()) continue;
        const auto fileItem = fileItems.find(window->GetFile());
        if (fileItem != fileItems.end()) AppendWindowItem(window, fileItem->second);
    }
    // The root level is sorted only after every top-level window is in; the deeper levels were
    // sorted as each hierarchy was appended.
    for (int root : Children(kNoItem)) SortWindowChildren(root);
    Expand(GetProjectItem());
}

int CWindowTree::AppendWindowItem(CWindowKav* window, int parent) {
    // Walks the window and its descendants. The first callback inserts each item, stores its
    // handle on the window and dresses it. The second sorts an item's children once they have been
    // added.
    return AppendHierarchyItems(
        *window, parent,
        [this](CWindowKav& each, int above) {
            const int item = InsertItem(above, each.GetName(), kWindowItem, &each);
            if (item == kNoItem) return kNoItem;
            each.SetTreeItem(Handle(item));
            UpdateWindowItem(item, false);
            return item;
        },
        [this](CWindowKav&, int item) { SortWindowChildren(item); });
}

void CWindowTree::SortWindowChildren(int item, bool recursive) {
    const std::vector<int>& children = Children(item);
    // The keys of the children, taken once for the whole sort.
    std::unordered_map<int, std::string> keys;
    // Keys are computed once per child, so SortKeyOf is not called again on every comparison.
    for (int child : children)
        if (const CWindowKav* window = WindowOf(child)) keys.emplace(child, SortKeyOf(*window, sortOrder_));
    SortChildren(item, [this, &keys](int first, int second) {
        const CWindowKav* firstWindow = WindowOf(first);
        const CWindowKav* secondWindow = WindowOf(second);
        // Returns true only when the first item has no window and the second has one. Items that
        // show no window therefore go before windows, and two such items keep no order between
        // them.
        if (!firstWindow || !secondWindow) return firstWindow == nullptr && secondWindow != nullptr;
        return CompareKeyed(keys[first], firstWindow->GetName(), keys[second], secondWindow->GetName()) < 0;
    });
    // Each level sorted before the levels below it are walked; from a list, as windows may nest
    // deeper than the stack.
    if (recursive) VisitBelow(item, [this](int below, int) { SortWindowChildren(below); });
}

void CWindowTree::SortAll() {
    // The setting may have changed since Fill, so it is read again before every file's subtree is
    // re-sorted recursively.
    sortOrder_ = ReadWindowSortOrder();
    for (int root : Children(kNoItem)) SortWindowChildren(root, true);
}

void CWindowTree::UpdateWindowItem(int item, bool ancestors) {
    UpdateOwnLook(item);
    if (!ancestors) return;
    // With ancestors, each parent up to the top-level window is restyled as well; the file item is
    // not.
    for (const CWindowKav* window = WindowOf(item); window && window->GetParent(); window = window->GetParent())
        UpdateOwnLook(ItemOf(window->GetParent()));
}

void CWindowTree::UpdateOwnLook(int item) {
    const CApplicationKav* project = CurrentApplication;
    // Quietly ignores an item that no longer exists, such as the kNoItem that ItemOf returns for a
    // missing window.
    if (!project || !Find(item)) return;
    if (FileOf(item)) return ShowFileItem(item, *project, kImageProject, kImageLibrary);
    const CWindowKav* window = WindowOf(item);
    if (!window) return;
    std::string text = window->GetName();
    // The read-only mark appears on top-level windows only.
    if (!window->GetParent() && !window->IsChangeable(false)) text += ReadOnlyMark();
    // The image index is the window type offset by kFirstWindowImage. The item is marked when the
    // window is the project's start window.
    SetLook(item, text, window->GetType() + kFirstWindowImage, window == project->GetStartWindow(),
            ColoursOf(*window, window == current_));
}

void CWindowTree::SetCurrentWindow(CWindowKav* window) {
    CWindowKav* previous = current_;
    current_ = window;
    // Both the previous and the new current window are restyled with their parents so the colours
    // switch over; either one may be null.
    if (previous) UpdateWindowItem(ItemOf(previous), true);
    if (window) UpdateWindowItem(ItemOf(window), true);
}

bool CWindowTree::MayDrag(int item) const {
    const CWindowKav* window = WindowOf(item);
    // File items and windows that may not be edited cannot be dragged.
    return window && window->IsEditable(false);
}

void CWindowTree::ItemDropped(int dragged, int target) {
    CApplicationKav* project = CurrentApplication;
    CWindowKav* window = WindowOf(dragged);
    if (!project || !window) return;
    CWindowKav* oldParent = window->GetParent();
    // A drop on a library is refused before anything in the model changes.
    if (RefuseDropOnLibrary(target)) return;
    if (FileOf(target)) {
        // A window without parent stands there already.
        if (!oldParent) return;
        // If the parent refuses to let the window go, the global message buffer's text is shown
        // and the tree is left as it is.
        if (!oldParent->RemoveChild(window)) return RefuseDrop(GetGlobalMessageBuffer(), kInvalidRelationshipCaption);
        MoveItem(dragged, target, window, oldParent);
    } else {
        CWindowKav* newParent = WindowOf(target);
        if (!newParent) return;
        if (!newParent->IsEditable(false))
            return RefuseDrop(LoadMessage(kNoDropOnReadOnlyWindow), kReadOnlyWindowCaption);
        // Dropping onto the window's own parent changes nothing and records no undo step.
        if (oldParent == newParent) return;
        // If the new parent refuses the relationship, its reason from the message buffer is shown
        // and nothing moves.
        if (!newParent->AddChild(window, project))
            return RefuseDrop(GetGlobalMessageBuffer(), kInvalidRelationshipCaption);
        MoveItem(dragged, target, window, oldParent);
        // The window keeps its size but moves to its new parent's top-left. For example,
        // {30,40,130,90} becomes {0,0,100,50}; the windows above it are then fitted to it.
        WindowRect rect = window->GetRect();
        rect.right -= rect.left;
        rect.bottom -= rect.top;
        rect.left = 0;
        rect.top = 0;
        window->SetRect(rect);
        CWindowList::FitParents(window);
    }
    // Views are refreshed and an undo step recorded only after one of the two moves went through.
    host_.RefreshAllViews();
    host_.SetModified(LoadMessage(kDragWindowUndo));
}

void CWindowTree::MoveItem(int dragged, int target, CWindowKav* window, CWindowKav* oldParent) {
    // The old item goes away, and the window's children are appended again below the new item from
    // the model.
    DeleteItem(dragged);
    const int moved = InsertItem(target, window->GetName(), kWindowItem, window);
    // The handle is stored before the ancestors are restyled, so ItemOf finds the new item later.
    window->SetTreeItem(Handle(moved));
    UpdateWindowItem(moved, true);
    // The old parent lost a child, so it and its ancestors are restyled.
    if (oldParent) UpdateWindowItem(ItemOf(oldParent), true);
    SortWindowChildren(target);
    for (CWindowKav* child : window->GetChildren()) AppendWindowItem(child, moved);
    // The target's level and the moved window's own children are both re-sorted, and the moved
    // item is selected.
    SortWindowChildren(moved);
    Select(moved);
}
