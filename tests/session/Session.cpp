/*
 * Drives the program the way a user does, and records the project's text after each undo step so
 * that it can be compared later. A Session writes the project, builds a Program (frame, pages and
 * views) and loads the project. After each change the frame reports, the project is appended to
 * states_, and current_ marks the step the frame stands at. Apply runs one action, then
 * AfterAction, then CheckRecorded and CheckState, and stops at the first failure it finds. Undo,
 * Redo and SaveAndReopen are run here, because they are checked against states_; StartProgram and
 * StartHistory begin the program and the history afresh after a reload.
 */
#include "Session.h"

#include <stdexcept>
#include <utility>

#include "editors/FrameEditorDialogs.h"
#include "editors/framework/EditorDialog.h"
#include "editors/generation/GenerationViews.h"
#include "generation/TCGDlg.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "shell/CommandIds.h"
#include "shell/UndoManager.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ModelReferenceCheck.h"
#include "ActionFamilies.h"
#include "SavedFiles.h"
#include "SessionTexts.h"

// Only task-flow views become real FlowViews, and only when the window has a frame; flows owns
// them. An object that is not a task reaches the FlowView as null.
FrameView* SessionWindow::OpenView(PaneKind kind, CKavroObj* object, int viewMode) {
    if (kind != PaneKind::TaskFlowView || !frame) return FakeWindow::OpenView(kind, object, viewMode);
    flows.push_back(std::make_unique<FlowView>(*frame, dynamic_cast<CTaskKav*>(object), viewMode));
    frame->AddView(flows.back().get());
    return flows.back().get();
}

// The pages are attached before any project loads, so the frame's load can fill them.
Session::Program::Program() {
    window.frame = &frame;
    frame.SetTasksPage(&tasks);
    frame.SetWindowsPage(&windows);
    frame.SetRequirementsPage(&requirements);
    frame.SetTestDataPage(&data);
    GiveFrameTheEditorDialogs(frame);
}

// Views leave the frame before the project closes. The page pointers are cleared afterwards,
// because the pages are members declared after the frame and are destroyed before it.
Session::Program::~Program() {
    for (const auto& view : windowViews) frame.RemoveView(view.get());
    for (const auto& view : drawingViews) view->RequestClose();
    if (!frame.IsClosed()) frame.CloseProject(false);
    frame.SetTasksPage(nullptr);
    frame.SetWindowsPage(nullptr);
    frame.SetRequirementsPage(nullptr);
    frame.SetTestDataPage(nullptr);
}

// The check of unmarked changes stays on for the whole session; the destructor turns it off only
// after the program is gone, so closing the project is still checked.
Session::Session(const std::filesystem::path& folder, SessionProjectKind project) : folder_(folder) {
    // A road that changes a library without marking it fails the session.
    CUndoManager::CheckUnmarkedChanges(true);
    const std::string path = WriteSessionProject(folder_, project);
    // The program's start-up reads the GUI builders it comes with.
    if (!CXMLDataManager().LoadPredefinedGuiBuilders()) throw std::runtime_error("the GUI builders do not load");
    StartProgram();
    if (Frame().LoadProject(path, true, true) != 1) throw std::runtime_error("the session project does not load");
    // The files as the program writes them: what it reads back it writes the same way.
    if (!UnsavedDifference(Frame().Root(), folder_ / "scratch").empty()) {
        if (!SaveEveryFile(Frame().Root()))
            throw std::runtime_error("the session project cannot be saved");
        Frame().CloseProject(false);
        if (Frame().LoadProject(path, true, true) != 1) throw std::runtime_error("the saved session project does not load");
    }
    // Messages shown by the load are kept and reported by every CheckState.
    loadShowedMessages_ = !TestInteraction().messages.empty();
    StartHistory();
}

Session::~Session() {
    program_.reset();
    CUndoManager::CheckUnmarkedChanges(false);
}

void Session::StartProgram() {
    // The old program is destroyed before the new one is built, so only one frame exists at any
    // time.
    program_.reset();
    program_ = std::make_unique<Program>();
    CMainFrame& frame = program_->frame;
    frame.SetEditorWindows([this](EditorDialog& dialog) { return RunDialog(dialog); });
    frame.Services().run.generateTestCases = [&frame](CWindowKav* window, CTransitionKav* transition, CTaskKav* task) {
        CTCGDlg::Run(frame.Root(), window, transition, task, MakeGenerationViews(frame));
    };
    GiveFrameTheProjectParts(frame, dialogUser_);
    // A new step first drops the states after current_, which are the redo steps. Example: three
    // states, current_ 1 after an Undo; a change shrinks states_ to 2, appends the new state and
    // moves current_ to 2. A merged step overwrites the current state instead, but never state 0,
    // the loaded project.
    program_->frame.onModified = [this](bool merged) {
        modifiedByChange_ = true;
        states_.resize(current_ + 1);
        if (merged && current_ > 0) {
            states_[current_] = ProjectText();
            return;
        }
        states_.push_back(ProjectText());
        ++current_;
    };
}

int Session::RunDialog(EditorDialog& dialog) {
    // The window reports its modal loop as the program's windows do.
    Frame().OnModalLoopStarted(ModalLoopEnd::AsCancel);
    dialog.OnInitDialog();
    const int ended = Window().endedLoops;
    if (whileDialogOpen) {
        // The callback is cleared before it runs, so it fires for one dialog only.
        std::exchange(whileDialogOpen, {})();
        RunLater();
    }
    const int end = Window().endedLoops == ended ? dialogUser_.Use(dialog, beforeOk) : kIdCancel;
    Frame().OnModalLoopReturned();
    return end;
}

std::string Session::ProjectText() {
    std::string text;
    // The whole project is written into a string, not into its files.
    GetProjectReader().SaveProject(false, "", *CurrentApplication, text);
    return text;
}

void Session::StartHistory() {
    states_ = {ProjectText()};
    current_ = 0;
    modifiedByChange_ = false;
}

std::string Session::CheckState() const {
    const CMainFrame& frame = program_->frame;
    std::vector<std::string> found = DanglingReferences(frame.Root());
    for (const auto& flow : program_->window.flows)
        if (flow->IsOpen() && flow->ShownObject() &&
            !frame.Root().GetTasks().Contains(static_cast<CTaskKav*>(flow->ShownObject())))
            found.push_back("an open flow view shows a task that is gone");
    if (loadShowedMessages_) found.push_back("the load showed messages");
    if (frame.HasLoadErrors()) found.push_back("the project was loaded with errors");
    if (frame.IsProjectOpen()) {
        const std::string difference = UnsavedDifference(frame.Root(), folder_ / "scratch");
        if (frame.Root().IsModified() == 0 && !difference.empty())
            found.push_back("the project counts as unmodified, but the model differs from its files: " + difference);
        // A project that counts as modified although it matches its files is accepted only while
        // modifiedByChange_ holds, because a change may leave the model unchanged.
        if (frame.Root().IsModified() != 0 && difference.empty() && !modifiedByChange_)
            found.push_back("the project counts as modified, but the model is what its files hold");
    }
    return Joined(found);
}

void Session::Focus(CTreeCtrlExtended* tree) {
    for (CTreeCtrlExtended* each : std::initializer_list<CTreeCtrlExtended*>{
             &TasksPage().Tree(), &WindowsPage().Tree(), &RequirementsPage().Tree(), &TestDataPage().Tree()})
        each->SetFocusFlag(each == tree);
    program_->window.activeView = nullptr;
}

// The view stays registered with the frame and active until AfterAction removes it.
FakeView& Session::WindowView(CWindowKav* shown, const std::vector<CWindowKav*>& selected) {
    Focus(nullptr);
    program_->windowViews.push_back(std::make_unique<FakeView>(PaneKind::WindowView, shown));
    FakeView& view = *program_->windowViews.back();
    view.frame = &Frame();
    view.selectedControls = selected;
    Frame().AddView(&view);
    program_->window.activeView = &view;
    return view;
}

DrawingView& Session::DrawingWindowView(CWindowKav* shown) {
    Focus(nullptr);
    program_->drawingViews.push_back(std::make_unique<DrawingView>(Frame(), shown));
    DrawingView& view = *program_->drawingViews.back();
    Frame().AddView(&view);
    program_->window.activeView = &view;
    return view;
}

FlowView* Session::Flow(CTaskKav* task, const std::vector<CTaskStep*>& selected) {
    Focus(nullptr);
    // The result is null when the frame does not show a FlowView for the task.
    auto* view = dynamic_cast<FlowView*>(Frame().ShowView(PaneKind::TaskFlowView, task));
    if (!view) return nullptr;
    view->Logic().SetSelectedSteps(selected);
    program_->window.activeView = view;
    return view;
}

void Session::Answer(std::deque<MessageAnswer> answers) {
    // The answers are padded with Yes up to 16 entries: {No} becomes No followed by fifteen Yes.
    answers.resize(16, MessageAnswer::Yes);
    TestInteraction().answers = std::move(answers);
}

bool Session::Asked(const std::string& text) {
    for (const std::string& shown : TestInteraction().Texts())
        if (shown == text) return true;
    return false;
}

std::string Session::DialogNotes() {
    const std::string notes = dialogUser_.TakeNotes();
    return notes.empty() ? "" : " (" + notes + ")";
}

std::string Session::StartAgain(const std::string& mainFile) {
    StartProgram();
    TestInteraction().messages.clear();
    if (Frame().LoadProject(mainFile, true, true) != 1)
        return "the project does not load again: " + Joined(TestInteraction().Texts());
    StartHistory();
    if (!TestInteraction().messages.empty()) return "the project loads with messages: " + Joined(TestInteraction().Texts());
    return "";
}

void Session::StartWithoutProject() {
    StartProgram();
    TestInteraction().messages.clear();
}

void Session::RunLater() {
    // ranLater counts the resume requests already run, so each request runs once, however often
    // RunLater is called.
    while (program_->ranLater < program_->window.resumeRequests) {
        ++program_->ranLater;
        Frame().ResumeClose();
    }
}

void Session::AfterAction() {
    dialogUser_.Stop();
    whileDialogOpen = nullptr;
    // With the frame closed, nothing is left to tidy, and the views stay as they are.
    if (Frame().IsClosed()) return;
    if (Frame().GetPickMode() != 0) Frame().RefreshAll();
    for (const auto& view : program_->windowViews) Frame().RemoveView(view.get());
    program_->windowViews.clear();
    for (const auto& view : program_->drawingViews) view->RequestClose();
    program_->drawingViews.clear();
    beforeOk = nullptr;
    for (const auto& flow : program_->window.flows)
        if (flow->IsOpen() && flow->WantsClose()) flow->RequestClose();
    Focus(nullptr);
}

Session::Outcome Session::Apply(const Action& action) {
    TestInteraction().messages.clear();
    // Each action starts with no messages and with every question answered Yes.
    Answer({});
    Outcome outcome;
    switch (action.kind) {
        // The count is 1 to 3: for example, a of 5 gives 1 + 2 = 3 steps.
        case ActionKind::Undo: outcome.done = Undo(1 + static_cast<int>(action.a % 3), false, outcome.failure); break;
        case ActionKind::Redo: outcome.done = Undo(1 + static_cast<int>(action.a % 3), true, outcome.failure); break;
        case ActionKind::SaveAndReopen: outcome.done = SaveAndReopen(outcome.failure); break;
        default: outcome = RunAction(*this, action); break;
    }
    AfterAction();
    // A closed or unmodified project clears the flag, so the exact comparison in CheckState
    // applies again.
    if (Frame().IsClosed() || Frame().Root().IsModified() == 0) modifiedByChange_ = false;
    if (outcome.failure.empty()) outcome.failure = CheckRecorded(action);
    if (outcome.failure.empty()) outcome.failure = CheckState();
    return outcome;
}

std::string Session::CheckRecorded(const Action& action) {
    if (Frame().IsClosed() || !Frame().IsProjectOpen()) return "";
    const CUndoManager& undo = Frame().GetUndoManager();
    // A load starts the history afresh.
    if (!undo.CanUndo() && !undo.CanRedo()) {
        StartHistory();
        return "";
    }
    if (action.kind == ActionKind::Undo || action.kind == ActionKind::Redo) return "";
    // onModified updates states_[current_] for each step it records. A change the frame did not
    // record as a step leaves that state stale, and the comparison catches it.
    if (const std::string now = ProjectText(); now != states_[current_])
        return "the project changed without an undo step of the change: " + FirstDifference(states_[current_], now);
    return "";
}

std::string Session::Undo(int times, bool redo, std::string& failure) {
    const char* name = redo ? "Redo" : "Undo";
    int done = 0;
    // The loop ends early when the frame disables the command. It fails when the command is still
    // offered but states_ has no step in that direction.
    for (; done < times && Frame().GetCommandState(redo ? command::kRedo : command::kUndo).enabled; ++done) {
        if (redo ? current_ + 1 >= states_.size() : current_ == 0) {
            failure = std::string(name) + " is offered beyond the steps recorded";
            break;
        }
        const std::string before = ProjectText();
        Frame().OnCommand(redo ? command::kRedo : command::kUndo);
        const std::size_t target = redo ? current_ + 1 : current_ - 1;
        if (const std::string now = ProjectText(); now != states_[target]) {
            // The failure message tells apart a difference in order only, and a project the
            // command left untouched, where the messages show why.
            const bool reordered = SortedLines(now) == SortedLines(states_[target]);
            failure = std::string(name) + " did not bring back the project of its step" +
                      (reordered ? " (only the order of its objects differs)" : "") + ": " +
                      FirstDifference(states_[target], now) +
                      (now == before ? "\n    (the project stayed as it was: " + Joined(TestInteraction().Texts()) + ")"
                                     : "");
            break;
        }
        current_ = target;
        // Undo and Redo restore a snapshot, so from then on the modified flag must match the files
        // exactly.
        ExpectExactModifiedState();
    }
    // The result names the command and the steps done, for example "Undo x2".
    return std::string(name) + " x" + std::to_string(done);
}

std::string Session::SaveAndReopen(std::string& failure) {
    CMainFrame& frame = Frame();
    // An unchanged project is not written: its file is still the one it was loaded from.
    const bool written = frame.Root().IsModified();
    if (frame.SaveOrSendProject(0) != 1) {
        failure = "Save failed: " + Joined(TestInteraction().Texts());
        return "Save";
    }
    const std::string path = frame.Root().GetMainFile()->GetFullPath();
    // The text and bytes are taken before closing, as the reference for the reopened project.
    const std::string saved = ProjectText();
    const std::string mainFile = ReadBytes(path);
    frame.CloseProject(false);
    TestInteraction().messages.clear();
    if (frame.LoadProject(path, true, true) != 1) {
        failure = "the saved project does not load again: " + Joined(TestInteraction().Texts());
        return "Save, reopen";
    }
    // A reload starts a new undo history, so the snapshots start from the reopened project.
    StartHistory();
    if (!TestInteraction().messages.empty()) {
        failure = "the saved project loads with messages: " + Joined(TestInteraction().Texts());
    } else if (const std::string reopened = ProjectText();
               reopened != saved && SortedLines(reopened) != SortedLines(saved)) {
        // A reopen reads the main file's objects before the libraries', so an object the main
        // file took after a library's comes back in another order; the file's bytes are compared
        // as they are below.
        failure = "the reopened project differs from the one saved: " + FirstLineNotShared(saved, reopened);
    } else if (GetProjectReader().SaveProjectFiles(frame.Root()) != 1) {
        failure = "saving the reopened project failed: " + GetGlobalMessageBuffer();
    } else if (const std::string again = ReadBytes(path); written && again != mainFile) {
        failure = "the reopened project saves to other bytes: " + FirstDifference(mainFile, again);
    }
    return "Save, reopen, save";
}
