// The window table's lookups and its changes of a window as a whole: renaming, changing the
// type, deleting, redirecting.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

#include "model/TestStep.h"
#include "tests/import/SmallStack.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/Refusal.h"
#include "tests/support/TaskChain.h"
#include "tests/support/WindowBuilder.h"

namespace {

// Each TEST_F builds its own fixture object, so table always refers to the window list of that
// test's own app.
class WindowTableChanges : public ProjectTest {
protected:
    CWindowList& table = app.GetWindowList();

    // Builds a task step named S between the given windows, with the given event text, and hands
    // it to the task's step list. It returns the pointer Add gives back.
    CTaskStep* AddTaskStep(CTaskKav* task, CWindowKav* start, CWindowKav* dest, const std::string& event = {}) {
        return task->GetSteps().Add(new CTaskStep("S", event, "", "", "", "", start, dest, 0, nullptr, 2, "", 0));
    }
    // Builds a test step named S between the given windows for the given transition and adds it to
    // the test case's steps.
    CTestStep* AddTestStep(CTestCase* testCase, CWindowKav* start, CWindowKav* dest, CTransitionKav* transition) {
        return testCase->GetSteps().Add(
            new CTestStep("S", "", "", "", "", "", start, dest, 0, 2, "", nullptr, nullptr, transition, ""));
    }
    // Moves the table's one shared cursor from GetFirst to the end, so any walk in progress is
    // lost. The names come out in bucket order, not in order of entry.
    std::vector<std::string> Walk() {
        std::vector<std::string> names;
        for (CWindowKav* w = table.GetFirst(); w; w = table.GetNext()) names.push_back(w->GetName());
        return names;
    }
};

}  // namespace

TEST_F(WindowTableChanges, LookupsByIdWalkAndTabPageLookupsKeepTheCursor) {
    // Buckets: "a" 97 % 30 = 7, "b" 8, "c" 9.
    CWindowKav* a = project.AddWindow("a");
    CWindowKav* b = project.AddWindow("b");
    auto* c = static_cast<CTabControlKav*>(project.AddWindow("c", nullptr, kWndTabControl));
    CTabPage* page = c->GetPages().Add(new CTabPage("First", "A"));
    CTransitionKav* transition = project.AddTransition(b, "b_T1");

    EXPECT_EQ(table.FindByID(b->GetInternalID()), b);
    EXPECT_EQ(table.GetNext(), c);  // the lookup walked with the cursor
    EXPECT_EQ(table.FindByID("unknown"), nullptr);
    EXPECT_EQ(table.FindTransitionByID(transition->GetId()), transition);

    // GetFirst resets the cursor to a. The tab page search that follows must leave it there.
    EXPECT_EQ(table.GetFirst(), a);
    CTabControlKav* found = nullptr;
    // The page was created with the page window id A, and the lowercase a still finds it. The tab
    // control holding the page is returned through found.
    EXPECT_EQ(table.FindTabPage("a", found), page);
    EXPECT_EQ(found, c);
    EXPECT_EQ(table.GetNext(), b);  // restored
    // When no page matches, found is set back to nullptr even though it held c from the call
    // before.
    EXPECT_EQ(table.FindTabPage("b", found), nullptr);
    EXPECT_EQ(found, nullptr);

    // The snapshot follows the buckets: a in 7, b in 8, c in 9.
    EXPECT_EQ(table.Snapshot(), (std::vector<CWindowKav*>{a, b, c}));
    // a is taken, so the first free name is a with the suffix 1.
    EXPECT_EQ(table.MakeUniqueName("a"), "a1");
}

// The walk goes bucket by bucket, each in the order of entry, through any run of entries, renames
// and removals (first, middle or last of a bucket, the one the walk stands on, a bucket's only
// one); a walk that stands on a window leaving goes on behind it.
TEST_F(WindowTableChanges, TheWalkKeepsEachBucketInOrderOfEntryThroughEveryChange) {
    // A model of the table: one vector per bucket, each in order of entry. The walk the table
    // should give is these buckets joined in index order.
    std::array<std::vector<CWindowKav*>, CWindowList::kBucketCount> buckets;
    const auto expectedWalk = [&] {
        std::vector<CWindowKav*> walk;
        for (const auto& bucket : buckets) walk.insert(walk.end(), bucket.begin(), bucket.end());
        return walk;
    };
    // Must run before a rename, because it finds the bucket by hashing the window's current name.
    const auto leave = [&](CWindowKav* window) { std::erase(buckets[CWindowList::HashName(window->GetName())], window); };
    // Remove takes a window out of the table without freeing it. Each removed window is owned here
    // and freed when the test ends.
    std::vector<std::unique_ptr<CWindowKav>> removed;
    // The fixed seed makes all 600 rounds repeatable.
    std::mt19937 random(11);
    for (int round = 0; round < 600; ++round) {
        const std::vector<CWindowKav*> walk = expectedWalk();
        // The round number at the end keeps each name unique, while round % 90 varies the name's
        // start and so its bucket. Round 95, for example, gives w5_95.
        const std::string fresh = "w" + std::to_string(round % 90) + "_" + std::to_string(round);
        // Below four windows only additions happen, so a rename always has a window to pick and a
        // removal always has one before it.
        const int action = walk.size() < 4 ? 0 : static_cast<int>(random() % 3);
        if (action == 0) {
            CWindowKav* window = project.AddWindow(fresh);
            buckets[CWindowList::HashName(fresh)].push_back(window);
        } else if (action == 1) {
            CWindowKav* window = walk[random() % walk.size()];
            leave(window);
            ASSERT_TRUE(table.RenameWindow(window, fresh));
            buckets[CWindowList::HashName(fresh)].push_back(window);
        } else {
            // at lies between 1 and size - 1, so walk[at - 1] exists. With 4 windows, at is 1, 2
            // or 3.
            const std::size_t at = 1 + random() % (walk.size() - 1);
            // This works only because a name lookup moves the same cursor as GetFirst and GetNext.
            ASSERT_EQ(table.FindByName(walk[at - 1]->GetName(), nullptr), walk[at - 1]);  // the walk stands on walk[at]
            leave(walk[at]);
            ASSERT_TRUE(table.Remove(walk[at]));
            removed.emplace_back(walk[at]);
            std::vector<CWindowKav*> rest;
            // After the removal, the walk must go on with exactly what follows walk[at] in the new
            // order. For example, with walk a, b, c, d and at = 2, c is removed and only d
            // follows.
            for (CWindowKav* window = table.GetNext(); window; window = table.GetNext()) rest.push_back(window);
            const std::vector<CWindowKav*> after = expectedWalk();
            ASSERT_EQ(rest, std::vector<CWindowKav*>(after.begin() + static_cast<std::ptrdiff_t>(at), after.end()));
        }
        const std::vector<CWindowKav*> expected = expectedWalk();
        // After each round, the snapshot, a fresh walk and the count must all match the model; the
        // round number is printed on failure.
        ASSERT_EQ(table.Snapshot(), expected) << round;
        std::vector<CWindowKav*> walked;
        for (CWindowKav* window = table.GetFirst(); window; window = table.GetNext()) walked.push_back(window);
        ASSERT_EQ(walked, expected) << round;
        ASSERT_EQ(table.GetCount(), expected.size());
    }
}

// Passes take snapshots between changes: each one shows the table as it then stands.
TEST_F(WindowTableChanges, EachSnapshotFollowsTheChangesBeforeIt) {
    // Buckets: "a" 97 % 30 = 7, "b" 8, "c" 9, "d" 10.
    CWindowKav* b = project.AddWindow("b");
    CWindowKav* c = project.AddWindow("c");
    EXPECT_EQ(table.Snapshot(), (std::vector<CWindowKav*>{b, c}));
    CWindowKav* a = project.AddWindow("a");
    // a is added last but lands in bucket 7, before b and c.
    EXPECT_EQ(table.Snapshot(), (std::vector<CWindowKav*>{a, b, c}));
    ASSERT_TRUE(table.RenameWindow(a, "d"));
    // Renamed d, the window moves to bucket 10, after c.
    EXPECT_EQ(table.Snapshot(), (std::vector<CWindowKav*>{b, c, a}));
    ASSERT_TRUE(table.Remove(b));
    EXPECT_EQ(table.Snapshot(), (std::vector<CWindowKav*>{c, a}));
    // AddUnchecked puts b back into bucket 8, before c.
    table.AddUnchecked(b);
    EXPECT_EQ(table.Snapshot(), (std::vector<CWindowKav*>{b, c, a}));
    // RemoveAll empties the table but leaves the windows alive, since they are added again below.
    table.RemoveAll();
    EXPECT_TRUE(table.Snapshot().empty());
    // They are added in the order a, b, c, but the walk follows the buckets. a now carries the
    // name d and comes last.
    for (CWindowKav* window : {a, b, c}) table.AddUnchecked(window);
    EXPECT_EQ(table.Snapshot(), (std::vector<CWindowKav*>{b, c, a}));
    table.DeleteAll();
    EXPECT_TRUE(table.Snapshot().empty());
}

TEST_F(WindowTableChanges, UniqueNamesCountOnlyTheMainFile) {
    project.AddWindow("B");
    project.AddWindow("B1");
    project.AddWindow("B2", nullptr, kWndMain, project.Lib());
    // B and B1 are taken in the main file. B2 exists only in the library and does not count, so
    // the answer is B2.
    EXPECT_EQ(table.MakeUniqueName("B"), "B2");
    EXPECT_EQ(table.MakeUniqueName("C"), "C");
}

// The button is a child of Main and also an entry in the table. A count of 3 rather than 4 shows
// its transition is not counted twice.
TEST_F(WindowTableChanges, TransitionsAreCountedOnceFromTheTopWindows) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* button = project.AddWindow("OK", main, kWndPushButton);
    CWindowKav* other = project.AddWindow("Other");
    project.AddTransition(button, "T1");
    project.AddTransition(main, "T2");
    project.AddTransition(other, "T3");
    EXPECT_EQ(table.CountAllTransitions(), 3);
}

TEST_F(WindowTableChanges, FittingGrowsTheAncestorsWhileTheChildSticksOut) {
    CWindowKav* dialog = AddControl(project, "Dlg", kWndDialogBox, nullptr, {100, 100, 300, 200});
    CWindowKav* group = AddControl(project, "Grp", kWndGroupBox, dialog, {10, 10, 110, 60});
    CWindowKav* button = AddControl(project, "OK", kWndPushButton, group, {20, 20, 150, 80});
    // The button's rectangle is given relative to the group. The group grows to width 150 and
    // height 80, matching the button's right and bottom edges, which gives 10 + 150 = 160 and 10 +
    // 80 = 90.
    CWindowList::FitParents(button);
    EXPECT_EQ(group->GetRect(), (WindowRect{10, 10, 160, 90}));
    EXPECT_EQ(dialog->GetRect(), (WindowRect{100, 100, 300, 200}));  // 160 x 90 fits in 200 x 100

    button->SetRect({20, 20, 250, 50});
    // The button's right edge becomes 250, so the group widens to 260. Its height stays 80 and is
    // never shrunk. The dialog is 200 wide, which is less than 260, so it grows to 260 and its
    // right edge becomes 100 + 260 = 360. Its height of 100 already holds 90.
    CWindowList::FitParents(button);
    EXPECT_EQ(group->GetRect(), (WindowRect{10, 10, 260, 90}));
    EXPECT_EQ(dialog->GetRect(), (WindowRect{100, 100, 360, 200}));
}

TEST_F(WindowTableChanges, RenamingMovesTheWindowAndRewritesReferences) {
    CWindowKav* login = project.AddWindow("Login");
    CWindowKav* other = project.AddWindow("Other");
    auto* tabs = static_cast<CTabControlKav*>(project.AddWindow("Tabs", nullptr, kWndTabControl));
    // A tab page refers to Login through its page window id, written here in capitals.
    tabs->GetPages().Add(new CTabPage("Login", "LOGIN"));
    CTransitionKav* transition = project.AddTransition(other, "Other_T1");
    // Only the whole designator Login may be rewritten. #LoginDlg# merely starts with the same
    // letters and must stay.
    transition->SetEvent("#LOGIN:$Enabled# AND #LoginDlg#");
    CTaskStep* step = AddTaskStep(project.AddTask("Order"), login, nullptr, "Click #Login#");
    CConditionKav* meta = project.AddMetaCondition("C1", "#login# = 'x'");
    CTestCase* testCase = project.AddTestCase(1, kTestCaseTransition, nullptr, login);
    CTestStep* testStep = AddTestStep(testCase, login, nullptr, nullptr);
    testStep->SetEvent("#Login#");

    // Changing only the letter case is accepted with no message.
    EXPECT_EQ(Refusal([&] { return table.RenameWindow(login, "LOGIN"); }), "");
    EXPECT_EQ(login->GetName(), "LOGIN");
    EXPECT_EQ(step->GetEvent(), "Click #Login#");  // a new letter case rewrites nothing

    // other differs from the existing Other only in case, and that still counts as taken.
    EXPECT_EQ(Refusal([&] { return table.RenameWindow(login, "other"); }),
              "A window with ID other is already existing! [W0537]");
    EXPECT_EQ(Refusal([&] { return table.RenameWindow(login, "1x"); }),
              "The window ID must not begin with a number! [W0789]");
    EXPECT_EQ(Refusal([&] { return table.RenameWindow(login, "Log-on"); }),
              "Illegal character '-' in window ID! [W0526]");
    // None of the three refused renames changed the name.
    EXPECT_EQ(login->GetName(), "LOGIN");

    EXPECT_EQ(Refusal([&] { return table.RenameWindow(login, "Logon"); }), "");
    // Lookups ignore letter case, and the old name no longer finds anything.
    EXPECT_EQ(table.FindByName("logon", project.Main()), login);
    EXPECT_EQ(table.FindByName("login", nullptr), nullptr);
    // The rewrite matched LOGIN regardless of case but left LoginDlg alone.
    EXPECT_EQ(transition->GetEvent(), "#Logon:$Enabled# AND #LoginDlg#");
    EXPECT_EQ(step->GetEvent(), "Click #Logon#");
    // The meta-condition's lowercase #login# is rewritten too.
    EXPECT_EQ(meta->GetText(), "#Logon# = 'x'");
    EXPECT_EQ(tabs->GetPages()[0]->GetPageWindowId(), "Logon");
    EXPECT_EQ(testStep->GetEvent(), "#Login#");  // test cases keep their texts

    // This window lives on the stack, carries the main file and is not in the table, so the rename
    // is refused with W0538.
    CMainWinKav outside({.id = "Outside"});
    outside.SetFile(project.Main());
    EXPECT_EQ(Refusal([&] { return table.RenameWindow(&outside, "Inside"); }),
              "Window Outside not found while changing its ID! [W0538]");
}

TEST_F(WindowTableChanges, RenamingALibraryWindowRewritesItsQualifiedName) {
    CWindowKav* shared = project.AddWindow("Shared", nullptr, kWndMain, project.Lib());
    project.AddWindow("Common");  // the same name in another file does not count
    CConditionKav* meta = project.AddMetaCondition("C1", "#^Lib:Shared:$Caption# = #Shared#");
    // The rename is allowed because the main file's Common sits in another file.
    EXPECT_TRUE(table.RenameWindow(shared, "Common"));
    // The library-qualified designator is rewritten; the plain #Shared# is left as written.
    EXPECT_EQ(meta->GetText(), "#^Lib:Common:$Caption# = #Shared#");
}

TEST_F(WindowTableChanges, AChangedTypeKeepsIdentityTreeAndReferences) {
    CWindowKav* dialog = project.AddWindow("Dlg", nullptr, kWndDialogBox);
    CWindowKav* button = AddControl(project, "OK", kWndPushButton, dialog, {1, 2, 3, 4}, "Ok", 0x50010001);
    CWindowKav* last = project.AddWindow("Cancel", dialog, kWndPushButton);
    CWindowKav* child = project.AddWindow("Inner", button, kWndStaticText);
    const std::string internalId = button->GetInternalID();
    button->SetToolData(MakeElement("smurfData", "", {}, {MakeElement("application", "App1")}));
    // Kept so the test can show the replacement holds the very same tool-data element.
    CXMLElement* toolData = button->GetToolData();
    button->GetAttributes().Add(new CAttributeKav("Color", 4, "red"));
    CTransitionKav* own = project.AddTransition(button, "OK_T1");
    CTransitionKav* into = project.AddTransition(dialog, "Dlg_T1");
    into->SetDestWindow(button);
    CTaskStep* step = AddTaskStep(project.AddTask("Order"), button, button);
    CTestCase* testCase = project.AddTestCase(1, kTestCaseTransition, nullptr, button);
    CTestStep* testStep = AddTestStep(testCase, button, nullptr, own);
    auto* script = app.GetTestScripts().Add(new CTestScript());
    script->SetWindow(button);
    app.SetStartWindow(button);

    // The replacement is a window of another class. Every reference that pointed at button must
    // now point at box.
    CWindowKav* box = table.ChangeType(button, kWndCheckBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetType(), kWndCheckBox);
    EXPECT_EQ(box->GetName(), "OK");
    EXPECT_EQ(box->GetCaption(), "Ok");
    EXPECT_EQ(box->GetInternalID(), internalId);
    EXPECT_EQ(box->GetStyle(), 0x50010000u);
    EXPECT_EQ(box->GetRect(), (WindowRect{1, 2, 3, 4}));
    EXPECT_EQ(box->GetFile(), project.Main());
    // The check box's own value starts at 0; nothing of that kind is carried over.
    EXPECT_EQ(As<CCheckBoxKav>(box).GetValue(), 0);
    EXPECT_EQ(box->GetToolData(), toolData);
    EXPECT_EQ(box->GetAttributes().size(), 1u);
    ASSERT_EQ(box->GetTransitions().size(), 1u);
    EXPECT_EQ(box->GetTransitions()[0], own);
    EXPECT_EQ(own->GetStartWindow(), box);
    EXPECT_EQ(into->GetDestWindow(), box);
    EXPECT_EQ(box->GetParent(), dialog);
    // The replacement is appended after Cancel instead of taking the button's old place among the
    // dialog's children.
    EXPECT_EQ(dialog->GetChildren(), (std::vector<CWindowKav*>{last, box}));
    EXPECT_EQ(box->GetChildren(), std::vector<CWindowKav*>{child});
    EXPECT_EQ(child->GetParent(), box);
    EXPECT_EQ(step->GetStartWindow(), box);
    EXPECT_EQ(step->GetDestWindow(), box);
    EXPECT_EQ(testCase->GetWindow(), box);
    EXPECT_EQ(testStep->GetStartWindow(), box);
    EXPECT_EQ(script->GetWindow(), box);
    EXPECT_EQ(app.GetStartWindow(), box);
    EXPECT_EQ(table.FindByName("OK", project.Main()), box);
    // Dialog, box, Cancel and Inner: the replacement did not add an entry.
    EXPECT_EQ(table.GetCount(), 4u);
    // The whole change ran without a message to the user.
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(WindowTableChanges, ChangingTheTypeRefusesWithoutChangingAnything) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* button = project.AddWindow("OK", main, kWndPushButton);
    CWindowKav* menu = project.AddWindow("Menu", main, kWndMenu);
    CWindowKav* item = project.AddWindow("File", menu, kWndMenuItem);
    // Cleared so each message checked next comes from the calls below.
    ClearGlobalMessage();

    EXPECT_EQ(table.ChangeType(nullptr, kWndCheckBox), nullptr);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Illegal Window while changing window type! [W0539]");
    EXPECT_EQ(table.ChangeType(button, kWndPushButton), nullptr);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Window already has the selected type! [W0540]");
    // Menu and menu-item types are refused, and so are the two type numbers 22 and -1.
    for (int type : {int(kWndMenu), int(kWndMenuItem), 22, -1}) {
        ClearGlobalMessage();
        EXPECT_EQ(table.ChangeType(button, type), nullptr);
        EXPECT_EQ(GetGlobalMessageBuffer(), "Cannot convert the window to the selected type! [W0541]") << type;
    }
    // Nothing else can stand in a menu or hold menu items.
    EXPECT_EQ(table.ChangeType(item, kWndPushButton), nullptr);
    EXPECT_EQ(table.ChangeType(menu, kWndChild), nullptr);
    // All the refused calls left the tree and the count unchanged.
    EXPECT_EQ(main->GetChildren(), (std::vector<CWindowKav*>{button, menu}));
    EXPECT_EQ(table.GetCount(), 4u);
}

TEST_F(WindowTableChanges, AWindowOfALibraryKeepsItsFileWhenItsTypeChanges) {
    // The main file holds a window of the same name: entering the replacement in the main file
    // would fail after the old window is gone.
    CWindowKav* shared = project.AddWindow("OK", nullptr, kWndPushButton, project.Lib());
    CWindowKav* local = project.AddWindow("OK", nullptr, kWndPushButton);
    // The replacement is entered in the library. Had it been entered in the main file, it would
    // clash with local.
    CWindowKav* replaced = table.ChangeType(shared, kWndRadioButton);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetFile(), project.Lib());
    EXPECT_EQ(table.FindByName("OK", project.Lib()), replaced);
    EXPECT_EQ(table.FindByName("OK", project.Main()), local);
}

TEST_F(WindowTableChanges, AReplacementWhoseNameIsTakenIsRefusedBeforeAnyChange) {
    // A window outside the table whose name another window of its file holds.
    CWindowKav* taken = project.AddWindow("OK", nullptr, kWndPushButton);
    // This window is not in the table, and its name ok clashes, ignoring case, with OK in the main
    // file.
    auto* outside = new CPushButtonKav({.id = "ok"});
    outside->SetFile(project.Main());
    CTransitionKav* into = project.AddTransition(taken, "OK_T1");
    into->SetDestWindow(outside);
    EXPECT_EQ(Refusal([&] { return table.ChangeType(outside, kWndCheckBox); }),
              "A window with ID ok is already existing! [W0536]");
    // The refusal came before any reference was moved: the transition still leads to outside.
    EXPECT_EQ(into->GetDestWindow(), outside);
    // The table never took outside, so the test frees it itself.
    delete outside;
}

TEST_F(WindowTableChanges, NewTypeDataStartsEmpty) {
    auto* tabs = static_cast<CTabControlKav*>(project.AddWindow("Tabs", nullptr, kWndTabControl));
    tabs->GetPages().Add(new CTabPage("General", "GeneralPage"));
    tabs->SetSelectedPageTitle("General");
    // Changing away from a tab control and back again drops the pages and the selected title.
    CWindowKav* fromTabs = table.ChangeType(tabs, kWndChild);
    ASSERT_NE(fromTabs, nullptr);
    CWindowKav* backToTabs = table.ChangeType(fromTabs, kWndTabControl);
    ASSERT_NE(backToTabs, nullptr);
    EXPECT_TRUE(As<CTabControlKav>(backToTabs).GetPages().empty());
    EXPECT_EQ(As<CTabControlKav>(backToTabs).GetSelectedPageTitle(), "");

    CWindowKav* field = project.AddWindow("Name", nullptr, kWndInputField);
    As<CInputFieldKav>(field).SetInitialValue("Smith");
    CWindowKav* link = table.ChangeType(field, kWndLink);
    // The link's initial value is its own default, not the field's Smith.
    EXPECT_EQ(As<CLinkKav>(link).GetInitialValue(), "http://");
    CWindowKav* combo = table.ChangeType(link, kWndComboBox);
    EXPECT_EQ(As<CComboBoxKav>(combo).GetInitialValue(), "");
}

TEST_F(WindowTableChanges, DeletingAWindowTakesItsSubtreeAndTheTransitionsIntoIt) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* dialog = project.AddWindow("Dlg", main, kWndDialogBox);
    CWindowKav* button = project.AddWindow("OK", dialog, kWndPushButton);
    // A second Dlg in the library. The delete names the main file, so it must survive.
    CWindowKav* sameNameInLib = project.AddWindow("Dlg", nullptr, kWndDialogBox, project.Lib());
    CTransitionKav* toDialog = project.AddTransition(main, "Main_T1");
    toDialog->SetDestWindow(dialog);
    CTransitionKav* toButton = project.AddTransition(main, "Main_T2");
    toButton->SetDestWindow(button);
    CTransitionKav* toMain = project.AddTransition(main, "Main_T3");
    toMain->SetDestWindow(main);
    project.AddTransition(button, "OK_T1")->SetDestWindow(main);
    project.AddTestCase(1, kTestCaseTransition, nullptr, main, toDialog);
    CTestCase* kept = project.AddTestCase(2, kTestCaseTransition, nullptr, main, toMain);
    CTestStep* testStep = AddTestStep(kept, main, main, toButton);
    CTaskStep* performing = AddTaskStep(project.AddTask("Order"), nullptr, nullptr);
    performing->SetTransition(toButton);
    app.SetStartWindow(button);
    // As the delete command does first: the steps forget the windows themselves.
    app.RemoveReferencesFromTasks(dialog, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(performing->GetDestWindow(), nullptr);
    EXPECT_EQ(performing->GetTransition(), toButton);

    // An unknown name in the main file is refused with W0542.
    EXPECT_EQ(Refusal([&] { return table.DeleteWindow("Nope", project.Main()); }),
              "Window Nope not found while removing! [W0542]");
    // DLG matches Dlg regardless of case. The dialog and the button below it are deleted.
    EXPECT_EQ(Refusal([&] { return table.DeleteWindow("DLG", project.Main()); }), "");

    EXPECT_EQ(Walk(), (std::vector<std::string>{"Main", "Dlg"}));
    // Without a file, the name lookup now finds the library's Dlg.
    EXPECT_EQ(table.FindByName("Dlg", nullptr), sameNameInLib);
    EXPECT_TRUE(main->GetChildren().empty());
    // Main_T1 led into the dialog and Main_T2 into the button, so both are gone. Main_T3 leads
    // into Main and stays.
    EXPECT_EQ(main->GetTransitions().Snapshot(), std::vector<CTransitionKav*>{toMain});
    // The start window was the deleted button, so it is cleared.
    EXPECT_EQ(app.GetStartWindow(), nullptr);
    // The test case for the transition into the dialog is removed. The one for Main_T3 is kept.
    EXPECT_EQ(app.GetTestCases().Snapshot(), std::vector<CTestCase*>{kept});
    // The kept case's step only loses its transition Main_T2, which was deleted.
    EXPECT_EQ(testStep->GetTransition(), nullptr);
    EXPECT_EQ(performing->GetTransition(), nullptr);
    // Only references into the deleted subtree are cleared; the start window Main is kept.
    EXPECT_EQ(performing->GetStartWindow(), main);
}

// A window of the main file that holds a window of a library (a cut and paste leaves one there)
// is not deleted at all: nothing below it, and no transition into it.
TEST_F(WindowTableChanges, AWindowHoldingAnotherFilesWindowIsRefusedWhole) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* dialog = project.AddWindow("Dlg", main, kWndDialogBox);
    CWindowKav* button = project.AddWindow("OK", dialog, kWndPushButton);
    CWindowKav* label = project.AddWindow("Label", nullptr, kWndStaticText, project.Lib());
    // A library window now sits under a window of the main file.
    ASSERT_TRUE(dialog->AddChild(label, &app));
    CTransitionKav* toDialog = project.AddTransition(main, "Main_T1");
    toDialog->SetDestWindow(dialog);
    app.SetStartWindow(button);
    // Recorded so the test can show afterwards that nothing left the table.
    const std::size_t count = table.GetCount();

    EXPECT_FALSE(table.CanDeleteWindow("Dlg", project.Main()));
    // The refusal names the library child Label, not the Dlg that was asked for.
    EXPECT_EQ(Refusal([&] { return table.DeleteWindow("Dlg", project.Main()); }),
              "Window Label not found while removing! [W0542]");
    EXPECT_EQ(table.GetCount(), count);
    EXPECT_EQ(main->GetChildren(), std::vector<CWindowKav*>{dialog});
    EXPECT_EQ(dialog->GetChildren(), (std::vector<CWindowKav*>{button, label}));
    EXPECT_EQ(main->GetTransitions().Snapshot(), std::vector<CTransitionKav*>{toDialog});
    // The start window, the transition into the dialog and the whole tree remain as they were.
    EXPECT_EQ(app.GetStartWindow(), button);
    // The label goes by itself, in its own file.
    EXPECT_TRUE(table.CanDeleteWindow("Label", project.Lib()));
}

// A captured program's windows nested deeper than a small stack go whole, with every transition
// into them and the start window among them.
TEST_F(WindowTableChanges, DeletingWindowsDeeperThanTheStackDeletesEveryOne) {
    CWindowKav* main = project.AddWindow("Main");
    // A chain of nested windows below Main, deep enough to exceed the small stack.
    const WindowChain chain = AddWindowChain(project, main);
    project.AddTransition(main, "Main_T1")->SetDestWindow(chain.deepest);
    CTransitionKav* kept = project.AddTransition(main, "Main_T2");
    kept->SetDestWindow(main);
    project.AddTransition(chain.deepest, "Deep_T1")->SetDestWindow(chain.top);
    app.SetStartWindow(chain.deepest);
    bool deleted = false;
    // The delete runs on a small stack, and the test expects it to finish and report success
    // there.
    RunOnSmallStack([&] { deleted = table.DeleteWindow("Level0", project.Main()); });
    EXPECT_TRUE(deleted);
    EXPECT_EQ(Walk(), std::vector<std::string>{"Main"});
    EXPECT_TRUE(main->GetChildren().empty());
    // Main_T1 led into the deepest window and is gone. Main_T2 leads into Main and stays.
    EXPECT_EQ(main->GetTransitions().Snapshot(), std::vector<CTransitionKav*>{kept});
    EXPECT_EQ(app.GetStartWindow(), nullptr);
}

TEST_F(WindowTableChanges, ReplacingAWindowRedirectsAndRenamesItsReferences) {
    CWindowKav* oldWindow = project.AddWindow("Old");
    CWindowKav* newWindow = project.AddWindow("New");
    CWindowKav* other = project.AddWindow("Other");
    CTransitionKav* into = project.AddTransition(other, "Other_T1");
    into->SetDestWindow(oldWindow);
    into->SetCommands("#Old:$Caption#");
    CTransitionKav* own = project.AddTransition(oldWindow, "Old_T1");
    oldWindow->GetAttributes().Add(new CAttributeKav("Color", 4, "red"));

    // Transitions into Old now lead to New, texts naming Old are rewritten to New, and Old's own
    // transitions and attributes move to New.
    EXPECT_TRUE(table.ReplaceWindow(oldWindow, newWindow));
    EXPECT_EQ(into->GetDestWindow(), newWindow);
    EXPECT_EQ(into->GetCommands(), "#New:$Caption#");
    EXPECT_EQ(newWindow->GetTransitions().Snapshot(), std::vector<CTransitionKav*>{own});
    EXPECT_EQ(own->GetStartWindow(), newWindow);
    EXPECT_TRUE(oldWindow->GetTransitions().empty());
    EXPECT_EQ(newWindow->GetAttributes().size(), 1u);
    EXPECT_TRUE(oldWindow->GetAttributes().empty());
}
