// The dialog "HTML Generator" on the toolkit, and the frame's command that runs it with the
// pictures of the views.
#include <chrono>
#include <iostream>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "docs/DocumentationPictures.h"
#include "docs/HTMLDlg.h"
#include "docs/SortedLists.h"
#include "model/ShellServices.h"
#include "platform/UserFolders.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/wx/HTMLDlgUi.h"
#include "shell/wx/MainFrameUi.h"
#include "tests/conversion/XmlLint.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/support/ProjectFileText.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/gui/MainFrameTest.h"
#include "views/pictures/ViewPicturesUi.h"
#include "views/flow/TaskflowViewUi.h"
#include "views/testcase/TestCaseViewUi.h"
#include "views/window/DialogViewUi.h"

namespace {

// Each test gets a fresh project, scratch folder and runner. The dialog model is declared last, so
// the project and runner it is built from are already constructed when its initializer runs.
class HTMLDlgUiTest : public GuiTest {
protected:
    TestProject project;
    ScratchFolder folder;
    HtmlGeneratorWindowUi runner;
    CHTMLDlg dialog{project.App(), runner, nullptr};
};

// The target folder starts empty, so the first OK is refused with W0575 and the window stays
// modal. Browse then takes the one queued path into the edit, and the second OK ends the run with
// wxID_OK. That writes the folder and the unchecked box back to the model.
TEST_F(HTMLDlgUiTest, TheDialogShowsItsControlsAndStaysOpenUntilAFolderIsAccepted) {
    dialog.SetTargetFolder("");
    dialog.SetIncludeScreenshots(true);
    // Browse is answered from this queue. The single Browse press takes its one entry, which is
    // why exactly one path request is counted at the end.
    TestInteraction().paths = {folder.Path().string()};
    CHTMLDlgUi window(dialog, nullptr);
    EXPECT_EQ(window.GetTitle(), "HTML Generator");
    // The lambda runs while the window is modal; RunModal returns the code the modal run ended
    // with.
    const int result = RunModal(window, [&] {
        auto* edit = FindControl<wxTextCtrl>(&window, HtmlGeneratorDialog::kFolderEdit);
        auto* check = FindControl<wxCheckBox>(&window, HtmlGeneratorDialog::kScreenshotsCheck);
        auto* browse = FindControl<wxButton>(&window, HtmlGeneratorDialog::kBrowseButton);
        // An ASSERT inside this lambda leaves only the lambda, so the checks after RunModal still
        // run and report.
        ASSERT_TRUE(edit && check && browse);
        EXPECT_EQ(check->GetLabel(), "Include Screenshots");
        EXPECT_TRUE(check->GetValue());
        EXPECT_EQ(browse->GetLabel(), "Browse...");
        EXPECT_TRUE(SaveScreenshot(&window, "html_generator"));

        ASSERT_TRUE(PressButton(&window, wxID_OK));
        // Pending events are processed so the OK handler's warning has been recorded before the
        // window and texts are checked.
        DrainEvents();
        EXPECT_TRUE(window.IsModal());
        EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{"Please specify a valid target directory! [W0575]"});

        ASSERT_TRUE(PressButton(&window, HtmlGeneratorDialog::kBrowseButton));
        DrainEvents();
        EXPECT_EQ(edit->GetValue(), folder.Path().string());
        // This is the state the model must hold after the accepted OK; it started as true.
        check->SetValue(false);
        ASSERT_TRUE(PressButton(&window, wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetTargetFolder(), folder.Path().string());
    EXPECT_FALSE(dialog.IncludesScreenshots());
    EXPECT_EQ(TestInteraction().pathRequests.size(), 1u);
}

using HtmlCommandUiTest = MainFrameTest;

// No picture factory is installed, so pages are written without view pictures. The recorder
// accepts the proposed folder, which gives two dialogs: the generator, then the success message.
// The pages must then be in the user's HTML folder, and the project's HTML path must point there.
TEST_F(HtmlCommandUiTest, TheGenerateMenuDocumentsTheOpenProjectIntoTheUsersFolder) {
    InstallHtmlDocumentation(MakeHtmlGeneratorWindow, nullptr);
    CMainFrameUi* window = Start({"-p", std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml"});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowAndActivate(window));
    EXPECT_TRUE(window->GetMainFrame().GetCommandState(command::kGenerateHtml).enabled);
    // Emptying the recorder here means the count of two covers only the dialogs raised by this
    // command.
    dialogs_.Clear();

    // The recorder answers the dialog with OK as it proposes the user's folder.
    ASSERT_TRUE(ChooseMenuItem(window, CommandToWindowId(command::kGenerateHtml)));
    ASSERT_TRUE(WaitUntil([&] { return dialogs_.Shown().size() == 2; }));
    EXPECT_EQ(dialogs_.Shown()[0].title, "HTML Generator");
    EXPECT_EQ(dialogs_.Shown()[1].title, "HTML Export");
    EXPECT_EQ(dialogs_.Shown()[1].message, "HTML Generation successful! [I0004]");
    const std::filesystem::path html = GetUserFolders().html;
    for (const char* page : {"KAVRO_Title.htm", "KAVRO_Metacond.htm", "Logo.png"})
        EXPECT_TRUE(std::filesystem::exists(html / page)) << page;
    EXPECT_EQ(window->GetMainFrame().Root().GetHtmlPath(), html.string());

    // Clearing the shared command disables Generate HTML, as the next check shows, and keeps later
    // tests from running with this test's setup.
    HtmlDocumentationCommand() = nullptr;
    EXPECT_FALSE(window->GetMainFrame().GetCommandState(command::kGenerateHtml).enabled);
    window->GetMainFrame().Root().SetModified(0);
    window->Close();
    // Waits until every top-level window is gone, so the next test starts with none left over.
    EXPECT_TRUE(WaitUntil([] { return wxTopLevelWindows.empty(); }));
}

// The sample with its generated test cases: every window, task and test case page shows the
// picture of its view, which outside readers accept. Views opened for a picture close again; a
// view the user had open stays, in its own mode.
TEST_F(HtmlCommandUiTest, TheSampleIsDocumentedWithThePicturesOfItsViews) {
    // The three view kinds are installed so the renderers can draw windows, task flows and test
    // cases.
    InstallDialogView();
    InstallTaskflowView();
    InstallTestCaseView();
    InstallHtmlDocumentation(MakeHtmlGeneratorWindow, [] {
        return std::make_unique<RenderedPictures>(
            RenderedPictures::Renderers{RenderWindowPng, RenderTaskFlowPng, RenderTestCasePng});
    });
    // The -g argument must leave the project with test cases; the assertion below depends on it.
    CMainFrameUi* window = Start({"-p", std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml", "-g"});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ShowAndActivate(window));
    CMainFrame& frame = window->GetMainFrame();
    ASSERT_FALSE(frame.Root().GetTestCases().empty());
    CWindowKav* start = frame.Root().GetStartWindow();
    ASSERT_NE(start, nullptr);
    // The start window is opened as the user's own view with display flags 0. At the end this
    // proves the picture run left that view open, in the same mode.
    auto* userView = dynamic_cast<CDialogViewUi*>(frame.ShowView(PaneKind::WindowView, start));
    ASSERT_NE(userView, nullptr);
    userView->GetLogic().SetDisplayFlags(0);
    dialogs_.Clear();

    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(ChooseMenuItem(window, CommandToWindowId(command::kGenerateHtml)));
    // The limit is five minutes because every object page draws a picture here.
    ASSERT_TRUE(WaitUntil([&] { return dialogs_.Shown().size() == 2; }, std::chrono::minutes(5)));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    std::cout << "The sample with pictures took " << took.count() << " ms\n";
    RecordProperty("milliseconds", static_cast<int>(took.count()));
    EXPECT_EQ(dialogs_.Shown()[1].message, "HTML Generation successful! [I0004]");

    const std::filesystem::path html = GetUserFolders().html;
    size_t objectPages = 0;
    // Every .htm file must pass the xmllint HTML check. Files not named KAVRO_… are object pages.
    // For example, 10 documented windows, 3 test cases and 4 tasks with a page must give 17 object
    // pages.
    for (const auto& entry : std::filesystem::directory_iterator(html)) {
        if (entry.path().extension() != ".htm") continue;
        EXPECT_TRUE(PassesReader("xmllint --html --noout", entry.path())) << entry.path();
        if (!entry.path().filename().string().starts_with("KAVRO_")) ++objectPages;
    }
    size_t expectedPages = CollectDocumentedWindows(frame.Root()).size() + frame.Root().GetTestCases().size();
    // A task adds a page only where HasTaskPage says so.
    for (const CTaskKav* task : frame.Root().GetTasks()) expectedPages += HasTaskPage(*task) ? 1 : 0;
    EXPECT_EQ(objectPages, expectedPages);
    const std::string reader = std::string(KAVRO_SOURCE_DIR) + "/tests/docs/readers/read_docs.py";
    EXPECT_TRUE(PassesReader("python3 '" + reader + "'", html));

    // Views opened only for pictures must close again, leaving just the user's view, the same
    // object, with its flags still 0.
    EXPECT_TRUE(WaitUntil([&] { return frame.GetViews().size() == 1; })) << frame.GetViews().size();
    EXPECT_EQ(frame.GetViews()[0], userView);
    EXPECT_EQ(userView->GetLogic().GetDisplayFlags(), 0);

    HtmlDocumentationCommand() = nullptr;
    frame.Root().SetModified(0);
    window->Close();
    EXPECT_TRUE(WaitUntil([] { return wxTopLevelWindows.empty(); }));
}

// A window taller than a picture may be (the view draws it 20,000 pixels high): its page says so
// in place of the picture, and the run ends by naming the picture and why, not as a success.
TEST_F(HtmlCommandUiTest, AWindowTallerThanAPictureIsNamedWhenTheRunEnds) {
    InstallDialogView();
    InstallHtmlDocumentation(MakeHtmlGeneratorWindow, [] {
        return std::make_unique<RenderedPictures>(
            RenderedPictures::Renderers{RenderWindowPng, RenderTaskFlowPng, RenderTestCasePng});
    });
    ScratchFolder scratch;
    // The project has a root task and two dialog windows. W_Tall reaches 20,000 pixels down, past
    // the picture limit; W_Small is 300 by 200 and must still get its picture.
    const std::string file = scratch.Write(
        "Tall.xml", ProjectFileText("p_tall", "Tall", ">",
                                    "<TASK ID=\"K_Root\" Name=\"Project Tall\"/>"
                                    "<WND ID=\"W_Tall\" Name=\"Tall\" Type=\"2\" Class=\"#32770\" Caption=\"Tall\" "
                                    "Method=\"C\" PosR=\"900\" PosB=\"20000\"/>"
                                    "<WND ID=\"W_Small\" Name=\"Small\" Type=\"2\" Class=\"#32770\" Caption=\"Small\" "
                                    "Method=\"C\" PosR=\"300\" PosB=\"200\"/>"));
    CMainFrameUi* window = Start({"-p", file});
    // On failure, the exit code shows why Start returned no window.
    ASSERT_NE(window, nullptr) << exitCode_;
    ASSERT_TRUE(ShowAndActivate(window));
    dialogs_.Clear();

    ASSERT_TRUE(ChooseMenuItem(window, CommandToWindowId(command::kGenerateHtml)));
    ASSERT_TRUE(WaitUntil([&] { return dialogs_.Shown().size() == 2; }));
    // The second dialog is the conversion error, in place of the success message.
    EXPECT_EQ(dialogs_.Shown()[1].title, "Image Conversion Error");
    EXPECT_EQ(dialogs_.Shown()[1].message,
              "Could not create image 'WND_Tall.png'! [W0875]\nScreenshot would have exceeded maximum size.");
    const std::filesystem::path html = GetUserFolders().html;
    // The tall window's page carries the reason where its picture would be, and no PNG file is
    // written for it.
    EXPECT_NE(ScratchFolder::Read(html / "WND_Tall.htm").find("Screenshot would have exceeded maximum size.<BR><BR>"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(html / "WND_Tall.png"));
    EXPECT_TRUE(std::filesystem::exists(html / "WND_Small.png"));

    HtmlDocumentationCommand() = nullptr;
    window->GetMainFrame().Root().SetModified(0);
    window->Close();
    EXPECT_TRUE(WaitUntil([] { return wxTopLevelWindows.empty(); }));
}

}  // namespace
