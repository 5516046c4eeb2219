// The views of objects: showing them, closing those of deleted objects, and pushing the view
// mode into them.
#include "model/PreOrder.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TestCase.h"
#include "model/TestStep.h"
#include "model/WindowKav.h"
#include "shell/MainFrame.h"

void CMainFrame::OpenTaskFlow(CTaskKav* task) {
    // Folders have no flow view, so null and folders are both ignored.
    if (!task || task->IsFolder()) return;
    ShowView(PaneKind::TaskFlowView, task);
}

void CMainFrame::OpenTestCase(CTestCase* testCase) {
    if (testCase) ShowView(PaneKind::TestCaseView, testCase);
}

void CMainFrame::OpenWindowView(CWindowKav* window, bool selectFromPane) {
    CWindowKav* control = nullptr;
    CTransitionKav* transition = nullptr;
    // Only the control or transition of one selected step in an active task flow or test case view
    // is taken; any other pane leaves both null.
    if (selectFromPane) {
        const ActivePane pane = GetActivePane();
        if (pane.kind == PaneKind::TaskFlowView) {
            if (const auto* step = dynamic_cast<const CTaskStep*>(OneSelectedStep(pane.view))) {
                control = step->GetTestObjectWindow();
                transition = step->GetTransition();
            }
        } else if (pane.kind == PaneKind::TestCaseView) {
            if (const auto* step = dynamic_cast<const CTestStep*>(OneSelectedStep(pane.view))) {
                control = step->GetStartWindow();
                transition = step->GetTransition();
            }
        }
    }
    // An existing view of the window is reused and activated. Only a newly opened view takes the
    // current view mode and follows the pick mode in force; a null from OpenView ends the method.
    FrameView* view = FindView(PaneKind::WindowView, window);
    if (view) {
        view->Activate();
    } else {
        view = window_.OpenView(PaneKind::WindowView, window, viewMode_);
        if (!view) return;
        FollowPickMode(*view);
    }
    // A transition wins over a control, and the control is selected only when it is not the window
    // itself.
    if (transition) view->SelectTransition(transition);
    else if (control && control != window) view->SelectWindow(control);
}

void CMainFrame::FollowPickMode(FrameView& view) {
    // Pick modes 1 to 3 start a transition pick and modes 6 or 7 make the view report clicks.
    // Otherwise a window view ends its pick operation whenever a drawing tool other than select is
    // chosen.
    if (pick_.mode >= 1 && pick_.mode <= 3) view.StartTransitionPick();
    else if (pick_.mode == 6 || pick_.mode == 7) view.ReportTransitionClicks();
    else if (view.Kind() == PaneKind::WindowView && drawingTool_ != kSelectTool) view.EndPickOperation(true);
}

void CMainFrame::CloseTaskFlowViews(CWindowKav* window, CTaskKav* task) {
    // From lists, as windows and tasks may nest deeper than the stack.
    if (window) {
        // PreOrder yields the window and everything below it. Each menu gets its menu view closed,
        // and every other window except menu items gets its window view closed.
        for (CWindowKav* each : PreOrder(*window)) {
            // A menu item shows in its menu bar's view, which stays.
            if (each->GetType() == kWndMenuItem) continue;
            const PaneKind kind = each->GetType() == kWndMenu ? PaneKind::MenuView : PaneKind::WindowView;
            if (FrameView* view = FindView(kind, each)) view->RequestClose();
        }
        // When a window is given, a task passed along with it is not looked at.
        return;
    }
    if (!task) return;
    for (CTaskKav* each : PreOrder(*task))
        if (FrameView* view = FindView(PaneKind::TaskFlowView, each)) view->RequestClose();
}

// ---- View mode

void CMainFrame::PushViewMode(std::initializer_list<PaneKind> kinds) {
    for (FrameView* view : views_)
        for (PaneKind kind : kinds)
            if (view->Kind() == kind) view->SetViewMode(viewMode_);
}

// Transitions and coverage exclude each other; choosing the one shown switches both off.
void CMainFrame::SwitchTransitionsOrCoverage(int bit) {
    // With coverage shown and bit = kShowTransitions, coverage clears and transitions turn on;
    // with transitions already shown, both end off.
    const bool wasShown = viewMode_ & bit;
    viewMode_ &= ~(kShowTransitions | kShowCoverage);
    if (!wasShown) viewMode_ |= bit;
    PushViewMode({PaneKind::WindowView, PaneKind::MenuView});
}

void CMainFrame::ShowGrandchildren() {
    // Unlike the other toggles, this one also refreshes all views after pushing the mode.
    viewMode_ ^= kShowGrandchildren;
    PushViewMode({PaneKind::WindowView});
    RefreshAllViews();
}

void CMainFrame::ToggleFlowViewMode(int bit) {
    viewMode_ ^= bit;
    PushViewMode({PaneKind::TaskFlowView, PaneKind::TestCaseView});
}
