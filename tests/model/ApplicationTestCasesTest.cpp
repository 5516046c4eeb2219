#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/ShellServices.h"
#include "model/SubtreeMarks.h"
#include "tests/import/SmallStack.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/TaskChain.h"

namespace {

std::vector<std::string> DisplayNames(const std::vector<CTestCase*>& list) {
    std::vector<std::string> names;
    for (const CTestCase* tc : list) names.push_back(tc->GetDisplayName());
    return names;
}

std::vector<std::string> ProjectTestCaseNames(CApplicationKav& app) {
    return DisplayNames(app.GetTestCases().Snapshot());
}

}  // namespace

using ApplicationTestCases = ProjectTest;

TEST_F(ApplicationTestCases, DeletingATasksTestCasesTakesEveryKindAndTheChildTasks) {
    CTaskKav* order = project.AddTask("Order");
    CTaskKav* child = project.AddTask("OrderChild", order);
    CTaskKav* other = project.AddTask("Other");
    for (int kind : {kTestCaseTransition, kTestCaseGraphCoverage, kTestCaseRandom}) {
        project.AddTestCase(kind + 1, kind, order);
        project.AddTestCase(kind + 1, kind, child);
    }
    CTestCase* kept = project.AddTestCase(1, kTestCaseGraphCoverage, other);

    // The views are told while the test case still lives (ASan reports a use after free).
    std::vector<std::string> announced;
    SetTestCaseDeletionHook([&](CTestCase* tc) {
        EXPECT_FALSE(app.GetTestCases().Contains(tc));
        announced.push_back(tc->GetDisplayName());
    });
    // Replacing one kind under a task keeps the task's other kinds.
    app.DeleteTestCases(nullptr, nullptr, order, kTestCaseRandom);
    EXPECT_EQ(announced, (std::vector<std::string>{"Order_006", "OrderChild_006"}));
    EXPECT_EQ(app.GetTestCases().size(), 5u);

    announced.clear();
    app.DeleteTestCases(nullptr, nullptr, order, kTestCaseAnyKind);
    EXPECT_EQ(announced, (std::vector<std::string>{"Order_001", "Order_003", "OrderChild_001", "OrderChild_003"}));
    EXPECT_EQ(app.GetTestCases().Snapshot(), std::vector<CTestCase*>{kept});
}

TEST_F(ApplicationTestCases, DeletingByWindowOrForTheProjectHonoursTheKind) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* button = project.AddWindow("OK", main, kWndPushButton);
    CTransitionKav* click = project.AddTransition(button, "ClickOK");
    CTaskKav* task = project.AddTask("Order");
    project.AddTestCase(1, kTestCaseTransition, nullptr, main);
    project.AddTestCase(1, kTestCaseTransition, nullptr, button, click);
    CTestCase* random = project.AddTestCase(1, kTestCaseRandom, nullptr, main);
    CTestCase* taskTest = project.AddTestCase(1, kTestCaseGraphCoverage, task);

    app.DeleteTestCases(main, nullptr, nullptr, kTestCaseTransition);
    EXPECT_EQ(app.GetTestCases().Snapshot(), (std::vector<CTestCase*>{random, taskTest}));

    project.AddTestCase(2, kTestCaseTransition, nullptr, button, click);
    app.DeleteTestCases(nullptr, click, nullptr, kTestCaseRandom);  // a transition honours the kind too
    EXPECT_EQ(app.GetTestCases().size(), 3u);
    app.DeleteTestCases(nullptr, click, nullptr, kTestCaseTransition);
    EXPECT_EQ(app.GetTestCases().size(), 2u);

    app.DeleteTestCases(nullptr, nullptr, nullptr, kTestCaseGraphCoverage);
    EXPECT_EQ(app.GetTestCases().Snapshot(), std::vector<CTestCase*>{random});
    app.DeleteTestCases(nullptr, nullptr, nullptr, kTestCaseAnyKind);
    EXPECT_TRUE(app.GetTestCases().empty());
}

TEST_F(ApplicationTestCases, ReplacingRenumbersUntilTheDisplayNameIsFree) {
    CTaskKav* order = project.AddTask("Order");
    project.AddTestCase(1, kTestCaseGraphCoverage, order);

    OwningList<CTestCase> fresh;
    CTestCase* added = fresh.Add(new CTestCase(1, kTestCaseRandom, nullptr, nullptr, order, 0));
    EXPECT_TRUE(app.ReplaceTestCases(fresh, kTestCaseRandom, nullptr, nullptr, nullptr));

    EXPECT_TRUE(fresh.empty());
    EXPECT_EQ(added->GetDisplayName(), "Order_002");
    EXPECT_EQ(added->GetFile(), project.Main());
    EXPECT_EQ(ProjectTestCaseNames(app), (std::vector<std::string>{"Order_001", "Order_002"}));
}

TEST_F(ApplicationTestCases, ReplacingEndsWhenTheNumberIsNotPartOfTheName) {
    CWindowKav* main = project.AddWindow("Main");
    CTransitionKav* close = project.AddTransition(main, "Close");
    CTaskKav* order = project.AddTask("Order");
    project.AddTestCase(1, kTestCaseTransition, nullptr, main, close);
    project.AddTestCase(1, kTestCaseManual, nullptr);  // neither task nor transition: ""

    OwningList<CTestCase> fresh;
    CTestCase* sameTransition = fresh.Add(new CTestCase(4, kTestCaseTransition, main, close, nullptr, 0));
    CTestCase* nameless = fresh.Add(new CTestCase(3, kTestCaseManual, nullptr, nullptr, nullptr, 0));
    app.ReplaceTestCases(fresh, kTestCaseGraphCoverage, nullptr, nullptr, order);

    EXPECT_EQ(sameTransition->GetNumber(), 4);
    EXPECT_EQ(nameless->GetNumber(), 3);
    EXPECT_EQ(app.GetTestCases().size(), 4u);
}

TEST_F(ApplicationTestCases, CollectingSortsByDisplayNameWithCase) {
    CTaskKav* b = project.AddTask("b");
    CTaskKav* a = project.AddTask("a");
    CTaskKav* upperA = project.AddTask("A");
    for (CTaskKav* task : {b, a, upperA}) project.AddTestCase(1, kTestCaseGraphCoverage, task);

    std::vector<CTestCase*> list;
    EXPECT_EQ(app.CollectTestCases(nullptr, nullptr, nullptr, false, true, list), 3);
    EXPECT_EQ(DisplayNames(list), (std::vector<std::string>{"A_001", "a_001", "b_001"}));
    list.clear();
    app.CollectTestCases(nullptr, nullptr, nullptr, false, false, list);
    EXPECT_EQ(DisplayNames(list), (std::vector<std::string>{"b_001", "a_001", "A_001"}));
}

// Sorting compares whole names byte by byte, unsigned, a name that begins another first, and
// keeps equal names in the list's order, whatever the names share at the front: each list is
// collected and checked against a stable sort of the names.
TEST_F(ApplicationTestCases, CollectingSortsWholeNamesAndKeepsEqualNamesInListOrder) {
    CWindowKav* main = project.AddWindow("Main");
    // Each name with a number is a task's (the task's name, "_" and the number), else a transition's.
    struct Named {
        std::string name;
        std::optional<int> number;
    };
    const auto expectSortedAsByName = [&](const std::vector<Named>& names) {
        app.DeleteTestCases(nullptr, nullptr, nullptr, kTestCaseAnyKind);
        std::vector<CTestCase*> expected;
        for (const auto& [name, number] : names)
            expected.push_back(number ? project.AddTestCase(*number, kTestCaseGraphCoverage, project.AddTask(name))
                                      : project.AddTestCase(1, kTestCaseTransition, nullptr, main,
                                                            project.AddTransition(main, name)));
        std::stable_sort(expected.begin(), expected.end(), [](const CTestCase* a, const CTestCase* b) {
            return a->GetDisplayName() < b->GetDisplayName();
        });
        std::vector<CTestCase*> list;
        EXPECT_EQ(app.CollectTestCases(nullptr, nullptr, nullptr, false, true, list), static_cast<int>(names.size()));
        EXPECT_EQ(list, expected);
        EXPECT_EQ(DisplayNames(list), DisplayNames(expected));
    };
    const std::string front = "A front all names share, longer than a word: ";
    const auto transitions = [](const std::vector<std::string>& names) {
        std::vector<Named> named;
        for (const std::string& name : names) named.push_back({name, std::nullopt});
        return named;
    };
    const std::vector<std::vector<std::string>> lists = {
        {front + "b", front + "a", front, front + "a", front + "a!", front + "ab", front + "a"},
        {front + "0123456789abcdefB", front + "0123456789abcdefA", front + "0123456789abcdef", "",
         front + "0123456789abcdefA"},  // apart only past sixteen bytes
        {front + "0123456789abcdefB", front + "0123456789abcdefA", front + "0123456789abcdef",
         front + "0123456789abcdefA"},
        {"Order_1000", "Order_101", "Order_0999", "Order_999", "Order_10000", "Order_1000"},
        {"\xc3\xa9", "z", "Z", "\x7f", "\xc3\xa8", "\xc3"},  // bytes above 127 after "z"
        {"Same", "Sam", "Same", "Same ", "Sam", "Same"},
        {"abcdefgh1", "abcdefgh0", "abcdefg", "abcdefgh", "abcdefghi"},  // apart at the eighth byte and past it
        {"abcdefghijklmnopq", "abcdefghijklmnop", "x", "abcdefghijklmnopq", "abcdefghijklmno"},  // and the sixteenth
        {"a", "b", "b", "c"},                                          // in order already
        {"a", "b", "c", "e", "d"},                                     // in order but for the last two
        {"b", "a"},
    };
    for (const std::vector<std::string>& names : lists) {
        SCOPED_TRACE(names.front());
        expectSortedAsByName(transitions(names));
    }
    // Names made from parts: numbers of every width, a task's name that looks numbered, a
    // transition's name equal to a task's, and a front shared into the numbers.
    const std::vector<std::vector<Named>> madeFromParts = {
        {{"Order", 1000}, {"Order", 7}, {"Order", -5}, {"Order_1", 0}, {"Order_100", std::nullopt}, {"Order", 100},
         {"Order", 2147483647}, {"Order", 0}, {"Order", 10000}, {"Order", 99}},
        {{"Order", 1234}, {"Order", 1230}, {"Order", 1239}, {"Order", 123}, {"Order_1234", std::nullopt}},
        {{front + "task", 12}, {front + "task", 3}, {front + "task_003", std::nullopt}, {front, 5}, {"Order", 1}},
    };
    for (const std::vector<Named>& names : madeFromParts) {
        SCOPED_TRACE(names.front().name);
        expectSortedAsByName(names);
    }
    // Many names from a few characters, with long shared fronts and many ties: all with the front,
    // and a third without; lists short and long, as they are sorted differently.
    std::mt19937 random(106);
    const std::string alphabet = {'a', 'b', '_', '0', '\xc3', '\xa9'};
    for (const auto& [count, withoutFront] :
         {std::pair{400, 0}, std::pair{400, 3}, std::pair{1500, 0}, std::pair{1500, 3}}) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            std::string name = withoutFront && i % withoutFront == 0 ? "" : front;
            const auto length = random() % 30;
            for (std::uint32_t c = 0; c < length; ++c) name += alphabet[random() % alphabet.size()];
            names.push_back(name);
        }
        expectSortedAsByName(transitions(names));
        std::sort(names.begin(), names.end());
        expectSortedAsByName(transitions(names));
    }
    // And many tasks' names with numbers of every width, as generation numbers them.
    std::vector<Named> numbered;
    for (int i = 0; i < 1500; ++i)
        numbered.push_back({std::vector<std::string>{"T", "Task", front + "T"}[random() % 3],
                            static_cast<int>(random() % 20050) - 50});
    expectSortedAsByName(numbered);
}

TEST_F(ApplicationTestCases, CollectingDescendsIntoChildrenByTheRules) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* control = project.AddWindow("Edit", main, kWndInputField);
    CWindowKav* dialog = project.AddWindow("Dlg", main, kWndDialogBox);
    dialog->SetHasCaption(true);
    for (CWindowKav* window : {main, control, dialog}) project.AddTestCase(1, kTestCaseTransition, nullptr, window);

    CTransitionKav* type = project.AddTransition(control, "TypeName");
    CTestCase* typeTest = project.AddTestCase(1, kTestCaseTransition, nullptr, control, type);
    std::vector<CTestCase*> list;
    EXPECT_EQ(app.CollectTestCases(main, type, nullptr, true, false, list), 1);  // once, not once per child
    EXPECT_EQ(list, std::vector<CTestCase*>{typeTest});
    app.GetTestCases().Delete(typeTest);
    list.clear();
    EXPECT_EQ(app.CollectTestCases(main, nullptr, nullptr, false, false, list), 2);  // no captioned child
    list.clear();
    EXPECT_EQ(app.CollectTestCases(main, nullptr, nullptr, true, false, list), 3);

    CTaskKav* folder = project.AddTask("Folder", nullptr, kTaskFolder);
    CTaskKav* plain = project.AddTask("Plain", folder);
    CTaskKav* block = project.AddTask("Block", folder, kTaskBuildingBlock);
    for (CTaskKav* task : {folder, plain, block}) project.AddTestCase(1, kTestCaseGraphCoverage, task);
    list.clear();
    EXPECT_EQ(app.CollectTestCases(nullptr, nullptr, folder, false, false, list), 1);
    list.clear();
    EXPECT_EQ(app.CollectTestCases(nullptr, nullptr, folder, true, false, list), 3);
    app.SetOldTaskMode(1);  // plain child tasks are skipped
    list.clear();
    app.CollectTestCases(nullptr, nullptr, folder, true, true, list);
    EXPECT_EQ(DisplayNames(list), (std::vector<std::string>{"Block_001", "Folder_001"}));
}

// Each task's test cases come before those of its children, the children in their order, and a
// task's own in the order of the project's list.
TEST_F(ApplicationTestCases, CollectingAllLevelsTakesEachTaskBeforeTheTasksBelowIt) {
    CTaskKav* folder = project.AddTask("Folder", nullptr, kTaskFolder);
    CTaskKav* first = project.AddTask("First", folder, kTaskFolder);
    CTaskKav* inner = project.AddTask("Inner", first);
    CTaskKav* second = project.AddTask("Second", folder);
    for (CTaskKav* task : {second, inner, folder, first, folder}) project.AddTestCase(1, kTestCaseGraphCoverage, task);
    std::vector<CTestCase*> list;
    app.CollectTestCases(nullptr, nullptr, folder, true, false, list);
    EXPECT_EQ(DisplayNames(list),
              (std::vector<std::string>{"Folder_001", "Folder_001", "First_001", "Inner_001", "Second_001"}));
}

// The tasks shown bold in the Tasks tree: those for which collecting with all levels finds a test
// case, in both task modes.
TEST_F(ApplicationTestCases, TheTasksWithTestCasesAreThoseWhoseCollectingFindsOne) {
    CTaskKav* folder = project.AddTask("Folder", nullptr, kTaskFolder);
    CTaskKav* inner = project.AddTask("Inner", folder, kTaskFolder);
    CTaskKav* plain = project.AddTask("Plain", inner);
    CTaskKav* belowPlain = project.AddTask("BelowPlain", plain, kTaskFolder);
    project.AddTask("Block", folder, kTaskBuildingBlock);
    project.AddTask("Empty", nullptr, kTaskFolder);
    project.AddTestCase(1, kTestCaseGraphCoverage, belowPlain);
    for (int oldTaskMode : {0, 1}) {
        SCOPED_TRACE(oldTaskMode);
        app.SetOldTaskMode(oldTaskMode);
        const TaskSet holding = CollectTasksWithTestCases(app);
        for (const CTaskKav* task : app.GetTasks()) {
            std::vector<CTestCase*> found;
            EXPECT_EQ(holding.count(task) > 0, app.CollectTestCases(nullptr, nullptr, task, true, false, found) > 0)
                << task->GetName();
        }
        // In the old task mode the plain task keeps its test cases to itself.
        EXPECT_EQ(holding.count(inner) > 0, oldTaskMode == 0);
    }
}

// A hierarchy as deep as VORNAK's packages may nest, walked on a stack too small for a call per
// level: collecting finds the deepest task's test case, replacing a kind of test cases takes that
// kind alone, deleting takes the deepest task's script, its test case and the whole folder.
TEST_F(ApplicationTestCases, WalksBelowATaskTakeAHierarchyDeeperThanTheStack) {
    const TaskChain chain = AddTaskChain(project);
    CTaskKav* top = chain.top;
    CTaskKav* deepest = chain.deepest;
    project.AddTestCase(1, kTestCaseGraphCoverage, deepest);
    CTaskStep* call = AddStep(*project.AddTask("Caller"), "Call");
    call->SetSubTask(deepest);
    auto* script = new CTestScript;
    script->SetTask(deepest);
    app.AddTestScript(script);
    RunOnSmallStack([&] {
        std::vector<CTestCase*> found;
        EXPECT_EQ(app.CollectTestCases(nullptr, nullptr, top, true, false, found), 1);
        project.AddTestCase(2, kTestCaseRandom, deepest);
        app.DeleteTestCases(nullptr, nullptr, top, kTestCaseRandom);
        ASSERT_EQ(app.GetTestCases().size(), 1u);
        EXPECT_EQ(app.GetTestCases().Snapshot().front()->GetType(), kTestCaseGraphCoverage);
        app.DeleteTestScripts(nullptr, top);
        EXPECT_EQ(app.GetTestScripts().size(), 0u);
        // As VORNAK's structure drops the folder.
        app.RemoveReferencesFromTasks(nullptr, nullptr, top, nullptr, nullptr);
        app.RemoveReferencesFromTestCases(nullptr, nullptr, top, 0);
        EXPECT_EQ(app.GetTestCases().size(), 0u);
        EXPECT_EQ(call->GetSubTask(), nullptr);
        EXPECT_TRUE(app.DeleteTask(top));
        EXPECT_EQ(app.GetTasks().size(), 1u);
    });
}

TEST_F(ApplicationTestCases, AddingAScriptReplacesTheScriptOfTheSameWindowOrTask) {
    CWindowKav* main = project.AddWindow("Main");
    CTaskKav* task = project.AddTask("Order");
    auto makeScript = [](CWindowKav* window, CTaskKav* t) {
        auto* script = new CTestScript;
        script->SetWindow(window);
        script->SetTask(t);
        return script;
    };
    app.AddTestScript(makeScript(main, nullptr));
    CTestScript* taskScript = makeScript(nullptr, task);
    app.AddTestScript(taskScript);
    CTestScript* newWindowScript = makeScript(main, task);  // has a window: matches by window only
    app.AddTestScript(newWindowScript);

    EXPECT_EQ(app.GetTestScripts().Snapshot(), (std::vector<CTestScript*>{taskScript, newWindowScript}));
    EXPECT_EQ(newWindowScript->GetFile(), project.Main());
    EXPECT_EQ(app.FindTestScript(nullptr, task), taskScript);
    EXPECT_EQ(app.FindTestScript(main, nullptr), newWindowScript);

    app.AddTestScript(makeScript(nullptr, nullptr));  // matches nothing
    EXPECT_EQ(app.GetTestScripts().size(), 3u);

    CTaskKav* child = project.AddTask("Child", task);
    app.AddTestScript(makeScript(nullptr, child));
    app.DeleteTestScripts(nullptr, task);
    EXPECT_EQ(app.GetTestScripts().size(), 1u);  // the script with neither window nor task
}
