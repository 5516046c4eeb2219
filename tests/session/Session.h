#pragma once
// The main frame on the session project with the program's own plain pages (Tasks, Windows,
// Requirements, Test Data), task-flow views, editor dialogs confirmed with OK and generation
// with the stored settings; window views are doubles that report the controls the session
// selects. After every action the invariants are checked: every reference resolves, Undo and
// Redo bring back the project as it was at that step, and what is saved reopens and saves to
// the same bytes.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/data/DataDlg.h"
#include "editors/requirements/ReqDlg.h"
#include "shell/MainFrame.h"
#include "tests/shell/FrameDoubles.h"
#include "views/pane/FramePageHost.h"
#include "views/trees/TaskDlg.h"
#include "views/trees/WindowDlg.h"
#include "FlowView.h"
#include "SessionActions.h"

class EditorDialog;

// The frame, which tells each undo step it records.
class RecordingFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    void SetModified(const std::string& undoStepName) override {
        CMainFrame::SetModified(undoStepName);
        if (onModified) onModified();
    }
    std::function<void()> onModified;
};

// Opens the program's task-flow view for flows, doubles for the other kinds.
class SessionWindow : public FakeWindow {
public:
    FrameView* OpenView(PaneKind kind, CKavroObj* object, int viewMode) override;
    std::vector<std::unique_ptr<FlowView>> flows;
};

class Session {
public:
    // Writes the session project into the folder and loads it.
    explicit Session(const std::filesystem::path& folder);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    struct Outcome {
        std::string done;     // what the action did, with the names of its objects
        std::string failure;  // the invariant it broke, empty when none
    };
    Outcome Apply(const Action& action);
    // The project as its files would hold it (the library's objects too).
    static std::string ProjectText();
    // The invariants that hold at any time: references, and a clean load.
    std::string CheckState() const;

    // ---- For roads that name their objects: the frame, its pages and panes.

    CMainFrame& Frame() { return frame_; }
    CTaskDlg& TasksPage() { return tasks_; }
    CWindowDlg& WindowsPage() { return windows_; }
    CReqDlg& RequirementsPage() { return requirements_; }
    CDataDlg& TestDataPage() { return data_; }
    // The page's tree takes the focus from every other pane (none: no page has it).
    void Focus(CTreeCtrlExtended* tree);
    // A window view of the shown window with the controls selected, active until the action ends.
    FakeView& WindowView(CWindowKav* shown, const std::vector<CWindowKav*>& selected);
    // The task's flow view, opened or brought forward, with the steps selected; active.
    FlowView* Flow(CTaskKav* task, const std::vector<CTaskStep*>& selected);
    // What the user does in each confirmed dialog before OK.
    std::function<void(EditorDialog&)> beforeOk;
    // Ends the action as the user leaves it: pick operations ended, transient views closed.
    void AfterAction();

private:
    std::string Run(const Action& action);
    std::string Undo(int times, bool redo, std::string& failure);
    std::string SaveAndReopen(std::string& failure);
    void StartHistory();

    std::filesystem::path folder_;
    std::string path_;
    SessionWindow window_;
    RecordingFrame frame_{window_};
    FramePageHost pageHost_{frame_};
    CTaskDlg tasks_{pageHost_};
    CWindowDlg windows_{pageHost_};
    CReqDlg requirements_{frame_};
    CDataDlg data_{frame_};
    std::vector<std::unique_ptr<FakeView>> windowViews_;
    // The project after each undo step, and the one the frame stands at.
    std::vector<std::string> states_;
    std::size_t current_ = 0;
    bool loadShowedMessages_ = false;
};
