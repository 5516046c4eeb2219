// Closing the program after choosing to send: the close ends once the project and the exit have
// been written to VORNAK whole; a connection that fails or stalls on the way keeps the program
// open and offers the project a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ExchangeFixture.h"
#include "FrameExchangeFixture.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A project of a MiB and more; VORNAK's end and the tool's hold far less unread between them.
constexpr std::size_t kLargeText = 1u << 20;
constexpr int kSmallBuffer = 32 << 10;

class VornakFrameCloseTest : public FrameExchangeTest {
protected:
    VornakFrameCloseTest() {
        peer.LimitReceiveBuffer(kSmallBuffer);
        options.sendBuffer = kSmallBuffer;
    }

    // VORNAK mode on VORNAK's project, to which the user gave a description of a MiB.
    void StartWorking() {
        Send(TestStructure());
        Send(ProjectData());
        Send("<CMD_SHOW_TASK TaskID=\"uc\"/>");
        frame.Root().SetDescription(std::string(kLargeText, 'x'));
        frame.SetModified("Edit Project Properties");
        TestInteraction().messages.clear();
    }
    // The user closes and chooses to send; VORNAK's side of the connection fails meanwhile. The
    // program stays, tells why and saves the project to the file the user chooses.
    void CloseWhileTheConnectionFails(const std::function<void()>& vornakFails);
};

void VornakFrameCloseTest::CloseWhileTheConnectionFails(const std::function<void()>& vornakFails) {
    StartWorking();
    ScratchFolder folder;
    const std::filesystem::path chosen = folder.Path() / "kept.xml";
    TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok, MessageAnswer::Yes};
    TestInteraction().paths = {chosen.string()};
    std::thread vornak(vornakFails);
    EXPECT_FALSE(frame.OnClose());
    vornak.join();
    EXPECT_FALSE(frame.IsClosed());
    EXPECT_FALSE(window.waitCursor);
    DeliverAll();
    EXPECT_EQ(TestInteraction().Texts(), (std::vector<std::string>{kCloseQuestion, kSendQuestion, kCannotSendText, kSaveAfterLoss}));
    EXPECT_TRUE(frame.GetVornakLink()->IsConnectionLost());
    ASSERT_TRUE(frame.IsProjectOpen());
    EXPECT_FALSE(frame.Root().IsModified());
    EXPECT_GT(std::filesystem::file_size(chosen), kLargeText);
}

}  // namespace

TEST_F(VornakFrameCloseTest, ClosingWithSendEndsOnceTheWholeProjectAndTheExitAreWritten) {
    StartWorking();
    TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    bool projectArrived = false;
    bool exitArrived = false;
    // VORNAK reads four MiB a second once the project comes.
    std::thread vornak([&] {
        projectArrived = peer.ReadThrough("<CMD_DATA_KAVRO>") && peer.SkipThrough("</CMD_DATA_KAVRO>", 4u << 20);
        exitArrived = peer.ReadThrough("<CMD_EXIT/>").has_value();
    });
    const bool closed = frame.OnClose();
    vornak.join();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(projectArrived);
    EXPECT_TRUE(exitArrived);
    EXPECT_EQ(TestInteraction().Texts(), (std::vector<std::string>{kCloseQuestion, kSendQuestion}));
    // The user saw how far the sending had come, under the wait cursor, which has gone again.
    const auto progress = std::find_if(window.statuses.begin(), window.statuses.end(), [](const std::string& text) {
        return text.starts_with("Sending to VORNAK Test Manager: ") && text.ends_with(" KB");
    });
    EXPECT_NE(progress, window.statuses.end()) << ::testing::PrintToString(window.statuses);
    EXPECT_FALSE(window.waitCursor);
}

TEST_F(VornakFrameCloseTest, AConnectionResetWhileTheProjectGoesOutKeepsTheProgramAndOffersAFile) {
    CloseWhileTheConnectionFails([this] {
        peer.ReadThrough("<CMD_DATA_KAVRO>");
        peer.CloseConnection(true);
    });
}

// VORNAK stops reading: the write makes no progress for the socket's write time-out.
class VornakFrameStalledCloseTest : public VornakFrameCloseTest {
protected:
    VornakFrameStalledCloseTest() { options.answerTimeout = 1000ms; }
};

TEST_F(VornakFrameStalledCloseTest, AWriteThatStallsWhileTheProjectGoesOutKeepsTheProgramAndOffersAFile) {
    CloseWhileTheConnectionFails([] {});
}
