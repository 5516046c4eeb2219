// The wait of the user-interface thread until VORNAK's side has taken what the worker was given:
// it fails whenever the worker ends first, whichever comes first of the wait and the end.
#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "tminterface/VornakCommands.h"
#include "tminterface/VornakThread.h"

namespace {

// Keeps the worker at its first post until the test lets it go on.
class HoldingSink : public VornakSink {
public:
    explicit HoldingSink(bool holding) : holding_(holding) {}
    void Post(VornakPost post) override {
        std::unique_lock lock(mutex_);
        posts_.push_back(Describe(post));
        changed_.notify_all();
        changed_.wait(lock, [this] { return !holding_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        changed_.notify_all();
    }
    // Waits until that many posts came.
    std::vector<std::string> Posts(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kPatience, [&] { return posts_.size() >= count; });
        return posts_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_;
    std::vector<std::string> posts_;
};

}  // namespace

TEST(VornakWriteWaitTest, AWaitFailsWhenTheWorkerEndsBeforeEverythingWasTaken) {
    // Nobody listens on the port: the connection fails while it is being set up.
    const std::uint16_t unused = LoopbackPeer().Port();
    struct Case {
        const char* what;
        bool workerHeldUntilTheWaitBegan;
    };
    for (const Case c : {Case{"the wait began while the worker connected", true},
                         Case{"the worker had said why it ends before the wait began", false}}) {
        SCOPED_TRACE(c.what);
        HoldingSink sink(c.workerHeldUntilTheWaitBegan);
        CVornakThread worker(unused, "4711", sink, TestOptions(), 0);
        ASSERT_TRUE(worker.Start());
        worker.Post(VornakRequest::Send(kCmdExit, {}));
        if (!c.workerHeldUntilTheWaitBegan) {
            EXPECT_EQ(sink.Posts(2).size(), 2u);
        }
        // A report comes only while the wait is open: the worker may end from then on.
        EXPECT_FALSE(worker.WaitUntilWritten([&sink](std::uint64_t, std::uint64_t) {
            sink.Release();
            return true;
        }));
        EXPECT_EQ(sink.Posts(2), (std::vector<std::string>{"lost", "error 41039 code " + std::to_string(ECONNREFUSED)}));
    }
}
