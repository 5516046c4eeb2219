/*
 * Merges the other project held in other into the open project through the ImportFixture's Merge
 * and checks log lines, names, which objects pointers lead to, and DanglingReferences. SetSetting
 * picks which kinds of object are selected and how duplicates are settled before a merge. Clashing
 * names are numbered by a search from 1 that ignores case and counts names already given out. An
 * object whose identifier matches an open one updates it and takes over every reference to it.
 * Failure cases check that each object ends up owned by exactly one project.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ImportFixture.h"
#include "model/ActionKav.h"
#include "model/CloneFlags.h"
#include "model/DataField.h"
#include "model/DataRecord.h"
#include "model/TestScript.h"
#include "platform/Coordinates.h"
#include "platform/MessageBuffer.h"
#include "platform/MessageLog.h"
#include "tests/import/RecordingImportFrame.h"
#include "tests/support/ModelReferenceCheck.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int kUnknownAction = 17;  // no action of the catalogue has this number

// log collects what Merge writes; Logged reports whether one line equals the given text exactly.
class MergeTest : public ImportTest {
protected:
    bool Logged(const std::string& line) const {
        return std::find(log.Lines().begin(), log.Lines().end(), line) != log.Lines().end();
    }
    MessageLog log;
};

TEST_F(MergeTest, NothingSelectedLogsZeroCountsAndDropsTestCasesAndScripts) {
    // With every kind unselected, each section still writes its two lines with a count of 0.
    for (const char* name : {"Import_Attributes", "Import_Conditions", "Import_UserdefFields", "Import_Select_New_Tasks",
                             "Import_Select_New_Reqs", "Import_Select_New_Wnds", "Import_Select_New_Data"})
        SetSetting(name, "0");
    project.AddTestCase(1, 3, openRoot);
    app.GetTestScripts().Add(new CTestScript());
    other->GetAttributes().Add(new CAttributeKav("Global", 2, "0"));
    OtherTask("T");
    OtherDataSet("D");
    RecordingImportFrame frame;

    EXPECT_EQ(Merge(log), 1);
    // Without synchronisation the frame only has its views closed; nothing is closed or loaded
    // again.
    EXPECT_EQ(frame.calls, Lines{"CloseAllViews"});
    const Lines expected = {"", "IMPORTING OBJECTS:",
                            "0 new global attribute(s) imported to project", "0 global attribute(s) updated in project", "",
                            "0 user-defined step field(s) imported to project",
                            "0 user-defined step field(s) updated in project", "",
                            "0 new meta-condition(s) imported to project", "0 meta-condition(s) updated in project", "",
                            "0 new requirement(s) imported to project", "0 requirement(s) updated in project", "",
                            "0 new task(s) imported to project", "0 task(s) updated in project", "",
                            "0 new window(s) imported to project", "0 window(s) updated in project", "",
                            "0 new data set(s) imported to project", "0 data set(s) updated in project", "",
                            "Building object relations"};
    EXPECT_EQ(log.Lines(), expected);
    // The merge clears the open project's test cases and scripts even when nothing is imported.
    EXPECT_TRUE(app.GetTestCases().empty());
    EXPECT_TRUE(app.GetTestScripts().empty());
    // The task T was not taken over; the open project keeps only the task it started with.
    EXPECT_EQ(app.GetTasks().size(), 1u);
    EXPECT_EQ(other->GetAttributes().size(), 1u) << "an attribute not taken over stays with the other project";
}

TEST_F(MergeTest, AClashingTaskGetsTheFirstFreeNumberAndOnlyImportedReferencesFollow) {
    // Open names: Login, Logout, Logout1, Caller, the folder Group and OpenUser. The imported
    // names are checked against these and against what the other project still holds.
    for (const char* name : {"Login", "Logout", "Logout1", "Caller"}) StartStep(*project.AddTask(name, openRoot));
    project.AddTask("Group", openRoot, kTaskFolder);
    // openStep names Login in the open project, so the rename of the imported Login must not
    // change it.
    CTaskStep* openStep = StartStep(*project.AddTask("OpenUser", openRoot), "#@Login:Done#");
    std::vector<CTaskKav*> imported;
    for (const char* name : {"Login", "Logout", "Login1", "Group"}) {
        imported.push_back(OtherTask(name));
        StartStep(*imported.back());
    }
    // The imported step names the imported Login, so it follows that task's rename.
    CTaskStep* importedStep = StartStep(*OtherTask("User"), "#@Login:Done#");
    CTaskKav* folder = OtherTask("Caller", nullptr, kTaskFolder);

    EXPECT_EQ(Merge(log), 1);
    // Login1 is held by the other project's own Login1, so the search moves on to 2.
    EXPECT_EQ(imported[0]->GetName(), "Login2") << "Login1 is taken in the other project";
    EXPECT_EQ(imported[1]->GetName(), "Logout2") << "Logout1 is taken in the open project";
    EXPECT_EQ(imported[2]->GetName(), "Login1");
    EXPECT_EQ(imported[3]->GetName(), "Group") << "a task named like a folder";
    EXPECT_EQ(folder->GetName(), "Caller") << "a folder never clashes";
    EXPECT_EQ(importedStep->GetEvent(), "#@Login2:Done#");
    EXPECT_EQ(openStep->GetEvent(), "#@Login:Done#");
    EXPECT_TRUE(Logged("Importing task Login2"));
    // Six: the four tasks, User and the folder Caller.
    EXPECT_TRUE(Logged("6 new task(s) imported to project"));
    EXPECT_EQ(folder->GetParent(), openRoot) << "its parent, the other root task, stayed behind";
    EXPECT_TRUE(other->GetTasks().empty());
}

// Many tasks of one name: each gets the number a search from 1 finds at its turn, also where an
// update gave a number back.
TEST_F(MergeTest, TasksOfOneNameGetTheNumbersASearchFromOneFinds) {
    // Clashes ignore case: LOGIN4 blocks Login4.
    for (const char* name : {"Login", "Login2", "LOGIN4"}) StartStep(*project.AddTask(name, openRoot));
    StartStep(*project.AddTask("Login3", openRoot, kTaskPlain, project.Lib()));  // another file: no clash
    const CTaskKav* login2 = app.FindTask("Login2", false);
    auto add = [&](const char* name) {
        CTaskKav* task = OtherTask(name);
        StartStep(*task);
        return task;
    };
    CTaskKav* a = add("Login");
    CTaskKav* b = add("login");
    // update carries Login2's ID, so it updates that task instead of adding one.
    CTaskKav* update = add("Renamed");
    update->SetID(login2->GetID());
    CTaskKav* c = add("Login");
    CTaskKav* d = add("Login");
    const CTaskKav* left = add("Login5");
    CTaskKav* f = add("Login");
    SetSetting("Import_Select_Dup_Tasks", "1");

    // The callback unchecks left in the tasks tab and lets the import go on only if left is now
    // unselected.
    ASSERT_TRUE(Select([&](CProjectDataImportDlg& dlg) {
        dlg.GetTabs().tasks.OnCheckBoxClicked(ItemOf(left));
        return !ItemOf(left).selected;
    }));
    ASSERT_TRUE(dialog->ImportSelected(&log));
    EXPECT_EQ(a->GetName(), "Login1");
    // At b's turn Login1 is a's and Login2 is open; the library's Login3 is not counted, so the
    // search stops at 3.
    EXPECT_EQ(b->GetName(), "login3") << "Login3 of the library does not count";
    EXPECT_EQ(update->GetName(), "Renamed");
    EXPECT_EQ(c->GetName(), "Login2") << "given back by the update";
    EXPECT_EQ(d->GetName(), "Login5") << "the unchecked task left the other project on OK";
    // Login5 went to d, so f gets 6.
    EXPECT_EQ(f->GetName(), "Login6");
}

// The other kinds number names apart as tasks do: a search from 1 at each one's turn, against the
// open project (requirements and meta-conditions in every file, data sets and attributes in the
// main file) and what is left of the other project; an update gives its duplicate's name back.
class OneNameTest : public MergeTest {
protected:
    // Selecting duplicates lets the update take part; Import_DataAppend and Import_New are also
    // switched on.
    void SetUp() override {
        MergeTest::SetUp();
        for (const char* name : {"Import_Select_Dup_Reqs", "Import_Select_Dup_Data", "Import_DataAppend", "Import_New"})
            SetSetting(name, "1");
    }
    // Open: X, X2 and x4 in the main file, X3 in the library; imported: X, x, an update of X2, X,
    // X, X5, X. The imported objects' names after the merge.
    template <class Open, class Other, class Name, class Identify>
    std::vector<std::string> NamesAfterMerge(Open open, Other other, Name name, Identify identify) {
        // Open X, X2 and x4 in the main file and X3 in the library. The third imported object gets
        // X2's identity, so it becomes an update.
        open("X", nullptr);
        auto* two = open("X2", nullptr);
        open("x4", nullptr);
        open("X3", project.Lib());
        std::vector<decltype(other(""))> imported;
        for (const char* each : {"X", "x", "Renamed", "X", "X", "X5", "X"}) imported.push_back(other(each));
        identify(imported[2], two);
        EXPECT_EQ(Merge(log), 1) << GetGlobalMessageBuffer();
        std::vector<std::string> names;
        for (auto* each : imported) names.push_back(name(each));
        return names;
    }
    // Library names count: X gets X1; x skips X2 (still open), X3, x4 and X5 (still in the other
    // project) and gets x6; the update gives X2 back; then X2, X7, X5 unchanged, X8.
    const std::vector<std::string> libraryCounts = {"X1", "x6", "Renamed", "X2", "X7", "X5", "X8"};
    // Library names ignored: X1; x gets x3; X2 after the update; the next X skips x3, x4 and X5
    // and gets X6; X5; X7.
    const std::vector<std::string> libraryIgnored = {"X1", "x3", "Renamed", "X2", "X6", "X5", "X7"};
};

TEST_F(OneNameTest, Requirements) {
    EXPECT_EQ(NamesAfterMerge([&](const char* id, CFileKav* file) { return project.AddRequirement(id, nullptr, file); },
                              [&](const char* id) { return OtherRequirement(id); },
                              [](const CRequirement* requirement) { return requirement->GetID(); },
                              [](CRequirement* imported, const CRequirement* open) {
                                  imported->SetUniqueId(open->GetUniqueId());
                              }),
              libraryCounts);
}

TEST_F(OneNameTest, DataSets) {
    EXPECT_EQ(NamesAfterMerge([&](const char* name, CFileKav* file) { return project.AddDataSet(name, file); },
                              [&](const char* name) { return OtherDataSet(name); },
                              [](const CDataSet* dataSet) { return dataSet->GetName(); },
                              [](CDataSet* imported, const CDataSet* open) { imported->SetId(open->GetId()); }),
              libraryIgnored);
}

TEST_F(OneNameTest, GlobalAttributes) {
    EXPECT_EQ(NamesAfterMerge([&](const char* name, CFileKav* file) { return project.AddAttribute(name, file); },
                              [&](const char* name) {
                                  return other->GetAttributes().Add(Place(new CAttributeKav(name, 2, "0")));
                              },
                              [](const CAttributeKav* attribute) { return attribute->GetName(); },
                              [](CAttributeKav* imported, const CAttributeKav* open) { imported->SetId(open->GetId()); }),
              libraryIgnored);
}

TEST_F(OneNameTest, MetaConditions) {
    EXPECT_EQ(NamesAfterMerge([&](const char* id, CFileKav* file) { return project.AddMetaCondition(id, "TRUE", file); },
                              [&](const char* id) {
                                  return other->GetMetaConditions().Add(Place(new CConditionKav(id, "TRUE")));
                              },
                              [](const CConditionKav* condition) { return condition->GetId(); },
                              [](CConditionKav* imported, const CConditionKav* open) {
                                  imported->SetUniqueId(open->GetUniqueId());
                              }),
              libraryCounts);
}

// Windows of one name (their table holds one per file: these come as from several files) are
// numbered in the table's order, against the open project's main file.
TEST_F(OneNameTest, Windows) {
    // W and W2 are in the main file and W1 is in the library, which does not count for windows.
    project.AddWindow("W");
    project.AddWindow("W2");
    project.AddWindow("W1", nullptr, kWndMain, project.Lib());
    std::vector<CWindowKav*> imported;
    for (int i = 0; i < 3; ++i) {
        // All three imported windows have the same id, W, and go in unchecked so the table keeps
        // all of them.
        imported.push_back(Place(CreateWindowOfType(kWndMain, {.id = "W"})));
        other->GetWindowList().AddUnchecked(imported.back());
    }
    EXPECT_EQ(Merge(log), 1) << GetGlobalMessageBuffer();
    std::vector<std::string> names;
    for (const CWindowKav* window : imported) names.push_back(window->GetName());
    // The first gets W1 because the library's W1 is ignored; then W2 is taken, giving W3 and W4.
    EXPECT_EQ(names, (std::vector<std::string>{"W1", "W3", "W4"}));
}

// A chain of requirements comes over linked from its top, and a link that moves a requirement
// from its parent is made.
TEST_F(MergeTest, ImportedRequirementsAreLinkedToTheirParentsWithoutCycles) {
    CRequirement* top = OtherRequirement("Top");
    std::vector<CRequirement*> chain{top};
    // Each link goes to the requirement before it, giving a chain of 50 below Top.
    for (int i = 1; i < 50; ++i) chain.push_back(OtherRequirement("R" + std::to_string(i), chain.back()));
    CRequirement* openParent = project.AddRequirement("OpenParent");
    CRequirement* moved = project.AddRequirement("Moved", openParent);
    CRequirement* update = OtherRequirement("Moved", chain[10]);
    // Sharing Moved's unique ID makes this an update, and its parent chain[10] moves it there.
    update->SetUniqueId(moved->GetUniqueId());
    SetSetting("Import_Select_Dup_Reqs", "1");

    EXPECT_EQ(Merge(log), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(top->GetParent(), nullptr);
    for (size_t i = 1; i < chain.size(); ++i) EXPECT_EQ(chain[i]->GetParent(), chain[i - 1]) << i;
    EXPECT_EQ(update->GetParent(), chain[10]);
    // The update leaves the open parent without children.
    EXPECT_TRUE(openParent->GetChildren().empty());
}

// Whether an update is renamed depends on the first open task of its name, as the list orders
// them, even where the main file holds that name twice.
TEST_F(MergeTest, TheFirstOpenTaskOfTheNameDecidesWhetherAnUpdateIsRenamed) {
    CTaskKav* first = project.AddTask("Search", openRoot);
    CTaskKav* second = project.AddTask("SEARCH", openRoot);
    CTaskKav* updatesFirst = OtherTask("search");
    // The update of the first task keeps its name, since the first open task of that name is the
    // one it replaces.
    updatesFirst->SetID(first->GetID());
    CTaskKav* updatesSecond = OtherTask("Search");
    updatesSecond->SetID(second->GetID());
    for (CTaskKav* task : {first, second, updatesFirst, updatesSecond}) StartStep(*task);
    SetSetting("Import_Select_Dup_Tasks", "1");

    EXPECT_EQ(Merge(log), 1);
    EXPECT_EQ(updatesFirst->GetName(), "search");
    // Search clashes with the first open task, which is not the one updated, so the update gets
    // Search1.
    EXPECT_EQ(updatesSecond->GetName(), "Search1") << "the first Search is another task";
    EXPECT_TRUE(Logged("Updating task Search1"));
}

TEST_F(MergeTest, AWindowUpdatedByIdentifierTakesOverTheOldOnesReferences) {
    CWindowKav* old = project.AddWindow("OK");
    CTaskKav* task = project.AddTask("Press", openRoot);
    CTaskStep* step = StartStep(*task, "#OK#");
    step->SetStartWindow(old);
    CWindowKav* button = OtherWindow("OKButton");
    // Matching internal IDs make the imported OKButton an update of OK, despite the other name.
    button->SetInternalID(old->GetInternalID());
    SetSetting("Import_Select_Dup_Wnds", "1");

    EXPECT_EQ(Merge(log), 1);
    // The designator in the step's event is rewritten to the new window's name.
    EXPECT_EQ(step->GetEvent(), "#OKButton#");
    EXPECT_EQ(step->GetStartWindow(), button);
    EXPECT_EQ(app.GetWindowList().FindByName("OK", nullptr), nullptr);
    EXPECT_EQ(app.GetWindowList().FindByName("OKButton", nullptr), button);
    EXPECT_TRUE(Logged("Updating window OKButton"));
    EXPECT_TRUE(other->GetWindowList().Snapshot().empty());
}

// A step of a task the import leaves alone performs a transition of a window that the import
// replaces: it performs the replacement's transition of the same identifier, as the imported
// steps and a reopened project find it, and when the replacement has none it keeps the texts it
// took and performs none, as when a transition is deleted. Nothing leads to a freed object, and
// the copy that the undo history takes right after the import reads only live ones.
TEST_F(MergeTest, StepsFollowTheTransitionsOfAReplacedWindow) {
    CWindowKav* form = project.AddWindow("Form");
    CTransitionKav* save = project.AddTransition(form, "Save");
    save->SetEvent("Click");
    CTransitionKav* close = project.AddTransition(form, "Close");
    close->SetEvent("Escape");
    CTransitionKav* open = project.AddTransition(project.AddWindow("List"), "Open");
    // List's transition Open leads to form, so a destination reference must move too.
    open->SetDestWindow(form);
    CTaskKav* task = project.AddTask("Edit", openRoot);
    CTaskStep* saving = StartStep(*task);
    saving->SetTransition(save);
    CTaskStep* closing = AddStep(*task);
    closing->SetTransition(close);

    // The replacement copies form but has only Save, sharing its ID and with the event Ctrl+S;
    // Close has no counterpart.
    CWindowKav* newForm = OtherCopy(*form);
    CTransitionKav* newSave = AddTransition(*newForm, "Save", "Ctrl+S");
    newSave->SetId(save->GetId());
    SetSetting("Import_Select_Dup_Wnds", "1");

    ASSERT_EQ(Merge(log), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(saving->GetTransition(), newSave);
    EXPECT_EQ(saving->GetEvent(), "Ctrl+S");
    EXPECT_EQ(saving->GetStartWindow(), newForm);
    // With no counterpart for Close the step performs no transition, but it still starts at the
    // new window.
    EXPECT_EQ(closing->GetTransition(), nullptr);
    EXPECT_EQ(closing->GetEvent(), "Escape");
    EXPECT_EQ(closing->GetStartWindow(), newForm);
    EXPECT_EQ(open->GetDestWindow(), newForm);
    EXPECT_EQ(DanglingReferences(app), Lines{});
    // A clone that takes texts from objects follows every reference, so it would fail on any that
    // led to a freed object.
    const std::unique_ptr<CApplicationKav> snapshot(app.Clone(kCloneKeepId | kCloneTextsFromObjects));
    EXPECT_EQ(snapshot->GetTasks().size(), app.GetTasks().size());
}

// The merge stops at a window whose transition fails the catalogue: the windows replaced so far
// hand over the steps that perform their transitions all the same.
TEST_F(MergeTest, AMergeStoppedAtAWindowStillHandsOverTheReplacedTransitions) {
    CWindowKav* form = project.AddWindow("Form");
    CTransitionKav* save = project.AddTransition(form, "Save");
    CTaskStep* saving = StartStep(*project.AddTask("Edit", openRoot));
    saving->SetTransition(save);
    CTransitionKav* newSave = AddTransition(*OtherCopy(*form), "Save");
    newSave->SetId(save->GetId());
    // Action number kUnknownAction fails the catalogue, so the merge returns 0 at this window.
    AddTransition(*OtherWindow("Broken"), "Bad")->GetActions().Add(new CActionKav(kUnknownAction));
    SetSetting("Import_Select_Dup_Wnds", "1");

    EXPECT_EQ(Merge(log), 0);
    EXPECT_EQ(saving->GetTransition(), newSave);
    EXPECT_EQ(DanglingReferences(app), Lines{});
}

// Several objects updated at once: each reference to one of them moves to its own update, and
// a reference to an object not updated stays.
TEST_F(MergeTest, EachUpdatedTaskRequirementAndDataSetTakesOverItsOwnReferences) {
    CTaskKav* caller = project.AddTask("Caller", openRoot);
    StartStep(*caller);
    std::vector<CTaskKav*> blocks;
    std::vector<CRequirement*> requirements;
    std::vector<CDataSet*> dataSets;
    std::vector<CTaskStep*> calls;
    // For each n the block, requirement and data set are called, covered and looped over by the
    // caller.
    for (const std::string n : {"1", "2", "3"}) {
        blocks.push_back(project.AddTask("B" + n, openRoot, kTaskBuildingBlock));
        StartStep(*blocks.back());
        calls.push_back(AddStep(*caller, "B" + n));
        calls.back()->SetSubTask(blocks.back());
        requirements.push_back(project.AddRequirement("R" + n));
        caller->GetRequirements().push_back(requirements.back());
        dataSets.push_back(project.AddDataSet("D" + n));
        calls.back()->SetLoopDataSet(dataSets.back());
    }
    // The caller's own data set is D2, so it must move to D2's update.
    caller->SetDataSet(dataSets[1]);
    std::vector<CTaskKav*> newBlocks;
    std::vector<CRequirement*> newRequirements;
    std::vector<CDataSet*> newDataSets;
    // Only indices 1 and 0 get updates. Inserting at the front leaves newBlocks[i],
    // newRequirements[i] and newDataSets[i] as the updates of index i.
    for (size_t i : {1, 0}) {
        newBlocks.insert(newBlocks.begin(), OtherCopy(*blocks[i]));
        StartStep(*newBlocks.front());
        newRequirements.insert(newRequirements.begin(), OtherRequirement(requirements[i]->GetID()));
        newRequirements.front()->SetUniqueId(requirements[i]->GetUniqueId());
        // The changed title and the added field give each update something to take over.
        newRequirements.front()->SetTitle("changed");
        newDataSets.insert(newDataSets.begin(), OtherDataSet(dataSets[i]->GetName()));
        newDataSets.front()->SetId(dataSets[i]->GetId());
        newDataSets.front()->GetFields().Add(new CDataField("F"));
    }
    for (const char* kind : {"Tasks", "Reqs", "Data"}) SetSetting(std::string("Import_Select_Dup_") + kind, "1");
    SetSetting("Import_DataAppend", "1");

    ASSERT_EQ(Merge(log), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(caller->GetDataSet(), newDataSets[1]);
    EXPECT_EQ(caller->GetRequirements(),
              (std::vector<CRequirement*>{newRequirements[0], newRequirements[1], requirements[2]}));
    for (size_t i = 0; i < 3; ++i) {
        // Calls to B1 and B2 move to their updates, while the call to B3 keeps the original block
        // and data set.
        EXPECT_EQ(calls[i]->GetSubTask(), i < 2 ? newBlocks[i] : blocks[i]) << i;
        EXPECT_EQ(calls[i]->GetLoopDataSet(), i < 2 ? newDataSets[i] : dataSets[i]) << i;
    }
    for (const char* kind : {"task", "requirement", "data set"})
        EXPECT_TRUE(Logged(std::string("2 ") + kind + "(s) updated in project")) << kind;
}

TEST_F(MergeTest, ADuplicateInALibraryIsDroppedWithoutALogLine) {
    CDataSet* library = project.AddDataSet("Lib", project.Lib());
    CDataSet* copy = OtherDataSet("Lib");
    // The same ID makes the import a duplicate of a data set that lives in the library.
    copy->SetId(library->GetId());
    SetSetting("Import_Select_Dup_Data", "1");
    EXPECT_EQ(Merge(log), 1);
    EXPECT_TRUE(Logged("0 data set(s) updated in project"));
    // Nothing naming the dropped set is logged, and the project still has one data set.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("Lib"), std::string::npos) << line;
    EXPECT_EQ(app.GetDataSets().size(), 1u);
}

TEST_F(MergeTest, UnderTheUserIdRuleARequirementWithAForeignIdentifierGetsANewOne) {
    CRequirement* taken = project.AddRequirement("A");
    CRequirement* imported = OtherRequirement("B");
    // B takes A's unique ID while its user ID differs.
    imported->SetUniqueId(taken->GetUniqueId());
    CRequirement* child = OtherRequirement("B.1", imported);
    CTaskKav* task = OtherTask("T");
    StartStep(*task);
    // The task covers A's ID, which B had when it was written.
    task->GetRequirementIds().push_back(taken->GetUniqueId());
    SetSetting("Import_DupReqID", "1");

    EXPECT_EQ(Merge(log), 1);
    // B gets a new unique ID, and its child B.1 stays attached to it.
    EXPECT_NE(imported->GetUniqueId(), taken->GetUniqueId());
    EXPECT_EQ(child->GetParent(), imported);
    ASSERT_EQ(task->GetRequirements().size(), 1u);
    // The coverage follows B, the requirement the ID named in the other project, not the open A.
    EXPECT_EQ(task->GetRequirements()[0], imported);
    EXPECT_TRUE(Logged("2 new requirement(s) imported to project"));
}

TEST_F(MergeTest, OnlyNewRecordsJoinAnExistingDataSet) {
    CDataSet* existing = project.AddDataSet("Data");
    CDataField* field = existing->GetFields().Add(new CDataField("F"));
    // Record R of the existing set has the value old in field F.
    CDataRecord* known = existing->GetRecords().Add(new CDataRecord("R", 1, 0));
    known->GetValues().Set(field->GetId(), "old");
    CDataSet* imported = OtherDataSet("Data");
    imported->SetId(existing->GetId());
    CDataRecord* knownCopy = imported->GetRecords().Add(new CDataRecord("Known", 1, 0));
    // knownCopy has known's ID, so it matches known and is not added.
    knownCopy->SetId(known->GetId());
    // A new record named R clashes with the existing R and becomes R1.
    imported->GetRecords().Add(new CDataRecord("R", 1, 0));
    // The new field G carries the default value deflt.
    imported->GetFields().Add(new CDataField("G", 4, 0, 999999, "deflt"));
    SetSetting("Import_Select_Dup_Data", "1");

    EXPECT_EQ(Merge(log), 1);
    ASSERT_EQ(app.GetDataSets().size(), 1u);
    EXPECT_EQ(app.GetDataSets()[0], existing);
    ASSERT_EQ(existing->GetRecords().size(), 2u);
    EXPECT_EQ(existing->GetRecords()[1]->GetName(), "R1");
    ASSERT_EQ(existing->GetFields().size(), 2u);
    // The existing record takes G's default value for the new field, and its F value stays.
    EXPECT_EQ(known->GetValues().at(existing->GetFields()[1]->GetId()), "deflt");
    EXPECT_EQ(known->GetValues().at(field->GetId()), "old");
}

TEST_F(MergeTest, MergedWindowsAreLargeEnoughAndInsideTheirParent) {
    struct Case {
        WindowRect before, after;
    };
    // The negative left is moved to 0, and an empty rect gets a size. The rect (1, 2, 50, 60)
    // already lies inside, so it stays as it is.
    const Case cases[] = {{{-5, 3, 2, 8}, {0, 3, 10, 13}},
                          {{0, 0, 0, 0}, {0, 0, 20, 20}},
                          {{1, 2, 50, 60}, {1, 2, 50, 60}},
                          // From a file: PosL="2147483647"; the model keeps its range.
                          {{2147483647, 0, 0, 20}, {kCoordinateLimit, 0, kCoordinateLimit, 20}}};
    CWindowKav* frame = OtherWindow("Frame");
    frame->SetRect({0, 0, 30, 30});
    std::vector<CWindowKav*> windows;
    for (const Case& c : cases) {
        windows.push_back(OtherWindow("W" + std::to_string(windows.size())));
        windows.back()->SetRect(c.before);
        windows.back()->SetParentID(frame->GetInternalID());
    }
    EXPECT_EQ(Merge(log), 1);
    for (size_t i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i]->GetRect(), cases[i].after) << i;
        EXPECT_EQ(windows[i]->GetParent(), frame);
    }
    // The frame grows from 30 by 30 so that the third window, reaching 50 and 60, fits inside.
    EXPECT_GE(frame->GetRect().right, 50);
    EXPECT_GE(frame->GetRect().bottom, 60);
}

TEST_F(MergeTest, AMissingStartStepStopsTheMergeWithNothingOwnedTwice) {
    CRequirement* requirement = OtherRequirement("R");
    CTaskKav* broken = OtherTask("Broken");
    AddStep(*broken)->SetId("s1");
    // No step has the ID "nowhere", so the merge stops at this task.
    broken->SetStartId("nowhere");
    CWindowKav* window = OtherWindow("W");

    EXPECT_EQ(Merge(log), 0);
    EXPECT_EQ(log.Lines().back(), "Start step of task with ID=" + broken->GetID() + " not found! [W0929]");
    // Objects taken over before the stop stay in the open project, and the other project no longer
    // holds them.
    EXPECT_TRUE(app.GetRequirements().Contains(requirement));
    EXPECT_TRUE(app.GetTasks().Contains(broken));
    EXPECT_EQ(app.GetWindowList().FindByName("W", nullptr), window);
    EXPECT_TRUE(other->GetRequirements().empty());
    EXPECT_TRUE(other->GetTasks().empty());
    other.reset();  // the caller deletes the other project: nothing of the open project goes with it
    // Deleting the other project leaves the two tasks of the open project untouched.
    EXPECT_EQ(app.GetTasks().size(), 2u);
}

TEST_F(MergeTest, SynchronisingWithoutMastersFails) {
    Open();
    // Synchronisation is asked for while neither project has a master.
    dialog->GetOptions().syncMasters = 1;
    EXPECT_FALSE(dialog->ImportSelected(&log));
    EXPECT_EQ(log.Lines().back(), "Synchronization is only possible if both projects have a master project! [W1200]");
    // A confirmation titled "Confirm Change of Master Project" is shown before the import fails.
    EXPECT_EQ(TestInteraction().messages.at(0).caption, "Confirm Change of Master Project");
}

}  // namespace
