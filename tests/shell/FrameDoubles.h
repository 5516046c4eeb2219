/*
 * Test doubles for what the main frame plugs in: a view, the frame's window, the four workspace
 * pages and the link. Each override records its call in a public counter or list, or returns a
 * public field that a test sets beforehand. FakeWindow and FakeView share a frame pointer. When a
 * test sets FakeWindow::frame, each view the window opens registers with that frame, and a close
 * request on that view removes it again, so the frame's list of views follows the fakes.
 * FakeVornakLink keeps its records in shared vectors that stay readable after the frame deletes
 * the link.
 */
#pragma once
// Doubles of what the main frame plugs in: its window, views, workspace pages and the VORNAK
// interface, each recording what the frame asked of it.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "shell/FrameView.h"
#include "shell/MainFrame.h"
#include "shell/MessageLogDlg.h"
#include "shell/MainFrameWindow.h"
#include "shell/SendProgressDlg.h"
#include "shell/VornakLink.h"
#include "shell/WorkspacePage.h"
#include "tests/support/ListedVornakLibraries.h"

// A view of one pane kind showing one object; both are fixed at construction and never change.
class FakeView : public FrameView {
public:
    FakeView(PaneKind kind, CKavroObj* object = nullptr) : kind_(kind), object_(object) {}

    PaneKind Kind() const override { return kind_; }
    CKavroObj* ShownObject() const override { return object_; }
    // The view counts the request first, then removes itself from the frame if one is set; with no
    // frame it only counts.
    void RequestClose() override {
        ++closeRequests;
        if (frame) frame->RemoveView(this);
    }
    void Activate() override { ++activations; }
    void Refresh() override { ++refreshes; }
    void Rebind() override { ++rebinds; }
    void SetViewMode(int viewMode) override { viewModes.push_back(viewMode); }
    void EndPickOperation(bool drawingToolChosen) override { pickEnds.push_back(drawingToolChosen); }
    void SetStepPickMode(int mode) override { stepPickModes.push_back(mode); }
    bool Prints() const override { return prints; }

    CWindowKav* GetSelectedWindow() const override { return selectedWindow; }
    std::vector<CWindowKav*> GetSelectedControls() const override { return selectedControls; }
    CTransitionKav* GetSelectedTransition() const override { return selectedTransition; }
    // Keeps the last transition for GetSelectedTransition and also appends it to the history, so a
    // test sees every selection in order.
    void SelectTransition(CTransitionKav* transition) override {
        selectedTransition = transition;
        selectedTransitions.push_back(transition);
    }
    // Selecting no window also clears the selected controls, while the history still records the
    // null.
    void SelectWindow(CWindowKav* window) override {
        selectedWindow = window;
        if (!window) selectedControls.clear();
        selectedWindows.push_back(window);
    }
    void StartTransitionPick() override { ++transitionPicks; }
    void ReportTransitionClicks() override { ++transitionClickReports; }

    std::vector<CStepKav*> GetSelectedSteps() const override { return selectedSteps; }
    CStepKav* GetStartStep() const override { return startStep; }
    bool HasSelectedConnection() const override { return selectedConnection; }
    bool CanInsertStep() const override { return canInsert; }
    // Counts every attempt and returns insertAccepted, which is true unless a test sets it.
    bool InsertStep() override {
        ++insertions;
        return insertAccepted;
    }
    void DeleteSelection() override { ++deletions; }
    void SetAssignMode(bool on) override { assignModes.push_back(on); }
    void AssignWindow(CWindowKav* window) override { assigned.push_back(window); }
    // Windows, transitions and tasks all go into one list of untyped pointers, so a test compares
    // them by address in call order.
    void AssignTransition(CTransitionKav* transition) override { assigned.push_back(transition); }
    void AssignTask(CTaskKav* task) override { assigned.push_back(task); }
    void Relayout() override { ++relayouts; }

    // When set, a close request takes the view out of the frame, as a closing view does.
    CMainFrame* frame = nullptr;
    int closeRequests = 0;
    int activations = 0;
    int refreshes = 0;
    int rebinds = 0;
    std::vector<int> viewModes;
    std::vector<bool> pickEnds;
    std::vector<int> stepPickModes;
    bool prints = false;
    // The selection the view reports, and what the frame selected in it.
    CWindowKav* selectedWindow = nullptr;
    std::vector<CWindowKav*> selectedControls;
    CTransitionKav* selectedTransition = nullptr;
    std::vector<CTransitionKav*> selectedTransitions;
    std::vector<CWindowKav*> selectedWindows;
    int transitionPicks = 0;
    int transitionClickReports = 0;
    std::vector<CStepKav*> selectedSteps;
    CStepKav* startStep = nullptr;
    bool selectedConnection = false;
    bool canInsert = false;
    bool insertAccepted = true;
    int insertions = 0;
    int deletions = 0;
    int relayouts = 0;
    // One entry per SetAssignMode call, in order.
    std::vector<bool> assignModes;
    // What was assigned to the selected step, in order.
    std::vector<const void*> assigned;

private:
    PaneKind kind_;
    CKavroObj* object_;
};

// Stands in for the frame's window. It records titles, requests and bars, and it opens views that
// a test can then reach through opened.
class FakeWindow : public MainFrameWindow {
public:
    void ShowTitle(const std::string& text) override { title = text; }
    // Only counts the request; nothing here closes the frame.
    void RequestFrameClose() override { ++closeRequests; }
    // Only counts; a test plays the later call by calling ResumeClose on the frame itself.
    void ResumeCloseLater() override { ++resumeRequests; }
    void EndInnermostModalLoop() override { ++endedLoops; }
    // Runs the log's operation as the window does, keeping its title and lines.
    int RunMessageLog(CMessageLogDlg& log) override {
        // Run comes before the title, lines and result are read, so they reflect the finished
        // operation.
        log.Run();
        logTitles.push_back(log.GetTitle());
        // Replaces the lines kept from any earlier log rather than adding to them.
        logLines = log.Log().Lines();
        return log.GetResult();
    }
    // The close's progress window: the texts it showed, and what a test does in it each time it
    // refreshes (press Stop, say).
    class FakeSendProgress : public SendProgressWindow {
    public:
        // Opening sets sendProgressOpen and destruction clears it, so a test can tell whether the
        // frame still holds the window.
        FakeSendProgress(FakeWindow& window, CSendProgressDlg& dialog) : window_(window), dialog_(dialog) {
            window_.sendProgressOpen = true;
        }
        ~FakeSendProgress() override { window_.sendProgressOpen = false; }
        // The text is recorded before the test's handler runs, so the list also holds the text
        // shown when Stop was pressed.
        void Refresh() override {
            window_.sendProgressTexts.push_back(dialog_.GetText());
            if (window_.inSendProgress) window_.inSendProgress(dialog_);
        }

    private:
        FakeWindow& window_;
        CSendProgressDlg& dialog_;
    };
    // The caller owns the returned window; destroying it clears sendProgressOpen through the
    // destructor.
    std::unique_ptr<SendProgressWindow> OpenSendProgress(CSendProgressDlg& dialog) override {
        return std::make_unique<FakeSendProgress>(*this, dialog);
    }
    void ShowStatusText(const std::string& text) override {
        status = text;
        statuses.push_back(text);
    }
    void SetWaitCursor(bool on) override { waitCursor = on; }
    // A bar that was never shown or hidden counts as shown.
    bool IsBarShown(FrameBar bar) const override { return bars.count(bar) ? bars.at(bar) : true; }
    void ShowBar(FrameBar bar, bool shown) override { bars[bar] = shown; }
    void SelectWorkspacePage(WorkspacePageIndex page) override { selectedPages.push_back(page); }
    // Until any page is selected, the shown page is reported as the Tasks page.
    WorkspacePageIndex GetShownWorkspacePage() const override {
        return selectedPages.empty() ? WorkspacePageIndex::Tasks : selectedPages.back();
    }
    FrameView* GetActiveView() const override { return activeView; }
    // A new view registers with the frame, as a view of the window program does when it opens.
    FrameView* OpenView(PaneKind kind, CKavroObj* object, int viewMode) override {
        // The window owns each view through unique_ptr, so the pointers it hands out stay valid
        // for as long as the FakeWindow lives.
        opened.push_back(std::make_unique<FakeView>(kind, object));
        openedViewModes.push_back(viewMode);
        FakeView* view = opened.back().get();
        // With no frame set, the view is still opened and returned but is not registered anywhere.
        if (frame) {
            view->frame = frame;
            frame->AddView(view);
        }
        return view;
    }

    // When set, opened views register with this frame.
    CMainFrame* frame = nullptr;
    std::string title;
    int closeRequests = 0;
    int resumeRequests = 0;
    int endedLoops = 0;
    std::vector<std::string> logTitles;
    std::vector<std::string> logLines;
    // Starts as a marker value, so a test can tell that no status text was ever shown.
    std::string status = "untouched";
    // Every text the status bar showed, in order.
    std::vector<std::string> statuses;
    bool waitCursor = false;
    std::map<FrameBar, bool> bars;
    std::vector<WorkspacePageIndex> selectedPages;
    FrameView* activeView = nullptr;
    std::vector<std::unique_ptr<FakeView>> opened;
    std::vector<int> openedViewModes;
    bool sendProgressOpen = false;
    std::vector<std::string> sendProgressTexts;
    // Called on every refresh of the progress window while it is set; it is empty by default.
    std::function<void(CSendProgressDlg&)> inSendProgress;
};

// Shared by the four page doubles. Base is the page interface that each double implements.
template <class Base>
class FakePage : public Base {
public:
    bool HasTreeFocus() const override { return focused; }
    void RebuildTree() override { ++rebuilds; }
    void EnableTree(bool enabled) override { treeEnabled = enabled; }
    void EndPickOperation() override { ++pickEnds; }
    void SetPickMode(bool on) override { pickModes.push_back(on); }
    void TakeFocus() override { ++focusTaken; }
    // Takes the command only while editingLabel is set, recording it and returning true; otherwise
    // it returns false and records nothing.
    bool PassToLabelEdit(int command) override {
        if (!editingLabel) return false;
        labelCommands.push_back(command);
        return true;
    }
    CFileKav* GetSelectedFile() const override { return selectedFile; }

    bool focused = false;
    int rebuilds = 0;
    bool treeEnabled = false;
    int pickEnds = 0;
    std::vector<bool> pickModes;
    int focusTaken = 0;
    bool editingLabel = false;
    std::vector<int> labelCommands;
    CFileKav* selectedFile = nullptr;
};

class FakeTasksPage : public FakePage<TasksPage> {
public:
    void UpdateTaskItem(CTaskKav* task) override { updatedTasks.push_back(task); }
    void MarkLoadErrorTasks(const std::vector<CTaskKav*>& tasks) override { markedTasks = tasks; }
    CTaskKav* GetSelectedTask() const override { return selectedTask; }
    // Records the type asked for and hands back whatever task the test put in created, which may
    // be null.
    CTaskKav* CreateTaskItem(int type) override {
        createdTypes.push_back(type);
        return created;
    }
    void SelectTask(CTaskKav* task) override { selectedTask = task; }
    void ExpandTask(CTaskKav* task) override { expandedTask = task; }
    // This call and MarkLoadErrorTasks both overwrite markedTasks, so a test sees only the latest
    // list.
    void MarkTasks(const std::vector<CTaskKav*>& tasks) override { markedTasks = tasks; }
    void UpdateAllTaskItems() override { ++allItemsUpdated; }
    void ShowCutTask(CTaskKav* task) override { cutTask = task; }

    std::vector<CTaskKav*> updatedTasks;
    std::vector<CTaskKav*> markedTasks;
    CTaskKav* selectedTask = nullptr;
    CTaskKav* expandedTask = nullptr;
    std::vector<int> createdTypes;
    CTaskKav* created = nullptr;
    int allItemsUpdated = 0;
    CTaskKav* cutTask = nullptr;
};

class FakeWindowsPage : public FakePage<WindowsPage> {
public:
    void InsertWindow(CWindowKav* window) override { insertedWindows.push_back(window); }
    CWindowKav* GetSelectedWindow() const override { return selectedWindow; }
    void RefreshWindowItem(CWindowKav* window, bool /*sorted*/) override { updatedWindows.push_back(window); }
    // Records each move as the pair of old start and new start, in call order.
    void MoveBoldMark(CWindowKav* oldStart, CWindowKav* newStart) override { boldMoves.emplace_back(oldStart, newStart); }
    void SelectWindow(CWindowKav* window) override { selectedWindow = window; }
    void MarkWindows(const std::vector<CWindowKav*>& windows) override { markedWindows = windows; }
    void SortTree() override { ++sorts; }
    void ShowCutWindow(CWindowKav* window) override { cutWindow = window; }

    std::vector<CWindowKav*> insertedWindows;
    CWindowKav* selectedWindow = nullptr;
    std::vector<CWindowKav*> updatedWindows;
    std::vector<std::pair<CWindowKav*, CWindowKav*>> boldMoves;
    std::vector<CWindowKav*> markedWindows;
    int sorts = 0;
    CWindowKav* cutWindow = nullptr;
};

class FakeTestDataPage : public FakePage<TestDataPage> {
public:
    // Only commands the test added to enabledCommands count as enabled.
    bool IsDataCommandEnabled(int command) const override { return enabledCommands.count(command) > 0; }
    void RunDataCommand(int command) override { ranCommands.push_back(command); }
    std::set<int> enabledCommands;
    std::vector<int> ranCommands;
};

class FakeRequirementsPage : public FakePage<RequirementsPage> {
public:
    CRequirement* GetSelectedRequirement() const override { return selectedRequirement; }
    bool IsRequirementCommandEnabled(int command) const override { return enabledCommands.count(command) > 0; }
    void RunRequirementCommand(int command) override { ranCommands.push_back(command); }
    void RefreshRequirement(const CRequirement& requirement) override { refreshed.push_back(&requirement); }

    CRequirement* selectedRequirement = nullptr;
    std::set<int> enabledCommands;
    std::vector<int> ranCommands;
    // The requirements shown again, in order.
    std::vector<const CRequirement*> refreshed;
};

class FakeVornakLink : public VornakLink {
public:
    int GetState() const override { return state; }
    bool IsConnectionLost() const override { return connectionLost; }
    bool HasEndedExchange() const override { return endedExchange; }
    // Writes go through the shared vector, so they stay readable after the link is deleted.
    void SendCommand(int command) override { commands->push_back("command " + std::to_string(command)); }
    void CloseSocket() override { commands->push_back("close socket"); }
    // Always reports the write as done, without waiting.
    bool WaitUntilWritten(const VornakWriteReport& /*report*/) override {
        return true;
    }
    int SendProject() override {
        commands->push_back("send project");
        return 1;
    }
    bool RequestLibraryList() override {
        // Only in state 1 is the request recorded and true returned; in any other state it returns
        // false and records nothing.
        if (state != 1) return false;
        commands->push_back("request library list");
        return true;
    }
    bool AllowsImports() const override { return importsAllowed; }
    const VornakLibraryMap& Libraries() const override { return libraries; }
    // Records the loss, moves the link to state 2 and sets connectionLost.
    void OnConnectionLost() override {
        commands->push_back("connection lost");
        state = 2;
        connectionLost = true;
    }
    void OnCommandFromManager(std::string text) override {
        commands->push_back("received " + text);
        // Any text is recorded; only the text exit also sets the state to 0.
        if (text == "exit") state = 0;
    }
    void TakeWaitingData() override { commands->push_back("take waiting data"); }
    void SetState(int newState) override { state = newState; }
    void WriteLog(const std::string& line) override { log->push_back(line); }

    // Starts in state 1, the only state in which RequestLibraryList succeeds.
    int state = 1;
    bool connectionLost = false;
    bool endedExchange = false;
    bool importsAllowed = false;
    ListedVornakLibraries libraries;
    // Outlive the link, which the frame deletes on close.
    std::shared_ptr<std::vector<std::string>> commands = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};
