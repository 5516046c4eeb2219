#pragma once
// The main frame on a session project with the program's own plain pages (Tasks, Windows,
// Requirements, Test Data), task-flow and window views, editor and run dialogs in which the
// user types and answers, and the project dialog and import of the program. Window views for
// the frame's edit commands are doubles that report the controls the session selects. After
// every action the invariants are checked: every reference resolves, Undo and Redo bring back
// the project as it was at that step, the project counts as modified exactly when the model
// differs from its files, and what is saved reopens and saves to the same bytes.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/data/DataDlg.h"
#include "editors/requirements/ReqDlg.h"
#include "platform/Interaction.h"
#include "shell/MainFrame.h"
#include "tests/shell/FrameDoubles.h"
#include "views/pane/FramePageHost.h"
#include "views/trees/TaskDlg.h"
#include "views/trees/WindowDlg.h"
#include "DialogUser.h"
#include "DrawingView.h"
#include "FlowView.h"
#include "ProgramParts.h"
#include "SessionActions.h"
#include "SessionProject.h"

class EditorDialog;

// The frame, which tells each undo step it records.
// The frame, which tells each undo step it records, and whether the undo history merged it into
// the step before (a run of stepwise moves of one window).
class RecordingFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    void SetModified(const std::string& undoStepName) override {
        const bool merged = undoStepName.rfind(kStepwiseMove, 0) == 0 && GetUndoManager().GetUndoDescription() == undoStepName;
        CMainFrame::SetModified(undoStepName);
        if (onModified) onModified(merged);
    }
    std::function<void(bool merged)> onModified;

private:
    static constexpr const char* kStepwiseMove = "Stepwise Move Window";
};

// Opens the program's task-flow view for flows, doubles for the other kinds.
class SessionWindow : public FakeWindow {
public:
    FrameView* OpenView(PaneKind kind, CKavroObj* object, int viewMode) override;
    std::vector<std::unique_ptr<FlowView>> flows;
};

class Session {
public:
    // Writes the project into the folder and loads it, saved once as the program saves it.
    explicit Session(const std::filesystem::path& folder,
                     SessionProjectKind project = SessionProjectKind::SampleWithLibrary);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    struct Outcome {
        Outcome(std::string what = {}, std::string broken = {}) : done(std::move(what)), failure(std::move(broken)) {}
        std::string done;     // what the action did, with the names of its objects
        std::string failure;  // the invariant it broke, empty when none
    };
    Outcome Apply(const Action& action);
    // The project as its files would hold it (the library's objects too).
    static std::string ProjectText();
    // The invariants that hold at any time: references, a clean load, and the project modified
    // when the model differs from its files, and else unmodified, unless it counts as modified
    // since a change. (A change may leave the model as its files hold it, a generation that adds
    // nothing say: the project counts as modified then, which loses nothing, until Undo, Redo,
    // a revert or a save says exactly what it is.)
    std::string CheckState() const;

    // ---- For the actions and the roads that name their objects: the frame, its pages and panes.

    CMainFrame& Frame() { return program_->frame; }
    CTaskDlg& TasksPage() { return program_->tasks; }
    CWindowDlg& WindowsPage() { return program_->windows; }
    CReqDlg& RequirementsPage() { return program_->requirements; }
    CDataDlg& TestDataPage() { return program_->data; }
    const std::filesystem::path& Folder() const { return folder_; }
    // The page's tree takes the focus from every other pane (none: no page has it).
    void Focus(CTreeCtrlExtended* tree);
    // A window view of the shown window with the controls selected, active until the action ends.
    FakeView& WindowView(CWindowKav* shown, const std::vector<CWindowKav*>& selected);
    // The program's window view of the window, active until the action ends.
    DrawingView& DrawingWindowView(CWindowKav* shown);
    // The task's flow view, opened or brought forward, with the steps selected; active.
    FlowView* Flow(CTaskKav* task, const std::vector<CTaskStep*>& selected);
    // What the user does in each confirmed dialog before OK.
    std::function<void(EditorDialog&)> beforeOk;
    // For the rest of the action the user types into the dialogs and answers them as the
    // numbers choose, instead of confirming each as it opens.
    void TypeIntoDialogs(const Action& action) { dialogUser_.Start(action); }
    // What the user did in the dialogs so far, for the transcript: " (...)", or "".
    std::string DialogNotes();
    // The answers to the program's questions, in order; Yes once they are used up.
    void Answer(std::deque<MessageAnswer> answers);
    // Whether the program asked the question (its text) during the action.
    static bool Asked(const std::string& text);
    // The program ended: the user starts it again and opens the project it had.
    std::string StartAgain(const std::string& mainFile);
    // The program ended: it starts again without a project (VORNAK starts it so).
    void StartWithoutProject();
    SessionWindow& Window() { return program_->window; }
    // What happens while the next dialog's modal loop runs, after it opened. When the frame then
    // asks the window to end the loop, the dialog ends as Cancel.
    std::function<void()> whileDialogOpen;
    // Runs what the frame asked the window's event loop to do later.
    void RunLater();
    // A fresh undo history to compare with (after a load).
    void StartHistory();
    // The program now says exactly whether the model differs from the files (it went back to a
    // snapshot).
    void ExpectExactModifiedState() { modifiedByChange_ = false; }
    // Ends the action as the user leaves it: pick operations ended, transient views closed.
    void AfterAction();

private:
    // The program as the user starts it: the main frame with its window, pages and views.
    struct Program {
        Program();
        ~Program();
        SessionWindow window;
        RecordingFrame frame{window};
        FramePageHost pageHost{frame};
        CTaskDlg tasks{pageHost};
        CWindowDlg windows{pageHost};
        CReqDlg requirements{frame};
        CDataDlg data{frame};
        SessionImportFrame importFrame{frame};
        std::vector<std::unique_ptr<FakeView>> windowViews;
        std::vector<std::unique_ptr<DrawingView>> drawingViews;
        int ranLater = 0;
    };

    void StartProgram();
    int RunDialog(EditorDialog& dialog);
    // Every change the action made is in the undo step it recorded last.
    std::string CheckRecorded(const Action& action);
    std::string Undo(int times, bool redo, std::string& failure);
    std::string SaveAndReopen(std::string& failure);

    std::filesystem::path folder_;
    std::unique_ptr<Program> program_;
    DialogUser dialogUser_;
    // The project after each undo step, and the one the frame stands at.
    std::vector<std::string> states_;
    std::size_t current_ = 0;
    // The project counts as modified since a change recorded as an undo step.
    bool modifiedByChange_ = false;
    bool loadShowedMessages_ = false;
};
