// The replay check of a package: test cases played against the model from the start window,
// and the focus check after the transition that a transition test tests.
#include <gtest/gtest.h>

#include "ConversionFixture.h"
#include "conversion/framework/OutputFormats.h"
#include "model/ActionCatalogue.h"
#include "model/ActionKav.h"
#include "model/TestScript.h"
#include "model/TransitionKav.h"
#include "model/Win32Styles.h"
#include "model/WindowKav.h"
#include "model/windows/WindowTypes.h"
#include "platform/MessageBuffer.h"

namespace {

// The question asked once for each test case whose steps cannot be replayed from the start window;
// tests compare the texts of the messages shown against it, so two such test cases give two equal
// entries.
const std::string kViolation =
    "A test case that violates the GUI specification has been found!\nThis error can occur if you have changed the "
    "GUI specification after the test case has been generated.\nDo you want to convert it anyway? [Q0024]";

// A main window "Main" (the start window) holding the dialog "Login" with the input field
// "Name" and the push button "OK", whose transition "OK_Click" leads back to Main; a second
// top-level dialog "Other" that nothing opens.
class ReplayCheckTest : public ConversionTest {
protected:
    // The start window is set last, so every test starts with a model whose replay can begin at
    // Main; the tests that need no start window clear it again.
    void SetUp() override {
        ConversionTest::SetUp();
        mainWindow = Shown(project.AddWindow("Main"), 1, true);
        dialog = Shown(project.AddWindow("Login", mainWindow, kWndDialogBox), 0, true);
        name = Shown(project.AddWindow("Name", dialog, kWndInputField));
        ok = Shown(project.AddWindow("OK", dialog, kWndPushButton));
        other = Shown(project.AddWindow("Other", nullptr, kWndDialogBox), 1, true);
        okClick = project.AddTransition(ok, "OK_Click");
        okClick->SetDestWindow(mainWindow);
        app.SetStartWindow(mainWindow);
    }

    // WS_VISIBLE is always set and WS_CAPTION only on request, and the window is returned so that
    // the call can wrap AddWindow; method defaults to 0, as the input field and the button use.
    static CWindowKav* Shown(CWindowKav* window, int method = 0, bool caption = false) {
        window->SetStyle(win32::WS_VISIBLE | (caption ? win32::WS_CAPTION : 0));
        window->SetMethod(method);
        return window;
    }

    CTestStep* Step(CTestCase* testCase, CWindowKav* window, CWindowKav* destination,
                    CTransitionKav* transition = nullptr) {
        // Appends a step that starts in the window and ends in the destination, with an empty
        // event; a null window gives the step the name "none", and only the transition's own step
        // is given the transition.
        return testCase->GetSteps().Add(new CTestStep(window ? window->GetName() : "none", "", "", "", "", "", window,
                                                      destination, 0, 2, "", nullptr, nullptr, transition, ""));
    }

    // A transition test of OK_Click: a step in the dialog, the click, a step in the main window.
    CTestCase* ClickTest(int number, CWindowKav* first = nullptr) {
        // The number is passed as the test case number; the test case is a transition test of
        // OK_Click; giving "other" as the first window makes the first step start in a dialog that
        // nothing opens, so it cannot be reached from Main.
        CTestCase* testCase = project.AddTestCase(number, kTestCaseTransition, nullptr, ok, okClick);
        Step(testCase, first ? first : name, dialog);
        Step(testCase, ok, mainWindow, okClick);
        Step(testCase, mainWindow, mainWindow);
        return testCase;
    }

    // Each step becomes "name: event", with "-" for an empty event, so that an inserted focus
    // check shows as its own entry and an event that was rewritten would show in the comparison.
    static std::vector<std::string> Events(const CTestCase* testCase) {
        std::vector<std::string> events;
        for (const CTestStep* step : testCase->GetSteps())
            events.push_back(step->GetName() + ": " + (step->GetEvent().empty() ? "-" : step->GetEvent()));
        return events;
    }

    // The tests read 1 as a passed check and 0 as a stopped one, whose reason is then in the
    // global message buffer.
    int Check(TestCaseList& list) { return converter.CheckTestCases(list); }

    CTestcaseConverter converter;
    CWindowKav* mainWindow = nullptr;
    CWindowKav* dialog = nullptr;
    CWindowKav* name = nullptr;
    CWindowKav* ok = nullptr;
    CWindowKav* other = nullptr;
    CTransitionKav* okClick = nullptr;
};

// Graph coverage and random test cases are not replayed, so no start window is needed: the list
// keeps the same objects, the random one gets no focus check despite its transition step, and no
// message is shown.
TEST_F(ReplayCheckTest, GeneratedKindsPassUnchangedWithoutAStartWindow) {
    app.SetStartWindow(nullptr);
    CTestCase* graph = AddTaskTestCase(project.AddTask("T", root_), 1, 2, kTestCaseGraphCoverage);
    CTestCase* random = AddTaskTestCase(project.AddTask("R", root_), 1, 1, kTestCaseRandom);
    random->SetTransitionStep(okClick);
    TestCaseList list{graph, random};
    EXPECT_EQ(Check(list), 1);
    EXPECT_EQ(list, (TestCaseList{graph, random}));
    EXPECT_EQ(graph->GetSteps().size(), 2u);
    EXPECT_EQ(random->GetSteps().size(), 1u);
    EXPECT_TRUE(TestInteraction().messages.empty());
}

// The focus check goes into a copy that stands in the list for the project's test case.
TEST_F(ReplayCheckTest, ATransitionTestChecksTheFocusRightAfterItsTransition) {
    // Expected: the check follows the click step, and both its start and its destination are OK,
    // the window the transition leaves; the copy keeps the test case's unique id and its steps'
    // ids, while the original keeps three steps.
    CTestCase* testCase = ClickTest(1);
    TestCaseList list{testCase};
    ASSERT_EQ(Check(list), 1) << GetGlobalMessageBuffer();
    ASSERT_EQ(list.size(), 1u);
    const CTestCase* checked = list[0];
    EXPECT_EQ(Events(checked), (std::vector<std::string>{"Name: -", "OK: -", "Verify_Focus: Verify(Focus)", "Main: -"}));
    EXPECT_EQ(checked->GetSteps()[2]->GetStartWindow(), ok);
    EXPECT_EQ(checked->GetSteps()[2]->GetDestWindow(), ok);
    EXPECT_EQ(checked->GetUniqueId(), testCase->GetUniqueId());
    EXPECT_EQ(checked->GetSteps()[1]->GetId(), testCase->GetSteps()[1]->GetId());
    EXPECT_EQ(Events(testCase), (std::vector<std::string>{"Name: -", "OK: -", "Main: -"}));
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(ReplayCheckTest, NoFocusCheckAfterTheLastStepOrOnWindowsThatTakeNoFocus) {
    // A manual test case whose transition step is the last one has no step after it for a check to
    // go before, so its two steps stay.
    CTestCase* last = project.AddTestCase(1, kTestCaseManual, nullptr, ok, okClick);
    Step(last, name, dialog);
    Step(last, ok, mainWindow, okClick);
    TestCaseList lastList{last};
    ASSERT_EQ(Check(lastList), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(last->GetSteps().size(), 2u);

    // The button is made with CreateWindowOfType and not through AddWindow, so it is added to the
    // window list and to the dialog's children by hand.
    CWindowKav* java = Shown(CreateWindowOfType(kWndPushButton, {.id = "JavaButton", .guiId = 996}));
    app.GetWindowList().Add(java);
    dialog->AddChild(java);
    CWindowKav* captioned = Shown(project.AddWindow("Pane", dialog, kWndChild), 0, true);
    CWindowKav* menuBar = Shown(project.AddWindow("Menu", mainWindow, kWndMenu));
    CWindowKav* fileMenu = Shown(project.AddWindow("File", menuBar, kWndMenuItem));
    const std::pair<CWindowKav*, const char*> windows[] = {
        {mainWindow, "top-level"},
        {Shown(project.AddWindow("Tools", dialog, kWndToolBar)), "tool bar"},
        {Shown(project.AddWindow("Box_GRP", dialog, kWndGroupBox)), "group box"},
        {Shown(project.AddWindow("Label_TXT", dialog, kWndStaticText)), "static text"},
        {java, "Java"},
        {captioned, "caption"},
        {menuBar, "menu bar"},
        {fileMenu, "menu"},
        {Shown(project.AddWindow("Open", fileMenu, kWndMenuItem)), "menu item"},
    };
    // Each window gets its own transition back to the dialog and a three-step transition test; the
    // same pointer in the list shows that no copy was made, because no check was inserted.
    for (const auto& [window, what] : windows) {
        CTransitionKav* transition = project.AddTransition(window, std::string(what) + "_T");
        transition->SetDestWindow(dialog);
        CTestCase* testCase = project.AddTestCase(2, kTestCaseTransition, nullptr, window, transition);
        Step(testCase, name, dialog);
        Step(testCase, window, dialog, transition);
        Step(testCase, name, dialog);
        TestCaseList list{testCase};
        ASSERT_EQ(Check(list), 1) << what << ": " << GetGlobalMessageBuffer();
        EXPECT_EQ(list, TestCaseList{testCase}) << what << ": a test case left as it is is not copied";
        EXPECT_EQ(testCase->GetSteps().size(), 3u) << what;
    }
}

// The tools refuse a focus check on a menu item; a transition test of one stopped the whole run.
TEST_F(ReplayCheckTest, ATransitionTestOfAMenuItemLeavesEveryToolConvertingTheWholeProject) {
    // A transition test of a menu item, with its menu opened first, is followed by a test case of
    // another task, so a stopped run would leave out the "Later" package.
    CWindowKav* menuBar = Shown(project.AddWindow("Menu", mainWindow, kWndMenu));
    CWindowKav* fileMenu = Shown(project.AddWindow("File", menuBar, kWndMenuItem));
    fileMenu->SetCaption("&File");
    CWindowKav* open = Shown(project.AddWindow("Open", fileMenu, kWndMenuItem));
    open->SetCaption("&Open...");
    CTransitionKav* openClick = project.AddTransition(open, "Open_Click");
    openClick->SetDestWindow(dialog);
    CTestCase* testCase = project.AddTestCase(1, kTestCaseTransition, nullptr, open, openClick);
    AddEventStep(testCase, "File", fileMenu, "Click");
    AddEventStep(testCase, "Open", open, "Click")->SetTransition(openClick);
    AddEventStep(testCase, "Name", name, "Input(\"ann\")");
    AddTaskTestCase(project.AddTask("Later", root_), 1);

    for (const int format : {kFormatSilkTest, kFormatTestPartner, kFormatWinRunner, kFormatRanorex}) {
        GenerateTags(format);
        ConvertInBatch(format);
        // An empty list of texts means no message and no question for any format.
        EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{}) << "format " << format;
        std::vector<std::string> packages;
        for (const CTestScript* script : app.GetTestScripts()) packages.push_back(script->GetName());
        EXPECT_EQ(packages, (std::vector<std::string>{"Main", "Later"})) << "format " << format;
        // The messages are cleared so that the next format's check is judged by its own messages
        // only.
        TestInteraction().messages.clear();
    }
}

TEST_F(ReplayCheckTest, TestCasesToReplayNeedAStartWindow) {
    app.SetStartWindow(nullptr);
    // The kind also serves as the test case number; both kinds stop the check with 0 and a warning
    // instead of a question.
    for (int kind : {kTestCaseTransition, kTestCaseManual}) {
        CTestCase* testCase = project.AddTestCase(kind, kind, nullptr, ok, okClick);
        TestCaseList list{testCase};
        EXPECT_EQ(Check(list), 0);
        EXPECT_EQ(GetGlobalMessageBuffer(), "Please Specify a valid Start Window in the Application Editor! [W0493]");
    }
}

TEST_F(ReplayCheckTest, AStepNotPossibleAnyMoreIsConvertedOnlyWhenTheUserSaysSo) {
    CTestCase* kept = ClickTest(1, other);
    CTestCase* dropped = ClickTest(2, other);
    CTestCase* fine = ClickTest(3);
    // Answers are used in order: Yes for the first unreachable test case and No for the second;
    // "fine" raises no question, so exactly two are asked.
    TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::No};
    TestCaseList list{kept, dropped, fine};
    // A No drops only that test case and the check still returns 1; the kept copy also gets the
    // focus check, while the project's test case keeps its three steps.
    ASSERT_EQ(Check(list), 1) << GetGlobalMessageBuffer();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetNumber(), kept->GetNumber());
    EXPECT_EQ(list[1]->GetNumber(), fine->GetNumber());
    EXPECT_EQ(TestInteraction().Texts(), (std::vector<std::string>{kViolation, kViolation}));
    EXPECT_EQ(TestInteraction().messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(list[0]->GetSteps().size(), 4u) << "a test case kept gets its focus check too";
    EXPECT_EQ(kept->GetSteps().size(), 3u);

    TestInteraction().answers = {MessageAnswer::No};
    // When the only test case is dropped, the list ends up empty, yet the check still passes.
    TestCaseList alone{ClickTest(4, other)};
    ASSERT_EQ(Check(alone), 1);
    EXPECT_TRUE(alone.empty());
}

TEST_F(ReplayCheckTest, AWindowlessStepIsAnInvalidTestCase) {
    CTestCase* testCase = ClickTest(1);
    // A first step without a window stops the check with 0 before any question about the GUI
    // specification is asked.
    testCase->GetSteps()[0]->SetStartWindow(nullptr);
    TestCaseList list{testCase};
    EXPECT_EQ(Check(list), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "An invalid test case has been found!\nThis error can occur if you have changed the GUI specification "
              "after the test case has been generated.\nPlease generate all test cases again to solve the problem! "
              "[W0696]");
}

TEST_F(ReplayCheckTest, AWindowlessTransitionStepAfterAnAcceptedViolationStopsTheCheck) {
    CTestCase* testCase = ClickTest(1, other);
    // Even after the violation is accepted, a transition step without a window stops the check
    // with a warning of its own.
    testCase->GetSteps()[1]->SetStartWindow(nullptr);
    TestInteraction().answers = {MessageAnswer::Yes};
    TestCaseList list{testCase};
    EXPECT_EQ(Check(list), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Test Step without window encountered! [W0515]");
}

TEST_F(ReplayCheckTest, TheReplayLeavesTheTestCaseAsGenerated) {
    app.SetOutputFormat(7);
    // The transition is given an action with two arguments that name the input field and a value;
    // the replay must not write that value into the step's event, which stays as generated.
    CActionKav* set = okClick->GetActions().Add(FindPredefinedAction(GetActionCatalogue(), 2)->Clone(0));
    set->GetArguments()[0]->SetValue("#Name#");
    set->GetArguments()[1]->SetValue("\"x\"");
    CTestCase* testCase = ClickTest(1);
    testCase->GetSteps()[0]->SetEvent("Input(#Name#)");
    TestCaseList list{testCase};
    ASSERT_EQ(Check(list), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(Events(list[0]),
              (std::vector<std::string>{"Name: Input(#Name#)", "OK: -", "Verify_Focus: Verify(Focus)", "Main: -"}));
}

}  // namespace

// The tools whose converters run the replay check write the focus check from a copy: the
// project's test case keeps its steps, their texts and identifiers.
TEST_F(ReplayCheckTest, ConvertingLeavesTheProjectsTestCasesAsTheyAre) {
    // Each step gets an event so that a rewritten text in the project's test case would show.
    CTestCase* testCase = ClickTest(1);
    const char* events[] = {"Input(\"x\")", "Click", "Click"};
    for (size_t i = 0; i < 3; ++i) testCase->GetSteps()[i]->SetEvent(events[i]);
    std::vector<std::string> ids{testCase->GetUniqueId()};
    for (const CTestStep* step : testCase->GetSteps()) ids.push_back(step->GetId());
    // The snapshot holds the step pointers, so comparing it afterwards shows that no step object
    // was replaced or inserted.
    const std::vector<CTestStep*> steps = testCase->GetSteps().Snapshot();
    for (const int format : {kFormatSilkTest, kFormatTestPartner, kFormatWinRunner, kFormatRanorex}) {
        // Old scripts are deleted first, so each format is expected to write exactly one script
        // holding one test case.
        app.GetTestScripts().DeleteAll();
        ConvertInBatch(format);
        ASSERT_EQ(app.GetTestScripts().size(), 1u) << format << ": " << GetGlobalMessageBuffer();
        EXPECT_EQ(app.GetTestScripts()[0]->GetSumTC(), 1) << format;
        EXPECT_EQ(testCase->GetSteps().Snapshot(), steps) << format;
        EXPECT_EQ(Events(testCase), (std::vector<std::string>{"Name: Input(\"x\")", "OK: Click", "Main: Click"}))
            << format;
        // The unique id and the step ids are read again after each conversion and must equal those
        // taken before any format ran.
        std::vector<std::string> idsAfter{testCase->GetUniqueId()};
        for (const CTestStep* step : testCase->GetSteps()) idsAfter.push_back(step->GetId());
        EXPECT_EQ(idsAfter, ids) << format;
    }
}
