// What clicks, drags, double clicks, keys and the context menu do in the window view.

#include "model/ApplicationKav.h"
#include "model/PreOrder.h"
#include "model/ShellServices.h"
#include "resources/MessageCatalogue.h"
#include "views/window/DialogView.h"

namespace {

constexpr int kCreateWindowUndo = 48007;
constexpr int kResizeWindowUndo = 48008;
constexpr int kMoveWindowUndo = 48009;
constexpr int kStepwiseMoveUndo = 48010;
constexpr int kNudge = 2;

// Measures from the rectangle's top-left corner, in 64 bits so large coordinates cannot overflow.
// For example, point (13,24) and top-left (10,20) give 9 + 16 = 25.
long long SquaredDistance(ViewPoint point, const ViewRect& rect) {
    const long long dx = point.x - rect.left, dy = point.y - rect.top;
    return dx * dx + dy * dy;
}

// Menus and menu items are never taken by a band selection.
bool IsMenu(const CWindowKav* window) { return window->GetType() == kWndMenu || window->GetType() == kWndMenuItem; }

// Any tracker hit other than the middle or nothing is one of the resize handles.
bool IsHandle(TrackerHit hit) { return hit != TrackerHit::Nothing && hit != TrackerHit::Middle; }

}  // namespace

CWindowKav* CDialogView::HitTest(ViewPoint point) const {
    const CWindowKav* parent = GetDisplayedWindow();
    if (!parent) return nullptr;
    // best starts at the distance to the shown window's corner and is never reset. A child must
    // have its top-left no farther from the point than the winner one level up. For example, with
    // point (50,50) and the shown window at (0,0), best is 5000, and a child at (40,40) wins with
    // 200.
    long long best = SquaredDistance(point, GetViewRect(parent));
    CWindowKav* result = nullptr;
    for (;;) {
        // Of equal distances the later child wins.
        CWindowKav* winner = nullptr;
        for (CWindowKav* child : parent->GetChildren()) {
            const ViewRect rect = GetViewRect(child);
            if (!rect.Contains(point) || SquaredDistance(point, rect) > best) continue;
            best = SquaredDistance(point, rect);
            winner = child;
        }
        // The shown window itself is never returned; a point on no child gives null.
        if (!winner) return result;
        result = winner;
        // Without grandchildren shown, only the shown window's direct children are tested.
        if (!(displayFlags_ & kShowGrandchildren)) return result;
        parent = winner;
    }
}

void CDialogView::StartDrag(DialogDrag kind, ViewPoint point, const ViewRect& rect, TrackerHit hit) {
    // The drawing tool is captured at the press, and start and rect both begin as the initial
    // rectangle with moved false.
    drag_ = {kind, hit, host_.GetDrawingTool(), point, rect, rect, false};
}

void CDialogView::OnLeftButtonDown(ViewPoint point, bool ctrl) {
    // Any leftover drag state is discarded at every press.
    drag_ = {};
    CWindowKav* displayed = GetDisplayedWindow();
    const bool drawing = host_.GetDrawingTool() != kSelectTool;
    // With no window shown, only a drawing tool does anything, by starting a band for a new
    // top-level window.
    if (!displayed) {
        if (drawing) StartDrag(DialogDrag::NewWindow, point, {point.x, point.y, point.x, point.y});
        return;
    }
    // Pick mode takes every click, even one made with a drawing tool.
    if (pickMode_) return PickAt(point);
    // A drawing tool draws only inside the shown window. In a read-only window the press falls
    // through to selecting.
    if (drawing && !readOnly_) {
        if (GetViewRect(displayed).Contains(point))
            StartDrag(DialogDrag::NewControl, point, {point.x, point.y, point.x, point.y});
        return;
    }
    // A press on the tracker around the current selection is handled before it is cleared.
    if (!selection_.Empty() && TrackSelection(point, ctrl)) return;

    // With Ctrl, only the shown window leaves the selection, so a clicked control is added to the
    // ones already selected.
    ClearSelection(ctrl, false);
    // Arrows can be clicked only while transitions or coverage are shown.
    if ((displayFlags_ & (kShowTransitions | kShowCoverage)) && SelectArrowAt(point)) return;
    if (CWindowKav* control = HitTest(point)) return ClickObject(control, point);
    if (ClickBoxAt(point)) return;
    // A press on nothing starts a band. If the band never moves, EndDrag treats it as a click.
    StartDrag(DialogDrag::SelectBand, point, {point.x, point.y, point.x, point.y});
}

void CDialogView::PickAt(ViewPoint point) {
    // The title strip picks the shown window itself.
    CWindowKav* object = layout_.GetTitleRect().Contains(point) ? GetDisplayedWindow() : HitTest(point);
    if (!object) return;
    host_.ReportPicked(object);
    // The frame may have ended the pick operation meanwhile.
    if (pickMode_) picked_ = object;
    Redraw();
}

bool CDialogView::TrackSelection(ViewPoint point, bool ctrl) {
    const CKavTracker tracker = SelectionTracker();
    const TrackerHit hit = tracker.HitTest(point);
    // Only a single object can be resized. In a read-only window the press on a handle is still
    // consumed.
    if (selection_.Size() == 1 && IsHandle(hit)) {
        if (!readOnly_) StartDrag(DialogDrag::Resize, point, tracker.GetRect().Normalized(), hit);
        return true;
    }
    // A press outside the tracker falls back to the normal click steps.
    if (hit != TrackerHit::Middle) return false;
    if (ctrl) {
        // Ctrl toggles the control under the point, after taking the shown window out of the
        // selection. A Ctrl-press on no control falls through to a move.
        if (selection_.Contains(GetDisplayedWindow())) selection_.Clear();
        if (CWindowKav* control = HitTest(point)) {
            if (selection_.Contains(control)) selection_.Remove(control);
            else selection_.Add(control);
            Redraw();
            return true;
        }
    }
    // While the shown window is selected, a press inside its tracker acts as a normal click.
    if (selection_.Contains(GetDisplayedWindow())) return false;
    StartMove(point, SelectionRect());
    return true;
}

void CDialogView::StartMove(ViewPoint point, const ViewRect& rect) {
    if (selection_.Empty() || readOnly_) return;
    StartDrag(DialogDrag::Move, point, rect.Normalized(), TrackerHit::Middle);
}

bool CDialogView::SelectArrowAt(ViewPoint point) {
    // The first arrow in route order that the point hits wins.
    for (const auto& arrow : arrows_.GetArrows()) {
        if (!arrow->IsHit(point)) continue;
        SelectArrow(arrow.get());
        if (reportClicks_) host_.ReportTransition(selectedTransition_);
        Redraw();
        return true;
    }
    return false;
}

bool CDialogView::ClickBoxAt(ViewPoint point) {
    for (const auto& [name, box] : arrows_.GetBoxes()) {
        // The box and the name beside it.
        if (!ViewRect{box.left, box.top, box.right + 150, box.bottom}.Contains(point)) continue;
        clickedBox_ = name;
        Redraw();
        return true;
    }
    return false;
}

void CDialogView::ClickObject(CWindowKav* object, ViewPoint point) {
    // Selecting the shown window replaces the selection, because it never shares the selection
    // with its controls.
    if (object == GetDisplayedWindow()) selection_.Clear();
    selection_.Add(object);
    // While clicks are reported, the object is only selected and reported, never dragged.
    if (reportClicks_) {
        host_.ReportPicked(object);
        return;
    }
    // Pressing on a control and dragging moves it; the shown window stays where it is.
    if (!readOnly_ && object != GetDisplayedWindow()) return StartMove(point, GetViewRect(object));
    Redraw();
}

void CDialogView::OnDragTo(ViewPoint point) {
    switch (drag_.kind) {
        case DialogDrag::None: return;
        case DialogDrag::NewWindow:
        case DialogDrag::NewControl:
        // Bands stretch from the press point to the pointer, unnormalized until the drag ends.
        case DialogDrag::SelectBand: drag_.rect = {drag_.from.x, drag_.from.y, point.x, point.y}; break;
        case DialogDrag::Resize:
        case DialogDrag::Move:
            // Tracker drags start from the rectangle at the press; Constrain falls back on the
            // last accepted rectangle.
            drag_.rect = Constrain(CKavTracker::Dragged(drag_.start, drag_.hit, drag_.from, point), drag_.rect);
            break;
    }
    // Once the pointer has left the press point, moved stays true even if it comes back.
    drag_.moved = drag_.moved || !(point == drag_.from);
}

void CDialogView::OnLeftButtonUp(ViewPoint point) {
    // The release point is applied before the drag ends.
    OnDragTo(point);
    EndDrag(true);
}

void CDialogView::CancelDrag() { EndDrag(false); }

void CDialogView::EndDrag(bool accepted) {
    const Drag drag = drag_;
    // The copy is acted on with drag_ already cleared, so the view has no drag whatever the action
    // does.
    drag_ = {};
    const ViewRect band = drag.rect.Normalized();
    // A band counts only if the pointer moved and the normalized band is not empty. A tracker drag
    // counts only if its rectangle changed. A cancel accepts neither.
    const bool bandAccepted = accepted && drag.moved && !band.IsEmpty();
    const bool trackerAccepted = accepted && drag.rect != drag.start;
    switch (drag.kind) {
        case DialogDrag::None: return;
        case DialogDrag::NewWindow:
            if (bandAccepted) CreateInBand(band, true, drag.tool);
            return;
        case DialogDrag::NewControl:
            if (bandAccepted) CreateInBand(band, false, drag.tool);
            return;
        case DialogDrag::SelectBand:
            if (bandAccepted) return SelectInBand(band);
            // A band that was just a click inside the shown window selects it; elsewhere the view
            // is only redrawn, the selection having been cleared at the press.
            if (GetViewRect(GetDisplayedWindow()).Contains(drag.from)) return ClickObject(GetDisplayedWindow(), drag.from);
            Redraw();
            return;
        case DialogDrag::Resize:
            if (trackerAccepted) ResizeTo(drag.rect.Normalized());
            return;
        case DialogDrag::Move:
            if (trackerAccepted) MoveBy(drag.start, drag.rect);
            return;
    }
}

void CDialogView::CreateInBand(const ViewRect& band, bool topLevel, int type) {
    CWindowKav* displayed = topLevel ? nullptr : GetDisplayedWindow();
    // A new top-level window sits at 0,0 with the band's size; a new control is converted into the
    // shown window's model coordinates.
    const WindowRect rect = topLevel ? WindowRect{0, 0, band.Width(), band.Height()} : layout_.ToModel(band, displayed);
    // A band outside the host's size limits creates nothing and records no undo step.
    if (!CheckWindowSize(type, band.Width(), band.Height(), host_.GetWindowSizeLimits())) return;
    CWindowKav* window = CreateNewWindow(type, rect, displayed, *CurrentApplication);
    if (!window) return;
    // A new top-level window becomes the shown one, which also resets the selection.
    if (topLevel) SetDisplayedWindow(window, displayFlags_);
    host_.ResetWindowPalette();
    selection_.Assign({window});
    host_.ReportNewWindow(window);
    host_.RefreshAllViews();
    RecordChange(LoadMessage(kCreateWindowUndo));
    Redraw();
}

void CDialogView::SelectInBand(const ViewRect& band) {
    // The shown window's children, or with grandchildren shown everything inside it.
    std::vector<CWindowKav*> candidates(GetDisplayedWindow()->GetChildren());
    // Grandchildren are appended to the list while it is walked by index, so every level below is
    // visited breadth first. Index access stays valid as the vector grows.
    for (std::size_t i = 0; (displayFlags_ & kShowGrandchildren) && i < candidates.size(); ++i)
        for (CWindowKav* child : candidates[i]->GetChildren()) candidates.push_back(child);
    for (CWindowKav* candidate : candidates)
        if (!IsMenu(candidate) && band.Encloses(GetViewRect(candidate))) selection_.Add(candidate);
    Redraw();
}

void CDialogView::ResizeTo(const ViewRect& rect) {
    CWindowKav* object = selection_.Windows().front();
    const bool shown = object == GetDisplayedWindow();
    const WindowRect& old = object->GetRect();
    // The shown window keeps its model origin and takes only the new size. A control's rectangle
    // is converted into its parent's coordinates.
    const WindowRect resized =
        shown ? WindowRect{old.left, old.top, old.left + rect.Width(), old.top + rect.Height()}
              : layout_.ToModel(rect, object->GetParent());
    if (!CheckWindowSize(object->GetType(), rect.Width(), rect.Height(), host_.GetWindowSizeLimits())) return;
    // A control that would no longer hold its own children is not resized.
    if (!shown && !CheckChildrenFit(*object, rect.Width(), rect.Height())) return;
    object->SetRect(resized);
    CWindowList::FitParents(object);
    host_.RefreshAllViews();
    RecordChange(LoadMessage(kResizeWindowUndo));
}

void CDialogView::MoveBy(const ViewRect& from, const ViewRect& to) {
    // Each edge moves by its own delta. For example, from {10,10,50,30} to {14,8,54,28} gives 4,
    // -2, 4 and -2.
    const int dl = to.left - from.left, dt = to.top - from.top, dr = to.right - from.right, db = to.bottom - from.bottom;
    for (CWindowKav* window : selection_.Windows()) {
        // A control moves with its selected parent.
        if (window == GetDisplayedWindow() || selection_.Contains(window->GetParent())) continue;
        const WindowRect& r = window->GetRect();
        window->SetRect({r.left + dl, r.top + dt, r.right + dr, r.bottom + db});
        CWindowList::FitParents(window);
    }
    host_.RefreshAllViews();
    RecordChange(LoadMessage(kMoveWindowUndo));
}

void CDialogView::RecordChange(const std::string& undoStepName) {
    // What the view changes lies in the shown window's tree, whose controls may belong to other
    // files (a library's control pasted into it); the windows above that fitting grows mark theirs.
    if (const CWindowKav* shown = GetDisplayedWindow())
        for (const CWindowKav* window : PreOrder(*shown)) window->MarkFileChanged();
    RecordUndoStep(undoStepName);
}

ViewRect CDialogView::Constrain(const ViewRect& proposed, const ViewRect& previous) const {
    const CWindowKav* displayed = GetDisplayedWindow();
    ViewRect r = proposed;
    // When the shown window is selected, the proposed rectangle is accepted only if the top-left
    // stayed and the size changed; otherwise the previous rectangle stands. It is then grown to
    // hold its children, so a proposed right edge of 180 becomes 200 if a child reaches 200.
    if (selection_.Contains(displayed)) {
        // The shown window is only resized from its right and bottom, and holds its children.
        const bool sameCorner = r.left == previous.left && r.top == previous.top;
        const bool resized = r.Width() != previous.Width() || r.Height() != previous.Height();
        if (!sameCorner || !resized) return previous;
        for (const CWindowKav* child : displayed->GetChildren()) {
            r.right = std::max(r.right, GetViewRect(child).right);
            r.bottom = std::max(r.bottom, GetViewRect(child).bottom);
        }
        return r;
    }
    ViewRect bounds = GetViewRect(displayed);
    // The bounds take the box of the selected windows whose parents are not selected, widened on
    // each side by the smallest gap to their own parent. Moving the group then cannot push any
    // member out of its parent. With nothing selected, the shown window's rectangle is the bound.
    if (!selection_.Empty()) {
        int left = 999999, top = 999999, right = -1, bottom = -1;
        int gapLeft = 999999, gapTop = 999999, gapRight = 999999, gapBottom = 999999;
        for (const CWindowKav* window : selection_.Windows()) {
            if (selection_.Contains(window->GetParent())) continue;
            const ViewRect c = GetViewRect(window);
            const CWindowKav* parent = window->GetParent() ? window->GetParent() : displayed;
            const ViewRect p = GetViewRect(parent);
            left = std::min(left, c.left), top = std::min(top, c.top);
            right = std::max(right, c.right), bottom = std::max(bottom, c.bottom);
            gapLeft = std::min(gapLeft, c.left - p.left), gapTop = std::min(gapTop, c.top - p.top);
            gapRight = std::min(gapRight, p.right - c.right), gapBottom = std::min(gapBottom, p.bottom - c.bottom);
        }
        bounds = {left - gapLeft, top - gapTop, right + gapRight, bottom + gapBottom};
    }
    // Moving keeps the size: the opposite edge follows.
    const bool moving = r.Width() == previous.Width() && r.Height() == previous.Height();
    // A move shifts the whole rectangle back inside, while a resize only clips the edge that
    // crossed. For example, with a left bound of 0, moving {-5,10,45,30} gives {0,10,50,30}.
    if (r.left < bounds.left) r = {bounds.left, r.top, moving ? r.right + bounds.left - r.left : r.right, r.bottom};
    if (r.top < bounds.top) r = {r.left, bounds.top, r.right, moving ? r.bottom + bounds.top - r.top : r.bottom};
    if (r.right > bounds.right) r = {moving ? r.left - (r.right - bounds.right) : r.left, r.top, bounds.right, r.bottom};
    if (r.bottom > bounds.bottom)
        r = {r.left, moving ? r.top - (r.bottom - bounds.bottom) : r.top, r.right, bounds.bottom};
    return r;
}

void CDialogView::OnDoubleClick() {
    // A selected transition comes first, then a clicked box, then the one selected object.
    if (selectedTransition_) return host_.ReportTransition(selectedTransition_);
    if (!clickedBox_.empty()) {
        // The box's window is looked up by name in the current project; if the name is not found,
        // nothing happens.
        if (CWindowKav* window = CurrentApplication->GetWindowList().FindByName(clickedBox_, nullptr))
            host_.ReportOpenWindow(window);
        return;
    }
    if (CWindowKav* object = GetSelectedObject()) host_.ReportOpenWindow(object);
}

bool CDialogView::OnArrowKey(int dx, int dy) {
    if (readOnly_) return false;
    bool moved = false;
    for (CWindowKav* window : selection_.Windows()) {
        const CWindowKav* parent = window->GetParent();
        // The shown window and top-level windows are never nudged.
        if (window == GetDisplayedWindow() || !parent) continue;
        const WindowRect& r = window->GetRect();
        const WindowRect& p = parent->GetRect();
        // Only the sign of each direction counts; any step is 2 units.
        const int x = dx < 0 ? -kNudge : dx > 0 ? kNudge : 0;
        const int y = dy < 0 ? -kNudge : dy > 0 ? kNudge : 0;
        // Left and up while the edge stays at 0 or more, right and down while it stays inside
        // the parent.
        const bool allowed = (x >= 0 || r.left + x >= 0) && (y >= 0 || r.top + y >= 0) &&
                             (x <= 0 || r.right + x <= p.right - p.left) && (y <= 0 || r.bottom + y <= p.bottom - p.top);
        if (!allowed) continue;
        window->SetRect({r.left + x, r.top + y, r.right + x, r.bottom + y});
        moved = true;
    }
    if (moved) {
        // The arrows follow the controls they join.
        firstDraw_ = true;
        // The undo step is named after the last selected window.
        RecordChange(LoadMessage(kStepwiseMoveUndo) + selection_.Windows().back()->GetName());
        Redraw();
    }
    // Returns true even when no control could move; only a read-only window gives false.
    return true;
}
