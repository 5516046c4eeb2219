// What an edit leaves is saved so that the file opens again as it was saved: saving the
// reopened project gives the same bytes.
#include <gtest/gtest.h>

#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "ProjectFiles.h"

namespace {

class SavedAsReopened : public ProjectFileTest {
protected:
    // Loads a project with one step field, a window Main whose transition Go a step performs,
    // and a plain step that holds a value of the field.
    void LoadProject() {
        const std::string path = WriteFile(
            "p.xml",
            "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p\" Name=\"Demo\">"
            "<USR_FIELD ID=\"f1\" Name=\"Tester\" Value=\"nobody\"/></PROJECT>"
            "<WND ID=\"w1\" Name=\"Main\"><TRANS ID=\"tr1\" DestWndID=\"w2\" Name=\"Go\">"
            "<USR_FIELD ID=\"f1\" Name=\"Tester\" Value=\"nobody\"/></TRANS></WND>"
            "<WND ID=\"w2\" Name=\"Other\"/>"
            "<TASK ID=\"t0\" Name=\"Root\"/>"
            "<TASK ID=\"t1\" ParentID=\"t0\" StartID=\"s1\" Name=\"T\" Type=\"0\">"
            "<TASKSTEP ID=\"s1\" Name=\"Plain\"><USR_FIELD ID=\"f1\" Name=\"Tester\" Value=\"bob\"/>"
            "<CONNECT DestStepID=\"s2\"/></TASKSTEP>"
            "<TASKSTEP ID=\"s2\" TransID=\"tr1\"/></TASK></KAVRO_DATA>");
        ASSERT_EQ(Load(path, project_), 1) << Message();
    }

    // Saves the project, opens the file again into another project and saves that.
    void ExpectSavedAsReopened() {
        const std::string saved = ReadFile(Save("saved.xml"));
        CloseProject();
        CApplicationKav reopened;
        ASSERT_EQ(Load((folder_ / "saved.xml").string(), reopened), 1) << Message();
        EXPECT_EQ(ReadFile(Save("again.xml")), saved);
        CurrentApplication = nullptr;
    }

    CApplicationKav project_;
};

}  // namespace

TEST_F(SavedAsReopened, AfterTheWindowThatAStepsTransitionLeavesIsDeleted) {
    LoadProject();
    CWindowKav* main = project_.GetWindowList().FindByID("w1");
    ASSERT_NE(main, nullptr);
    // As the frame deletes a window.
    project_.RemoveReferencesFromTasks(main, nullptr, nullptr, nullptr, nullptr);
    project_.RemoveReferencesFromTestCases(main, nullptr, nullptr, 0);
    ASSERT_TRUE(project_.GetWindowList().DeleteWindow("Main", main->GetFile()));
    ExpectSavedAsReopened();
}

TEST_F(SavedAsReopened, AfterTheTransitionThatAStepPerformsIsDeleted) {
    LoadProject();
    CWindowKav* main = project_.GetWindowList().FindByID("w1");
    ASSERT_NE(main, nullptr);
    CTransitionKav* go = main->GetTransitions()[0];
    project_.RemoveReferencesFromTasks(nullptr, go, nullptr, nullptr, nullptr);
    project_.RemoveReferencesFromTestCases(nullptr, go, nullptr, 0);
    main->GetTransitions().Delete(go);
    ExpectSavedAsReopened();
}
