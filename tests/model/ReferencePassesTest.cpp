// The project-wide passes through which references follow renamed, replaced and deleted
// objects, in the project and in the task objects this process holds on the clipboard.
#include <gtest/gtest.h>

#include "model/ChangedTaskReport.h"
#include "model/ImportTreeItem.h"
#include "model/ShellServices.h"
#include "model/TaskClipboard.h"
#include "model/TestStep.h"
#include "model/WindowKav.h"
#include "platform/Clipboard.h"
#include "tests/support/CountingClipboard.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"

namespace {

using Names = std::vector<std::string>;

// Gives the new step, named "S", an event text: the text the reference passes search and rewrite.
CTaskStep* AddEventStep(CTaskKav& task, const std::string& event) {
    CTaskStep* step = AddStep(task, "S");
    step->SetEvent(event);
    return step;
}

// The call step takes the sub-task's name, and UpdateSubtaskParameters gives it the sub-task's
// parameters as its fields, which the step-field and sub-task tests below count.
CTaskStep* AddCall(CTaskKav& task, CTaskKav* subTask) {
    CTaskStep* step = AddStep(task, subTask->GetName());
    step->SetSubTask(subTask);
    step->UpdateSubtaskParameters(subTask);
    return step;
}

// Each test starts with a held task whose child has steps of its own and a held list of loose
// steps. Both are registered as this process's clipboard objects, so every pass is checked on them
// as well as on project objects.
class ReferencePasses : public ProjectTest {
protected:
    // What this process copied: a task with a child task, and loose task steps.
    CTaskKav clipTask{"Copied", kTaskPlain};
    // Added under clipTask in SetUp, so a pass reaches this child's steps only by walking into the
    // children of a held task.
    CTaskKav clipChild{"CopiedChild", kTaskPlain};
    // Loose steps held in the task-steps format, belonging to no task.
    TaskStepClipboardList clipSteps;
    // Names of the tasks handed to the changed-task receiver, in the order the passes report them;
    // tests compare the whole list.
    Names reported;
    // No pass may ask it: a pass per object deleted would wait for the display server each time.
    CountingClipboard systemClipboard;

    // The receiver is set here so that each test records reports from its first pass on, whatever
    // mode it runs in.
    void SetUp() override {
        clipTask.AddChild(&clipChild);
        PutClipboardObject(kTaskCopyFormat, &clipTask);
        PutClipboardObject(kTaskStepsCopyFormat, &clipSteps);
        SetChangedTaskReceiver([this](const CTaskKav* task) { reported.push_back(task->GetName()); });
    }
    // Any read of the system clipboard during the test, by any pass, fails it here.
    void TearDown() override { EXPECT_EQ(systemClipboard.Reads(), 0) << "a pass asked the system clipboard"; }

    // Loose held steps take an event text the same way that AddEventStep gives one to task steps.
    CTaskStep* AddClipStep(const std::string& event) {
        CTaskStep* step = clipSteps.Add(MakeStep("S"));
        step->SetEvent(event);
        return step;
    }
};

}  // namespace

// One window rename rewrites transitions, their conditions, task steps, meta conditions and all
// three kinds of held step, while a test step keeps the text it was made with.
TEST_F(ReferencePasses, ARenamedWindowIsFollowedEverywhereButInTestCases) {
    // Matching ignores case and needs the name to end at a colon or a closing hash.
    // "#LOGIN:$Enabled#" becomes "#Logon:$Enabled#" and "#Login#" becomes "#Logon#", but
    // "#LoginDlg#" stays because the name runs on.
    const std::string text = "#LOGIN:$Enabled# AND #Login# AND #LoginDlg# AND #login:$Caption#";
    const std::string renamed = "#Logon:$Enabled# AND #Logon# AND #LoginDlg# AND #Logon:$Caption#";
    CWindowKav* login = project.AddWindow("Login");
    CTransitionKav* transition = project.AddTransition(login, "Login_T1");
    transition->SetCommands(text);
    transition->GetConditions().Add(new CConditionKav("", text));
    CTaskStep* step = AddEventStep(*project.AddTask("Order"), text);
    CConditionKav* meta = project.AddMetaCondition("C1", text);
    CTaskStep* clipTaskStep = AddEventStep(clipTask, text);
    CTaskStep* clipChildStep = AddEventStep(clipChild, text);
    CTaskStep* clipStep = AddClipStep(text);
    // A transition test case of the renamed window, whose one test step holds the same text.
    CTestCase* testCase = project.AddTestCase(1, kTestCaseTransition, nullptr, login, transition);
    CTestStep* testStep = testCase->GetSteps().Add(
        new CTestStep("S", text, "", "", "", "", login, nullptr, 0, 2, "", nullptr, nullptr, transition, ""));

    app.RenameWindowReferences("Login", "Logon");

    EXPECT_EQ(transition->GetCommands(), renamed);
    EXPECT_EQ(transition->GetConditions()[0]->GetText(), renamed);
    EXPECT_EQ(step->GetEvent(), renamed);
    EXPECT_EQ(meta->GetText(), renamed);
    EXPECT_EQ(clipTaskStep->GetEvent(), renamed);
    EXPECT_EQ(clipChildStep->GetEvent(), renamed);
    EXPECT_EQ(clipStep->GetEvent(), renamed);
    // Test cases are outside this pass, so the step keeps the old window name.
    EXPECT_EQ(testStep->GetEvent(), text);
}

// The scope picks project objects by the import item of the window, task or meta condition they
// belong to; held clipboard objects are rewritten under both scopes.
TEST_F(ReferencePasses, TheScopeChoosesObjectsByImportOriginButTheClipboardIsAlwaysRewritten) {
    // The two items differ only in the second constructor argument; the scopes below tell them
    // apart by it.
    CImportTreeItem imported(nullptr, true), open(nullptr, false);
    struct Holder {
        CTransitionKav* transition;
        CTaskStep* step;
        CConditionKav* meta;
    };
    // Objects with an item of the imported project, with one of the open project, and without.
    auto addObjects = [&](const std::string& suffix, CImportTreeItem* item) {
        CWindowKav* window = project.AddWindow("W" + suffix);
        CTaskKav* task = project.AddTask("T" + suffix);
        CConditionKav* meta = project.AddMetaCondition("C" + suffix, "#Old#");
        // Only the window, the task and the meta condition get the item; the transition and the
        // step follow the item of the object they belong to.
        for (CKavroObj* object : std::initializer_list<CKavroObj*>{window, task, meta}) object->SetImportItem(item);
        CTransitionKav* transition = project.AddTransition(window, "T");
        transition->SetEvent("#Old#");
        return Holder{transition, AddEventStep(*task, "#Old#"), meta};
    };
    const Holder picked = addObjects("1", &imported);
    const Holder notPicked = addObjects("2", &open);
    const Holder plain = addObjects("3", nullptr);
    CTaskStep* clipStep = AddClipStep("#Old#");

    // The three texts of one holder in a fixed order, compared with before and after.
    auto texts = [](const Holder& h) {
        return Names{h.transition->GetEvent(), h.step->GetEvent(), h.meta->GetText()};
    };
    const Names before(3, "#Old#"), after(3, "#New#");

    // The old text is lower case yet matches "#Old#", so replacement ignores case. Objects with no
    // item count as not imported: kScopeImported leaves them.
    app.ReplaceReferenceText("#old#", "#New#", CApplicationKav::kScopeImported);
    EXPECT_EQ(texts(picked), after);
    EXPECT_EQ(texts(notPicked), before);
    EXPECT_EQ(texts(plain), before);
    EXPECT_EQ(clipStep->GetEvent(), "#New#");

    // Reset so the second pass has something to rewrite on the clipboard.
    clipStep->SetEvent("#Old#");
    // kScopeNotImported takes both the open project's objects and those with no item; picked
    // already holds "#New#".
    app.ReplaceReferenceText("#old#", "#New#", CApplicationKav::kScopeNotImported);
    EXPECT_EQ(texts(notPicked), after);
    EXPECT_EQ(texts(plain), after);
    EXPECT_EQ(clipStep->GetEvent(), "#New#");
}

// Several replacements in one walk give what one walk each gives: in order, each on the texts
// the earlier ones left, whatever character the old texts begin with.
TEST_F(ReferencePasses, ReplacementsInOneWalkApplyInOrder) {
    // One walk's replacements in their order, with the text before and the text expected after.
    struct Case {
        std::vector<std::pair<std::string, std::string>> replacements;
        std::string before, after;
    };
    // In the first case "#A#" to "#B#" turns "x #a# y" into "x #B# y", then "#b#" matches that
    // "#B#" case-blind and gives "x #C# y". In the fifth, "#B#" to "#C#" runs first on "#a# #b#",
    // giving "#a# #C#", then "#A#" to "#B#" gives "#B# #C#". In the seventh, "#Ab#" takes "#ab#",
    // and "#A" takes only the "#a" before the colon.
    const Case cases[] = {
        {{{"#A#", "#B#"}, {"#b#", "#C#"}}, "x #a# y", "x #C# y"},
        {{{"#@Login:", "#@Login1:"}, {"#Main#", "#Frame#"}}, "#@login:Go# and #main#", "#@Login1:Go# and #Frame#"},
        {{{"#Old#", "#New#"}, {"old", "young"}}, "OLD #old#", "young #New#"},
        {{{"#A#", "#B#"}}, "no reference", "no reference"},
        // An earlier replacement does not see what a later one writes.
        {{{"#B#", "#C#"}, {"#A#", "#B#"}}, "#a# #b#", "#B# #C#"},
        {{{"#A#", "#B#"}, {"#a#", "#C#"}}, "#A#", "#B#"},
        // Old texts of several lengths at one place; an empty old text replaces nothing.
        {{{"#Ab#", "#X#"}, {"#A", "#Y"}}, "#ab# #a:", "#X# #Y:"},
        {{{"", "x"}, {"#A#", "#B#"}}, "#a#", "#B#"},
        {{{"#\xC3\x84rger#", "#Ruhe#"}}, "#\xC3\xA4rger# #\xC3\x84RGER#", "#Ruhe# #Ruhe#"},
    };
    // Every case adds fresh objects; those of earlier cases stay in the project and under the held
    // child and may be walked again, but only the new ones are checked.
    for (const Case& c : cases) {
        CTaskStep* step = AddEventStep(*project.AddTask("T"), c.before);
        CTaskStep* clipChildStep = AddEventStep(clipChild, c.before);
        CConditionKav* meta = project.AddMetaCondition("C", c.before);
        // kScopeAll takes every project object, whatever its import item.
        app.ReplaceReferenceTexts(c.replacements, CApplicationKav::kScopeAll);
        EXPECT_EQ(step->GetEvent(), c.after) << c.before;
        EXPECT_EQ(clipChildStep->GetEvent(), c.after) << c.before;
        EXPECT_EQ(meta->GetText(), c.after) << c.before;
    }
}

// An attribute reference names its data set's path, "~Orders" in the open project and
// "^Lib:~Orders" in the library. A rename through one data set touches only references under its
// path, and only whole attribute names.
TEST_F(ReferencePasses, AttributeReferencesAreRewrittenUnderTheirObjectsPath) {
    CDataSet* orders = project.AddDataSet("Orders");
    CDataSet* libOrders = project.AddDataSet("Orders", project.Lib());
    CConditionKav* meta = project.AddMetaCondition(
        "C1", "#~Orders:Amount# + #^Lib:~Orders:Amount# + #~Orders:AmountTotal# + #Amount#");

    // Only "#~Orders:Amount#" changes; the library path, the longer "AmountTotal" and the bare
    // "#Amount#" stay.
    app.RenameAttributeReferences(orders, "Amount", "Total");
    EXPECT_EQ(meta->GetText(), "#~Orders:Total# + #^Lib:~Orders:Amount# + #~Orders:AmountTotal# + #Amount#");
    // The lower-case old name still matches the library's "Amount", so attribute names are
    // compared case-blind.
    app.RenameAttributeReferences(libOrders, "amount", "Sum");
    EXPECT_EQ(meta->GetText(), "#~Orders:Total# + #^Lib:~Orders:Sum# + #~Orders:AmountTotal# + #Amount#");
    // With no data set there is no path to match, and nothing changes, not even "#~Orders:Total#".
    app.RenameAttributeReferences(nullptr, "Total", "X");
    EXPECT_EQ(meta->GetText(), "#~Orders:Total# + #^Lib:~Orders:Sum# + #~Orders:AmountTotal# + #Amount#");
}

// A task rename rewrites "#@Order:" designators but not "#@OrderX:", renames the steps that call
// the task in the project and on the clipboard, and in Vornak mode reports the tasks whose calls
// changed.
TEST_F(ReferencePasses, ARenamedTaskIsFollowedByDesignatorsAndCallsAndReportedInVornakMode) {
    CTaskKav* order = project.AddTask("Order");
    CTaskKav* caller = project.AddTask("Caller");
    CTaskKav* bystander = project.AddTask("Bystander");
    CTaskStep* call = AddCall(*caller, order);
    CTaskStep* text = AddEventStep(*bystander, "#@Order:Amount# > #@OrderX:Amount#");
    CTaskStep* clipChildCall = AddCall(clipChild, order);
    CTaskStep* clipCall = clipSteps.Add(MakeStep("Order"));
    clipCall->SetSubTask(order);
    VornakMode = true;

    // The task carries its new name before the pass, and the call steps end with that name. The
    // designators are passed with their '@'.
    order->SetName("Purchase");
    app.RenameTaskReferences(order, "@Order", "@Purchase");

    EXPECT_EQ(text->GetEvent(), "#@Purchase:Amount# > #@OrderX:Amount#");
    EXPECT_EQ(call->GetName(), "Purchase");
    EXPECT_EQ(clipChildCall->GetName(), "Purchase");
    EXPECT_EQ(clipCall->GetName(), "Purchase");
    // The text change is no call change: only the calling tasks count.
    EXPECT_EQ(reported, (Names{"Caller", "Copied"}));

    // With Vornak mode off, the calls are still renamed but nothing more is reported, so the list
    // keeps its two names.
    VornakMode = false;
    order->SetName("Buy");
    app.RenameTaskReferences(order, "@Purchase", "@Buy");
    EXPECT_EQ(call->GetName(), "Buy");
    EXPECT_EQ(reported.size(), 2u);
}

// Deleting a folder task clears calls to the tasks inside it, and deleting a requirement takes its
// child out of the requirement lists of project tasks and held tasks.
TEST_F(ReferencePasses, DeletedObjectsLeaveTasksAndTheClipboardWithTheirSubtrees) {
    CTaskKav* folder = project.AddTask("Folder", nullptr, kTaskFolder);
    CTaskKav* inner = project.AddTask("Inner", folder);
    CTaskKav* caller = project.AddTask("Caller");
    CTaskKav* untouched = project.AddTask("Untouched");
    CTaskStep* callsInner = AddCall(*caller, inner);
    CTaskStep* clipChildCall = AddCall(clipChild, inner);
    CTaskStep* clipCall = clipSteps.Add(MakeStep("Inner"));
    clipCall->SetSubTask(inner);
    CRequirement* parent = project.AddRequirement("R1");
    CRequirement* child = project.AddRequirement("R1.1", parent);
    untouched->GetRequirements().push_back(child);
    clipTask.GetRequirements().push_back(child);
    VornakMode = true;

    // The first four arguments are window, transition, task and requirement: here the folder and
    // the parent requirement.
    app.RemoveReferencesFromTasks(nullptr, nullptr, folder, parent, nullptr);

    // inner sits inside folder, so calls to it are cleared although inner was not passed.
    EXPECT_EQ(callsInner->GetSubTask(), nullptr);
    EXPECT_EQ(clipChildCall->GetSubTask(), nullptr);
    EXPECT_EQ(clipCall->GetSubTask(), nullptr);
    // child sits under parent, so it leaves the lists with it.
    EXPECT_TRUE(untouched->GetRequirements().empty());
    EXPECT_TRUE(clipTask.GetRequirements().empty());
    // Project tasks only, once for each pass that changed them.
    EXPECT_EQ(reported, (Names{"Caller", "Untouched"}));
}

// After UpdateStepAttributes every step with fields of its own, held steps and test steps
// included, has the step field definitions. A call keeps its sub-task's parameters, and a step
// that performs a transition has none.
TEST_F(ReferencePasses, StepFieldsReachEveryStepThatHasItsOwnFields) {
    // One definition, so each expected list is just "Tester".
    app.GetStepFields().Add(new CAttributeKav("Tester", 4, "nobody"));
    CWindowKav* window = project.AddWindow("Main");
    CTransitionKav* transition = project.AddTransition(window, "Main_T1");
    CTaskKav* task = project.AddTask("Order");
    CTaskKav* called = project.AddTask("Called");
    called->GetParameters().Add(new CAttributeKav("P", 4, "p"));
    CTaskStep* plain = AddStep(*task, "Plain");
    CTaskStep* call = AddCall(*task, called);
    CTaskStep* performing = AddStep(*task, "Performing");
    performing->SetTransition(transition);
    CTaskStep* clipChildStep = AddStep(clipChild, "S");
    CTaskStep* clipStep = clipSteps.Add(MakeStep("S"));
    CTestCase* testCase = project.AddTestCase(1, kTestCaseManual, task);
    CTestStep* testStep = testCase->GetSteps().Add(
        new CTestStep("S", "", "", "", "", "", nullptr, nullptr, 0, 2, "", nullptr, nullptr, nullptr, ""));

    app.UpdateStepAttributes();

    auto fieldNames = [](const CStepKav* step) {
        Names names;
        for (const CAttributeKav* a : step->GetAttributes()) names.push_back(a->GetName());
        return names;
    };
    for (const CStepKav* step : std::initializer_list<const CStepKav*>{transition, plain, clipChildStep, clipStep,
                                                                        testStep})
        EXPECT_EQ(fieldNames(step), Names{"Tester"});
    // The call's fields stay the parameters that AddCall gave it.
    EXPECT_EQ(fieldNames(call), Names{"P"});
    // A step that performs a transition gets no list of its own.
    EXPECT_TRUE(fieldNames(performing).empty());
}

// Replacing a sub-task moves every call, in the project and on the clipboard, to the new task with
// its name and parameters. UpdateSubtaskCalls later brings the calls the parameters added since.
TEST_F(ReferencePasses, CallsFollowAReplacedOrChangedSubtaskOnTheClipboardToo) {
    CTaskKav* oldTask = project.AddTask("Old");
    CTaskKav* newTask = project.AddTask("New");
    newTask->GetParameters().Add(new CAttributeKav("P", 4, "p"));
    CTaskStep* call = AddCall(*project.AddTask("Caller"), oldTask);
    CTaskStep* clipChildCall = AddCall(clipChild, oldTask);
    CTaskStep* clipCall = clipSteps.Add(MakeStep("Old"));
    clipCall->SetSubTask(oldTask);

    // Each pair maps an old task to its replacement; each call goes from no parameter to the new
    // task's one.
    app.ReplaceSubtaskReferences({{oldTask, newTask}});
    for (const CTaskStep* step : {call, clipChildCall, clipCall}) {
        EXPECT_EQ(step->GetSubTask(), newTask);
        EXPECT_EQ(step->GetName(), "New");
        ASSERT_EQ(step->GetAttributes().size(), 1u);
    }

    newTask->GetParameters().Add(new CAttributeKav("Q", 4, "q"));
    // The parameter was added after the replacement, so the calls count two only once this pass
    // has run.
    app.UpdateSubtaskCalls(newTask);
    for (const CTaskStep* step : {call, clipChildCall, clipCall}) EXPECT_EQ(step->GetAttributes().size(), 2u);
}

// Window replacement, the refresh after a transition's windows change, and window deletion all
// reach held steps.
TEST_F(ReferencePasses, WindowPassesReachTheClipboard) {
    CWindowKav* oldWindow = project.AddWindow("Old");
    CWindowKav* newWindow = project.AddWindow("New");
    CTaskStep* clipChildStep = AddStep(clipChild, "S");
    clipChildStep->SetStartWindow(oldWindow);
    CTaskStep* clipStep = clipSteps.Add(MakeStep("S"));
    clipStep->SetDestWindow(oldWindow);

    // The new window comes first and the replaced one second.
    app.ReplaceWindowInTasks(newWindow, oldWindow);
    EXPECT_EQ(clipChildStep->GetStartWindow(), newWindow);
    EXPECT_EQ(clipStep->GetDestWindow(), newWindow);

    // After a transition's windows changed, the steps performing it follow.
    CTransitionKav* transition = project.AddTransition(newWindow, "New_T1");
    transition->SetDestWindow(newWindow);
    CTaskStep* performing = AddStep(*project.AddTask("Order"), "S");
    performing->SetTransition(transition);
    clipStep->SetTransition(transition);
    // The transition is changed after both steps perform it; the refresh below, run for the window
    // that owns it, carries its new ends into both.
    transition->SetStartWindow(oldWindow);
    transition->SetDestWindow(oldWindow);
    app.UpdateWindowReferencesInTasks(newWindow);
    for (const CTaskStep* step : {performing, clipStep}) {
        EXPECT_EQ(step->GetStartWindow(), oldWindow);
        EXPECT_EQ(step->GetDestWindow(), oldWindow);
    }

    // Deleting the window both steps now start at clears their start window and the transition
    // they perform.
    app.RemoveReferencesFromTasks(oldWindow, nullptr, nullptr, nullptr, nullptr);
    for (const CTaskStep* step : {performing, clipStep}) {
        EXPECT_EQ(step->GetStartWindow(), nullptr);
        EXPECT_EQ(step->GetTransition(), nullptr);
    }
}

// Test steps reach a transition through their own transition or through the task step they were
// made from, follow it when it moves, and other test steps keep their windows.
TEST_F(ReferencePasses, TestStepsFollowTheTransitionAndTheTaskStepsTheyWereMadeFrom) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* dialog = project.AddWindow("Dlg", nullptr, kWndDialogBox);
    CWindowKav* other = project.AddWindow("Other");
    CTransitionKav* transition = project.AddTransition(main, "Main_T1");
    transition->SetDestWindow(dialog);
    CTaskKav* task = project.AddTask("Order");
    CTaskStep* performing = AddStep(*task, "P");
    performing->SetTransition(transition);
    performing->CopyFieldsFrom(transition);
    CTaskStep* plain = AddStep(*task, "Q");
    plain->SetStartWindow(main);
    plain->SetDestWindow(main);
    const auto testStep = [](CTestCase* testCase, CWindowKav* start, CWindowKav* dest, CTaskStep* base,
                             CTransitionKav* made) {
        CTestStep* step = testCase->GetSteps().Add(
            new CTestStep("S", "", "", "", "", "", start, dest, 0, 2, "", nullptr, nullptr, made, ""));
        step->SetBaseStep(base);
        return step;
    };
    CTestCase* transitionTest = project.AddTestCase(1, kTestCaseTransition, nullptr, main, transition);
    CTestStep* fromTransition = testStep(transitionTest, main, dialog, nullptr, transition);
    CTestCase* taskTest = project.AddTestCase(1, kTestCaseGraphCoverage, task);
    // As a project file gives it back: the base step alone, not the transition it performs.
    CTestStep* fromPerforming = testStep(taskTest, main, dialog, performing, nullptr);
    CTestStep* fromPlain = testStep(taskTest, main, main, plain, nullptr);
    // It has the same ends as fromPerforming but no link, so it shows what a pass must leave
    // alone.
    CTestStep* unrelated = testStep(taskTest, main, dialog, nullptr, nullptr);
    using Ends = std::pair<CWindowKav*, CWindowKav*>;
    const auto ends = [](const CTestStep* step) { return Ends{step->GetStartWindow(), step->GetDestWindow()}; };

    // Redirected to another start window and destination.
    main->GetTransitions().Release(transition);
    other->GetTransitions().Add(transition);
    transition->SetStartWindow(other);
    transition->SetDestWindow(main);
    // Both passes run for other, the window that now owns the transition: first the tasks, then
    // the test cases.
    app.UpdateWindowReferencesInTasks(other);
    app.UpdateWindowReferencesInTestCases(other);
    // The transition test case now belongs to other.
    EXPECT_EQ(transitionTest->GetWindow(), other);
    EXPECT_EQ(ends(fromTransition), Ends(other, main));
    // fromPerforming knows only its base step, yet ends at the transition's new windows.
    EXPECT_EQ(ends(fromPerforming), Ends(other, main));
    // plain performs no transition, so its test step keeps main to main.
    EXPECT_EQ(ends(fromPlain), Ends(main, main));
    EXPECT_EQ(ends(unrelated), Ends(main, dialog));

    // A task step of its own given other windows.
    plain->SetStartWindow(dialog);
    plain->SetDestWindow(other);
    // This pass runs for one task step: only the test step made from plain changes, and the task's
    // test case keeps its null window.
    app.UpdateWindowReferencesInTestCases(plain);
    EXPECT_EQ(ends(fromPlain), Ends(dialog, other));
    EXPECT_EQ(ends(fromPerforming), Ends(other, main));
    EXPECT_EQ(ends(unrelated), Ends(main, dialog));
    EXPECT_EQ(taskTest->GetWindow(), nullptr);
}

// The passes never read what the clipboard offers: data of another process there is never taken
// for an object, and the copies this process holds stay up to date for as long as it holds them.
TEST_F(ReferencePasses, DataOfAnotherProcessOnTheClipboardIsLeftAloneAndTheHeldCopiesFollow) {
    CTaskStep* clipStep = AddClipStep("#Old#");
    CTaskStep* clipTaskStep = AddEventStep(clipTask, "#Old#");
    // Both copy formats now carry text set through SetClipboardText; TearDown's check shows that
    // no pass read it back.
    SetClipboardText(kTaskStepsCopyFormat, "1:12345");
    SetClipboardText(kTaskCopyFormat, "1:12345");
    CTaskStep* step = AddEventStep(*project.AddTask("Order"), "#Old#");
    // The rename rewrites "#Old#" in project steps and held steps alike.
    app.RenameObjectReferences("Old", "New");
    EXPECT_EQ(step->GetEvent(), "#New#");
    EXPECT_EQ(clipStep->GetEvent(), "#New#");
    EXPECT_EQ(clipTaskStep->GetEvent(), "#New#");
}

// Deleting a window takes the test cases of its subtree, announcing each one to the deletion hook,
// and clears the windows of test steps elsewhere. Deleting a task step clears the base step of
// steps made from it, and deleting a task takes its test case.
TEST_F(ReferencePasses, TestCasesOfDeletedObjectsGoAndTheOthersForgetThem) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* dialog = project.AddWindow("Dlg", main, kWndDialogBox);
    CTaskKav* task = project.AddTask("Order");
    CTaskStep* taskStep = AddStep(*task, "S");
    // The transition test case of dialog, a child of main, so deleting main takes it.
    project.AddTestCase(1, kTestCaseTransition, nullptr, dialog);
    CTestCase* kept = project.AddTestCase(2, kTestCaseManual, task);
    CTestStep* testStep = kept->GetSteps().Add(
        new CTestStep("S", "", "", "", "", "", dialog, dialog, 0, 2, "", nullptr, task, nullptr, ""));
    std::vector<CTestCase*> announced;
    SetTestCaseDeletionHook([&](CTestCase* testCase) { announced.push_back(testCase); });

    // The arguments are window, task step and task; the fourth is 0 throughout.
    app.RemoveReferencesFromTestCases(main, nullptr, nullptr, 0);
    EXPECT_EQ(app.GetTestCases().Snapshot(), std::vector<CTestCase*>{kept});
    // Only dialog's test case was announced, and kept survives.
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(testStep->GetStartWindow(), nullptr);
    EXPECT_EQ(testStep->GetDestWindow(), nullptr);

    // SetSourceStep gives the test step the base step that the next pass clears.
    testStep->SetSourceStep(taskStep);
    app.RemoveReferencesFromTestCases(nullptr, taskStep, nullptr, 0);
    EXPECT_EQ(testStep->GetBaseStep(), nullptr);
    // A deleted task step takes no test case with it.
    EXPECT_EQ(app.GetTestCases().size(), 1u);

    // kept is task's own test case, so deleting task empties the list.
    app.RemoveReferencesFromTestCases(nullptr, nullptr, task, 0);
    EXPECT_TRUE(app.GetTestCases().empty());
}

// A test case of one task holds steps made from the steps of the building block it calls and
// from transitions of windows: when the block or the window goes, the steps forget what went,
// the identifier texts a project file gave them included, and keep their own texts. A test case
// made for a step of the block or a transition of the window goes with it.
TEST_F(ReferencePasses, TestStepsForgetTheStepsAndTransitionsThatGoWithABlockOrAWindow) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* button = project.AddWindow("OK", main, kWndPushButton);
    CTransitionKav* click = project.AddTransition(button, "OK_Click");
    CTaskKav* caller = project.AddTask("Order");
    CTaskKav* block = project.AddTask("Enter", nullptr, kTaskBuildingBlock);
    CTaskStep* blockStep = AddStep(*block, "Type");
    CTestCase* kept = project.AddTestCase(1, kTestCaseGraphCoverage, caller);
    // Each made step has a base step or a transition, a task, and the identifier texts a project
    // file would give it.
    const auto made = [&](CTaskStep* base, CTaskKav* task, CTransitionKav* transition, const std::string& baseId) {
        CTestStep* step = kept->GetSteps().Add(
            new CTestStep("", "", "", "", "", "", nullptr, nullptr, 0, 2, "", base, task, transition, ""));
        step->SetTaskId(task ? task->GetID() : "");
        step->SetBaseStepId(baseId);
        return step;
    };
    // Renamed before the test step is made; that step, built with an empty name, must still read
    // "Type name" after its base step is gone.
    blockStep->SetName("Type name");
    CTestStep* fromBlock = made(blockStep, block, nullptr, blockStep->GetId());
    // Made from the transition, with the transition's id as its base-step text.
    CTestStep* fromClick = made(nullptr, caller, click, click->GetId());
    // One test case made for blockStep and one for click; each goes with its block or window.
    project.AddTestCase(2, kTestCaseTransition, nullptr, nullptr, blockStep);
    project.AddTestCase(3, kTestCaseTransition, nullptr, nullptr, click);

    // Deleting the block clears fromBlock's links and texts but not fromClick's, and takes test
    // case 2, so kept and the click's test case remain.
    app.RemoveReferencesFromTestCases(nullptr, nullptr, block, 0);
    EXPECT_EQ(fromBlock->GetBaseStep(), nullptr);
    EXPECT_EQ(fromBlock->GetTask(), nullptr);
    EXPECT_EQ(fromBlock->GetBaseStepId(), "");
    EXPECT_EQ(fromBlock->GetTaskId(), "");
    EXPECT_EQ(fromBlock->GetName(), "Type name");
    EXPECT_EQ(fromClick->GetTransition(), click);
    EXPECT_EQ(fromClick->GetBaseStepId(), click->GetId());
    EXPECT_EQ(app.GetTestCases().size(), 2u);

    // Deleting main takes the button and its click: fromClick loses its transition, its task and
    // its base-step text, and the click's test case goes, leaving kept alone.
    app.RemoveReferencesFromTestCases(main, nullptr, nullptr, 0);
    EXPECT_EQ(fromClick->GetTransition(), nullptr);
    EXPECT_EQ(fromClick->GetTask(), nullptr);
    EXPECT_EQ(fromClick->GetBaseStepId(), "");
    EXPECT_EQ(app.GetTestCases().Snapshot(), std::vector<CTestCase*>{kept});
}
