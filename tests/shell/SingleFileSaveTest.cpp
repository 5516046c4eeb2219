// Saving a project of several files from the main frame: every library stays a library, and
// the files written open again with every object they held.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "conditions/Designator.h"
#include "model/FileKav.h"
#include "model/WindowKav.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBuffer.h"
#include "FrameFixture.h"

namespace {

// Each call to SubProject reads this file again, so the replacements made for one test never reach
// another.
const std::string kRoundTrip = std::string(KAVRO_SOURCE_DIR) + "/tests/golden/persistence/round_trip/project.xml";

using Replacements = std::vector<std::pair<std::string, std::string>>;

// Adds to the frame fixture only the builder of a main file with one library. Each test loads
// through the frame, takes an Inventory, saves with ChangeAndSave, reopens and compares.
class SingleFileSaveTest : public FrameFixture {
protected:
    // The golden round-trip project, with the replacements made, beside the sample as its
    // library Lib.xml; its path.
    std::string SubProject(const Replacements& replacements = {}) {
        std::string text = ScratchFolder::Read(kRoundTrip);
        // Each pair replaces only the first place its text occurs. A pair that is not found fails
        // the test but leaves the text as it was, so the later pairs still apply.
        for (const auto& [from, to] : replacements) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at, from.size(), to);
        }
        // copy_file without options throws if Lib.xml already exists, so SubProject can run only
        // once per scratch folder.
        std::filesystem::copy_file(kSample, folder_.Path() / "Lib.xml");
        return folder_.Write("Project.xml", text);
    }

};

// Objects with no file show "-" rather than being skipped, so an object that lost its file still
// appears and differs from the inventory taken before.
std::string FileNameOf(const CKavroObj& object) { return object.GetFile() ? object.GetFile()->GetName() : "-"; }

// Every object of the project: kind, identifier and the name of its file.
std::vector<std::string> Inventory(CApplicationKav& project) {
    // Duplicates are kept, so an object that a save doubled shows as an extra line.
    std::vector<std::string> held;
    auto add = [&](const char* kind, const std::string& id, const CKavroObj& object) {
        held.push_back(std::string(kind) + " " + id + " in " + FileNameOf(object));
    };
    // Windows are listed by internal identifier, not by name, because names that differ only in
    // case are expected in some tests.
    for (const CWindowKav* window : project.GetWindowList().Snapshot()) add("window", window->GetInternalID(), *window);
    for (const CTaskKav* task : project.GetTasks()) add("task", task->GetID(), *task);
    for (const CRequirement* requirement : project.GetRequirements())
        add("requirement", requirement->GetUniqueId(), *requirement);
    for (const CDataSet* dataSet : project.GetDataSets()) add("data set", dataSet->GetId(), *dataSet);
    for (const CAttributeKav* attribute : project.GetAttributes()) add("attribute", attribute->GetId(), *attribute);
    // Step fields are listed apart from attributes, so moving a definition from one list to the
    // other changes the inventory.
    for (const CAttributeKav* field : project.GetStepFields()) add("step field", field->GetId(), *field);
    for (const CConditionKav* condition : project.GetMetaConditions())
        add("condition", condition->GetUniqueId(), *condition);
    for (const CTestCase* testCase : project.GetTestCases()) add("test case", testCase->GetUniqueId(), *testCase);
    // The lines are sorted, so the comparison ignores the order of loading and sees only which
    // objects exist and in which file.
    std::sort(held.begin(), held.end());
    return held;
}

// The names keep the project's order of files and are not sorted, so tests can check where each
// include sits in that list.
std::vector<std::string> FileNames(CApplicationKav& project) {
    std::vector<std::string> names;
    for (const CFileKav* file : project.GetFiles()) names.push_back(file->GetName());
    return names;
}

}  // namespace

TEST_F(SingleFileSaveTest, ASubProjectKeepsItsMasterApartAndOpensAgainWithEveryObject) {
    // With no replacements, the golden project keeps its master setting, and the sample is written
    // beside it as Lib.xml.
    const std::string path = SubProject();
    ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
    // The inventory is taken before the save, so the later comparison covers both the write and
    // the reading back.
    const std::vector<std::string> held = Inventory(*CurrentApplication);

    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    // After the save the project still has two files. The master is the second of them, not the
    // main file.
    ASSERT_EQ(FileNames(*CurrentApplication), (std::vector<std::string>{"Demo", "Insurance"}));
    EXPECT_EQ(CurrentApplication->GetMasterFile(), CurrentApplication->GetFiles()[1]);

    ASSERT_EQ(Reopen(path), 1) << ShownText();
    EXPECT_EQ(Inventory(*CurrentApplication), held);
    ASSERT_NE(CurrentApplication->GetMasterFile(), nullptr);
    EXPECT_EQ(CurrentApplication->GetMasterFile()->GetName(), "Insurance");
    // "Changed" is the description ChangeAndSave set, so it shows that the main file was written.
    EXPECT_EQ(CurrentApplication->GetDescription(), "Changed");
    // The library is byte for byte the sample, so saving the main file did not rewrite it.
    EXPECT_EQ(ScratchFolder::Read(folder_.Path() / "Lib.xml"), ScratchFolder::Read(kSample));
}

// Main -> Master (the master project) -> Base; Main -> libs/Extra -> libs/Deep, whose window
// "ok" the main file's "OK" would meet.
TEST_F(SingleFileSaveTest, TheMasterAndEveryOtherLibraryStayWithTheirIncludes) {
    // The header text is placed right after the Name attribute, so it must close the PROJECT start
    // tag itself. For example, project("Base", ">", "BaseWnd") gives an empty PROJECT, a root task
    // root_Base and a window w_Base named BaseWnd.
    auto project = [](const std::string& name, const std::string& header, const std::string& window) {
        return "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p_" + name + "\" Name=\"" + name + "\"" + header +
               "</PROJECT><TASK ID=\"root_" + name + "\" Name=\"Root\" Type=\"2\"/><WND ID=\"w_" + name +
               "\" Name=\"" + window + "\" Type=\"8\"/></KAVRO_DATA>";
    };
    // Main names Master.xml as its master project and also includes libs/Extra.xml, both
    // read-only.
    const std::string path = folder_.Write(
        "Project.xml", project("Main",
                               " MasterProjectID=\"m\"><FILE ID=\"m\" Path=\"Master.xml\" ReadOnly=\"1\"/>"
                               "<FILE ID=\"x\" Path=\"libs/Extra.xml\" ReadOnly=\"1\"/>",
                               "OK"));
    folder_.Write("Master.xml",
                  project("Master", "><FILE ID=\"b\" Path=\"Base.xml\" ReadOnly=\"1\"/>", "MasterWnd"));
    folder_.Write("Base.xml", project("Base", ">", "BaseWnd"));
    // Extra includes Deep.xml by a path relative to its own folder, so the file is written as
    // libs/Deep.xml.
    folder_.Write("libs/Extra.xml",
                  project("Extra", "><FILE ID=\"d\" Path=\"Deep.xml\" ReadOnly=\"1\"/>", "ExtraWnd"));
    // Deep's window is named "ok" and Main's is "OK", so the two names differ only in case.
    folder_.Write("libs/Deep.xml", project("Deep", ">", "ok"));
    ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
    // The file list taken after the load already holds the includes of includes. The test then
    // expects the save and the reopen to give it back unchanged.
    const std::vector<std::string> files = FileNames(*CurrentApplication);

    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    ASSERT_EQ(Reopen(path), 1) << ShownText();
    EXPECT_EQ(FileNames(*CurrentApplication), files);
    // The direct includes of Main come first, Master then Extra, and after them their own
    // includes, Base then Deep.
    EXPECT_EQ(files, (std::vector<std::string>{"Main", "Master", "Extra", "Base", "Deep"}));
    // Each window is still in the file that declared it, and no library object moved into Main.
    EXPECT_EQ(Inventory(*CurrentApplication),
              (std::vector<std::string>{"task root_Main in Main", "window w_Base in Base", "window w_Deep in Deep",
                                        "window w_Extra in Extra", "window w_Main in Main",
                                        "window w_Master in Master"}));
    EXPECT_EQ(CurrentApplication->GetMasterFile()->GetName(), "Master");
}

TEST_F(SingleFileSaveTest, ALibraryWhoseWindowWouldMeetAWindowOfTheSameNameStaysApart) {
    // Removing the first MasterProjectID attribute leaves the project with no master, so the
    // library is an ordinary include. After the reopen it still has no master.
    const std::string path = SubProject({{"MasterProjectID=\"L1\" ", ""}});
    ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
    const std::vector<std::string> held = Inventory(*CurrentApplication);

    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    ASSERT_EQ(Reopen(path), 1) << ShownText();
    EXPECT_EQ(Inventory(*CurrentApplication), held);
    EXPECT_EQ(CurrentApplication->GetMasterFile(), nullptr);
}

// A writable library kept apart keeps its objects; unchanged, it is not written again.
TEST_F(SingleFileSaveTest, AWritableLibraryThatWouldBringASecondNameStaysApartUnchanged) {
    // Removing also the first ReadOnly attribute makes the library writable, so it could be
    // written back.
    const std::string path = SubProject({{"MasterProjectID=\"L1\" ", ""}, {" ReadOnly=\"1\"", ""}});
    ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
    const std::vector<std::string> held = Inventory(*CurrentApplication);

    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    // The library is checked before the reopen: even though it is writable and kept apart, the
    // save left its bytes untouched.
    EXPECT_EQ(ScratchFolder::Read(folder_.Path() / "Lib.xml"), ScratchFolder::Read(kSample));
    ASSERT_EQ(Reopen(path), 1) << ShownText();
    EXPECT_EQ(Inventory(*CurrentApplication), held);
}

// Each kind whose names count within a file: a library with a second object of the name stays
// apart, read-only or writable, and its objects stay in its own file.
TEST_F(SingleFileSaveTest, EveryKindNamedWithinAFileKeepsItsNamesApart) {
    // For each kind, exactly one of header and top is non-empty. Attributes and step fields live
    // inside PROJECT; the other kinds follow it.
    const struct {
        const char* kind;
        // The object's element inside PROJECT or after it: "%name" stands for its name, "%" for
        // its file.
        const char* header;
        const char* top;
    } cases[] = {
        {"window", "", "<WND ID=\"w_%\" Name=\"%name\" Type=\"8\"/>"},
        {"task", "",
         "<TASK ID=\"t_%\" ParentID=\"root_%\" StartID=\"s_%\" Name=\"%name\" Type=\"0\">"
         "<TASKSTEP ID=\"s_%\" Name=\"Start\"/></TASK>"},
        {"data set", "", "<DATASET ID=\"d_%\" Name=\"%name\"/>"},
        {"requirement", "", "<REQ ID=\"r_%\" Name=\"%name\"/>"},
        {"attribute", "<ATT ID=\"a_%\" Name=\"%name\"/>", ""},
        {"step field", "<USR_FIELD ID=\"u_%\" Name=\"%name\"/>", ""},
    };
    // "%name" must be replaced before "%". Otherwise "%name" would turn into the file name
    // followed by "name". For example, fill("Name=\"%name\" ID=\"w_%\"", "Lib", "ok") gives
    // Name="ok" ID="w_Lib".
    auto fill = [](std::string text, const std::string& file, const std::string& name) {
        // 5 is the length of "%name". Each search starts again from the beginning, so every
        // occurrence is replaced.
        for (std::size_t at; (at = text.find("%name")) != std::string::npos;) text.replace(at, 5, name);
        for (std::size_t at; (at = text.find('%')) != std::string::npos;) text.replace(at, 1, file);
        return text;
    };
    for (const auto& c : cases) {
        // Each kind runs twice, once with the include marked ReadOnly and once without it.
        for (const bool readOnly : {true, false}) {
            SCOPED_TRACE(std::string(c.kind) + (readOnly ? " read-only" : " writable"));
            auto project = [&](const std::string& file, const std::string& name, const std::string& include) {
                return "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p_" + file + "\" Name=\"" + file + "\">" +
                       fill(c.header, file, name) + include + "</PROJECT><TASK ID=\"root_" + file +
                       "\" Name=\"Root\" Type=\"2\"/>" + fill(c.top, file, name) + "</KAVRO_DATA>";
            };
            // The main file's object is named "OK" and the library's is named "ok". Each round
            // overwrites both files in the same folder.
            const std::string path =
                folder_.Write("Project.xml", project("Main", "OK", std::string("<FILE ID=\"l\" Path=\"Lib.xml\"") +
                                                                     (readOnly ? " ReadOnly=\"1\"" : "") + "/>"));
            folder_.Write("Lib.xml", project("Lib", "ok", ""));
            // The messages are cleared, so ShownText reports only what this round's load and save
            // showed.
            TestInteraction().messages.clear();
            ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
            const std::vector<std::string> held = Inventory(*CurrentApplication);

            EXPECT_EQ(ChangeAndSave(), 1) << ShownText();
            // Every identifier written from the library ends in _Lib. If none of them appears in
            // the saved main file, then no library object was copied into it.
            EXPECT_EQ(ScratchFolder::Read(path).find("_Lib\""), std::string::npos) << ScratchFolder::Read(path);
            ASSERT_EQ(Reopen(path), 1) << ShownText();
            EXPECT_EQ(Inventory(*CurrentApplication), held);
            // The project is closed before the next round loads the rewritten files into the same
            // frame.
            frame_.CloseProject(false);
        }
    }
}

namespace {

// A sub project whose master is writable: the master holds its own root task, a task with a
// step, a window and a test case that only the master opened on its own reads.
class WritableMasterTest : public SingleFileSaveTest {
protected:
    // The master is written without ReadOnly, so its task can be edited. The step's event names
    // MasterWnd without a library prefix, and the test case points at t_m.
    std::string Project() {
        folder_.Write("Master.xml",
                      "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p_m\" Name=\"Master\" Descr=\"kept\" Timeout=\"7\"/>"
                      "<TASK ID=\"root_m\" Name=\"Project Master\"/>"
                      "<TASK ID=\"t_m\" ParentID=\"root_m\" StartID=\"s_m\" Name=\"MasterTask\" Type=\"0\">"
                      "<TASKSTEP ID=\"s_m\" Name=\"Start\" Event=\"#MasterWnd:$Enabled#\"/></TASK>"
                      "<WND ID=\"w_m\" Name=\"MasterWnd\" Type=\"8\"/>"
                      "<TC ID=\"c_m\" TaskID=\"t_m\"/></KAVRO_DATA>");
        return folder_.Write("Project.xml",
                             "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p_s\" Name=\"Sub\" MasterProjectID=\"m\">"
                             "<FILE ID=\"m\" Path=\"Master.xml\"/></PROJECT>"
                             "<TASK ID=\"root_s\" Name=\"Project Sub\"/>"
                             "<TASK ID=\"t_s\" ParentID=\"root_s\" Name=\"SubTask\" Type=\"2\"/>"
                             "<WND ID=\"w_s\" Name=\"SubWnd\" Type=\"8\"/></KAVRO_DATA>");
    }

    // Task ids are looked up across every file of the project, so this finds the master's tasks as
    // well as the main file's.
    CTaskKav* Task(const std::string& id) { return CurrentApplication->FindTask(id, true); }
    // As the task editor changes a task: it asks first whether the task may change.
    void ChangeInTheMaster() {
        // The test asserts the task is editable before changing it, which is the order the task
        // editor follows.
        ASSERT_TRUE(Task("t_m")->IsEditable(false));
        Task("t_m")->SetDescription("changed in the master");
    }
};

}  // namespace

// The master's objects stay in the master, which takes the change made to one of them; the
// main file holds its own objects only, and the master opens on its own as it did.
TEST_F(WritableMasterTest, AChangedWritableMasterIsWrittenBackAndNotIntoTheMainFile) {
    const std::string path = Project();
    ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
    const std::vector<std::string> held = Inventory(*CurrentApplication);
    ASSERT_NE(Task("t_m"), nullptr);
    ChangeInTheMaster();

    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    // The master's identifiers all end in _m. None of them may appear in the saved main file.
    EXPECT_EQ(ScratchFolder::Read(path).find("_m\""), std::string::npos) << ScratchFolder::Read(path);
    // The master names its own window as it did.
    const std::string master = ScratchFolder::Read(folder_.Path() / "Master.xml");
    // The event is saved exactly as it was written, with no library name added to the designator.
    EXPECT_NE(master.find("Event=\"#MasterWnd:$Enabled#\""), std::string::npos) << master;

    ASSERT_EQ(Reopen(path), 1) << ShownText();
    EXPECT_EQ(Inventory(*CurrentApplication), held);
    EXPECT_EQ(Task("t_m")->GetDescription(), "changed in the master");
    EXPECT_EQ(CurrentApplication->GetDescription(), "Changed");
    EXPECT_EQ(CurrentApplication->GetMasterFile()->GetName(), "Master");

    // Opening the master by itself shows what it holds on its own: four objects, its task change,
    // and its own PROJECT attributes. The main file's "Changed" description does not appear there.
    ASSERT_EQ(Reopen((folder_.Path() / "Master.xml").string()), 1) << ShownText();
    EXPECT_EQ(Inventory(*CurrentApplication),
              (std::vector<std::string>{"task root_m in Master", "task t_m in Master", "test case c_m in Master",
                                        "window w_m in Master"}));
    // The parent link survives the save, so t_m is still under the master's own root task and not
    // under the sub project's.
    EXPECT_EQ(Task("t_m")->GetParent(), Task("root_m"));
    EXPECT_EQ(Task("t_m")->GetDescription(), "changed in the master");
    EXPECT_EQ(CurrentApplication->GetDescription(), "kept");
    EXPECT_EQ(CurrentApplication->GetTimeout(), 7);
}

// Whichever file fails to be replaced, and at whichever step, neither file changes and no
// temporary file is left.
TEST_F(WritableMasterTest, AFailedWriteLeavesTheMasterAndTheMainFileAsTheyWere) {
    const std::string path = Project();
    const std::filesystem::path masterPath = folder_.Path() / "Master.xml";
    const std::string mainBefore = ScratchFolder::Read(path);
    const std::string masterBefore = ScratchFolder::Read(masterPath);
    // The loops give four rounds: the write or the rename fails, on either file.
    for (const char* failingFile : {"Master.xml", "Project.xml"}) {
        for (const char* failingStep : {"write", "rename"}) {
            SCOPED_TRACE(std::string(failingFile) + " " + failingStep);
            // Each round loads afresh, because the previous round closed the project without
            // saving.
            ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
            ChangeInTheMaster();
            // The injector returns false only for the chosen step on the chosen file. For example,
            // with "Master.xml" and "rename", every write succeeds and only the master's rename
            // fails.
            SetFileFaultInjector([&](std::string_view step, const std::filesystem::path& target) {
                return !(step == failingStep && target.filename() == failingFile);
            });
            TestInteraction().messages.clear();
            // -1 is what ChangeAndSave returns when the save fails.
            EXPECT_EQ(ChangeAndSave(), -1);
            SetFileFaultInjector(nullptr);
            // Exactly one message is shown, and it names the file whose step failed.
            EXPECT_EQ(Shown(), std::vector<std::string>{"Could not open file '" +
                                                        (folder_.Path() / failingFile).string() +
                                                        "' for writing! [W0856]"});
            EXPECT_EQ(ScratchFolder::Read(path), mainBefore);
            EXPECT_EQ(ScratchFolder::Read(masterPath), masterBefore);
            // Only Project.xml and Master.xml remain in the folder, so neither the write step nor
            // the rename step left a temporary file behind.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                                    std::filesystem::directory_iterator()),
                      2);
            // The project stays modified, so the unsaved change to the master task is not treated
            // as saved.
            EXPECT_EQ(CurrentApplication->IsModified(), 1);
            frame_.CloseProject(false);
        }
    }
}

namespace {

// What a designator names: the kind and identifier of the object, or why it names none.
std::string Named(std::string_view designator) {
    // If nothing resolves, the global message buffer gives the reason, so a failed expectation
    // shows why the designator named nothing.
    const CKavroObj* object = ResolveDesignatorObject(designator);
    if (!object) return GetGlobalMessageBuffer();
    if (const auto* window = dynamic_cast<const CWindowKav*>(object)) return "window " + window->GetInternalID();
    if (const auto* task = dynamic_cast<const CTaskKav*>(object)) return "task " + task->GetID();
    if (const auto* dataSet = dynamic_cast<const CDataSet*>(object)) return "data set " + dataSet->GetId();
    if (const auto* attribute = dynamic_cast<const CAttributeKav*>(object)) return "attribute " + attribute->GetId();
    // Any resolved object that is not one of the four kinds checked above reads as "other".
    return "other";
}

}  // namespace

// Designators that name a library's objects by the library's name, in the main file and in the
// library itself, name the same objects after the save.
TEST_F(SingleFileSaveTest, DesignatorsIntoALibraryNameTheSameObjectsAfterTheSave) {
    // Each designator names the library Lib before the object. The third one writes the name in
    // lower case and is still expected to reach the task t_lib.
    const struct {
        const char* designator;
        const char* named;
    } cases[] = {
        {"#^Lib:LibWnd:$Enabled#", "window w_lib"},
        {"#^Lib::Counter#", "attribute a_lib"},
        {"#^lib:@LibTask:p#", "task t_lib"},
        {"#^Lib:~Set:f#", "data set d_lib"},
    };
    // The conditions get the ids c0 to c3, in the order of the cases, so expectNamed can find each
    // one by its index.
    std::string conditions;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        conditions += "<CND ID=\"c" + std::to_string(i) + "\" Text=\"" + cases[i].designator + "\"/>";
    const std::string path = folder_.Write(
        "Project.xml", "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p_main\" Name=\"Main\">" + conditions +
                           "<FILE ID=\"l\" Path=\"Lib.xml\" ReadOnly=\"1\"/></PROJECT>"
                           "<TASK ID=\"root_main\" Name=\"Root\"/></KAVRO_DATA>");
    // The library's own step event names LibWnd without any library prefix.
    folder_.Write("Lib.xml",
                  "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p_lib\" Name=\"Lib\">"
                  "<ATT ID=\"a_lib\" Name=\"Counter\" Type=\"2\" Value=\"1\"/></PROJECT>"
                  "<WND ID=\"w_lib\" Name=\"LibWnd\" Type=\"8\"/>"
                  "<TASK ID=\"root_lib\" Name=\"Root\"/>"
                  "<TASK ID=\"t_lib\" ParentID=\"root_lib\" StartID=\"s_lib\" Name=\"LibTask\" Type=\"1\">"
                  "<ATT ID=\"p_lib\" Name=\"p\"/><TASKSTEP ID=\"s_lib\" Name=\"Start\" Event=\"#LibWnd#\"/></TASK>"
                  "<DATASET ID=\"d_lib\" Name=\"Set\"><DATAFIELD ID=\"f_lib\" Name=\"f\"/></DATASET></KAVRO_DATA>");
    // The same checks run after the first load and again after the save and reopen, so every
    // designator must survive being written.
    auto expectNamed = [&] {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].designator);
            const CConditionKav* condition =
                CurrentApplication->GetMetaConditions().FindCondition("c" + std::to_string(i), true);
            ASSERT_NE(condition, nullptr);
            EXPECT_EQ(Named(condition->GetText()), cases[i].named);
        }
        // Loading gave the library's own designator the library's name.
        EXPECT_EQ(Named(CurrentApplication->FindTask("t_lib", true)->GetSteps()[0]->GetEvent()), "window w_lib");
    };
    ASSERT_EQ(frame_.LoadProject(path, true, true), 1) << ShownText();
    expectNamed();

    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    ASSERT_EQ(Reopen(path), 1) << ShownText();
    // The library is still a separate second file after the save.
    ASSERT_EQ(FileNames(*CurrentApplication), (std::vector<std::string>{"Main", "Lib"}));
    expectNamed();
}
