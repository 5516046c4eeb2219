// The project data import in the window program while views are open: the import replaces the
// objects they show, and a master synchronisation closes and loads the project again. The
// program's main frame closes the views first and does the closing and loading itself.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "import/ImportFrame.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/WindowKav.h"
#include "platform/MessageLog.h"
#include "platform/Registry.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/MessageLogDlg.h"
#include "shell/wx/KavroDoc.h"
#include "shell/wx/MainFrameUi.h"
#include "tests/support/gui/MainFrameTest.h"
#include "views/flow/TaskflowViewUi.h"
#include "views/window/DialogViewUi.h"

namespace {

namespace fs = std::filesystem;

// Sample project under the source tree; the tests read it and write their own copies into
// documents_, so the sample itself is never changed.
const fs::path kSample = fs::path(KAVRO_SOURCE_DIR) / "examples/insurance/Insurance.xml";

// The file dialog of the import chooses the prepared project and a question is answered Yes;
// other messages show as the program shows them.
class ImportFileInteraction : public WxInteraction {
public:
    // Keeps the one path that every file dialog shown during the import is given.
    explicit ImportFileInteraction(std::string path) : path_(std::move(path)) {}
    // The request is ignored, so any file dialog, whatever its title or filter, receives the same
    // path.
    std::optional<std::string> AskForPath(const FileDialogRequest&) override { return path_; }
    MessageAnswer ShowMessage(const MessageRequest& request) override {
        // Only Yes/No questions are answered here; a message with any other buttons goes to the
        // base WxInteraction as in the running program.
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : WxInteraction::ShowMessage(request);
    }

private:
    std::string path_;
};

// Reads in binary mode so the text keeps its line endings byte for byte and Replace matches the
// file exactly as stored.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces only the first occurrence; if the text is absent, the fatal assertion streams the
// missing text and returns from this helper, and the test is marked failed.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

class ImportWithOpenViewsUiTest : public MainFrameTest {
protected:
    // The base setup runs first. Then documents_ is created so Write can put files into it, and
    // the two view factories are installed so ShowView can open a window view and a task flow
    // view. Last, the import's frame address is kept for TearDown.
    void SetUp() override {
        MainFrameTest::SetUp();
        fs::create_directories(documents_);
        InstallDialogView();
        InstallTaskflowView();
        windowless_ = &GetImportFrame();
    }
    // The base teardown shuts the program down first. The check then confirms that the import's
    // frame is still the object seen after SetUp. The factories installed in SetUp are removed
    // only after that.
    void TearDown() override {
        MainFrameTest::TearDown();
        EXPECT_EQ(&GetImportFrame(), windowless_) << "the frame that went is the import's frame no more";
        InstallViewFactory(PaneKind::WindowView, nullptr);
        InstallViewFactory(PaneKind::TaskFlowView, nullptr);
    }

    // The temporary ofstream is flushed and closed at the end of the statement, so the file is
    // complete before its path is returned.
    std::string Write(const std::string& name, const std::string& text) const {
        const fs::path file = fs::path(documents_) / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    // The program on the project, with the window's view and the task's flow open.
    CMainFrameUi* StartWithViews(const std::string& project, const std::string& window, const std::string& task) {
        // Each failure returns null instead of asserting, so one ASSERT_NE in the caller covers
        // the start, the two lookups and the view count.
        CMainFrameUi* frameWindow = Start({"-p", project});
        if (!frameWindow || !ShowAndActivate(frameWindow)) return nullptr;
        CMainFrame& frame = frameWindow->GetMainFrame();
        CWindowKav* shownWindow = frame.Root().GetWindowList().FindByName(window, nullptr);
        CTaskKav* shownTask = frame.Root().FindTask(task, false);
        if (!shownWindow || !shownTask) return nullptr;
        frame.ShowView(PaneKind::WindowView, shownWindow);
        frame.ShowView(PaneKind::TaskFlowView, shownTask);
        // The views are created from queued events; without draining, the count below could still
        // be zero.
        DrainEvents();
        return frame.GetViews().size() == 2 ? frameWindow : nullptr;
    }

    // Project > Import > Project Data on the file, the selection confirmed as it is offered.
    void Import(CMainFrameUi& window, const std::string& source) {
        // The interaction and the dialog handler must be in place before the menu item is chosen,
        // because the import asks for the file and shows its selection dialog while the command
        // runs.
        InstallInteraction(std::make_unique<ImportFileInteraction>(source));
        dialogs_.Drive("Import Project Data", [](wxDialog& dialog) { EXPECT_TRUE(PressButton(&dialog, wxID_OK)); });
        // Brings the menu's enabled state up to date, so ChooseMenuItem finds the import item
        // enabled.
        window.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        ASSERT_TRUE(ChooseMenuItem(&window, CommandToWindowId(command::kImportProjectData)));
        DrainEvents();
    }

    // Every view of the frame updates itself and every window paints again.
    static void Repaint(CMainFrameUi& window) {
        // Runs after the checks so that painting the frame and its views also runs on the project
        // as the import left it; Refresh marks the windows, and Update paints them at once.
        window.GetMainFrame().RefreshAllViews();
        window.Refresh();
        window.Update();
        DrainEvents();
    }

    // Writes "1" for both settings, so the import dialog offers the changed duplicate task and
    // window as selected, and the import takes over the new caption and description checked below.
    static void SelectChangedDuplicates() {
        for (const char* name : {"Import_Select_Dup_Tasks", "Import_Select_Dup_Wnds"})
            WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), name, "1", kRegistryText);
    }

    // Import frame address taken in SetUp and compared in TearDown.
    ImportFrame* windowless_ = nullptr;
};

TEST_F(ImportWithOpenViewsUiTest, ObjectsReplacedUnderOpenViewsCloseTheViewsFirst) {
    // The opened project is the unchanged sample; the import source differs from it only in the
    // window's caption and the task's description.
    const std::string open = Write("Insurance.xml", ReadText(kSample));
    std::string changed = ReadText(kSample);
    Replace(changed, "Caption=\"Insurance Premium Calculation\"", "Caption=\"Premium Calculator\"");
    Replace(changed, "Descr=\"Calculates the premium of every valid client and ends the program.\"",
            "Descr=\"Every valid client's premium.\"");
    const std::string source = Write("Changed.xml", changed);
    SelectChangedDuplicates();
    CMainFrameUi* window = StartWithViews(open, "Insurance", "CalculatePremiums");
    ASSERT_NE(window, nullptr);
    CMainFrame& frame = window->GetMainFrame();

    Import(*window, source);
    // The frame closed both views before the import replaced the window and task they showed.
    EXPECT_TRUE(frame.GetViews().empty());
    // The objects are looked up again by name, because the import replaced the ones the views had
    // shown.
    const CWindowKav* imported = frame.Root().GetWindowList().FindByName("Insurance", nullptr);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->GetCaption(), "Premium Calculator");
    const CTaskKav* task = frame.Root().FindTask("CalculatePremiums", false);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetDescription(), "Every valid client's premium.");
    Repaint(*window);
}

// Two sub projects of different masters: the imported task User calls the other master's Block,
// which the synchronisation copies into the open project's master as Block1.
TEST_F(ImportWithOpenViewsUiTest, AMasterSynchronisationReloadsTheProjectAsTheFramesOwn) {
    // Builds one TASK element. An empty step leaves out both StartID and the TASKSTEP, and an
    // empty parent leaves out ParentID; task("ba", "ma", "Block", 1, "Go") gives a TASK with ID
    // "ba", ParentID "ma" and StartID "sba", holding a TASKSTEP with ID "sba" and Event "Go".
    auto task = [](const std::string& id, const std::string& parent, const std::string& name, int type,
                   const std::string& step) {
        const std::string start = step.empty() ? "" : " StartID=\"s" + id + "\"";
        const std::string steps =
            step.empty() ? "" : "<TASKSTEP ID=\"s" + id + "\" Name=\"S\" Event=\"" + step + "\"/>";
        return "<TASK ID=\"" + id + "\"" + (parent.empty() ? "" : " ParentID=\"" + parent + "\"") + start +
               " Name=\"" + name + "\" Type=\"" + std::to_string(type) + "\">" + steps + "</TASK>";
    };
    // With a master path, a read-only FILE element with ID "m" plus the name is written and
    // MasterProjectID refers to it; project("SubA", "MasterA.xml", ...) gives FILE ID "mSubA". The
    // elements follow the PROJECT element inside KAVRO_DATA.
    auto project = [](const std::string& name, const std::string& master, const std::string& elements) {
        const std::string file =
            master.empty() ? "" : "<FILE ID=\"m" + name + "\" Path=\"" + master + "\" ReadOnly=\"1\"/>";
        const std::string masterId = master.empty() ? "" : " MasterProjectID=\"m" + name + "\"";
        return "<KAVRO_DATA Version=\"12.4\"><PROJECT ID=\"p" + name + "\" Name=\"" + name + "\"" + masterId + ">" +
               file + "</PROJECT>" + elements + "</KAVRO_DATA>";
    };
    // Both masters hold a task named Block under their root task, so the copy taken from MasterB
    // must get another name in MasterA.
    Write("MasterA.xml", project("MasterA", "", task("ma", "", "MasterA", 2, "") + task("ba", "ma", "Block", 1, "Go")));
    Write("MasterB.xml", project("MasterB", "", task("mb", "", "MasterB", 2, "") + task("bb", "mb", "Block", 1, "Go")));
    const std::string mainWindow =
        "<WND ID=\"wa\" Name=\"Main\" Type=\"2\" Caption=\"Main\" PosR=\"200\" PosB=\"150\"/>";
    // The opened project SubA has the window Main, its root task, and the task Own whose step
    // event names Main; these give StartWithViews a window and a task to show.
    const std::string open = Write(
        "SubA.xml", project("SubA", "MasterA.xml",
                            mainWindow + task("ra", "", "SubA", 2, "") + task("own", "ra", "Own", 0, "#Main#")));
    // User's step names bb, MasterB's Block, as its sub task, so importing User into SubA needs bb
    // in SubA's master.
    const std::string user = "<TASK ID=\"user\" ParentID=\"rb\" StartID=\"su\" Name=\"User\" Type=\"0\">"
                             "<TASKSTEP ID=\"su\" Name=\"S\" Event=\"#@Block:Go#\" SubTaskID=\"bb\"/></TASK>";
    const std::string source = Write("SubB.xml", project("SubB", "MasterB.xml", task("rb", "", "SubB", 2, "") + user));
    // This setting turns on the master synchronisation for the import below.
    WriteRegistryString(SettingsHive::CurrentUser, std::string(kProductKey), "Import_SyncMaster", "1", kRegistryText);
    CMainFrameUi* window = StartWithViews(open, "Main", "Own");
    ASSERT_NE(window, nullptr);
    CMainFrame& frame = window->GetMainFrame();

    // As the UML model import runs it: in the message log, then its undo step recorded.
    InstallInteraction(std::make_unique<ImportFileInteraction>(source));
    // The log dialog runs the importer with its own line buffer; if the result is not 1, the
    // failure message prints every logged line.
    CMessageLogDlg log(CMessageLogDlg::kImportProject, [&](MessageLog& lines) {
        return frame.Services().importers.importProjectData(source, lines);
    });
    EXPECT_EQ(window->RunMessageLog(log), 1) << ::testing::PrintToString(log.Log().Lines());
    // After the reload the frame is still the owner: its views are closed, the project is open
    // again, and the global CurrentApplication is the frame's own root.
    EXPECT_TRUE(frame.GetViews().empty());
    ASSERT_TRUE(frame.IsProjectOpen());
    EXPECT_EQ(CurrentApplication, &frame.Root());
    // The ID bb from MasterB is found after the reload and carries the new name Block1.
    const CTaskKav* block = frame.Root().FindTask("bb", true);
    ASSERT_NE(block, nullptr) << "the master's new block, loaded with the changed master";
    EXPECT_EQ(block->GetName(), "Block1");
    EXPECT_NE(frame.Root().FindTask("user", true), nullptr);
    Repaint(*window);

    // The reloaded project is where the history starts: undoing the import keeps the
    // synchronised master.
    RecordUndoStep("Import Model Data");
    // Updates the menu's enabled state, so the Undo item can be chosen after the step recorded
    // just above.
    window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    ASSERT_TRUE(ChooseMenuItem(window, CommandToWindowId(command::kUndo)));
    // Undo takes back only the imported task; bb stays because the reloaded project, with the
    // synchronised master, is where the history starts.
    EXPECT_EQ(frame.Root().FindTask("user", true), nullptr);
    EXPECT_NE(frame.Root().FindTask("bb", true), nullptr);
    Repaint(*window);
}

}  // namespace
