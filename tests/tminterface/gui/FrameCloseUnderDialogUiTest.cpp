// The window program's main frame closes while Generate Test Cases is open: by VORNAK's exit
// after the user dropped the unsent work, and by the user's own close. The dialog ends as Cancel
// and the frame goes only once the dialog's loop has returned (the sanitizers see a window used
// after the close destroyed it). VORNAK's next project waits for the dialog the same way (the
// sanitizers see the project generated on after it was freed).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <wx/weakref.h>

#include "../ExchangeFixture.h"
#include "editors/FrameEditorsUi.h"
#include "model/ApplicationKav.h"
#include "tests/support/ProjectBuilder.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/wx/MainFrameUi.h"
#include "tests/support/gui/MainFrameTest.h"

namespace {

const std::string kSample = std::string(KAVRO_SOURCE_DIR) + "/examples/insurance/Insurance.xml";
const std::string kGenerationTitle = "Test Case Generation - Project";

class FrameCloseUnderDialogUiTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        InstallFrameEditors();
    }

    // The boxes are answered as scripted, without loops of their own.
    ScriptedInteraction& ScriptBoxes() {
        auto scripted = std::make_unique<ScriptedInteraction>();
        ScriptedInteraction& boxes = *scripted;
        InstallInteraction(std::move(scripted));
        return boxes;
    }

    // The frame's command as its menu gives it, once the menu shows it enabled.
    static bool Choose(CMainFrameUi& window, int command) {
        window.DoMenuUpdates();
        return ChooseMenuItem(&window, CommandToWindowId(command));
    }

    // Generate Test Cases opens; inside its loop the close comes, and the dialog must end as
    // Cancel with the frame still there. After the loop has returned the frame goes.
    void CloseWhileGenerationIsOpen(CMainFrameUi& window, const std::function<void()>& close) {
        wxWeakRef<CMainFrameUi> frame(&window);
        bool endedAsCancel = false;
        dialogs_.Drive(kGenerationTitle, [&](wxDialog& dialog) {
            close();
            ASSERT_TRUE(WaitUntil([&] { return !dialog.IsModal(); }));
            endedAsCancel = dialog.GetReturnCode() == wxID_CANCEL;
            EXPECT_NE(frame.get(), nullptr) << "the frame went under the dialog";
        });
        ASSERT_TRUE(Choose(window, command::kGenerateTestCases));
        EXPECT_TRUE(endedAsCancel);
        EXPECT_TRUE(WaitUntil([&] { return frame.get() == nullptr; }));
    }
};

// VORNAK with the project on the loopback; the tool's answers are read while the frame handles
// VORNAK's messages from its event loop.
class VornakCloseUnderDialogUiTest : public FrameCloseUnderDialogUiTest {
protected:
    CMainFrameUi* Connect() {
        CMainFrameUi* window = Start({"-quvornak", "-port", std::to_string(peer.Port())});
        EXPECT_NE(window, nullptr) << exitCode_;
        if (!window) return nullptr;
        EXPECT_TRUE(peer.Accept());
        EXPECT_EQ(peer.ReadMessage(), OwnMessage("<CMD_OK/>"));
        EXPECT_EQ(peer.ReadMessage(), OwnMessage("<CMD_REQUEST_DATA/>"));
        return window;
    }
    // What the tool sends next, pings answered; nothing when nothing came while the events ran.
    std::optional<std::string> NextSent() {
        std::optional<std::string> sent;
        WaitUntil([&] {
            while (std::optional<std::string> message = peer.ReadMessage(std::chrono::milliseconds(10))) {
                if (message->find("<CMD_PING/>") != std::string::npos) continue;
                sent = message;
                return true;
            }
            return false;
        });
        return sent;
    }
    std::optional<std::string> Vornak(const std::string& commandElement) {
        EXPECT_TRUE(peer.Write(VornakMessage(commandElement)));
        return NextSent();
    }

    LoopbackPeer peer;
};

}  // namespace

TEST_F(VornakCloseUnderDialogUiTest, VornaksExitAfterTheUserDroppedTheWorkWaitsForTheOpenDialog) {
    CMainFrameUi* window = Connect();
    ASSERT_NE(window, nullptr);
    CMainFrame& frame = window->GetMainFrame();
    ScriptedInteraction& boxes = ScriptBoxes();
    for (const std::string& element : {TestStructure(), ProjectData(), std::string("<CMD_SHOW_TASK TaskID=\"uc\"/>")})
        ASSERT_EQ(Vornak(element), OwnMessage("<CMD_OK/>"));
    ASSERT_TRUE(frame.IsProjectOpen());
    // The user sends the project; VORNAK takes it, the changed tasks and the test structure.
    boxes.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(Choose(*window, command::kSaveProject));
    ASSERT_NE(NextSent().value_or("").find("<CMD_DATA_KAVRO>"), std::string::npos);
    ASSERT_NE(Vornak("<CMD_OK/>").value_or("").find("<CMD_CHANGED_TASKLIST"), std::string::npos);
    ASSERT_NE(Vornak("<CMD_OK/>").value_or("").find("<CMD_DATA_TS"), std::string::npos);
    ASSERT_TRUE(peer.Write(VornakMessage("<CMD_OK/>")));
    ASSERT_TRUE(WaitUntil([&] { return frame.GetVornakLink()->GetState() == 3; }));
    // A change after the send.
    frame.Root().SetDescription("Changed");
    frame.SetModified("Edit Project Properties");

    boxes.messages.clear();
    boxes.answers = {MessageAnswer::No};
    CloseWhileGenerationIsOpen(*window, [&] { ASSERT_TRUE(peer.Write(VornakMessage("<CMD_EXIT/>"))); });
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{kCloseQuestion});
    EXPECT_EQ(NextSent(), OwnMessage("<CMD_OK/>"));
}

// Before VORNAK mode VORNAK sends another project while Generate Test Cases is open: the dialog
// ends as Cancel, and the project takes the place of the one it shows once its loop has returned.
TEST_F(VornakCloseUnderDialogUiTest, VornaksNextProjectWaitsUntilTheOpenDialogHasEndedAsCancel) {
    CMainFrameUi* window = Connect();
    ASSERT_NE(window, nullptr);
    CMainFrame& frame = window->GetMainFrame();
    for (const std::string& element : {TestStructure(), ProjectData()}) ASSERT_EQ(Vornak(element), OwnMessage("<CMD_OK/>"));
    ASSERT_TRUE(frame.IsProjectOpen());
    const std::string second =
        ProjectData([](TestProject& project, CTaskKav*) { project.App().SetDescription("Second"); });
    const auto description = [&frame] { return frame.Root().GetDescription(); };

    // Should the generation run, it runs to its end.
    dialogs_.Drive(
        "Test Case Generation Status", [](wxDialog& status) { PressButton(&status, wxID_OK); },
        [](wxDialog& status) {
            const wxWindow* ok = wxWindow::FindWindowById(wxID_OK, &status);
            return ok && ok->IsEnabled();
        });
    bool endedAsCancel = false;
    dialogs_.Drive(kGenerationTitle, [&](wxDialog& dialog) {
        EXPECT_EQ(Vornak(second), OwnMessage("<CMD_OK/>"));
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsModal(); }, std::chrono::seconds(5)));
        EXPECT_EQ(description(), "") << "the project was replaced under the dialog";
        endedAsCancel = dialog.GetReturnCode() == wxID_CANCEL;
        // The user's OK, as long as the dialog is open.
        if (dialog.IsModal()) PressButton(&dialog, wxID_OK);
    });
    ASSERT_TRUE(Choose(*window, command::kGenerateTestCases));
    EXPECT_TRUE(endedAsCancel);
    EXPECT_TRUE(WaitUntil([&] { return description() == "Second"; }));
    EXPECT_TRUE(frame.Root().GetTestCases().empty());
    EXPECT_EQ(Vornak("<CMD_SHOW_TASK TaskID=\"uc\"/>"), OwnMessage("<CMD_OK/>"));
    EXPECT_TRUE(WaitUntil([&] { return frame.GetVornakLink()->GetState() == 1; }));
    // Nothing showed but the dialog: no generation, no box.
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown().front().title, kGenerationTitle + " Release");
}

TEST_F(FrameCloseUnderDialogUiTest, TheUsersCloseWaitsForTheOpenDialog) {
    CMainFrameUi* window = Start({"-p", kSample});
    ASSERT_NE(window, nullptr) << exitCode_;
    ScriptedInteraction& boxes = ScriptBoxes();
    CloseWhileGenerationIsOpen(*window, [window] { window->Close(); });
    EXPECT_TRUE(boxes.Texts().empty());
}
