// The windows of the window wizard and the GUI builder and window class editors: each opens,
// takes an OK and a Cancel, and leaves a screenshot; the main frame's commands run them.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

#include "capture/GUIBuilderEditorDlg.h"
#include "capture/WinClassEditorDlg.h"
#include "capture/WindowWizard.h"
#include "capture/wx/CaptureDialogWindows.h"
#include "capture/wx/FrameCaptureDialogsUi.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "shell/CommandIds.h"
#include "shell/wx/MainFrameUi.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/editors/gui/EditorWindowTest.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/gui/GuiTest.h"
#include "tests/support/gui/MainFrameTest.h"

namespace {

// Shows the capture dialogs' real windows and runs the test's steps in each (a dialog opened
// from another runs the same steps, which tell the windows apart).
class CaptureWindowHost : public FakeEditorHost {
public:
    // Called for every capture dialog that RunModal shows, nested ones included, so each test's
    // steps must tell the dialogs apart themselves.
    std::function<void(EditorDialogUi&)> steps;

    // Builds the real window for the dialog and runs it modally. Once it is on screen, the test's
    // steps drive it. Only wxID_OK maps to kIdOk, and every other end maps to kIdCancel.
    int RunModal(EditorDialog& dialog) override {
        std::unique_ptr<EditorDialogUi> window = MakeCaptureDialogWindow(dialog, nullptr);
        EXPECT_TRUE(window);
        // A dialog with no window fails the test above but still returns a cancel, so the caller
        // can go on.
        if (!window) return kIdCancel;
        const int end = ::RunModal(*window, [&] {
            EXPECT_TRUE(WaitUntil([&] { return window->IsShownOnScreen(); }));
            steps(*window);
        });
        return end == wxID_OK ? kIdOk : kIdCancel;
    }
};

// SetStringSelection does not send an event of its own, so the wxEVT_CHOICE the dialog listens for
// is built and handled by hand. It carries the new index, as a user's choice would.
void Choose(wxChoice* choice, const wxString& text) {
    ASSERT_TRUE(choice->SetStringSelection(text)) << text;
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(choice->GetSelection());
    choice->HandleWindowEvent(event);
}

// A failed ASSERT here returns only from this helper, and the test then goes on with its next
// step.
void Type(wxWindow* window, int id, const wxString& text) {
    auto* edit = FindControl<wxTextCtrl>(window, id);
    ASSERT_TRUE(edit);
    edit->SetValue(text);
}

// Clicks the row as the user does: the list tells its dialog only of clicks and keys.
void SelectRow(wxWindow* window, int id, const wxString& firstText) {
    auto* list = FindControl<wxListView>(window, id);
    ASSERT_TRUE(list);
    // FindItem with -1 searches from the first row for an exact label match and gives -1 when none
    // is found.
    const long row = list->FindItem(-1, firstText);
    ASSERT_NE(row, -1) << firstText;
    ClickRow(list, static_cast<int>(row));
    // The click arrives through the event queue, so the selection is awaited rather than read
    // right away.
    ASSERT_TRUE(WaitUntil([list, row] { return list->GetFirstSelected() == row; }));
}

class CaptureDialogsUiTest : public GuiTest {
protected:
    // The builder editors work on the predefined GUI builders, and a failed load reports the
    // global message buffer.
    void SetUp() override { ASSERT_TRUE(CXMLDataManager().LoadPredefinedGuiBuilders()) << GetGlobalMessageBuffer(); }

    TestProject project;
    CaptureWindowHost host;
};

}  // namespace

TEST_F(CaptureDialogsUiTest, TheWizardMakesThePrintDialogOnOKAndNothingOnCancel) {
    CWindowWizard wizard(host, project.App().GetWindowList());
    host.steps = [](EditorDialogUi& window) {
        EXPECT_EQ(window.GetTitle(), "Window Wizard");
        auto* types = FindControl<wxChoice>(&window, CWindowWizard::kTypeList);
        auto* styles = FindControl<wxChoice>(&window, CWindowWizard::kStyleList);
        ASSERT_TRUE(types && styles);
        // The wizard opens on a message box with an OK style, which is the state the Cancel run
        // below also starts from.
        EXPECT_EQ(types->GetStringSelection(), "Message Box");
        EXPECT_EQ(styles->GetStringSelection(), "OK");
        Choose(types, "Print Dialog");
        // Choosing the print dialog type narrows the style list to the single style of that name.
        EXPECT_EQ(styles->GetCount(), 1u);
        EXPECT_EQ(styles->GetStringSelection(), "Print Dialog");
        EXPECT_TRUE(SaveScreenshot(&window, "window_wizard"));
        EXPECT_TRUE(PressButton(&window, wxID_OK));
    };
    CWindowKav* made = wizard.Run();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetName(), "IDD_PRINT");
    EXPECT_EQ(made->GetChildren().size(), 24u);

    // The count is taken after the OK run, so the Cancel run must leave the window list exactly as
    // it is.
    const size_t count = project.App().GetWindowList().GetCount();
    host.steps = [](EditorDialogUi& window) { EXPECT_TRUE(PressButton(&window, wxID_CANCEL)); };
    EXPECT_EQ(wizard.Run(), nullptr);
    EXPECT_EQ(project.App().GetWindowList().GetCount(), count);
}

TEST_F(CaptureDialogsUiTest, TheBuilderEditorAddsABuilderWithAClassOnOK) {
    using Builders = CGUIBuilderEditorDlg;
    using Classes = CWinClassEditorDlg;
    host.steps = [](EditorDialogUi& window) {
        // The class editor opens from inside the builder editor and runs these same steps, so the
        // dialog's type picks the branch.
        if (dynamic_cast<Classes*>(&window.Dialog())) {
            EXPECT_EQ(window.GetTitle(), "Window Classes for MyKit");
            Type(&window, Classes::kClassName, "MyEdit*");
            auto* types = FindControl<wxChoice>(&window, Classes::kBaseClass);
            ASSERT_TRUE(types);
            // The base class list shows 22 window types.
            EXPECT_EQ(types->GetCount(), 22u);
            ASSERT_TRUE(types->SetStringSelection("Input Field"));
            EXPECT_TRUE(PressButton(&window, Classes::kSet));
            EXPECT_EQ(FindControl<wxListView>(&window, Classes::kClassList)->GetItemCount(), 1);
            ExpectHeadersFit(FindControl<wxListView>(&window, Classes::kClassList));
            EXPECT_TRUE(SaveScreenshot(&window, "window_class_editor"));
            EXPECT_TRUE(PressButton(&window, wxID_OK));
            return;
        }
        EXPECT_EQ(window.GetTitle(), "GUI Builder Editor");
        EXPECT_FALSE(FindControl<wxWindow>(&window, Builders::kDelete)->IsEnabled());
        ExpectHeadersFit(FindControl<wxListView>(&window, Builders::kBuilderList));
        Type(&window, Builders::kBuilderName, "MyKit");
        // This opens the class editor modally through the host, so the branch above runs to its OK
        // before this press returns.
        EXPECT_TRUE(PressButton(&window, Builders::kWindowClasses));
        EXPECT_TRUE(SaveScreenshot(&window, "gui_builder_editor"));
        EXPECT_TRUE(PressButton(&window, wxID_OK));
    };
    CGUIBuilderEditorDlg editor(host, GetGuiBuilderDatabase(), project.App());
    EXPECT_TRUE(editor.EditBuilderList());
    CGUIBuilder* kit = GetGuiBuilderDatabase().FindBuilder("MyKit", false);
    ASSERT_TRUE(kit);
    ASSERT_EQ(kit->GetWindowClasses().size(), 1u);
    EXPECT_EQ(kit->GetWindowClasses().front()->GetName(), "MyEdit*");
    // Adding a builder must mark the open project as changed.
    EXPECT_TRUE(project.App().IsModified());
}

TEST_F(CaptureDialogsUiTest, CancelInTheEditorsKeepsTheDatabase) {
    using Builders = CGUIBuilderEditorDlg;
    // Both counts are taken before the editor opens, so Cancel is checked against the database as
    // it was.
    const size_t count = GetGuiBuilderDatabase().size();
    const size_t classCount = GetGuiBuilderDatabase().FindBuilder("Java", false)->GetWindowClasses().size();
    host.steps = [](EditorDialogUi& window) {
        if (dynamic_cast<CWinClassEditorDlg*>(&window.Dialog())) {
            EXPECT_TRUE(PressButton(&window, wxID_CANCEL));
            return;
        }
        // A predefined builder is chosen, so its name field is locked.
        SelectRow(&window, Builders::kBuilderList, "Java");
        EXPECT_FALSE(FindControl<wxWindow>(&window, Builders::kBuilderName)->IsEnabled());
        EXPECT_TRUE(PressButton(&window, Builders::kWindowClasses));
        // Re-applying the name counted as a change: Cancel asks, and the recorder answers OK.
        EXPECT_TRUE(PressButton(&window, wxID_CANCEL));
    };
    CGUIBuilderEditorDlg editor(host, GetGuiBuilderDatabase(), project.App());
    EXPECT_FALSE(editor.EditBuilderList());
    // Nothing that was done before Cancel may reach the builder database or the project.
    EXPECT_EQ(GetGuiBuilderDatabase().size(), count);
    EXPECT_EQ(GetGuiBuilderDatabase().FindBuilder("Java", false)->GetWindowClasses().size(), classCount);
    EXPECT_FALSE(project.App().IsModified());
}

namespace {

class FrameCaptureDialogsTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        InstallFrameCaptureDialogs();
        ASSERT_TRUE(CXMLDataManager().LoadPredefinedGuiBuilders()) << GetGlobalMessageBuffer();
        // The example project is copied into the scratch folder, so the frame opens and changes
        // only that copy.
        std::filesystem::copy_file(std::filesystem::path(KAVRO_SOURCE_DIR) / "examples/insurance/Insurance.xml",
                                   ProjectFile());
    }
    std::filesystem::path ProjectFile() const { return scratch.Path() / "Insurance.xml"; }

    ScratchFolder scratch;

    // Menu items are enabled by the update pass, so it runs before the item is chosen.
    static bool Choose(CMainFrameUi& window, int command) {
        window.DoMenuUpdates();
        return ChooseMenuItem(&window, CommandToWindowId(command));
    }
};

}  // namespace

TEST_F(FrameCaptureDialogsTest, TheWindowWizardCommandRecordsItsUndoStep) {
    CMainFrameUi* window = Start({"-p", ProjectFile().string()});
    ASSERT_NE(window, nullptr) << exitCode_;
    CMainFrame& frame = window->GetMainFrame();
    ASSERT_TRUE(frame.IsProjectOpen());
    // The driver is registered before the command, so it is in place when the dialog with this
    // title appears.
    dialogs_.Drive("Window Wizard", [](wxDialog& wizard) { EXPECT_TRUE(PressButton(&wizard, wxID_OK)); });
    ASSERT_TRUE(Choose(*window, command::kWindowWizard));
    // With the wizard's defaults (a message box with OK), the window made is named MESSAGE.
    EXPECT_NE(frame.Root().GetWindowList().FindByName("MESSAGE", nullptr), nullptr);
    EXPECT_TRUE(frame.Root().IsModified());
    // The wizard's change goes on the undo stack under the wizard's name.
    EXPECT_EQ(frame.GetUndoTip(), "Undo: Window Wizard");
}

TEST_F(FrameCaptureDialogsTest, TheGuiBuilderEditorCommandMarksTheProjectModified) {
    CMainFrameUi* window = Start({"-p", ProjectFile().string()});
    ASSERT_NE(window, nullptr) << exitCode_;
    CMainFrame& frame = window->GetMainFrame();
    ASSERT_TRUE(frame.IsProjectOpen());
    ASSERT_FALSE(frame.Root().IsModified());
    dialogs_.Drive("GUI Builder Editor", [](wxDialog& editor) {
        // Only a new name is typed, and OK alone must add the builder.
        Type(&editor, CGUIBuilderEditorDlg::kBuilderName, "FrameKit");
        EXPECT_TRUE(PressButton(&editor, wxID_OK));
    });
    ASSERT_TRUE(Choose(*window, command::kGuiBuilderEditor));
    // The new builder lands in the global builder database, and the command must still mark the
    // open project modified.
    EXPECT_NE(GetGuiBuilderDatabase().FindBuilder("FrameKit", false), nullptr);
    EXPECT_TRUE(frame.Root().IsModified());
}
