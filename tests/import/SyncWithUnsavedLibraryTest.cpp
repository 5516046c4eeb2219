// A master synchronisation started from the frame on a sub project with a writable library and
// unsaved changes: a synchronisation that does not run, or stops, leaves the open project with
// every change the user made, the library's included, and reloads nothing.
#include <gtest/gtest.h>

#include "import/ProjectDataImportDlg.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "platform/AtomicFile.h"
#include "platform/Registry.h"
#include "shell/CommandIds.h"
#include "tests/import/RecordingImportFrame.h"
#include "tests/shell/FrameFixture.h"
#include "tests/support/ProjectFileText.h"

namespace {

// SubA, open, includes MasterA and the writable library LibA; the imported SubB's task calls a
// block of its master MasterB.
class SyncWithUnsavedLibraryTest : public FrameFixture {
protected:
    void Write(bool masterReadOnly) {
        const std::string block = "<TASK ID=\"%b\" ParentID=\"%m\" StartID=\"%s\" Name=\"Block\" Type=\"1\">"
                                  "<TASKSTEP ID=\"%s\" Name=\"S\" Event=\"Go\"/></TASK>";
        auto fill = [](std::string text, char key) {
            for (std::size_t at; (at = text.find('%')) != std::string::npos;) text.replace(at, 1, 1, key);
            return text;
        };
        for (const char key : {'a', 'b'}) {
            const std::string master = key == 'a' ? "MasterA" : "MasterB";
            folder_.Write(master + ".xml",
                          ProjectFileText(fill("p%", key), master, ">",
                                      fill("<TASK ID=\"%m\" Name=\"M\" Type=\"2\"/>", key) + fill(block, key) +
                                          (key == 'a' ? "<WND ID=\"aw\" Name=\"MasterWnd\" Type=\"8\"/>" : "")));
        }
        folder_.Write("LibA.xml", ProjectFileText("pl", "LibA", ">", "<WND ID=\"lw\" Name=\"LibWnd\" Type=\"8\"/>"));
        subA_ = folder_.Write("SubA.xml", ProjectFileText("psa", "SubA",
                                                      std::string(" MasterProjectID=\"fa\"><FILE ID=\"fa\" "
                                                                  "Path=\"MasterA.xml\"") +
                                                          (masterReadOnly ? " ReadOnly=\"1\"" : "") +
                                                          "/><FILE ID=\"fl\" Path=\"LibA.xml\"/>",
                                                      "<TASK ID=\"ra\" Name=\"SubA\" Type=\"2\"/>"
                                                      "<WND ID=\"mw\" Name=\"MainWnd\" Type=\"8\"/>"));
        subB_ = folder_.Write(
            "SubB.xml", ProjectFileText("psb", "SubB", " MasterProjectID=\"fb\"><FILE ID=\"fb\" Path=\"MasterB.xml\"/>",
                                    "<TASK ID=\"rb\" Name=\"SubB\" Type=\"2\"/>"
                                    "<TASK ID=\"user\" ParentID=\"rb\" StartID=\"su\" Name=\"User\" Type=\"0\">"
                                    "<TASKSTEP ID=\"su\" Name=\"S\" Event=\"Go\" SubTaskID=\"bb\"/></TASK>"));
        WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "Import_SyncMaster", "1",
                            kRegistryText);
        frame_.Services().importers.importProjectData = [](const std::string& path, MessageLog& log) {
            CProjectDataImportDlg dialog([](CProjectDataImportDlg&) { return true; });
            return GetProjectReader().ImportProjectData(path, &log, dialog);
        };
    }

    // Loads SubA and renames a window of the library, of the main file and, where it is
    // writable, of the master, each an undo step.
    void LoadAndRename() {
        ASSERT_EQ(frame_.LoadProject(subA_, true, true), 1) << ShownText();
        for (const char* id : {"lw", "mw", "aw"}) {
            CWindowKav* window = Window(id);
            if (!window->IsEditable(false)) continue;
            ASSERT_TRUE(CurrentApplication->GetWindowList().RenameWindow(window, window->GetName() + "Renamed"));
            frame_.SetModified("Rename Window");
        }
        for (const char* file : {"SubA.xml", "MasterA.xml", "LibA.xml"}) onDisk_.push_back(ScratchFolder::Read(folder_.Path() / file));
    }
    void Import() {
        TestInteraction().messages.clear();
        TestInteraction().paths = {subB_};
        frame_.OnCommand(command::kImportProjectData);
    }

    static CWindowKav* Window(const std::string& id) {
        CWindowKav* window = CurrentApplication->GetWindowList().FindByID(id);
        EXPECT_NE(window, nullptr) << id;
        return window;
    }
    static std::vector<std::string> Names() {
        return {Window("lw")->GetName(), Window("mw")->GetName(), Window("aw")->GetName()};
    }
    std::vector<std::string> OnDisk() const {
        std::vector<std::string> texts;
        for (const char* file : {"SubA.xml", "MasterA.xml", "LibA.xml"})
            texts.push_back(ScratchFolder::Read(folder_.Path() / file));
        return texts;
    }
    bool Logged(const std::string& line) const {
        return std::find(window_.logLines.begin(), window_.logLines.end(), line) != window_.logLines.end();
    }

    std::string subA_, subB_;
    std::vector<std::string> onDisk_;
};

}  // namespace

// No to [Q0052], which warns that the read-only master's changes would go, keeps everything.
TEST_F(SyncWithUnsavedLibraryTest, NoToTheReadOnlyMastersQuestionKeepsTheLibrarysChanges) {
    Write(true);
    LoadAndRename();
    ASSERT_EQ(Names(), (std::vector<std::string>{"LibWndRenamed", "MainWndRenamed", "MasterWnd"}));
    RecordingImportFrame frame;
    TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::No};
    Import();
    EXPECT_TRUE(Logged("IMPORT FAILED")) << ::testing::PrintToString(window_.logLines);
    EXPECT_EQ(frame.calls, std::vector<std::string>{"CloseAllViews"});
    EXPECT_EQ(OnDisk(), onDisk_);
    EXPECT_EQ(Names(), (std::vector<std::string>{"LibWndRenamed", "MainWndRenamed", "MasterWnd"}));
    EXPECT_EQ(Window("lw")->GetFile()->GetName(), "LibA");
    EXPECT_TRUE(CurrentApplication->IsModified());
}

// The unsaved changes of the writable master and library are written before the synchronisation
// reads the master; when that fails, the synchronisation stops with the writer's message, writes
// and reloads nothing, and the open project keeps the changes.
TEST_F(SyncWithUnsavedLibraryTest, AFailedSaveOfTheUnsavedChangesStopsTheSynchronisation) {
    for (const char* failing : {"MasterA.xml", "LibA.xml"}) {
        SCOPED_TRACE(failing);
        Write(false);
        onDisk_.clear();
        LoadAndRename();
        ASSERT_EQ(Names(), (std::vector<std::string>{"LibWndRenamed", "MainWndRenamed", "MasterWndRenamed"}));
        SetFileFaultInjector([failing](std::string_view step, const std::filesystem::path& target) {
            return !(step == "rename" && target.filename() == failing);
        });
        RecordingImportFrame frame;
        TestInteraction().answers = {MessageAnswer::Yes};
        Import();
        SetFileFaultInjector(nullptr);
        const std::vector<std::string>& lines = window_.logLines;
        const auto failed = std::find(lines.begin(), lines.end(), "Failed to save master project:");
        ASSERT_TRUE(failed != lines.end() && failed + 1 < lines.end()) << ::testing::PrintToString(lines);
        EXPECT_NE(failed[1].find(failing), std::string::npos) << failed[1];
        EXPECT_FALSE(Logged("Analyzing master projects"));
        EXPECT_TRUE(Logged("IMPORT FAILED"));
        EXPECT_EQ(frame.calls, std::vector<std::string>{"CloseAllViews"});
        EXPECT_EQ(OnDisk(), onDisk_);
        EXPECT_EQ(Names(), (std::vector<std::string>{"LibWndRenamed", "MainWndRenamed", "MasterWndRenamed"}));
        EXPECT_TRUE(CurrentApplication->IsModified());
        frame_.CloseProject(false);
    }
}
