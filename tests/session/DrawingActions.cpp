// The window view's drawing, with the mouse and keys on the program's own view: a control drawn
// with a palette tool, the selection moved or one control resized with the tracker, the
// selection nudged with the arrow keys (one undo step for a run of nudges).
#include "ActionFamilies.h"
#include "model/ApplicationKav.h"
#include "model/WindowKav.h"
#include "SessionPicks.h"

namespace {

ViewPoint Centre(const ViewRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// A drag with the left button from one point to another.
void Drag(CDialogView& view, ViewPoint from, ViewPoint to, bool ctrl = false) {
    view.OnLeftButtonDown(from, ctrl);
    view.OnDragTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    view.OnDragTo(to);
    view.OnLeftButtonUp(to);
}

// Clicks the controls in turn, Ctrl held from the second on.
void SelectByClicks(CDialogView& view, const std::vector<CWindowKav*>& controls) {
    bool ctrl = false;
    for (CWindowKav* control : controls) {
        const ViewPoint at = Centre(view.GetViewRect(control));
        view.OnLeftButtonDown(at, ctrl);
        view.OnLeftButtonUp(at);
        ctrl = true;
    }
}

int Offset(std::uint32_t number) { return static_cast<int>(number % 61) - 30; }

}  // namespace

Session::Outcome RunDrawing(Session& session, const Action& action) {
    CApplicationKav& project = session.Frame().Root();
    const auto top = [](const CWindowKav& window) { return !window.GetParent(); };
    CWindowKav* shown = Pick(Windows(project, top), action.a);
    if (!shown) return {"no window to draw in"};
    DrawingView& drawing = session.DrawingWindowView(shown);
    CDialogView& view = drawing.Logic();
    const ViewRect window = view.GetViewRect(shown);
    if (action.kind == ActionKind::DrawControl) {
        // The palette's buttons after Select draw the control types.
        session.Frame().SelectWindowTool(1 + static_cast<int>(action.b % 20));
        const ViewPoint from{window.left + static_cast<int>(action.c % 97), window.top + 30 + static_cast<int>(action.c % 53)};
        Drag(view, from, {from.x + 20 + static_cast<int>(action.b % 80), from.y + 10 + static_cast<int>(action.c % 40)});
        session.Frame().SelectWindowTool(0);
        return {"Draw with tool " + std::to_string(1 + action.b % 20) + " in " + Name(shown)};
    }
    const std::vector<CWindowKav*> controls = PickSome(shown->GetChildren(), action.b, action.c);
    if (controls.empty()) return {"no control in " + Name(shown)};
    SelectByClicks(view, controls);
    const ViewRect first = view.GetViewRect(controls.front());
    std::string text = std::string(ActionName(action.kind)) + " " + Names(controls) + " of " + Name(shown);
    switch (action.kind) {
        case ActionKind::MoveControls: {
            const ViewPoint from = Centre(first);
            Drag(view, from, {from.x + Offset(action.b), from.y + Offset(action.c)});
            break;
        }
        case ActionKind::ResizeControl:
            SelectByClicks(view, {controls.front()});
            Drag(view, {first.right, first.bottom}, {first.right + Offset(action.b), first.bottom + Offset(action.c)});
            break;
        default: {
            const int dx = static_cast<int>(action.b % 3) - 1;
            const int dy = dx == 0 ? 1 : 0;
            for (std::uint32_t nudge = 0; nudge <= action.c % 4; ++nudge) view.OnArrowKey(dx, dy);
            text += " by " + std::to_string(1 + action.c % 4);
            break;
        }
    }
    return {text};
}
