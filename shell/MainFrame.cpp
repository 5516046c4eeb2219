// The frame's creation, its parts, the panes and views, and the refreshes that walk them.
#include "shell/MainFrame.h"

#include <algorithm>
#include <cstdlib>

#include "conditions/LibraryQualification.h"
#include "conversion/framework/RepositoryImport.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "persistence/KeptMessage.h"
#include "platform/Registry.h"
#include "shell/ClipboardObjects.h"
#include "shell/Help.h"
#include "shell/ProjectSession.h"

namespace {

const std::string kViewModeValue = "ViewMode";

// An empty value gives kDefaultViewMode, 1|8|16 = 25. Text that is not a number makes strtol
// return 0, which means no view mode bits rather than the default.
int ReadViewMode() {
    const std::string text = ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), kViewModeValue);
    if (text.empty()) return CMainFrame::kDefaultViewMode;
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

// undo_ is declared after session_, so it is built once the session exists and can take its
// snapshot.
CMainFrame::CMainFrame(MainFrameWindow& window)
    : window_(window),
      session_(std::make_unique<CProjectSession>()),
      recentFiles_(kRecentFileCount),
      undo_(*session_, [this] { RebindAfterUndo(); }) {
    // The model calls back into the frame through these hooks. The destructor sets each one to
    // null so that no call reaches a destroyed frame.
    SetUndoStepHook([this](const std::string& name) { SetModified(name); });
    SetTestCaseDeletionHook([this](CTestCase* testCase) { OnTestCaseDeleting(testCase); });
    // An imported repository's top windows are shown as a window view shows a new one.
    SetImportedWindowHook([this](CWindowKav* window) { OnNewControl(window); });
}

CMainFrame::~CMainFrame() {
    SetUndoStepHook(nullptr);
    SetTestCaseDeletionHook(nullptr);
    SetImportedWindowHook(nullptr);
}

void CMainFrame::OnCreate() {
    viewMode_ = ReadViewMode();
    window_.ShowTitle(kTitle);
    RefreshAll();
    // The interface reports when it is active; until then the user waits.
    if (VornakMode && !(vornak_ && vornak_->GetState() == 1)) window_.SetWaitCursor(true);
}

// Null views and views already in the list are ignored, so each view appears at most once.
void CMainFrame::AddView(FrameView* view) {
    if (view && std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void CMainFrame::RemoveView(FrameView* view) {
    // Every pick field that named the leaving view is cleared, so a pending pick never keeps a
    // pointer to a closed view.
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
    if (pick_.startView == view) pick_.startView = nullptr;
    if (pick_.destinationView == view) pick_.destinationView = nullptr;
    if (pick_.assigningTaskFlowView == view) pick_.assigningTaskFlowView = nullptr;
    if (pick_.assigningTestCaseView == view) pick_.assigningTestCaseView = nullptr;
}

WorkspacePage* CMainFrame::GetPage(WorkspacePageIndex index) const {
    switch (index) {
        case WorkspacePageIndex::Tasks: return tasksPage_;
        case WorkspacePageIndex::Requirements: return requirementsPage_;
        case WorkspacePageIndex::Windows: return windowsPage_;
        case WorkspacePageIndex::TestData: return testDataPage_;
    }
    return nullptr;
}

std::vector<WorkspacePage*> CMainFrame::Pages() const {
    std::vector<WorkspacePage*> pages;
    // Unlike GetActivePane's order, Windows comes first here, and pages that are not plugged in
    // are left out.
    for (WorkspacePage* page : {GetPage(WorkspacePageIndex::Windows), GetPage(WorkspacePageIndex::Tasks),
                                GetPage(WorkspacePageIndex::Requirements), GetPage(WorkspacePageIndex::TestData)})
        if (page) pages.push_back(page);
    return pages;
}

ActivePane CMainFrame::GetActivePane() const {
    const struct {
        WorkspacePageIndex page;
        PaneKind kind;
    } order[] = {{WorkspacePageIndex::Tasks, PaneKind::TasksPage},
                 {WorkspacePageIndex::Requirements, PaneKind::RequirementsPage},
                 {WorkspacePageIndex::Windows, PaneKind::WindowsPage},
                 {WorkspacePageIndex::TestData, PaneKind::TestDataPage}};
    for (const auto& entry : order) {
        WorkspacePage* page = GetPage(entry.page);
        // A page whose tree has the focus wins over the active view, even when a view is open.
        if (page && page->HasTreeFocus()) return {entry.kind, nullptr, page};
    }
    FrameView* view = window_.GetActiveView();
    if (!view) return {};
    return {view->Kind(), view, nullptr};
}

FrameView* CMainFrame::FindView(PaneKind kind, const CKavroObj* object) const {
    for (FrameView* view : views_)
        if (view->Kind() == kind && view->ShownObject() == object) return view;
    return nullptr;
}

FrameView* CMainFrame::ShowView(PaneKind kind, CKavroObj* object) {
    // An open view for the same kind and object is reused, so the same object never gets a second
    // view of that kind.
    if (FrameView* open = FindView(kind, object)) {
        open->Activate();
        return open;
    }
    return window_.OpenView(kind, object, viewMode_);
}

void CMainFrame::CloseAllViews() {
    // A view leaves the list as it closes; one that stays open is not asked again.
    const std::vector<FrameView*> open = views_;
    for (FrameView* view : open)
        if (std::find(views_.begin(), views_.end(), view) != views_.end()) view->RequestClose();
}

void CMainFrame::OnChildActivated(FrameView* view, bool active) {
    if (!view || view->Kind() != PaneKind::WindowView) return;
    // The palette shows only for a window view becoming active while pick_.mode is 0. It is hidden
    // when the view is deactivated or a pick is pending.
    window_.ShowBar(FrameBar::WindowPalette, active && pick_.mode == 0);
}

void CMainFrame::SetStatusText(const std::string& text) { window_.ShowStatusText(text); }

void CMainFrame::SetModified(const std::string& undoStepName) {
    // The steps run in this order: the change count, the root's modified flag, requalifying the
    // designators, and only then recording the undo step. Recording last means the recorded step
    // follows the requalified texts.
    ++changes_;
    Root().SetModified(1);
    {
        // A change may have moved what a designator names to a library or back: the texts read
        // as a save and reopen, and an Undo's restore, give them. An ambiguity it leaves is told
        // when the project loads.
        const KeptMessage kept;
        RequalifyProjectDesignators(&Root());
    }
    undo_.Record(undoStepName);
}

CommandState CMainFrame::ShownCommandState(int command) const {
    if (!session_) return GetCommandState(command);
    OwningList<CFileKav>& files = Root().GetFiles();
    std::vector<bool> marked;
    // Each file's change mark is remembered before the query. Afterwards, a mark the query set on
    // a file that was unmarked is cleared. For example, with A marked and B not, a mark set on B
    // by the query is removed while A's stays. The size check guards against the list having
    // shrunk.
    for (const CFileKav* file : files) marked.push_back(file->IsMarkedChanged());
    const CommandState state = GetCommandState(command);
    for (std::size_t i = 0; i < marked.size() && i < files.size(); ++i)
        if (!marked[i]) files[i]->ClearChangeMark();
    return state;
}

void CMainFrame::RefreshAll() {
    pick_ = PickState{};
    SetStatusText("");
    for (WorkspacePage* page : {GetPage(WorkspacePageIndex::Windows), GetPage(WorkspacePageIndex::Tasks)})
        if (page) page->EndPickOperation();
    // Each view gets whether a drawing tool other than Select (99) is chosen, because RefreshAll
    // keeps the tool.
    for (FrameView* view : views_) view->EndPickOperation(drawingTool_ != kSelectTool);
}

void CMainFrame::RefreshAllViews() {
    // Views refresh grouped by the order of kViewKinds, not by opening order. A view whose kind is
    // not in that list is not refreshed.
    for (PaneKind kind : kViewKinds)
        for (FrameView* view : views_)
            if (view->Kind() == kind) view->Refresh();
}

void CMainFrame::RebindAfterUndo() {
    // A copy on the clipboard may point into the project that is replaced, by Undo, Redo or a
    // failed command's revert alike.
    ClearClipboardObjects();
    // The trees are rebuilt before the views rebind, and both work from the project that Undo,
    // Redo or a revert put in place.
    for (WorkspacePage* page : Pages()) page->RebuildTree();
    for (PaneKind kind : kViewKinds)
        for (FrameView* view : views_)
            if (view->Kind() == kind) view->Rebind();
}

void CMainFrame::UpdateControlBars(PaneKind pane) {
    window_.ShowBar(FrameBar::Application, true);
    for (WorkspacePageIndex index : {WorkspacePageIndex::Tasks, WorkspacePageIndex::Requirements,
                                     WorkspacePageIndex::Windows, WorkspacePageIndex::TestData}) {
        WorkspacePage* page = GetPage(index);
        if (!page) continue;
        page->EnableTree(true);
        page->RebuildTree();
    }
    switch (pane) {
        case PaneKind::WindowsPage: window_.SelectWorkspacePage(WorkspacePageIndex::Windows); break;
        case PaneKind::TasksPage: window_.SelectWorkspacePage(WorkspacePageIndex::Tasks); break;
        case PaneKind::RequirementsPage: window_.SelectWorkspacePage(WorkspacePageIndex::Requirements); break;
        case PaneKind::TestDataPage: window_.SelectWorkspacePage(WorkspacePageIndex::TestData); break;
        // Any other pane kind leaves the selected page as it is, but the trees are still enabled
        // and rebuilt.
        default: break;
    }
}

void CMainFrame::OnPrinterChanged() {
    for (FrameView* view : views_) view->Redraw();
}

void CMainFrame::ShowProjectTitle() {
    // The main file name is appended only when a project is open and the name is not empty, giving
    // the form kTitle + " - " + name.
    const bool named = session_->IsProjectOpen() && !Root().GetMainFileName().empty();
    window_.ShowTitle(named ? std::string(kTitle) + " - " + Root().GetMainFileName() : std::string(kTitle));
}

// session_ must be set. After a successful close it is null (IsClosed), and only the two checks
// below test for that.
CApplicationKav& CMainFrame::Root() const { return session_->Root(); }
bool CMainFrame::IsProjectOpen() const { return session_ && session_->IsProjectOpen(); }
bool CMainFrame::HasLoadErrors() const { return session_ && session_->HasLoadErrors(); }

// ---- EditorHost

int CMainFrame::RunModal(EditorDialog& dialog) {
    // Without an installed runner, every editor dialog gets 2, as if it had been cancelled.
    constexpr int kCancelled = 2;
    return runModal_ ? runModal_(dialog) : kCancelled;
}

std::string CMainFrame::SelectReference(int kinds, CTaskKav* task, CDataSet* dataSet,
                                        const OwningList<CDataEffect>* effects) {
    // Until the reference browser is installed the editors get what Cancel gives.
    const auto& browse = services_.editors.selectReference;
    return browse ? browse(kinds, task, dataSet, effects) : std::string();
}

// The :: prefix calls the namespace-scope ShowHelp, not this member, which would call itself.
void CMainFrame::ShowHelp(int contextId) { ::ShowHelp(contextId); }
