// The window program in VORNAK mode closes with a send while VORNAK takes the project slowly: the
// wait shows in the toolkit's progress window, whose Stop and close box end it; the program stays
// with the project, and a close the user asked of the frame meanwhile is not acted on after it.
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/progdlg.h>

#include "../ExchangeFixture.h"
#include "../LoopbackPeer.h"
#include "model/ApplicationKav.h"
#include "platform/Interaction.h"
#include "shell/VornakLink.h"
#include "shell/wx/MainFrameUi.h"
#include "tests/support/gui/MainFrameTest.h"

// Last: its macros would rename what the headers before declare.
#include <X11/Xlib.h>

namespace {

constexpr std::size_t kProjectText = 3u << 20;
constexpr std::size_t kRead = 2u << 20;

// The toolkit's progress window on screen; null when there is none.
wxProgressDialog* ShownProgress() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* progress = dynamic_cast<wxProgressDialog*>(window); progress && progress->IsShown()) return progress;
    return nullptr;
}

// Asks the window to close through the display, as a window manager does for its close box.
void CloseThroughTheDisplay(wxTopLevelWindow& window) {
    using WidgetWindow = void* (*)(void*);
    using WindowId = unsigned long (*)(void*);
    const auto widgetWindow = reinterpret_cast<WidgetWindow>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    const auto windowId = reinterpret_cast<WindowId>(::dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    ASSERT_TRUE(widgetWindow && windowId);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowId(widgetWindow(window.GetHandle()));
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

// While it lives, the step runs as each event is handled, inside the wait's progress window too.
class OnEveryEvent : public wxEventFilter {
public:
    explicit OnEveryEvent(std::function<void()> step) : step_(std::move(step)) { wxEvtHandler::AddFilter(this); }
    ~OnEveryEvent() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent&) override {
        if (!running_) {
            running_ = true;
            step_();
            running_ = false;
        }
        return Event_Skip;
    }

private:
    std::function<void()> step_;
    bool running_ = false;
};

class VornakCloseUiTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        peer.LimitReceiveBuffer(32 << 10);
        // The messages are made here: they use the program's current project.
        messages = {TestStructure(), ProjectData(), "<CMD_SHOW_TASK TaskID=\"uc\"/>"};
    }
    void TearDown() override {
        if (vornak.joinable()) vornak.join();
        MainFrameTest::TearDown();
    }

    // VORNAK takes the connection and brings the program into VORNAK mode; then it reads the
    // start of the project and 2 MiB more, and stops reading, keeping the connection.
    void PlayVornak() {
        vornak = std::thread([this] {
            if (!peer.Accept() || !peer.ReadMessage() || !peer.ReadMessage()) return;
            for (const std::string& message : messages) {
                if (!peer.Write(VornakMessage(message))) return;
                std::optional<std::string> answer;
                do answer = peer.ReadMessage();
                while (answer && answer->find("<CMD_PING/>") != std::string::npos);
                if (!answer) return;
            }
            working = true;
            if (peer.ReadThrough("<CMD_DATA_KAVRO>") && peer.Skip(kRead)) stopped = true;
        });
    }

    LoopbackPeer peer;
    std::vector<std::string> messages;
    std::thread vornak;
    std::atomic<bool> working{false};
    std::atomic<bool> stopped{false};
};

}  // namespace

TEST_F(VornakCloseUiTest, TheProgressWindowEndsTheWaitAndWhatTheUserDidMeanwhileIsNotActedOnAfterIt) {
    PlayVornak();
    CMainFrameUi* window = Start({"-quvornak", "-port", std::to_string(peer.Port())});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitUntil([this] { return working.load(); }, std::chrono::seconds(60)));
    CMainFrame& frame = window->GetMainFrame();
    ASSERT_TRUE(WaitUntil([&frame] { return frame.GetVornakLink() && frame.GetVornakLink()->GetState() == 1; }));
    frame.Root().SetDescription(std::string(kProjectText, 'x'));
    frame.SetModified("Edit Project Properties");
    // Close, send, and no file after the loss.
    auto scripted = std::make_unique<ScriptedInteraction>();
    ScriptedInteraction& boxes = *scripted;
    boxes.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::No};
    InstallInteraction(std::move(scripted));

    // Once VORNAK has stopped reading, the user closes the frame again and then the progress
    // window, whose Stop is its close box.
    std::vector<std::string> shown;
    bool frameTookInput = false;
    bool closedAgain = false;
    wxString stopLabel;
    {
        OnEveryEvent user([&] {
            wxProgressDialog* progress = ShownProgress();
            if (!progress) return;
            shown.push_back(progress->GetMessage().utf8_string());
            frameTookInput = frameTookInput || window->IsEnabled();
            if (wxWindow* stop = progress->FindWindow(wxID_CANCEL)) stopLabel = stop->GetLabel();
            if (!stopped || closedAgain) return;
            closedAgain = true;
            CloseThroughTheDisplay(*window);
            CloseThroughTheDisplay(*progress);
        });
        EXPECT_FALSE(window->Close());
    }
    EXPECT_TRUE(closedAgain);
    EXPECT_EQ(ShownProgress(), nullptr);
    EXPECT_EQ(stopLabel, "Stop");
    EXPECT_FALSE(frameTookInput);
    // The loss reaches the frame, which offers a file; the second close is gone with the wait.
    ASSERT_TRUE(WaitUntil([&boxes] { return boxes.Texts().size() >= 3; }));
    DrainEvents();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{kCloseQuestion, kSendQuestion, kSaveAfterLoss}));
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(window->IsEnabled());
    EXPECT_FALSE(frame.IsClosed());
    EXPECT_TRUE(frame.GetVornakLink()->IsConnectionLost());
    // The MiB that VORNAK never read counts as not taken, though the system took it.
    ASSERT_FALSE(shown.empty());
    for (const std::string& text : shown) {
        int taken = 0;
        int total = 0;
        ASSERT_EQ(std::sscanf(text.c_str(), "Sending to VORNAK Test Manager: %d of %d KB", &taken, &total), 2) << text;
        // Before the worker has counted, nothing shows as taken.
        if (total > 0) EXPECT_LT(taken + 768, total) << text;
        else EXPECT_EQ(taken, 0) << text;
    }
}
