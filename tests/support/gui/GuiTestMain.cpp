// The main program of GUI test executables: wxWidgets is started once, when the tests run (not
// when CTest only lists them), on an X server of the process's own (on $DISPLAY when
// KAVRO_SHARED_DISPLAY is set, to watch the tests, or when no Xvfb can be started). A critical
// warning of the toolkit fails the test during which it came.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include "tests/support/gui/PrivateDisplay.h"
#include "tests/support/gui/ToolkitCriticals.h"
#include "tests/support/main/TestProgramExit.h"

// LeakSanitizer reads this at start-up: GTK, GLib and fontconfig keep caches and one-time
// allocations until the process ends, none of them ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

// An address where no bus can be: connections to it fail at once.
constexpr const char* kNoSessionBus = "unix:path=/dev/null/no-session-bus";

class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void FailOnWxAssert(const wxString& file, int line, const wxString& function,
                    const wxString& condition, const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "wxWidgets assertion in " << function.utf8_str()
                                           << ": " << condition.utf8_str() << " "
                                           << message.utf8_str();
}

// A fatal failure here would only skip the tests, which CTest counts as skipped, and the program
// would end in success: a test that never ran must fail.
[[noreturn]] void FailEveryTest(const char* what, const std::string& whyNoPrivateDisplay) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "GUI tests cannot run: %s (DISPLAY=%s)%s%s\n", what, display ? display : "",
                 whyNoPrivateDisplay.empty() ? "" : "; no display of their own: ", whyNoPrivateDisplay.c_str());
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static char program[] = "gui_tests";
        static char* argv[] = {program, nullptr};
        int argc = 1;
        // No accessibility bus: it is not there under Xvfb, and looking for it is slow.
        setenv("NO_AT_BRIDGE", "1", 0);
        // No session bus but one the runner gave: without one, GTK would start a bus for the
        // display where dbus-x11 is installed, which ends with the display's server and ends this
        // process as its connection closes. The programs the tests start inherit it.
        setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 0);
        // Texts draw in the project's fonts only, so that pictures do not follow the fonts a
        // machine happens to have; the programs the tests start inherit it.
        setenv("FONTCONFIG_FILE", KAVRO_FONT_CONFIG, 1);
        std::string why;
        if (!std::getenv("KAVRO_SHARED_DISPLAY") && !display_.Start(why))
            std::fprintf(stderr, "GUI tests run on $DISPLAY: %s\n", why.c_str());
        wxApp::SetInstance(new GuiTestApp);
        if (!wxEntryStart(argc, argv)) FailEveryTest("cannot open the display", why);
        if (!wxTheApp->CallOnInit()) FailEveryTest("the application did not start", why);
        FailOnToolkitCriticals("while the toolkit started");
        // An assertion fails the test instead of opening a dialog; log messages go to stderr
        // instead of message boxes.
        wxSetAssertHandler(FailOnWxAssert);
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxImage::AddHandler(new wxPNGHandler);
        loop_ = new wxEventLoop;
        wxEventLoopBase::SetActive(loop_);
    }

    void TearDown() override {
        if (!wxTheApp) return;
        wxEventLoopBase::SetActive(nullptr);
        delete loop_;
        wxTheApp->OnExit();
        wxEntryCleanup();
        display_.Stop();
        FailOnToolkitCriticals("while the toolkit ended");
    }

private:
    PrivateDisplay display_;
    wxEventLoopBase* loop_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new WxEnvironment);
    WatchToolkitCriticals(::testing::UnitTest::GetInstance()->listeners());
    return RunTestProgram();
}
