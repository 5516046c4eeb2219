#pragma once
// A task-flow view of the session: the view's own plain class, its selection set by the
// session, its reports and requests passed to the frame as the program's view passes them.
#include <vector>

#include "shell/FrameView.h"
#include "shell/MainFrame.h"
#include "views/flow/TaskflowView.h"

class FlowView : public FrameView, public TaskflowViewHost {
public:
    FlowView(CMainFrame& frame, CTaskKav* task, int viewMode);

    CTaskflowView& Logic() { return view_; }
    bool IsOpen() const { return open_; }
    // A close the view asked for while it handled an event.
    bool WantsClose() const { return wantsClose_; }

    // FrameView
    PaneKind Kind() const override { return PaneKind::TaskFlowView; }
    CKavroObj* ShownObject() const override { return view_.GetTask(); }
    void RequestClose() override;
    void Activate() override {}
    void Refresh() override { view_.UpdateTitle(); }
    void Rebind() override;
    void SetStepPickMode(int mode) override { view_.SetMode(mode); }
    void SetViewMode(int viewMode) override { view_.SetDisplayFlags(viewMode); }
    std::vector<CStepKav*> GetSelectedSteps() const override;
    CStepKav* GetStartStep() const override;
    bool HasSelectedConnection() const override { return view_.GetSelectedConnection() != nullptr; }
    bool InsertStep() override { return view_.InsertStep(); }
    void DeleteSelection() override { view_.DeleteSelection(); }
    void SetAssignMode(bool on) override { view_.SetAssignMode(on); }
    void AssignWindow(CWindowKav* window) override { view_.AssignWindowToStep(window); }
    void AssignTransition(CTransitionKav* transition) override { view_.AssignTransitionToStep(transition); }
    void AssignTask(CTaskKav* task) override { view_.AssignTaskToStep(task); }
    void Relayout() override { view_.LayoutSteps(); }

    // TaskflowViewHost (Redraw serves both)
    void ReportPickedStep(CTaskStep*) override { frame_.OnStepPicked(this); }
    void ReportTaskChanged(CTaskKav* task) override { frame_.OnTaskChanged(task); }
    void OpenTaskFlow(CTaskKav* task) override;
    void OpenStepEditor(CTaskStep* step) override { frame_.OnEditStepMessage(step); }
    void SendCommand(int command) override { frame_.OnCommand(command); }
    void ShowTitle(const std::string&) override {}
    void SetScrollSizes(ViewSize) override {}
    void Redraw() override {}
    void CloseView() override { wantsClose_ = true; }

private:
    CMainFrame& frame_;
    CTaskflowView view_{*this};
    bool open_ = true;
    bool wantsClose_ = false;
};
