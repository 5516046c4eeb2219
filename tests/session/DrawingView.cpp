/*
 * Shows a window in the view and closes once, telling the frame first.
 */
#include "DrawingView.h"

DrawingView::DrawingView(CMainFrame& frame, CWindowKav* window) : frame_(frame) {
    view_.SetDisplayedWindow(window, frame.GetViewMode());
}

void DrawingView::RequestClose() {
    if (!open_) return;
    open_ = false;
    frame_.OnWindowViewClosing(this);
    frame_.RemoveView(this);
}
