/*
 * Connects the main frame's views to the toolkit's document and view framework, with one invisible
 * template per PaneKind. OpenView makes a silent new document; its template builds the view
 * through the factory installed for its kind, or else an empty panel view. The view's OnCreate
 * gives it an MDI child frame and a canvas and adds it to the main frame. Activation of a child
 * frame and the closing of a view are reported to the main frame, and closing or destroying a view
 * removes it there.
 */
#include "shell/wx/KavroDoc.h"

#include <map>

#include <wx/panel.h>

#include "shell/MainFrame.h"
#include "shell/wx/ToolkitCalls.h"

wxIMPLEMENT_DYNAMIC_CLASS(CKavroDoc, wxDocument);

namespace {

std::map<PaneKind, ViewFactory>& ViewFactories() {
    // A function-local static exists on first use, whatever order static objects are initialised
    // in.
    static std::map<PaneKind, ViewFactory> factories;
    return factories;
}

// The names serve as template descriptions and child frame titles.
const char* TemplateName(PaneKind kind) {
    switch (kind) {
        case PaneKind::WindowView: return "Window View";
        case PaneKind::MenuView: return "Menu View";
        case PaneKind::TaskFlowView: return "Task Flow View";
        case PaneKind::TestCaseView: return "Test Case View";
        default: return "View";
    }
}

}  // namespace

// Installing again for the same kind replaces the factory; an empty one makes the template fall
// back to CEmptyView.
void InstallViewFactory(PaneKind kind, ViewFactory factory) { ViewFactories()[kind] = std::move(factory); }

CChildFrame::CChildFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent, const wxString& title)
    : wxDocMDIChildFrame(document, view, parent, wxID_ANY, title) {
    Bind(wxEVT_ACTIVATE, &CChildFrame::OnActivate, this);
}

// The base class would leave the tab in the frame's notebook until the toolkit disposes of it.
CChildFrame::~CChildFrame() { TakePageOutOfNotebook(*this); }

void CChildFrame::OnActivate(wxActivateEvent& event) {
    // Skip lets the toolkit's own activation handling run too.
    event.Skip();
    auto* view = dynamic_cast<CKavroView*>(GetView());
    if (!view || !GetDocument()) return;
    // The static cast holds because every template here is a CKavroDocTemplate.
    auto* kavroTemplate = static_cast<CKavroDocTemplate*>(GetDocument()->GetDocumentTemplate());
    kavroTemplate->GetMainFrame().OnChildActivated(view, event.GetActive());
}

bool CKavroView::OnCreate(wxDocument* document, long) {
    auto* kavroTemplate = static_cast<CKavroDocTemplate*>(document->GetDocumentTemplate());
    auto* frame = new CChildFrame(document, this, kavroTemplate->GetFrameWindow(),
                                  TemplateName(kavroTemplate->GetKind()));
    // At the toolkit's default size a canvas is too small for its scroll bars, which GTK would
    // lay out below zero before the tab gives the frame its size: it starts at the tab's size.
    CreateCanvas(frame)->SetSize(kavroTemplate->GetFrameWindow()->GetClientWindow()->GetClientSize());
    SetFrame(frame);
    kavroTemplate->GetMainFrame().AddView(this);
    return true;
}

bool CKavroView::OnClose(bool deleteWindow) {
    CMainFrame& mainFrame = MainFrame();
    // The kind-specific notice comes first, while the view is still in the main frame's list.
    switch (Kind()) {
        case PaneKind::WindowView: mainFrame.OnWindowViewClosing(this); break;
        case PaneKind::MenuView: mainFrame.OnMenuViewClosing(this); break;
        case PaneKind::TaskFlowView: mainFrame.OnTaskFlowViewClosing(this); break;
        case PaneKind::TestCaseView: mainFrame.OnTestCaseViewClosing(this); break;
        default: break;
    }
    mainFrame.RemoveView(this);
    // The base close runs last, after the main frame has let go of the view.
    return wxView::OnClose(deleteWindow);
}

CKavroView::~CKavroView() {
    // MainFrame reaches the frame through the document, so a view without one cannot be removed
    // here.
    if (GetDocument()) MainFrame().RemoveView(this);
}

void CKavroView::RequestClose() {
    // Closing the child frame takes the same path as a user's close, through OnClose.
    if (GetFrame()) GetFrame()->Close();
}

void CKavroView::Activate() {
    if (auto* child = dynamic_cast<wxMDIChildFrame*>(GetFrame())) child->Activate();
}

CMainFrame& CKavroView::MainFrame() const {
    // A document is required: it is the only way back to the template.
    return static_cast<CKavroDocTemplate*>(GetDocument()->GetDocumentTemplate())->GetMainFrame();
}

wxWindow* CEmptyView::CreateCanvas(wxWindow* parent) { return new wxPanel(parent); }

CKavroDocTemplate::CKavroDocTemplate(wxDocManager* manager, PaneKind kind, CMainFrame& mainFrame,
                                     wxMDIParentFrame* frameWindow)
    : wxDocTemplate(manager, TemplateName(kind), "", "", "", "KAVRO Document", TemplateName(kind),
                    wxCLASSINFO(CKavroDoc), nullptr, wxTEMPLATE_INVISIBLE),
      kind_(kind),
      mainFrame_(mainFrame),
      frameWindow_(frameWindow) {}

wxView* CKavroDocTemplate::DoCreateView() {
    const auto found = ViewFactories().find(kind_);
    if (found != ViewFactories().end() && found->second) return found->second();
    return new CEmptyView;
}

CKavroView* CKavroDocTemplate::OpenView() {
    // The empty path with wxDOC_NEW and wxDOC_SILENT creates a document without asking for a file.
    // The result is null when no document came about or its first view is not a CKavroView.
    wxDocument* document = CreateDocument("", wxDOC_NEW | wxDOC_SILENT);
    return document ? dynamic_cast<CKavroView*>(document->GetFirstView()) : nullptr;
}
