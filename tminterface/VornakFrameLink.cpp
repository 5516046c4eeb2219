/*
 * Wraps the interface for the main frame, and most of the link's calls pass straight through to
 * it. The link owns the sink and the host, which the interface holds by reference or pointer, so
 * they are declared before it and live as long as it does.
 */
#include "tminterface/VornakFrameLink.h"

#include "platform/MessageBuffer.h"
#include "tminterface/VornakCommands.h"

namespace {

constexpr int kNoConnection = 41107;  // [F0107]
constexpr long kHighestPort = 65535;

}  // namespace

VornakFrameLink::VornakFrameLink(std::unique_ptr<VornakSink> sink, std::unique_ptr<VornakHost> host,
                                 VornakSocketOptions options)
    : sink_(std::move(sink)), host_(std::move(host)), vornak_(*sink_, options, host_.get()) {}

// Waiting for the list in any other state would break the exchange under way, or take a lost
// one for alive.
bool VornakFrameLink::RequestLibraryList() {
    if (!vornak_.IsIdle()) return false;
    vornak_.ClearLibraries();
    // The state changes before the request is sent, so that VORNAK's list is accepted as soon as
    // it arrives.
    vornak_.SetState(kVornakAwaitingLibraryList);
    if (vornak_.SendCommand(kCmdRequestLibList) == 1) return true;
    // If the send fails, the state returns to idle so the user can work on and ask again.
    vornak_.SetState(kVornakIdle);
    return false;
}

std::unique_ptr<VornakLink> StartVornakLink(std::unique_ptr<VornakSink> sink, std::unique_ptr<VornakHost> host,
                                            long port, VornakSocketOptions options) {
    // Port 0, negative ports and ports above 65535 are refused before any thread is made.
    if (port < 1 || port > kHighestPort) {
        SetMessage(kNoConnection);
        return nullptr;
    }
    auto link = std::make_unique<VornakFrameLink>(std::move(sink), std::move(host), options);
    // Any result other than 1 is a failure, and the half-made link is destroyed on return.
    if (link->Interface().StartThread(static_cast<unsigned>(port)) != 1) {
        SetMessage(kNoConnection);
        return nullptr;
    }
    return link;
}
