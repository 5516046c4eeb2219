#pragma once
// A window view of the session: the view's own plain class, the mouse and keys given to it by
// the session, its reports and requests passed to the frame as the program's window view
// passes them.
#include "shell/MainFrame.h"
#include "views/window/DialogView.h"
#include "views/window/WindowViewPane.h"

class DrawingView : public WindowViewPane<FrameView>, public DialogViewHost {
public:
    DrawingView(CMainFrame& frame, CWindowKav* window);

    CDialogView& Logic() { return view_; }
    // The view asked to close (its window is gone): it is left alone.
    bool WantsClose() const { return wantsClose_; }

    // FrameView
    void RequestClose() override;
    void Activate() override {}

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
    CDialogView& View() override { return view_; }
    const CDialogView& View() const override { return view_; }

    CMainFrame& frame_;
    CDialogView view_{*this};
    bool open_ = true;
    bool wantsClose_ = false;
};
