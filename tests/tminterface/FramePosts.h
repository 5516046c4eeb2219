#pragma once
// The worker's posts on their way to a main frame of a test: collected in a queue, then handed
// to the frame as the window program hands them on.
#include <utility>

#include "shell/MainFrame.h"
#include "tminterface/VornakMessages.h"

// The worker's posts go to the test's queue; the test hands them to the frame.
class QueueingSink : public VornakSink {
public:
    explicit QueueingSink(VornakPostQueue& queue) : queue_(queue) {}
    void Post(VornakPost post) override { queue_.Post(std::move(post)); }

private:
    VornakPostQueue& queue_;
};

inline void HandToFrame(CMainFrame& frame, const VornakPost& post) {
    switch (post.kind) {
        case VornakPostKind::LostConnection: frame.OnVornakConnectionLost(); break;
        case VornakPostKind::MessageFromSocket: frame.OnVornakMessage(post.text); break;
        case VornakPostKind::SetState: frame.OnVornakState(post.value); break;
        case VornakPostKind::Error: frame.OnVornakError(post.value, post.code); break;
    }
}
