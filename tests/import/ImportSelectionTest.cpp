/*
 * Tests of the import selection dialog built on the ImportTest fixture: each test builds objects
 * in the open project and in the other project, writes settings, opens the dialog through Open or
 * Select and checks item states, texts, colours, options and what is left in the other project
 * after OK. In the states seen here 1 is an unchecked box, 2 a checked one and 4 an automatic
 * check made because a checked task uses the object. Some tests run on RunOnSmallStack so that a
 * walk using one call per level of a chain would run out of stack.
 */
#include <gtest/gtest.h>

#include "ImportFixture.h"
#include "SmallStack.h"
#include "platform/MessageBuffer.h"

namespace {

using Dlg = CProjectDataImportDlg;
using Tabs = CProjectDataImportTabCtrl;

// With no saved settings the new task, requirement, window and data set start checked (2), while
// the changed copy of an existing task starts unchecked (1).
TEST_F(ImportTest, AFirstImportChecksEveryNewItemAndRemembersTheOptionsOnOk) {
    CTaskKav* kept = project.AddTask("Kept", openRoot);
    CTaskKav* changed = OtherCopy(*kept);
    changed->SetDescription("changed");
    CTaskKav* fresh = OtherTask("Fresh");
    CRequirement* requirement = OtherRequirement("R1");
    CWindowKav* window = OtherWindow("Main");
    CDataSet* dataSet = OtherDataSet("Data");

    const bool confirmed = Select([&](Dlg& dlg) {
        const Dlg::Options& options = dlg.GetOptions();
        EXPECT_EQ(State(fresh), 2);
        EXPECT_EQ(State(changed), 1);
        for (const CKavroObj* object : std::initializer_list<const CKavroObj*>{requirement, window, dataSet})
            EXPECT_EQ(State(object), 2);
        // Each option is 0 or 1 here, so a sum of 3 means all three are on and a sum of 0 means
        // all are off.
        EXPECT_EQ(options.autoselectBlocks + options.autoselectRequirements + options.autoselectWindows, 3);
        EXPECT_EQ(options.importAttributes + options.importConditions + options.importStepFields, 3);
        EXPECT_EQ(options.requirementRule + options.dataSetRule + options.otherElementsRule, 0);
        EXPECT_EQ(dlg.GetTabs().GetShownPage(), Tabs::kTasks);
        // The button offers to deselect because new items are already checked; the changed-items
        // button offers to select for the opposite reason.
        EXPECT_EQ(dlg.GetSelectNewText(), "Deselect all New Items");
        EXPECT_EQ(dlg.GetSelectChangedText(), "Select all Changed Items");
        // No master files are set, so the sync control stays hidden.
        EXPECT_FALSE(dlg.IsControlShown(Dlg::kIdSyncMasters));
        EXPECT_TRUE(dlg.IsControlShown(Dlg::kIdAutoselectGroup));
        EXPECT_FALSE(dlg.IsControlShown(Dlg::kIdDuplicatesGroup));
        return true;
    });
    EXPECT_TRUE(confirmed);
    // On OK the options are written as settings, "1" for on and "0" for off.
    EXPECT_EQ(Setting("Import_Select_New_Tasks"), "1");
    EXPECT_EQ(Setting("Import_Select_Dup_Tasks"), "0");
    EXPECT_EQ(Setting("Import_DupReqID"), "0");
    EXPECT_EQ(Setting("Import_SyncMaster"), "0");
    // The unchecked duplicate left the other project.
    EXPECT_EQ(other->GetTasks().size(), 1u);
    EXPECT_EQ(other->GetTasks()[0], fresh);
}

// A callback returning false cancels: no setting is written, so the read gives an empty text, and
// both tasks of the other project remain.
TEST_F(ImportTest, CancelWritesNothingAndDeletesNothing) {
    OtherTask("Fresh");
    EXPECT_FALSE(Select([](Dlg&) { return false; }));
    EXPECT_EQ(Setting("Import_Select_New_Tasks"), "");
    EXPECT_EQ(other->GetTasks().size(), 2u);
}

// "x" and "yes" both read as off; only "1" turns an option on, as the window setting and the
// requirement rule show.
TEST_F(ImportTest, OnlyExactSettingTextsSwitchAnOptionOn) {
    SetSetting("Import_Select_New_Tasks", "x");
    SetSetting("Import_Select_Dup_Reqs", "yes");
    SetSetting("Import_Select_Dup_Wnds", "1");
    SetSetting("Import_DupReqID", "1");
    Open();
    const Dlg::Options& options = dialog->GetOptions();
    EXPECT_EQ(options.newState[Tabs::kTasks], 0);
    EXPECT_EQ(options.changedState[Tabs::kRequirements], 0);
    EXPECT_EQ(options.changedState[Tabs::kWindows], 1);
    EXPECT_EQ(options.requirementRule, 1);
    EXPECT_EQ(dialog->GetSelectNewText(), "Select all New Items");
}

TEST_F(ImportTest, MasterSyncIsOfferedOnlyForTwoDifferentMasters) {
    struct Case {
        const char* openMaster;
        const char* otherMaster;
        bool offered;
    };
    // The third case differs only in letter case, so paths are compared ignoring case, and a
    // master on just one side counts as no pair.
    const Case cases[] = {{"", "", false},
                          {"/m/A.xml", "", false},
                          {"/m/A.xml", "/M/a.XML", false},
                          {"/m/A.xml", "/m/B.xml", true}};
    SetSetting("Import_SyncMaster", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.openMaster) + " / " + c.otherMaster);
        // Both CFileKav objects live only for one loop pass, so the dialog is reset before they go
        // out of scope.
        CFileKav openMaster("M", "", c.openMaster), otherMaster("M", "", c.otherMaster);
        app.SetMasterFile(*c.openMaster ? &openMaster : nullptr);
        other->SetMasterFile(*c.otherMaster ? &otherMaster : nullptr);
        Open();
        EXPECT_EQ(dialog->IsControlShown(Dlg::kIdSyncMasters), c.offered);
        // The saved setting is "1", yet the option is on only where the control is offered.
        EXPECT_EQ(dialog->GetOptions().syncMasters, c.offered ? 1 : 0);
        dialog.reset();
    }
    // Clears the pointers to the loop's destroyed CFileKav objects.
    app.SetMasterFile(nullptr);
    other->SetMasterFile(nullptr);
}

TEST_F(ImportTest, ItemsShowWhetherTheyAreNewChangedRenamedOrMoved) {
    using Look = ImportItemLook;
    // PA and PB exist in both projects under shared IDs; "Old" below PA in the open project
    // reappears as "New" below PB in the other under the same ID, so it was renamed and moved.
    CRequirement* parentA = project.AddRequirement("PA");
    CRequirement* parentB = project.AddRequirement("PB");
    CRequirement* moved = project.AddRequirement("Old", parentA);
    moved->SetTitle("Title");
    CRequirement* otherA = OtherRequirement("PA");
    otherA->SetUniqueId(parentA->GetUniqueId());
    CRequirement* otherB = OtherRequirement("PB");
    otherB->SetUniqueId(parentB->GetUniqueId());
    CRequirement* movedCopy = OtherRequirement("New", otherB);
    movedCopy->SetUniqueId(moved->GetUniqueId());
    movedCopy->SetTitle("Title");
    CRequirement* fresh = OtherRequirement("R1");
    fresh->SetTitle("Title");
    // The open window OK and the other OKButton share an internal ID, so the window was renamed in
    // its place.
    CWindowKav* window = project.AddWindow("OK");
    CWindowKav* renamed = OtherWindow("OKButton");
    renamed->SetInternalID(window->GetInternalID());
    Open();

    struct Case {
        const char* name;
        const CKavroObj* object;
        std::string text;
        int state;
        Look::Colour colour;
        int style;
    };
    // Text forms: "name - title" for a new item, "new <= old" for an imported change, "old => new"
    // for the open side of a move, which has state 0 (no box) and is grey italic; 1 + 1 is the
    // checked state 2.
    const Case cases[] = {
        {"new", fresh, "R1 - Title", 1 + 1, {5, 130, 10}, Look::kBold},
        {"renamed in place", renamed, "OKButton <= OK", 1, {255, 0, 0}, Look::kBold},
        {"moved, imported", movedCopy, "New <= Old", 1, {255, 0, 0}, Look::kBoldItalic},
        {"moved, open", moved, "Old => New", 0, {100, 100, 100}, Look::kItalic},
        {"unchanged with a moved child", otherB, "PB", 1, {0, 0, 255}, Look::kBold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CImportTreeItem& item = ItemOf(c.object);
        EXPECT_TRUE(item.inTree);
        EXPECT_EQ(item.displayText, c.text);
        EXPECT_EQ(item.look.checkState, c.state);
        EXPECT_EQ(item.look.textColour, c.colour);
        EXPECT_EQ(item.look.fontStyle, c.style);
    }
    // A duplicate in place stands for the open project's object, which the tree leaves out.
    EXPECT_FALSE(ItemOf(window).inTree);
    // Each page root shows the project's name and starts unchecked.
    for (CImportTreeItem* root : {dialog->GetRequirementRoot(), dialog->GetWindowRoot(), dialog->GetTestDataRoot()}) {
        EXPECT_EQ(root->displayText, "Project Proj");
        EXPECT_EQ(root->look.checkState, 1);
    }
}

// Kept exists in both projects; the new NewFolder, NewTask and Deep hang below its copy, and with
// both settings at "0" every item starts unchecked.
TEST_F(ImportTest, ChecksFollowTheRootNewAncestorsAndSubtrees) {
    CTaskKav* kept = project.AddTask("Kept", openRoot, kTaskFolder);
    CTaskKav* keptCopy = OtherCopy(*kept);
    CTaskKav* newFolder = OtherTask("NewFolder", keptCopy, kTaskFolder);
    CTaskKav* newTask = OtherTask("NewTask", newFolder);
    CTaskKav* deep = OtherTask("Deep", newTask);
    SetSetting("Import_Select_New_Tasks", "0");
    SetSetting("Import_Autoselect_BB", "0");
    Open();
    CImportSelectPage& page = dialog->GetTabs().tasks;
    EXPECT_EQ(State(newTask), 1);

    // Checking NewTask checks its whole subtree and its new ancestors, but not keptCopy, which has
    // a counterpart in the open project.
    page.OnCheckBoxClicked(ItemOf(newTask));
    EXPECT_EQ(State(newTask), 2);
    EXPECT_EQ(State(deep), 2);
    EXPECT_EQ(State(newFolder), 2) << "a new ancestor";
    EXPECT_EQ(State(keptCopy), 1) << "an ancestor with a counterpart";

    // Unchecking NewFolder unchecks NewTask and Deep below it too.
    page.OnCheckBoxClicked(ItemOf(newFolder));
    for (const CTaskKav* task : {newFolder, newTask, deep}) EXPECT_EQ(State(task), 1);

    // The root toggles every task: the first click checks them all, the second unchecks them all.
    page.OnCheckBoxClicked(*dialog->GetTaskRoot());
    for (const CTaskKav* task : {keptCopy, newFolder, newTask, deep}) EXPECT_EQ(State(task), 2);
    page.OnCheckBoxClicked(*dialog->GetTaskRoot());
    for (const CTaskKav* task : {keptCopy, newFolder, newTask, deep}) EXPECT_EQ(State(task), 1);

    // "Select all New Items" reaches new items below unchanged ones and leaves the root's box.
    dialog->OnSelectNewItems();
    for (const CTaskKav* task : {newFolder, newTask, deep}) EXPECT_EQ(State(task), 2);
    EXPECT_EQ(State(keptCopy), 1);
    EXPECT_EQ(dialog->GetTaskRoot()->look.checkState, 1);
}

// T calls Block, Block calls Inner, and Inner and Partner call each other; T also references R1
// and has a step with a start and a destination window.
TEST_F(ImportTest, CheckingATaskSelectsWhatItUses) {
    CTaskKav* block = OtherTask("Block", nullptr, kTaskBuildingBlock);
    CTaskKav* inner = OtherTask("Inner", nullptr, kTaskBuildingBlock);
    CTaskKav* partner = OtherTask("Partner", nullptr, kTaskBuildingBlock);
    CTaskKav* task = OtherTask("T");
    auto call = [](CTaskKav* caller, const CTaskKav* called) {
        CTaskStep* step = AddStep(*caller);
        step->SetSubTaskId(called->GetID());
        return step;
    };
    call(task, block);
    call(block, inner);
    call(inner, partner);
    call(partner, inner);  // blocks calling each other end the walk
    CRequirement* requirement = OtherRequirement("R1");
    task->GetRequirementIds().push_back(requirement->GetUniqueId());
    CWindowKav* start = OtherWindow("Start");
    CWindowKav* destination = OtherWindow("Dest");
    CTaskStep* step = AddStep(*task);
    step->SetStartWndId(start->GetInternalID());
    step->SetDestWndId(destination->GetInternalID());
    for (const char* setting : {"Import_Select_New_Tasks", "Import_Select_New_Reqs", "Import_Select_New_Wnds"})
        SetSetting(setting, "0");
    Open();
    EXPECT_EQ(State(block), 1);

    // Checking T checks automatically everything it reaches: each block through the chain of
    // calls, its requirement and both windows of its step.
    dialog->GetTabs().tasks.OnCheckBoxClicked(ItemOf(task));
    EXPECT_EQ(State(block), 4);
    EXPECT_EQ(State(inner), 4);
    EXPECT_EQ(State(partner), 4);
    EXPECT_EQ(State(requirement), 4);
    EXPECT_EQ(State(start), 4);
    EXPECT_EQ(State(destination), 4);

    // Unchecking T clears only T; the objects checked on its account stay checked.
    dialog->GetTabs().tasks.OnCheckBoxClicked(ItemOf(task));
    EXPECT_EQ(State(task), 1);
    EXPECT_EQ(State(block), 2) << "an automatic check stays, shown as an ordinary one";
    EXPECT_EQ(State(requirement), 2);
}

// Two steps of T call Block with an S_TestObject attribute naming a window; only the step named
// G_GUI_Login leads to its window, so Other stays unchecked.
TEST_F(ImportTest, AGuiBlockCallOfAnEsaProjectSelectsTheWindowOfItsTestObject) {
    other->SetOutputFormat(3);
    CTaskKav* block = OtherTask("Block", nullptr, kTaskBuildingBlock);
    CTaskKav* task = OtherTask("T");
    CWindowKav* login = OtherWindow("Login");
    CWindowKav* other2 = OtherWindow("Other");
    for (auto [name, window] : {std::pair{"G_GUI_Login", login}, std::pair{"GUI_Login", other2}}) {
        CTaskStep* step = AddStep(*task, name);
        step->SetSubTaskId(block->GetID());
        step->GetAttributes().Add(new CAttributeKav("S_TestObject", 2, window->GetInternalID()));
    }
    SetSetting("Import_Select_New_Wnds", "0");
    SetSetting("Import_Select_New_Tasks", "0");
    Open();
    dialog->GetTabs().tasks.OnCheckBoxClicked(ItemOf(task));
    EXPECT_EQ(State(login), 4);
    EXPECT_EQ(State(other2), 1);
}

// The open R1 and the imported r1 have different XML IDs, so the default rule pairs nothing.
TEST_F(ImportTest, TheRequirementRuleDecidesWhatIsADuplicate) {
    project.AddRequirement("R1");
    CRequirement* imported = OtherRequirement("r1");  // another XML ID
    Open();
    EXPECT_EQ(ItemOf(imported).counterpart, nullptr);

    // Switching the rule to user IDs pairs the two requirements at once.
    dialog->OnRequirementRule(Dlg::kIdRequirementsByUserId);
    EXPECT_NE(ItemOf(imported).counterpart, nullptr);

    // The setting "1" gives the same rule when the dialog opens.
    SetSetting("Import_DupReqID", "1");
    Open();
    EXPECT_NE(ItemOf(imported).counterpart, nullptr);
}

// The duplicate of Lib lives in the open project's read-only library, so the copy and everything
// below it is left out of the tree.
TEST_F(ImportTest, AnObjectWhoseDuplicateIsReadOnlyIsNotOfferedNorAnythingBelowIt) {
    CWindowKav* library = project.AddWindow("Lib", nullptr, kWndMain, project.Lib());
    project.Lib()->SetReadOnly(true);
    CWindowKav* copy = OtherWindow("Lib");
    copy->SetInternalID(library->GetInternalID());
    CWindowKav* below = OtherWindow("Below", copy);
    CWindowKav* fresh = OtherWindow("Fresh");
    Open();
    // "Below" gets no import item at all.
    EXPECT_EQ(below->GetImportItem(), nullptr);
    // On OK only the fresh window stays in the other project; the copy and the window below it are
    // gone.
    dialog->OnOK();
    const auto left = other->GetWindowList().Snapshot();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], fresh);
}

// A requirement naming an unknown file gives one error message with an error icon and leaves the
// requirements page empty, while the task page still works and its new task stays checked.
TEST_F(ImportTest, ARequirementOfAnUnknownFileStopsItsPageOnly) {
    OtherRequirement("R1")->SetFileId("nowhere");
    CTaskKav* task = OtherTask("T");
    Open();
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"Fatal Error: CKavroObj missing dapiFileID! [F0137]"});
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(dialog->GetRequirementRoot()->inTree);
    EXPECT_EQ(State(task), 2);
}

// A checked child of an unchecked window or task survives its parent's deletion on OK.
TEST_F(ImportTest, ACheckedChildOutlivesItsUncheckedParent) {
    // Parent and child exist in both projects under shared IDs, and only the child changed; with
    // duplicate windows unselected and block autoselect off, neither parent is checked.
    CWindowKav* openParent = project.AddWindow("Parent");
    CWindowKav* openChild = project.AddWindow("Child", openParent);
    CWindowKav* parent = OtherWindow("Parent");
    parent->SetInternalID(openParent->GetInternalID());
    CWindowKav* child = OtherWindow("Child", parent);
    child->SetInternalID(openChild->GetInternalID());
    child->SetCaption("changed");
    parent->AddChild(child);
    CTaskKav* openTask = project.AddTask("Parent", openRoot, kTaskFolder);
    CTaskKav* parentTask = OtherCopy(*openTask);
    CTaskKav* childTask = OtherCopy(*project.AddTask("Child", openTask), parentTask);
    childTask->SetDescription("changed");
    parentTask->AddChild(childTask);
    SetSetting("Import_Select_Dup_Wnds", "0");
    SetSetting("Import_Autoselect_BB", "0");
    Open();
    dialog->GetTabs().windows.OnCheckBoxClicked(ItemOf(child));
    dialog->GetTabs().tasks.OnCheckBoxClicked(ItemOf(childTask));
    EXPECT_EQ(State(parentTask), 1);
    // On OK the unchecked parents are deleted while the checked children stay.
    dialog->OnOK();
    const auto left = other->GetWindowList().Snapshot();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], child);
    // The kept child has no parent object, but its parent ID still names the open project's
    // parent, where it can be placed.
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(child->GetParentID(), openParent->GetInternalID());
    ASSERT_EQ(other->GetTasks().size(), 1u);
    EXPECT_EQ(other->GetTasks()[0], childTask);
    EXPECT_EQ(childTask->GetParent(), nullptr);
    EXPECT_EQ(childTask->GetParentId(), openTask->GetID());
}

// Chains far deeper than a walk with a call per level could follow on the small stack: a
// requirement below each requirement in both projects, and tasks each calling the next.
TEST_F(ImportTest, ChainsOfAnyDepthAreShownAndChecked) {
    // Requirements chained 10000 deep in the other project, 10000 open requirements, and 10000
    // tasks each calling the next.
    constexpr int kDepth = 10000;
    std::vector<CRequirement*> imported, opened;
    std::vector<CTaskKav*> calls;
    for (int i = 0; i < kDepth; ++i) {
        const std::string n = std::to_string(i);
        // Each imported requirement after the first goes below the one before.
        imported.push_back(OtherRequirement("R" + n, i ? imported.back() : nullptr));
        opened.push_back(project.AddRequirement("O" + n));
        calls.push_back(OtherTask("T" + n));
        if (i) AddStep(*calls[i - 1])->SetSubTaskId(calls.back()->GetID());
    }
    // Linked from below, where no link walks up a chain.
    for (int i = kDepth - 1; i > 0; --i) opened[i - 1]->AddChild(opened[i]);
    for (const char* setting : {"Import_Select_New_Reqs", "Import_Select_New_Tasks"}) SetSetting(setting, "0");
    // The dialog is opened, used and destroyed on the small stack, so building, walking and
    // tearing down the deep tree are all covered.
    RunOnSmallStack([&] {
        Open();
        EXPECT_TRUE(ItemOf(opened.back()).inTree);
        EXPECT_EQ(State(imported.back()), 1);

        // Checking the deepest new requirement checks every new one above it.
        dialog->GetTabs().requirements.OnCheckBoxClicked(ItemOf(imported.back()));
        // Checking the deepest new requirement checks each new ancestor up to the top of the
        // chain.
        EXPECT_EQ(State(imported.front()), 2);
        dialog->GetTabs().requirements.OnCheckBoxClicked(ItemOf(imported.front()));
        EXPECT_EQ(State(imported.back()), 1) << "unchecking the top unchecks the whole chain";

        // Checking the first task follows its 9999 calls and checks the last task automatically.
        dialog->GetTabs().tasks.OnCheckBoxClicked(ItemOf(calls.front()));
        EXPECT_EQ(State(calls.back()), 4) << "the end of the chain of calls";
        dialog.reset();
    });
}

// A second object of an identifier that names the first as its parent names itself too: it is
// shown once, below the first, and the tree is complete.
TEST_F(ImportTest, AnObjectBelowItsTwinIsShownOnce) {
    // The twin shares the first requirement's unique ID and names it as its parent.
    CRequirement* first = OtherRequirement("R1");
    CRequirement* twin = OtherRequirement("R2", first);
    twin->SetUniqueId(first->GetUniqueId());
    Open();
    // The first item shows the twin as its only child, and the twin shows none, so the shared ID
    // forms no loop in the tree.
    EXPECT_EQ(CImportSelectPage::ShownChildren(ItemOf(first)), std::vector<CImportTreeItem*>{&ItemOf(twin)});
    EXPECT_TRUE(CImportSelectPage::ShownChildren(ItemOf(twin)).empty());
}

// With Shift the help context passed in comes back unchanged; without it the dialog gives its own
// context 304 + 0x20000 instead.
TEST_F(ImportTest, HelpShowsTheControlsTopicOnlyWithShift) {
    Open();
    dialog->OnHelpKey(true);
    EXPECT_EQ(dialog->GetHelpContext(5000), 5000);
    dialog->OnHelpKey(false);
    EXPECT_EQ(dialog->GetHelpContext(5000), 304 + 0x20000);
}

}  // namespace
