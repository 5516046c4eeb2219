/*
 * Shows a task's flow and, on close, tells the frame before removing itself. The other members
 * pass the view's steps and requests to the frame in the frame's own types.
 */
#include "FlowView.h"

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"

FlowView::FlowView(CMainFrame& frame, CTaskKav* task, int viewMode) : frame_(frame) {
    view_.SetTask(task, viewMode);
    view_.OnInitialUpdate();
}

void FlowView::RequestClose() {
    // open_ keeps a second close from reaching the frame again.
    if (!open_) return;
    open_ = false;
    frame_.OnTaskFlowViewClosing(this);
    frame_.RemoveView(this);
}

void FlowView::Rebind() {
    // Nothing is rebound while no application is current.
    if (CurrentApplication) view_.RebindObjects(*CurrentApplication);
}

std::vector<CStepKav*> FlowView::GetSelectedSteps() const {
    const std::vector<CTaskStep*>& selected = view_.GetSelectedSteps();
    // The selection is copied into the frame's step pointer type.
    return {selected.begin(), selected.end()};
}

CStepKav* FlowView::GetStartStep() const { return view_.GetTask() ? view_.GetTask()->GetStartStep() : nullptr; }

void FlowView::OpenTaskFlow(CTaskKav* task) {
    // A null task or a folder opens no flow.
    if (task && !task->IsFolder()) frame_.ShowView(PaneKind::TaskFlowView, task);
}
