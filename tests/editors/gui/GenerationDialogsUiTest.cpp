// The windows of test case generation (settings, status) and of record generation, driven with
// real input.
#include <gtest/gtest.h>

#include <chrono>

#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "editors/generation/GenerationViews.h"
#include "editors/generation/TCGStatusDlg.h"
#include "editors/generation/TestCaseAdminDlgControls.h"
#include "model/DataSet.h"
#include "platform/UserFolders.h"
#include "shell/wx/WxInteraction.h"
#include "tests/editors/gui/EditorWindowTest.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ScratchFolder.h"

namespace {

class GenerationDialogsUiTest : public GuiTest {
protected:
    // Installing WxInteraction sends each warning through the toolkit's message boxes, which the
    // harness records in dialogs_, so the tests can check the real text, title and focus
    // afterwards.
    void SetUp() override { InstallInteraction(std::make_unique<WxInteraction>()); }

    // Typed shorthand for FindControl, so the tests read Find<wxRadioButton>(&window, id).
    template <class Control>
    static Control* Find(wxWindow* window, int id) {
        return FindControl<Control>(window, id);
    }

    TestProject project;
    // Each test sets host.steps before opening a window; the steps run against each window the
    // host shows, which is why the first test tells the status window apart by its type.
    WindowHost host;
};

// Sets the total of the bar, then runs the test's steps inside the run and polls until Stop.
class SteppedGenerator : public TestCaseGenerator {
public:
    explicit SteppedGenerator(std::function<void(Progress&)> steps) : steps_(std::move(steps)) {}
    // The request is ignored. The total, the single completed step and the count are set before
    // the steps run, so the window already shows them when the steps look at it.
    int Generate(const GenerationRequest&, Progress& progress, int& count) override {
        // The status test later expects both the gauge range and the total label to read 70000,
        // which comes from this value.
        progress.SetTotal(70000);
        progress.StepCompleted();
        count = 1;
        steps_(progress);
        // The 20 second limit keeps Generate from hanging if the steps never press Stop; in that
        // case it returns kGenerationSuccess instead of kGenerationStopped.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limit) {
            // Each ShouldStop call is also the point where the window handles its events, as
            // PollUntil relies on. A Stop click made inside the steps is therefore seen on the
            // first pass through the loop.
            if (progress.ShouldStop()) return kGenerationStopped;
            wxMilliSleep(1);
        }
        return kGenerationSuccess;
    }

private:
    // Runs once per Generate call, after SetTotal and before the polling loop, with the run's own
    // Progress.
    std::function<void(Progress&)> steps_;
};

// Polls the progress as a generator does, so the window handles its events, until the
// condition holds or the time is up.
bool PollUntil(Progress& progress, const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // The deadline is fixed once, so a slow condition cannot stretch the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        // On a timeout this returns false rather than failing the test, so callers choose. The
        // status test also passes a condition that is never true, which turns this into a plain
        // 500 ms wait that keeps events flowing.
        if (std::chrono::steady_clock::now() > end) return false;
        progress.ShouldStop();
        wxMilliSleep(1);
    }
    return true;
}

}  // namespace

// A single task offers only the graph kind. Switching the scope to the whole project enables the
// transition kind and the depth box. A depth of 31 lies outside the 1 to 30 of the warning, so OK
// is refused and focus goes back to the box. Cancel then ends the test without any run.
TEST_F(GenerationDialogsUiTest, ATaskOffersNeitherDataNorTransitionTestsAndADepthOutOfRangeIsRefused) {
    CTaskKav* task = project.AddTask("Login");
    // Set only if the status window ever reaches steps; the last check expects that Cancel never
    // starts a run.
    bool statusShown = false;
    host.steps = [&](EditorDialogUi& window) {
        if (dynamic_cast<CTCGStatusDlg*>(&window.Dialog())) {
            statusShown = true;
            return;
        }
        EXPECT_EQ(window.GetTitle(), "Test Case Generation - Task Login");
        EXPECT_FALSE(Find<wxRadioButton>(&window, kTcgKindData)->IsEnabled());
        EXPECT_FALSE(Find<wxRadioButton>(&window, kTcgKindTransition)->IsEnabled());
        EXPECT_TRUE(Find<wxRadioButton>(&window, kTcgKindGraph)->GetValue());
        EXPECT_TRUE(SaveScreenshot(&window, "generation_settings_task"));

        // For the whole project the transition test, and with it the depth, are offered.
        ClickWithMouse(Find<wxRadioButton>(&window, kTcgScopeProject));
        auto* transition = Find<wxRadioButton>(&window, kTcgKindTransition);
        // The enabling follows the click's event, so it is awaited rather than checked at once.
        ASSERT_TRUE(WaitUntil([&] { return transition->IsEnabled(); }));
        ClickWithMouse(transition);
        auto* depth = Find<wxTextCtrl>(&window, kTcgDepth);
        ASSERT_TRUE(WaitUntil([&] { return depth->IsEnabled(); }));
        // Clearing first makes the box hold exactly 31, not the current value followed by 31.
        depth->Clear();
        ASSERT_TRUE(TypeInto(depth, "31"));
        ASSERT_TRUE(PressButton(&window, wxID_OK));
        ASSERT_EQ(dialogs_.Shown().size(), 1u);
        EXPECT_EQ(dialogs_.Shown()[0].message, "The Recursion Depth must be a value between 1 and 30! [W0737]");
        EXPECT_EQ(dialogs_.Shown()[0].title, "Invalid Depth");
        // Focus returns to the offending box only after the message box has closed, hence the
        // wait.
        EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == depth; }));
        ASSERT_TRUE(PressButton(&window, wxID_CANCEL));
    };
    // MakeGenerationViews(host) routes the settings window, and any status window, through the
    // host, so steps sees both.
    CTCGDlg::Run(project.App(), nullptr, nullptr, task, MakeGenerationViews(host));
    EXPECT_FALSE(statusShown);
}

TEST_F(GenerationDialogsUiTest, TheStatusWindowRunsFromItsTimerAndStopEndsTheRun) {
    ScratchFolder scratch;
    // The scratch folder goes in the fourth place of the user folders; the saved-log message below
    // expects Logfile.txt there.
    SetUserFolders({{}, {}, {}, scratch.Path()});
    bool closedWhileRunning = false;
    // Inside the run, which the window's timer starts, perhaps before the window is on screen.
    const GeneratorFactory stub = [&] {
        return std::make_unique<SteppedGenerator>([&](Progress& progress) {
            // The generator has no handle on the window, so the window is found by climbing from
            // its Stop button to the top-level parent.
            auto* shown = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(wxWindow::FindWindowById(kStatusStop)));
            ASSERT_NE(shown, nullptr);
            // PollUntil, not WaitUntil: the steps run inside Generate, and only the Progress calls
            // let the window get on screen meanwhile.
            ASSERT_TRUE(PollUntil(progress, [&] { return shown->IsShownOnScreen(); }, std::chrono::seconds(20)));
            // The display has no window manager: the window under the pointer gets the keys.
            const wxRect area = shown->GetScreenRect();
            // Moving the pointer to the centre of the window activates it, so the Escape key below
            // goes to it.
            wxUIActionSimulator().MouseMove(area.GetPosition() + area.GetSize() / 2);
            ASSERT_TRUE(PollUntil(progress, [&] { return shown->IsActive(); }, std::chrono::seconds(20)));
            // While the run goes on, OK and Save Log stay disabled; only Stop can end it.
            EXPECT_FALSE(Find<wxButton>(shown, wxID_OK)->IsEnabled());
            EXPECT_FALSE(Find<wxButton>(shown, kStatusSaveLog)->IsEnabled());
            // Escape and the close box do nothing while the run goes on.
            PressKey(WXK_ESCAPE);
            shown->Close();
            // A 500 ms wait with a condition that never holds gives Escape and Close time to act
            // before visibility is read.
            PollUntil(progress, [] { return false; }, std::chrono::milliseconds(500));
            // Recorded here and checked after RunModal, because a failure inside the generator's
            // steps would not end the modal window.
            closedWhileRunning = !shown->IsShown();
            // Clicking Stop makes the next ShouldStop in Generate true, so the run returns
            // kGenerationStopped.
            ClickWithMouse(Find<wxButton>(shown, kStatusStop));
        });
    };
    // The same factory fills all three slots of the table, so whichever kind is chosen gets the
    // SteppedGenerator.
    CTCGRun run(GeneratorTable{stub, stub, stub}, [] { return 1; });
    run.SetParameters({&project.App(), nullptr, nullptr, nullptr, 2, {}}, false);
    // Nothing here starts the run: the dialog starts it from its own timer once it is shown
    // modally.
    CTCGStatusDlg dialog(host, run);
    // Once the run has ended.
    host.steps = [&](EditorDialogUi& window) {
        auto* log = Find<wxListBox>(&window, kStatusLog);
        // The third line of the log is the stop message; the gauge and the total keep the 70000
        // set by the generator.
        ASSERT_EQ(log->GetCount(), 3u);
        EXPECT_EQ(log->GetString(2), "Generation Stopped by User");
        EXPECT_EQ(Find<wxGauge>(&window, kStatusProgressBar)->GetRange(), 70000);
        EXPECT_EQ(FromWx(Find<wxWindow>(&window, kStatusTotal)->GetLabel()), "70000");
        EXPECT_TRUE(Find<wxButton>(&window, wxID_OK)->IsEnabled());
        EXPECT_FALSE(Find<wxButton>(&window, kStatusStop)->IsEnabled());
        EXPECT_TRUE(SaveScreenshot(&window, "generation_status_stopped"));

        // Saving writes Logfile.txt into the scratch folder set above, and the information box
        // names that full path.
        ASSERT_TRUE(PressButton(&window, kStatusSaveLog));
        ASSERT_EQ(dialogs_.Shown().size(), 1u);
        EXPECT_EQ(dialogs_.Shown()[0].message,
                  "Log saved to " + (scratch.Path() / "Logfile.txt").string() + "! [I0010]");
        EXPECT_EQ(dialogs_.Shown()[0].title, "Logfile saved");
        ASSERT_TRUE(PressButton(&window, wxID_OK));
    };
    // kIdOk comes from the OK press at the end of steps.
    EXPECT_EQ(host.RunModal(dialog), kIdOk);
    EXPECT_FALSE(closedWhileRunning);
}

// Choosing the Deltra method greys out every choice but each class once. Unticking valid records
// leaves no kind of records chosen, so OK raises W0439, puts focus back on the box and keeps the
// window open.
TEST_F(GenerationDialogsUiTest, TheDeltraMethodGreysOutTheOtherChoicesAndOKNeedsAKindOfRecords) {
    CDataSet* dataSet = project.AddDataSet("Records");
    host.steps = [&](EditorDialogUi& window) {
        EXPECT_EQ(window.GetTitle(), "Record Generator");
        ClickWithMouse(Find<wxRadioButton>(&window, kGenDeltraMethod));
        // Only the first choice is awaited; the others are checked straight after it.
        ASSERT_TRUE(WaitUntil([&] { return !Find<wxRadioButton>(&window, kGenOneValue)->IsEnabled(); }));
        for (int id : {kGenBoundaryValues, kGenAllValues, kGenEachPairOnce, kGenAllCombinations})
            EXPECT_FALSE(Find<wxRadioButton>(&window, id)->IsEnabled()) << id;
        EXPECT_TRUE(Find<wxRadioButton>(&window, kGenEachClassOnce)->GetValue());
        EXPECT_TRUE(SaveScreenshot(&window, "record_generator_deltra"));

        auto* valid = Find<wxCheckBox>(&window, kGenValidRecords);
        ClickWithMouse(valid);
        // The click toggles the box, and the change is awaited before OK is pressed.
        ASSERT_TRUE(WaitUntil([&] { return !valid->GetValue(); }));
        ASSERT_TRUE(PressButton(&window, wxID_OK));
        ASSERT_EQ(dialogs_.Shown().size(), 1u);
        EXPECT_EQ(dialogs_.Shown()[0].message,
                  "Please specify if you want to generate valid and/or invalid records! [W0439]");
        EXPECT_EQ(dialogs_.Shown()[0].title, "Value type missing");
        EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == valid; }));
        ASSERT_TRUE(PressButton(&window, wxID_CANCEL));
    };
    // Execute returns 0 because steps ends with Cancel; no record view is passed.
    EXPECT_EQ(CDataRecordGenDlg::Execute(*dataSet, MakeDataRecordGenViews(host, nullptr)), 0);
}

TEST_F(GenerationDialogsUiTest, TestCaseSelectionListsSortedAndADoubleClickViewsTheRow) {
    CTaskKav* task = project.AddTask("Login");
    // A second task whose name differs only in case, to show how the list orders names.
    CTaskKav* lower = project.AddTask("login");
    // The first argument becomes the row's number padded to three digits, so (10, 2, task) shows
    // as Login_010.
    const std::vector<CTestCase*> testCases = {project.AddTestCase(1, 2, lower), project.AddTestCase(10, 2, task),
                                               project.AddTestCase(2, 1, task)};
    host.steps = [&](EditorDialogUi& window) {
        auto* rows = Find<wxListCtrl>(&window, kAdminList);
        ASSERT_EQ(rows->GetItemCount(), 3);
        // The order is by name and then number, with capitals first: "Login_002" and "Login_010"
        // come before "login_001", since 'L' sorts before 'l'.
        EXPECT_EQ(rows->GetItemText(0), "Login_002");
        EXPECT_EQ(rows->GetItemText(0, 1), "");
        EXPECT_EQ(rows->GetItemText(1), "Login_010");
        EXPECT_EQ(rows->GetItemText(2), "login_001");
        EXPECT_EQ(FromWx(Find<wxWindow>(&window, kAdminHeading)->GetLabel()), "Test Cases for Task Login");
        // View stays disabled until a row is chosen; the click on row 1 enables it.
        EXPECT_FALSE(Find<wxButton>(&window, kAdminView)->IsEnabled());
        ExpectHeadersFit(rows);
        // All four columns show, with room left for a vertical scroll bar.
        int columns = 0;
        for (int column = 0; column < rows->GetColumnCount(); ++column) columns += rows->GetColumnWidth(column);
        EXPECT_EQ(rows->GetColumnCount(), 4);
        // The sum of the four column widths plus the width of a vertical scroll bar must fit in
        // the client width, so no horizontal scroll bar appears.
        EXPECT_LE(columns + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, rows), rows->GetClientSize().x);
        ClickRow(rows, 1);
        ASSERT_TRUE(WaitUntil([&] { return Find<wxButton>(&window, kAdminView)->IsEnabled(); }));
        EXPECT_TRUE(SaveScreenshot(&window, "test_case_selection"));
        // A double click on row 2, "login_001", which is testCases[0], closes the window and opens
        // that test case; the check after the call expects exactly it.
        ClickRow(rows, 2, true);
        ASSERT_TRUE(WaitUntil([&] { return !window.IsModal(); }));
    };
    SelectTestCaseToView(host, project.App(), nullptr, nullptr, task, testCases);
    EXPECT_EQ(host.openedTestCases, std::vector<CTestCase*>{testCases[0]});
}
