/*
 * Tests how loading a project file links the identifiers it holds into object references. Each
 * test writes a small XML project and loads it, or parses it and then calls BuildRelations itself.
 * It then checks the links made, the messages logged after the progress line and the result. A
 * result of 1 means the load went cleanly. A result of -1 means a reference of a task or of a
 * generated object was reported and cleared, and -2 means something else was reported. The checks
 * cover cycles refused in task and requirement trees and in step flows, step fields given to every
 * step, and designators qualified with a library's prefix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "model/TaskClipboard.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "model/windows/TabControlKav.h"
#include "platform/Clipboard.h"
#include "ProjectFiles.h"

namespace {

// Each LoadElements call replaces project_ with a new application, so Task, Window and project()
// only ever see the objects of the latest load.
class RelationsTest : public ProjectFileTest {
protected:
    // Loads a project file with these top elements after a PROJECT of the name "Demo".
    int LoadElements(const std::string& elements, const std::string& projectAttributes = "") {
        // Every call overwrites the same p.xml. The project attributes go inside the PROJECT
        // element, and the elements follow it at the top level.
        const std::string path = WriteFile("p.xml", "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p\" Name=\"Demo\"" +
                                                        projectAttributes + "/>" + elements + "</KAVRO_DATA>");
        project_ = std::make_unique<CApplicationKav>();
        // Passes on Load's result unchanged; the tests compare it with 1, -1 or -2.
        return Load(path, *project_);
    }

    CApplicationKav& project() { return *project_; }
    // Can yield nullptr when no task has the identifier; the loop over the unresolved cases relies
    // on that when t1 is absent.
    CTaskKav* Task(const std::string& id) { return project().FindTask(id, true); }
    CWindowKav* Window(const std::string& id) { return project().GetWindowList().FindByID(id); }

    // Owns the loaded application until the next load or the fixture's end.
    std::unique_ptr<CApplicationKav> project_;
};

// A task that passes every check of its own, holding the steps given.
std::string PlainTask(const std::string& steps, const std::string& attributes = "", const std::string& parent = "t0") {
    // The default parent t0 is kRootTask's identifier, and StartID names s1. Tests pass another
    // parent to provoke a missing-parent report, and extra attributes such as a data set to
    // provoke other reports.
    return "<TASK ID=\"t1\" ParentID=\"" + parent + "\" StartID=\"s1\" Name=\"T\" Type=\"0\"" + attributes + ">" +
           steps + "</TASK>";
}

// Has no ParentID, so it is the one parentless task and becomes the root.
const std::string kRootTask = "<TASK ID=\"t0\" Name=\"Root\"/>";
// Its transition tr1 leads back into w1 itself, giving task steps and test cases one transition to
// refer to.
const std::string kMainWindow = "<WND ID=\"w1\" Name=\"Main\"><TRANS ID=\"tr1\" DestWndID=\"w1\" Name=\"Go\"/></WND>";

}  // namespace

TEST_F(RelationsTest, AConsistentProjectIsLinkedCompletelyAndLogsOnlyTheProgressLine) {
    // Elements come before the ones they refer to: r2 before its parent r1, w2 before its parent
    // w1, the test case before nothing it needs. A clean result of 1 shows that linking does not
    // depend on file order.
    ASSERT_EQ(LoadElements("<REQ ID=\"r2\" ParentID=\"r1\" Name=\"R2\"/><REQ ID=\"r1\" Name=\"R1\"/>"
                           "<WND ID=\"w2\" ParentID=\"w1\" Name=\"Dlg\" Type=\"2\" PosR=\"900\"/>" +
                               kMainWindow + "<TASK ID=\"t0\" Name=\"Root\"/>" +
                               PlainTask("<TASKSTEP ID=\"s1\" StartWndID=\"w1\" Name=\"First\">"
                                         "<CONNECT DestStepID=\"s2\"/></TASKSTEP>"
                                         "<TASKSTEP ID=\"s2\" TransID=\"tr1\" Name=\"Stale\"/>"
                                         "<TASKSTEP ID=\"s3\" SubTaskID=\"t2\" Name=\"Old\"><ATT ID=\"a\" Name=\"P\""
                                         " Value=\"x\"/></TASKSTEP><TASKREQ ReqID=\"r2\"/>",
                                         " DataSetID=\"d1\"") +
                               "<TASK ID=\"t2\" ParentID=\"t0\" StartID=\"b1\" Name=\"Block\" Type=\"1\">"
                               "<ATT ID=\"bp\" Name=\"P\" Value=\"default\"/><ATT ID=\"bq\" Name=\"Q\"/>"
                               "<TASKSTEP ID=\"b1\"/></TASK><DATASET ID=\"d1\" Name=\"D\"/>"
                               "<TC ID=\"c1\" TaskID=\"t1\" WndID=\"w1\" StepID=\"tr1\"><TESTSTEP ID=\"x1\" "
                               "BaseStepID=\"s1\" StartWndID=\"w2\" Name=\"Own\"/></TC><TS ID=\"sc\" TaskID=\"t1\"/>",
                           " MainWndID=\"w1\""),
              1)
        << Message();
    // The progress line is the only entry, so no reference in this project was reported.
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"Building object relations"});

    CWindowKav* main = Window("w1");
    CWindowKav* dialog = Window("w2");
    EXPECT_EQ(project().GetStartWindow(), main);
    EXPECT_EQ(dialog->GetParent(), main);
    EXPECT_EQ(main->GetRect().right, 900);  // grown to hold its child
    EXPECT_EQ(main->GetFile(), project().GetMainFile());
    CTransitionKav* transition = main->GetTransitions()[0];
    EXPECT_EQ(transition->GetDestWindow(), main);

    CTaskKav* task = Task("t1");
    EXPECT_EQ(project().GetRootTask(), Task("t0"));
    // The root task's own name Root is replaced by "Project " followed by the PROJECT element's
    // Name.
    EXPECT_EQ(Task("t0")->GetName(), "Project Demo");
    EXPECT_EQ(task->GetParent(), Task("t0"));
    EXPECT_EQ(task->GetDataSet(), project().GetDataSets()[0]);
    const auto& steps = task->GetSteps();
    EXPECT_EQ(task->GetStartStep(), steps[0]);
    EXPECT_EQ(steps[0]->GetStartWindow(), main);
    EXPECT_EQ(steps[0]->GetSuccessors(), std::vector<CTaskStep*>{steps[1]});
    // Once linked, the successor identifiers are emptied and the links alone remain.
    EXPECT_TRUE(steps[0]->GetSuccessorIds().empty());
    // A step that performs a transition takes its texts and windows.
    EXPECT_EQ(steps[1]->GetTransition(), transition);
    // The file named this step Stale, but a step that performs a transition takes the transition's
    // name Go.
    EXPECT_EQ(steps[1]->GetName(), "Go");
    EXPECT_EQ(steps[1]->GetStartWindow(), main);
    // A sub-task call takes the sub-task's name and parameters.
    EXPECT_EQ(steps[2]->GetSubTask(), Task("t2"));
    EXPECT_EQ(steps[2]->GetName(), "Block");
    // The step ends with the sub-task's two parameters P and Q. Its own value x for P survives,
    // while Q, which the step never held, comes from the sub-task.
    ASSERT_EQ(steps[2]->GetAttributes().size(), 2u);
    EXPECT_EQ(steps[2]->GetAttributes()[0]->GetValue(), "x");
    EXPECT_EQ(task->GetRequirements(), std::vector<CRequirement*>{project().GetRequirements()[0]});
    // As with successors, requirement identifiers are emptied once resolved.
    EXPECT_TRUE(task->GetRequirementIds().empty());
    EXPECT_EQ(project().GetRequirements()[0]->GetParent(), project().GetRequirements()[1]);
    EXPECT_EQ(task->GetLoadErrors(), 0);

    const CTestCase* testCase = project().GetTestCases()[0];
    EXPECT_EQ(testCase->GetTask(), task);
    EXPECT_EQ(testCase->GetWindow(), main);
    EXPECT_EQ(testCase->GetTransitionStep(), transition);
    const CTestStep* testStep = testCase->GetSteps()[0];
    EXPECT_EQ(testStep->GetBaseStep(), steps[0]);
    EXPECT_EQ(testStep->GetName(), "Own");  // a test step keeps its own texts
    // The test step keeps its own start window w2 instead of the base step's w1.
    EXPECT_EQ(testStep->GetStartWindow(), dialog);
    EXPECT_EQ(project().GetTestScripts()[0]->GetTask(), task);
}

// A step that starts and ends in one window links it twice; when no window has the identifier,
// both references are reported and cleared.
TEST_F(RelationsTest, AStepStartingAndEndingInOneWindowLinksOrReportsBothEnds) {
    // StartWndID and DestWndID name the same window, and both ends must link.
    ASSERT_EQ(LoadElements(kMainWindow + kRootTask +
                           PlainTask("<TASKSTEP ID=\"s1\" StartWndID=\"w1\" DestWndID=\"w1\"/>")),
              1)
        << Message();
    const CTaskStep* step = Task("t1")->GetSteps()[0];
    EXPECT_EQ(step->GetStartWindow(), Window("w1"));
    EXPECT_EQ(step->GetDestWindow(), Window("w1"));
    // Closing between loads leaves no state from the first project in the second.
    CloseProject();

    // The result is -1 because both missing references belong to a task step; each end gets its
    // own message.
    EXPECT_EQ(LoadElements(kRootTask + PlainTask("<TASKSTEP ID=\"s1\" StartWndID=\"w9\" DestWndID=\"w9\"/>")), -1);
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"Building object relations",
                                                      "Task step start window with ID=w9 not found! [W0811]",
                                                      "Task step destination window with ID=w9 not found! [W0812]"}));
    const CTaskStep* unlinked = Task("t1")->GetSteps()[0];
    // The identifier texts are cleared along with the links, so they are not written out again.
    EXPECT_EQ(unlinked->GetStartWndId(), "");
    EXPECT_EQ(unlinked->GetDestWndId(), "");
    EXPECT_EQ(unlinked->GetDestWindow(), nullptr);
}

// Each reference that names nothing is reported with its own message; references of tasks and
// generated objects are cleared (-1), the others stay (-2).
TEST_F(RelationsTest, EachUnresolvedReferenceIsReportedWithItsMessageAndLevel) {
    // Each case holds the elements, the project attributes, the one message expected after the
    // progress line and the load result.
    struct Case {
        std::string elements, projectAttributes, message;
        int result;
    };
    const std::string step = "<TASKSTEP ID=\"s1\"/>";
    const Case cases[] = {
        {kRootTask, " MasterProjectID=\"m9\"", "Master project file with ID=m9 not found! [W0007]", -2},
        {kRootTask, " MainWndID=\"w9\"", "Start window with ID=w9 not found! [W0804]", -2},
        {kRootTask + "<WND ID=\"w2\" Name=\"A\"><TRANS ID=\"t\" DestWndID=\"W2\"/></WND>", "",
         "Transition destination window with ID=W2 not found! [W0806]", -2},
        {kRootTask + "<WND ID=\"w2\" Name=\"A\" Type=\"13\"><TABPAGE ID=\"p\" PageWndID=\"w9\"/></WND>", "",
         "Tab page window with ID=w9 not found! [W0807]", -2},
        {kRootTask + "<WND ID=\"w2\" Name=\"A\" Type=\"13\" Extra1=\"p9\"><TABPAGE ID=\"p\" Title=\"p9\"/></WND>", "",
         "Initial tab page with ID=p9 not found! [W0808]", -2},
        {kRootTask + PlainTask(step, "", "t9"), "", "Parent task with ID=t9 not found! [W0809]", -2},
        {kRootTask + PlainTask(step, " DataSetID=\"d9\""), "", "Data set with ID=d9 not found! [W0640]", -1},
        {kRootTask + "<TASK ID=\"f\" ParentID=\"t0\" Name=\"F\">" + step + "</TASK>", "",
         "Task F is a folder but contains task steps! [W0932]", -2},
        {kRootTask + PlainTask("<TASKSTEP ID=\"s1\" StartWndID=\"w9\"/>"), "",
         "Task step start window with ID=w9 not found! [W0811]", -1},
        {kRootTask + PlainTask("<TASKSTEP ID=\"s1\" DestWndID=\"w9\"/>"), "",
         "Task step destination window with ID=w9 not found! [W0812]", -1},
        {kRootTask + PlainTask("<TASKSTEP ID=\"s1\" SubTaskID=\"t9\"/>"), "",
         "Task step sub task with ID=t9 not found! [W0813]", -1},
        {kRootTask + PlainTask("<TASKSTEP ID=\"s1\" SubTaskID=\"t0\"/>"), " OldTaskMode=\"0\"",
         "Task t0 is used as sub task although it is not a building block! [W0935]", -1},
        {kRootTask + PlainTask("<TASKSTEP ID=\"s1\" TransID=\"x\"/>"), "",
         "A transition with ID=x is referred to by a task step but has not been found! [W0814]", -1},
        {kRootTask + PlainTask("<TASKSTEP ID=\"s1\" LoopSetID=\"d9\"/>"), "",
         "A data set with ID=d9 is referred to by a task step but has not been found! [W0957]", -1},
        {kRootTask + PlainTask("<TASKSTEP ID=\"s1\"><CONNECT DestStepID=\"s9\"/></TASKSTEP>"), "",
         "Destination task step with ID=s9 not found! [W0815]", -2},
        {kRootTask + "<TASK ID=\"t1\" ParentID=\"t0\" StartID=\"s9\" Name=\"T\" Type=\"1\"/>", "",
         "Start step of task with ID=t1 not found! [W0816]", -2},
        {kRootTask + PlainTask(step + "<TASKREQ ReqID=\"r9\"/>"), "", "Task requirement with ID=r9 not found! [W0817]",
         -1},
        {kRootTask + "<REQ ID=\"r1\" ParentID=\"r9\" Name=\"R\"/>", "", "Parent requirement with ID=r9 not found! [W0999]",
         -2},
        {kRootTask + "<TC ID=\"c\" WndID=\"w9\"/>", "",
         "A window with ID=w9 is referred to by a test case but has not been found! [W0819]", -1},
        {kRootTask + "<TC ID=\"c\" TaskID=\"t9\"/>", "",
         "A task with ID=t9 is referred to by a test case but has not been found! [W0820]", -1},
        {kRootTask + "<TC ID=\"c\" StepID=\"x\"/>", "",
         "A transition with ID=x is referred to by a test case but has not been found! [W0821]", -1},
        {kRootTask + "<TC ID=\"c\"><TESTSTEP ID=\"x\" StartWndID=\"w9\"/></TC>", "",
         "Test step start window with ID=w9 not found! [W0822]", -1},
        {kRootTask + "<TC ID=\"c\"><TESTSTEP ID=\"x\" DestWndID=\"w9\"/></TC>", "",
         "Test step destination window with ID=w9 not found! [W0823]", -1},
        {kRootTask + "<TC ID=\"c\"><TESTSTEP ID=\"x\" TaskID=\"t9\"/></TC>", "",
         "Test step task with ID=t9 not found! [W0824]", -1},
        {kRootTask + "<TC ID=\"c\"><TESTSTEP ID=\"x\" BaseStepID=\"s9\"/></TC>", "",
         "Test step base step with ID=s9 not found! [W0825]", -1},
        {kRootTask + "<TS ID=\"s\" WndID=\"w9\"/>", "",
         "A window with ID=w9 is referred to by a test script but has not been found! [W0826]", -1},
        {kRootTask + "<TS ID=\"s\" TaskID=\"t9\"/>", "",
         "A task with ID=t9 is referred to by a test script but has not been found! [W0827]", -1},
        {kRootTask + PlainTask("<TASKSTEP ID=\"s1\"><ACT ID=\"a\" ActionID=\"99\"/></TASKSTEP>"), "",
         "Invalid action ID=99! [W0862]", -2},
    };
    // Every case is loaded alone and closed afterwards, so exactly one message is expected per
    // load. Message() must also equal that message.
    for (const Case& c : cases) {
        EXPECT_EQ(LoadElements(c.elements, c.projectAttributes), c.result) << c.elements;
        EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"Building object relations", c.message})) << c.elements;
        EXPECT_EQ(Message(), c.message);
        // Cases without t1 skip the check. Otherwise a -1 result means t1 counted one load error,
        // and a -2 result means it counted none.
        if (CTaskKav* task = Task("t1")) {
            EXPECT_EQ(task->GetLoadErrors(), c.result == -1 ? 1 : 0) << c.elements;
        }
        CloseProject();
    }
}

// The repaired reference is gone from the next save, so the project loads cleanly again.
TEST_F(RelationsTest, AStepsUnknownTransitionIsClearedAndNotSavedAgain) {
    // The unknown TransID x is a task step reference, so the result is -1 and the reference is
    // cleared.
    ASSERT_EQ(LoadElements(kRootTask + PlainTask("<TASKSTEP ID=\"s1\" TransID=\"x\"/>")), -1);
    const CTaskStep* step = Task("t1")->GetSteps()[0];
    EXPECT_EQ(step->GetTransition(), nullptr);
    EXPECT_EQ(step->GetTransitionId(), "");
    // Saving after the repair must write s1 with no TransID attribute, so a later load of that
    // file would find nothing to report.
    const std::string saved = ReadFile(Save("again.xml"));
    EXPECT_NE(saved.find("<TASKSTEP ID=\"s1\"/>"), std::string::npos) << saved;
}

TEST_F(RelationsTest, AWindowWhoseParentIsMissingStaysAtTheTop) {
    // A missing parent is a -2 report, and the window is not attached anywhere.
    EXPECT_EQ(LoadElements(kRootTask + "<WND ID=\"w1\" ParentID=\"w9\" Name=\"A\"/>"), -2);
    EXPECT_EQ(Message(), "Parent window with ID=w9 not found! [W0805]");
    EXPECT_EQ(Window("w1")->GetParent(), nullptr);
}

TEST_F(RelationsTest, TheFirstTaskWithoutParentIsTheRootTask) {
    // Both a and b lack a parent. The first in list order becomes the root and gets the project's
    // name, while b keeps its own name B.
    EXPECT_EQ(LoadElements("<TASK ID=\"a\" Name=\"A\"/><TASK ID=\"b\" Name=\"B\"/>"), -2);
    EXPECT_EQ(Message(), "More than 1 task without a parent has been found! [W0810]");
    EXPECT_EQ(project().GetRootTask(), Task("a"));
    EXPECT_EQ(Task("a")->GetName(), "Project Demo");
    EXPECT_EQ(Task("b")->GetName(), "B");

    // With no tasks at all there is no root, which is also a -2 report.
    EXPECT_EQ(LoadElements(""), -2);
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{"Building object relations", "Parentless main task not found! [W0818]"}));
    // Only tasks with a parent: no root either.
    EXPECT_EQ(LoadElements("<TASK ID=\"a\" ParentID=\"b\" Name=\"A\"/><TASK ID=\"b\" ParentID=\"a\" Name=\"B\"/>"),
              -2);
    EXPECT_EQ(log_.Lines().back(), "Parentless main task not found! [W0818]");
}

// A link that would close a cycle is refused where the walk in list order meets it: the last
// link of each cycle, a task its own parent included. Each refusal and each missing parent is
// logged in that order, tasks before requirements.
TEST_F(RelationsTest, TheLinkThatClosesACycleIsRefusedInListOrder) {
    const auto task = [](const std::string& id, const std::string& parent) {
        return "<TASK ID=\"" + id + "\" ParentID=\"" + parent + "\" Name=\"" + id + "\"/>";
    };
    const auto requirement = [](const std::string& id, const std::string& parent) {
        return "<REQ ID=\"" + id + "\" ParentID=\"" + parent + "\" Name=\"" + id + "\"/>";
    };
    // Traced in list order for tasks: a->b and b->c link, m's parent x1 is missing, and c->a would
    // close a->b->c->a, so it is refused. d->d is refused as its own parent, p->q links, q->p is
    // refused and h->a links. For requirements: ra->rb links, rb->ra is refused, rm's parent x2 is
    // missing, rd->rd is refused and rh->ra links. This gives the log order below.
    EXPECT_EQ(LoadElements(kRootTask + task("a", "b") + task("b", "c") + task("m", "x1") + task("c", "a") +
                           task("d", "d") + task("p", "q") + task("q", "p") + task("h", "a") + requirement("ra", "rb") +
                           requirement("rb", "ra") + requirement("rm", "x2") + requirement("rd", "rd") +
                           requirement("rh", "ra")),
              -2);
    // FormatMessageId builds the same text the loader logs for these identifiers, so the test need
    // not spell out the cycle messages.
    const std::string taskCycle = FormatMessageId(44586), requirementCycle = FormatMessageId(44997);
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"Building object relations",
                                                      "Parent task with ID=x1 not found! [W0809]", taskCycle,
                                                      taskCycle, taskCycle, requirementCycle,
                                                      "Parent requirement with ID=x2 not found! [W0999]",
                                                      requirementCycle}));
    // Tasks refused for a cycle or a missing parent keep no parent. m stays without one, as does
    // c, which is the refused end of its cycle.
    const auto expectTrees = [&] {
        const std::pair<const char*, const char*> parents[] = {{"a", "b"}, {"b", "c"}, {"c", nullptr},
                                                               {"d", nullptr}, {"p", "q"}, {"q", nullptr},
                                                               {"h", "a"},   {"m", nullptr}};
        for (const auto& [child, parent] : parents) {
            EXPECT_EQ(Task(child)->GetParent(), parent ? Task(parent) : nullptr) << child;
        }
        CRequirement* ra = project().FindRequirement("ra", true);
        EXPECT_EQ(ra->GetParent(), project().FindRequirement("rb", true));
        EXPECT_EQ(project().FindRequirement("rb", true)->GetParent(), nullptr);
        EXPECT_EQ(project().FindRequirement("rd", true)->GetParent(), nullptr);
        EXPECT_EQ(project().FindRequirement("rh", true)->GetParent(), ra);
    };
    expectTrees();
    // Linked a second time, every link stands already and no cycle closes.
    EXPECT_EQ(reader_.BuildRelations(&project(), false), -2);
    expectTrees();
}

// Random forests with cycles, self-links and missing parents, of tasks and of requirements,
// link as linking one at a time, each refused when it is its parent's ancestor, would link them.
TEST_F(RelationsTest, RandomHierarchiesLinkAsOneLinkAtATime) {
    // The fixed seed makes all 30 rounds the same on every run.
    std::mt19937 random(27);
    for (int round = 0; round < 30; ++round) {
        const int count = 2 + static_cast<int>(random() % 40);
        std::vector<int> parentOf(count);  // -1: a parent that does not exist
        // About one parent in eight is missing; the others are any index, the node itself
        // included, so self-links and cycles occur.
        for (int& parent : parentOf) parent = random() % 8 == 0 ? -1 : static_cast<int>(random() % count);
        // Tasks and requirements are built from the same parentOf, so both forests share one shape
        // and one expected outcome.
        const auto id = [](char kind, int i) { return kind + std::to_string(100 + i); };
        std::string elements = kRootTask;
        for (const auto& [kind, element] : {std::pair{'t', "TASK"}, std::pair{'r', "REQ"}}) {
            for (int i = 0; i < count; ++i)
                elements += std::string("<") + element + " ID=\"" + id(kind, i) + "\" ParentID=\"" +
                            (parentOf[i] < 0 ? std::string("x") : id(kind, parentOf[i])) + "\" Name=\"N\"/>";
        }

        // The findings in list order: a missing parent, or a link that closes a cycle.
        std::vector<int> linked(count, -1);
        // Only refusals are recorded here, in list order, because each one logs a message, while
        // successful links log nothing.
        std::vector<bool> findings;  // true: the missing parent
        for (int i = 0; i < count; ++i) {
            bool closesCycle = false;
            // Walks up the parents linked so far, starting at the wanted parent. Reaching i means
            // the link would close a cycle. For example, with parentOf {1, 0}: node 0 links to 1,
            // since linked[1] is -1 and ends the walk. Node 1's walk goes 0, then linked[0] = 1,
            // which is node 1 itself, so it is refused.
            for (int node = parentOf[i]; node >= 0 && !closesCycle; node = linked[node]) closesCycle = node == i;
            if (parentOf[i] < 0 || closesCycle)
                findings.push_back(parentOf[i] < 0);
            else
                linked[i] = parentOf[i];
        }
        std::vector<std::string> expectedLog = {"Building object relations"};
        // The same findings are logged twice, first with the task messages and then with the
        // requirement messages, because tasks are linked before requirements.
        for (const auto& [missingMessage, cycleMessage] : {std::pair{44809, 44586}, std::pair{44999, 44997}})
            for (const bool missing : findings)
                expectedLog.push_back(missing ? FormatMessageId(missingMessage, "x") : FormatMessageId(cycleMessage));

        // The result is not checked; only the log and the parents are.
        LoadElements(elements);
        EXPECT_EQ(log_.Lines(), expectedLog) << elements;
        for (int i = 0; i < count; ++i) {
            const bool hasParent = linked[i] >= 0;
            EXPECT_EQ(Task(id('t', i))->GetParent(), hasParent ? Task(id('t', linked[i])) : nullptr) << elements;
            EXPECT_EQ(project().FindRequirement(id('r', i), true)->GetParent(),
                      hasParent ? project().FindRequirement(id('r', linked[i]), true) : nullptr)
                << elements;
        }
    }
}

TEST_F(RelationsTest, RefusedLinksLeaveTheModelsMessageAndEveryPassRunsOn) {
    // s1->s2 links, and s2->s1 closes a cycle and is refused. The requirement report that follows
    // shows linking runs on after the refusal.
    EXPECT_EQ(LoadElements(kRootTask + PlainTask("<TASKSTEP ID=\"s1\"><CONNECT DestStepID=\"s2\"/></TASKSTEP>"
                                                 "<TASKSTEP ID=\"s2\"><CONNECT DestStepID=\"s1\"/></TASKSTEP>"
                                                 "<TASKREQ ReqID=\"r9\"/>")),
              -2);
    ASSERT_EQ(log_.Lines().size(), 3u);
    EXPECT_EQ(log_.Lines()[1], FormatMessageId(44588));
    EXPECT_EQ(log_.Lines()[2], "Task requirement with ID=r9 not found! [W0817]");
    // The refused connection leaves s2 with no successor at all.
    EXPECT_TRUE(Task("t1")->GetSteps()[1]->GetSuccessors().empty());
}

// Each task's flow is checked for cycles once: a flow without one links every connection, a
// repeated one once; in a flow with one, only the connection that closes it is refused.
TEST_F(RelationsTest, ConnectionsLinkOnceAndOnlyTheOneClosingACycleIsRefused) {
    // s1 names s2 twice. The repeat must not add a second link, and s3 is reached both directly
    // and through s2.
    const std::string joins = "<TASKSTEP ID=\"s1\"><CONNECT DestStepID=\"s2\"/><CONNECT DestStepID=\"s3\"/>"
                              "<CONNECT DestStepID=\"s2\"/></TASKSTEP>"
                              "<TASKSTEP ID=\"s2\"><CONNECT DestStepID=\"s3\"/></TASKSTEP><TASKSTEP ID=\"s3\"/>";
    ASSERT_EQ(LoadElements(kRootTask + PlainTask(joins)), 1);
    const auto& steps = Task("t1")->GetSteps();
    EXPECT_EQ(steps[0]->GetSuccessors(), (std::vector<CTaskStep*>{steps[1], steps[2]}));
    // Predecessors are listed in the order their connections were linked: s1 first, then s2.
    EXPECT_EQ(steps[2]->GetPredecessors(), (std::vector<CTaskStep*>{steps[0], steps[1]}));

    const std::string loop = "<TASKSTEP ID=\"s1\"><CONNECT DestStepID=\"s2\"/></TASKSTEP>"
                             "<TASKSTEP ID=\"s2\"><CONNECT DestStepID=\"s3\"/><CONNECT DestStepID=\"s2\"/>"
                             "</TASKSTEP><TASKSTEP ID=\"s3\"/>";
    // s2's connection to itself is the cycle. Its connection to s3 comes first in the file and
    // still links.
    EXPECT_EQ(LoadElements(kRootTask + PlainTask(loop)), -2);
    const auto& looped = Task("t1")->GetSteps();
    EXPECT_EQ(looped[1]->GetSuccessors(), (std::vector<CTaskStep*>{looped[2]}));
    EXPECT_EQ(looped[0]->GetSuccessors(), (std::vector<CTaskStep*>{looped[1]}));
    // A single refusal message for the whole flow.
    EXPECT_EQ(std::count(log_.Lines().begin(), log_.Lines().end(), FormatMessageId(44588)), 1);
}

// A chain s1 -> s2 -> s3 with one connection more that closes a cycle, wherever it stands: that
// connection alone is refused, a step's connection to itself included.
TEST_F(RelationsTest, TheConnectionClosingACycleIsRefusedWhereverItStands) {
    // Each pair is one extra connection from a step to a step at or before it, so every pair
    // closes a cycle. {3, 3}, {1, 1} and {2, 2} are self-links.
    const std::pair<int, int> closing[] = {{3, 3}, {1, 1}, {2, 2}, {3, 2}, {3, 1}, {2, 1}};
    for (const auto& [from, to] : closing) {
        std::string steps;
        for (int step = 1; step <= 3; ++step) {
            steps += "<TASKSTEP ID=\"s" + std::to_string(step) + "\">";
            if (step < 3) steps += "<CONNECT DestStepID=\"s" + std::to_string(step + 1) + "\"/>";
            // The extra connection is written after the chain's own connection, so in a step with
            // both, the chain link stands first.
            if (step == from) steps += "<CONNECT DestStepID=\"s" + std::to_string(to) + "\"/>";
            steps += "</TASKSTEP>";
        }
        const std::string connection = "s" + std::to_string(from) + " -> s" + std::to_string(to);
        EXPECT_EQ(LoadElements(kRootTask + PlainTask(steps)), -2) << connection;
        EXPECT_EQ(std::count(log_.Lines().begin(), log_.Lines().end(), FormatMessageId(44588)), 1) << connection;
        const auto& linked = Task("t1")->GetSteps();
        // Whichever connection closed the cycle, the chain s1 -> s2 -> s3 is left whole.
        for (int step = 1; step < 3; ++step)
            EXPECT_EQ(linked[step - 1]->GetSuccessors(), std::vector<CTaskStep*>{linked[step]}) << connection;
        EXPECT_TRUE(linked[2]->GetSuccessors().empty()) << connection;
    }
}

// A successor identifier names the first step of it in the connecting task, even when another
// task (a folder among them) has a step of the same identifier first; a step of another task
// only is no successor.
TEST_F(RelationsTest, SuccessorsAreLookedUpInTheirOwnTaskWhateverOtherTasksHold) {
    // The folder holds a step s2 of its own, which is reported, and it must not be used as a
    // successor of t1.
    const std::string folder = "<TASK ID=\"f\" ParentID=\"t0\" Name=\"F\"><TASKSTEP ID=\"s2\"/></TASK>";
    // t2 repeats the identifiers s1 and s2 and alone holds "only".
    const std::string other = "<TASK ID=\"t2\" ParentID=\"t0\" StartID=\"s1\" Name=\"U\" Type=\"0\">"
                              "<TASKSTEP ID=\"s1\"/><TASKSTEP ID=\"s2\"/><TASKSTEP ID=\"only\"/></TASK>";
    const std::string steps = "<TASKSTEP ID=\"s1\"><CONNECT DestStepID=\"s2\"/><CONNECT DestStepID=\"only\"/>"
                              "</TASKSTEP><TASKSTEP ID=\"s3\"/><TASKSTEP ID=\"s2\"><CONNECT DestStepID=\"s3\"/>"
                              "</TASKSTEP><TASKSTEP ID=\"s2\"/>";
    // "only" exists just in t2, so t1's connection to it is a missing destination.
    EXPECT_EQ(LoadElements(kRootTask + folder + other + PlainTask(steps)), -2);
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"Building object relations",
                                                      "Task F is a folder but contains task steps! [W0932]",
                                                      "Destination task step with ID=only not found! [W0815]"}));
    const auto& own = Task("t1")->GetSteps();
    EXPECT_EQ(Task("t1")->GetStartStep(), own[0]);
    // s1's s2 resolves to t1's first s2, own[2], and not to the folder's s2 or t2's s2.
    EXPECT_EQ(own[0]->GetSuccessors(), std::vector<CTaskStep*>{own[2]});
    EXPECT_EQ(own[2]->GetSuccessors(), std::vector<CTaskStep*>{own[1]});
    // The second step named s2 in t1 is never chosen, so nothing leads into it.
    EXPECT_TRUE(own[3]->GetPredecessors().empty());
    // t2's StartID s1 resolves within t2, not to t1's s1.
    EXPECT_EQ(Task("t2")->GetStartStep(), Task("t2")->GetSteps()[0]);
    EXPECT_TRUE(Task("t2")->GetSteps()[1]->GetPredecessors().empty());
}

// A task step is the base step of a test step before any transition of the same identifier.
TEST_F(RelationsTest, ABaseStepIsATaskStepBeforeATransition) {
    // A transition and a task step share the identifier same, and both test steps name it as their
    // base step.
    ASSERT_EQ(LoadElements("<WND ID=\"w1\" Name=\"Main\"><TRANS ID=\"same\" Name=\"T\"/></WND>" + kRootTask +
                           PlainTask("<TASKSTEP ID=\"s1\"/>") +
                           "<TASK ID=\"t2\" ParentID=\"t0\" StartID=\"same\" Name=\"U\" Type=\"0\">"
                           "<TASKSTEP ID=\"same\"/></TASK>"
                           "<TC ID=\"c\"><TESTSTEP ID=\"x\" BaseStepID=\"same\"/><TESTSTEP ID=\"y\" "
                           "BaseStepID=\"same\"/></TC>"),
              1)
        << Message();
    const CTestStep* step = project().GetTestCases()[0]->GetSteps()[0];
    EXPECT_EQ(step->GetBaseStep(), Task("t2")->GetSteps()[0]);
    // The task step wins, and the test step gets no transition.
    EXPECT_EQ(step->GetTransition(), nullptr);
}

// Linking leaves every step with fields of its own holding the project's step fields, its
// values kept for the fields that remain: in tasks (a folder's too), transitions, test cases and
// on the clipboard. A performed transition's step has none.
TEST_F(RelationsTest, EveryStepWithFieldsOfItsOwnHoldsTheStepFieldsOnceLinked) {
    TaskStepClipboardList clipSteps;
    // A step on the clipboard is part of the project too and must receive the step fields when
    // linking runs.
    CTaskStep* clipStep = clipSteps.Add(new CTaskStep("S", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "0", 1));
    PutClipboardObject(kTaskStepsCopyFormat, &clipSteps);
    const std::string path = WriteFile(
        "p.xml", "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p\" Name=\"Demo\"><USR_FIELD ID=\"f1\" Name=\"Tester\""
                 " Value=\"nobody\"/></PROJECT>" + kMainWindow + kRootTask +
                     PlainTask("<TASKSTEP ID=\"s1\"><USR_FIELD ID=\"f1\" Name=\"Tester\" Value=\"bob\"/>"
                               "<USR_FIELD ID=\"f0\" Name=\"Old\" Value=\"x\"/></TASKSTEP>"
                               "<TASKSTEP ID=\"s2\" TransID=\"tr1\"/>") +
                     "<TASK ID=\"t2\" ParentID=\"t0\" Name=\"Folder\" Type=\"2\"><TASKSTEP ID=\"s3\"/></TASK>"
                     "<TC ID=\"c1\" TaskID=\"t1\"><TESTSTEP ID=\"x1\" Name=\"Own\"/></TC></KAVRO_DATA>");
    project_ = std::make_unique<CApplicationKav>();
    EXPECT_EQ(Load(path, *project_), -2) << Message();  // the folder's step is reported

    using Fields = std::vector<std::pair<std::string, std::string>>;
    auto fields = [](const CStepKav* step) {
        Fields held;
        for (const CAttributeKav* field : step->GetAttributes()) held.emplace_back(field->GetName(), field->GetValue());
        return held;
    };
    // A step without its own value for the project's field Tester gets the project's default
    // value, nobody.
    const Fields unset{{"Tester", "nobody"}};
    // s1 keeps its own value bob, and its field Old, which the project does not define, is
    // dropped.
    EXPECT_EQ(fields(Task("t1")->GetSteps()[0]), (Fields{{"Tester", "bob"}}));
    // s2 performs transition tr1, and a performing step holds no fields.
    EXPECT_EQ(fields(Task("t1")->GetSteps()[1]), Fields{});
    EXPECT_EQ(fields(Task("t2")->GetSteps()[0]), unset);
    EXPECT_EQ(fields(Window("w1")->GetTransitions()[0]), unset);
    EXPECT_EQ(fields(project().GetTestCases()[0]->GetSteps()[0]), unset);
    EXPECT_EQ(fields(clipStep), unset);
    // Empties the clipboard so later tests do not find this step list there.
    ClearClipboard();
}

TEST_F(RelationsTest, ObjectsWhoseFileIsMissingKeepTheirReferenceText) {
    struct Case {
        // Picks the one object whose file identifier the case breaks, from the freshly parsed
        // application.
        std::function<CKavroObj*(CApplicationKav&)> object;
        std::string message;
    };
    const Case cases[] = {
        {[](CApplicationKav& p) { return p.GetWindowList().FindByID("w1"); }, "File with ID=zz not found! [W0042]"},
        {[](CApplicationKav& p) { return p.GetTasks()[0]; }, "File with ID=zz not found! [W0139]"},
        {[](CApplicationKav& p) { return p.GetRequirements()[0]; }, "File with ID=zz not found! [W0727]"},
        {[](CApplicationKav& p) { return p.GetDataSets()[0]; }, "File with ID=zz not found! [W0641]"},
        {[](CApplicationKav& p) { return p.GetMetaConditions()[0]; }, "File with ID=zz not found! [W0400]"},
        {[](CApplicationKav& p) { return p.GetStepFields()[0]; }, "File with ID=zz not found! [W0563]"},
        {[](CApplicationKav& p) { return p.GetTestScripts()[0]; }, "File with ID=zz not found! [W0042]"},
        {[](CApplicationKav&) { return GetGuiBuilderDatabase().Add(new CGUIBuilder("Mine", 500, 0)); },
         "File with ID=zz not found! [W0728]"},
    };
    // One file holds one object of each kind the cases pick: a condition and a step field in
    // PROJECT, a requirement, a window, the root task, a data set and a test script.
    const std::string path =
        WriteFile("p.xml",
                  "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p\"><CND ID=\"c\"/><USR_FIELD ID=\"f\"/></PROJECT><REQ ID=\"r\"/>"
                  "<WND ID=\"w1\" Name=\"W\"/><TASK ID=\"t0\" Name=\"Root\"/><DATASET ID=\"d\" Name=\"D\">"
                  "<DATAFIELD ID=\"f\" Name=\"F\"/></DATASET><TS ID=\"s\"/></KAVRO_DATA>");
    // Each case parses anew, so only one object has the unknown file identifier zz when
    // BuildRelations runs.
    for (const Case& c : cases) {
        CApplicationKav loaded;
        ASSERT_TRUE(Parse(path, loaded)) << Message();
        CKavroObj* object = c.object(loaded);
        object->SetFileId("zz");
        EXPECT_EQ(reader_.BuildRelations(&loaded, false), -2);
        EXPECT_EQ(Message(), c.message);
        // The file link stays empty, but the identifier text zz is kept as it was read.
        EXPECT_EQ(object->GetFile(), nullptr);
        EXPECT_EQ(object->GetFileId(), "zz");
    }
}

// Texts written in the main file name a library's objects with the library's prefix.
TEST_F(RelationsTest, DesignatorsOfLibraryObjectsAreQualifiedAndAmbiguousOnesReported) {
    // The main file declares two library files, L1 and L2. Window w2, named Dlg, is moved into L1
    // below, and the task step's event names Dlg.
    const std::string path = WriteFile(
        "p.xml",
        "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p\"><FILE ID=\"L1\" Path=\"A.xml\"/><FILE ID=\"L2\" Path=\"B.xml\"/>"
        "</PROJECT><WND ID=\"w1\" Name=\"Main\"/><WND ID=\"w2\" Name=\"Dlg\"/><TASK ID=\"t0\" Name=\"Root\"/>" +
            PlainTask("<TASKSTEP ID=\"s1\" Event=\"Click(#Dlg:$Enabled#)\"/>") + "</KAVRO_DATA>");
    const auto load = [&](CApplicationKav& project, bool twoLibraries) {
        EXPECT_TRUE(Parse(path, project)) << Message();
        // Files after index 0 are the libraries declared in PROJECT, named here so their prefixes
        // are known.
        project.GetFiles()[1]->SetName("Lib1");
        project.GetFiles()[2]->SetName("Lib2");
        // The main file includes both libraries, which is what makes qualification apply.
        project.GetMainFile()->UsedFileIds() = {"L1", "L2"};
        project.GetWindowList().FindByID("w2")->SetFileId("L1");
        if (twoLibraries) {
            CWindowKav* other = project.GetWindowList().FindByID("w1");
            other->SetFileId("L2");
            other->SetFile(project.GetFiles()[2]);
            // Renaming w1 to Dlg inside L2 puts a Dlg in both libraries. Renaming is allowed
            // because the names sit in different files.
            EXPECT_TRUE(project.GetWindowList().RenameWindow(other, "Dlg")) << Message();
        }
        return reader_.BuildRelations(&project, false);
    };
    CApplicationKav single;
    // The global current application is set to the project being linked before BuildRelations
    // runs.
    CurrentApplication = &single;
    EXPECT_EQ(load(single, false), 1) << Message();
    // The designator #Dlg:...# is rewritten with L1's prefix, as ^Lib1:Dlg.
    EXPECT_EQ(single.FindTask("t1", true)->GetSteps()[0]->GetEvent(), "Click(#^Lib1:Dlg:$Enabled#)");

    CApplicationKav ambiguous;
    CurrentApplication = &ambiguous;
    EXPECT_EQ(load(ambiguous, true), -2);
    // With Dlg in both libraries, the designator cannot be qualified, and the ambiguity is
    // reported at level -2.
    EXPECT_TRUE(Message().ends_with("[W1210]")) << Message();
}

// With every window and task in the main file, their texts name a library's objects with its
// prefix while the main file includes the library, and stay as written when it includes none; a
// meta-condition written in the library is qualified either way.
TEST_F(RelationsTest, StepTextsOfTheMainFileAreQualifiedOnlyWhileItIncludesALibrary) {
    // The project attribute Counter and the meta-condition C are both moved into library L1 after
    // parsing. The transition and the task step stay in the main file.
    const std::string path = WriteFile(
        "p.xml", "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p\"><FILE ID=\"L1\" Path=\"A.xml\"/>"
                 "<ATT ID=\"a\" Name=\"Counter\"/><CND ID=\"c\" Name=\"C\" Text=\"#:Counter# + 1\"/></PROJECT>"
                 "<WND ID=\"w1\" Name=\"Main\"><TRANS ID=\"tr\" Name=\"T\" Event=\"Click(#:Counter#)\"/></WND>" +
                     kRootTask + PlainTask("<TASKSTEP ID=\"s1\" Event=\"Click(#:Counter#)\"/>") + "</KAVRO_DATA>");
    for (const bool includesLibrary : {true, false}) {
        CApplicationKav project;
        CurrentApplication = &project;
        ASSERT_TRUE(Parse(path, project)) << Message();
        project.GetFiles()[1]->SetName("Lib1");
        project.GetAttributes()[0]->SetFileId("L1");
        project.GetMetaConditions()[0]->SetFileId("L1");
        // With the used-file list emptied, the main file includes no library.
        if (!includesLibrary) project.GetMainFile()->UsedFileIds().clear();
        EXPECT_EQ(reader_.BuildRelations(&project, false), 1) << Message();
        // For example, #:Counter# becomes #^Lib1::Counter# while L1 is included, and stays
        // #:Counter# when it is not.
        const std::string event = includesLibrary ? "Click(#^Lib1::Counter#)" : "Click(#:Counter#)";
        EXPECT_EQ(project.FindTask("t1", true)->GetSteps()[0]->GetEvent(), event);
        EXPECT_EQ(project.GetWindowList().FindByID("w1")->GetTransitions()[0]->GetEvent(), event);
        // The condition lives in L1 itself, so its text is qualified in both rounds.
        EXPECT_EQ(project.GetMetaConditions()[0]->GetText(), "#^Lib1::Counter# + 1");
    }
    // project is destroyed at the end of each loop round, so the global must not go on pointing at
    // it after the test.
    CurrentApplication = nullptr;
}
