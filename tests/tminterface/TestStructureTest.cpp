// VORNAK's test structure in the project: its folders follow VORNAK's packages and each gets one
// use case; and the folders whose content changed, for the report to VORNAK.
#include <gtest/gtest.h>

#include "HostDouble.h"
#include "model/ChangedTaskReport.h"
#include "model/TaskClipboard.h"
#include "model/TestCase.h"
#include "platform/MessageBuffer.h"
#include "tests/support/CountingClipboard.h"
#include "tests/support/GlobalState.h"
#include "tminterface/VornakIF.h"

namespace {

// The fixture turns VORNAK mode on and gives the host's project main file ID "M" and a root folder
// that is not VORNAK's. The packages VORNAK would send are set up in the interface's own project,
// with parents given by ID only.
class TestStructureTest : public ::testing::Test {
protected:
    void SetUp() override {
        VornakMode = true;
        CApplicationKav& project = host.Project();
        mainFile = project.GetMainFile();
        mainFile->SetID("M");
        root = Add(project, "Project Release", nullptr, kTaskFolder, "root", false);
        project.SetRootTask(root);
    }

    // A task of the project (or, with the interface's own project, a received package).
    CTaskKav* Add(CApplicationKav& project, const std::string& name, CTaskKav* parent, int type,
                  const std::string& id, bool vornakTask = true) {
        // The task is tied to the given project's main file, both by pointer and by ID. It is
        // linked to a parent only when one is given, so tasks without a parent stay unlinked.
        auto* task = project.GetTasks().Add(new CTaskKav(name, type));
        task->SetID(id);
        task->SetFile(project.GetMainFile());
        task->SetFileId(project.GetMainFile()->GetID());
        task->SetQuVornakTask(vornakTask ? 1 : 0);
        if (parent) parent->AddChild(task);
        return task;
    }
    // A package VORNAK sent, standing in the package of that id.
    CTaskKav* Received(const std::string& name, const std::string& id, const std::string& parentId) {
        // Packages are never linked to a parent task: the hierarchy travels as the parent ID
        // string alone, "" meaning the top.
        CTaskKav* package = Add(vornak.OwnProject(), name, nullptr, kTaskFolder, id);
        package->SetParentId(parentId);
        return package;
    }
    // Gives null when the host's project has no task of that ID, which the tests use to check
    // deletion.
    CTaskKav* Find(const std::string& id) { return host.Project().FindTask(id, true); }

    // The members are built in declaration order, so host and posts exist before vornak is
    // constructed with them.
    HostDouble host;
    VornakPostQueue posts;
    CVornakIF vornak{posts, {}, &host};
    CFileKav* mainFile = nullptr;
    CTaskKav* root = nullptr;
};

}  // namespace

TEST_F(TestStructureTest, FoldersFollowVornaksPackagesAndTheRestGoes) {
    CApplicationKav& project = host.Project();
    // The setup is release R1 with folders A and B. Folder F, with use case uc, sits under A;
    // folder G holds gc, which has a test case; and a folder is not VORNAK's. In the packages
    // sent, F lies under B with a new name, N is new under A, and G is absent.
    CTaskKav* release = Add(project, "Release", root, kTaskFolder, "R1");
    CTaskKav* a = Add(project, "A", release, kTaskFolder, "A");
    Add(project, "B", release, kTaskFolder, "B");
    CTaskKav* moved = Add(project, "Old name", a, kTaskFolder, "F");
    CTaskKav* useCase = Add(project, "Old use case", moved, kTaskPlain, "uc");
    CTaskKav* gone = Add(project, "Gone", release, kTaskFolder, "G");
    CTaskKav* goneCase = Add(project, "Gone case", gone, kTaskPlain, "gc");
    project.GetTestCases().Add(new CTestCase(1, kTestCaseGraphCoverage, nullptr, nullptr, goneCase, 0));
    CTaskKav* ownTask = Add(project, "Not VORNAK's", root, kTaskFolder, "own", false);

    Received("Release", "R1", "");
    Received("A", "A", "R1");
    Received("B", "B", "R1");
    CTaskKav* renamed = Received("New name", "F", "B");
    renamed->SetDescription("what to test");
    renamed->SetTestType("Regression Test");
    Received("New", "N", "A");

    // A return of 1 means success; on failure the global message buffer is printed.
    ASSERT_EQ(vornak.SynchronizeTestStructure(), 1) << GetGlobalMessageBuffer();
    // F moves under B and takes the sent name and description.
    EXPECT_EQ(moved->GetParent(), Find("B"));
    EXPECT_EQ(moved->GetName(), "New name");
    EXPECT_EQ(moved->GetDescription(), "what to test");
    // Its use case takes the folder's new name without the space, and the package's test type.
    EXPECT_EQ(useCase->GetName(), "Newname");
    EXPECT_EQ(useCase->GetTestType(), "Regression Test");
    // A package the project did not have is a new VORNAK folder under its parent.
    ASSERT_TRUE(Find("N"));
    EXPECT_EQ(Find("N")->GetParent(), a);
    EXPECT_TRUE(Find("N")->IsQuVornakTask());
    // The VORNAK folder missing from the structure is gone, with its test cases; the markers too.
    EXPECT_FALSE(Find("G"));
    EXPECT_FALSE(Find("gc"));
    EXPECT_TRUE(project.GetTestCases().empty());
    // The folder not marked as VORNAK's stays, although it is absent from the packages.
    EXPECT_EQ(Find("own"), ownTask);
    // After the sync, no task of the project keeps a test goal.
    for (const CTaskKav* task : project.GetTasks()) EXPECT_EQ(task->GetTestGoal(), "") << task->GetName();
}

// Folders VORNAK dropped, side by side and nested, go together: a kept use case forgets its calls
// of their use cases and its folder is reported, their test cases and scripts go, the task copied
// to the clipboard forgets the calls too, and the system clipboard is never asked.
TEST_F(TestStructureTest, DroppedFoldersGoTogetherWithoutAskingTheSystemClipboard) {
    // Counts reads of the system clipboard; the test expects none.
    CountingClipboard systemClipboard;
    CApplicationKav& project = host.Project();
    CTaskKav* release = Add(project, "Release", root, kTaskFolder, "R1");
    CTaskKav* kept = Add(project, "Kept", release, kTaskFolder, "K");
    CTaskKav* keptCase = Add(project, "Kept case", kept, kTaskPlain, "kc");
    // The copied task belongs to the test, not to the project. It is put on the task clipboard and
    // taken off again before it is deleted at the end.
    CTaskKav* copied = new CTaskKav("Copied", kTaskPlain);
    PutClipboardObject(kTaskCopyFormat, copied);
    // Adds to the caller a step whose subtask is the called use case, and returns that step so the
    // test can check that the call was cleared.
    auto call = [](CTaskKav& caller, CTaskKav* called) {
        auto* step = new CTaskStep("call", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 1);
        step->SetSubTask(called);
        return caller.GetSteps().Add(step);
    };
    std::vector<CTaskStep*> calls;
    CTaskKav* parent = release;
    for (int n = 0; n < 6; ++n) {
        // Three side by side below the release, then three nested, each in the one before.
        const std::string id = "d" + std::to_string(n);
        // Tracing parent: d0, d1 and d2 go under the release, then d3 goes in d2, d4 in d3 and d5
        // in d4. Every dropped folder's use case is called by the kept case and by the copied
        // task, and has one test case and one script.
        CTaskKav* dropped = Add(project, "Dropped " + id, n < 3 ? release : parent, kTaskFolder, id);
        parent = dropped;
        CTaskKav* useCase = Add(project, "Case " + id, dropped, kTaskPlain, id + "c");
        calls.push_back(call(*keptCase, useCase));
        calls.push_back(call(*copied, useCase));
        project.GetTestCases().Add(new CTestCase(1, kTestCaseGraphCoverage, nullptr, nullptr, useCase, 0));
        auto* script = new CTestScript;
        script->SetTask(useCase);
        project.GetTestScripts().Add(script);
    }
    // A test case on the kept use case, which must be the only one left after the sync.
    project.GetTestCases().Add(new CTestCase(1, kTestCaseGraphCoverage, nullptr, nullptr, keptCase, 0));
    Received("Release", "R1", "");
    Received("Kept", "K", "R1");

    ASSERT_EQ(vornak.SynchronizeTestStructure(), 1) << GetGlobalMessageBuffer();
    // Four tasks remain: root, release, K and kc.
    EXPECT_EQ(project.GetTasks().size(), 4u);
    EXPECT_EQ(release->GetChildren(), std::vector<CTaskKav*>{kept});
    // Every call is cleared, including those held by the copied task on the clipboard.
    for (const CTaskStep* step : calls) EXPECT_EQ(step->GetSubTask(), nullptr);
    // Only K is reported, because its use case lost its calls.
    EXPECT_EQ(vornak.ChangedTaskIds(), std::vector<std::string>{"K"});
    ASSERT_EQ(project.GetTestCases().size(), 1u);
    EXPECT_EQ(project.GetTestCases()[0]->GetTask(), keptCase);
    EXPECT_TRUE(project.GetTestScripts().empty());
    EXPECT_EQ(systemClipboard.Reads(), 0);
    // The clipboard is cleared before the task is deleted, so it never points at freed memory.
    PutClipboardObject(kTaskCopyFormat, nullptr);
    delete copied;
}

// Each case adds a new folder F with the given children and replaces every package with a single
// one for that folder, so the sync refuses with 0 and that case's message. number runs across
// folders and children to keep IDs unique: F1, c2, c3, then F4, c5, then F6, c7, c8.
TEST_F(TestStructureTest, AFolderHoldsOneUseCaseAndNothingBesideIt) {
    struct Case {
        std::vector<int> childTypes;
        std::string message;
    };
    const Case cases[] = {
        {{kTaskPlain, kTaskPlain}, "Invalid task structure: 2 use cases in 1 VORNAK folder 'F'! [W1105]"},
        {{kTaskBuildingBlock}, "Invalid task structure: building block found in 1 VORNAK folder 'F'! [W1107]"},
        {{kTaskPlain, kTaskFolder},
         "Invalid task structure: use case with sibling folder found in VORNAK folder 'F'! [W1106]"},
    };
    int number = 0;
    for (const Case& c : cases) {
        CTaskKav* folder = Add(host.Project(), "F", root, kTaskFolder, "F" + std::to_string(++number));
        for (int type : c.childTypes) Add(host.Project(), "child", folder, type, "c" + std::to_string(++number));
        vornak.OwnProject().GetTasks().DeleteAll();
        Received("F", folder->GetID(), "");
        // The global buffer is cleared so it holds only this sync's message.
        ClearGlobalMessage();
        EXPECT_EQ(vornak.SynchronizeTestStructure(), 0);
        EXPECT_EQ(GetGlobalMessageBuffer(), c.message);
    }
}

// A package whose parent exists nowhere is refused with W1109 while the project lacks the package.
// Once the project has folder L, the same package gives W1104 instead.
TEST_F(TestStructureTest, APackageWithoutItsParentIsRefused) {
    Received("Lost", "L", "nowhere");
    EXPECT_EQ(vornak.SynchronizeTestStructure(), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Invalid task structure: parent 'nowhere' not found! [W1109]");
    Add(host.Project(), "Lost", root, kTaskFolder, "L");
    EXPECT_EQ(vornak.SynchronizeTestStructure(), 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Invalid task structure: new parent 'nowhere' not found! [W1104]");
}

// Use cases of packages named alike are numbered apart in the order VORNAK sends the packages,
// each free of the names given before it; a package sent new can parent the ones after it.
TEST_F(TestStructureTest, UseCasesOfPackagesNamedAlikeAreNumberedInTurn) {
    // Three folders hold one use case each, and the third's is already named "Tests". All three
    // packages come back as "Tests". The test expects p1's use case to become Tests1, because
    // Tests is taken; p2's to become Tests2, because Tests1 was just given; and p3's to keep
    // Tests.
    CApplicationKav& project = host.Project();
    CTaskKav* release = Add(project, "Release", root, kTaskFolder, "R1");
    std::vector<CTaskKav*> useCases;
    for (const char* id : {"p1", "p2", "p3"}) {
        CTaskKav* folder = Add(project, "Old", release, kTaskFolder, id);
        useCases.push_back(Add(project, "Case", folder, kTaskPlain, id + std::string("c")));
    }
    useCases[2]->SetName("Tests");
    Received("Release", "R1", "");
    for (const char* id : {"p1", "p2", "p3"}) Received("Tests", id, "R1");
    // n1 is sent before n2, so the folder created for n1 can be n2's parent.
    Received("New", "n1", "R1");
    Received("Below new", "n2", "n1");

    ASSERT_EQ(vornak.SynchronizeTestStructure(), 1) << GetGlobalMessageBuffer();
    EXPECT_EQ(useCases[0]->GetName(), "Tests1") << "Tests is the third use case's";
    EXPECT_EQ(useCases[1]->GetName(), "Tests2") << "Tests1 was given just before";
    EXPECT_EQ(useCases[2]->GetName(), "Tests") << "its own name";
    const CTaskKav* created = Find("n1");
    ASSERT_NE(created, nullptr);
    ASSERT_NE(Find("n2"), nullptr);
    EXPECT_EQ(Find("n2")->GetParent(), created);
}

// Many packages of one name (every third of another): each use case gets the name that renaming
// the use cases one by one gives, whatever they were called before (numbers of their own above
// and below the others', the name in other cases, numbers given up on the way, other names).
TEST_F(TestStructureTest, UseCasesOfManyPackagesOfOneNameGetTheNamesOfRenamingOneByOne) {
    // Example names by i mod 5: i=0 "Login0", i=1 "login", i=2 "Other2", i=3 "LOGIN1", i=4
    // "Login04".
    const auto earlierName = [](int i) {
        switch (i % 5) {
            case 0: return "Login" + std::to_string(i);
            case 1: return std::string("login");
            case 2: return "Other" + std::to_string(i);
            case 3: return "LOGIN" + std::to_string(i / 2);
            default: return "Login0" + std::to_string(i);
        }
    };
    constexpr int kPackages = 60;
    std::vector<CTaskKav*> useCases, renamedOneByOne;
    // reference is built exactly like host, and its use cases are renamed one at a time with
    // MakeValidTaskName. The sync on host must give each use case the same name.
    HostDouble reference;
    for (HostDouble* h : {&host, &reference}) {
        CApplicationKav& project = h->Project();
        project.GetMainFile()->SetID("M");
        // The host's project already has the fixture's root, so only the reference gets a new one.
        CTaskKav* top = h == &host ? root : Add(project, "Project Release", nullptr, kTaskFolder, "root", false);
        CTaskKav* release = Add(project, "Release", top, kTaskFolder, "R1");
        for (int i = 0; i < kPackages; ++i) {
            CTaskKav* folder = Add(project, "Folder", release, kTaskFolder, "p" + std::to_string(i));
            (h == &host ? useCases : renamedOneByOne)
                .push_back(Add(project, earlierName(i), folder, kTaskPlain, "c" + std::to_string(i)));
        }
    }
    Received("Release", "R1", "");
    // Every third package (i mod 3 = 2) is sent as "Other", the rest as "Login".
    const auto sentName = [](int i) { return i % 3 == 2 ? "Other" : "Login"; };
    for (int i = 0; i < kPackages; ++i) Received(sentName(i), "p" + std::to_string(i), "R1");
    // The renames follow index order, the order in which the packages were sent.
    for (int i = 0; i < kPackages; ++i)
        renamedOneByOne[i]->SetName(reference.Project().MakeValidTaskName(sentName(i), renamedOneByOne[i]));
    // The global CurrentApplication points at the host's project for the sync.
    CurrentApplication = &host.Project();

    ASSERT_EQ(vornak.SynchronizeTestStructure(), 1) << GetGlobalMessageBuffer();
    for (int i = 0; i < kPackages; ++i) EXPECT_EQ(useCases[i]->GetName(), renamedOneByOne[i]->GetName()) << i;
}

// Empty folders of one name get use cases numbered past the names the main file's tasks have.
TEST_F(TestStructureTest, UseCasesOfEmptyFoldersOfOneNameAreNumberedPastTheTakenNames) {
    // The main file already has "Login" and "LOGIN2", and four empty folders are named Login. The
    // expected names Login1, Login3, Login4 and Login5 skip 2 because LOGIN2 holds it, so the
    // names are compared without regard to case.
    CApplicationKav& project = host.Project();
    CTaskKav* release = Add(project, "Release", root, kTaskFolder, "R1");
    Add(project, "Login", release, kTaskPlain, "t0");
    Add(project, "LOGIN2", release, kTaskPlain, "t2");
    std::vector<CTaskKav*> folders;
    for (int i = 0; i < 4; ++i) folders.push_back(Add(project, "Login", release, kTaskFolder, "f" + std::to_string(i)));

    EXPECT_EQ(vornak.CreateUseCaseTasks(), 1);
    std::vector<std::string> names;
    for (const CTaskKav* folder : folders) names.push_back(folder->GetChildren().front()->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Login1", "Login3", "Login4", "Login5"}));
}

// Only an empty folder gets a use case. It is a plain VORNAK task named after the folder, with the
// folder's precondition and a Start step. The full folder and the release gain no child.
TEST_F(TestStructureTest, AnEmptyFolderBelowTheTopGetsAUseCase) {
    CTaskKav* release = Add(host.Project(), "Release", root, kTaskFolder, "R1");
    CTaskKav* empty = Add(host.Project(), "Login", release, kTaskFolder, "E");
    empty->SetPrecondition("logged out");
    CTaskKav* full = Add(host.Project(), "Full", release, kTaskFolder, "F");
    Add(host.Project(), "Its case", full, kTaskPlain, "fc");

    EXPECT_EQ(vornak.CreateUseCaseTasks(), 1);
    ASSERT_EQ(empty->GetChildren().size(), 1u);
    const CTaskKav* useCase = empty->GetChildren().front();
    EXPECT_EQ(useCase->GetName(), "Login");
    EXPECT_EQ(useCase->GetType(), kTaskPlain);
    EXPECT_EQ(useCase->GetPrecondition(), "logged out");
    EXPECT_TRUE(useCase->IsQuVornakTask());
    ASSERT_TRUE(useCase->GetStartStep());
    EXPECT_EQ(useCase->GetStartStep()->GetName(), "Start");
    EXPECT_EQ(full->GetChildren().size(), 1u);
    EXPECT_EQ(release->GetChildren().size(), 2u);
}

// f1 and f2 are VORNAK folders, and plain is not. Each of the three use cases calls the building
// block, in the order case2, case1, case3.
TEST_F(TestStructureTest, AChangedTaskNamesItsVornakFoldersOnce) {
    CApplicationKav& project = host.Project();
    CTaskKav* f1 = Add(project, "F1", root, kTaskFolder, "f1");
    CTaskKav* f2 = Add(project, "F2", root, kTaskFolder, "f2");
    CTaskKav* plain = Add(project, "Plain", root, kTaskFolder, "plain", false);
    CTaskKav* case1 = Add(project, "Case 1", f1, kTaskPlain, "c1");
    CTaskKav* case2 = Add(project, "Case 2", f2, kTaskPlain, "c2");
    CTaskKav* case3 = Add(project, "Case 3", plain, kTaskPlain, "c3");
    CTaskKav* block = Add(project, "Block", root, kTaskBuildingBlock, "b", false);
    for (CTaskKav* caller : {case2, case1, case3}) {
        auto* step = new CTaskStep("call", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 2, "", 1);
        step->SetSubTask(block);
        caller->GetSteps().Add(step);
    }

    // case1 reports its folder f1, case3 adds nothing because its folder is not VORNAK's, and
    // adding case1 again does not repeat f1.
    vornak.AddChangedTask(case1);
    vornak.AddChangedTask(case3);
    vornak.AddChangedTask(case1);
    EXPECT_EQ(vornak.ChangedTaskIds(), std::vector<std::string>{"f1"});
    // The block reports its callers' VORNAK folders. f1 is already listed, so only f2 is appended,
    // after it, although case2 calls the block first.
    vornak.AddChangedTask(block);
    EXPECT_EQ(vornak.ChangedTaskIds(), (std::vector<std::string>{"f1", "f2"}));
    // ChangedTaskIds gives the list itself, so clearing it here empties the interface's list.
    vornak.ChangedTaskIds().clear();
    // A VORNAK folder is reported by its own ID; the folder not marked as VORNAK's is not.
    vornak.AddChangedTask(f2);
    vornak.AddChangedTask(plain);
    EXPECT_EQ(vornak.ChangedTaskIds(), std::vector<std::string>{"f2"});

    // A null task is not added; the test expects only warning W1072.
    vornak.AddChangedTask(nullptr);
    EXPECT_EQ(TestInteraction().Texts(),
              std::vector<std::string>{"Cannot add task to changed Tasklist: Invalid Task! [W1072]"});
}

// ReportChangedTask, called from the model, reaches the fixture's interface, which reports the use
// case's folder f1.
TEST_F(TestStructureTest, TheModelReportsChangedTasksToTheInterface) {
    CTaskKav* folder = Add(host.Project(), "F1", root, kTaskFolder, "f1");
    CTaskKav* useCase = Add(host.Project(), "Case", folder, kTaskPlain, "c1");
    ReportChangedTask(useCase);
    EXPECT_EQ(vornak.ChangedTaskIds(), std::vector<std::string>{"f1"});
}
