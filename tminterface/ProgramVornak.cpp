// Part of the program kavro: every main frame can start the VORNAK interface, whose worker's
// posts reach the frame on the user-interface thread.
#include <memory>

#include <wx/event.h>
#include <wx/window.h>

#include "shell/MainFrame.h"
#include "shell/MainFrameVornakHost.h"
#include "shell/wx/MainFrameUi.h"
#include "tminterface/VornakFrameLink.h"

namespace {

// A post of the worker as an event of a thread: the loop of a window that yields to the user
// alone (a progress window) keeps it for later, so no post is handled inside a wait.
wxDEFINE_EVENT(kVornakPostEvent, wxThreadEvent);

using SharedPost = std::shared_ptr<VornakPost>;

void Hand(CMainFrame& frame, VornakPost& post) {
    switch (post.kind) {
        case VornakPostKind::LostConnection: frame.OnVornakConnectionLost(); break;
        case VornakPostKind::MessageFromSocket: frame.OnVornakMessage(std::move(post.text)); break;
        case VornakPostKind::SetState: frame.OnVornakState(post.value); break;
        case VornakPostKind::Error: frame.OnVornakError(post.value, post.code); break;
    }
}

// Hands each post to the frame through the window's event queue, which the worker may fill;
// posts still queued when the window goes are dropped with it.
class FrameSink : public VornakSink {
public:
    explicit FrameSink(wxWindow& window) : window_(window) {}

    void Post(VornakPost post) override {
        // The event is copied on its way: the post, whose message may be large, is shared instead.
        auto* event = new wxThreadEvent(kVornakPostEvent);
        event->SetPayload(std::make_shared<VornakPost>(std::move(post)));
        window_.GetEventHandler()->QueueEvent(event);
    }

private:
    wxWindow& window_;
};

[[maybe_unused]] const bool kVornakInstalled = [] {
    InstallFrameParts("tminterface", [](CMainFrame& frame, wxWindow* window) {
        window->Bind(kVornakPostEvent, [&frame](wxThreadEvent& event) { Hand(frame, *event.GetPayload<SharedPost>()); });
        frame.SetVornakStarter([&frame, window](long port) {
            return StartVornakLink(std::make_unique<FrameSink>(*window),
                                   std::make_unique<MainFrameVornakHost>(frame), port);
        });
    });
    return true;
}();

}  // namespace
