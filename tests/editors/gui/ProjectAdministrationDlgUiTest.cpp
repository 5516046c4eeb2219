// The window of the project administration: a library typed into the path and set joins the
// list, a refused name keeps the window open, and OK hands the settings to the project.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <memory>

#include "editors/project/ProjectAdministrationDlg.h"
#include "model/ApplicationKav.h"
#include "model/GUIBuilderList.h"
#include "model/ShellServices.h"
#include "shell/wx/WxInteraction.h"
#include "tests/editors/gui/EditorWindowTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

class ProjectAdministrationDlgUiTest : public GuiTest {
protected:
    // SetUp writes a library Lib.xml beside the project's Proj.xml in the scratch folder,
    // registers GUI builder 999 and gives it to the project, sets the output format and points
    // CurrentApplication at the project.
    void SetUp() override {
        InstallInteraction(std::make_unique<WxInteraction>());
        folder.Write("Lib.xml", "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"lp\" Name=\"Lib\"/></KAVRO_DATA>");
        // Without a builder of id 999 in the database, the project's GUI id would match no entry.
        GetGuiBuilderDatabase().Add(new CGUIBuilder("Win32", 999, 1));
        project.SetName("Proj");
        project.SetGuiId(999);
        project.SetOutputFormat(2);
        project.GetFiles().Add(new CFileKav("Proj", "Proj.xml", (folder.Path() / "Proj.xml").string()));
        // The global points at a fixture member, so TearDown resets it to null, and a later test
        // never sees a destroyed project.
        CurrentApplication = &project;
    }
    void TearDown() override {
        GuiTest::TearDown();
        CurrentApplication = nullptr;
    }

    ScratchFolder folder;
    CApplicationKav project;
    WindowHost host;
};

}  // namespace

TEST_F(ProjectAdministrationDlgUiTest, ALibrarySetJoinsTheListAndOkTakesTheSettings) {
    CProjectAdministrationDlg dialog(host);
    host.steps = [&](EditorDialogUi& window) {
        auto* name = FindControl<wxTextCtrl>(&window, kProjectName);
        auto* path = FindControl<wxTextCtrl>(&window, kProjectLibraryPath);
        auto* libraries = FindControl<wxListView>(&window, kProjectLibraries);
        auto* format = FindControl<wxChoice>(&window, kProjectOutputFormat);
        ASSERT_TRUE(name && path && libraries && format);
        EXPECT_EQ(window.GetTitle(), "Project Administration");
        // The output format of 2 set in SetUp shows as "Plain Text" among the 13 entries.
        EXPECT_EQ(format->GetStringSelection(), "Plain Text");
        EXPECT_EQ(format->GetCount(), 13u);
        EXPECT_EQ(libraries->GetItemCount(), 0);
        EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == name; })) << "the window opens in the name";

        path->SetFocus();
        // Only the bare file name is typed; the test expects the library to be read from the
        // scratch folder, where Proj.xml lies.
        ASSERT_TRUE(TypeInto(path, "Lib.xml"));
        ASSERT_TRUE(PressButton(&window, kProjectSetLibrary));
        ASSERT_TRUE(WaitUntil([&] { return libraries->GetItemCount() == 1; }));
        EXPECT_EQ(libraries->GetItemText(0, 0), "Lib");
        EXPECT_EQ(libraries->GetItemText(0, 2), "Y");
        // Setting empties the path box, ready for the next library.
        EXPECT_EQ(path->GetValue(), "");

        // "1st" begins with a digit, so OK is refused with W1153 and focus returns to the name
        // box.
        name->SetValue("1st");
        ASSERT_TRUE(PressButton(&window, wxID_OK));
        EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>{"The project name must not begin with a number! [W1153]"});
        EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == name; }));
        name->SetValue("Shop");
        EXPECT_TRUE(SaveScreenshot(&window, "project_administration_dialog"));
        EXPECT_TRUE(PressButton(&window, wxID_OK));
    };
    // Only the second OK commits. The library becomes the second file and the master file, and the
    // whole edit is recorded as a single undo step.
    EXPECT_EQ(dialog.EditProject(project, false), 1);
    EXPECT_EQ(project.GetName(), "Shop");
    ASSERT_EQ(project.GetFiles().size(), 2u);
    EXPECT_EQ(project.GetFiles()[1]->GetName(), "Lib");
    EXPECT_EQ(project.GetMasterFile(), project.GetFiles()[1]);
    EXPECT_EQ(host.undoSteps, std::vector<std::string>{"Edit Project Properties"});
}
