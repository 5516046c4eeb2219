/*
 * Wires the menu view logic into wx: MenuCanvas paints the logic's draw list and passes it mouse
 * and context-menu events in logical coordinates. CMenuScrollViewUi owns the logic object and is
 * its host, sending item and transition reports and commands to the main frame and handling
 * titles, redraws and a deferred close. It also handles the print commands and enables the
 * edit-transition command. CreateCanvas must run before Redraw or printing, which use canvas_.
 */
#include "views/menu/MenuScrollViewUi.h"

#include <wx/dcbuffer.h>

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/windows/MenuWindows.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "views/drawing/WxSurface.h"
#include "views/drawing/WxViewMenu.h"
#include "views/menu/MenuViewPrint.h"

namespace {

// The whole scroll area of a menu view.
constexpr int kTotalSize = 4000;

}  // namespace

// ---- The canvas

MenuCanvas::MenuCanvas(wxWindow* parent, CMenuScrollViewUi& owner)
    : ViewCanvas(parent),
      owner_(owner),
      view_(owner.GetLogic()) {
    // A fixed 4000 by 4000 scroll area, whatever the menu's size.
    SetVirtualSize(kTotalSize, kTotalSize);
    SetHelpContext(CMenuScrollView::kHelpContext);
    Bind(wxEVT_PAINT, &MenuCanvas::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &MenuCanvas::OnLeftDown, this);
    Bind(wxEVT_MOTION, &MenuCanvas::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &MenuCanvas::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &MenuCanvas::OnDoubleClick, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MenuCanvas::OnCaptureLost, this);
    Bind(wxEVT_CONTEXT_MENU, &MenuCanvas::OnContextMenu, this);
}

void MenuCanvas::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // Applies the scroll offset so drawing uses the same logical coordinates as ToLogical.
    DoPrepareDC(dc);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    WxSurface surface(dc, *this);
    // Draw lays the menu out if needed before listing what to paint.
    Replay(view_.Draw(surface), surface);
}

void MenuCanvas::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    // Capturing makes the button-up arrive even outside the canvas, so tracking always ends.
    if (!HasCapture()) CaptureMouse();
    view_.OnLeftButtonDown(ToLogical(event.GetPosition()));
}

void MenuCanvas::OnMotion(wxMouseEvent& event) {
    // The bullseye cursor shows while a pick is under way.
    SetCursor(wxCursor(view_.IsPickMode() ? wxCURSOR_BULLSEYE : wxCURSOR_ARROW));
    view_.OnMouseMove(ToLogical(event.GetPosition()));
}

void MenuCanvas::OnLeftUp(wxMouseEvent& event) {
    if (HasCapture()) ReleaseMouse();
    view_.OnLeftButtonUp(ToLogical(event.GetPosition()));
}

void MenuCanvas::OnDoubleClick(wxMouseEvent&) { view_.OnDoubleClick(); }

// Only repaints; the view's tracking state is left as it is.
void MenuCanvas::OnCaptureLost(wxMouseCaptureLostEvent&) { Refresh(); }

void MenuCanvas::OnContextMenu(wxContextMenuEvent& event) {
    // A keyboard-opened menu comes with wxDefaultPosition; it opens at the top left and skips hit
    // testing, so the current selection stays.
    const bool fromKeyboard = event.GetPosition() == wxDefaultPosition;
    const wxPoint at = fromKeyboard ? wxPoint(0, 0) : ScreenToClient(event.GetPosition());
    if (!fromKeyboard) view_.OnContextMenuAt(ToLogical(at));
    // Paints pending changes so the new selection shows before the popup menu opens.
    Update();
    const int command = ChooseFromViewMenu(*this, CMenuScrollView::ContextMenu(), at);
    // Printing is handled here because it needs the canvas.
    if (command == CMenuScrollView::kPrintCommand) owner_.Print(true);
    else view_.OnContextCommand(command);
}

// ---- The view

CMenuScrollViewUi::CMenuScrollViewUi() {
    // All three print commands go to one handler, which tells them apart by id.
    for (const int command : {command::kPrint, command::kPrintDirect, command::kPrintPreview})
        Bind(wxEVT_MENU, &CMenuScrollViewUi::OnPrintCommand, this, CommandToWindowId(command));
    Bind(wxEVT_UPDATE_UI, &CMenuScrollViewUi::OnUpdateEditTransition, this,
         CommandToWindowId(CMenuScrollView::kEditTransitionCommand));
}

wxWindow* CMenuScrollViewUi::CreateCanvas(wxWindow* parent) {
    // The parent window owns the canvas under wx's window tree.
    canvas_ = new MenuCanvas(parent, *this);
    return canvas_;
}

void CMenuScrollViewUi::ShowObject(CKavroObj* object, int viewMode) {
    auto* window = dynamic_cast<CWindowKav*>(object);
    // Any object that is not a menu shows an empty view.
    view_.SetDisplayedWindow(window && window->GetType() == kWndMenu ? static_cast<CMenuKav*>(window) : nullptr,
                             viewMode);
    view_.OnInitialUpdate();
}

CKavroObj* CMenuScrollViewUi::ShownObject() const { return view_.GetWindow(); }

void CMenuScrollViewUi::Refresh() {
    // Nothing happens without a current application.
    if (CurrentApplication) view_.RefreshWindow(CurrentApplication->GetWindowList());
}

void CMenuScrollViewUi::Rebind() {
    if (CurrentApplication) view_.RebindModel(CurrentApplication->GetWindowList());
}

void CMenuScrollViewUi::EndPickOperation(bool) {
    view_.SetPickCursor(false);
    view_.SetReportTransitionClicks(false);
}

void CMenuScrollViewUi::ReportMenuItem(CMenuItemKav* item) { MainFrame().OnMenuItemPicked(item); }

void CMenuScrollViewUi::ReportTransition(CTransitionKav* transition) { MainFrame().OnTransitionSelected(transition); }

void CMenuScrollViewUi::SendCommand(int command) { MainFrame().OnCommand(command); }

void CMenuScrollViewUi::ShowTitle(const std::string& title) { SetViewTitle(*this, title); }

void CMenuScrollViewUi::Redraw() { RepaintNow(canvas_); }

void CMenuScrollViewUi::CloseView() {
    // The close is queued so it runs after the current handler, such as RefreshWindow, has
    // returned.
    CallAfter([this] { RequestClose(); });
}

void CMenuScrollViewUi::OnUpdateEditTransition(wxUpdateUIEvent& event) { event.Enable(view_.CanEditTransition()); }

std::string CMenuScrollViewUi::PrintTitle() const {
    return view_.GetWindow() ? view_.GetWindow()->GetName() : std::string();
}

ViewPrintoutUi::PagePrinter CMenuScrollViewUi::PagePrinter() {
    return [this](TextSurface& surface, const ViewRect& page, int number) {
        // With no menu shown, the page printer returns 0.
        return view_.GetWindow() ? PrintMenuPage(*view_.GetWindow(), surface, page, number) : 0;
    };
}

wxPrintout* CMenuScrollViewUi::OnCreatePrintout() { return new ViewPrintoutUi(PrintTitle(), *canvas_, PagePrinter()); }

void CMenuScrollViewUi::Print(bool prompt) { PrintPages(GetFrame(), PrintTitle(), *canvas_, PagePrinter(), prompt); }

void CMenuScrollViewUi::OnPrintCommand(wxCommandEvent& event) {
    switch (WindowIdToCommand(event.GetId())) {
        case command::kPrintDirect: Print(false); break;
        case command::kPrintPreview: ShowPrintPreview(GetFrame(), PrintTitle(), *canvas_, PagePrinter()); break;
        // kPrint and any other id open the print dialog.
        default: Print(true); break;
    }
}

void InstallMenuView() {
    InstallViewFactory(PaneKind::MenuView, [] { return new CMenuScrollViewUi; });
}
