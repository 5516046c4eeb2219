// Saving VORNAK's project after VORNAK went away: the project's main file carries only the
// project's name, which is no place the user chose, so Save asks where the file goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "model/FileKav.h"
#include "shell/CommandIds.h"
#include "tests/support/ScratchFolder.h"

using VornakFrameSaveTest = FrameExchangeTest;

TEST_F(VornakFrameSaveTest, SaveAfterTheConnectionWentAsksWhereTheProjectGoes) {
    Send(TestStructure());
    Send(ProjectData());
    Send("<CMD_SHOW_TASK TaskID=\"R1\"/>");
    const std::string unplaced = frame.Root().GetMainFile()->GetFullPath();
    ASSERT_FALSE(std::filesystem::path(unplaced).has_parent_path()) << unplaced;

    // The user sends the project; VORNAK goes before it answers.
    TestInteraction().answers = {MessageAnswer::Yes};
    frame.OnCommand(command::kSaveProject);
    const std::optional<std::string> sent = peer.ReadMessage();
    ASSERT_TRUE(sent && sent->find("<CMD_DATA_KAVRO>") != std::string::npos);
    peer.CloseConnection();
    Deliver();
    Deliver();
    ASSERT_TRUE(frame.GetVornakLink() && frame.GetVornakLink()->IsConnectionLost());
    TestInteraction().messages.clear();

    ScratchFolder folder;
    const std::filesystem::path chosen = folder.Path() / "chosen.xml";
    TestInteraction().paths = {chosen.string()};
    frame.OnCommand(command::kSaveProject);
    // Nothing was written where the program happens to run.
    const bool stray = std::filesystem::exists(unplaced);
    std::filesystem::remove(unplaced);
    EXPECT_FALSE(stray);
    ASSERT_EQ(TestInteraction().pathRequests.size(), 1u);
    EXPECT_EQ(std::filesystem::path(TestInteraction().pathRequests[0].initialPath).filename(), "Project_Release.xml");
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_EQ(frame.Root().GetMainFile()->GetFullPath(), chosen.string());
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});
}
