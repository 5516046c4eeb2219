/*
 * Connects the dialog view's logic to wxWidgets. DialogCanvas turns paint, mouse, key and
 * context-menu events into calls on the CDialogView owned by CDialogViewUi. It converts positions
 * to logical coordinates, captures the mouse while a drag runs, and draws the drag rectangle on a
 * wxOverlay. CDialogViewUi carries out the view's outward requests, such as reporting picks,
 * sending commands, scroll sizes and redraws, mostly by forwarding to the main frame. It also
 * routes printing, preview and bitmap export through Paint and PrintDialogPage.
 */
#include "views/window/DialogViewUi.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "model/WindowKav.h"
#include "resources/MessageCatalogue.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "views/drawing/WxSurface.h"
#include "views/drawing/WxViewMenu.h"
#include "views/window/DialogPrintoutUi.h"
#include "views/window/DialogViewPrint.h"

namespace {

// Default and any unlisted value fall through to the arrow cursor.
wxStockCursor StockCursor(DialogCursor cursor) {
    switch (cursor) {
        case DialogCursor::Pick: return wxCURSOR_BULLSEYE;
        case DialogCursor::Move: return wxCURSOR_SIZING;
        case DialogCursor::SizeNwse: return wxCURSOR_SIZENWSE;
        case DialogCursor::SizeNesw: return wxCURSOR_SIZENESW;
        case DialogCursor::SizeNs: return wxCURSOR_SIZENS;
        case DialogCursor::SizeWe: return wxCURSOR_SIZEWE;
        case DialogCursor::Default: break;
    }
    return wxCURSOR_ARROW;
}

}  // namespace

// ---- The canvas

DialogCanvas::DialogCanvas(wxWindow* parent, CDialogViewUi& owner)
    : ViewCanvas(parent, wxWANTS_CHARS), owner_(owner) {
    SetHelpContext(CDialogView::kHelpContext);
    Bind(wxEVT_PAINT, &DialogCanvas::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &DialogCanvas::OnLeftDown, this);
    Bind(wxEVT_MOTION, &DialogCanvas::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &DialogCanvas::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &DialogCanvas::OnDoubleClick, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &DialogCanvas::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &DialogCanvas::OnKeyDown, this);
    Bind(wxEVT_CONTEXT_MENU, &DialogCanvas::OnContextMenu, this);
}

CDialogView& DialogCanvas::Logic() { return owner_.GetLogic(); }

void DialogCanvas::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // Applies the scroll offset, so the logical coordinates Paint uses line up with the window.
    DoPrepareDC(dc);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    std::unique_ptr<wxBusyCursor> routing;
    // The busy cursor shows only when arrows must be routed, and lasts until this handler returns.
    if (Logic().NeedsArrows() && Logic().GetDisplayedWindow()) routing = std::make_unique<wxBusyCursor>();
    WxSurface surface(dc, *this);
    Replay(Logic().Paint(surface, false), surface);
}

void DialogCanvas::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    Logic().OnLeftButtonDown(ToLogical(event.GetPosition()), event.ControlDown());
    // The mouse is captured only once the logic has started a drag, so motion and release outside
    // the window still arrive.
    if (Logic().GetDrag() != DialogDrag::None && !HasCapture()) CaptureMouse();
}

void DialogCanvas::OnMotion(wxMouseEvent& event) {
    const ViewPoint point = ToLogical(event.GetPosition());
    // With no drag running, motion only updates the cursor for the point under it.
    if (Logic().GetDrag() == DialogDrag::None) {
        SetCursor(wxCursor(StockCursor(Logic().CursorAt(point))));
        return;
    }
    Logic().OnDragTo(point);
    ShowDragRect();
}

void DialogCanvas::OnLeftUp(wxMouseEvent& event) {
    // A release with no drag running is ignored.
    if (Logic().GetDrag() == DialogDrag::None) return;
    // The overlay is erased and capture released before the logic ends the drag, then the whole
    // view is repainted.
    EndDragDisplay();
    Logic().OnLeftButtonUp(ToLogical(event.GetPosition()));
    Refresh();
}

void DialogCanvas::OnDoubleClick(wxMouseEvent&) { Logic().OnDoubleClick(); }

void DialogCanvas::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // Capture is already gone here, so the overlay is reset without a clear, and the drag is
    // cancelled.
    overlay_.Reset();
    Logic().CancelDrag();
    Refresh();
}

void DialogCanvas::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_ESCAPE:
            // Escape with no drag running falls through to Skip, so other handlers can see it.
            if (Logic().GetDrag() == DialogDrag::None) break;
            EndDragDisplay();
            Logic().CancelDrag();
            Refresh();
            return;
        case WXK_LEFT:
        case WXK_RIGHT:
        case WXK_UP:
        case WXK_DOWN: {
            const int code = event.GetKeyCode();
            // For example, WXK_UP gives dx 0 and dy -1.
            const int dx = code == WXK_LEFT ? -1 : code == WXK_RIGHT ? 1 : 0;
            const int dy = code == WXK_UP ? -1 : code == WXK_DOWN ? 1 : 0;
            // The key is consumed only when the logic handles it. Otherwise it is skipped on.
            if (Logic().OnArrowKey(dx, dy)) return;
            break;
        }
        default: break;
    }
    event.Skip();
}

void DialogCanvas::OnContextMenu(wxContextMenuEvent& event) {
    // A menu opened from the keyboard has the default position. It shows at the client origin, and
    // the logic gets no point.
    const bool fromKeyboard = event.GetPosition() == wxDefaultPosition;
    const wxPoint at = fromKeyboard ? wxPoint(0, 0) : ScreenToClient(event.GetPosition());
    Logic().PrepareContextMenu(fromKeyboard ? std::nullopt : std::optional<ViewPoint>(ToLogical(at)));
    // Repaints at once, so whatever PrepareContextMenu changed shows before the menu opens.
    Update();
    const int command = ChooseFromViewMenu(*this, CDialogView::ContextMenu(), at);
    // Print goes to the owner with a prompt. Every other choice goes to the logic.
    if (command == CDialogView::kPrintCommand) owner_.Print(true);
    else Logic().OnContextCommand(command);
}

void DialogCanvas::ShowDragRect() {
    wxClientDC dc(this);
    DoPrepareDC(dc);
    wxDCOverlay layer(overlay_, &dc);
    // Clearing the layer removes the previous rectangle. Normalizing handles drags made up or to
    // the left.
    layer.Clear();
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(ToWxRect(Logic().GetDragRect().Normalized()));
}

void DialogCanvas::EndDragDisplay() {
    if (HasCapture()) ReleaseMouse();
    {
        wxClientDC dc(this);
        DoPrepareDC(dc);
        wxDCOverlay layer(overlay_, &dc);
        layer.Clear();
    }
    overlay_.Reset();
}

// ---- The view

CDialogViewUi::CDialogViewUi() {
    // All three print commands share one handler, which tells them apart by id.
    for (const int command : {command::kPrint, command::kPrintDirect, command::kPrintPreview})
        Bind(wxEVT_MENU, &CDialogViewUi::OnPrintCommand, this, CommandToWindowId(command));
    Bind(wxEVT_UPDATE_UI, &CDialogViewUi::OnUpdateEditTransition, this,
         CommandToWindowId(CDialogView::kEditTransitionCommand));
}

wxWindow* CDialogViewUi::CreateCanvas(wxWindow* parent) {
    canvas_ = new DialogCanvas(parent, *this);
    return canvas_;
}

// A new view joins the frame's pick operation: it picks the start or destination of a new
// transition, or reports transitions for a step that waits for one.
void CDialogViewUi::ShowObject(CKavroObj* object, int viewMode) {
    const int pickMode = MainFrame().GetPickMode();
    // Modes 1 to 3 count as picking, and modes 6 and 7 as reporting clicks.
    const bool picking = pickMode >= 1 && pickMode <= 3;
    view_.SetPickMode(picking);
    view_.SetReportClicks(pickMode == 6 || pickMode == 7);
    // The pick cursor is also used whenever a tool other than select is chosen.
    view_.SetPickCursor(picking || MainFrame().GetDrawingTool() != CDialogView::kSelectTool);
    // Objects that are not windows are passed on as null.
    view_.SetDisplayedWindow(dynamic_cast<CWindowKav*>(object), viewMode);
}

void CDialogViewUi::ReportPicked(CWindowKav* window) { MainFrame().OnObjectPicked(window); }

void CDialogViewUi::ReportTransition(CTransitionKav* transition) { MainFrame().OnTransitionSelected(transition); }

void CDialogViewUi::ReportNewWindow(CWindowKav* window) { MainFrame().OnNewControl(window); }

void CDialogViewUi::ReportOpenWindow(CWindowKav* window) { MainFrame().ShowView(PaneKind::WindowView, window); }

void CDialogViewUi::SendCommand(int command) { MainFrame().OnCommand(command); }

void CDialogViewUi::RefreshAllViews() { MainFrame().RefreshAllViews(); }

void CDialogViewUi::ResetWindowPalette() { MainFrame().SelectWindowTool(0); }

int CDialogViewUi::GetDrawingTool() const { return MainFrame().GetDrawingTool(); }

void CDialogViewUi::ShowTitle(const std::string& title) { SetViewTitle(*this, title); }

void CDialogViewUi::SetScrollSizes(ViewSize size) {
    if (canvas_) canvas_->SetVirtualSize(size.width, size.height);
}

void CDialogViewUi::Redraw() { RepaintNow(canvas_); }

void CDialogViewUi::CloseView() {
    // Closing is deferred until the current event handler returns, so the view is not destroyed
    // mid-call.
    CallAfter([this] { RequestClose(); });
}

WindowSizeLimits CDialogViewUi::GetWindowSizeLimits() const {
    WindowSizeLimits limits;
    const int minWidth = wxSystemSettings::GetMetric(wxSYS_WINDOWMIN_X), minHeight = wxSystemSettings::GetMetric(wxSYS_WINDOWMIN_Y);
    // A metric that is not positive leaves that limit at its default.
    if (minWidth > 0) limits.minWidth = minWidth;
    if (minHeight > 0) limits.minHeight = minHeight;
    // A window may be a little larger than the screen: its frame may lie outside.
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X), screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    if (screenWidth > 0) limits.maxWidth = screenWidth + 16;
    if (screenHeight > 0) limits.maxHeight = screenHeight + 16;
    return limits;
}

bool CDialogViewUi::DrawToBitmap(wxBitmap& bitmap) {
    if (!canvas_) return false;
    // The names beside the boxes are measured before the bitmap's size is known.
    wxBitmap scratch(1, 1);
    wxMemoryDC measuring(scratch);
    const WxSurface surface(measuring, *canvas_);
    // The bitmap is painted as on screen, not as printing, so the tracker and pick frame are
    // included.
    return ::DrawPicture(view_.GetBitmapSize(surface), *canvas_,
                         [this](TextSurface& drawing) { return view_.Paint(drawing, false); }, bitmap);
}

wxPrintout* CDialogViewUi::OnCreatePrintout() { return new DialogPrintoutUi(view_, *canvas_); }

void CDialogViewUi::Print(bool prompt) { PrintPages(GetFrame(), view_.GetTitle(), *canvas_, PagePrinter(), prompt); }

void CDialogViewUi::ShowPrintPreview() { ::ShowPrintPreview(GetFrame(), view_.GetTitle(), *canvas_, PagePrinter()); }

ViewPrintoutUi::PagePrinter CDialogViewUi::PagePrinter() {
    // The lambda holds this, so it must not outlive the view.
    return [this](TextSurface& surface, const ViewRect& page, int number) {
        return PrintDialogPage(view_, surface, page, number);
    };
}

void CDialogViewUi::OnPrintCommand(wxCommandEvent& event) {
    switch (WindowIdToCommand(event.GetId())) {
        case command::kPrintDirect: Print(false); break;
        case command::kPrintPreview: ShowPrintPreview(); break;
        // kPrint, and any other id that reaches here, prints with a prompt.
        default: Print(true); break;
    }
}

void CDialogViewUi::OnUpdateEditTransition(wxUpdateUIEvent& event) { event.Enable(view_.CanEditTransition()); }

void InstallDialogView() {
    // Registers the factory that makes a new view for each window-view pane.
    InstallViewFactory(PaneKind::WindowView, [] { return new CDialogViewUi; });
}
