// What the window view shows, in the order it is drawn.
#include <algorithm>
#include <string>

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "views/window/DialogView.h"
#include "views/window/WindowDrawing.h"

namespace {

// The palette for the title band, the transition boxes, the pick frame, transition arrows, and
// covered or uncovered arrows in coverage mode.
constexpr ViewColour kTitleYellow = ViewColour::Rgb(255, 255, 0);
constexpr ViewColour kBoxLight = ViewColour::Rgb(200, 200, 200);
constexpr ViewColour kPickRed = ViewColour::Rgb(255, 0, 0);
constexpr ViewColour kTransitionBlue = ViewColour::Rgb(0, 0, 175);
constexpr ViewColour kCoveredGreen = ViewColour::Rgb(0, 160, 0);
constexpr ViewColour kUncoveredGrey = ViewColour::Rgb(115, 115, 115);

// A corner with fewer than two points adds nothing to the list.
void AddCorner(const CCorner& corner, const ViewPen& pen, DrawList& out) {
    if (corner.GetPoints().size() >= 2) out.push_back(draw::Lines{corner.GetPoints(), pen});
}

void AddOutline(const CArrow& shape, const ViewPen& pen, DrawList& out) {
    const auto& outline = shape.GetOutline();
    // Only the first GetOutlineCount points of the outline are drawn, so points past that count
    // never appear.
    out.push_back(draw::Lines{{outline.begin(), outline.begin() + shape.GetOutlineCount()}, pen});
}

// The window's name beside its box, on one line.
ViewRect BoxLabelRect(const std::string& name, const ViewRect& box, const TextSurface& surface) {
    // The text is measured in the default font with no format flags, and the label starts 5 units
    // to the right of the box, spanning its top to bottom.
    const int width = surface.Measure(name, ViewFont(), 0).width;
    return {box.right + 5, box.top, box.right + 5 + width, box.bottom};
}

}  // namespace

// Builds the list in paint order: title band, displayed window, its children, boxes, arrows, then
// the tracker and pick frame on top. With no displayed window the list is empty. Printing leaves
// out the tracker and the pick frame.
DrawList CDialogView::Paint(const TextSurface& surface, bool printing) {
    DrawList out;
    CWindowKav* displayed = GetDisplayedWindow();
    if (!displayed) return out;

    const ViewRect title = layout_.GetTitleRect();
    out.push_back(draw::Box{title, ViewPen{kBlack}, kTitleYellow});
    out.push_back(draw::Text{title, displayed->GetName(), ViewFont(), kBlack, kTextCenter | kTextVCenter});
    const TextFont font = ControlFont(surface);
    // One scope holds the layout, selection, flags and font that every DrawWindowObject call below
    // shares.
    const WindowDrawingScope scope{layout_, selection_.Windows(), displayFlags_, font};
    DrawWindowObject(*displayed, scope, out);
    for (const CWindowKav* child : OrderForDrawing(*displayed, selection_.Windows(), picked_))
        DrawWindowObject(*child, scope, out);

    // Must come before DrawBoxes and DrawArrows, because it routes the arrows on a first draw and
    // grows the extent to fit them.
    FitExtentToDrawing(surface);
    if (displayFlags_ & (kShowTransitions | kShowCoverage)) DrawBoxes(surface, out);
    DrawArrows(out);

    if (!printing && !selection_.Empty()) {
        const CKavTracker tracker = SelectionTracker();
        draw::Tracker shape{tracker.GetRect(), CKavTracker::kHandleSize, {}};
        // Handle indices 0 to 7 are cast to TrackerHit, one rectangle for each handle.
        for (int handle = 0; handle < 8; ++handle) shape.handles.push_back(tracker.GetHandleRect(static_cast<TrackerHit>(handle)));
        out.push_back(shape);
    }
    if (!printing && picked_) {
        // When the displayed window itself is picked, the title band is framed. A second frame one
        // unit larger makes the red border two units thick.
        const ViewRect r = picked_ == displayed ? title : GetViewRect(picked_);
        out.push_back(draw::Frame{r, kPickRed});
        out.push_back(draw::Frame{r.Inflated(1, 1), kPickRed});
    }
    return out;
}

void CDialogView::RouteArrows() {
    // Routes only while firstDraw_ is set, and clears it at the end, so later paints reuse the
    // arrows already built.
    if (!firstDraw_ || !GetDisplayedWindow()) return;
    std::vector<CWindowKav*> table;
    // The application's whole window list is passed only when grandchildren are shown. Otherwise
    // the table stays empty.
    if ((displayFlags_ & kShowGrandchildren) && CurrentApplication) table = CurrentApplication->GetWindowList().Snapshot();
    arrows_.Build(layout_, displayFlags_, table);
    selectedArrow_ = nullptr;
    // Reselects the first arrow whose transition is the selected one. With no selected transition,
    // no arrow is selected.
    for (const auto& arrow : arrows_.GetArrows())
        if (selectedTransition_ && arrow->transition == selectedTransition_) {
            SelectArrow(arrow.get());
            break;
        }
    firstDraw_ = false;
}

// The extent only ever grows. For example, an extent of 400x300 with a box label ending at right
// 450 becomes 450x300. The host is told only when the size changed.
void CDialogView::FitExtentToDrawing(const TextSurface& surface) {
    RouteArrows();
    if (!(displayFlags_ & (kShowTransitions | kShowCoverage))) return;
    const ViewSize before = extent_;
    const auto reach = [this](int right, int bottom) {
        extent_.width = std::max(extent_.width, right);
        extent_.height = std::max(extent_.height, bottom);
    };
    for (const auto& [name, box] : arrows_.GetBoxes()) {
        const ViewRect label = BoxLabelRect(name, box, surface);
        reach(label.right, label.bottom);
    }
    // A selected arrow's pen is two pixels wide.
    const auto reachPoints = [&reach](const auto& points, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) reach(points[i].x + 2, points[i].y + 2);
    };
    for (const auto& arrow : arrows_.GetArrows())
        reachPoints(arrow->shape.GetOutline(), static_cast<std::size_t>(arrow->shape.GetOutlineCount()));
    for (const auto& corner : arrows_.GetCorners()) reachPoints(corner->GetPoints(), corner->GetPoints().size());
    if (extent_ != before) host_.SetScrollSizes(extent_);
}

void CDialogView::DrawBoxes(const TextSurface& surface, DrawList& out) const {
    for (const auto& [name, box] : arrows_.GetBoxes()) {
        out.push_back(draw::Edge3D{box, kBoxLight, kBlack});
        out.push_back(draw::Text{BoxLabelRect(name, box, surface), name, ViewFont(), kBlack, kTextSingleLine});
    }
}

void CDialogView::DrawArrows(DrawList& out) const {
    // When both flags are set, transition mode wins. It draws every corner and every arrow in
    // blue. Coverage mode draws only the corners attached to arrows, each in its arrow's colour.
    if (displayFlags_ & kShowTransitions) {
        const auto pen = [](bool selected) { return ViewPen{kTransitionBlue, selected ? 2 : 1}; };
        for (const auto& corner : arrows_.GetCorners()) AddCorner(*corner, pen(corner->IsSelected()), out);
        for (const auto& arrow : arrows_.GetArrows()) AddOutline(arrow->shape, pen(arrow->selected), out);
    } else if (displayFlags_ & kShowCoverage) {
        for (const auto& arrow : arrows_.GetArrows()) {
            // An arrow with no transition counts as uncovered and is drawn grey.
            const bool covered = arrow->transition && arrow->transition->GetMark();
            const ViewPen pen{covered ? kCoveredGreen : kUncoveredGrey, arrow->selected ? 2 : 1};
            if (arrow->corner) AddCorner(*arrow->corner, pen, out);
            AddOutline(arrow->shape, pen, out);
        }
    }
}
