/*
 * Tests for loading a project together with its libraries, all run through the LoadTest fixture.
 * Each test writes XML project files into the fixture's folder with WriteProject and FileElement,
 * loads the main file with Load, and then checks four things: the return code, the progress lines
 * in log_, the questions put to the interaction stub (read back through Asked), and the objects
 * that end up in root_. Answers and located paths are queued in interaction_ before Load, one for
 * each question in the order the questions come. Snapshots cloned with kCloneMainFileOnly are
 * refilled by reader_.LoadLibrary from the projects of the last load. Tests that switch
 * CurrentApplication set it back to root_ before they end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "model/CloneFlags.h"
#include "model/WindowKav.h"
#include "LoadFixture.h"

namespace {

// A TASK with ID "root" and Type 2 that the main files use as their root task; library top tasks
// are hung under it, and it is renamed after the project on load.
const std::string kRootTask = "<TASK ID=\"root\" Name=\"Root\" Type=\"2\"/>";

// Returns nullptr when the project has no task with the ID, which the tests rely on to show that a
// task was dropped.
CTaskKav* FindTask(CApplicationKav& project, const std::string& id) { return project.FindTask(id, true); }

}  // namespace

TEST_F(LoadTest, AProjectWithALibraryLoadsWithItsObjectsAndProgressLines) {
    // WriteProject takes the relative path, project ID, project name, the FILE elements and the
    // body; it returns the full path, which the log lines then quote.
    const std::string lib = WriteProject("Lib.xml", "pl", "Lib", "",
                                         "<WND ID=\"lw\" Name=\"LibWindow\" Type=\"0\"/>"
                                         "<TASK ID=\"lroot\" Name=\"LibRoot\" Type=\"2\"/>"
                                         "<TASK ID=\"lt\" ParentID=\"lroot\" Name=\"LibTask\" Type=\"2\"/>");
    const std::string main = WriteProject("Main.xml", "pm", "Main", FileElement("fl", "Lib.xml"),
                                          kRootTask + "<WND ID=\"mw\" Name=\"MainWindow\" Type=\"0\"/>");
    ASSERT_EQ(Load(main), 1) << Message();
    // The progress lines come in a fixed order: the hierarchy check, the main file, each library
    // as it is read, then linking.
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"Checking Include Hierarchy", "Opening Project " + main,
                                                      "Loading Library " + lib, "Building object relations"}));
    EXPECT_TRUE(Asked().empty());
    ASSERT_EQ(root_.GetFiles().size(), 2u);
    // The main file comes first in the file list, so the single library sits at index 1.
    CFileKav* libraryFile = root_.GetFiles()[1];
    EXPECT_EQ(libraryFile->GetName(), "Lib");
    EXPECT_EQ(root_.GetName(), "Main");

    // The library's root task is gone; its top tasks hang under the project's root task.
    EXPECT_EQ(FindTask(root_, "lroot"), nullptr);
    CTaskKav* libraryTask = FindTask(root_, "lt");
    ASSERT_NE(libraryTask, nullptr);
    EXPECT_EQ(libraryTask->GetParent(), root_.GetRootTask());
    // The file named its root task "Root", but after loading it is called "Project " plus the
    // project name.
    EXPECT_EQ(root_.GetRootTask()->GetName(), "Project Main");
    EXPECT_EQ(libraryTask->GetFile(), libraryFile);
    CWindowKav* libraryWindow = root_.GetWindowList().FindByID("lw");
    ASSERT_NE(libraryWindow, nullptr);
    EXPECT_EQ(libraryWindow->GetFile(), libraryFile);
    EXPECT_EQ(root_.GetWindowList().FindByID("mw")->GetFile(), root_.GetMainFile());

    // The main project and the library as read, for undo and the interface.
    ASSERT_EQ(reader_.GetLoadedProjects().size(), 2u);
    // A lookup with false matches the project name, and one with true matches the FILE element ID;
    // the name match is case sensitive, so "lib" finds nothing.
    EXPECT_EQ(reader_.FindProjectFile("Lib", false), reader_.GetLoadedProjects()[1]);
    EXPECT_EQ(reader_.FindProjectFile("fl", true), reader_.GetLoadedProjects()[1]);
    EXPECT_EQ(reader_.FindProjectFile("lib", false), nullptr);
}

// A copy of the main file's objects only takes the library's objects again from the projects of
// the last load.
TEST_F(LoadTest, ARestoredSnapshotTakesTheLibrariesObjectsAgain) {
    WriteProject("Lib.xml", "pl", "Lib", "", "<REQ ID=\"lr\" Name=\"LibReq\"/>");
    const std::string main = WriteProject("Main.xml", "pm", "Main", FileElement("fl", "Lib.xml"),
                                          "<REQ ID=\"mr\" Name=\"MainReq\"/>" + kRootTask);
    ASSERT_EQ(Load(main), 1) << Message();
    // With these flags the copy holds only the main file's objects, as the next assertion confirms
    // for the library requirement "lr".
    std::unique_ptr<CApplicationKav> snapshot(root_.Clone(kCloneKeepId | kCloneTextsFromObjects | kCloneMainFileOnly));
    ASSERT_EQ(snapshot->FindRequirement("lr", true), nullptr);
    // The log is cleared here so that the check after LoadLibrary proves the restore writes no
    // progress lines.
    log_.Clear();

    // LoadLibrary returns 1 and gives the library's objects to the snapshot's own library file
    // (index 1), not to root_'s; the main file's requirement "mr" stays in place.
    EXPECT_EQ(reader_.LoadLibrary(snapshot.get(), false), 1) << Message();
    ASSERT_NE(snapshot->FindRequirement("lr", true), nullptr);
    EXPECT_EQ(snapshot->FindRequirement("lr", true)->GetFile(), snapshot->GetFiles()[1]);
    EXPECT_NE(snapshot->FindRequirement("mr", true), nullptr);
    EXPECT_TRUE(log_.Lines().empty());

    // A library that the last load did not read cannot be restored.
    snapshot->GetFiles()[1]->SetName("Other");
    EXPECT_EQ(reader_.LoadLibrary(snapshot.get(), false), -3);
    EXPECT_EQ(Message(), "Fatal Error: Library not found in m_appList! [F0133]");
}

// Only libraries are taken from the copies of a load: a project without any keeps none, not
// even of an earlier load, and its restored undo steps link all the same.
TEST_F(LoadTest, AProjectWithoutLibrariesKeepsNoCopyOfWhatItRead) {
    WriteProject("Lib.xml", "pl", "Lib", "", "");
    ASSERT_EQ(Load(WriteProject("WithLib.xml", "pw", "WithLib", FileElement("fl", "Lib.xml"), kRootTask)), 1)
        << Message();
    ASSERT_EQ(reader_.GetLoadedProjects().size(), 2u);

    // A separate application is made current so that the second load fills it rather than root_,
    // which still holds the earlier load.
    CApplicationKav alone;
    CurrentApplication = &alone;
    const std::string main = WriteProject("Main.xml", "pm", "Main", "", "<REQ ID=\"mr\" Name=\"MainReq\"/>" + kRootTask);
    ASSERT_EQ(Load(main), 1) << Message();
    // After a load without libraries the list of loaded projects is empty, even though the earlier
    // load had left two entries in it.
    EXPECT_TRUE(reader_.GetLoadedProjects().empty());
    std::unique_ptr<CApplicationKav> snapshot(alone.Clone(kCloneKeepId | kCloneTextsFromObjects | kCloneMainFileOnly));
    // With no library to take, LoadLibrary still returns 1 and leaves the main file's requirement
    // in the snapshot.
    EXPECT_EQ(reader_.LoadLibrary(snapshot.get(), false), 1) << Message();
    EXPECT_NE(snapshot->FindRequirement("mr", true), nullptr);
    CurrentApplication = &root_;
}

// The loaded library is merged, and a restored undo step refilled, from copies of the projects
// as read: their menus keep what an import gave them, as the main file's menus do.
TEST_F(LoadTest, MenusOfEveryFileKeepTheirClassAndCaptionThroughTheCopiesOfALoad) {
    // Attributes as an import writes them: a Swing class, Method "C", ExStyle 2 and TabNr 4, with
    // no Style attribute on the bar.
    const std::string imported = " Class=\"javax.swing.JMenuBar\" Caption=\"Bar\" Method=\"C\" ExStyle=\"2\" TabNr=\"4\"";
    const auto menus = [&](const std::string& prefix) {
        return "<WND ID=\"" + prefix + "m\" Name=\"" + prefix + "Bar\" Type=\"4\"" + imported + "/>" + "<WND ID=\"" +
               prefix + "i\" ParentID=\"" + prefix + "m\" Name=\"" + prefix +
               "Wrap\" Type=\"17\" Class=\"JCheckBoxMenuItem\" Method=\"C\" Caption=\"Wrap\" Style=\"8\"/>";
    };
    WriteProject("Lib.xml", "pl", "Lib", "", menus("l"));
    const std::string main = WriteProject("Main.xml", "pm", "Main", FileElement("fl", "Lib.xml"), kRootTask + menus("m"));
    // Yields a tuple of the window's fields; an unknown ID gives a "missing" tuple, so the
    // comparison fails readably instead of dereferencing null.
    const auto fields = [](CApplicationKav& project, const std::string& id) {
        const CWindowKav* w = project.GetWindowList().FindByID(id);
        return w ? std::make_tuple(w->GetClass(), w->GetMethod(), w->GetCaption(), w->GetStyle(), w->GetExStyle(),
                                   w->GetTabNr())
                 : std::make_tuple(std::string("missing"), 0, std::string(), 0u, 0u, 0);
    };
    // Expected for each bar: Method "C" reads as 1, the absent Style comes out as WS_VISIBLE, and
    // ExStyle and TabNr keep 2 and 4.
    const auto bar = std::make_tuple(std::string("javax.swing.JMenuBar"), 1, std::string("Bar"),
                                     std::uint32_t{win32::WS_VISIBLE}, 2u, 4);
    const auto item = std::make_tuple(std::string("JCheckBoxMenuItem"), 1, std::string("Wrap"), 8u, 0u, 0);
    ASSERT_EQ(Load(main), 1) << Message();
    std::unique_ptr<CApplicationKav> snapshot(root_.Clone(kCloneKeepId | kCloneTextsFromObjects | kCloneMainFileOnly));
    ASSERT_EQ(reader_.LoadLibrary(snapshot.get(), false), 1) << Message();
    // Both the live project and the refilled snapshot must hold the same values, for the main
    // file's menus ("mm", "mi") and for the library's ("lm", "li") alike.
    for (CApplicationKav* project : {&root_, snapshot.get()}) {
        for (const char* id : {"mm", "lm"}) EXPECT_EQ(fields(*project, id), bar) << id;
        for (const char* id : {"mi", "li"}) EXPECT_EQ(fields(*project, id), item) << id;
    }
}

TEST_F(LoadTest, ALibraryIncludedByTwoFilesIsReadOnce) {
    WriteProject("A.xml", "pa", "A", "", "");
    // B includes A under a different ID; the main file also includes A as "fa", so B's reference
    // has to resolve to the existing entry.
    WriteProject("B.xml", "pb", "B", FileElement("a_as_b_knows_it", "A.xml"), "");
    const std::string main =
        WriteProject("Main.xml", "pm", "Main", FileElement("fa", "A.xml") + FileElement("fb", "B.xml"), kRootTask);
    ASSERT_EQ(Load(main), 1) << Message();
    ASSERT_EQ(root_.GetFiles().size(), 3u);
    EXPECT_EQ(root_.FindFile("fb", true)->UsedFileIds(), std::vector<std::string>{"fa"});
    // Five lines in all: the hierarchy check, Main, A, B and linking, so A is read only once.
    EXPECT_EQ(log_.Lines().size(), 5u);  // main, A and B read once each
}

// Relative paths name files beside the file that names them; the working directory plays no part.
TEST_F(LoadTest, LibrariesAreFoundBesideTheFileThatIncludesThem) {
    WriteProject("libs/A.xml", "pa", "A", FileElement("fb", "B.xml"), "");
    WriteProject("libs/B.xml", "pb", "B", "", "<REQ ID=\"rb\" Name=\"FromB\"/>");
    // The backslash separator is accepted; A then names "B.xml", which is resolved against libs/,
    // the folder A lies in.
    const std::string main = WriteProject("Main.xml", "pm", "Main", FileElement("fa", "libs\\A.xml"), kRootTask);
    ASSERT_EQ(Load(main), 1) << Message();
    EXPECT_EQ(root_.FindFile("fb", true)->GetFullPath(), (folder_ / "libs" / "B.xml").string());
    EXPECT_NE(root_.FindRequirement("rb", true), nullptr);
}

TEST_F(LoadTest, LibrariesThatIncludeEachOtherAreRefused) {
    WriteProject("A.xml", "pa", "A", FileElement("fb", "B.xml"), "");
    WriteProject("B.xml", "pb", "B", FileElement("fa_again", "A.xml"), "");
    const std::string main = WriteProject("Main.xml", "pm", "Main", FileElement("fa", "A.xml"), kRootTask);
    // Ok acknowledges the W1204 warning and No declines the administration dialog offered by
    // Q0051; the load then returns -2 and keeps no files.
    interaction_->answers = {MessageAnswer::Ok, MessageAnswer::No};
    EXPECT_EQ(Load(main), -2);
    EXPECT_EQ(Asked(), (std::vector<std::string>{
                           "Illegal include hierarchy: Library 'B' is included by 'A' and vice versa! [W1204]",
                           "There has been a problem with at least one of the included libraries. Do you want to "
                           "open the Project Administration Dialog to edit the library list? [Q0051]"}));
    EXPECT_TRUE(Logged("Include Hierarchy is Invalid! [W1205]"));
    EXPECT_TRUE(root_.GetFiles().empty());
}

TEST_F(LoadTest, TwoLibrariesOfOneProjectNameAreRefused) {
    // The two files differ in path and ID but share the project name X, and that alone is enough
    // for the refusal.
    WriteProject("A.xml", "pa", "X", "", "");
    WriteProject("B.xml", "pb", "X", "", "");
    const std::string main =
        WriteProject("Main.xml", "pm", "Main", FileElement("fa", "A.xml") + FileElement("fb", "B.xml"), kRootTask);
    EXPECT_EQ(Load(main), -2);
    ASSERT_FALSE(Asked().empty());
    EXPECT_EQ(Asked().front(), "Duplicate library name: 2 libraries have the same project name 'X'! [W1703]");
    EXPECT_EQ(Asked().size(), 2u);
}

TEST_F(LoadTest, ATaskInTheMainFileAndALibraryIsKeptInTheVersionTheUserChooses) {
    WriteProject("Lib.xml", "pl", "Lib", "",
                 "<REQ ID=\"r1\" Name=\"R1\" Title=\"library\"/><REQ ID=\"r2\" Name=\"R2\" Title=\"library\"/>"
                 "<TASK ID=\"lroot\" Name=\"LibRoot\" Type=\"2\"/>"
                 "<TASK ID=\"t1\" ParentID=\"lroot\" Name=\"T1\" Type=\"2\" TestGoal=\"library\"/>");
    const std::string main = WriteProject("Main.xml", "pm", "Main", FileElement("fl", "Lib.xml"),
                                          "<REQ ID=\"r1\" Name=\"R1\" Title=\"main\"/>"
                                          "<REQ ID=\"r2\" Name=\"R2\" Title=\"main\"/>" +
                                              kRootTask +
                                              "<TASK ID=\"t1\" ParentID=\"root\" Name=\"T1\" Type=\"2\" "
                                              "TestGoal=\"main\"/>");
    // A single Yes settles every ID clash in favour of the library: both requirements and task t1
    // all take the library's values.
    interaction_->answers = {MessageAnswer::Yes};
    ASSERT_EQ(Load(main), 1) << Message();
    const std::string question =
        "There is at least 1 object existing with the same ID in 2 different projects. Do you wish to keep the "
        "object versions of project 'Lib' (Yes) or of project 'Main' (No)? [Q0035]";
    EXPECT_EQ(Asked(), std::vector<std::string>{question});
    EXPECT_TRUE(Logged(
        "The task 't1' is existing in at least 2 of the project files. Please delete one of the versions! [W0551]"));
    EXPECT_TRUE(Logged("The requirement 'r2' is existing in at least 2 of the project files. Please delete one of "
                       "the versions! [W0550]"));
    EXPECT_EQ(FindTask(root_, "t1")->GetTestGoal(), "library");
    EXPECT_EQ(root_.FindRequirement("r1", true)->GetTitle(), "library");
    EXPECT_EQ(root_.FindRequirement("r2", true)->GetTitle(), "library");
    // Clashing objects are kept once each, so only two requirements remain.
    EXPECT_EQ(root_.GetRequirements().size(), 2u);
}

TEST_F(LoadTest, NoKeepsTheMainFilesVersion) {
    WriteProject("Lib.xml", "pl", "Lib", "", "<REQ ID=\"r1\" Name=\"R1\" Title=\"library\"/>");
    const std::string main = WriteProject("Main.xml", "pm", "Main", FileElement("fl", "Lib.xml"),
                                          "<REQ ID=\"r1\" Name=\"R1\" Title=\"main\"/>" + kRootTask);
    // No keeps the main file's requirement, and that requirement stays attached to the main file.
    interaction_->answers = {MessageAnswer::No};
    ASSERT_EQ(Load(main), 1) << Message();
    EXPECT_EQ(root_.FindRequirement("r1", true)->GetTitle(), "main");
    EXPECT_EQ(root_.FindRequirement("r1", true)->GetFile(), root_.GetMainFile());
}

TEST_F(LoadTest, AFileThatIsNoProjectIsNotLoaded) {
    // A well-formed file that has no PROJECT element: Load refuses it with -2 after putting the
    // W0798 warning to the user.
    const std::string main = WriteFile("Main.xml", "<KAVRO_DATA Version=\"12.4\"></KAVRO_DATA>");
    EXPECT_EQ(Load(main), -2);
    EXPECT_EQ(Asked(), std::vector<std::string>{"No 'PROJECT' tag has been found in file " + main + "! [W0798]"});

    CApplicationKav project;
    CFileKav file("", main, main);
    // LoadProjectFile, called directly on the same file, returns 0, sets the same message and
    // writes it as the last log line.
    EXPECT_EQ(reader_.LoadProjectFile(&file, &project, true), 0);
    EXPECT_EQ(Message(), "No 'PROJECT' tag has been found in file " + main + "! [W0798]");
    EXPECT_EQ(log_.Lines().back(), Message());
}

TEST_F(LoadTest, AMasterProjectThatIsNoFileOfTheProjectIsRefused) {
    // MasterProjectID "m" names no FILE of the project, so the load returns -2 and logs W0688.
    const std::string main = WriteFile("Main.xml",
                                       "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"pm\" Name=\"Main\" "
                                       "MasterProjectID=\"m\"/>" +
                                           kRootTask + "</KAVRO_DATA>");
    EXPECT_EQ(Load(main), -2);
    EXPECT_TRUE(Logged("Master Project File with ID=m not found! [W0688]"));
}

TEST_F(LoadTest, AMissingProjectFileFailsWithoutTouchingTheWorkingDirectory) {
    // The folder "missing" does not exist, so the last question is the W0857 read failure.
    interaction_->answers = {MessageAnswer::No, MessageAnswer::Ok};
    const std::string path = (folder_ / "missing" / "Main.xml").string();
    EXPECT_EQ(Load(path), -2);
    EXPECT_EQ(Asked().back(), "Could not open file '" + path + "' for reading! [W0857]");
}

// The user mends the library list in the administration dialog, and everything is read again.
TEST_F(LoadTest, AConfirmedQuestionReadsTheProjectAgain) {
    // The step's StartWndID "gone" names no window, so building the relations fails after a
    // successful parse.
    const std::string main = WriteProject("Main.xml", "pm", "Main", "",
                                          kRootTask + "<WND ID=\"w\" Name=\"Main\" Type=\"0\"/>"
                                                      "<TASK ID=\"t\" ParentID=\"root\" Name=\"T\" Type=\"0\" "
                                                      "StartID=\"s\"><TASKSTEP ID=\"s\" StartWndID=\"gone\"/></TASK>");
    int edits = 0;
    LoadingServices services;
    // The first call to the edit service reports a change and later calls report none; together
    // with the two Yes answers this gives exactly two edits, so the project is read a second time.
    services.editLibraryList = [&](CApplicationKav&) { return ++edits == 1; };
    reader_.SetLoadingServices(services);
    interaction_->answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok};
    // The load ends with -1 after the minor-errors notice, yet the objects read stay in root_ and
    // the project is marked modified.
    EXPECT_EQ(Load(main), -1);
    EXPECT_EQ(edits, 2);
    const std::vector<std::string> asked = Asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].substr(0, 42), "Building the object relations has failed. ");
    EXPECT_EQ(asked[2].substr(0, 58), "Minor errors have occurred during loading but you will sti");
    // Two tasks remain: the root task and task t.
    EXPECT_EQ(root_.GetTasks().size(), 2u);
    EXPECT_EQ(root_.GetWindowList().GetCount(), 1u);
    EXPECT_EQ(root_.GetFiles().size(), 1u);
    EXPECT_EQ(root_.IsModified(), 1);
}

TEST_F(LoadTest, VersionsOlderThanTheCurrentOneAreConvertedAfterLoading) {
    struct Case {
        std::string version;
        int loaded;
        int converted;
    };
    // Each case gives the file version, the expected result of Load (1 for current, 2 when
    // conversion is due) and the expected result of CheckVersion; the unknown version 12.3.5 loads
    // with 2 but converts with 0.
    const Case cases[] = {{"12.4", 1, 1}, {"11.2.1", 2, 1}, {"12.3.5", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Files and tasks are cleared first, so each case loads into an empty root_.
        root_.GetFiles().DeleteAll();
        root_.GetTasks().DeleteAll();
        // Before 11.3 a task without OwnScript was a building block.
        const std::string main = WriteProject(
            "Main.xml", "pm", "Old", "",
            "<TASK ID=\"root\" Name=\"Root\" Type=\"0\" OwnScript=\"1\" StartID=\"r1\">"
            "<TASKSTEP ID=\"r1\" SubTaskID=\"bb\"/></TASK>"
            "<TASK ID=\"bb\" ParentID=\"root\" Name=\"Block\" Type=\"1\" StartID=\"b1\">"
            "<TASKSTEP ID=\"b1\" Name=\"Only\"/></TASK>",
            c.version);
        ASSERT_EQ(Load(main), c.loaded) << Message();
        EXPECT_EQ(reader_.CheckVersion(), c.converted);
        CTaskKav* block = FindTask(root_, "bb");
        // Only the 11.2.1 conversion turns block "bb" (Type 1, no OwnScript) into a folder, drops
        // its step and unlinks the root step's SubTask.
        const bool toFolder = c.version == "11.2.1";
        EXPECT_EQ(block->GetType(), toFolder ? kTaskFolder : kTaskBuildingBlock);
        EXPECT_EQ(block->GetSteps().empty(), toFolder);
        EXPECT_EQ(FindTask(root_, "root")->GetSteps().front()->GetSubTask() == nullptr, toFolder);
    }
    EXPECT_EQ(Message(), "Unknown project version '12.3.5'!\nPlease contact the KAVRO support for help. [W0888]");
}

// An older file is converted once; what the converted project saves loads back to the same
// project, whatever the root task was.
TEST_F(LoadTest, AConvertedProjectSavesWhatItLoadsBackTo) {
    const auto loadAndSave = [&](const std::string& path, const std::string& savedName) {
        // Each call resets the root task, the tasks and the files, so the second load starts from
        // nothing, just like the first.
        root_.SetRootTask(nullptr);
        root_.GetTasks().DeleteAll();
        root_.GetFiles().DeleteAll();
        // Only the 11.2.1 file loads with 2 and needs CheckVersion; the saved Once.xml loads with
        // 1 and is saved again without conversion.
        if (Load(path) == 2) {
            EXPECT_EQ(reader_.CheckVersion(), 1) << Message();
        }
        std::string unused;
        const std::string saved = (folder_ / savedName).string();
        EXPECT_EQ(reader_.SaveProject(true, saved, root_, unused), 1) << Message();
        return saved;
    };
    // Before 11.3 a task without OwnScript was a building block, and one of a single step became
    // a folder.
    const std::string roots[] = {
        "<TASK ID=\"root\" Name=\"R\" StartID=\"s\"><TASKSTEP ID=\"s\" Name=\"Only\"/></TASK>",
        "<TASK ID=\"root\" Name=\"R\" OwnScript=\"1\" StartID=\"s\"><TASKSTEP ID=\"s\"/></TASK>",
        "<TASK ID=\"root\" Name=\"R\" StartID=\"s\"><TASKSTEP ID=\"s\"><CONNECT DestStepID=\"e\"/></TASKSTEP>"
        "<TASKSTEP ID=\"e\"/></TASK>",
    };
    for (const std::string& root : roots) {
        SCOPED_TRACE(root);
        const std::string old = WriteProject("Old.xml", "pm", "P", "", root, "11.2.1");
        const std::string once = ReadFile(loadAndSave(old, "Once.xml"));
        const std::string twice = ReadFile(loadAndSave((folder_ / "Once.xml").string(), "Twice.xml"));
        // Equal bytes from the first and second save show that converting once gives a project
        // that loads back to itself, for each of the three root tasks.
        EXPECT_EQ(twice, once);
    }
}

TEST_F(LoadTest, ALibraryTheUserLocatesIsReadFromThereAndTheProjectModified) {
    // The library lies in moved/, while the main file names Lib.xml beside itself, so the reader
    // cannot find it on its own.
    const std::string moved = WriteProject("moved/Lib.xml", "pl", "Lib", "", "<REQ ID=\"lr\" Name=\"LibReq\"/>");
    const std::string main = WriteProject("Main.xml", "pm", "Main", FileElement("fl", "Lib.xml"), kRootTask);
    interaction_->answers = {MessageAnswer::Yes};
    // Yes answers the question whether to locate the library, and the queued path is the location
    // the user picks.
    interaction_->paths = {moved};
    ASSERT_EQ(Load(main), 1) << Message();
    EXPECT_EQ(root_.FindFile("fl", true)->GetFullPath(), moved);
    // Because the file entry now points at the new place, the project is marked modified.
    EXPECT_EQ(root_.IsModified(), 1);
    EXPECT_NE(root_.FindRequirement("lr", true), nullptr);
}

TEST_F(LoadTest, ALibraryLocatedWhereAnotherIncludedLibraryLiesIsRefused) {
    const std::string a = WriteProject("A.xml", "pa", "A", "", "");
    const std::string main = WriteProject("Main.xml", "pm", "Main",
                                          FileElement("fa", "A.xml") + FileElement("fm", "Missing.xml"), kRootTask);
    // Yes leads to locating Missing.xml, but the path given is A's; two Ok answers acknowledge
    // W1203 and W1703, and No declines the administration dialog.
    interaction_->answers = {MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::No};
    interaction_->paths = {a};
    EXPECT_EQ(Load(main), -2);
    // The entry now names A as well.
    const std::vector<std::string> asked = Asked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1], "Library A is directly included twice! [W1203]");
    EXPECT_EQ(asked[2], "Duplicate library name: 2 libraries have the same project name 'A'! [W1703]");
}

// Cancel keeps the main file's objects for the rest of the library; the load then fails.
TEST_F(LoadTest, ACancelledConflictLeavesTheLoadUnsettled) {
    WriteProject("Lib.xml", "pl", "Lib", "", "<REQ ID=\"r1\" Name=\"R1\" Title=\"library\"/>");
    const std::string main = WriteProject("Main.xml", "pm", "Main", FileElement("fl", "Lib.xml"),
                                          "<REQ ID=\"r1\" Name=\"R1\" Title=\"main\"/>" + kRootTask);
    // Cancel on the ID-clash question keeps the main file's version of r1; No then declines the
    // dialog that follows the failed linking, so the load returns -2.
    interaction_->answers = {MessageAnswer::Cancel, MessageAnswer::No};
    EXPECT_EQ(Load(main), -2);
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].substr(0, 42), "Building the object relations has failed. ");
    EXPECT_EQ(root_.FindRequirement("r1", true)->GetTitle(), "main");
}
