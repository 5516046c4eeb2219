// The frame's commands on the model, the editors, generation, imports and search, with doubles
// for the parts that later folders install.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/TaskStep.h"
#include "platform/Registry.h"
#include "shell/CommandIds.h"
#include "CommandFixture.h"

namespace {

using FrameCommandsTest = CommandFixture;

// What a double of generation or conversion was asked for.
struct RunRequest {
    // Each pointer stays null unless the double was given that argument; the convert double has no
    // transition argument, so it always leaves transition null.
    CWindowKav* window = nullptr;
    CTransitionKav* transition = nullptr;
    CTaskKav* task = nullptr;
};

}  // namespace

// Three imports: the open project's own file is refused before the importer runs, a failing import
// is rolled back, and a succeeding one leaves an undo step and is saved to disk.
TEST_F(FrameCommandsTest, ImportingTheOpenProjectIsRefusedAndAFailedImportIsTakenBack) {
    // Counts calls to the installed importer. The importer reads result only when it is called, so
    // setting result between commands changes how the next import ends.
    int imports = 0;
    int result = 1;
    // The double ignores its path and log. It changes the Age window's caption before returning,
    // so a failed run leaves a change that the frame must take back.
    frame_.Services().importers.importProjectData = [&](const std::string&, MessageLog&) {
        ++imports;
        // The merge had begun when it failed.
        Window("Age")->SetCaption("half imported");
        return result;
    };
    // path_ is the open project's own file, which is what the refusal below is about.
    TestInteraction().paths = {path_};
    // The command is enabled even though the refusal follows; the check against the open project
    // happens only after a path is chosen.
    ASSERT_TRUE(frame_.GetCommandState(command::kImportProjectData).enabled);
    frame_.OnCommand(command::kImportProjectData);
    EXPECT_EQ(Shown(), std::vector<std::string>{"You cannot import data from the same project! [W0146]"});
    EXPECT_EQ(MessageCaption(0), "Invalid Import Source");
    EXPECT_EQ(imports, 0);
    // The path was still asked for, with this title, before the import was refused.
    EXPECT_EQ(TestInteraction().pathRequests[0].title, "Import XML Project Data");
    // The folder is proposed the next time.
    EXPECT_EQ(ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "RecentPrjImport"),
              std::filesystem::path(path_).parent_path().string());

    // A second file with the sample's contents, written to the same folder but under another name,
    // so it is not the open project.
    const std::string other = folder_.Write("Other.xml", ScratchFolder::Read(kSample));
    // The project's text before the failing import, for checking that nothing of the half-done
    // merge remains.
    const std::string before = ProjectText();
    result = 0;
    TestInteraction().paths = {other};
    frame_.OnCommand(command::kImportProjectData);
    EXPECT_EQ(imports, 1);
    // The import ran inside the message log window, whose double records its title.
    EXPECT_EQ(window_.logTitles.back(), "Importing Project");
    // The caption set before the failure is gone again.
    EXPECT_EQ(ProjectText(), before);
    // The failed import left no undo step.
    EXPECT_FALSE(frame_.GetCommandState(command::kUndo).enabled);

    // A successful import is recorded and saved.
    result = 1;
    TestInteraction().paths = {other};
    frame_.OnCommand(command::kImportProjectData);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Import Project Data");
    EXPECT_EQ(Project().IsModified(), 0);
    // The saved file holds the caption the importer set, so the save came after the import's
    // changes.
    EXPECT_NE(ScratchFolder::Read(path_).find("half imported"), std::string::npos);
}

// Both repository imports ask for their file in the folder of the last one and run in the message
// log window; what they import is an undo step.
TEST_F(FrameCommandsTest, TheRepositoryImportsAskForTheirFileAndRunInTheMessageLog) {
    // Each importer double appends its tag and the path it was given, so the test sees which one
    // ran and with which file.
    std::vector<std::string> imported;
    frame_.Services().importers.importUftRepository = [&](const std::string& path, MessageLog&) {
        imported.push_back("uft " + path);
        return 1;
    };
    frame_.Services().importers.importRanorexRepository = [&](const std::string& path, MessageLog&) {
        imported.push_back("ranorex " + path);
        return 1;
    };
    // One row per repository command: which importer it should reach, the registry value holding
    // its last folder, and the file name, filter and titles it must show.
    const struct {
        int command;
        const char* importer;
        const char* recentValue;
        const char* defaultName;
        const char* filter;
        const char* title;
        const char* logTitle;
        const char* undoTip;
    } cases[] = {
        {command::kImportUftRepository, "uft", "RecentQTPImport", "MyRepository.tsr",
         "UFT Object Repository Files (*.tsr)|*.tsr|All files (*.*)|*.*||", "Import UFT Object Repository",
         "UFT Import Status", "Undo: Import UFT Repository"},
        {command::kImportRanorexRepository, "ranorex", "RecentRanorexImport", "MyRepository.rxrep",
         "Ranorex Object Repository Files (*.rxrep)|*.rxrep|All files (*.*)|*.*||", "Import Ranorex Object Repository",
         "Ranorex Import Status", "Undo: Import Ranorex Repository"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.importer);
        // An empty file named after the importer; only its path matters to the doubles.
        const std::string repository = folder_.Write(std::string("In.") + c.importer, "");
        // The folder the frame must store as the recent one once this file is imported.
        const std::string recent = std::filesystem::path(repository).parent_path().string();
        // Seeds the recent folder as /last, so the proposed path must be that folder joined with
        // the default name, for example /last/MyRepository.tsr.
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), c.recentValue, "/last", kRegistryText);
        // Cleared so that index 0 is this command's own request.
        TestInteraction().pathRequests.clear();
        TestInteraction().paths = {repository};
        imported.clear();
        ASSERT_TRUE(frame_.GetCommandState(c.command).enabled);
        EXPECT_TRUE(frame_.OnCommand(c.command));
        ASSERT_EQ(TestInteraction().pathRequests.size(), 1u);
        EXPECT_EQ(TestInteraction().pathRequests[0].title, c.title);
        EXPECT_EQ(TestInteraction().pathRequests[0].filter, c.filter);
        // The proposed path is the stored folder plus the row's default file name, not the path of
        // the repository chosen below.
        EXPECT_EQ(TestInteraction().pathRequests[0].initialPath, std::string("/last/") + c.defaultName);
        EXPECT_EQ(imported, std::vector<std::string>{std::string(c.importer) + " " + repository});
        EXPECT_EQ(window_.logTitles.back(), c.logTitle);
        EXPECT_EQ(frame_.GetUndoTip(), c.undoTip);
        // After the import the stored value is the chosen file's folder and no longer /last.
        EXPECT_EQ(ReadRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), c.recentValue), recent);
    }
}

// Both commands are whole in their importers: the frame only starts the one installed.
TEST_F(FrameCommandsTest, JavaGuiInfoAndXmiModelDataStartTheirInstalledImporters) {
    std::vector<std::string> started;
    frame_.Services().importers.javaGuiInfo = [&] { started.push_back("java"); };
    frame_.Services().importers.xmiModelData = [&] { started.push_back("xmi"); };
    // The undo tip before either command. It is still the same at the end, so the frame adds no
    // undo step for these importers.
    const std::string tip = frame_.GetUndoTip();
    const struct {
        int command;
        const char* importer;
    } cases[] = {{command::kImportJavaGui, "java"}, {command::kImportXmi, "xmi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.importer);
        started.clear();
        // Sent while a pick waits (a key or a stale menu), it is not given.
        frame_.Pick().mode = 1;
        // With the pick mode set, the command still reports itself handled, but the importer does
        // not start.
        EXPECT_TRUE(frame_.OnCommand(c.command));
        EXPECT_TRUE(started.empty());
        frame_.Pick().mode = 0;
        // With the mode back at 0, the same command starts the installed importer exactly once.
        EXPECT_TRUE(frame_.OnCommand(c.command));
        EXPECT_EQ(started, std::vector<std::string>{c.importer});
    }
    // Neither command asked for a path or showed a message; the importers do all of that
    // themselves.
    EXPECT_TRUE(TestInteraction().pathRequests.empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(frame_.GetUndoTip(), tip);
}

// Age has a parent and Error is not visible, so each is refused with its own message and the
// command is disabled in advance; Insurance passes.
TEST_F(FrameCommandsTest, OnlyAVisibleEnabledWindowWithoutParentBecomesTheStartWindow) {
    // Focus gives the page back, so its selection can be set in the same statement.
    Focus(windows_).selectedWindow = Window("Age");
    EXPECT_FALSE(frame_.GetCommandState(command::kSetStartWindow).enabled);
    // Called directly, past the disabled command, to see the reason the window is refused.
    frame_.SetAsStartWindow(Window("Age"));
    EXPECT_EQ(Shown(), std::vector<std::string>{"A Start Window cannot have a parent! [W0035]"});
    EXPECT_EQ(MessageCaption(0), "Invalid Start Window");
    windows_.selectedWindow = Window("Error");  // not visible
    EXPECT_FALSE(frame_.GetCommandState(command::kSetStartWindow).enabled);
    frame_.SetAsStartWindow(Window("Error"));
    EXPECT_EQ(Shown().back(), "A Start Window must be visible and enabled! [W0036]");
    // The refused window did not become the start window.
    EXPECT_NE(Project().GetStartWindow(), Window("Error"));

    // Cleared so that the recorded bold move starts from no window.
    Project().SetStartWindow(nullptr);
    windows_.selectedWindow = Window("Insurance");
    ASSERT_TRUE(frame_.GetCommandState(command::kSetStartWindow).enabled);
    frame_.OnCommand(command::kSetStartWindow);
    EXPECT_EQ(Project().GetStartWindow(), Window("Insurance"));
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Set Start Window");
    // The Windows page is told to move the bold mark from the old start, here none, to Insurance.
    EXPECT_EQ(windows_.boldMoves, (std::vector<std::pair<CWindowKav*, CWindowKav*>>{{nullptr, Window("Insurance")}}));
}

TEST_F(FrameCommandsTest, ViewTestCasesReportsNoneAndNoOtherAndListsSeveral) {
    // Records how many test cases each selection list was given.
    std::vector<std::size_t> listed;
    frame_.Services().run.selectTestCase = [&](CWindowKav*, CStepKav*, CTaskKav*,
                                              const std::vector<CTestCase*>& testCases) {
        listed.push_back(testCases.size());
    };
    CTaskKav* task = Task("CalculatePremiums");
    Focus(tasks_).selectedTask = task;
    frame_.OnCommand(command::kViewTestCases);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There are no test cases for this object! [I0016]"});
    EXPECT_EQ(MessageCaption(0), "No Test Cases");

    // With exactly one test case, the frame opens its view directly and offers no list: listed
    // stays empty until the second one is added.
    CTestCase* only = AddTestCase(task, 1);
    frame_.OnCommand(command::kViewTestCases);
    ASSERT_EQ(window_.opened.size(), 1u);
    EXPECT_EQ(window_.opened[0]->ShownObject(), only);
    // Asked again in that very test case's view.
    tasks_.focused = false;
    window_.activeView = window_.opened[0].get();
    frame_.OnCommand(command::kViewTestCases);
    EXPECT_EQ(Shown().back(), "There are no other test cases for this object! [I0017]");
    EXPECT_EQ(MessageCaption(1), "No other Test Cases");

    AddTestCase(task, 1);
    // The Tasks page is focused again, and its selected task is still the same task.
    Focus(tasks_);
    frame_.OnCommand(command::kViewTestCases);
    // Only the last call reached the list, and it was given both test cases.
    EXPECT_EQ(listed, std::vector<std::size_t>{2});
    // Across the whole test, the Tasks page took focus only once.
    EXPECT_EQ(tasks_.focusTaken, 1);
}

TEST_F(FrameCommandsTest, SearchReferencesMarksTheTasksCallingABlockEachOnce) {
    // A new building block is added to the project's tasks and under the root, so the search can
    // find it; no step calls it.
    auto* unused = new CTaskKav("Unused", kTaskBuildingBlock);
    unused->SetFile(Project().GetMainFile());
    Project().GetTasks().Add(unused);
    Project().GetRootTask()->AddChild(unused);
    Focus(tasks_).selectedTask = unused;
    ASSERT_TRUE(frame_.GetCommandState(command::kSearchReferences).enabled);
    frame_.OnCommand(command::kSearchReferences);
    EXPECT_EQ(Shown(), std::vector<std::string>{"This task is never used as a sub-task! [I0009]"});
    EXPECT_EQ(MessageCaption(0), "Nothing found");

    // A second call in the same task counts once.
    CTaskKav* premiums = Task("CalculatePremiums");
    // A second step in CalculatePremiums that also calls EnterClientAndCalculate, so that task now
    // calls the block twice.
    CTaskStep* again = premiums->GetSteps().Add(new CTaskStep("Again", "", "", "", "", "", nullptr, nullptr, 0, nullptr,
                                                              2, "", 1));
    again->SetSubTask(Task("EnterClientAndCalculate"));
    tasks_.selectedTask = Task("EnterClientAndCalculate");
    frame_.OnCommand(command::kSearchReferences);
    // Each calling task is marked once, in this order, even though CalculatePremiums calls the
    // block from two steps.
    EXPECT_EQ(tasks_.markedTasks,
              (std::vector<CTaskKav*>{premiums, Task("RefuseInvalidClients"), Task("CalculateOnePremium")}));
    // The frame brings the Tasks page forward to show the marks.
    EXPECT_EQ(window_.selectedPages.back(), WorkspacePageIndex::Tasks);

    // A plain task is not searched for.
    tasks_.selectedTask = premiums;
    EXPECT_FALSE(frame_.GetCommandState(command::kSearchReferences).enabled);
}

// The block is moved into a new folder while changes are unsaved. Once the warning is answered Ok,
// the project is saved and generation runs for the folder, not for the block.
TEST_F(FrameCommandsTest, GeneratingOnABuildingBlockGeneratesForItsTaskAfterSavingTheChanges) {
    std::vector<RunRequest> requests;
    frame_.Services().run.generateTestCases = [&](CWindowKav* window, CTransitionKav* transition, CTaskKav* task) {
        requests.push_back({window, transition, task});
    };
    // The new folder goes under the root, and the block becomes its child.
    auto* folder = new CTaskKav("Folder", kTaskFolder);
    folder->SetFile(Project().GetMainFile());
    Project().GetTasks().Add(folder);
    Project().GetRootTask()->AddChild(folder);
    CTaskKav* block = Task("EnterClientAndCalculate");
    folder->AddChild(block);
    // Marks the project changed, so the frame must warn before generating.
    frame_.SetModified("Create Folder");

    Focus(tasks_).selectedTask = block;
    // The answer to the save warning.
    TestInteraction().answers = {MessageAnswer::Ok};
    frame_.OnCommand(command::kGenerateTestCases);
    EXPECT_EQ(Shown(), std::vector<std::string>{"If you continue, all changes will be saved! [W0404]"});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].task, folder);
    // The changes, with the new folder, were written to the project file.
    EXPECT_NE(ScratchFolder::Read(path_).find("Name=\"Folder\""), std::string::npos);
    // The Tasks page refreshed all its items once.
    EXPECT_EQ(tasks_.allItemsUpdated, 1);

    // Cancelled: nothing runs. The root task stands for the whole project.
    frame_.SetModified("Edit Task Properties");
    TestInteraction().answers = {MessageAnswer::Cancel};
    frame_.OnCommand(command::kGenerateTestCases);
    EXPECT_EQ(requests.size(), 1u);
    // Cleared, so the next generation has no changes to warn about.
    Project().SetModified(0);
    tasks_.selectedTask = Project().GetRootTask();
    frame_.OnCommand(command::kGenerateTestCases);
    ASSERT_EQ(requests.size(), 2u);
    // For the root task, generation is asked for with a null task.
    EXPECT_EQ(requests[1].task, nullptr);
}

// Three selections: Age on the Windows page, the root task and a plain task. Then an installed
// missing-tags check refuses.
TEST_F(FrameCommandsTest, ConvertTakesTheCaptionedWindowOrTheTaskOfThePane) {
    std::vector<RunRequest> requests;
    frame_.Services().run.convertTestCases = [&](CWindowKav* window, CTaskKav* task) {
        requests.push_back({window, nullptr, task});
        return 1;
    };
    Focus(windows_).selectedWindow = Window("Age");
    frame_.OnCommand(command::kConvertTestCases);
    Focus(tasks_).selectedTask = Project().GetRootTask();
    frame_.OnCommand(command::kConvertTestCases);
    tasks_.selectedTask = Task("RefuseYoungClient");
    frame_.OnCommand(command::kConvertTestCases);
    ASSERT_EQ(requests.size(), 3u);
    // Age was selected, yet the conversion was given Insurance.
    EXPECT_EQ(requests[0].window, Window("Insurance"));
    // The root task gives neither a window nor a task.
    EXPECT_EQ(requests[1].window, nullptr);
    EXPECT_EQ(requests[1].task, nullptr);
    EXPECT_EQ(requests[2].task, Task("RefuseYoungClient"));

    // An installed check of missing tags may stop it.
    frame_.Services().editors.checkMissingTags = [](CWindowKav*, CTaskKav*) { return false; };
    // With the check returning false, no conversion is asked for.
    frame_.OnCommand(command::kConvertTestCases);
    EXPECT_EQ(requests.size(), 3u);
}

// A transition and a plain step reach the step editor, and a sub-task step reaches the sub-task
// editor. Once the output format is set to 14, the plain step reaches no editor and EditStep
// returns 0.
TEST_F(FrameCommandsTest, EachStepGetsTheEditorThatSuitsIt) {
    std::vector<std::string> opened;
    auto& editors = frame_.Services().editors;
    editors.editStep = [&](CStepKav&, bool, CTaskKav*) {
        opened.push_back("step");
        return 1;
    };
    editors.editSubtaskStep = [&](CTaskStep&, CTaskKav*) {
        opened.push_back("sub-task");
        return 1;
    };
    CTaskKav* premiums = Task("CalculatePremiums");
    // The flow view of CalculatePremiums is made active so the refreshes after each edit can be
    // counted.
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, premiums);
    // A transition goes to the step editor with no task.
    EXPECT_EQ(frame_.EditStep(Transition("Calculate", "Calculate"), false, nullptr), 1);
    // S_EachClient is the step that goes to the sub-task editor, second in the recorded order.
    EXPECT_EQ(frame_.EditStep(premiums->FindStepByID("S_EachClient"), false, premiums), 1);
    EXPECT_EQ(frame_.EditStep(premiums->FindStepByID("S_Close"), false, premiums), 1);
    // In an ESA project plain task steps are API steps, whose editor is not there.
    Project().SetOutputFormat(14);
    EXPECT_EQ(frame_.EditStep(premiums->FindStepByID("S_Close"), false, premiums), 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"step", "sub-task", "step"}));
    // Three refreshes for four calls: the call that returned 0 left the view unrefreshed.
    EXPECT_EQ(flow.refreshes, 3);

    // The flow view's double click reaches the editor with the view's task.
    Project().SetOutputFormat(2);
    CTaskKav* context = nullptr;
    // This replacement double records the task it is given and reports no change.
    editors.editStep = [&](CStepKav&, bool, CTaskKav* task) {
        context = task;
        return 0;
    };
    frame_.OnEditStepMessage(premiums->FindStepByID("S_Close"));
    // The message hands the editor the active flow view's task.
    EXPECT_EQ(context, premiums);
}

// Age gets a Limit attribute that a step's event names; the edit renames it to Minimum, and the
// event follows.
TEST_F(FrameCommandsTest, RenamedWindowAttributesAreRenamedWhereverTheyAreNamed) {
    CWindowKav* age = Window("Age");
    age->GetAttributes().Add(new CAttributeKav("Limit", 2, "18"));
    CTaskStep* step = Task("EnterClientAndCalculate")->FindStepByID("S_Age");
    // The event names the attribute as #Age:Limit#, the form the rename must find and rewrite.
    step->SetEvent("Input(#Age:Limit#)");
    std::string title;
    std::vector<int> kinds;
    frame_.Services().editors.editParameters = [&](OwningList<CAttributeKav>& list, int kind, bool readOnly,
                                                   const std::string& shownTitle) {
        title = shownTitle;
        kinds.push_back(kind);
        EXPECT_FALSE(readOnly);
        // Any other kind returns 0, so the global attributes call below changes nothing.
        if (kind != 2) return 0;
        // As the dialog leaves the edited copies.
        list[0]->SetNameAtOpen(list[0]->GetName());
        list[0]->SetName("Minimum");
        return 1;
    };
    Focus(windows_).selectedWindow = age;
    frame_.OnCommand(command::kAttributesEditor);
    EXPECT_EQ(title, "Attributes of Age");
    // The event now names the renamed attribute.
    EXPECT_EQ(step->GetEvent(), "Input(#Age:Minimum#)");
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Edit Attributes");

    // Without a window: the project's global attributes.
    windows_.focused = false;
    frame_.OnCommand(command::kAttributesEditor);
    EXPECT_EQ(title, "Global Attributes of Project Insurance");
    // The window's attributes were asked with kind 2 and the project's with kind 1, in that order.
    EXPECT_EQ(kinds, (std::vector<int>{2, 1}));
}

TEST_F(FrameCommandsTest, NewMenuAndNewMenuItemGrowAMenuUnderTheWindow) {
    CWindowKav* dialog = Window("Insurance");
    Focus(windows_).selectedWindow = dialog;
    // Creates a menu under the selected dialog, inserts it in the Windows page and opens it in a
    // menu view.
    frame_.OnCommand(command::kNewMenu);
    CWindowKav* menu = Window("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetType(), kWndMenu);
    EXPECT_EQ(menu->GetParent(), dialog);
    EXPECT_EQ(windows_.insertedWindows, std::vector<CWindowKav*>{menu});
    ASSERT_EQ(window_.opened.size(), 1u);
    EXPECT_EQ(window_.opened[0]->Kind(), PaneKind::MenuView);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Create Menu");

    // With the Windows page out of focus and the menu view active, new items go into that view's
    // menu.
    windows_.focused = false;
    window_.activeView = window_.opened[0].get();
    frame_.OnCommand(command::kNewMenuItem);
    frame_.OnCommand(command::kNewMenuItem);
    // The second goes under the first, which the view has selected.
    CWindowKav* first = Window("Item");
    // The second item gets a 1 appended to its name, since Item is already taken.
    CWindowKav* second = Window("Item1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetParent(), menu);
    EXPECT_EQ(second->GetType(), kWndMenuItem);
    EXPECT_EQ(second->GetParent(), first);
    // The view was told to select each new item, and the last one selected is the second item.
    EXPECT_EQ(window_.opened[0]->selectedWindows.back(), second);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Create Menu Item");

    // The menu editor finds the menu from the dialog that owns it.
    window_.activeView = nullptr;
    Focus(windows_).selectedWindow = Window("Age");
    EXPECT_TRUE(frame_.GetCommandState(command::kMenuEditor).enabled);
    frame_.OnCommand(command::kMenuEditor);
    // The menu view that is already open is activated.
    EXPECT_EQ(window_.opened[0]->activations, 1);
}

TEST_F(FrameCommandsTest, ChangingTheWindowTypeRebindsItsViewAndCancelChangesNothing) {
    // The double returns chosen; its first value, 99, leaves the project text unchanged.
    int chosen = 99;
    frame_.Services().editors.chooseWindowType = [&](CWindowKav&) { return chosen; };
    CWindowKav* age = Window("Age");
    FakeView& view = ActiveView(PaneKind::WindowView, age);
    const std::string before = ProjectText();
    frame_.OnCommand(command::kChangeWindowType);
    EXPECT_EQ(ProjectText(), before);

    // With a real type chosen, the window changes type and its view is rebound once.
    chosen = kWndComboBox;
    frame_.OnCommand(command::kChangeWindowType);
    EXPECT_EQ(Window("Age")->GetType(), kWndComboBox);
    EXPECT_EQ(view.rebinds, 1);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Change Window Type");
}

TEST_F(FrameCommandsTest, TheWindowEditorOpensTheWindowOfTheSelectedStepWithItsControlSelected) {
    CTaskKav* block = Task("EnterClientAndCalculate");
    FakeView& flow = ActiveView(PaneKind::TaskFlowView, block);
    // The selected step, S_Calculate, performs a transition of the Insurance window.
    flow.selectedSteps = {block->FindStepByID("S_Calculate")};
    frame_.OnCommand(command::kWindowEditor);
    ASSERT_EQ(window_.opened.size(), 1u);
    FakeView& opened = *window_.opened[0];
    EXPECT_EQ(opened.ShownObject(), Window("Insurance"));
    // The step performs a transition: that is what is selected.
    EXPECT_EQ(opened.selectedTransitions, std::vector<CTransitionKav*>{Transition("Calculate", "Calculate")});

    // On the project's item of the Windows page: an empty view for a new window.
    Focus(windows_).selectedFile = Project().GetMainFile();
    ASSERT_TRUE(frame_.GetCommandState(command::kWindowEditor).enabled);
    frame_.OnCommand(command::kWindowEditor);
    ASSERT_EQ(window_.opened.size(), 2u);
    // The second view shows no object.
    EXPECT_EQ(window_.opened[1]->ShownObject(), nullptr);
}

TEST_F(FrameCommandsTest, NewTaskLetsThePageMakeItAndOpensItsEditor) {
    CTaskKav* made = Task("RefuseYoungClient");
    // The page double makes no task of its own: for either command it hands back made, and the
    // task editor is then opened on it.
    tasks_.created = made;
    int edited = 0;
    frame_.Services().editors.editTask = [&](CTaskKav& task) {
        EXPECT_EQ(&task, made);
        ++edited;
        return 1;
    };
    Focus(tasks_).selectedTask = Project().GetRootTask();
    frame_.OnCommand(command::kNewFolder);
    frame_.OnCommand(command::kNewBuildingBlock);
    // One create per command, in command order, each with the type its command passes.
    EXPECT_EQ(tasks_.createdTypes, (std::vector<int>{2, 1}));
    EXPECT_EQ(edited, 2);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Edit Task Properties");
    // Outside "OldTaskMode" tasks go into folders only.
    tasks_.selectedTask = made;
    // With RefuseYoungClient selected, the new-task command is disabled.
    EXPECT_FALSE(frame_.GetCommandState(command::kNewTask).enabled);
}

TEST_F(FrameCommandsTest, TheRequirementsATaskEditorAddsOrDropsShowTheirCoverageAgain) {
    CTaskKav* task = Task("CalculatePremiums");
    ASSERT_EQ(task->GetRequirements().size(), 2u);
    CRequirement* premium = task->GetRequirements()[0];
    CRequirement* surcharge = task->GetRequirements()[1];
    CRequirement* ageRules = Task("RefuseInvalidClients")->GetRequirements().at(0);
    // Read when the editor returns, so setting it to 0 later makes the editor cancel.
    int result = 1;
    frame_.Services().editors.editTask = [&](CTaskKav& edited) {
        // The editor replaces the list: ageRules is added, premium dropped and surcharge kept.
        edited.GetRequirements() = {ageRules, surcharge};
        return result;
    };
    Focus(tasks_).selectedTask = task;
    frame_.OnCommand(command::kPropertiesEditor);
    // Added first, then dropped; the one kept shows as it did.
    EXPECT_EQ(requirements_.refreshed, (std::vector<const CRequirement*>{ageRules, premium}));
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Edit Task Properties");

    // A new task's editor gives it its first ones.
    CTaskKav* made = Task("RefuseYoungClient");
    // Emptied, so every requirement the editor gives counts as added.
    made->GetRequirements().clear();
    tasks_.created = made;
    tasks_.selectedTask = Project().GetRootTask();
    requirements_.refreshed.clear();
    frame_.OnCommand(command::kNewFolder);
    // Both requirements the editor gave the new task are shown again.
    EXPECT_EQ(requirements_.refreshed, (std::vector<const CRequirement*>{ageRules, surcharge}));

    // Cancelled: nothing changed, nothing shown again.
    result = 0;
    requirements_.refreshed.clear();
    tasks_.selectedTask = task;
    frame_.OnCommand(command::kPropertiesEditor);
    // A cancelled edit leaves no requirement to show again, although the double still rewrote the
    // list.
    EXPECT_TRUE(requirements_.refreshed.empty());
}

TEST_F(FrameCommandsTest, UserDefinedStepFieldsReachEveryStep) {
    frame_.Services().editors.editParameters = [&](OwningList<CAttributeKav>& list, int kind, bool,
                                                   const std::string& title) {
        // The double checks it is called for kind 3 with this title, then adds a Tester field of
        // kind 4 to the list.
        EXPECT_EQ(kind, 3);
        EXPECT_EQ(title, "User-Defined Step Fields");
        list.Add(new CAttributeKav("Tester", 4, ""));
        return 1;
    };
    frame_.OnCommand(command::kUserDefinedFields);
    // A step of a task that was never edited directly now carries the new field.
    EXPECT_NE(Task("RefuseYoungClient")->FindStepByID("S_RefusedStart")->FindAttribute("Tester", false), nullptr);
    EXPECT_EQ(frame_.GetUndoTip(), "Undo: Edit User-Defined Step Fields");
}
