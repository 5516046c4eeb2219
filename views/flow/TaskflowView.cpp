/*
 * Keeps the editing state of one task's flow: a raw pointer to the task, the selected steps, the
 * last clicked step, a picked connection or connection start, and the CStepConnect objects it
 * owns, which LayoutSteps rebuilds from each step's successors. Mouse handlers run HitTest, change
 * the selection and mode_, then ask the host to redraw; changes to the model are reported through
 * the host and recorded as undo steps. SetTask must come before OnInitialUpdate. RebindObjects
 * must run after the project's objects are replaced, since every held pointer refers to the old
 * ones.
 */
#include "views/flow/TaskflowView.h"

#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "views/drawing/HitTest.h"
#include "views/flow/StepInfo.h"

namespace {

// Message identifiers for LoadMessage: the first two begin the title, chosen by the task's type,
// and the last names the undo step of a new connection.
constexpr int kTaskWord = 47199;
constexpr int kBuildingBlockWord = 47198;
constexpr int kReadOnly = 47177;
constexpr int kConnectionFailedCaption = 47164;
constexpr int kCreateConnectionUndo = 48082;

}  // namespace

CTaskflowView::CTaskflowView(TaskflowViewHost& host) : host_(host) {}

CTaskflowView::~CTaskflowView() = default;

void CTaskflowView::SetTask(CTaskKav* task, int displayFlags) {
    task_ = task;
    displayFlags_ = displayFlags;
}

void CTaskflowView::OnInitialUpdate() {
    UpdateTitle();
    LayoutSteps();
    selection_.clear();
    if (task_ && task_->GetStartStep()) selection_.push_back(task_->GetStartStep());
    mode_ = kModeOneStep;
    host_.Redraw();
}

void CTaskflowView::ClearPicks() {
    connectionStart_ = nullptr;
    selectedConnection_ = nullptr;
}

void CTaskflowView::SetMode(int mode) {
    switch (mode) {
        case kModeNone:
        case kModeConnectFirst:
            selection_.clear();
            ClearPicks();
            break;
        case kModeOneStep:
        case kModeSeveral: ClearPicks(); break;
        case kModeConnection:
            selection_.clear();
            connectionStart_ = nullptr;
            break;
        case kModeConnectSecond: selectedConnection_ = nullptr; break;
        default: break;
    }
    mode_ = mode;
    host_.Redraw();
}

void CTaskflowView::SetAssignMode(bool on) {
    if (on) {
        mode_ = kModeAssign;
    } else {
        ClearPicks();
        mode_ = kModeOneStep;
    }
    host_.Redraw();
}

void CTaskflowView::SetDisplayFlags(int flags) {
    displayFlags_ = flags;
    LayoutSteps();
    host_.Redraw();
}

// The read-only text is appended straight after the name, so a changeable building block named X
// shows the building-block word, a blank, then X.
void CTaskflowView::UpdateTitle() {
    if (!task_) return;
    const int word = task_->GetType() == kTaskBuildingBlock ? kBuildingBlockWord : kTaskWord;
    std::string title = LoadMessage(word) + " " + task_->GetName();
    if (!task_->IsChangeable(false)) title += LoadMessage(kReadOnly);
    host_.ShowTitle(title);
    host_.Redraw();
}

void CTaskflowView::RebindObjects(const CApplicationKav& app) {
    if (!task_) return;
    // The old connections point at old steps and HitTest reads them, so they go even when the task
    // is not found.
    connections_.clear();
    CTaskKav* task = app.FindTask(task_->GetID(), true);
    if (!task) {
        task_ = nullptr;
        selection_.clear();
        clickedStep_ = nullptr;
        ClearPicks();
        host_.CloseView();
        return;
    }
    task_ = task;
    clickedStep_ = nullptr;
    ClearPicks();
    std::vector<CTaskStep*> found;
    // Steps are matched by identifier and keep their order; a selected step the new task lacks
    // drops out.
    for (const CTaskStep* step : selection_)
        if (CTaskStep* again = task_->FindStepByID(step->GetId())) found.push_back(again);
    selection_ = std::move(found);
    // The connections are rebuilt here against the new task's steps.
    LayoutSteps();
    UpdateTitle();
}

// ---- Layout

const FlowBoxes& CTaskflowView::Boxes() const { return FlowBoxesFor(displayFlags_ & kTopToBottom); }

void CTaskflowView::LayoutSteps() {
    if (!task_) return;
    const bool topToBottom = displayFlags_ & kTopToBottom;
    const FlowBoxes& boxes = Boxes();
    grid_ = LayOutFlow(*task_, boxes, topToBottom);
    // Reset before connections_ is cleared, because it points into that list.
    selectedConnection_ = nullptr;
    connections_.clear();
    // One connection per successor link, in step order and then successor order.
    for (CTaskStep* step : task_->GetSteps()) {
        for (CTaskStep* successor : step->GetSuccessors()) {
            auto connection = std::make_unique<CStepConnect>(step, successor);
            connection->UpdateArrow(boxes.width, boxes.height, topToBottom);
            connections_.push_back(std::move(connection));
        }
    }
    contentSize_ = FlowContentSize(grid_, boxes, topToBottom);
    // The scroll size adds 20 units to each side of the content, so 400 by 300 of content scrolls
    // as 420 by 320.
    host_.SetScrollSizes(GetScrollSize());
}

ViewRect CTaskflowView::BoxOf(const CStepKav& step) const {
    const FlowBoxes& boxes = Boxes();
    // Positions are top-left corners set by LayOutFlow, and every box has the size from the
    // current FlowBoxes.
    return {step.GetX(), step.GetY(), step.GetX() + boxes.width, step.GetY() + boxes.height};
}

CTaskflowView::Hit CTaskflowView::HitTest(ViewPoint point) const {
    Hit hit;
    // Both the first connection and the first step under the point are returned; callers give the
    // connection priority.
    for (const auto& connection : connections_) {
        if (RegionContains(connection->GetArrow().CreateHitRegion(), point)) {
            hit.connection = connection.get();
            break;
        }
    }
    if (task_) {
        // Where boxes overlap, the first in step-list order wins.
        for (CTaskStep* step : task_->GetSteps()) {
            if (BoxOf(*step).Contains(point)) {
                hit.step = step;
                break;
            }
        }
    }
    return hit;
}

std::optional<ViewSize> CTaskflowView::GetBitmapSize() const {
    return PictureSize(GetScrollSize());
}

// ---- Selection

bool CTaskflowView::IsSelected(const CTaskStep* step) const {
    return std::find(selection_.begin(), selection_.end(), step) != selection_.end();
}

// A step stands in the selection once, so that deleting the selection deletes it once.
void CTaskflowView::SelectAdd(CTaskStep* step) {
    if (!IsSelected(step)) selection_.push_back(step);
}

void CTaskflowView::SelectOnly(CTaskStep* step) {
    selection_.clear();
    selection_.push_back(step);
}

void CTaskflowView::SetSelectedSteps(const std::vector<CTaskStep*>& steps) {
    selection_.clear();
    if (task_)
        for (CTaskStep* step : steps)
            if (task_->GetSteps().Contains(step)) SelectAdd(step);
    UpdateModeFromSelection();
}

void CTaskflowView::UpdateModeFromSelection() {
    // With several steps the start step leaves the selection, so the start step plus two others
    // ends as two steps in mode 3; a lone start step stays selected in mode 1.
    if (selection_.size() > 1 && task_) std::erase(selection_, task_->GetStartStep());
    mode_ = selection_.empty() ? kModeNone : selection_.size() == 1 ? kModeOneStep : kModeSeveral;
    ClearPicks();
    host_.Redraw();
}

// ---- Mouse

bool CTaskflowView::OnLeftButtonDown(ViewPoint point, bool ctrl) {
    const Hit hit = HitTest(point);
    // Stored before the mode checks, so a double click after a press in assign mode still finds
    // the step.
    clickedStep_ = hit.step;
    if (mode_ == kModeAssign) return false;
    const bool connecting = mode_ == kModeConnectFirst || mode_ == kModeConnectSecond;
    if (hit.connection) {
        if (connecting) return false;
        selection_.clear();
        connectionStart_ = nullptr;
        selectedConnection_ = hit.connection;
        mode_ = kModeConnection;
        host_.Redraw();
        return false;
    }
    if (!hit.step) {
        if (connecting) return false;
        // Ctrl on empty space keeps the selection, and the band then adds to it.
        if (!ctrl) {
            selection_.clear();
            ClearPicks();
            mode_ = kModeNone;
            host_.Redraw();
        }
        return true;
    }
    // First pick of a connection: the step becomes the only selection and the start, and the frame
    // is given the picked step.
    if (mode_ == kModeConnectFirst) {
        SelectOnly(hit.step);
        connectionStart_ = hit.step;
        host_.Redraw();
        host_.ReportPickedStep(hit.step);
        return false;
    }
    if (mode_ == kModeConnectSecond) {
        SelectOnly(hit.step);
        // A result of 1 is success, and LayoutSteps then draws the new arrow; any other result
        // shows the reason the model left in the message buffer.
        if (task_->ConnectSteps(connectionStart_, hit.step) == 1) {
            LayoutSteps();
            host_.Redraw();
            host_.ReportTaskChanged(task_);
            RecordUndoStep(LoadMessage(kCreateConnectionUndo));
        } else {
            host_.Redraw();
            GetInteraction().ShowMessage({GetGlobalMessageBuffer(), LoadMessage(kConnectionFailedCaption),
                                          MessageButtons::Ok, MessageIcon::Warning});
        }
        host_.ReportPickedStep(hit.step);
        return false;
    }
    // A plain click selects only the step, while Ctrl toggles it; the mode then follows the count.
    if (!ctrl) {
        SelectOnly(hit.step);
    } else if (IsSelected(hit.step)) {
        std::erase(selection_, hit.step);
    } else {
        selection_.push_back(hit.step);
    }
    UpdateModeFromSelection();
    return false;
}

void CTaskflowView::OnBandTracked(const ViewRect& band) {
    // Normalized lets bands dragged left or up work; only boxes the band fully encloses are added,
    // after the steps already selected.
    const ViewRect area = band.Normalized();
    if (task_)
        for (CTaskStep* step : task_->GetSteps())
            if (area.Encloses(BoxOf(*step))) SelectAdd(step);
    UpdateModeFromSelection();
}

void CTaskflowView::OnDoubleClick() {
    // The start step opens nothing; a step that calls a task opens that task's flow, any other
    // step its editor.
    if (!clickedStep_ || !task_ || clickedStep_ == task_->GetStartStep()) return;
    if (CTaskKav* called = clickedStep_->GetSubTask()) host_.OpenTaskFlow(called);
    else host_.OpenStepEditor(clickedStep_);
}

void CTaskflowView::OnContextMenuAt(ViewPoint point) {
    // Unlike a press, a right click always empties the selection and selects at most one step;
    // while connecting, the mode stays and no connection can be picked.
    if (mode_ == kModeAssign) return;
    const bool connecting = mode_ == kModeConnectFirst || mode_ == kModeConnectSecond;
    selectedConnection_ = nullptr;
    selection_.clear();
    const Hit hit = HitTest(point);
    if (!connecting && hit.connection) {
        selectedConnection_ = hit.connection;
        mode_ = kModeConnection;
    } else if (hit.step) {
        selection_.push_back(hit.step);
        clickedStep_ = hit.step;
        if (!connecting) mode_ = kModeOneStep;
    } else if (!connecting) {
        mode_ = kModeNone;
    }
    host_.Redraw();
}

void CTaskflowView::OnContextCommand(int command) {
    // The edit-step command opens the first selected step; any other nonzero command goes to the
    // host, and zero does nothing.
    if (command != kEditStepCommand) {
        if (command) host_.SendCommand(command);
    } else if (!selection_.empty()) {
        host_.OpenStepEditor(selection_.front());
    }
}

std::optional<CTaskflowView::InfoBox> CTaskflowView::InfoBoxAt(ViewPoint client, ViewPoint logical,
                                                               ViewSize clientSize, const TextSurface& surface) const {
    // The hit test uses the scrolled point while placement uses the client point; the start step
    // never shows a box.
    if (!(displayFlags_ & kShowStepInfo) || !task_) return std::nullopt;
    const Hit hit = HitTest(logical);
    if (!hit.step || hit.step == task_->GetStartStep()) return std::nullopt;
    InfoBox box{GetStepInfoText(*hit.step), {}};
    const std::optional<ViewRect> rect = PlaceStepInfo(box.text, client, clientSize, surface, Font());
    if (!rect) return std::nullopt;
    box.rect = *rect;
    return box;
}
