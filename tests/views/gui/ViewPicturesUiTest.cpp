// The documentation's pictures of the views in the main frame: a view that is not open opens
// for its picture and closes again; a window is drawn with its transitions and grandchildren,
// and a window view the user has open keeps its own mode and stays open.
#include <optional>
#include <string>

#include <wx/image.h>
#include <wx/mstream.h>

#include "model/ApplicationKav.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/WindowKav.h"
#include "shell/MainFrame.h"
#include "shell/wx/MainFrameUi.h"
#include "tests/support/gui/MainFrameTest.h"
#include "tests/views/gui/ReferencePictures.h"
#include "views/flow/TaskflowViewUi.h"
#include "views/pictures/ViewPicturesUi.h"
#include "views/testcase/TestCaseViewUi.h"
#include "views/window/DialogViewUi.h"

namespace {

const std::string kSample = std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml";
// The box of the message box "Error", which a transition of the dialog "Insurance" leads to, lies
// below the dialog's 330 x 250 view.
constexpr int kHeightWithTheErrorBox = 360;

wxImage Decode(const std::string& png) {
    wxMemoryInputStream stream(png.data(), png.size());
    return wxImage(stream, wxBITMAP_TYPE_PNG);
}

class ViewPicturesUiTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        InstallDialogView();
        InstallTaskflowView();
        InstallTestCaseView();
    }
    void TearDown() override {
        MainFrameTest::TearDown();
        for (PaneKind kind : {PaneKind::WindowView, PaneKind::TaskFlowView, PaneKind::TestCaseView})
            InstallViewFactory(kind, nullptr);
    }

    CMainFrame* StartOnSample() {
        window_ = Start({"-p", kSample});
        return window_ && ShowAndActivate(window_) ? &window_->GetMainFrame() : nullptr;
    }

    CMainFrameUi* window_ = nullptr;
};

}  // namespace

TEST_F(ViewPicturesUiTest, AViewThatIsNotOpenOpensForItsPictureAndClosesAgain) {
    CMainFrame* frame = StartOnSample();
    ASSERT_NE(frame, nullptr);
    CTestCase testCase(1, 0, nullptr, nullptr, nullptr, 0);
    const std::optional<std::string> testCasePicture = RenderTestCasePng(testCase);
    ASSERT_TRUE(testCasePicture.has_value());
    EXPECT_TRUE(Decode(*testCasePicture).IsOk());
    EXPECT_TRUE(frame->GetViews().empty());

    CTaskKav* task = frame->Root().FindTask("CalculatePremiums", false);
    ASSERT_NE(task, nullptr);
    const std::optional<std::string> flowPicture = RenderTaskFlowPng(*task);
    ASSERT_TRUE(flowPicture.has_value());
    EXPECT_TRUE(Decode(*flowPicture).IsOk());
    EXPECT_TRUE(frame->GetViews().empty());
}

TEST_F(ViewPicturesUiTest, AnOpenWindowViewDrawsWithTransitionsAndGoesBackToItsOwnMode) {
    CMainFrame* frame = StartOnSample();
    ASSERT_NE(frame, nullptr);
    CWindowKav* insurance = frame->Root().GetWindowList().FindByName("Insurance", nullptr);
    auto* view = dynamic_cast<CDialogViewUi*>(frame->ShowView(PaneKind::WindowView, insurance));
    ASSERT_NE(view, nullptr);
    DrainEvents();
    // The user shows neither transitions nor grandchildren.
    view->GetLogic().SetDisplayFlags(0);

    const std::optional<std::string> png = RenderWindowPng(*insurance);
    ASSERT_TRUE(png.has_value());
    const wxImage picture = Decode(*png);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_GE(picture.GetHeight(), kHeightWithTheErrorBox);
    EXPECT_EQ(view->GetLogic().GetDisplayFlags(), 0);
    EXPECT_EQ(frame->GetViews().size(), 1u);

    // Too large for a picture: none, and the view stays as the user had it.
    insurance->SetRect({0, 0, 16385, 250});
    view->GetLogic().RefreshWindow();
    EXPECT_FALSE(RenderWindowPng(*insurance).has_value());
    EXPECT_EQ(view->GetLogic().GetDisplayFlags(), 0);
    EXPECT_EQ(frame->GetViews().size(), 1u);
}

TEST_F(ViewPicturesUiTest, TheDocumentationsPicturesKeepTheirBytes) {
    CMainFrame* frame = StartOnSample();
    ASSERT_NE(frame, nullptr);
    CWindowKav* insurance = frame->Root().GetWindowList().FindByName("Insurance", nullptr);
    CTaskKav* task = frame->Root().FindTask("CalculatePremiums", false);
    ASSERT_TRUE(insurance && task);
    const std::optional<std::string> window = RenderWindowPng(*insurance);
    ASSERT_TRUE(window.has_value());
    ExpectBytesMatchReference(*window, "WND_Insurance");
    const std::optional<std::string> flow = RenderTaskFlowPng(*task);
    ASSERT_TRUE(flow.has_value());
    ExpectBytesMatchReference(*flow, "TASK_CalculatePremiums");

    CTestCase testCase(1, 0, nullptr, nullptr, nullptr, 0);
    for (const char* name : {"Enter the client's name", "CalculatePremiumForTheClient", "Save & Close"})
        testCase.GetSteps().Add(
            new CTestStep(name, "", "", "", "", "", nullptr, nullptr, 0, 0, "", nullptr, nullptr, nullptr, ""));
    const std::optional<std::string> steps = RenderTestCasePng(testCase);
    ASSERT_TRUE(steps.has_value());
    ExpectBytesMatchReference(*steps, "TC_ThreeSteps");
}

// Without a main frame nothing draws the picture.
TEST_F(ViewPicturesUiTest, WithoutAMainFrameThereAreNoBytes) {
    CTestCase testCase(1, 0, nullptr, nullptr, nullptr, 0);
    const std::optional<std::string> png = RenderTestCasePng(testCase);
    ASSERT_TRUE(png.has_value());
    EXPECT_TRUE(png->empty());
}
