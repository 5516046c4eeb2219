// Closing the program after choosing to send: the close ends once VORNAK's side has taken the
// project and the exit whole, under a progress window while it waits; a connection that fails
// or stalls on the way, and the window's Stop, keep the program open and offer the project a
// file.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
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

    // VORNAK mode on VORNAK's project, to which the user gave a long description.
    void StartWorking(std::size_t description = kLargeText) {
        Send(TestStructure());
        Send(ProjectData());
        Send("<CMD_SHOW_TASK TaskID=\"uc\"/>");
        frame.Root().SetDescription(std::string(description, 'x'));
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
    EXPECT_FALSE(window.sendProgressOpen);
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
    // The user saw how far the sending had come in the progress window, which has gone again.
    EXPECT_FALSE(window.sendProgressTexts.empty());
    for (const std::string& text : window.sendProgressTexts)
        EXPECT_TRUE(text.starts_with("Sending to VORNAK Test Manager: ") && text.ends_with(" KB")) << text;
    EXPECT_FALSE(window.sendProgressOpen);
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

// VORNAK reads 2 MiB of a project of 3 and stops; the system would take all of it from the tool.
class VornakFrameSlowPeerCloseTest : public VornakFrameCloseTest {
protected:
    static constexpr std::size_t kProjectText = 3u << 20;
    static constexpr std::size_t kRead = 2u << 20;

    VornakFrameSlowPeerCloseTest() { options.sendBuffer = 2 << 20; }

    // VORNAK takes the start of the project and 2 MiB more, then says so.
    void ReadTwoMiB() {
        EXPECT_TRUE(peer.ReadThrough("<CMD_DATA_KAVRO>"));
        EXPECT_TRUE(peer.Skip(kRead));
        vornakStopped = true;
    }
    // The user answers Yes to close, to send, and to saving the project after the loss (and OK
    // to the error that tells why, when one does).
    std::filesystem::path AnswerToSaveAfterTheLoss(bool errorShown = true) {
        TestInteraction().answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        if (errorShown) TestInteraction().answers.push_back(MessageAnswer::Ok);
        TestInteraction().answers.push_back(MessageAnswer::Yes);
        TestInteraction().paths = {(folder.Path() / "kept.xml").string()};
        return folder.Path() / "kept.xml";
    }
    // The program stayed with the project, which the user saved to the file after the loss.
    void ExpectKeptAndSaved(const std::filesystem::path& chosen) {
        EXPECT_FALSE(frame.IsClosed());
        EXPECT_FALSE(window.sendProgressOpen);
        DeliverAll();
        const std::vector<std::string> texts = TestInteraction().Texts();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts.front(), kCloseQuestion);
        EXPECT_EQ(texts[1], kSendQuestion);
        EXPECT_EQ(texts.back(), kSaveAfterLoss);
        EXPECT_TRUE(frame.GetVornakLink()->IsConnectionLost());
        ASSERT_TRUE(frame.IsProjectOpen());
        EXPECT_FALSE(frame.Root().IsModified());
        EXPECT_GT(std::filesystem::file_size(chosen), kProjectText);
    }

    ScratchFolder folder;
    std::atomic<bool> vornakStopped{false};
};

TEST_F(VornakFrameSlowPeerCloseTest, StopEndsTheWaitKeepsTheProgramAndOffersAFileHavingCountedWhatVornakTook) {
    StartWorking(kProjectText);
    const std::filesystem::path chosen = AnswerToSaveAfterTheLoss(false);
    std::thread vornak([this] { ReadTwoMiB(); });
    window.inSendProgress = [this](CSendProgressDlg& dialog) {
        if (vornakStopped) dialog.OnStop();
    };
    EXPECT_FALSE(frame.OnClose());
    vornak.join();
    // Stop says no more than that the connection is gone.
    EXPECT_EQ(TestInteraction().Texts().size(), 2u);
    ExpectKeptAndSaved(chosen);
    EXPECT_EQ(TestInteraction().Texts().size(), 3u);
    // The MiB that VORNAK never read, and more, counts as not taken, though the system took it.
    ASSERT_FALSE(window.sendProgressTexts.empty());
    for (const std::string& text : window.sendProgressTexts) {
        int taken = 0;
        int total = 0;
        ASSERT_EQ(std::sscanf(text.c_str(), "Sending to VORNAK Test Manager: %d of %d KB", &taken, &total), 2) << text;
        // Before the worker has counted, nothing shows as taken.
        if (total > 0) EXPECT_LT(taken + 768, total) << text;
        else EXPECT_EQ(taken, 0) << text;
    }
}

TEST_F(VornakFrameSlowPeerCloseTest, APeerThatResetsBeforeTakingEverythingKeepsTheProgramAndOffersAFile) {
    StartWorking(kProjectText);
    const std::filesystem::path chosen = AnswerToSaveAfterTheLoss();
    std::mutex mutex;
    std::condition_variable changed;
    bool waitShown = false;
    const auto showWait = [&] {
        {
            std::lock_guard lock(mutex);
            waitShown = true;
        }
        changed.notify_all();
    };
    // VORNAK resets once the tool waits for it.
    std::thread vornak([&] {
        ReadTwoMiB();
        std::unique_lock lock(mutex);
        changed.wait_for(lock, kPatience, [&] { return waitShown; });
        peer.CloseConnection(true);
    });
    window.inSendProgress = [&](CSendProgressDlg&) { showWait(); };
    const bool closed = frame.OnClose();
    showWait();
    vornak.join();
    EXPECT_FALSE(closed);
    ExpectKeptAndSaved(chosen);
}

class VornakFrameUnacknowledgedCloseTest : public VornakFrameSlowPeerCloseTest {
protected:
    VornakFrameUnacknowledgedCloseTest() { options.answerTimeout = 1000ms; }
};

TEST_F(VornakFrameUnacknowledgedCloseTest, AWaitWhoseAcknowledgementStallsKeepsTheProgramAndOffersAFile) {
    StartWorking(kProjectText);
    const std::filesystem::path chosen = AnswerToSaveAfterTheLoss();
    std::thread vornak([this] { ReadTwoMiB(); });
    EXPECT_FALSE(frame.OnClose());
    vornak.join();
    ExpectKeptAndSaved(chosen);
    EXPECT_EQ(TestInteraction().Texts().size(), 4u) << "an error tells why";
}
