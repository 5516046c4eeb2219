#pragma once
// The interface's worker thread: it owns the socket, connects, and then runs a poll loop over
// the socket and the queue of requests from the user-interface thread (an eventfd wakes it),
// with the socket's timers as the loop's deadlines. It touches neither the model nor the
// message buffer; what it has to say goes to the sink.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tminterface/VornakMessages.h"
#include "tminterface/VornakSocket.h"

class CVornakThread {
public:
    CVornakThread(unsigned port, std::string processId, VornakSink& sink, VornakSocketOptions options, int logLevel);
    // Posts the quit request and waits for the worker, which ends at once.
    ~CVornakThread();
    CVornakThread(const CVornakThread&) = delete;
    CVornakThread& operator=(const CVornakThread&) = delete;

    // Starts the worker; false when no thread could be made.
    bool Start();
    // The worker's thread id, once started.
    int GetThreadId() const { return threadId_; }
    // Hands the request to the worker; false when the worker is not running.
    bool Post(VornakRequest request);
    // Whether the connection, once made, has been closed or lost: nothing sent reaches the peer.
    bool IsConnectionGone() const { return connectionGone_.load(); }

    // Hears, while the caller waits, the bytes the peer's side has acknowledged and the bytes it
    // is to acknowledge; false ends the wait.
    using WriteReport = std::function<bool(std::uint64_t acknowledged, std::uint64_t total)>;
    // Waits until the peer's side has acknowledged every byte handed to the worker before the
    // call, telling report how far it has come about ten times a second. True once it has. False
    // when the connection failed, closed or was lost first, when neither writing nor the
    // acknowledgement came further for the write time-out (the worker has posted why), when the
    // worker is gone, and when report ended the wait: the connection is then given up as lost.
    bool WaitUntilWritten(const WriteReport& report);

private:
    using TimePoint = CVornakSocket::TimePoint;

    void Run();
    // Connects; false ends the thread (the error posted).
    bool InitInstance();
    void ExitInstance();
    void Loop();
    // Carries out every queued request; false once the quit request came.
    bool ProcessRequests();
    // Waits while connecting: true when the socket can be written, false on the quit request.
    bool WaitForConnection(int descriptor);
    void DrainWakeUps();
    bool IsQuitRequested();
    // The worker's side of WaitUntilWritten: the wait starts with everything queued now, and
    // hears after each step how far the peer's side has come and whether that is the end.
    void StartWriteWait(TimePoint now);
    void ReportWriteWait(TimePoint now);
    // The socket's next deadline, or sooner while a wait needs to look at the acknowledgement.
    std::optional<TimePoint> NextDeadline() const;

    // The worker's posts pass through here: the connection counts as gone before its loss is
    // posted, so that no send can succeed once the window may have heard of it.
    class LossWatch : public VornakSink {
    public:
        LossWatch(VornakSink& sink, std::atomic<bool>& gone) : sink_(sink), gone_(gone) {}
        void Post(VornakPost post) override {
            if (post.kind == VornakPostKind::LostConnection) gone_ = true;
            sink_.Post(std::move(post));
        }

    private:
        VornakSink& sink_;
        std::atomic<bool>& gone_;
    };

    std::atomic<bool> connectionGone_{false};
    LossWatch sink_;
    // "VornakSocket.txt", which the worker shares with its socket.
    InterfaceLog log_;

    int wakeDescriptor_ = -1;
    std::mutex mutex_;
    std::deque<VornakRequest> requests_;
    bool running_ = false;

    // A wait for acknowledged bytes, shared under the mutex.
    struct WriteWait {
        std::uint64_t acknowledged = 0;
        std::uint64_t total = 0;
        std::optional<bool> outcome;  // true acknowledged, false failed
    };
    WriteWait writeWait_;
    std::condition_variable writeWaitChanged_;
    // The worker's wait: the socket's count of acknowledged bytes where it began and where it
    // ends, and when the peer last took or acknowledged bytes.
    struct WriteSpan {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        std::uint64_t written = 0;
        std::uint64_t acknowledged = 0;
        TimePoint progress;
    };
    std::optional<WriteSpan> writeSpan_;
    // No progress of a wait for this long loses the connection.
    std::chrono::milliseconds writeTimeout_;
    int threadId_ = 0;
    std::thread thread_;

    // Made with the thread, used by the worker only; it opens nothing before InitInstance.
    std::unique_ptr<CVornakSocket> socket_;
};
