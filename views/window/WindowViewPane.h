#pragma once
// A window view as the frame sees it, whatever shows it: what the frame asks of the view and
// tells it goes to the view's plain class. Pane is FrameView or a class derived from it.
#include <vector>

#include "shell/FrameView.h"
#include "views/window/DialogView.h"

template <class Pane>
class WindowViewPane : public Pane {
public:
    PaneKind Kind() const override { return PaneKind::WindowView; }
    CKavroObj* ShownObject() const override { return View().GetDisplayedWindow(); }
    void Refresh() override { View().RefreshWindow(); }
    void Rebind() override { View().RebindObjects(); }
    void SetViewMode(int viewMode) override { View().SetDisplayFlags(viewMode); }
    void EndPickOperation(bool drawingToolChosen) override { View().EndPickOperation(drawingToolChosen); }
    CWindowKav* GetSelectedWindow() const override { return View().GetSelectedObject(); }
    std::vector<CWindowKav*> GetSelectedControls() const override { return View().GetSelectedControls(); }
    CTransitionKav* GetSelectedTransition() const override { return View().GetSelectedTransition(); }
    void SelectTransition(CTransitionKav* transition) override { View().SelectTransition(transition); }
    void SelectWindow(CWindowKav* window) override { View().SelectObject(window); }
    void StartTransitionPick() override { View().StartTransitionPick(); }
    void ReportTransitionClicks() override { View().StartReportingClicks(); }

protected:
    virtual CDialogView& View() = 0;
    virtual const CDialogView& View() const = 0;
};
