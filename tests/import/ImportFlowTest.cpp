/*
 * Tests of the whole import of another project file into a loaded project: ImportProjectData is
 * driven by a dialog whose callback plays the user's choices, and the result is checked through
 * names, references and the log. SetUp loads a small open project and writes a second project
 * whose task and window names clash with the open ones. Reloaded saves root_, checks the file with
 * xmllint and loads it again through LoadedBeside. LoadedBeside points CurrentApplication at a
 * fresh project only for the load and then back at root_. The last test swaps in a
 * ProjectDataImport that saves what the dialog left in the other project and imports nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "import/ImportFrame.h"
#include "import/ProjectDataImportDlg.h"
#include "model/CloneFlags.h"
#include "model/WindowKav.h"
#include "platform/Registry.h"
#include "tests/persistence/LoadFixture.h"
#include "tests/support/ModelReferenceCheck.h"

namespace {

// Importing a project file into a loaded project through the whole flow.
class ImportFlowTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        // The open project has one window "Main" and one task "Login", whose step event names
        // "Login"; both names clash with objects in other_, so an import has to rename.
        const std::string open = WriteProject(
            "Open.xml", "po", "Open", "",
            "<TASK ID=\"ro\" Name=\"Open\" Type=\"2\"/><WND ID=\"w1\" Name=\"Main\" Type=\"0\"/>"
            "<TASK ID=\"t1\" ParentID=\"ro\" StartID=\"s1\" Name=\"Login\" Type=\"0\">"
            "<TASKSTEP ID=\"s1\" StartWndID=\"w1\" Name=\"S\" Event=\"#@Login:x#\"/></TASK>");
        ASSERT_EQ(Load(open), 1) << Message();
        // other_ holds requirement r2 below r1, window Main (w2) with child OK (w3), data set d1,
        // and task Login (t2) that uses d1, starts at w3, has a transition s2 to s3 and references
        // r2.
        other_ = WriteProject(
            "Other.xml", "px", "Other", "",
            "<REQ ID=\"r1\" Name=\"R1\"/><REQ ID=\"r2\" ParentID=\"r1\" Name=\"R2\"/>"
            "<WND ID=\"w2\" Name=\"Main\" Type=\"0\" Left=\"-5\" Top=\"3\" Right=\"2\" Bottom=\"8\"/>"
            "<WND ID=\"w3\" ParentID=\"w2\" Name=\"OK\" Type=\"8\"/>"
            "<DATASET ID=\"d1\" Name=\"Data\"/>"
            "<TASK ID=\"rx\" Name=\"Other\" Type=\"2\"/>"
            "<TASK ID=\"t2\" ParentID=\"rx\" StartID=\"s2\" DataSetID=\"d1\" Name=\"Login\" Type=\"0\">"
            "<TASKSTEP ID=\"s2\" StartWndID=\"w3\" Name=\"S\" Event=\"#@Login:y#\"><CONNECT DestStepID=\"s3\"/>"
            "</TASKSTEP><TASKSTEP ID=\"s3\" Name=\"T\"/><TASKREQ ReqID=\"r2\"/></TASK>");
        // Each test then sees only the messages its own import logs.
        log_.Clear();
    }

    // The project as saved and loaded again.
    std::unique_ptr<CApplicationKav> Reloaded() {
        const std::string saved = (folder_ / "Saved.xml").string();
        std::string unused;
        EXPECT_EQ(reader_.SaveProject(true, saved, root_, unused), 1) << Message();
        // An exit status of 0 from xmllint means the saved file is well-formed XML; this needs
        // xmllint on the PATH.
        EXPECT_EQ(std::system(("xmllint --noout '" + saved + "'").c_str()), 0);
        return LoadedBeside(saved);
    }
    // The file loaded into a project of its own, beside the open one.
    std::unique_ptr<CApplicationKav> LoadedBeside(const std::string& path) {
        auto loaded = std::make_unique<CApplicationKav>();
        // The global is restored right after the load, so later calls in the test act on root_
        // again.
        CurrentApplication = loaded.get();
        CXMLDataManager reader;
        EXPECT_EQ(reader.LoadProject(path, nullptr), 1) << Message();
        CurrentApplication = &root_;
        return loaded;
    }
    // Every task, requirement, window and data set of the open project equals the one of its
    // identifier in the other project.
    void ExpectEqualObjects(CApplicationKav& other) {
        // The open project's root task is left out of the comparison; every other task must have
        // an equal one under its ID in the other project.
        for (CTaskKav* task : root_.GetTasks()) {
            if (task == root_.GetRootTask()) continue;
            EXPECT_TRUE(task->IsEqual(other.FindTask(task->GetID(), true))) << task->GetName();
        }
        for (CRequirement* requirement : root_.GetRequirements())
            EXPECT_TRUE(requirement->IsEqual(other.FindRequirement(requirement->GetUniqueId(), true)));
        for (CWindowKav* window : root_.GetWindowList().Snapshot())
            EXPECT_TRUE(window->IsEqual(other.GetWindowList().FindByID(window->GetInternalID()))) << window->GetName();
        for (CDataSet* dataSet : root_.GetDataSets())
            EXPECT_TRUE(dataSet->IsEqual(other.FindDataSet(dataSet->GetId(), true)));
    }

    std::string other_;
};

TEST_F(ImportFlowTest, AMergedProjectSavesWellFormedAndLoadsBackEqual) {
    // The callback returns true, as if OK were pressed with the dialog's default checks left as
    // they are.
    CProjectDataImportDlg dialog([](CProjectDataImportDlg&) { return true; });
    ASSERT_EQ(reader_.ImportProjectData(other_, &log_, dialog), 1) << ::testing::PrintToString(log_.Lines());
    CTaskKav* imported = root_.FindTask("t2", true);
    ASSERT_NE(imported, nullptr);
    // "Login" is taken in the open project, so the imported task becomes "Login1", and the event
    // of its step that named the old task follows the rename, while the open task's event is left
    // as it was.
    EXPECT_EQ(imported->GetName(), "Login1");
    EXPECT_EQ(imported->GetSteps()[0]->GetEvent(), "#@Login1:y#");
    EXPECT_EQ(root_.FindTask("t1", true)->GetSteps()[0]->GetEvent(), "#@Login:x#");
    // Window "Main" clashes the same way and becomes "Main1".
    EXPECT_EQ(root_.GetWindowList().FindByID("w2")->GetName(), "Main1");
    // The imported step's start window is the window w3 of the open project, not an object still
    // owned by the other project.
    EXPECT_EQ(imported->GetSteps()[0]->GetStartWindow(), root_.GetWindowList().FindByID("w3"));
    // The task's requirement list holds exactly r2 as found in the open project.
    EXPECT_EQ(imported->GetRequirements(), std::vector<CRequirement*>{root_.FindRequirement("r2", true)});

    // Whatever the merge produced survives saving and loading unchanged.
    ExpectEqualObjects(*Reloaded());
}

// The objects of a copy of the project replace their originals: the references to the
// originals, those of steps to transitions too, move to the copies, so that the project is what
// it was, whether its tasks are replaced as well or stay.
TEST_F(ImportFlowTest, ImportingTheObjectsOfACopyLeavesTheProjectAsItWas) {
    // KAVRO_SOURCE_DIR comes from the build; the same sample is copied twice, so every object of
    // the copy has an identical original in the open project.
    const std::string sample = std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml";
    const std::string open = (folder_ / "Insurance.xml").string();
    const std::string copy = (folder_ / "Copy.xml").string();
    std::filesystem::copy_file(sample, open);
    std::filesystem::copy_file(sample, copy);
    // Both import settings are written as "1" for the current user before the dialog reads them.
    for (const char* name : {"Import_DataAppend", "Import_New"})
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name, "1", kRegistryText);
    // With tasksToo false the loop below starts at page 1, so the tasks page keeps its defaults.
    for (const bool tasksToo : {true, false}) {
        SCOPED_TRACE(tasksToo ? "every object" : "all but the tasks");
        GetImportFrame().CloseProject();
        ASSERT_EQ(Load(open), 1) << Message();
        log_.Clear();
        CProjectDataImportDlg dialog([tasksToo](CProjectDataImportDlg& dlg) {
            for (int page = tasksToo ? 0 : 1; page < CProjectDataImportTabCtrl::kPageCount; ++page) {
                CImportSelectPage& shown = dlg.GetTabs().GetPage(page);
                // OnCheckBoxClicked toggles, so a root is clicked only when it is unchecked;
                // clicking a checked root would clear the page.
                if (!shown.GetRoot()->selected) shown.OnCheckBoxClicked(*shown.GetRoot());
                EXPECT_TRUE(shown.GetRoot()->selected) << page;
            }
            return true;
        });
        ASSERT_EQ(reader_.ImportProjectData(copy, &log_, dialog), 1) << ::testing::PrintToString(log_.Lines());
        // "0 task(s) updated" is logged exactly when the tasks page was left alone; the other
        // kinds are always updated, so their zero message must never appear.
        EXPECT_EQ(Logged("0 task(s) updated in project"), !tasksToo);
        for (const char* kind : {"requirement", "window", "data set"})
            EXPECT_FALSE(Logged(std::string("0 ") + kind + "(s) updated in project")) << kind;

        // No object of the merged project may still reference a replaced original.
        EXPECT_EQ(DanglingReferences(root_), std::vector<std::string>{});
        ExpectEqualObjects(*LoadedBeside(sample));
        // Cloning with kept IDs after the import must still give one task per task of the project.
        const std::unique_ptr<CApplicationKav> snapshot(root_.Clone(kCloneKeepId | kCloneTextsFromObjects));
        EXPECT_EQ(snapshot->GetTasks().size(), root_.GetTasks().size());
    }
}

// A merged call of a block takes the block's parameters, keeping the values it gave those that
// still exist, as loading the project does.
TEST_F(ImportFlowTest, AMergedCallHasTheParameterValuesThatAReloadGivesIt) {
    // Block b1 (Type 1) has parameters User=admin and Pass=secret; the caller's step gives
    // User=carol and Gone=x, and Gone is no parameter of the block.
    const std::string other = WriteProject(
        "Calls.xml", "pc", "Calls", "",
        "<TASK ID=\"rc\" Name=\"Calls\" Type=\"2\"/>"
        "<TASK ID=\"b1\" ParentID=\"rc\" StartID=\"bs\" Name=\"Enter\" Type=\"1\">"
        "<ATT ID=\"p1\" Name=\"User\" Value=\"admin\"/><ATT ID=\"p2\" Name=\"Pass\" Value=\"secret\"/>"
        "<TASKSTEP ID=\"bs\" Name=\"S\"/></TASK>"
        "<TASK ID=\"c1\" ParentID=\"rc\" StartID=\"cs\" Name=\"Caller\" Type=\"0\">"
        "<TASKSTEP ID=\"cs\" SubTaskID=\"b1\" Name=\"Enter\">"
        "<ATT ID=\"a1\" Name=\"User\" Value=\"carol\"/><ATT ID=\"a2\" Name=\"Gone\" Value=\"x\"/>"
        "</TASKSTEP></TASK>");
    CProjectDataImportDlg dialog([](CProjectDataImportDlg&) { return true; });
    ASSERT_EQ(reader_.ImportProjectData(other, &log_, dialog), 1) << ::testing::PrintToString(log_.Lines());

    using Parameters = std::vector<std::array<std::string, 3>>;
    // Collects ID, name and value of each attribute of the caller's first step; a missing caller
    // yields an empty list after a failed expectation instead of a null dereference.
    const auto parameters = [](const CApplicationKav& project) {
        Parameters values;
        const CTaskKav* caller = project.FindTask("c1", true);
        EXPECT_NE(caller, nullptr);
        if (!caller) return values;
        for (const CAttributeKav* parameter : caller->GetSteps()[0]->GetAttributes())
            values.push_back({parameter->GetId(), parameter->GetName(), parameter->GetValue()});
        return values;
    };
    const Parameters merged = parameters(root_);
    // Two values: Gone is dropped and Pass is added.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0], (std::array<std::string, 3>{"a1", "User", "carol"}));
    // Pass takes the block's value "secret" under an ID other than the block's own p2.
    EXPECT_EQ(merged[1][1] + "=" + merged[1][2], "Pass=secret");
    EXPECT_NE(merged[1][0], "p2") << "a parameter of the call is a copy of its own";
    // Loading the saved project gives the call the same IDs, names and values as the merge did.
    EXPECT_EQ(parameters(*Reloaded()), merged);
}

// After OK the other project holds just the checked objects, as a file shows.
TEST_F(ImportFlowTest, TheOtherProjectKeepsOnlyTheCheckedObjects) {
    // The task's requirement and window would be checked again automatically.
    for (const char* name : {"Import_Autoselect_Req", "Import_Autoselect_Wnd"})
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name, "0", kRegistryText);
    // New items start checked, so each click unchecks: r2 alone, and window w2 with its child w3.
    CProjectDataImportDlg dialog([&](CProjectDataImportDlg& dlg) {
        CApplicationKav& other = *dlg.GetOtherProject();
        dlg.GetTabs().requirements.OnCheckBoxClicked(*other.FindRequirement("r2", true)->GetImportItem());
        dlg.GetTabs().windows.OnCheckBoxClicked(*other.GetWindowList().FindByID("w2")->GetImportItem());
        return true;
    });
    // Count runs the real dialog selection, then saves what is left in the other project to path;
    // ImportSelected returns false, so nothing is imported.
    struct Count : ProjectDataImport {
        CProjectDataImportDlg& dialog;
        std::filesystem::path path;
        Count(CProjectDataImportDlg& d, std::filesystem::path p) : dialog(d), path(std::move(p)) {}
        bool SelectObjects(CApplicationKav& source) override {
            if (!dialog.SelectObjects(source)) return false;
            // The writer saves the objects of the file they belong to.
            CXMLDataManager writer;
            // Relations are built on the other project before it is saved as a file of its own.
            writer.BuildRelations(&source, false);
            std::string unused;
            return writer.SaveProject(true, path.string(), source, unused) == 1;
        }
        bool ImportSelected(MessageLog*) override { return false; }
    } counting(dialog, folder_ / "Left.xml");
    // The return value is ignored; the test judges only the file written by SelectObjects.
    reader_.ImportProjectData(other_, &log_, counting);

    // findall on the root counts only direct children of the root element for each tag, printed as
    // one line of four numbers.
    const std::string script =
        "import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot(); "
        "print(' '.join(str(len(r.findall(k))) for k in ('TASK', 'REQ', 'WND', 'DATASET')))";
    // Needs python3 on the PATH; popen yields the script's standard output to read.
    FILE* pipe = popen(("python3 -c \"" + script + "\" '" + (folder_ / "Left.xml").string() + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // fgets reads one line into the zeroed 64-byte buffer, including its newline.
    std::array<char, 64> counts{};
    const char* read = fgets(counts.data(), counts.size(), pipe);
    pclose(pipe);
    ASSERT_NE(read, nullptr);
    // The task Login; requirement R1 without its child; no window; the data set.
    EXPECT_EQ(std::string(counts.data()), "1 1 0 1\n");
}

}  // namespace
