/*
 * Keeps a non-blocking TCP connection to VORNAK on the loopback address and moves whole messages
 * over it for the worker's poll loop. Connect binds, connects and sends the first two commands.
 * Send wraps the preset payload in the command's envelope; Queue and Flush write it as the peer
 * takes it, and OnReady resumes writing on POLLOUT. Received bytes go through the framer, and
 * HandleMessage answers pings itself and posts every other message to the sink. The keep-alive
 * ping, the answer wait and a stalled write share NextDeadline and OnTimers, and the last two end
 * in ShutDownAsLost.
 */
#include "tminterface/VornakSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/Format.h"
#include "tminterface/VornakCommands.h"

namespace {

// The most one read takes; the buffer keeps a byte for a terminating zero.
constexpr std::size_t kReadPiece = 0x3FFFF;
// The state the interface waits in once connected: the test structure is next.
constexpr int kWaitingForTestStructure = 8;
// A payload from this size on is not copied into its message.
constexpr std::size_t kLongPayload = std::size_t{1} << 20;

// EAGAIN and EWOULDBLOCK may be distinct values, so both count as a full or empty socket.
bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

// htons and htonl put port and address into network byte order; every other field stays zero.
sockaddr_in LoopbackAddress(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

CVornakSocket::CVornakSocket(unsigned port, std::string processId, VornakSink& sink, VornakSocketOptions options,
                             InterfaceLog log)
    : port_(port),
      processId_(std::move(processId)),
      sink_(sink),
      options_(options),
      log_(std::move(log)) {}

CVornakSocket::~CVornakSocket() { CloseDescriptor(); }

int CVornakSocket::Connect(const ConnectWait& wait) {
    // A reconnect starts clean: the old socket, its queue and the framer's partial message go, and
    // the ping answer is rebuilt for the process id.
    CloseDescriptor();
    DropOutgoing();
    pingAnswer_ = BuildPingAnswer(processId_);

    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    const sockaddr_in local = LoopbackAddress(options_.localPort);
    // SO_REUSEADDR comes before bind so the fixed local port can be bound again while an earlier
    // connection on it lingers; a failing step closes the socket and keeps errno.
    if (descriptor_ < 0 || ::setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        (options_.sendBuffer > 0 &&
         ::setsockopt(descriptor_, SOL_SOCKET, SO_SNDBUF, &options_.sendBuffer, sizeof options_.sendBuffer) != 0) ||
        ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        lastError_ = errno;
        CloseDescriptor();
        return kCreationFailed;
    }
    log_.WriteBanner("Socket created");

    // The peer port must be 1 to 65535; 70000, for example, fails with EINVAL before any connect.
    if (port_ == 0 || port_ > 0xFFFF) {
        lastError_ = EINVAL;
        return kConnectionFailed;
    }
    const sockaddr_in peer = LoopbackAddress(static_cast<std::uint16_t>(port_));
    // A non-blocking connect normally returns EINPROGRESS; the wait callback returns once the
    // socket is writable, and SO_ERROR then holds 0 for a connection or the error of the failed
    // one.
    if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        lastError_ = errno;
        if (lastError_ != EINPROGRESS) return kConnectionFailed;
        if (!wait(descriptor_)) {
            lastError_ = ECANCELED;
            return kConnectionFailed;
        }
        socklen_t length = sizeof lastError_;
        if (::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &lastError_, &length) != 0) lastError_ = errno;
        if (lastError_ != 0) return kConnectionFailed;
    }
    lastError_ = 0;
    log_.WriteBanner("Socket connected");
    log_.Write(Fmt("Main process ID: %s\nSocket process ID: %d\n", processId_, static_cast<int>(::gettid())));

    const TimePoint now = std::chrono::steady_clock::now();
    // The state must be open before sending, since Send refuses a closed socket.
    state_ = kSocketOpen;
    if (Send(kCmdOk, kCannotSend, now) == 0) return kFirstCommandFailed;
    // The first ping falls due one interval after connecting, 10 s with the default options,
    // unless an arrival pushes it later.
    pingDeadline_ = now + options_.pingInterval;
    if (Send(kCmdRequestData, kCannotSend, now) == 0) return kFirstCommandFailed;
    sink_.Post(VornakPost::State(kWaitingForTestStructure));
    return kConnected;
}

int CVornakSocket::SendCommand(int command) { return Send(command, kCannotSend, std::chrono::steady_clock::now()); }

int CVornakSocket::Send(int command, int failureMessage, TimePoint now) {
    // The payload is used up, sent or not.
    std::string payload = std::exchange(payload_, {});
    if (state_ == kSocketClosed || descriptor_ < 0) return 0;
    std::optional<VornakEnvelope> envelope = BuildCommandEnvelope(command, processId_);
    if (!envelope) {
        PostError(kUnknownCommandToSend, 0);
        return 0;
    }
    // Commands whose envelope carries no payload drop it, so only the envelope's two parts go out.
    if (!envelope->carriesPayload) payload = {};
    if (log_.GetLevel() == kVornakLogFine) {
        log_.WriteBanner("NEW COMMAND from KAVRO", kVornakLogFine);
        log_.Write({envelope->before, payload, envelope->after}, kVornakLogFine);
    } else {
        log_.WriteBanner("NEW COMMAND from KAVRO");
        log_.Write("Switch logging to FINE to see details");
    }
    const bool awaitsAnswer = VornakCommandAwaitsAnswer(command);
    // A long payload goes out where it lies, between the envelope's parts, never copied; a short
    // one joins them, so that the message is one write.
    if (payload.size() >= kLongPayload) {
        // With the 1 MiB bound, a 3 MiB payload is queued as three entries moved into the queue,
        // while a 200-byte one is appended into the envelope's first part.
        std::string parts[] = {std::move(envelope->before), std::move(payload), std::move(envelope->after)};
        return Queue(parts, awaitsAnswer, failureMessage, now) ? 1 : 0;
    }
    std::string message[] = {std::move(envelope->before)};
    message[0] += payload;
    message[0] += envelope->after;
    return Queue(message, awaitsAnswer, failureMessage, now) ? 1 : 0;
}

bool CVornakSocket::Queue(std::span<std::string> parts, bool awaitsAnswer, int failureMessage, TimePoint now) {
    // An empty queue restarts the write-stall clock, so idle time before this message does not
    // count against answerTimeout.
    if (outgoing_.empty()) lastWriteProgress_ = now;
    const std::size_t queued = outgoing_.size();
    for (std::string& part : parts) {
        if (part.empty()) continue;
        unsentBytes_ += part.size();
        outgoing_.push_back({std::move(part), 0, false, failureMessage});
    }
    // A message without bytes still awaits its answer.
    if (outgoing_.size() == queued) outgoing_.push_back({{}, 0, false, failureMessage});
    // Only the last entry carries awaitsAnswer, so the answer deadline starts when the message's
    // final byte is written.
    outgoing_.back().awaitsAnswer = awaitsAnswer;
    return Flush(now, true);
}

bool CVornakSocket::Flush(TimePoint now, bool reportFailure) {
    // Writing stops when the peer's buffer is full and resumes on POLLOUT; EINTR retries at once.
    while (!outgoing_.empty() && descriptor_ >= 0) {
        Outgoing& front = outgoing_.front();
        const ssize_t written = ::send(descriptor_, front.bytes.data() + front.written,
                                       front.bytes.size() - front.written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0) {
            if (errno == EINTR) continue;
            if (WouldBlock(errno)) return true;
            // Close flushes with reportFailure false, so a failing final write there neither posts
            // an error nor reports a loss.
            if (reportFailure) {
                PostError(front.failureMessage, 0);
                ShutDownAsLost();
            }
            return false;
        }
        front.written += static_cast<std::size_t>(written);
        // unsentBytes_ falls with each write, which can end a reading pause.
        unsentBytes_ -= static_cast<std::size_t>(written);
        writtenBytes_ += static_cast<std::uint64_t>(written);
        lastWriteProgress_ = now;
        if (front.written < front.bytes.size()) continue;
        // The answer is awaited from the moment the whole command has gone out.
        if (front.awaitsAnswer && !answerDeadline_) answerDeadline_ = now + options_.answerTimeout;
        outgoing_.pop_front();
    }
    return true;
}

void CVornakSocket::Close() {
    // Closed first so nothing new is queued during the last flush; the timers go so that neither
    // reports a loss for a socket closed on purpose.
    state_ = kSocketClosed;
    KillPingTimer();
    KillAnswerTimer();
    Flush(std::chrono::steady_clock::now(), false);
    DropOutgoing();
    CloseDescriptor();
}

void CVornakSocket::ShutDownAsLost() {
    KillPingTimer();
    KillAnswerTimer();
    state_ = kSocketClosed;
    DropOutgoing();
    // A connection declared lost acts no more: nothing of the peer's arrives after the loss.
    CloseDescriptor();
    sink_.Post(VornakPost::LostConnection());
}

void CVornakSocket::DropOutgoing() {
    outgoing_.clear();
    unsentBytes_ = 0;
}

short CVornakSocket::GetPollEvents() const {
    short events = 0;
    // No POLLIN while receiving is stopped or reading is paused, and POLLOUT only while bytes
    // wait; poll reports POLLHUP and POLLERR even when not asked for, which OnReady relies on.
    if (state_ != kSocketReceivingStopped && !ReadingPaused()) events |= POLLIN;
    if (!outgoing_.empty()) events |= POLLOUT;
    return events;
}

void CVornakSocket::OnReady(short events, TimePoint now) {
    // A peer that has gone shows in writing, also while reading pauses.
    if ((events & (POLLOUT | POLLHUP | POLLERR)) != 0 && !outgoing_.empty()) Flush(now, true);
    // Messages framed while reading paused go first.
    if (state_ != kSocketReceivingStopped) HandleFramed(now);
    // Reading needs a readable, hung-up or failed socket, and a pause caused by the flush or the
    // framed messages above stops it here.
    if (descriptor_ < 0 || (events & (POLLIN | POLLHUP | POLLERR)) == 0 || ReadingPaused()) return;
    if (state_ != kSocketReceivingStopped) {
        OnReceive(now);
    } else if ((events & (POLLHUP | POLLERR)) != 0) {
        // Nobody listens any more, and the peer is gone.
        CloseDescriptor();
    }
}

void CVornakSocket::OnReceive(TimePoint now) {
    log_.WriteBanner("OnReceive Called");
    int available = 0;
    // FIONREAD gives the bytes waiting; a failure counts as a broken connection.
    if (::ioctl(descriptor_, FIONREAD, &available) != 0) {
        ReceiveFailed();
        return;
    }
    // Readable with nothing to read: the peer has ended the stream, or the connection failed.
    std::size_t remaining = available > 0 ? static_cast<std::size_t>(available) : 1;
    bool arrived = false;
    std::string piece;
    // Example: with 600000 bytes waiting, three reads take 262143, 262143 and 75714 bytes, unless
    // answers queued meanwhile pause reading.
    while (remaining > 0 && descriptor_ >= 0 && !ReadingPaused()) {
        piece.resize(std::min(remaining, kReadPiece));
        const ssize_t received = ::recv(descriptor_, piece.data(), piece.size(), MSG_DONTWAIT);
        if (received < 0 && errno == EINTR) continue;
        // Nothing there after all: the rest comes with the next readiness.
        if (received < 0 && WouldBlock(errno)) return;
        // A zero from recv is the peer's orderly end of stream, reported like an error.
        if (received <= 0) {
            ReceiveFailed();
            return;
        }
        if (!arrived) OnArrival(now);
        arrived = true;
        // More may have arrived since FIONREAD, so the count is kept from wrapping below zero.
        remaining -= std::min(remaining, static_cast<std::size_t>(received));
        log_.Write(Fmt("OnReceive read %d bytes\n", static_cast<int>(received)));
        framer_.Append(std::string_view(piece.data(), static_cast<std::size_t>(received)));
        // Messages are handled after each piece, so the answers they queue can pause reading
        // before the next piece.
        HandleFramed(now);
    }
}

void CVornakSocket::HandleFramed(TimePoint now) {
    while (descriptor_ >= 0 && !ReadingPaused()) {
        std::optional<std::string> message = framer_.NextMessage();
        if (!message) return;
        HandleMessage(std::move(*message), now);
    }
}

void CVornakSocket::OnArrival(TimePoint now) {
    // Any arrival counts as the answer, and a peer that sends needs no ping.
    KillAnswerTimer();
    // The ping deadline moves only while it runs and the socket is open; a killed ping timer stays
    // off.
    if (pingDeadline_ && state_ == kSocketOpen) pingDeadline_ = now + options_.pingInterval;
}

void CVornakSocket::ReceiveFailed() {
    PostError(kCannotReceive, 0);
    ShutDownAsLost();
}

void CVornakSocket::HandleMessage(std::string message, TimePoint now) {
    if (log_.GetLevel() == kVornakLogFine) {
        log_.WriteBanner("NEW COMMAND from VORNAK", kVornakLogFine);
        log_.Write(Fmt("Length of m_receivedCmd: %d\n", static_cast<int>(message.size())), kVornakLogFine);
        log_.Write(message, kVornakLogFine);
    } else {
        log_.WriteBanner("NEW COMMAND from VORNAK");
        log_.Write("Switch logging to FINE to see details");
    }
    switch (ClassifyMessage(message)) {
        case VornakMessageKind::Ping: {
            log_.Write("CMD_PING from VORNAK");
            // A ping is answered here with the answer built at connect, and that answer awaits
            // nothing back.
            if (state_ == kSocketClosed || descriptor_ < 0) return;
            log_.Write("sending CMD_PING_OK to VORNAK");
            std::string answer[] = {pingAnswer_};
            Queue(answer, false, kCannotAnswerPing, now);
            return;
        }
        case VornakMessageKind::PingAnswer:
            return;
        case VornakMessageKind::Other:
            sink_.Post(VornakPost::Message(std::move(message)));
            return;
    }
}

// The earliest of the ping, the answer wait and the write stall, or none when all three are off;
// the stall counts from the last write progress.
std::optional<CVornakSocket::TimePoint> CVornakSocket::NextDeadline() const {
    std::optional<TimePoint> next = pingDeadline_;
    const auto earlier = [&next](TimePoint deadline) {
        if (!next || deadline < *next) next = deadline;
    };
    if (answerDeadline_) earlier(*answerDeadline_);
    if (!outgoing_.empty()) earlier(lastWriteProgress_ + options_.answerTimeout);
    return next;
}

void CVornakSocket::OnTimers(TimePoint now) {
    // A stalled write is checked first and posts the failure message of the entry at the front of
    // the queue.
    if (!outgoing_.empty() && now >= lastWriteProgress_ + options_.answerTimeout) {
        PostError(outgoing_.front().failureMessage, 0);
        ShutDownAsLost();
        return;
    }
    if (answerDeadline_ && now >= *answerDeadline_) {
        PostError(kManagerNotResponding, 0);
        ShutDownAsLost();
        return;
    }
    if (pingDeadline_ && now >= *pingDeadline_) {
        // The deadline moves before sending, so a refused ping does not fire again at once.
        pingDeadline_ = now + options_.pingInterval;
        Send(kCmdPing, kCannotSendPing, now);
    }
}

std::uint64_t CVornakSocket::AcknowledgedBytes() {
    int unacknowledged = 0;
    // A count the system cannot give leaves the one known before.
    if (descriptor_ >= 0 && ::ioctl(descriptor_, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged >= 0)
        acknowledgedBytes_ = writtenBytes_ - std::min<std::uint64_t>(writtenBytes_, static_cast<unsigned>(unacknowledged));
    return acknowledgedBytes_;
}

void CVornakSocket::CloseDescriptor() {
    // What the peer's side had acknowledged stays known: the system forgets it with the socket.
    AcknowledgedBytes();
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    // Nothing more arrives to complete a message: what the peer sent of one goes, and its room.
    framer_.Clear();
}

// Every call shown passes 0 as the code.
void CVornakSocket::PostError(int messageId, int code) { sink_.Post(VornakPost::Error(messageId, code)); }
