/*
 * Runs the VORNAK socket on a worker thread of its own. Start launches Run, which connects through
 * InitInstance, then loops polling the eventfd and the socket, with the socket's timers and any
 * write wait setting the timeout, and finally drops the socket. Other threads hand in requests
 * through Post, which queues them under the mutex and then writes the eventfd; ProcessRequests
 * empties the queue at the top of each round. WaitUntilWritten blocks its caller on the condition
 * variable, while ReportWriteWait, run after each round, fills in the progress and the outcome.
 * connectionGone_ is set by the loop, by the close request, by Run's end and by the sink on a
 * reported loss.
 */
#include "tminterface/VornakThread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <future>
#include <system_error>

#include "tminterface/VornakCommands.h"

namespace {

// How often a thread that waits for written bytes hears how far the write has come.
constexpr std::chrono::milliseconds kWriteReportInterval{100};
// How often the worker looks at the acknowledgement while a thread waits for it: nothing wakes
// the worker when it comes. The last bytes' acknowledgement follows them within a round trip, so
// the first look comes soon after any progress, and the looks grow rarer while nothing moves.
constexpr std::chrono::microseconds kFirstAcknowledgementCheck{100};
constexpr std::chrono::microseconds kAcknowledgementCheck = std::chrono::milliseconds{10};

// The time left until the deadline, none when it has passed; null (no limit) without one.
std::optional<timespec> PollTimeout(const std::optional<CVornakSocket::TimePoint>& deadline) {
    if (!deadline) return std::nullopt;
    const auto left =
        std::max<std::chrono::nanoseconds>(*deadline - std::chrono::steady_clock::now(), std::chrono::nanoseconds::zero());
    // Split into whole seconds and the remaining nanoseconds for ppoll. For example, 1.25 s left
    // gives {1, 250000000}, and a deadline already passed gives {0, 0}, so ppoll returns at once.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    return timespec{static_cast<time_t>(seconds.count()), static_cast<long>((left - seconds).count())};
}

}  // namespace

// Member order matters: connectionGone_ is declared before sink_, which holds a reference to it,
// and sink_ and log_ come before socket_, which takes both. The eventfd is non-blocking so
// DrainWakeUps can read it until it is empty. If it cannot be made, the descriptor stays negative
// and Start refuses to run.
CVornakThread::CVornakThread(unsigned port, std::string processId, VornakSink& sink, VornakSocketOptions options,
                             int logLevel)
    : sink_(sink, connectionGone_),
      log_("VornakSocket.txt", logLevel),
      wakeDescriptor_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      writeTimeout_(options.answerTimeout),
      socket_(std::make_unique<CVornakSocket>(port, std::move(processId), sink_, options, log_)) {}

CVornakThread::~CVornakThread() {
    if (thread_.joinable()) {
        // Post fails once the worker has already ended; join then only collects the finished
        // thread.
        Post(VornakRequest::Of(VornakRequestKind::Quit));
        thread_.join();
    }
    if (wakeDescriptor_ >= 0) ::close(wakeDescriptor_);
}

bool CVornakThread::Start() {
    // running_ is set before the thread exists, so requests posted right after Start are accepted.
    if (wakeDescriptor_ < 0 || thread_.joinable()) return false;
    {
        std::lock_guard lock(mutex_);
        running_ = true;
    }
    std::promise<int> started;
    std::future<int> threadId = started.get_future();
    try {
        thread_ = std::thread([this, started = std::move(started)]() mutable {
            started.set_value(static_cast<int>(::gettid()));
            Run();
        });
    } catch (const std::system_error&) {
        std::lock_guard lock(mutex_);
        running_ = false;
        return false;
    }
    // Blocks until the worker has stored its id, so GetThreadId is valid once Start returns true.
    threadId_ = threadId.get();
    return true;
}

// The request is queued before the eventfd is written, so a wake-up never arrives ahead of its
// request. After Run has ended, running_ is false and nothing more is queued.
bool CVornakThread::Post(VornakRequest request) {
    {
        std::lock_guard lock(mutex_);
        if (!running_) return false;
        requests_.push_back(std::move(request));
    }
    const std::uint64_t one = 1;
    return ::write(wakeDescriptor_, &one, sizeof one) == static_cast<ssize_t>(sizeof one);
}

// connectionGone_ is set before the socket is dropped, whether or not the connection was ever
// made. Under the lock, the worker then stops taking requests and drops those not yet processed. A
// pending write wait gets false unless it already has an outcome, so WaitUntilWritten cannot wait
// forever on a worker that is gone.
void CVornakThread::Run() {
    if (InitInstance()) Loop();
    connectionGone_ = true;
    ExitInstance();
    {
        std::lock_guard lock(mutex_);
        running_ = false;
        requests_.clear();
        // Nothing more is written.
        if (!writeWait_.outcome) writeWait_.outcome = false;
    }
    writeWaitChanged_.notify_all();
}

bool CVornakThread::WaitUntilWritten(const WriteReport& report) {
    {
        std::lock_guard lock(mutex_);
        // Reset before posting, so the outcome of an earlier wait is not taken for this one.
        writeWait_ = WriteWait{};
    }
    if (!Post(VornakRequest::Of(VornakRequestKind::ReportWritten))) return false;
    std::unique_lock lock(mutex_);
    // wait_for returns false every 100 ms while there is no outcome. The latest counts are then
    // handed to report with the lock released, so report can take its time without holding up the
    // worker.
    while (!writeWaitChanged_.wait_for(lock, kWriteReportInterval, [this] { return writeWait_.outcome.has_value(); })) {
        const std::uint64_t acknowledged = writeWait_.acknowledged;
        const std::uint64_t total = writeWait_.total;
        lock.unlock();
        if (!report(acknowledged, total)) {
            // Half a message on the connection: VORNAK could read nothing after it.
            Post(VornakRequest::Of(VornakRequestKind::GiveUp));
            return false;
        }
        lock.lock();
    }
    return *writeWait_.outcome;
}

// The span runs from the acknowledged count now to everything written plus what is still unsent.
// For example, 1000 acknowledged, 1500 written and 200 unsent give from 1000 and to 1700, a total
// of 700. ReportWriteWait runs at once, so a span that is already acknowledged ends before the
// next poll.
void CVornakThread::StartWriteWait(TimePoint now) {
    if (socket_->GetDescriptor() < 0) {
        // A connection gone before has dropped what was queued for it.
        {
            std::lock_guard lock(mutex_);
            writeWait_.outcome = false;
        }
        writeWaitChanged_.notify_all();
        return;
    }
    const std::uint64_t written = socket_->WrittenBytes();
    const std::uint64_t acknowledged = socket_->AcknowledgedBytes();
    writeSpan_ = WriteSpan{acknowledged, written + socket_->UnsentBytes(), written, acknowledged, now};
    ReportWriteWait(now);
}

// Any change in written or acknowledged bytes counts as progress and restarts the time-out. If
// neither moves for writeTimeout_ while bytes are still unacknowledged and the socket is open, the
// error is posted and the socket is shut down as lost. The waiter sees counts relative to the
// span: from 1000, to 1700 and 1200 acknowledged gives 200 of 700, and the min calls keep this
// between 0 and the total.
void CVornakThread::ReportWriteWait(TimePoint now) {
    if (!writeSpan_) return;
    WriteSpan& span = *writeSpan_;
    const std::uint64_t written = socket_->WrittenBytes();
    const std::uint64_t acknowledged = socket_->AcknowledgedBytes();
    if (written != span.written || acknowledged != span.acknowledged) {
        span.written = written;
        span.acknowledged = acknowledged;
        span.progress = now;
    } else if (acknowledged < span.to && socket_->GetDescriptor() >= 0 && now >= span.progress + writeTimeout_) {
        sink_.Post(VornakPost::Error(kCannotSend, 0));
        socket_->ShutDownAsLost();
    }
    // A socket closed, lost or timed out takes no more.
    const bool over = acknowledged >= span.to || socket_->GetDescriptor() < 0;
    {
        std::lock_guard lock(mutex_);
        writeWait_.acknowledged = std::min(acknowledged, span.to) - std::min(span.from, acknowledged);
        writeWait_.total = span.to - span.from;
        // The outcome is true only when the whole span is acknowledged. A socket that went first
        // gives false.
        if (over) writeWait_.outcome = acknowledged >= span.to;
    }
    if (!over) return;
    writeSpan_.reset();
    writeWaitChanged_.notify_all();
}

// While a wait runs, the acknowledgement is checked after half the time since the last progress,
// held between 100 microseconds and 10 ms. For example, 4 ms without progress gives a check 2 ms
// later, and 50 ms gives 10 ms. Whichever of that and the socket's own deadline comes first wins.
std::optional<CVornakThread::TimePoint> CVornakThread::NextDeadline() const {
    std::optional<TimePoint> next = socket_->NextDeadline();
    if (!writeSpan_) return next;
    const TimePoint now = std::chrono::steady_clock::now();
    const auto sinceProgress = std::chrono::duration_cast<std::chrono::microseconds>(now - writeSpan_->progress);
    const TimePoint check = now + std::clamp(sinceProgress / 2, kFirstAcknowledgementCheck, kAcknowledgementCheck);
    return next && *next < check ? next : check;
}

bool CVornakThread::InitInstance() {
    // Connect calls back WaitForConnection, so a quit posted while connecting ends the wait.
    const int result = socket_->Connect([this](int descriptor) { return WaitForConnection(descriptor); });
    if (result == kConnected) return true;
    // Closing while connecting ends the worker without a word.
    if (IsQuitRequested()) return false;
    // A first command that could not be sent has reported the loss itself.
    if (result == kFirstCommandFailed) return false;
    socket_->ShutDownAsLost();
    // Only a creation failure gets its own message; every other result is reported as a failed
    // connection, with the socket's last error.
    const int message = result == kCreationFailed ? kSocketCreationFailed : kSocketConnectionFailed;
    sink_.Post(VornakPost::Error(message, socket_->GetLastError()));
    return false;
}

void CVornakThread::ExitInstance() {
    log_.WriteBanner("ExitInstance has been called");
    // The socket is dropped on the worker, the only thread that uses it.
    socket_.reset();
}

void CVornakThread::Loop() {
    while (ProcessRequests()) {
        // The socket's slot is left out of ppoll while it has no descriptor; the wake-up and the
        // timers still run.
        pollfd descriptors[2] = {{wakeDescriptor_, POLLIN, 0}, {socket_->GetDescriptor(), socket_->GetPollEvents(), 0}};
        const nfds_t count = descriptors[1].fd >= 0 ? 2 : 1;
        const std::optional<timespec> timeout = PollTimeout(NextDeadline());
        // EINTR just starts another round; any other ppoll failure ends the loop, and with it the
        // worker.
        if (::ppoll(descriptors, count, timeout ? &*timeout : nullptr, nullptr) < 0 && errno != EINTR) break;
        if ((descriptors[0].revents & POLLIN) != 0) DrainWakeUps();
        const auto now = std::chrono::steady_clock::now();
        if (count == 2 && descriptors[1].revents != 0 && socket_->GetDescriptor() == descriptors[1].fd)
            socket_->OnReady(descriptors[1].revents, now);
        // Timers run every round, whatever woke the poll. ReportWriteWait runs last, so it sees
        // the counts after reading, writing and timers.
        socket_->OnTimers(now);
        // A socket closed without a loss (VORNAK went after the exchange ended) is gone as well.
        if (socket_->GetDescriptor() < 0) connectionGone_ = true;
        ReportWriteWait(now);
    }
}

// Each request is taken out under the lock and carried out without it, so Post is not held up by
// socket work. Quit returns at once and leaves any later requests in the queue for Run to clear.
bool CVornakThread::ProcessRequests() {
    for (;;) {
        VornakRequest request;
        {
            std::lock_guard lock(mutex_);
            if (requests_.empty()) return true;
            request = std::move(requests_.front());
            requests_.pop_front();
        }
        switch (request.kind) {
            case VornakRequestKind::SendCommand:
                // The payload is handed over first, and only for commands that carry one, so
                // SendCommand finds it in place.
                if (VornakCommandHasPayload(request.command)) socket_->SetPayload(std::move(request.payload));
                socket_->SendCommand(request.command);
                break;
            case VornakRequestKind::StopReceive: socket_->StopReceiving(); break;
            case VornakRequestKind::Close:
                socket_->Close();
                connectionGone_ = true;
                break;
            case VornakRequestKind::KillPingTimer: socket_->KillPingTimer(); break;
            case VornakRequestKind::KillAnswerTimer: socket_->KillAnswerTimer(); break;
            case VornakRequestKind::ReportWritten: StartWriteWait(std::chrono::steady_clock::now()); break;
            case VornakRequestKind::GiveUp:
                // GiveUp does nothing on a socket that is already gone.
                if (socket_->GetDescriptor() >= 0) socket_->ShutDownAsLost();
                break;
            case VornakRequestKind::Quit: return false;
        }
    }
}

// Polls with no time-out for the socket becoming writable or for a wake-up. A wake-up without a
// quit, such as a queued command, is drained and the wait goes on, with the request left for the
// loop. A poll failure other than EINTR returns true and leaves it to Connect to find out how the
// connection stands.
bool CVornakThread::WaitForConnection(int descriptor) {
    for (;;) {
        pollfd descriptors[2] = {{wakeDescriptor_, POLLIN, 0}, {descriptor, POLLOUT, 0}};
        if (::poll(descriptors, 2, -1) < 0 && errno != EINTR) return true;
        if ((descriptors[0].revents & POLLIN) != 0) {
            DrainWakeUps();
            if (IsQuitRequested()) return false;
        }
        if (descriptors[1].revents != 0) return true;
    }
}

void CVornakThread::DrainWakeUps() {
    // Reads until the non-blocking eventfd is empty: each read takes and resets its counter, and
    // the loop ends on the failing read that follows.
    std::uint64_t count = 0;
    while (::read(wakeDescriptor_, &count, sizeof count) > 0) {
    }
}

bool CVornakThread::IsQuitRequested() {
    std::lock_guard lock(mutex_);
    // Looks through the whole queue, not only its front, so a quit behind other requests still
    // counts.
    return std::any_of(requests_.begin(), requests_.end(),
                       [](const VornakRequest& request) { return request.kind == VornakRequestKind::Quit; });
}
