// The socket driven directly on the test's thread, its timers by the times the test hands it:
// the keep-alive ping, the answer time-out, refused commands and a peer that has gone.
#include <poll.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <utility>

#include "InterfaceFixture.h"
#include "platform/MessageBuffer.h"
#include "tminterface/VornakCommands.h"
#include "tminterface/VornakSocket.h"

namespace {

using TimePoint = CVornakSocket::TimePoint;

class SocketTest : public ::testing::Test {
protected:
    // Connects with the intervals given and takes the first two commands at the peer; start is
    // the socket's time of connecting.
    void Connect(std::chrono::milliseconds pingInterval, std::chrono::milliseconds answerTimeout) {
        socket = std::make_unique<CVornakSocket>(peer.Port(), "4711", posts, TestOptions(pingInterval, answerTimeout),
                                                 InterfaceLog("VornakSocket.txt", kVornakLogOff));
        ASSERT_EQ(socket->Connect([](int descriptor) {
            pollfd writable{descriptor, POLLOUT, 0};
            return ::poll(&writable, 1, static_cast<int>(kPatience.count())) == 1;
        }),
                  kConnected);
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(peer.ReadMessage());
        ASSERT_TRUE(peer.ReadMessage());
        ASSERT_EQ(Posts(), std::vector<std::string>{"state 8"});
        start = *socket->NextDeadline() - pingInterval;
    }

    // Lets the socket read what has arrived, as the worker's loop does when the socket is readable.
    void Receive(TimePoint now) {
        pollfd readable{socket->GetDescriptor(), socket->GetPollEvents(), 0};
        ASSERT_EQ(::poll(&readable, 1, static_cast<int>(kPatience.count())), 1);
        socket->OnReady(readable.revents, now);
    }

    std::vector<std::string> Posts() {
        std::vector<std::string> described;
        while (const std::optional<VornakPost> post = posts.Take()) described.push_back(Describe(*post));
        return described;
    }

    LoopbackPeer peer;
    VornakPostQueue posts;
    std::unique_ptr<CVornakSocket> socket;
    TimePoint start;
};

const std::string kPingAnswer = BuildPingAnswer("4711");

}  // namespace

TEST_F(SocketTest, SilenceSendsAPingAndTheUnansweredRequestLosesTheConnection) {
    Connect(1000ms, 5000ms);
    // CMD_REQUEST_DATA went out at start: its answer is awaited until start + 5 s.
    socket->OnTimers(start + 1000ms);
    EXPECT_EQ(peer.ReadMessage(), BuildCommandMessage(kCmdPing, "4711", ""));
    socket->OnTimers(start + 4999ms);
    EXPECT_EQ(Posts(), std::vector<std::string>{});
    socket->OnTimers(start + 5001ms);
    EXPECT_EQ(Posts(), (std::vector<std::string>{"error 41108 code 0", "lost"}));
    // Lost: the timers are dead, sends are refused and the tool's end is closed.
    EXPECT_EQ(socket->NextDeadline(), std::nullopt);
    EXPECT_EQ(socket->SendCommand(kCmdOk), 0);
    EXPECT_EQ(socket->GetDescriptor(), -1);
    EXPECT_TRUE(peer.WaitForClose(5000ms));
    EXPECT_EQ(Posts(), std::vector<std::string>{});
}

TEST_F(SocketTest, AnArrivalThatIsOnlyAPingIsAnsweredAndStopsTheAnswerTimeOut) {
    Connect(1000ms, 5000ms);
    ASSERT_TRUE(peer.Write(VornakMessage("<CMD_PING/>")));
    Receive(start + 600ms);
    EXPECT_EQ(peer.ReadThrough("</VORNAK_KAVRO_INTERFACE>"), kPingAnswer);
    EXPECT_FALSE(socket->IsAnswerTimerRunning());
    // The arrival also put the next ping off by an interval.
    EXPECT_EQ(socket->NextDeadline(), start + 1600ms);
    socket->OnTimers(start + 1000ms);
    socket->OnTimers(start + 5001ms);
    EXPECT_EQ(Posts(), std::vector<std::string>{});
    // The ping that went out at 5001 awaits its answer.
    EXPECT_EQ(peer.ReadMessage(), BuildCommandMessage(kCmdPing, "4711", ""));
    EXPECT_TRUE(socket->IsAnswerTimerRunning());
}

// The time is the socket's own, handed to it as the worker's loop would: a minute of one byte
// every 2.5 s against a ping interval of 10 s.
TEST_F(SocketTest, APeerThatKeepsSendingGetsNoPingUntilItFallsSilent) {
    Connect(10000ms, 300000ms);
    const std::string message = VornakMessage("<CMD_OK/>");
    TimePoint now = start;
    for (int sent = 0; sent < 25; ++sent) {
        now = start + sent * 2500ms;
        socket->OnTimers(now);
        ASSERT_TRUE(peer.Write(message.substr(static_cast<std::size_t>(sent), 1)));
        Receive(now);
        socket->OnTimers(now);
    }
    EXPECT_EQ(peer.ReadMessage(200ms), std::nullopt);
    // Silence from the last byte on: the ping goes out one interval later.
    EXPECT_EQ(socket->NextDeadline(), now + 10000ms);
    socket->OnTimers(now + 9999ms);
    EXPECT_EQ(peer.ReadMessage(200ms), std::nullopt);
    socket->OnTimers(now + 10000ms);
    EXPECT_EQ(peer.ReadMessage(), BuildCommandMessage(kCmdPing, "4711", ""));
    EXPECT_EQ(Posts(), std::vector<std::string>{});
}

TEST_F(SocketTest, KilledTimersStayKilledWhateverArrives) {
    Connect(1000ms, 5000ms);
    socket->KillPingTimer();
    socket->KillAnswerTimer();
    ASSERT_TRUE(peer.Write(VornakMessage("<CMD_OK/>")));
    Receive(start + 500ms);
    EXPECT_EQ(socket->NextDeadline(), std::nullopt);
    EXPECT_EQ(Posts(), std::vector<std::string>{"message " + VornakMessage("<CMD_OK/>")});
}

TEST_F(SocketTest, ANumberTheToolDoesNotSendWritesNothingAndIsReported) {
    Connect(10000ms, 300000ms);
    EXPECT_EQ(socket->SendCommand(8), 0);
    EXPECT_EQ(Posts(), std::vector<std::string>{"error 45076 code 0"});
    EXPECT_EQ(FormatMessageId(45076), "KAVRO unable to send Command: Unknown Command! [W1076]");
    // What the peer reads next is the next command sent.
    EXPECT_EQ(socket->SendCommand(kCmdOk), 1);
    EXPECT_EQ(peer.ReadMessage(), BuildCommandMessage(kCmdOk, "4711", ""));
}

TEST_F(SocketTest, WritingToAPeerThatHasGoneLosesTheConnectionWithoutASignal) {
    Connect(10000ms, 300000ms);
    peer.CloseConnection();
    // The first writes still reach the system; once the peer's end has refused them, writing
    // fails (and would raise SIGPIPE, ending this test, were it not suppressed).
    int sent = 0;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (socket->SendCommand(kCmdOk) == 1 && std::chrono::steady_clock::now() < deadline) ++sent;
    EXPECT_GE(sent, 1);
    EXPECT_EQ(Posts(), (std::vector<std::string>{"error 41107 code 0", "lost"}));
}

// VORNAK pings without ever reading the answers: the tool stops reading while its answers wait,
// so what waits stays small, and the write time-out ends the connection.
TEST_F(SocketTest, APeerThatNeverReadsCannotDriveMemoryUp) {
    Connect(60000ms, 5000ms);
    std::string pings;
    while (pings.size() < (50u << 20)) pings += VornakMessage("<CMD_PING/>");
    std::thread writer([this, &pings] { peer.Write(pings); });
    // The socket is driven until it waits for nothing it can do: the peer does not read, and
    // reading has paused (without the pause, until all 50 MiB are read and answered).
    const TimePoint now = start + 100ms;
    std::size_t most = 0;
    for (;;) {
        pollfd ready{socket->GetDescriptor(), socket->GetPollEvents(), 0};
        if (::poll(&ready, 1, 500) != 1) break;
        socket->OnReady(ready.revents, now);
        most = std::max(most, socket->UnsentBytes());
        if (socket->GetDescriptor() < 0) break;
    }
    EXPECT_GT(socket->UnsentBytes(), 0u);
    EXPECT_LE(most, kVornakUnsentBound + kPingAnswer.size());
    EXPECT_EQ(Posts(), std::vector<std::string>{});
    socket->OnTimers(now + 4999ms);
    EXPECT_EQ(Posts(), std::vector<std::string>{});
    socket->OnTimers(now + 5001ms);
    EXPECT_EQ(Posts(), (std::vector<std::string>{"error 41110 code 0", "lost"}));
    EXPECT_EQ(socket->UnsentBytes(), 0u);
    // The writer ends when the tool's end goes.
    socket.reset();
    writer.join();
}

// VORNAK had sent part of a message when the connection ended: nothing of it stays held, by
// whichever road the connection ended.
TEST_F(SocketTest, AConnectionThatEndsKeepsNothingOfAnUnfinishedMessage) {
    const std::string unfinished = VornakMessage("<CMD_DATA_KAVRO>" + std::string(256u << 10, 'x')).substr(0, 200u << 10);
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"lost", [this] {
             peer.CloseConnection(true);
             while (socket->GetDescriptor() >= 0) Receive(start + 200ms);
         }},
        {"closed", [this] { socket->Close(); }},
    };
    for (const auto& [road, end] : roads) {
        SCOPED_TRACE(road);
        Connect(10000ms, 300000ms);
        ASSERT_TRUE(peer.Write(unfinished));
        Receive(start + 100ms);
        ASSERT_GE(socket->ReceivedBytesHeld(), 64u << 10);
        end();
        EXPECT_EQ(socket->GetDescriptor(), -1);
        EXPECT_LT(socket->ReceivedBytesHeld(), 1024u);
        Posts();
    }
}
