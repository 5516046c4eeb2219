// The buttons of the main frame's tool bars and window palette show their pictures, drawn at the
// toolkit's tool bar size, and keep their tool tips; the screenshot is for a person to look at.
#include <string>
#include <vector>

#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/tglbtn.h>

#include "platform/Registry.h"
#include "shell/CommandIds.h"
#include "shell/FrameBars.h"
#include "shell/wx/MainFrameUi.h"
#include "shell/wx/WindowPaletteUi.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/gui/MainFrameTest.h"

namespace {

const std::string kSample = std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml";

using ToolBarIconsUiTest = MainFrameTest;

// A picture, not a tile: some of its pixels drawn and some left clear. A file the toolkit cannot
// read, or shapes it does not know, leave it clear; the tile of a missing picture fills it.
void ExpectAPicture(const wxBitmap& bitmap) {
    ASSERT_TRUE(bitmap.IsOk());
    const wxSize size = wxArtProvider::GetSizeHint(wxART_TOOLBAR);
    EXPECT_TRUE(bitmap.GetSize() == size) << bitmap.GetWidth() << " wide, not " << size.x;
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha()) << "a tile";
    int drawn = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y) > 128) ++drawn;
    EXPECT_GT(drawn, 8) << "nothing drawn";
    EXPECT_LT(drawn, image.GetWidth() * image.GetHeight()) << "a tile";
}

// What the toolkit logs while it lives, which a program shows its user in a message box.
class LoggedMessages : public wxLog {
public:
    LoggedMessages() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LoggedMessages() override { wxLog::SetActiveTarget(previous_); }
    const std::vector<std::string>& Texts() const { return texts_; }

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        if (level <= wxLOG_Message) texts_.push_back(text.utf8_string());
    }

private:
    wxLog* previous_;
    std::vector<std::string> texts_;
};

template <std::size_t N>
void ExpectPicturesAndTips(wxAuiToolBar* tools, const BarButton (&buttons)[N]) {
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(tools->GetToolCount(), static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) {
        const BarButton& button = buttons[i];
        if (!button.command) continue;
        SCOPED_TRACE(button.name);
        const int id = CommandToWindowId(button.command);
        const wxAuiToolBarItem* tool = tools->FindToolByIndex(static_cast<int>(i));
        EXPECT_EQ(tool->GetId(), id);
        EXPECT_EQ(tools->GetToolShortHelp(id), button.name);
        ExpectAPicture(tool->GetBitmapBundle().GetBitmapFor(tools));
    }
}

}  // namespace

TEST_F(ToolBarIconsUiTest, EveryButtonShowsItsPictureAndKeepsItsToolTip) {
    CMainFrameUi* window = Start({"-p", kSample});
    ASSERT_NE(window, nullptr);
    window->ShowBar(FrameBar::WindowPalette, true);
    ASSERT_TRUE(ShowAndActivate(window));
    const auto bar = [window](FrameBar pane) {
        return dynamic_cast<wxAuiToolBar*>(window->GetAuiManager().GetPane(CMainFrameUi::PaneName(pane)).window);
    };
    ExpectPicturesAndTips(bar(FrameBar::General), kGeneralBarButtons);
    ExpectPicturesAndTips(bar(FrameBar::Editors), kEditorsBarButtons);
    ExpectPicturesAndTips(bar(FrameBar::Drawing), kDrawingBarButtons);
    for (const PaletteButton& button : kPaletteButtons) {
        SCOPED_TRACE(button.name);
        auto* toggle = FindControl<wxBitmapToggleButton>(window, CommandToWindowId(button.command));
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->GetToolTipText(), button.name);
        ExpectAPicture(toggle->GetBitmapLabel());
    }
    EXPECT_TRUE(SaveScreenshot(window, "tool_bar_icons"));
}

// A damaged installation: a drawing that is no SVG and one that is missing give the tile of the
// button's initials, and no message.
TEST_F(ToolBarIconsUiTest, ADamagedOrMissingDrawingGivesTheTileWithoutAMessage) {
    const ScratchFolder installation;
    installation.Write("icons/select.svg", "no drawing");
    ASSERT_EQ(WriteRegistryString(SettingsHive::LocalMachine, std::string(kProductKey), "InstallationDir",
                                  installation.Path().string(), kRegistryText),
              1);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Palette");
    const LoggedMessages logged;
    new WindowPaletteUi(frame);
    frame->Show();
    DrainEvents();
    for (int command : {command::kSelectTool, 32860}) {
        auto* toggle = FindControl<wxBitmapToggleButton>(frame, CommandToWindowId(command));
        ASSERT_NE(toggle, nullptr);
        const wxBitmap tile = toggle->GetBitmapLabel();
        ASSERT_TRUE(tile.IsOk()) << command;
        EXPECT_FALSE(tile.ConvertToImage().HasAlpha()) << command;
    }
    EXPECT_TRUE(logged.Texts().empty()) << logged.Texts()[0];
}
