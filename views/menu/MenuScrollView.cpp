/*
 * Lays out a menu bar and its nested drop-downs from the model's menu, shapes the arrows of each
 * item's transitions, and turns mouse input into hover, selection and an open chain of drop-downs.
 * SetDisplayedWindow and RefreshWindow call ResetLayout, which empties every drawn rect and
 * rebuilds the texts. The next LayoutIfNeeded, reached from Draw, measures and places everything
 * and then shapes the transitions. Which child of a menu or popup is open is kept in the owner's
 * draw number, as an index into its children or kNoOpenItem. Mouse handlers run HitTestBar, which
 * reads the laid-out rects, so a layout must come before hit testing; results reach the host
 * through its report and Redraw calls.
 */
#include "views/menu/MenuScrollView.h"

#include <algorithm>

#include "model/Arrow.h"
#include "model/PreOrder.h"
#include "model/TransitionKav.h"
#include "model/WindowList.h"
#include "model/windows/MenuWindows.h"
#include "platform/Interaction.h"
#include "resources/MessageCatalogue.h"
#include "views/drawing/HitTest.h"

namespace {

constexpr int kFatalErrorCaption = 47001;
constexpr int kNoParent = 41042;       // [F0042]
constexpr int kInvalidParent = 41043;  // [F0043]
constexpr int kMenuTitle = 47215;
constexpr int kRefreshedTitle = 47216;
constexpr int kHeadLength = 8;
constexpr int kHeadWidth = 4;

// Copies the four edges one for one; the two rect types share the same coordinates.
ViewRect ToView(const WindowRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Null, or any window that is not a menu item, gives nullptr, so callers can skip non-items in one
// test.
CMenuItemKav* AsItem(CWindowKav* window) {
    return window && window->GetType() == kWndMenuItem ? static_cast<CMenuItemKav*>(window) : nullptr;
}

// The owner must not be null and must be a menu or a menu item; every other type is read as a menu
// item.
int OpenIndexOf(const CWindowKav* owner) {
    if (owner->GetType() == kWndMenu) return static_cast<const CMenuKav*>(owner)->GetDrawNumber();
    return static_cast<const CMenuItemKav*>(owner)->GetDrawNumber();
}

// Stores the child's position among the owner's children as the owner's open index; a null or
// absent child stores kNoOpenItem and closes the owner. Example: children {a, b, c} and child c
// store 2.
void SetOpenChild(CWindowKav* owner, const CWindowKav* child) {
    const auto& children = owner->GetChildren();
    const auto it = std::find(children.begin(), children.end(), child);
    const int index = it == children.end() ? CMenuScrollView::kNoOpenItem : static_cast<int>(it - children.begin());
    if (owner->GetType() == kWndMenu) {
        static_cast<CMenuKav*>(owner)->SetDrawNumber(index);
    } else {
        static_cast<CMenuItemKav*>(owner)->SetDrawNumber(index);
    }
}

bool IsSelfTransition(const CTransitionKav& transition, const CWindowKav& owner) {
    return transition.GetDestWindow() == &owner;
}

// Width, height, centre and half height of an item's row rect (draw rect 0).
struct ItemGeometry {
    int w, h, cx, cy, h2;
};

ItemGeometry GeometryOf(const CMenuItemKav& item) {
    const WindowRect& r = item.GetDrawRect(0);
    const int h = r.bottom - r.top;
    // Integer halves round toward zero: rect {10, 3, 50, 21} gives w 40, h 18, cx 30, cy 12, h2 9.
    return {r.right - r.left, h, (r.left + r.right) / 2, (r.top + r.bottom) / 2, h / 2};
}

std::vector<ArrowPoint> Outline(ArrowPoint from, ArrowPoint to) {
    CArrow arrow;
    arrow.SetGeometry(from.x, from.y, to.x, to.y, kHeadLength, kHeadWidth, false);
    const auto& outline = arrow.GetOutline();
    // Takes the first six outline points, so the arrow's outline must hold at least six.
    return {outline.begin(), outline.begin() + 6};
}

// The text of one list of items, each of whose layout it empties.
std::string ItemListText(const std::vector<CWindowKav*>& items, const std::string& prefix, const std::string& suffix) {
    std::string text;
    for (CWindowKav* window : items) {
        CMenuItemKav* item = AsItem(window);
        if (!item) continue;
        // An emptied row rect, together with the emptied bar rect, makes LayoutIfNeeded measure
        // and place this item again.
        item->SetDrawRect(0, {});
        if (item->IsSeparator()) {
            text += suffix;
        } else if (item->IsPopup()) {
            // Emptying the drop-down rect (slot 1) marks the popup for IsDropDownToPlace, and the
            // reset open index leaves no stale chain below it.
            item->SetDrawRect(1, {});
            item->SetDrawNumber(CMenuScrollView::kNoOpenItem);
            // A separator adds only the suffix, so with suffix "\n" it becomes an empty line;
            // prefix "  " with File, a separator and Edit gives "  File\n\n  Edit\n".
            text += prefix + item->GetCaption() + "   " + suffix;
        } else {
            text += prefix + item->GetCaption() + suffix;
        }
    }
    return text;
}

const CMenuItemKav* AsPopup(const CWindowKav& window) {
    return window.GetType() == kWndMenuItem && static_cast<const CMenuItemKav&>(window).IsPopup()
               ? &static_cast<const CMenuItemKav&>(window)
               : nullptr;
}

// Used as the PreOrder filter that picks which popups get their own drop-down text.
bool HasDropDownText(const CWindowKav& window) {
    const CMenuItemKav* popup = AsPopup(window);
    return popup && !popup->IsSeparator();
}

// An empty drop-down rect means the drop-down still has to be placed; PlaceDropDown fills it, so
// each popup is placed once per reset.
bool IsDropDownToPlace(const CWindowKav& window) {
    const CMenuItemKav* popup = AsPopup(window);
    return popup && popup->GetDrawRect(1) == WindowRect{};
}

// The popup's drop-down below or beside the origin, and the rows of its items.
void PlaceDropDown(CMenuItemKav& popup, ViewPoint origin, const TextSurface& surface) {
    // Row height is the font's measured height on a fixed sample string plus 4 pixels of padding.
    const int row = surface.Measure("Ag\xC3\x84" "CDEF", CMenuScrollView::Font(), 0).height + 4;
    int width = 0;
    const std::string text = popup.GetDrawText();
    // The width is that of the widest line of the popup's text, plus 4. find returns npos after
    // the last newline and min caps it to the size; empty text leaves width 0.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        width = std::max(width, surface.Measure(text.substr(start, end - start), CMenuScrollView::Font(), 0).width + 4);
        start = end + 1;
    }
    const auto& children = popup.GetChildren();
    // Height is one row per child plus 4: three children with row 20 give 64. Rows start 4 pixels
    // below the origin.
    popup.SetDrawRect(1, {origin.x, origin.y, origin.x + width,
                          origin.y + row * static_cast<int>(children.size()) + 4});
    int y = origin.y + 4;
    for (CWindowKav* window : children) {
        if (CMenuItemKav* child = AsItem(window)) child->SetDrawRect(0, {origin.x, y, origin.x + width, y + row});
        // A child that is not an item still takes a row, so y advances for every child.
        y += row;
    }
}

// The shapes of the item's transitions: arrows fanning out from it, or a loop for one that
// stays on it.
void ShapeTransitions(CMenuItemKav& item, bool onBar, int lineHeight) {
    const ItemGeometry g = GeometryOf(item);
    int k = 0;
    for (CTransitionKav* transition : item.GetTransitions()) {
        std::vector<ArrowPoint> points;
        std::vector<ArrowPoint> region;
        if (!IsSelfTransition(*transition, item)) {
            // On the bar an arrow starts 2h below the item's centre; in a drop-down it starts at
            // the row's right edge. Each one ends 5h to the right and k rows lower, so the arrows
            // fan downward. Example: bar item cx 30, cy 12, h 18 gives start (30, 48) and ends
            // (120, 48 + 18k).
            const ArrowPoint s = onBar ? ArrowPoint{g.cx, g.cy + 2 * g.h} : ArrowPoint{g.cx + g.w / 2, g.cy};
            const ArrowPoint e{s.x + 5 * g.h, s.y + k * g.h};
            // k counts only transitions that leave the item, so loops leave no gaps in the fan.
            ++k;
            points = Outline(s, e);
            region = {points[0], points[2], points[3], points[4], points[0]};
            // A zero-width label rect at the arrow tip, raised by half a line; DrawTransitions
            // widens it to the measured name.
            transition->SetLabelRect({e.x, e.y - lineHeight / 2, e.x, e.y - lineHeight / 2});
        } else if (onBar) {
            // A loop on a bar item runs down from a quarter width left of centre, across, and its
            // arrow points back up.
            const int q = g.w / 4;
            const ArrowPoint p0{g.cx - q, g.cy + g.h2};
            const ArrowPoint p1{p0.x, p0.y + 2 * g.h2};
            const ArrowPoint a{p1.x + 2 * q, p1.y};
            points = {p0, p1};
            for (ArrowPoint point : Outline(a, {a.x, a.y - 2 * g.h2})) points.push_back(point);
            region.assign(points.begin(), points.begin() + 6);
            region.push_back(p0);
        } else {
            // A loop in a drop-down runs down from the centre, right to 2·h2 past the row's edge,
            // then its arrow points left.
            const ArrowPoint p0{g.cx, g.cy + g.h2};
            const ArrowPoint p1{g.cx, p0.y + 2 * g.h2};
            const ArrowPoint p2{g.cx + g.w / 2 + 2 * g.h2, p1.y};
            const ArrowPoint a{p2.x, p1.y - 3 * g.h2};
            points = {p0, p1, p2};
            for (ArrowPoint point : Outline(a, {a.x - 2 * g.h2, a.y})) points.push_back(point);
            region.assign(points.begin(), points.begin() + 7);
            region.push_back(p0);
        }
        transition->SetPolyline(std::move(points));
        transition->SetHitRegion(HitRegion{std::move(region)});
    }
}

// Only shows an error box with a catalogue message; callers stop their own work afterwards.
void Fatal(int text) {
    GetInteraction().ShowMessage({LoadMessage(text), LoadMessage(kFatalErrorCaption), MessageButtons::Ok,
                                  MessageIcon::Error});
}

}  // namespace

// Null owner, kNoOpenItem, an out-of-range index or a non-item child all give nullptr.
CMenuItemKav* OpenChildOf(const CWindowKav* owner) {
    if (!owner) return nullptr;
    const int index = OpenIndexOf(owner);
    const auto& children = owner->GetChildren();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return AsItem(children[static_cast<std::size_t>(index)]);
}

CMenuScrollView::CMenuScrollView(MenuViewHost& host) : host_(host) {}

// One shared font for measuring and drawing, so laid-out rects fit the drawn text.
const TextFont& CMenuScrollView::Font() {
    static const TextFont font{"Microsoft Sans Serif", 14, 400};
    return font;
}

void CMenuScrollView::SetDisplayedWindow(CMenuKav* menu, int displayFlags) {
    menu_ = menu;
    displayFlags_ = displayFlags;
    ResetLayout();
}

void CMenuScrollView::ResetLayout() {
    if (!menu_) return;
    // An empty bar rect makes the next Draw lay everything out again; the bar's open index is
    // reset too.
    menu_->SetDrawRect({});
    menu_->SetDrawText("");
    menu_->SetDrawNumber(kNoOpenItem);
    std::string text;
    // Bar items are joined with single spaces, not newlines.
    BuildMenuTexts(menu_->GetChildren(), text, " ", " ");
    menu_->SetDrawText(text);
}

void CMenuScrollView::OnInitialUpdate() {
    if (menu_) host_.ShowTitle(LoadMessage(kMenuTitle) + menu_->GetName());
}

// A drop-down's text lists its items a line each; it is built for every drop-down below the items.
void CMenuScrollView::BuildMenuTexts(const std::vector<CWindowKav*>& items, std::string& text,
                                     const std::string& prefix, const std::string& suffix) {
    // The bar gets the top-level captions; each popup reached through HasDropDownText gets its own
    // list, indented two spaces, a line per item.
    text += ItemListText(items, prefix, suffix);
    for (CWindowKav* window : items) {
        if (!window || !HasDropDownText(*window)) continue;
        for (CWindowKav* popup : PreOrder(*window, HasDropDownText))
            static_cast<CMenuItemKav*>(popup)->SetDrawText(ItemListText(popup->GetChildren(), "  ", "\n"));
    }
}

// ---- Layout

void CMenuScrollView::LayoutIfNeeded(const TextSurface& surface) {
    // Runs only while the bar rect is empty, so it lays out once after each ResetLayout.
    if (!menu_ || menu_->GetDrawRect() != WindowRect{}) return;
    const int t = surface.Measure("A\xC3\x84gCDEF", Font(), 0).height;
    lineHeight_ = t;
    int x = 0;
    for (CWindowKav* window : menu_->GetChildren()) {
        CMenuItemKav* item = AsItem(window);
        if (!item) continue;
        const int w = surface.Measure("  " + item->GetCaption() + "  ", Font(), 0).width + 4;
        // Bar rows span y 3 to t + 7, two spaces each side plus 4 wide. Example: t 16 and caption
        // 40 wide give {x, 3, x + 44, 23}, and the next item starts at x + 44.
        item->SetDrawRect(0, {x, 3, x + w, t + 7});
        // The first drop-down opens at the item's left edge, just below the bar.
        if (item->IsPopup()) LayoutDropDown(*item, {x, t + 7}, surface);
        x += w;
    }
    menu_->SetDrawRect({0, 0, x, t + 7});
    // Shaping comes last because it reads the row rects and lineHeight_ set above.
    ComputeTransitionShapes(menu_->GetChildren(), true);
}

// Each drop-down below the popup opens beside the row of the item that opens it.
void CMenuScrollView::LayoutDropDown(CMenuItemKav& popup, ViewPoint origin, const TextSurface& surface) {
    if (!IsDropDownToPlace(popup)) return;
    for (CWindowKav* window : PreOrder<CWindowKav>(popup, IsDropDownToPlace)) {
        auto& dropDown = static_cast<CMenuItemKav&>(*window);
        const WindowRect& row = dropDown.GetDrawRect(0);
        // The first popup goes at the origin; a deeper one opens at the right top of its own row,
        // which its parent's placement has set, so a parent must be visited before its children.
        PlaceDropDown(dropDown, &dropDown == &popup ? origin : ViewPoint{row.right, row.top}, surface);
    }
}

void CMenuScrollView::ComputeTransitionShapes(const std::vector<CWindowKav*>& items, bool onBar) {
    for (CWindowKav* top : items) {
        if (!AsItem(top)) continue;
        // Walks every item under each top-level item through popups; onBar holds only for the top
        // item itself, and a non-item stops the descent.
        VisitHierarchy(
            *top,
            [&](CWindowKav& window) {
                CMenuItemKav* item = AsItem(&window);
                if (!item) return Visit::NoChildren;
                ShapeTransitions(*item, onBar && &window == top, lineHeight_);
                return item->IsPopup() ? Visit::Children : Visit::NoChildren;
            },
            [](CWindowKav&) { return true; });
    }
}

// ---- Selection

void CMenuScrollView::CloseOpenChain(CMenuItemKav* item) {
    // Clears each open index down the chain, stopping at the first owner with none; a null item
    // does nothing.
    while (item && item->IsPopup()) {
        CMenuItemKav* open = OpenChildOf(item);
        if (!open) return;
        item->SetDrawNumber(kNoOpenItem);
        item = open;
    }
}

void CMenuScrollView::HitTest(const std::vector<CWindowKav*>& items, const ViewRect& container, CWindowKav* owner,
                              ViewPoint point) {
    // Down the open chain to the drop-down that holds the point, or to the chain's end.
    std::vector<CWindowKav*> owners{owner};
    // Example: with the File drop-down open and the point inside it, the bar does not contain the
    // point, so area moves to File's drop-down and owners becomes {menu, File}.
    const std::vector<CWindowKav*>* rows = &items;
    ViewRect area = container;
    CMenuItemKav* open = OpenChildOf(owner);
    while (!area.Contains(point) && open && open->IsPopup()) {
        owners.push_back(open);
        rows = &open->GetChildren();
        area = ToView(open->GetDrawRect(1));
        open = OpenChildOf(open);
    }
    // Closes everything below the item and clears hover and transition; a popup's own owner stays
    // open while tracking, so drop-downs stay open during a drag.
    const auto leave = [this](CWindowKav* from, CMenuItemKav* item) {
        CloseOpenChain(item);
        hoverItem_ = nullptr;
        currentTransition_ = nullptr;
        if (!(item->IsPopup() && state_ == kStateTracking)) SetOpenChild(from, nullptr);
    };
    if (area.Contains(point)) {
        // Inside an area: deeper drop-downs close, the row under the point becomes the owner's
        // open child, or none when the point is on no row.
        CloseOpenChain(open);
        hoverItem_ = nullptr;
        for (CWindowKav* window : *rows) {
            CMenuItemKav* item = AsItem(window);
            if (item && ToView(item->GetDrawRect(0)).Contains(point)) {
                hoverItem_ = item;
                break;
            }
        }
        SetOpenChild(owners.back(), hoverItem_);
        currentTransition_ = nullptr;
    } else if (open) {
        // Outside every area, the arrows of the last open item are tried first, so the pointer can
        // move onto one without closing the item.
        if ((selection_ || hoverItem_) && ShowsTransitions()) {
            for (CTransitionKav* transition : open->GetTransitions()) {
                const HitRegion* region = transition->GetHitRegion();
                if (region && RegionContains(*region, point)) {
                    currentTransition_ = transition;
                    return;
                }
            }
        }
        leave(owners.back(), open);
    }
    // Back up the chain, leaving each drop-down whose open item closed, up to one that keeps it.
    for (; owners.size() > 1; owners.pop_back()) {
        auto* left = static_cast<CMenuItemKav*>(owners.back());
        if (OpenChildOf(left)) return;
        leave(owners[owners.size() - 2], left);
    }
}

void CMenuScrollView::HitTestBar(ViewPoint point) {
    if (menu_) HitTest(menu_->GetChildren(), ToView(menu_->GetDrawRect()), menu_, point);
}

void CMenuScrollView::SelectMenuItem(CWindowKav* object) {
    selection_ = object;
    // A null object clears the selection but leaves the open indices as they are.
    state_ = object ? kStateItem : kStateNone;
    currentTransition_ = nullptr;
    // Walks up from the object, opening it in each parent, until a menu is reached; selecting
    // menu_ itself opens nothing.
    for (CWindowKav* from = object; from && from != menu_;) {
        CWindowKav* parent = from->GetParent();
        if (!parent) {
            Fatal(kNoParent);
            break;
        }
        if (parent->GetType() == kWndMenuItem) {
            SetOpenChild(parent, from);
            from = parent;
        } else if (parent->GetType() == kWndMenu) {
            SetOpenChild(parent, from);
            break;
        } else {
            Fatal(kInvalidParent);
            break;
        }
    }
    host_.Redraw();
}

void CMenuScrollView::SelectTransition(CTransitionKav* transition) {
    if (!transition) return;
    // SelectMenuItem clears currentTransition_, so the transition must be set after it.
    SelectMenuItem(transition->GetStartWindow());
    currentTransition_ = transition;
    state_ = kStateTransition;
    host_.Redraw();
}

void CMenuScrollView::SetDisplayFlags(int flags) {
    displayFlags_ = flags;
    host_.Redraw();
}

void CMenuScrollView::RefreshWindow(const CWindowList& windows) {
    if (!menu_) return;
    // The view closes when a lookup by name and file no longer returns this same menu object.
    if (windows.FindByName(menu_->GetName(), menu_->GetFile()) != menu_) {
        host_.CloseView();
        return;
    }
    selection_ = nullptr;
    currentTransition_ = nullptr;
    hoverItem_ = nullptr;
    state_ = kStateNone;
    host_.ShowTitle(LoadMessage(kRefreshedTitle) + menu_->GetName());
    ResetLayout();
    host_.Redraw();
}

void CMenuScrollView::RebindModel(CWindowList& windows) {
    if (!menu_) return;
    // Looks the menu up again by internal ID; a missing or non-menu result closes the view.
    CWindowKav* menu = windows.FindByID(menu_->GetInternalID());
    if (!menu || menu->GetType() != kWndMenu) {
        host_.CloseView();
        return;
    }
    menu_ = static_cast<CMenuKav*>(menu);
    selection_ = selection_ ? windows.FindByID(selection_->GetInternalID()) : nullptr;
    currentTransition_ = nullptr;
    hoverItem_ = nullptr;
    // RefreshWindow then checks name and file, clears the view state and lays out again.
    RefreshWindow(windows);
}

// ---- Mouse

void CMenuScrollView::OnMouseMove(ViewPoint point) {
    // Only acts while tracking, and redraws only when hover or transition changed.
    if (state_ != kStateTracking) return;
    const CMenuItemKav* hover = hoverItem_;
    const CTransitionKav* transition = currentTransition_;
    HitTestBar(point);
    if (hover != hoverItem_ || transition != currentTransition_) host_.Redraw();
}

void CMenuScrollView::OnLeftButtonDown(ViewPoint point) {
    const CWindowKav* selection = selection_;
    const CTransitionKav* transition = currentTransition_;
    HitTestBar(point);
    // A click on an arrow selects it and reports it only while transition clicks are reported; any
    // other click starts tracking.
    if (currentTransition_) {
        state_ = kStateTransition;
        if (reportTransitionClicks_) host_.ReportTransition(currentTransition_);
    } else {
        state_ = kStateTracking;
    }
    if (selection != hoverItem_ || transition != currentTransition_) host_.Redraw();
}

void CMenuScrollView::OnLeftButtonUp(ViewPoint point) {
    // Releasing after an arrow click keeps the transition selected.
    if (state_ == kStateTransition) {
        hoverItem_ = nullptr;
        return;
    }
    HitTestBar(point);
    if (hoverItem_) {
        state_ = kStateItem;
        selection_ = hoverItem_;
        // Only plain items are reported; popups and separators are only selected.
        if (!hoverItem_->IsPopup() && !hoverItem_->IsSeparator()) host_.ReportMenuItem(hoverItem_);
    } else {
        state_ = kStateNone;
        selection_ = nullptr;
        if (menu_) {
            // Releasing over nothing closes the whole chain from the bar down.
            CloseOpenChain(OpenChildOf(menu_));
            menu_->SetDrawNumber(kNoOpenItem);
        }
    }
    hoverItem_ = nullptr;
    host_.Redraw();
}

void CMenuScrollView::OnDoubleClick() {
    if (currentTransition_) host_.ReportTransition(currentTransition_);
}

void CMenuScrollView::OnContextMenuAt(ViewPoint point) {
    HitTestBar(point);
    if (currentTransition_) {
        state_ = kStateTransition;
    } else if (hoverItem_) {
        state_ = kStateItem;
        // A right click selects what lies under the pointer before the context menu opens.
        selection_ = hoverItem_;
    } else {
        state_ = kStateNone;
        selection_ = nullptr;
    }
    host_.Redraw();
}

void CMenuScrollView::OnContextCommand(int command) {
    if (command == kEditTransitionCommand) {
        if (currentTransition_) host_.ReportTransition(currentTransition_);
    } else if (command != 0) {
        host_.SendCommand(command);
    }
}
