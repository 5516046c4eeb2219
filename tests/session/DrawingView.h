#pragma once
// A window view of the session: the view's own plain class, the mouse and keys given to it by
// the session, its reports and requests passed to the frame as the program's window view
// passes them.
#include "shell/FrameView.h"
#include "shell/MainFrame.h"
#include "views/window/DialogView.h"

class DrawingView : public FrameView, public DialogViewHost {
public:
    DrawingView(CMainFrame& frame, CWindowKav* window);

    CDialogView& Logic() { return view_; }
    // The view asked to close (its window is gone): it is left alone.
    bool WantsClose() const { return wantsClose_; }

    // FrameView
    PaneKind Kind() const override { return PaneKind::WindowView; }
    CKavroObj* ShownObject() const override;
    void RequestClose() override;
    void Activate() override {}
    void Refresh() override { view_.RefreshWindow(); }
    void Rebind() override { view_.RebindObjects(); }
    void SetViewMode(int viewMode) override { view_.SetDisplayFlags(viewMode); }
    void EndPickOperation(bool drawingToolChosen) override { view_.EndPickOperation(drawingToolChosen); }
    CWindowKav* GetSelectedWindow() const override { return view_.GetSelectedObject(); }
    std::vector<CWindowKav*> GetSelectedControls() const override { return view_.GetSelectedControls(); }
    CTransitionKav* GetSelectedTransition() const override { return view_.GetSelectedTransition(); }
    void SelectTransition(CTransitionKav* transition) override { view_.SelectTransition(transition); }
    void SelectWindow(CWindowKav* window) override { view_.SelectObject(window); }
    void StartTransitionPick() override { view_.StartTransitionPick(); }
    void ReportTransitionClicks() override { view_.StartReportingClicks(); }

    // DialogViewHost (Redraw serves both)
    void ReportPicked(CWindowKav* window) override { frame_.OnObjectPicked(window); }
    void ReportTransition(CTransitionKav* transition) override { frame_.OnTransitionSelected(transition); }
    void ReportNewWindow(CWindowKav* window) override { frame_.OnNewControl(window); }
    void ReportOpenWindow(CWindowKav*) override {}
    void SendCommand(int command) override { frame_.OnCommand(command); }
    void RefreshAllViews() override { frame_.RefreshAllViews(); }
    void ResetWindowPalette() override { frame_.SelectWindowTool(0); }
    int GetDrawingTool() const override { return frame_.GetDrawingTool(); }
    void ShowTitle(const std::string&) override {}
    void SetScrollSizes(ViewSize) override {}
    void Redraw() override {}
    // The view closes once the action has ended.
    void CloseView() override { wantsClose_ = true; }
    WindowSizeLimits GetWindowSizeLimits() const override { return {}; }

private:
    CMainFrame& frame_;
    CDialogView view_{*this};
    bool open_ = true;
    bool wantsClose_ = false;
};
