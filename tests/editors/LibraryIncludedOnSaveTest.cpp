// A library that the user includes through Project Administration, beside the project's master:
// the save that follows the dialog and every later one keep it a library of its own file.
#include <gtest/gtest.h>

#include "editors/project/ProjectAdministrationDlg.h"
#include "model/GUIBuilderList.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "shell/CommandIds.h"
#include "tests/shell/FrameFixture.h"
#include "tests/support/ProjectFileText.h"

namespace {

class LibraryIncludedOnSaveTest : public FrameFixture {
protected:
    void SetUp() override {
        GetGuiBuilderDatabase().Add(new CGUIBuilder("Win32", 999, 1));
        // Loads Main.xml, whose master is the read-only Master.xml. The project dialog then
        // includes Lib.xml beside that master, and the save and reopen that follow are checked
        // against it.
        folder_.Write("Master.xml", ProjectFileText("pa", "Master", ">", "<WND ID=\"aw\" Name=\"MasterWnd\" Type=\"8\"/>"));
        library_ = folder_.Write("Lib.xml", ProjectFileText("pl", "Lib", ">", "<WND ID=\"lw\" Name=\"LibWnd\" Type=\"8\"/>"));
        path_ = folder_.Write("Main.xml",
                              ProjectFileText("pm", "Main",
                                          " MasterProjectID=\"fa\"><FILE ID=\"fa\" Path=\"Master.xml\" ReadOnly=\"1\"/>",
                                          "<TASK ID=\"root\" Name=\"Root\" Type=\"2\"/>"
                                          "<WND ID=\"mw\" Name=\"MainWnd\" Type=\"8\"/>"));
        // The frame's project dialog is the real administration dialog with no VORNAK library
        // source; its result is handed back to the frame as it is.
        frame_.SetProjectDialog([this](CApplicationKav& project) {
            CProjectAdministrationDlg dialog(frame_, nullptr);
            return dialog.EditProject(project, false);
        });
        // Types Lib.xml into the library path and presses OK without Set; OK takes the typed path
        // over as Set would.
        frame_.SetEditorWindows([](EditorDialog& dialog) {
            dialog.OnInitDialog();
            dialog.SetText(kProjectLibraryPath, "Lib.xml");
            return dialog.OnOK() ? kIdOk : kIdCancel;
        });
    }

    // Each file of the open project with the windows it holds.
    static std::vector<std::string> Files() {
        std::vector<std::string> files;
        for (const CFileKav* file : CurrentApplication->GetFiles()) {
            // The read-only mark is part of each entry, so the expected lists tell the main file
            // apart from the libraries.
            std::string entry = file->GetName() + (file->IsReadOnly() ? " (read-only):" : ":");
            // Windows are matched to a file by pointer, so a window of no file appears in no
            // entry.
            for (const CWindowKav* window : CurrentApplication->GetWindowList().Snapshot())
                if (window->GetFile() == file) entry += " " + window->GetName();
            files.push_back(entry);
        }
        return files;
    }

    std::string path_, library_;
};

}  // namespace

TEST_F(LibraryIncludedOnSaveTest, TheIncludedLibraryStaysALibraryThroughEverySave) {
    ASSERT_EQ(frame_.LoadProject(path_, true, true), 1) << ShownText();
    // Read before the dialog runs, so the later comparison shows that neither the dialog nor any
    // save rewrote the library.
    const std::string libraryText = ScratchFolder::Read(library_);
    frame_.OnCommand(command::kProjectProperties);
    // After the dialog, Lib is a read-only library listed after Master, and each window sits in
    // its own file.
    const std::vector<std::string> included{"Main: MainWnd", "Master (read-only): MasterWnd",
                                            "Lib (read-only): LibWnd"};
    EXPECT_EQ(Files(), included) << ShownText();

    // The saved main file must name Lib.xml by its path but must not hold LibWnd; the library's
    // window stays in its own file.
    ASSERT_EQ(ChangeAndSave(), 1) << ShownText();
    const std::string saved = ScratchFolder::Read(path_);
    EXPECT_NE(saved.find("Path=\"Lib.xml\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("LibWnd"), std::string::npos) << saved;
    EXPECT_EQ(ScratchFolder::Read(library_), libraryText);
    // Reopening from disk must give the same files, flags and windows as the project had before
    // the save.
    ASSERT_EQ(Reopen(path_), 1);
    EXPECT_EQ(Files(), included);
}
