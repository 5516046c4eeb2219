// The main frame's state and rules, with doubles for its window, views, pages and the VORNAK
// interface.
#include <gtest/gtest.h>

#include <filesystem>

#include "conversion/framework/RepositoryImport.h"
#include "conversion/framework/RepositoryReader.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "model/windows/WindowTypes.h"
#include "platform/AtomicFile.h"
#include "platform/Registry.h"
#include "shell/CommandIds.h"
#include "FrameFixture.h"

namespace {

// Checks the main frame's observable behaviour against the fixture's doubles. Each test drives
// `frame_` through its public calls and reads the results back from the fake window, the four
// workspace pages, fake views and the scripted `TestInteraction`, which supplies message answers
// and file paths and records every message and path request. Persistent state is read and written
// under the product key in the current-user registry hive, and some tests build a second
// `CMainFrame` so that it reads what was just stored there. The globals `VornakMode` and
// `CurrentApplication` are shared with the frame and are set or checked directly.
const std::string kKey(kProductKey);

// Reads a named value of the current user's product settings; tests compare it with what the frame
// should have written on close.
std::string ReadUserSetting(const std::string& name) {
    return ReadRegistryString(SettingsHive::CurrentUser, kKey, name);
}

// Stores a setting as text before a frame is built or asked, so that the frame reads the seeded
// value.
void WriteUserSetting(const std::string& name, const std::string& value) {
    WriteRegistryString(SettingsHive::CurrentUser, kKey, name, value, kRegistryText);
}

using MainFrameTest = FrameFixture;

// A reader whose every parse makes a dialog "Top" holding a button "Child".
class TopAndChildReader : public RepositoryReader {
public:
    // The log and parent stack are ignored; `created_` is this reader's only state.
    void SetMessageLog(MessageLog*) override {}
    void ClearParentStack() override {}
    // Hands out the windows of the last parse by reference; the list is empty until
    // `ParseRepository` runs.
    std::vector<CWindowKav*>& CreatedWindows() override { return created_; }
    // Ignores the file and path. Every call builds the same two-window tree and returns 1, which
    // the import test expects `RunRepositoryImport` to pass on.
    int ParseRepository(CFileKav&, const std::string&) override {
        CWindowKav* top = CreateWindowOfType(kWndDialogBox, {.id = "Top"});
        CWindowKav* child = CreateWindowOfType(kWndPushButton, {.id = "Child"});
        top->AddChild(child);
        // Replaces the list rather than appending, with the parent first and its child second.
        created_ = {top, child};
        return 1;
    }

private:
    std::vector<CWindowKav*> created_;
};

// A completion step that leaves each window as read and reports an empty success line, so the
// imported window can still be found by its name `Top`.
class NamesKept : public RepositoryCompletion {
public:
    void Complete(CWindowKav&) override {}
    std::string SuccessLine(int) const override { return {}; }
};

}  // namespace

TEST_F(MainFrameTest, TheTitleNamesTheLoadedProject) {
    // `OnCreate` sets the bare title; loading appends " - " and the project name, and closing goes
    // back to the bare title.
    frame_.OnCreate();
    EXPECT_EQ(window_.title, "VORNAK Designer (KAVRO)");
    ASSERT_EQ(frame_.LoadProject(kSample, true), 1);
    EXPECT_EQ(window_.title, "VORNAK Designer (KAVRO) - Insurance");
    EXPECT_TRUE(frame_.IsProjectOpen());
    // The bars are set for an open project, with the Tasks page in front.
    EXPECT_TRUE(tasks_.treeEnabled);
    // One load rebuilds the Windows page exactly once.
    EXPECT_EQ(windows_.rebuilds, 1);
    EXPECT_EQ(window_.selectedPages, std::vector<WorkspacePageIndex>{WorkspacePageIndex::Tasks});

    // The project is unchanged, so closing with asking allowed shows no question, as the empty
    // `Shown()` below confirms.
    EXPECT_EQ(frame_.CloseProject(true), 1);
    EXPECT_EQ(window_.title, "VORNAK Designer (KAVRO)");
    EXPECT_FALSE(frame_.IsProjectOpen());
    EXPECT_FALSE(tasks_.treeEnabled);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(MainFrameTest, TheViewModeComesFromTheSettingsAndGoesBackOnClose) {
    // Four stored values: an empty value gives the default 25, digits are taken as they are, and
    // the non-number "x" gives 0 rather than the default.
    const struct {
        const char* stored;
        int mode;
    } cases[] = {{"", 25}, {"0", 0}, {"37", 37}, {"x", 0}};
    // Each case builds its own window and frame, so the value written just before is the one the
    // new frame reads.
    for (const auto& c : cases) {
        WriteUserSetting("ViewMode", c.stored);
        FakeWindow window;
        CMainFrame frame(window);
        frame.OnCreate();
        // Streams the stored value so a failure names its case.
        EXPECT_EQ(frame.GetViewMode(), c.mode) << '"' << c.stored << '"';
        ASSERT_TRUE(frame.OnClose());
        // `OnClose` writes the mode back as decimal text, so "" comes back as "25" and "x" as "0".
        EXPECT_EQ(ReadUserSetting("ViewMode"), std::to_string(c.mode));
        EXPECT_TRUE(frame.IsClosed());
    }
}

TEST_F(MainFrameTest, ACancelledCloseKeepsTheProjectAndWritesNothing) {
    // Loads before `OnCreate` and marks the project changed, so closing must ask the save
    // question.
    ASSERT_EQ(frame_.LoadProject(SampleCopy(), true), 1);
    frame_.OnCreate();
    frame_.SetModified("Create Window");
    FakeView view(PaneKind::WindowView);
    // The frame pointer lets the view's close request reach this frame.
    view.frame = &frame_;
    frame_.AddView(&view);

    // The next question is answered Cancel.
    TestInteraction().answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(frame_.OnClose());
    // The comparison is exact, including the leading space of the expected text.
    EXPECT_EQ(Shown(), std::vector<std::string>{" Warning! Project Insurance has not been saved! Save changes? [Q0016]"});
    // A cancelled close writes no view mode; the setting is still unwritten.
    EXPECT_EQ(ReadUserSetting("ViewMode"), "");
    EXPECT_TRUE(frame_.IsProjectOpen());
    // The project stays changed, so a second close must ask again.
    EXPECT_EQ(CurrentApplication->IsModified(), 1);
    // The views closed before the question stay closed.
    EXPECT_TRUE(frame_.GetViews().empty());

    // Answering No drops the changes: the close succeeds, the mode is written and the current
    // application is gone.
    TestInteraction().answers = {MessageAnswer::No};
    EXPECT_TRUE(frame_.OnClose());
    EXPECT_EQ(ReadUserSetting("ViewMode"), "25");
    EXPECT_EQ(CurrentApplication, nullptr);
}

TEST_F(MainFrameTest, SavingOnCloseWritesTheProjectAndAFailedSaveKeepsTheProgramRunning) {
    // Works on a copy so the save can rewrite the file while `kSample` stays as the reference.
    const std::string path = SampleCopy();
    ASSERT_EQ(frame_.LoadProject(path, true), 1);
    CurrentApplication->SetName("Renamed");
    frame_.SetModified("Project Properties");
    // The injector answers false only for the "rename" step. With it in place the save fails, as
    // the unchanged file and the Save Error message below show.
    SetFileFaultInjector([](std::string_view step, const std::filesystem::path&) { return step != "rename"; });
    TestInteraction().answers = {MessageAnswer::Yes};
    // A failed save keeps the program running: `OnClose` reports false.
    EXPECT_FALSE(frame_.OnClose());
    // Removed before the checks so the file reads and the second save run without injection.
    SetFileFaultInjector(nullptr);
    // The copy on disk still equals the sample, so the failed save left the old content in place.
    EXPECT_EQ(ScratchFolder::Read(path), ScratchFolder::Read(kSample));
    // Two messages: the save question and then the error.
    ASSERT_EQ(TestInteraction().messages.size(), 2u);
    EXPECT_EQ(TestInteraction().messages[1].caption, "Save Error");
    EXPECT_EQ(CurrentApplication->IsModified(), 1);

    // Without the injector, answering Yes saves and the renamed project reaches the file.
    TestInteraction().answers = {MessageAnswer::Yes};
    EXPECT_TRUE(frame_.OnClose());
    EXPECT_NE(ScratchFolder::Read(path).find("Name=\"Renamed\""), std::string::npos);
}

TEST_F(MainFrameTest, VornakModeSendsTheExitAndAsksBeforeDroppingChanges) {
    VornakMode = true;
    auto link = std::make_unique<FakeVornakLink>();
    // A handle to the link's command record, taken before the link moves into the frame, so it can
    // still be read afterwards.
    const auto commands = link->commands;
    // The starter moves the captured link out. It checks that it receives the port given to
    // `OpenProjectFromCommandLine`, and a second call would yield an empty pointer.
    frame_.SetVornakStarter([&link](long port) {
        EXPECT_EQ(port, 4711);
        return std::move(link);
    });
    // In VORNAK mode an empty path does not ask for a file; the project is created with a single
    // file entry.
    ASSERT_EQ(frame_.OpenProjectFromCommandLine("", 4711), 1);
    // The place of the project that VORNAK will send.
    ASSERT_EQ(CurrentApplication->GetFiles().size(), 1u);
    ASSERT_EQ(frame_.LoadProject(kSample, true), 1);
    // In this mode the frame leaves the window title empty.
    EXPECT_EQ(window_.title, "");  // the title is VORNAK's business
    frame_.SetModified("Create Window");

    // Cancel keeps the project open and sends nothing over the link.
    TestInteraction().answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(frame_.OnClose());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Warning! Project Insurance has not been sent or saved! Send or save "
                                                "changes? [Q0045]"});
    EXPECT_EQ(TestInteraction().messages[0].caption, "Save/Send Changes");
    EXPECT_TRUE(commands->empty());
    EXPECT_TRUE(frame_.IsProjectOpen());

    // On No the frame sends `"command 6"` and then `"close socket"` in that order, and drops its
    // link.
    TestInteraction().answers = {MessageAnswer::No};
    EXPECT_TRUE(frame_.OnClose());
    EXPECT_EQ(*commands, (std::vector<std::string>{"command 6", "close socket"}));
    EXPECT_EQ(frame_.GetVornakLink(), nullptr);
}

TEST_F(MainFrameTest, AnUnchangedProjectInVornakModeEndsWithoutAQuestion) {
    VornakMode = true;
    auto link = std::make_unique<FakeVornakLink>();
    // With the connection marked lost, even the exit command is not sent.
    link->connectionLost = true;
    const auto commands = link->commands;
    frame_.SetVornakStarter([&link](long) { return std::move(link); });
    ASSERT_EQ(frame_.OpenProjectFromCommandLine("", 1), 1);
    ASSERT_EQ(frame_.LoadProject(kSample, true), 1);
    // An unchanged project closes without any question.
    EXPECT_TRUE(frame_.OnClose());
    EXPECT_TRUE(Shown().empty());
    // Nothing goes over a lost connection.
    EXPECT_TRUE(commands->empty());
}

TEST_F(MainFrameTest, VornakModeWithoutItsInterfaceCannotStart) {
    // No starter is set, so the frame has no way to reach VORNAK.
    VornakMode = true;
    frame_.OnCreate();
    // `OnCreate` shows the wait cursor in VORNAK mode.
    EXPECT_TRUE(window_.waitCursor);
    // Opening fails with 0, shows a Connection Error and switches VORNAK mode off.
    EXPECT_EQ(frame_.OpenProjectFromCommandLine("", 4711), 0);
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text, "KAVRO cannot connect to VORNAK: this build has no VORNAK interface.");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Connection Error");
    EXPECT_FALSE(VornakMode);
}

TEST_F(MainFrameTest, TheCommandLineProjectMustExistAndAnEmptyPathAsksForOne) {
    // A command-line path that does not exist gives 0 and a File not found message.
    EXPECT_EQ(frame_.OpenProjectFromCommandLine((folder_.Path() / "missing.xml").string(), 0), 0);
    EXPECT_EQ(TestInteraction().messages.back().caption, "File not found");

    // With an empty recent list this call does nothing.
    frame_.OpenRecentFile(0);  // nothing recent yet
    const std::string path = SampleCopy();
    // The scripted dialog answers the request that the empty command-line path makes.
    TestInteraction().paths = {path};
    EXPECT_EQ(frame_.OpenProjectFromCommandLine("", 0), 1);
    EXPECT_TRUE(frame_.IsProjectOpen());
    // Open proposes the newest recent file.
    TestInteraction().paths = {std::nullopt};
    frame_.OpenProject();
    // Two requests: the one from the empty command-line path and the one from `OpenProject`.
    ASSERT_EQ(TestInteraction().pathRequests.size(), 2u);
    EXPECT_EQ(TestInteraction().pathRequests[1].title, "Open File");
    EXPECT_EQ(TestInteraction().pathRequests[1].initialPath, path);
    // `OpenProject` has closed the open project even though its dialog was cancelled.
    EXPECT_FALSE(frame_.IsProjectOpen());
}

TEST_F(MainFrameTest, RecentFilesPutTheLoadedFileFirstAndDropOnesThatDoNotLoad) {
    const std::string path = SampleCopy();
    // Truncated XML that cannot load; a failed load adds nothing to the recent list.
    const std::string broken = folder_.Write("Broken.xml", "<KAVRO_DATA Version=\"12.4\"><PROJECT");
    ASSERT_EQ(frame_.LoadProject(broken, true), 0);
    ASSERT_EQ(frame_.LoadProject(path, true), 1);
    EXPECT_EQ(frame_.GetRecentFileName(0), path);
    EXPECT_EQ(frame_.GetRecentFiles().Size(), 1u);

    // An entry of an earlier run whose file is broken by now.
    WriteRegistryString(SettingsHive::CurrentUser, kKey + "\\Recent File List", "File2", broken, kRegistryText);
    FakeWindow window;
    // A fresh frame reads the recent list from the settings and so sees both entries.
    CMainFrame frame(window);
    ASSERT_EQ(frame.GetRecentFiles().Size(), 2u);
    // `CommandState` is {enabled, checked}. The second entry's item is enabled, and the third,
    // with no entry, is disabled.
    EXPECT_EQ(frame.GetCommandState(command::kRecentFile1 + 1), (CommandState{true, false}));
    EXPECT_EQ(frame.GetCommandState(command::kRecentFile1 + 2), (CommandState{false, false}));
    TestInteraction().messages.clear();
    // Choosing the broken entry reports the failure and removes it from the list.
    frame.OnCommand(command::kRecentFile1 + 1);
    EXPECT_FALSE(TestInteraction().messages.empty());
    EXPECT_EQ(frame.GetRecentFiles().Size(), 1u);
    frame.OnCommand(command::kRecentFile1);
    EXPECT_EQ(window.title, "VORNAK Designer (KAVRO) - Insurance");
    // The removal also reaches the stored list, so the `File2` value is cleared.
    EXPECT_EQ(ReadRegistryString(SettingsHive::CurrentUser, kKey + "\\Recent File List", "File2"), "");

    // In VORNAK mode both the recent items and Open are disabled, and `OpenRecentFile` opens
    // nothing.
    VornakMode = true;
    EXPECT_EQ(frame.GetCommandState(command::kRecentFile1), (CommandState{false, false}));
    EXPECT_EQ(frame.GetCommandState(command::kOpenProject), (CommandState{false, false}));
    frame.CloseProject(false);
    frame.OpenRecentFile(0);
    EXPECT_FALSE(frame.IsProjectOpen());
}

TEST_F(MainFrameTest, ACancelledSaveQuestionKeepsTheRecentFile) {
    const std::string path = SampleCopy();
    ASSERT_EQ(frame_.LoadProject(path, true), 1);
    frame_.SetModified("Create Window");
    // Cancel on the save question stops the reopen, so the recent order and the open project stay
    // as they were.
    TestInteraction().answers = {MessageAnswer::Cancel};
    frame_.OpenRecentFile(0);
    EXPECT_EQ(frame_.GetRecentFileName(0), path);
    EXPECT_TRUE(frame_.IsProjectOpen());
}

TEST_F(MainFrameTest, TheActivePaneIsAFocusedTreeElseTheActiveView) {
    // With no focused tree and no active view, the pane has kind None and no view or page.
    EXPECT_EQ(frame_.GetActivePane().kind, PaneKind::None);
    EXPECT_EQ(frame_.GetActivePane().view, nullptr);
    EXPECT_EQ(frame_.GetActivePane().page, nullptr);

    FakeView flow(PaneKind::TaskFlowView);
    // Without a focused tree, the active view decides the pane.
    window_.activeView = &flow;
    EXPECT_EQ(frame_.GetActivePane().kind, PaneKind::TaskFlowView);
    EXPECT_EQ(frame_.GetActivePane().view, &flow);

    // Focused one after the other from the back: each page counts, and an earlier one in the
    // order Tasks, Requirements, Windows, Test Data wins over a later one.
    const struct {
        bool* focused;
        WorkspacePage* page;
        PaneKind kind;
    } pages[] = {{&testData_.focused, &testData_, PaneKind::TestDataPage},
                 {&windows_.focused, &windows_, PaneKind::WindowsPage},
                 {&requirements_.focused, &requirements_, PaneKind::RequirementsPage},
                 {&tasks_.focused, &tasks_, PaneKind::TasksPage}};
    // Focus is added from the back and never taken away. Each newly focused page must win over the
    // later ones that are still focused; for example, after two steps Test Data and Windows are
    // focused and the result is WindowsPage.
    for (const auto& entry : pages) {
        *entry.focused = true;
        EXPECT_EQ(frame_.GetActivePane().kind, entry.kind);
        EXPECT_EQ(frame_.GetActivePane().page, entry.page);
        EXPECT_EQ(frame_.GetActivePane().view, nullptr);
    }
    // A tree that lost the focus stops counting.
    tasks_.focused = requirements_.focused = windows_.focused = testData_.focused = false;
    // With every tree unfocused, the active view decides again.
    EXPECT_EQ(frame_.GetActivePane().kind, PaneKind::TaskFlowView);

    FakeView empty(PaneKind::None);
    // A view of kind None gives None; the frame does not look for another pane.
    window_.activeView = &empty;
    EXPECT_EQ(frame_.GetActivePane().kind, PaneKind::None);
}

TEST_F(MainFrameTest, OnlyThePaletteChangesTheDrawingTool) {
    EXPECT_EQ(frame_.GetDrawingTool(), 99);
    FakeView windowView(PaneKind::WindowView);
    frame_.AddView(&windowView);
    // Command 32862 selects tool 8, and `OnCommand` reports it as handled.
    EXPECT_TRUE(frame_.OnCommand(32862));
    EXPECT_EQ(frame_.GetDrawingTool(), 8);
    // The palette's command ends any pick operation; window views show the pick cursor while a
    // tool other than Select is chosen.
    EXPECT_EQ(windowView.pickEnds, std::vector<bool>{true});
    // The chosen tool's command is enabled and checked; the other is enabled and unchecked.
    EXPECT_EQ(frame_.GetCommandState(32862), (CommandState{true, true}));
    EXPECT_EQ(frame_.GetCommandState(32849), (CommandState{true, false}));

    // Refreshing ends the pending pick (mode back to 0) but keeps the chosen tool.
    frame_.Pick().mode = 1;
    frame_.RefreshAll();
    EXPECT_EQ(frame_.GetDrawingTool(), 8);
    EXPECT_EQ(frame_.GetPickMode(), 0);

    // `SelectWindowTool` maps its argument to the tool one higher: 20 gives 21.
    frame_.SelectWindowTool(20);
    EXPECT_EQ(frame_.GetDrawingTool(), 21);
    // Command 32849 brings back tool 99, and window views are told to drop the pick cursor
    // (false).
    EXPECT_TRUE(frame_.OnCommand(32849));
    EXPECT_EQ(frame_.GetDrawingTool(), 99);
    EXPECT_EQ(windowView.pickEnds.back(), false);
    // Unregisters the stack view before it goes out of scope.
    frame_.RemoveView(&windowView);
}

TEST_F(MainFrameTest, TheLanguageItemOfTheLanguageInForceIsCheckedAndTheOtherSwitches) {
    const struct {
        const char* stored;
        bool germanInForce;
        const char* written;
    } cases[] = {{"", false, "German"}, {"English", false, "German"}, {"German", true, "English"},
                 {"german", false, "German"}};
    for (const auto& c : cases) {
        // The same `frame_` is asked after each write, so the command state follows the setting at
        // the time of the query.
        WriteUserSetting("Language", c.stored);
        // Only the exact "German" counts as German; "" and "English" do not, and neither does
        // lowercase "german". The item of the language in force is disabled and checked; the other
        // is enabled and unchecked.
        EXPECT_EQ(frame_.GetCommandState(command::kGerman), (CommandState{!c.germanInForce, c.germanInForce}))
            << c.stored;
        EXPECT_EQ(frame_.GetCommandState(command::kEnglish), (CommandState{c.germanInForce, !c.germanInForce}))
            << c.stored;
        TestInteraction().messages.clear();
        // Choosing the other language writes its name and shows the restart note, but does not
        // switch at once.
        frame_.OnCommand(c.germanInForce ? command::kEnglish : command::kGerman);
        EXPECT_EQ(ReadUserSetting("Language"), c.written);
        ASSERT_EQ(TestInteraction().messages.size(), 1u);
        EXPECT_EQ(TestInteraction().messages[0].text,
                  "Change of language will only take effect after restarting KAVRO! [I0032]");
        EXPECT_EQ(TestInteraction().messages[0].caption, "Language Settings");
    }
}

TEST_F(MainFrameTest, AClosingViewEndsThePickOperationThatStartedOrWaitsInIt) {
    // `other` is a second window view, used to check that only the pick's own start view matters.
    FakeView windowView(PaneKind::WindowView), menuView(PaneKind::MenuView), flow(PaneKind::TaskFlowView),
        testCaseView(PaneKind::TestCaseView), other(PaneKind::WindowView);
    const struct {
        int mode;
        FrameView* pickView;
        FrameView* closing;
        void (CMainFrame::*message)(FrameView*);
        const char* warning;
        bool ends;
    } cases[] = {
        {2, &windowView, &windowView, &CMainFrame::OnWindowViewClosing,
         "Start window must not be closed before selecting a destination state!\nPlease try again! [W0570]", true},
        {2, &windowView, &other, &CMainFrame::OnWindowViewClosing, nullptr, false},
        {3, &menuView, &menuView, &CMainFrame::OnMenuViewClosing,
         "Start menu must not be closed before selecting a destination state!\nPlease try again! [W0571]", true},
        {6, &flow, &flow, &CMainFrame::OnTaskFlowViewClosing, nullptr, true},
        {5, &flow, &flow, &CMainFrame::OnTaskFlowViewClosing, nullptr, false},
        {7, &testCaseView, &testCaseView, &CMainFrame::OnTestCaseViewClosing, nullptr, true},
        {6, &testCaseView, &testCaseView, &CMainFrame::OnTestCaseViewClosing, nullptr, false},
    };
    for (const auto& c : cases) {
        TestInteraction().messages.clear();
        // Sets the status text so that an ended pick shows up as a cleared status.
        frame_.SetStatusText("Select a Destination Window");
        // Resets the whole pick state so nothing carries over from the previous case.
        frame_.Pick() = PickState{};
        frame_.Pick().mode = c.mode;
        frame_.Pick().startView = c.pickView;
        // The assigning views are set only for the mode each belongs to, so the mode-5 and
        // test-case-in-mode-6 cases have no matching assigning view.
        frame_.Pick().assigningTaskFlowView = c.mode == 6 ? c.pickView : nullptr;
        frame_.Pick().assigningTestCaseView = c.mode == 7 ? c.pickView : nullptr;
        (frame_.*c.message)(c.closing);
        EXPECT_EQ(frame_.GetPickMode(), c.ends ? 0 : c.mode) << c.mode;
        EXPECT_EQ(window_.status, c.ends ? "" : "Select a Destination Window") << c.mode;
        if (c.warning) {
            ASSERT_EQ(TestInteraction().messages.size(), 1u);
            EXPECT_EQ(TestInteraction().messages[0].text, c.warning);
            EXPECT_EQ(TestInteraction().messages[0].caption, "Draw Error");
            EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Warning);
        } else {
            EXPECT_TRUE(TestInteraction().messages.empty()) << c.mode;
        }
    }
}

TEST_F(MainFrameTest, AStepPickedInAFlowViewMovesConnectStepsOnAndTheSecondEndsIt) {
    FakeView flow(PaneKind::TaskFlowView), otherFlow(PaneKind::TaskFlowView), windowView(PaneKind::WindowView);
    for (FakeView* view : {&flow, &otherFlow, &windowView}) frame_.AddView(view);
    // With no Connect Steps pending, a picked step is ignored.
    frame_.OnStepPicked(&flow);  // no Connect Steps pending
    frame_.Pick().mode = 4;
    // In mode 4 a pick without a view changes nothing and tells no view.
    frame_.OnStepPicked(nullptr);
    EXPECT_EQ(frame_.GetPickMode(), 4);
    EXPECT_TRUE(flow.stepPickModes.empty());

    // The first pick moves mode 4 to 5, sets the status and tells only the picking flow view.
    frame_.OnStepPicked(&flow);
    EXPECT_EQ(frame_.GetPickMode(), 5);
    EXPECT_EQ(window_.status, "Select a Destination Step");
    EXPECT_EQ(flow.stepPickModes, std::vector<int>{5});
    EXPECT_TRUE(otherFlow.stepPickModes.empty());

    // The second pick ends the operation: the status is cleared and every flow view is told mode
    // 0. The window view gets no step mode but does receive one pick end.
    frame_.OnStepPicked(&flow);
    EXPECT_EQ(frame_.GetPickMode(), 0);
    EXPECT_EQ(window_.status, "");
    EXPECT_EQ(flow.stepPickModes, (std::vector<int>{5, 0}));
    EXPECT_EQ(otherFlow.stepPickModes, std::vector<int>{0});
    EXPECT_TRUE(windowView.stepPickModes.empty());
    EXPECT_EQ(windowView.pickEnds.size(), 1u);
}

TEST_F(MainFrameTest, MessagesOfChangedObjectsReachThePagesAndViews) {
    ASSERT_EQ(frame_.LoadProject(kSample, true), 1);
    CTaskKav* task = CurrentApplication->GetRootTask();
    CWindowKav* window = CurrentApplication->GetWindowList().FindByName("Insurance", nullptr);
    ASSERT_NE(window, nullptr);
    FakeView flow(PaneKind::TaskFlowView, task), windowView(PaneKind::WindowView, window);
    frame_.AddView(&flow);
    frame_.AddView(&windowView);

    // A new control is inserted into the Windows page.
    frame_.OnNewControl(window);
    EXPECT_EQ(windows_.insertedWindows, std::vector<CWindowKav*>{window});
    // A changed task updates the Tasks page and refreshes only the view that shows that task.
    frame_.OnTaskChanged(task);
    EXPECT_EQ(tasks_.updatedTasks, std::vector<CTaskKav*>{task});
    EXPECT_EQ(flow.refreshes, 1);
    EXPECT_EQ(windowView.refreshes, 0);

    // A test case about to be deleted takes its view along.
    CTestCase testCase(1, 0, nullptr, nullptr, nullptr, 0);
    FakeView testCaseView(PaneKind::TestCaseView, &testCase);
    testCaseView.frame = &frame_;
    frame_.AddView(&testCaseView);
    // Only the view of the test case being deleted is asked to close.
    NotifyTestCaseDeleting(&testCase);
    EXPECT_EQ(testCaseView.closeRequests, 1);
    EXPECT_EQ(flow.closeRequests, 0);
    // Closes without asking, so the test ends with no project loaded.
    frame_.CloseProject(false);
}

TEST_F(MainFrameTest, APageThatIsNotThereLeavesThePagesAfterItFilled) {
    // Without a Requirements page, loading still fills the Windows and Test Data pages.
    frame_.SetRequirementsPage(nullptr);
    ASSERT_EQ(frame_.LoadProject(kSample, true), 1);
    EXPECT_EQ(windows_.rebuilds, 1);
    EXPECT_TRUE(windows_.treeEnabled);
    EXPECT_EQ(testData_.rebuilds, 1);
    frame_.CloseProject(false);
}

TEST_F(MainFrameTest, AViewOfAnObjectOpensOnceAndEveryViewCloses) {
    CTestCase testCase(1, 0, nullptr, nullptr, nullptr, 0);
    // A new view opens with the frame's view mode, 25 by default.
    FrameView* opened = frame_.ShowView(PaneKind::TestCaseView, &testCase);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(window_.openedViewModes, std::vector<int>{25});
    // Registered before the second `ShowView`, which then returns this view and activates it once
    // instead of opening another.
    frame_.AddView(opened);
    EXPECT_EQ(frame_.ShowView(PaneKind::TestCaseView, &testCase), opened);
    EXPECT_EQ(window_.opened.size(), 1u);
    EXPECT_EQ(window_.opened[0]->activations, 1);

    FakeView first(PaneKind::WindowView), second(PaneKind::MenuView);
    first.frame = second.frame = &frame_;
    // Gives the opened view the frame pointer, as the fakes have, so its close request reaches
    // this frame.
    window_.opened[0]->frame = &frame_;
    frame_.AddView(&first);
    frame_.AddView(&second);
    // Each of the three views is refreshed once.
    frame_.RefreshAllViews();
    EXPECT_EQ(first.refreshes + second.refreshes + window_.opened[0]->refreshes, 3);
    // After an undo, every view is rebound and each of the four pages is rebuilt once.
    frame_.RebindAfterUndo();
    EXPECT_EQ(first.rebinds + second.rebinds + window_.opened[0]->rebinds, 3);
    EXPECT_EQ(tasks_.rebuilds + requirements_.rebuilds + windows_.rebuilds + testData_.rebuilds, 4);
    // Closing all views empties the list and asks each fake view once.
    frame_.CloseAllViews();
    EXPECT_TRUE(frame_.GetViews().empty());
    EXPECT_EQ(first.closeRequests + second.closeRequests, 2);
}

TEST_F(MainFrameTest, ThePaletteShowsWithAnActiveWindowViewOutsidePickOperations) {
    FakeView windowView(PaneKind::WindowView), flow(PaneKind::TaskFlowView);
    // Activating a window view outside a pick shows the palette, and deactivating it hides it.
    frame_.OnChildActivated(&windowView, true);
    EXPECT_TRUE(window_.IsBarShown(FrameBar::WindowPalette));
    frame_.OnChildActivated(&windowView, false);
    EXPECT_FALSE(window_.IsBarShown(FrameBar::WindowPalette));
    // While a pick is pending, activation does not show the palette, and a flow view never shows
    // it.
    frame_.Pick().mode = 1;
    frame_.OnChildActivated(&windowView, true);
    EXPECT_FALSE(window_.IsBarShown(FrameBar::WindowPalette));
    frame_.OnChildActivated(&flow, true);
    EXPECT_FALSE(window_.IsBarShown(FrameBar::WindowPalette));

    // Its switch needs an active window view and no assigning or building-block pick.
    window_.activeView = &windowView;
    // Pick mode 1 still leaves the palette switch enabled and unchecked; mode 6 disables it.
    EXPECT_EQ(frame_.GetCommandState(command::kWindowToolBar), (CommandState{true, false}));
    frame_.Pick().mode = 6;
    EXPECT_FALSE(frame_.GetCommandState(command::kWindowToolBar).enabled);
    frame_.OnCommand(command::kDrawToolBar);
    EXPECT_EQ(frame_.GetCommandState(command::kDrawToolBar), (CommandState{true, false}));
}

// New Data Set, New Data Field, Properties Editor and Delete go to the Test Data page while its
// tree has the focus, when its selection allows them and no pick operation is pending.
TEST_F(MainFrameTest, DataCommandsGoToTheFocusedTestDataPageWhenItAllowsThem) {
    // The page allows only two of the four commands.
    const int commands[] = {command::kNewDataSet, command::kNewDataField, command::kPropertiesEditor,
                            command::kDelete};
    testData_.enabledCommands = {command::kNewDataField, command::kDelete};
    // In another pane the page is not asked.
    for (int command : commands) frame_.OnCommand(command);
    EXPECT_TRUE(testData_.ranCommands.empty());
    testData_.focused = true;
    // Once the tree is focused, each command's enabled state follows the page's allowance and is
    // never checked. `OnCommand` reports all four as handled, but only the allowed ones run.
    for (int command : commands) {
        const bool allowed = testData_.enabledCommands.count(command) > 0;
        EXPECT_EQ(frame_.GetCommandState(command), (CommandState{allowed, false})) << command;
        EXPECT_TRUE(frame_.OnCommand(command));
    }
    EXPECT_EQ(testData_.ranCommands, (std::vector<int>{command::kNewDataField, command::kDelete}));
    // A pending pick disables Delete; the command is still reported as handled but does not reach
    // the page.
    frame_.Pick().mode = 1;
    EXPECT_FALSE(frame_.GetCommandState(command::kDelete).enabled);
    EXPECT_TRUE(frame_.OnCommand(command::kDelete));
    EXPECT_EQ(testData_.ranCommands.size(), 2u);
}

// Import Test Data goes to the Test Data page from any pane, also while a pick is pending, but
// only while a project is open.
TEST_F(MainFrameTest, ImportTestDataGoesToTheTestDataPageFromAnyPane) {
    testData_.enabledCommands = {command::kImportTestData};
    // Disabled while no project is open, even though the page allows it.
    EXPECT_FALSE(frame_.GetCommandState(command::kImportTestData).enabled);
    ASSERT_EQ(frame_.LoadProject(kSample, true), 1);
    // Neither a pending pick nor the page's lack of focus blocks the import.
    frame_.Pick().mode = 1;
    EXPECT_EQ(frame_.GetCommandState(command::kImportTestData), (CommandState{true, false}));
    EXPECT_TRUE(frame_.OnCommand(command::kImportTestData));
    EXPECT_EQ(testData_.ranCommands, std::vector<int>{command::kImportTestData});
    frame_.Pick().mode = 0;
    // After closing, the command is disabled again and does not run.
    EXPECT_EQ(frame_.CloseProject(false), 1);
    EXPECT_FALSE(frame_.GetCommandState(command::kImportTestData).enabled);
    frame_.OnCommand(command::kImportTestData);
    EXPECT_EQ(testData_.ranCommands.size(), 1u);
}

// New Requirement and Properties Editor go to the Requirements page while its tree has the
// focus, when its selection allows them; Delete stays the frame's.
TEST_F(MainFrameTest, RequirementCommandsGoToTheFocusedRequirementsPageWhenItAllowsThem) {
    using namespace command;
    requirements_.enabledCommands = {kNewRequirement, kPropertiesEditor, kDelete};
    // With the tree unfocused, `OnCommand` reports the command as not handled.
    EXPECT_FALSE(frame_.OnCommand(kNewRequirement));  // another pane
    requirements_.focused = true;
    requirements_.enabledCommands.erase(kNewRequirement);
    EXPECT_EQ(frame_.GetCommandState(kNewRequirement), (CommandState{false, false}));
    EXPECT_EQ(frame_.GetCommandState(kPropertiesEditor), (CommandState{true, false}));
    // Only Properties Editor reaches the page. New Requirement is not allowed, and Delete is not
    // routed there even though the page allows it.
    for (int command : {kNewRequirement, kPropertiesEditor, kDelete}) frame_.OnCommand(command);
    EXPECT_EQ(requirements_.ranCommands, std::vector<int>{kPropertiesEditor});
    frame_.Pick().mode = 1;
    EXPECT_FALSE(frame_.GetCommandState(kPropertiesEditor).enabled);
}

// The top windows of an imported repository reach the Windows page; their children come with them.
TEST_F(MainFrameTest, AnImportedRepositorysTopWindowsReachTheWindowsPage) {
    // A format number used only to register the test reader.
    constexpr int kFormat = 1000;
    TopAndChildReader reader;
    InstallRepositoryReader(kFormat, &reader);
    NamesKept completion;
    EXPECT_EQ(RunRepositoryImport(kFormat, "repository.xml", nullptr, completion), 1);
    // Unregisters the stack reader right after the import so no later call reaches it.
    InstallRepositoryReader(kFormat, nullptr);
    CWindowKav* top = CurrentApplication->GetWindowList().FindByName("Top", nullptr);
    ASSERT_NE(top, nullptr);
    // Only the top window is inserted into the Windows page; its child is not inserted separately.
    EXPECT_EQ(windows_.insertedWindows, std::vector<CWindowKav*>{top});
}
