/*
 * Imports a sub project of another master into the open sub project with master synchronisation
 * on, and checks the log, the files on disk, the calls the import makes on the frame and the model
 * loaded again in root_. SetUp writes two masters and two sub projects, switches synchronisation
 * on in the registry and opens SubA. Import() then merges SubB through reader_. A test that needs
 * another start rewrites a file, closes the project and loads SubA again before it imports.
 * Questions are answered from interaction_->answers and read back with Asked().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "import/ProjectDataImportDlg.h"
#include "model/TransitionKav.h"
#include "platform/AtomicFile.h"
#include "platform/Registry.h"
#include "tests/import/RecordingImportFrame.h"
#include "tests/import/SmallStack.h"
#include "tests/support/ModelReferenceCheck.h"
#include "tests/persistence/LoadFixture.h"

namespace {

// Two sub projects of different masters, both named Block in their master: the imported task
// User calls the other master's Block.
class MasterSyncTest : public LoadTest {
protected:
    // The files must be on disk before Load reads SubA. SubB's task User calls bb, named Block in
    // MasterB, while MasterA already holds its own Block (ba), so every synchronising import here
    // has a name clash to settle.
    void SetUp() override {
        LoadTest::SetUp();
        // masterA_ keeps the path that WriteProject returns; tests compare it with the "Saving
        // master project" log line and read the file through it.
        masterA_ = WriteMasterA("");
        // bb's step names its own task by designator, so a rename of the block shows up in that
        // event text after the import.
        WriteProject("MasterB.xml", "pb", "MasterB", "",
                     Task("mb", "", "MasterB", 2) + Task("bb", "mb", "Block", 1, Step("sb", "#@Block:Self#")));
        subA_ = WriteSub("SubA.xml", "SubA", "MasterA.xml", Task("ra", "", "SubA", 2));
        subB_ = WriteSub("SubB.xml", "SubB", "MasterB.xml",
                         Task("rb", "", "SubB", 2) +
                             Task("user", "rb", "User", 0, Step("su", "#@Block:Go#", " SubTaskID=\"bb\"")));
        // With Import_SyncMaster at "1", the import asks whether to synchronise; a test that
        // expects only that question checks that Asked() holds one entry.
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "Import_SyncMaster", "1",
                            kRegistryText);
        ASSERT_EQ(Load(subA_), 1) << Message();
        // Cleared after the load, so Logged and log_.Lines() see only what the import writes.
        log_.Clear();
    }

    // Rewrites MasterA.xml in place with the same three tasks each time; extra is added after
    // them, so a test can give the master requirements or windows and then load SubA again.
    std::string WriteMasterA(const std::string& extra) {
        return WriteProject("MasterA.xml", "pa", "MasterA", "",
                            Task("ma", "", "MasterA", 2) + Task("ba", "ma", "Block", 1, Step("sa", "Go")) +
                                Task("own", "ma", "Own", 1, Step("so", "#@Block:Go#")) + extra);
    }
    // extra goes into the element unchanged, so it must start with a space, as in "
    // SubTaskID=\"bb\"".
    static std::string Step(const std::string& id, const std::string& event, const std::string& extra = "") {
        return "<TASKSTEP ID=\"" + id + "\" Name=\"S\" Event=\"" + event + "\"" + extra + "/>";
    }
    // A non-empty step becomes the task's only child and its start step.
    static std::string Task(const std::string& id, const std::string& parent, const std::string& name, int type,
                            const std::string& step = "") {
        std::string start;
        // Reads the two characters after the first ID=" in step, so start steps need two-character
        // IDs: for Step("sa", "Go") the match is at 10, 10 + 4 = 14, and substr(14, 2) gives "sa".
        // Anything after the step, such as a TASKREQ, does not change the match.
        if (!step.empty()) start = " StartID=\"" + step.substr(step.find("ID=\"") + 4, 2) + "\"";
        // Without a parent the task gets no ParentID attribute.
        return "<TASK ID=\"" + id + "\"" + (parent.empty() ? "" : " ParentID=\"" + parent + "\"") + start +
               " Name=\"" + name + "\" Type=\"" + std::to_string(type) + "\">" + step + "</TASK>";
    }
    // The project gets ID "p" + name and a FILE with ID "m" + name pointing at master, which is
    // also its MasterProjectID; the elements go after PROJECT. For "SubA" that is pSubA with
    // master file mSubA.
    std::string WriteSub(const std::string& file, const std::string& name, const std::string& master,
                         const std::string& elements) {
        return WriteFile(file, "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p" + name + "\" Name=\"" + name +
                                   "\" MasterProjectID=\"m" + name + "\">" + FileElement("m" + name, master) +
                                   "</PROJECT>" + elements + "</KAVRO_DATA>");
    }

    // The dialog's callback accepts the selection as it stands. The result is the reader's: the
    // tests expect 1 for a finished import and 0 for a failed or cancelled one, with log_ getting
    // the lines.
    int Import() {
        CProjectDataImportDlg dialog([](CProjectDataImportDlg&) { return true; });
        return reader_.ImportProjectData(subB_, &log_, dialog);
    }
    // Looks the task up by ID in the open project and returns its first step; the EXPECT only
    // reports a missing task, it does not stop the test.
    const CTaskStep& FirstStep(const std::string& taskId) {
        const CTaskKav* task = root_.FindTask(taskId, true);
        EXPECT_NE(task, nullptr) << taskId;
        return *task->GetSteps()[0];
    }

    // The names in the test's folder.
    std::set<std::string> FolderEntries() const {
        // Used to show that the import leaves no extra file in the folder once it is done.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.insert(entry.path().filename());
        return names;
    }

    // Paths that SetUp writes; the tests read these files back to compare their bytes.
    std::string masterA_, subA_, subB_;
};

TEST_F(MasterSyncTest, AClashingBlockArrivesNumberedInTheTargetMasterAndTheSubProjectIsReloaded) {
    RecordingImportFrame frame;
    // A RecordingImportFrame in scope collects the frame calls the import makes, in order.
    EXPECT_EQ(Import(), 1) << ::testing::PrintToString(log_.Lines());
    // The frame closes the views first, and around the saved files closes and loads the project.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"CloseAllViews", "CloseProject", "LoadProject " + subA_}));
    // The reload reports into the import's own log, not into a log of its own.
    EXPECT_EQ(frame.loadLog, &log_);
    EXPECT_TRUE(Logged("SYNCHRONIZING MASTER PROJECTS:"));
    EXPECT_TRUE(Logged("Importing task Block1"));
    EXPECT_TRUE(Logged("Saving master project " + masterA_));
    EXPECT_TRUE(Logged("Saving sub project " + subA_));
    EXPECT_TRUE(Logged("Re-loading sub project together with changed master"));
    EXPECT_TRUE(Logged("Master synchronization complete"));
    // xmllint exits with 0 only when the saved master is well-formed XML; the test needs it on the
    // path.
    EXPECT_EQ(std::system(("xmllint --noout '" + masterA_ + "'").c_str()), 0);

    const CTaskKav* block = root_.FindTask("bb", true);
    ASSERT_NE(block, nullptr);
    // MasterA already has a Block, so the first free number, 1, is appended.
    EXPECT_EQ(block->GetName(), "Block1");
    // Loaded from the library, designators name its file.
    EXPECT_EQ(FirstStep("bb").GetEvent(), "#^MasterA:@Block1:Self#");
    // ba, the open master's own Block, keeps its name, so a designator pointing at it is left
    // alone.
    EXPECT_EQ(FirstStep("own").GetEvent(), "#^MasterA:@Block:Go#") << "the target's own Block";
    // The imported caller's designator follows the rename, and its call resolves to the reloaded
    // block object.
    EXPECT_EQ(FirstStep("user").GetEvent(), "#@Block1:Go#");
    EXPECT_EQ(FirstStep("user").GetSubTask(), block);
}

// With a writable master each file gets its own objects: the master the synchronised ones, the
// sub project's main file what the frame's Save writes; both open again without a duplicate or
// a question.
TEST_F(MasterSyncTest, AWritableMasterAndTheSubProjectEachKeepTheirOwnObjects) {
    // A requirement and a window in the master check that synchronising keeps objects that are not
    // tasks.
    WriteMasterA("<REQ ID=\"ra1\" Name=\"RA1\"/><WND ID=\"wa\" Name=\"MasterWnd\" Type=\"8\"/>");
    GetImportFrame().CloseProject();
    ASSERT_EQ(Load(subA_), 1) << Message();
    ASSERT_FALSE(root_.GetMasterFile()->IsReadOnly());
    // Writes the files as the frame's Save would, so savedByFrame is what the sub project's file
    // must still read after the import.
    ASSERT_EQ(reader_.SaveProjectFiles(root_), 1) << Message();
    const std::string savedByFrame = ReadFile(subA_);
    log_.Clear();

    RecordingImportFrame frame;
    ASSERT_EQ(Import(), 1) << ::testing::PrintToString(log_.Lines());
    ASSERT_EQ(Asked().size(), 1u) << "only whether to synchronise";
    // That text is in the log line the loader writes for an object found in two files; none may
    // appear.
    for (const std::string& line : log_.Lines()) EXPECT_EQ(line.find("is existing in at least 2"), std::string::npos) << line;
    EXPECT_EQ(ReadFile(subA_), savedByFrame);
    const std::string master = ReadFile(masterA_);
    // The master keeps its own objects, gains the synchronised block bb and holds all of them.
    for (const char* id : {"\"ma\"", "\"ba\"", "\"own\"", "\"ra1\"", "\"wa\"", "\"bb\""})
        EXPECT_NE(master.find("ID=" + std::string(id)), std::string::npos) << id << master;

    GetImportFrame().CloseProject();
    log_.Clear();
    interaction_->messages.clear();
    ASSERT_EQ(Load(subA_), 1) << Message();
    // Opening again asks nothing, so nothing is left for the loader to settle between the files.
    EXPECT_TRUE(Asked().empty()) << ::testing::PrintToString(Asked());
    for (const std::string& line : log_.Lines()) EXPECT_EQ(line.find("is existing in at least 2"), std::string::npos) << line;
    for (const char* id : {"ba", "own", "bb"}) {
        const CTaskKav* task = root_.FindTask(id, true);
        ASSERT_NE(task, nullptr) << id;
        // Each of these tasks loads from the master file, not from the sub project's main file.
        EXPECT_EQ(task->GetFile(), root_.GetMasterFile()) << id;
    }
    ASSERT_NE(root_.FindRequirement("ra1", true), nullptr);
    EXPECT_EQ(root_.FindRequirement("ra1", true)->GetFile(), root_.GetMasterFile());
    // ra is SubA's own root task, so it stays in the main file.
    EXPECT_EQ(root_.FindTask("ra", true)->GetFile(), root_.GetMainFile());

    GetImportFrame().CloseProject();
    ASSERT_EQ(Load(masterA_), 1) << Message();
    // Loading the master by itself shows the rename was written into its file.
    EXPECT_EQ(root_.FindTask("bb", true)->GetName(), "Block1");
}

// The user changed a requirement of the writable master in the open project and did not save:
// the change reaches the master before the synchronisation reads it, as Save would write it, and
// comes back with the reload. The sub project's file is written once, at the end.
TEST_F(MasterSyncTest, UnsavedChangesToAWritableMastersObjectsAreWrittenToItFirst) {
    WriteMasterA("<REQ ID=\"ra1\" Name=\"RA1\" Descr=\"as saved\"/>");
    GetImportFrame().CloseProject();
    ASSERT_EQ(Load(subA_), 1) << Message();
    ASSERT_FALSE(root_.GetMasterFile()->IsReadOnly());
    // Changes the model in memory only and marks it modified, so the disk still holds "as saved"
    // until the import writes the master.
    root_.FindRequirement("ra1", true)->SetDescription("changed in the sub project");
    root_.SetModified(1);
    // Taken before the import, so any file left behind by writing the master would show as a
    // difference.
    const auto folderBefore = FolderEntries();

    RecordingImportFrame frame;
    ASSERT_EQ(Import(), 1) << ::testing::PrintToString(log_.Lines());
    EXPECT_EQ(Asked().size(), 1u) << "only whether to synchronise";
    const std::string master = ReadFile(masterA_);
    EXPECT_NE(master.find("changed in the sub project"), std::string::npos) << master;
    // The unsaved change and the synchronised block are in one master file.
    EXPECT_NE(master.find("ID=\"bb\""), std::string::npos) << "the synchronised block is there too";
    ASSERT_NE(root_.FindRequirement("ra1", true), nullptr);
    EXPECT_EQ(root_.FindRequirement("ra1", true)->GetDescription(), "changed in the sub project");
    EXPECT_EQ(FolderEntries(), folderBefore) << "nothing is left beside the files";
}

// A read-only master is not written by Save, so a change made to its objects in the open project
// would go with the reload: the user is told first and may cancel, which writes nothing. A
// writable library beside it keeps what the user changed there, written as Save writes it.
TEST_F(MasterSyncTest, UnsavedChangesToAReadOnlyMastersObjectsAreNotDroppedUnasked) {
    WriteMasterA("<REQ ID=\"ra1\" Name=\"RA1\" Descr=\"as saved\"/>");
    const std::string library = WriteProject("LibA.xml", "pl", "LibA", "", "<REQ ID=\"rl1\" Name=\"RL1\" Descr=\"as saved\"/>");
    // The master's FILE is marked ReadOnly="1" and LibA is a second, writable file of the project.
    WriteFile("SubA.xml", "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"pSubA\" Name=\"SubA\" MasterProjectID=\"mSubA\">"
                          "<FILE ID=\"mSubA\" Path=\"MasterA.xml\" ReadOnly=\"1\"/>" +
                              FileElement("lSubA", "LibA.xml") + "</PROJECT>" + Task("ra", "", "SubA", 2) +
                              "</KAVRO_DATA>");
    const std::string question =
        "The master project MasterA is included read-only: changes made to its objects in this project are not "
        "saved, and the synchronisation loads the project again without them. Continue? [Q0052]";
    // Runs the cancel case first and the continue case second, each from a fresh load of SubA.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "continued" : "cancelled");
        GetImportFrame().CloseProject();
        ASSERT_EQ(Load(subA_), 1) << Message();
        ASSERT_TRUE(root_.GetMasterFile()->IsReadOnly());
        for (const char* requirement : {"ra1", "rl1"})
            root_.FindRequirement(requirement, true)->SetDescription("changed in the sub project");
        root_.SetModified(1);
        const std::string masterBefore = ReadFile(masterA_), subBefore = ReadFile(subA_), libraryBefore = ReadFile(library);
        interaction_->messages.clear();
        // The first answer goes to the question whether to synchronise, the second to the
        // read-only question under test.
        interaction_->answers = {MessageAnswer::Yes, answer};
        log_.Clear();

        RecordingImportFrame frame;
        // Cancelling at the read-only question makes the import return 0.
        EXPECT_EQ(Import(), answer == MessageAnswer::Yes ? 1 : 0) << ::testing::PrintToString(log_.Lines());
        ASSERT_EQ(Asked().size(), 2u);
        EXPECT_EQ(Asked()[1], question);
        if (answer == MessageAnswer::No) {
            // After the cancel no file changes, and the unsaved change stays in the open model.
            EXPECT_EQ(ReadFile(masterA_), masterBefore);
            EXPECT_EQ(ReadFile(subA_), subBefore);
            EXPECT_EQ(ReadFile(library), libraryBefore);
            EXPECT_EQ(root_.FindRequirement("ra1", true)->GetDescription(), "changed in the sub project");
        } else {
            EXPECT_NE(ReadFile(masterA_).find("ID=\"bb\""), std::string::npos);
            // The library is writable, so the change reaches its file and comes back with the
            // reload.
            EXPECT_NE(ReadFile(library).find("changed in the sub project"), std::string::npos) << ReadFile(library);
            ASSERT_NE(root_.FindRequirement("rl1", true), nullptr);
            EXPECT_EQ(root_.FindRequirement("rl1", true)->GetDescription(), "changed in the sub project");
            // The read-only master was not written, so the reload shows its saved text.
            EXPECT_EQ(root_.FindRequirement("ra1", true)->GetDescription(), "as saved") << "the question said so";
        }
    }
}

TEST_F(MasterSyncTest, AnsweringNoMergesWithoutSynchronising) {
    // The first question, the warning about synchronising, is answered No.
    dynamic_cast<ScriptedInteraction&>(GetInteraction()).answers.push_back(MessageAnswer::No);
    EXPECT_EQ(Import(), 1);
    EXPECT_FALSE(Logged("SYNCHRONIZING MASTER PROJECTS:"));
    EXPECT_EQ(Asked()[0].substr(0, 65), "WARNING: You have chosen the option 'Synchronize Master Projects'");
    // Without synchronisation the called block stays in the other master and does not arrive; the
    // calling task is still merged.
    EXPECT_EQ(root_.FindTask("bb", true), nullptr);
    EXPECT_NE(root_.FindTask("user", true), nullptr);
}

// The requirements an imported task covers come over with their ancestors and keep their tree;
// a clash with the open project's master is settled by the rule for duplicates.
TEST_F(MasterSyncTest, CoveredRequirementsComeOverWithTheirAncestorsByTheDuplicateRule) {
    // One run per duplicate rule: the open master's extra element, the name the imported parent
    // gets, and whether the child keeps its XML ID.
    struct Case {
        const char* rule;
        std::string openMaster;
        std::string parentName;
        bool childKeepsItsId;
    };
    const Case cases[] = {
        {"0", "<REQ ID=\"ra\" Name=\"Parent\"/>", "Parent1", true},  // by XML ID: the user ID is taken
        {"1", "<REQ ID=\"rc\" Name=\"Other\"/>", "Parent", false},   // by user ID: the XML ID is taken
    };
    // Child is written before its parent, so its ParentID points forward in the file.
    WriteProject("MasterB.xml", "pb", "MasterB", "",
                 Task("mb", "", "MasterB", 2) + Task("bb", "mb", "Block", 1, Step("sb", "Go")) +
                     "<REQ ID=\"rc\" ParentID=\"rp\" Name=\"Child\"/><REQ ID=\"rp\" Name=\"Parent\"/>");
    WriteSub("SubB.xml", "SubB", "MasterB.xml",
             Task("rb", "", "SubB", 2) +
                 Task("user", "rb", "User", 0, Step("su", "Go", " SubTaskID=\"bb\"") + "<TASKREQ ReqID=\"rc\"/>"));
    // Each case rewrites MasterA and SubA and reloads, so the second case does not see what the
    // first imported.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("rule ") + c.rule);
        WriteMasterA(c.openMaster);
        WriteSub("SubA.xml", "SubA", "MasterA.xml", Task("ra", "", "SubA", 2));
        GetImportFrame().CloseProject();
        ASSERT_EQ(Load(subA_), 1) << Message();
        // Written after the load and before the import, so only the import reads the rule.
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "Import_DupReqID", c.rule,
                            kRegistryText);
        log_.Clear();
        EXPECT_EQ(Import(), 1) << ::testing::PrintToString(log_.Lines());
        EXPECT_TRUE(Logged("Importing requirement " + c.parentName));
        // Both Parent and Child count, since the covered requirement comes with its ancestors.
        EXPECT_TRUE(Logged("2 new requirement(s) imported to master project"));

        // The imported task covers the requirement as it now stands in the master.
        const CTaskKav* user = root_.FindTask("user", true);
        ASSERT_NE(user, nullptr);
        ASSERT_EQ(user->GetRequirements().size(), 1u);
        const CRequirement& child = *user->GetRequirements()[0];
        EXPECT_EQ(child.GetID(), "Child");
        // Under rule 0 the open master's ra is named Parent, so only the name clashes and the
        // child keeps rc. Under rule 1 rc is taken by Other, so the child gets a new XML ID.
        EXPECT_EQ(child.GetUniqueId() == "rc", c.childKeepsItsId);
        ASSERT_NE(child.GetParent(), nullptr);
        // The parent's XML ID rp clashes in neither case, so it arrives unchanged.
        EXPECT_EQ(child.GetParent()->GetUniqueId(), "rp");
        EXPECT_EQ(child.GetParent()->GetID(), c.parentName);
    }
}

// The other master is read without its links; a parent cycle there ends the synchronisation
// with the message the loader gives for it, before any file is written.
TEST_F(MasterSyncTest, AParentCycleInTheOtherMasterEndsWithTheLoadersMessageAndWritesNothing) {
    const std::string requirementCycle =
        "Illegal relationship: No cycles are allowed in the requirement hierarchy! [W0997]";
    const std::string taskCycle = "Illegal relationship: No cycles are allowed in the task hierarchy! [W0586]";
    // message refers to one of the two strings above, which live as long as cases.
    struct Case {
        const char* name;
        std::string masterElements;
        const std::string& message;
    };
    const std::string block = Task("bb", "mb", "Block", 1, Step("sb", "Go"));
    const Case cases[] = {
        {"a requirement of its own", "<REQ ID=\"rq\" ParentID=\"rq\" Name=\"RQ\"/>" + block, requirementCycle},
        {"two requirements",
         "<REQ ID=\"rq\" ParentID=\"r2\" Name=\"RQ\"/><REQ ID=\"r2\" ParentID=\"rq\" Name=\"R2\"/>" + block,
         requirementCycle},
        {"a block of its own", Task("bb", "bb", "Block", 1, Step("sb", "Go")), taskCycle},
        {"two folders above the block",
         Task("f1", "f2", "F1", 2) + Task("f2", "f1", "F2", 2) + Task("bb", "f1", "Block", 1, Step("sb", "Go")),
         taskCycle},
    };
    // user calls bb and covers rq, so the import reads both the requirement and the task hierarchy
    // of MasterB.
    WriteSub("SubB.xml", "SubB", "MasterB.xml",
             Task("rb", "", "SubB", 2) +
                 Task("user", "rb", "User", 0, Step("su", "#@Block:Go#", " SubTaskID=\"bb\"") + "<TASKREQ ReqID=\"rq\"/>"));
    // Read once, because no case may write either file.
    const std::string masterBefore = ReadFile(masterA_), subBefore = ReadFile(subA_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteProject("MasterB.xml", "pb", "MasterB", "", Task("mb", "", "MasterB", 2) + c.masterElements);
        log_.Clear();
        RecordingImportFrame frame;
        EXPECT_EQ(Import(), 0);
        EXPECT_TRUE(Logged(c.message)) << ::testing::PrintToString(log_.Lines());
        EXPECT_EQ(log_.Lines().back(), "IMPORT FAILED");
        // The import stops after closing the views, before it closes or loads the project.
        EXPECT_EQ(frame.calls, std::vector<std::string>{"CloseAllViews"});
        EXPECT_EQ(ReadFile(masterA_), masterBefore);
        EXPECT_EQ(ReadFile(subA_), subBefore);
    }
}

// Building blocks each calling the next, more of them than a walk with a call per block could
// follow on the small stack: the whole chain comes over into the open project's master.
TEST_F(MasterSyncTest, AChainOfCallsOfAnyLengthComesOverWhole) {
    constexpr int kBlocks = 5000;
    std::string blocks;
    for (int i = 0; i < kBlocks; ++i) {
        const std::string n = std::to_string(i);
        // The last block calls nothing, which ends the chain.
        const std::string call = i + 1 < kBlocks ? " SubTaskID=\"c" + std::to_string(i + 1) + "\"" : "";
        // Block c<i> starts with step s<i>, and that step calls c<i+1>.
        blocks += "<TASK ID=\"c" + n + "\" ParentID=\"mb\" StartID=\"s" + n + "\" Name=\"Chain" + n +
                  "\" Type=\"1\"><TASKSTEP ID=\"s" + n + "\" Name=\"S\"" + call + "/></TASK>";
    }
    WriteProject("MasterB.xml", "pb", "MasterB", "", Task("mb", "", "MasterB", 2) + blocks);
    WriteSub("SubB.xml", "SubB", "MasterB.xml",
             Task("rb", "", "SubB", 2) + Task("user", "rb", "User", 0, Step("su", "Go", " SubTaskID=\"c0\"")));
    // The import runs on the reduced stack from SmallStack.h, so a walk that took a stack frame
    // for each of the 5000 blocks would run out of stack.
    RunOnSmallStack([&] { EXPECT_EQ(Import(), 1) << ::testing::PrintToString(log_.Lines()); });
    EXPECT_TRUE(Logged(std::to_string(kBlocks) + " new task(s) imported to master project"));
    const CTaskKav* last = root_.FindTask("c" + std::to_string(kBlocks - 1), true);
    ASSERT_NE(last, nullptr);
    // The call from c4998 to c4999 points at the object loaded with the master.
    EXPECT_EQ(FirstStep("c" + std::to_string(kBlocks - 2)).GetSubTask(), last);
}

// The import replaces a window of the project that the synchronisation loaded again: a step of
// that project performs the replacement's transition, and no reference leads to an object of
// the project as it was before the reload.
TEST_F(MasterSyncTest, AWindowReplacedAfterTheReloadTakesTheReloadedStepsAlong) {
    // Window wf with transition tf; both sub projects use these IDs, so the imported window
    // updates the one in SubA.
    const auto form = [](const std::string& event) {
        return "<WND ID=\"wf\" Name=\"Form\" Type=\"2\"><TRANS ID=\"tf\" Name=\"Save\" Event=\"" + event +
               "\"/></WND>";
    };
    // SubA's Edit step performs tf with event Click, starting at wf.
    WriteSub("SubA.xml", "SubA", "MasterA.xml",
             Task("ra", "", "SubA", 2) + form("Click") +
                 Task("edit", "ra", "Edit", 0, Step("se", "Click", " StartWndID=\"wf\" TransID=\"tf\"")));
    // SubB's copy of the window gives the same transition the event Ctrl+S.
    WriteSub("SubB.xml", "SubB", "MasterB.xml",
             Task("rb", "", "SubB", 2) + form("Ctrl+S") +
                 Task("user", "rb", "User", 0, Step("su", "#@Block:Go#", " SubTaskID=\"bb\"")));
    GetImportFrame().CloseProject();
    ASSERT_EQ(Load(subA_), 1) << Message();
    log_.Clear();
    // Importing duplicate windows replaces wf; this happens after the synchronisation has loaded
    // SubA again.
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "Import_Select_Dup_Wnds", "1",
                        kRegistryText);

    RecordingImportFrame frame;
    ASSERT_EQ(Import(), 1) << ::testing::PrintToString(log_.Lines());
    EXPECT_TRUE(Logged("Updating window Form"));
    const CTaskStep& step = FirstStep("edit");
    ASSERT_NE(step.GetTransition(), nullptr);
    // The start window is the window now in the list under wf.
    EXPECT_EQ(step.GetTransition()->GetStartWindow(), root_.GetWindowList().FindByID("wf"));
    // The event comes from the replacement's transition.
    EXPECT_EQ(step.GetEvent(), "Ctrl+S");
    EXPECT_EQ(DanglingReferences(root_), std::vector<std::string>{});
}

TEST_F(MasterSyncTest, AMasterThatCannotBeWrittenFailsTheImportAndStaysAsItWas) {
    const std::string before = ReadFile(masterA_);
    // The injector returns false only for the rename step whose target is MasterA.xml, so that
    // step fails and every other file step goes on.
    SetFileFaultInjector([](std::string_view step, const std::filesystem::path& target) {
        return !(step == "rename" && target.filename() == "MasterA.xml");
    });
    EXPECT_EQ(Import(), 0);
    const std::vector<std::string>& lines = log_.Lines();
    const auto failed = std::find(lines.begin(), lines.end(), "Failed to save master project:");
    // At least two lines must follow the heading: the writer's message and, last, IMPORT FAILED.
    ASSERT_TRUE(failed != lines.end() && failed + 2 < lines.end());
    EXPECT_NE(failed[1], "") << "the writer's message follows";
    EXPECT_EQ(lines.back(), "IMPORT FAILED");
    // The failed write leaves the master's bytes as they were.
    EXPECT_EQ(ReadFile(masterA_), before);
}

}  // namespace
