// What the task-flow view draws: each step's box, coloured by what the step does, with its
// wrapped name, then the arrows.
#include "model/TransitionKav.h"
#include "views/flow/StepNameWrap.h"
#include "views/flow/TaskflowView.h"

namespace {

// Fills by step kind, chosen in Draw in this order: start step, task call, transition, defined
// step, else blank.
constexpr ViewColour kStartBrush = ViewColour::Rgb(0, 215, 18);
constexpr ViewColour kDefinedBrush = ViewColour::Rgb(115, 245, 255);
constexpr ViewColour kTransitionBrush = ViewColour::Rgb(29, 189, 255);
constexpr ViewColour kSubTaskBrush = ViewColour::Rgb(255, 255, 0);
constexpr ViewColour kEmptySubTaskBrush = ViewColour::Rgb(255, 255, 175);
constexpr ViewColour kBlankBrush = ViewColour::Rgb(198, 195, 198);
constexpr ViewPen kThinPen{kBlack, 1};
constexpr ViewPen kSelectedPen{ViewColour::Rgb(255, 0, 0), 2};
constexpr unsigned kBoxText = kTextCenter | kTextVCenter | kTextWordBreak;

}  // namespace

const TextFont& CTaskflowView::Font() {
    // Built once on first use and shared by drawing and by the info box's placement.
    static const TextFont font{"Arial", 14, 400};
    return font;
}

DrawList CTaskflowView::Draw() const {
    DrawList list;
    if (!task_) return list;
    const FlowBoxes& boxes = Boxes();
    for (const CTaskStep* step : task_->GetSteps()) {
        std::string name = step->GetName();
        ViewColour brush = kBlankBrush;
        if (step == task_->GetStartStep()) {
            brush = kStartBrush;
        } else if (const CTaskKav* called = step->GetSubTask()) {
            // A called task with just one step gets the empty-task fill.
            brush = called->GetSteps().size() == 1 ? kEmptySubTaskBrush : kSubTaskBrush;
        } else if (const CTransitionKav* transition = step->GetTransition()) {
            brush = kTransitionBrush;
            // A transition step shows the transition's name, not its own.
            name = transition->GetName();
        } else if (step->IsDefined()) {
            brush = kDefinedBrush;
        }
        const ViewRect box = BoxOf(*step);
        const bool selected = IsSelected(step);
        // A selected box grows one unit right and down and is framed with the two-wide pen.
        const ViewRect outline = selected ? ViewRect{box.left, box.top, box.right + 1, box.bottom + 1} : box;
        list.push_back(draw::Box{outline, selected ? kSelectedPen : kThinPen, brush});
        // A step that repeats has a double frame.
        if (step->GetLoopMode() != 0) list.push_back(draw::Box{outline.Inflated(-2, -2), kThinPen, brush});
        AddClippedText(list,
                       draw::Text(box.Inflated(-1, -1), WrapStepName(name, boxes.nameWidth), Font(), kBlack, kBoxText));
    }
    for (const auto& connection : connections_) {
        const CArrow& arrow = connection->GetArrow();
        const auto& outline = arrow.GetOutline();
        // Only the first GetOutlineCount points of each arrow's outline are drawn.
        list.push_back(draw::Lines{{outline.begin(), outline.begin() + arrow.GetOutlineCount()},
                                   connection.get() == selectedConnection_ ? kSelectedPen : kThinPen});
    }
    return list;
}
