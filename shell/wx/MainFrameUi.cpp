/*
 * Builds the main frame's window on the toolkit: the menu bar from FrameMenus, the tool bars from
 * the bar button tables, and the window palette and workspace pane as panes docked around the
 * views' client window. It also makes one document template for each view kind. Menu, toggle and
 * update events are turned from window ids into commands and handed to CMainFrame, which decides
 * what runs and what is enabled or checked; About, Printer Setup and Exit are handled here.
 * Installers from later folders run in the constructor, once the bars and templates exist and
 * before CMainFrame::OnCreate. The destructor takes everything down: handlers, views, layout,
 * pane, frame, then the document manager.
 */
#include "shell/wx/MainFrameUi.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/printdlg.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "resources/MessageCatalogue.h"
#include "shell/CommandIds.h"
#include "shell/FrameBars.h"
#include "shell/FrameMenus.h"
#include "shell/wx/KavroDoc.h"
#include "shell/wx/MessageLogDlgUi.h"
#include "shell/wx/ModalLoopWatch.h"
#include "shell/wx/PrintSetupUi.h"
#include "shell/wx/SendProgressDlgUi.h"
#include "shell/wx/ProductArt.h"
#include "shell/wx/ProductDialogsUi.h"
#include "shell/wx/WindowPaletteUi.h"
#include "shell/wx/WorkspacePaneUi.h"
#include "shell/wx/controls/XStatusBarUi.h"

namespace {

constexpr int kGeneralTitle = 48097;
constexpr int kDrawingToolsTitle = 48098;
constexpr int kWindowsTitle = 48099;
constexpr int kOpenProjectItem = 48100;
constexpr int kSaveProjectItem = 48101;
// The context menu's entries for the open child frames.
constexpr int kFirstChildItem = 20000;

// Loads a catalogue message by its id, as UTF-8.
wxString Text(int id) { return wxString::FromUTF8(LoadMessage(id)); }

// The window id that a command's menu item and tool both carry.
int Id(int command) { return CommandToWindowId(command); }

// A function-local static, so installs made during start-up from other translation units find the
// map already built; it holds one entry per folder name.
std::map<std::string, FrameInstaller>& FrameInstallers() {
    static std::map<std::string, FrameInstaller> installers;
    return installers;
}

// Recursive: a SubMenu item builds its own menu from its nested items. Separators and submenus
// take no id; check and command items get their command's window id.
wxMenu* MakeMenu(const std::vector<FrameMenuItem>& items) {
    auto* menu = new wxMenu;
    for (const FrameMenuItem& item : items) {
        const wxString text = wxString::FromUTF8(item.text), help = wxString::FromUTF8(item.help);
        switch (item.kind) {
            case MenuItemKind::Separator: menu->AppendSeparator(); break;
            case MenuItemKind::SubMenu: menu->AppendSubMenu(MakeMenu(item.items), text); break;
            case MenuItemKind::Check: menu->AppendCheckItem(Id(item.command), text, help); break;
            case MenuItemKind::Command: menu->Append(Id(item.command), text, help); break;
        }
    }
    return menu;
}

// N is deduced from the table, so every entry of a fixed button table is added. An entry with
// command zero becomes a separator; any other shows CommandIcon's picture and uses its name as
// both label and short help. Realize must follow the last AddTool for the bar to lay out.
template <std::size_t N>
wxAuiToolBar* MakeToolBar(wxWindow* parent, const BarButton (&buttons)[N], long style) {
    auto* bar = new wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    for (const BarButton& button : buttons) {
        if (!button.command) {
            bar->AddSeparator();
            continue;
        }
        bar->AddTool(Id(button.command), button.name, CommandIcon(button.command, button.name), button.name);
    }
    bar->Realize();
    return bar;
}

}  // namespace

void InstallFrameParts(const std::string& folder, FrameInstaller installer) {
    // A second install under the same folder replaces the first. An empty installer is kept but
    // skipped when a frame is built.
    FrameInstallers()[folder] = std::move(installer);
}

CMainFrameUi::CMainFrameUi()
    : wxDocMDIParentFrame(new wxDocManager(0, false), nullptr, wxID_ANY, CMainFrame::kTitle, wxDefaultPosition,
                          wxSize(1100, 760)) {
    // The toolkit would show the frame only once the window manager told the size of its
    // borders, realizing it meanwhile at a placeholder size of 2x1 pixels; a window manager that
    // reports that size back has GTK lay out the menu bar and the views' notebook in it, below
    // their least sizes. The frame shows at once, at its own size.
    m_deferShow = false;
    // The layout manager must manage this frame before CreateBars adds any pane.
    aui_.SetManagedWindow(this);
    // CMainFrame is made before the menus and bars, which read it (the recent files, the workspace
    // pane).
    frame_ = std::make_unique<CMainFrame>(*this);
    // From here on, every modal loop's start and return is told to this CMainFrame.
    WatchModalLoops(frame_.get());
    statusBar_ = new CXStatusBarUi(this);
    statusBar_->SetTextColor(*wxRED);
    statusBar_->SetTextFont(wxFont(wxSize(0, 14), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial"));
    SetStatusBar(statusBar_);
    CreateMenus();
    CreateBars();
    BindCommands();
    // Each view kind gets a template registered with the document manager; templates_ keeps them
    // for OpenView.
    for (PaneKind kind : kViewKinds)
        templates_[kind] = new CKavroDocTemplate(GetDocumentManager(), kind, *frame_, this);
    DragAcceptFiles(true);
    wxIcon icon;
    icon.CopyFromBitmap(ProductLogo());
    SetIcon(icon);
    // Installers run in the order of their folder names (the map's key order), after the menus,
    // bars and templates exist. CMainFrame::OnCreate comes after all of them.
    for (const auto& [folder, install] : FrameInstallers())
        if (install) install(*frame_, this);
    frame_->OnCreate();
}

CMainFrameUi::~CMainFrameUi() {
    // Nothing may reach the frame's rules once they are gone.
    Unbind(wxEVT_UPDATE_UI, &CMainFrameUi::OnUpdateCommand, this);
    Unbind(wxEVT_MENU, &CMainFrameUi::OnCommand, this);
    // Ends a busy cursor begun by SetWaitCursor, so the toolkit's begin and end calls stay
    // balanced.
    if (waiting_) wxEndBusyCursor();
    wxDocManager* manager = GetDocumentManager();
    // The views go first: they tell the frame that they close.
    manager->Clear(true);
    // The layout manager lets go of the frame before the pane it holds is destroyed.
    aui_.UnInit();
    pane_->Destroy();
    // The hook stops telling this frame of modal loops before the frame is reset.
    WatchModalLoops(nullptr);
    frame_.reset();
    // The manager given to the base in the constructor is deleted here. The base's pointer is then
    // cleared, so nothing in the base reaches a deleted manager.
    delete manager;
    m_docManager = nullptr;
}

// IsBarShown and ShowBar look panes up by these names. A value outside the switch gives an empty
// name, which no pane here carries.
const char* CMainFrameUi::PaneName(FrameBar bar) {
    switch (bar) {
        case FrameBar::Application: return "application";
        case FrameBar::General: return "general";
        case FrameBar::Editors: return "editors";
        case FrameBar::Drawing: return "drawing";
        case FrameBar::WindowPalette: return "palette";
    }
    return "";
}

void CMainFrameUi::CreateMenus() {
    auto* bar = new wxMenuBar;
    for (const FrameMenu& menu : FrameMenus()) bar->Append(MakeMenu(menu.items), wxString::FromUTF8(menu.title));
    // The first menu of the bar is taken as the project menu, and its recent files are filled in
    // before the bar is set.
    projectMenu_ = bar->GetMenu(0);
    FillRecentFiles();
    SetMenuBar(bar);
}

// The recent files stand between the two separators above Exit; an empty list shows a disabled
// placeholder.
void CMainFrameUi::FillRecentFiles() {
    const RecentFileList& recent = frame_->GetRecentFiles();
    // Removes every recent-file item left from the last fill, the placeholder included, so no item
    // is ever doubled.
    for (int command = command::kRecentFile1; command <= command::kRecentFileLast; ++command)
        if (projectMenu_->FindItem(Id(command))) projectMenu_->Destroy(Id(command));
    // Counts from the end: the last two items, the lower separator and Exit, stay below the list.
    // For example, with 8 items the list is inserted at position 6.
    const std::size_t position = projectMenu_->GetMenuItemCount() - 2;
    if (recent.Size() == 0) {
        projectMenu_->Insert(position, Id(command::kRecentFile1), "Recent File");
        return;
    }
    // Item i takes command kRecentFile1 + i. The removal loop above finds only the ids up to
    // kRecentFileLast.
    for (std::size_t i = 0; i < recent.Size(); ++i)
        projectMenu_->Insert(position + i, Id(command::kRecentFile1 + static_cast<int>(i)),
                             wxString::FromUTF8(recent.GetDisplayName(i, CMainFrame::kRecentFileDisplayLength)));
}

void CMainFrameUi::CreateBars() {
    // The general and editors bars share the top row at positions 0 and 1. generalBar_ is kept for
    // the Undo and Redo tool tips.
    auto* general = MakeToolBar(this, kGeneralBarButtons, wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
    generalBar_ = general;
    aui_.AddPane(general,
                 wxAuiPaneInfo().Name(PaneName(FrameBar::General)).Caption(Text(kGeneralTitle)).ToolbarPane().Top().Row(0).Position(0));
    auto* editors = MakeToolBar(this, kEditorsBarButtons, wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
    aui_.AddPane(editors, wxAuiPaneInfo().Name(PaneName(FrameBar::Editors)).Caption("Kavro").ToolbarPane().Top().Row(0).Position(1));
    // A vertical bar on the left at layer 2, outside the application bar's layer 1.
    auto* drawing = MakeToolBar(this, kDrawingBarButtons, wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER | wxAUI_TB_VERTICAL);
    aui_.AddPane(drawing, wxAuiPaneInfo()
                              .Name(PaneName(FrameBar::Drawing))
                              .Caption(Text(kDrawingToolsTitle))
                              .ToolbarPane()
                              .Left()
                              .Layer(2)
                              .GripperTop());
    // The window palette starts hidden and is shown through ShowBar.
    aui_.AddPane(new WindowPaletteUi(this), wxAuiPaneInfo()
                                                .Name(PaneName(FrameBar::WindowPalette))
                                                .Caption(Text(kWindowsTitle))
                                                .Right()
                                                .Layer(1)
                                                .MinSize(32, 32)
                                                .Hide());
    // The workspace pane is kept in pane_ for selecting pages, and the destructor destroys it
    // itself.
    pane_ = MakeWorkspacePane(this, *frame_);
    aui_.AddPane(pane_, wxAuiPaneInfo()
                            .Name(PaneName(FrameBar::Application))
                            .Caption("Application Bar")
                            .Left()
                            .Layer(1)
                            .BestSize(pane_->GetDefaultSize())
                            .MinSize(32, 32)
                            .CloseButton()
                            .PinButton());
    // The MDI client window, which holds the views, fills the space the panes leave.
    aui_.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("views").CenterPane());
    // None of the panes above shows until this Update.
    aui_.Update();
}

void CMainFrameUi::BindCommands() {
    Bind(wxEVT_MENU, &CMainFrameUi::OnCommand, this);
    // Toggle buttons go through OnCommand just as menu items do.
    Bind(wxEVT_TOGGLEBUTTON, &CMainFrameUi::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrameUi::OnUpdateCommand, this);
    Bind(wxEVT_MENU_OPEN, &CMainFrameUi::OnProjectMenuOpen, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrameUi::OnCloseWindow, this);
    Bind(wxEVT_DROP_FILES, &CMainFrameUi::OnDropFiles, this);
    Bind(wxEVT_CONTEXT_MENU, &CMainFrameUi::OnContextMenu, this);
}

void CMainFrameUi::OnCommand(wxCommandEvent& event) {
    const int command = WindowIdToCommand(event.GetId());
    switch (command) {
        // Ids with no command pass on to other handlers.
        case 0: event.Skip(); return;
        case command::kAbout: {
            CAboutDlgUi about(this);
            about.ShowModal();
            return;
        }
        case command::kPrinterSetUp: ShowPrinterSetUp(); return;
        // Exit goes through Close, so OnCloseWindow can still veto it.
        case command::kExit: Close(); return;
        default: break;
    }
    // Once the frame is closed, or when the frame does not handle the command, the event is
    // skipped for the document frame's own handling.
    if (frame_->IsClosed() || !frame_->OnCommand(command)) event.Skip();
}

void CMainFrameUi::OnUpdateCommand(wxUpdateUIEvent& event) {
    const int command = WindowIdToCommand(event.GetId());
    if (!command) {
        event.Skip();
        return;
    }
    // Each update is answered from the frame's shown state; the check mark is set only on
    // checkable items.
    const CommandState state = frame_->ShownCommandState(command);
    event.Enable(state.enabled);
    if (event.IsCheckable()) event.Check(state.checked);
    // Undo and Redo refresh their tool tips on every update pass.
    if (command == command::kUndo) ShowToolTip(command, frame_->GetUndoTip());
    if (command == command::kRedo) ShowToolTip(command, frame_->GetRedoTip());
}

void CMainFrameUi::ShowToolTip(int command, const std::string& tip) {
    const wxString text = wxString::FromUTF8(tip);
    // Comparing first means the tip is not set again on each frequent update.
    if (generalBar_->GetToolShortHelp(Id(command)) != text) generalBar_->SetToolShortHelp(Id(command), text);
}

void CMainFrameUi::OnProjectMenuOpen(wxMenuEvent& event) {
    // The list is rebuilt each time the project menu opens, so it matches the frame's current
    // recent files; Skip keeps the toolkit's own handling.
    if (event.GetMenu() == projectMenu_) FillRecentFiles();
    event.Skip();
}

void CMainFrameUi::OnCloseWindow(wxCloseEvent& event) {
    // A close that waits for a modal loop comes back once the loop has returned, a forced one too.
    if (!frame_->IsClosed() && !frame_->OnClose() && (event.CanVeto() || frame_->CloseWaits())) {
        // A forced close cannot be vetoed, so it only returns.
        if (event.CanVeto()) event.Veto();
        return;
    }
    // The document frame's own handler closes the documents; then the frame goes.
    event.Skip();
}

void CMainFrameUi::ResumeCloseLater() {
    // Deferred through the event loop, so the close resumes after the current call has returned.
    CallAfter([this] { frame_->ResumeClose(); });
}

void CMainFrameUi::EndInnermostModalLoop() { EndInnermostModalDialog(); }

void CMainFrameUi::OnDropFiles(wxDropFilesEvent& event) {
    // Only the first dropped file is opened; a drop on a closed frame is ignored.
    if (event.GetNumberOfFiles() > 0 && !frame_->IsClosed())
        frame_->OpenDroppedFile(std::string(event.GetFiles()[0].utf8_str()));
}

void CMainFrameUi::OnContextMenu(wxContextMenuEvent& event) {
    // Only a menu asked for on the frame itself is shown here; requests from child windows pass
    // on.
    if (event.GetEventObject() != this) {
        event.Skip();
        return;
    }
    wxMenu menu;
    menu.Append(Id(command::kOpenProject), Text(kOpenProjectItem));
    menu.Append(Id(command::kSaveProject), Text(kSaveProjectItem));
    // These two entries follow the frame's command state, not its shown state.
    for (int command : {command::kOpenProject, command::kSaveProject})
        menu.Enable(Id(command), frame_->GetCommandState(command).enabled);
    // The open child frames, as the Window menu lists them.
    std::vector<wxMDIChildFrame*> children;
    // The children are gathered in the client window's order, and entry kFirstChildItem + i stands
    // for children[i].
    for (wxWindow* child : GetClientWindow()->GetChildren())
        if (auto* frame = dynamic_cast<wxMDIChildFrame*>(child)) children.push_back(frame);
    if (!children.empty()) menu.AppendSeparator();
    for (std::size_t i = 0; i < children.size(); ++i)
        menu.AppendCheckItem(kFirstChildItem + static_cast<int>(i), children[i]->GetTitle())
            ->Check(children[i] == GetActiveChild());
    // A menu asked for from the keyboard has the default position and opens at the frame's
    // top-left corner. Otherwise the screen point is turned into a client point.
    const wxPoint at = event.GetPosition() == wxDefaultPosition ? wxPoint(0, 0) : ScreenToClient(event.GetPosition());
    const int chosen = GetPopupMenuSelectionFromUser(menu, at);
    // An id in the child range activates that child frame. Any other id that maps to a command
    // goes to the frame, and the frame's result is not used.
    if (chosen >= kFirstChildItem && chosen < kFirstChildItem + static_cast<int>(children.size()))
        children[chosen - kFirstChildItem]->Activate();
    else if (const int command = WindowIdToCommand(chosen))
        frame_->OnCommand(command);
}

void CMainFrameUi::ShowPrinterSetUp() {
    // The dialog starts from the chosen print data. Only OK replaces that data and tells the
    // frame, so Cancel leaves every later print as it was.
    wxPageSetupDialogData setup(ChosenPrintData());
    wxPageSetupDialog dialog(this, &setup);
    if (dialog.ShowModal() != wxID_OK) return;
    ChosenPrintData() = dialog.GetPageSetupDialogData().GetPrintData();
    frame_->OnPrinterChanged();
}

void CMainFrameUi::ShowTitle(const std::string& title) { wxDocMDIParentFrame::SetTitle(wxString::FromUTF8(title)); }

int CMainFrameUi::RunMessageLog(CMessageLogDlg& log) { return CMessageLogDlgUi::ShowLog(this, log); }

std::unique_ptr<SendProgressWindow> CMainFrameUi::OpenSendProgress(CSendProgressDlg& dialog) {
    return std::make_unique<CSendProgressDlgUi>(dialog, this);
}

void CMainFrameUi::ShowStatusText(const std::string& text) { statusBar_->ShowStatusText(text); }

void CMainFrameUi::SetWaitCursor(bool on) {
    // waiting_ keeps the busy cursor to a single level: a repeated on or off does nothing.
    if (on == waiting_) return;
    waiting_ = on;
    if (on) wxBeginBusyCursor();
    else wxEndBusyCursor();
}

bool CMainFrameUi::IsBarShown(FrameBar bar) const {
    // GetPane is not const, hence the cast.
    return const_cast<wxAuiManager&>(aui_).GetPane(PaneName(bar)).IsShown();
}

void CMainFrameUi::ShowBar(FrameBar bar, bool shown) {
    wxAuiPaneInfo& pane = aui_.GetPane(PaneName(bar));
    // A bar with no pane, or already in the wanted state, leaves the layout untouched.
    if (!pane.IsOk() || pane.IsShown() == shown) return;
    pane.Show(shown);
    // The new layout resizes the tool bars, which paint at once; GTK would draw a tab just added
    // to the views' notebook, which it has not laid out yet, with sizes below zero. The frame
    // paints once the toolkit laid it out.
    wxWindowUpdateLocker noPaint(this);
    aui_.Update();
}

void CMainFrameUi::SelectWorkspacePage(WorkspacePageIndex page) { pane_->SelectPage(page); }

WorkspacePageIndex CMainFrameUi::GetShownWorkspacePage() const { return pane_->GetShownPage(); }

FrameView* CMainFrameUi::GetActiveView() const {
    auto* child = dynamic_cast<wxDocMDIChildFrame*>(GetActiveChild());
    // Null when no child is active or when its view is not a FrameView.
    return child ? dynamic_cast<FrameView*>(child->GetView()) : nullptr;
}

FrameView* CMainFrameUi::OpenView(PaneKind kind, CKavroObj* object, int viewMode) {
    const auto found = templates_.find(kind);
    // Null for a kind with no template, or when the view could not be made.
    if (found == templates_.end()) return nullptr;
    CKavroView* view = found->second->OpenView();
    if (!view) return nullptr;
    // The object is given to the view before its child frame is shown and activated.
    view->ShowObject(object, viewMode);
    if (auto* child = dynamic_cast<wxMDIChildFrame*>(view->GetFrame())) {
        child->Show();
        child->Activate();
    }
    return view;
}
