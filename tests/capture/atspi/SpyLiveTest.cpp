// The GUI spy over the live desktop: programs started on the display and the accessibility bus of
// the test (the test program itself stays off the bus), found through X11 and read from the bus by
// the reader program.
#include <spawn.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <wx/image.h>
#include <wx/uiaction.h>

#include "BusCallLog.h"
#include "DemoProgram.h"
#include "ScreenGrab.h"
#include "capture/wx/GuiSpyDlgUi.h"
#include "model/GUIBuilderList.h"
#include "model/windows/WindowTypes.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "platform/atspi/AtspiHtmlSource.h"
#include "platform/atspi/AtspiReaderProcess.h"
#include "platform/atspi/AtspiWindowLocator.h"
#include "platform/atspi/ReaderHtmlSource.h"
#include "platform/atspi/X11Pointing.h"
#include "tests/support/GlobalState.h"
#include "tests/support/ProjectBuilder.h"
#include "tests/capture/gui/RecorderPause.h"
#include "tests/support/gui/GuiTest.h"

namespace {

std::vector<std::string> Lines(const CGuiSpyDlg& spy) { return spy.GetWindowInformation(); }

bool Lists(const CGuiSpyDlg& spy, const std::string& line) {
    const std::vector<std::string>& lines = spy.GetWindowInformation();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

wxPoint Centre(const ScreenRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The first window below the top window (itself included) that passes the test, or 0.
WindowHandle FindWindow(const WindowSource& source, WindowHandle window, const std::function<bool(WindowHandle)>& test) {
    if (test(window)) return window;
    for (WindowHandle child = source.GetFirstChild(window); child; child = source.GetNextSibling(child)) {
        if (const WindowHandle found = FindWindow(source, child, test)) return found;
    }
    return 0;
}

// A point of the top window where none of its controls lies.
wxPoint FreeSpot(const WindowTreeSource& source, WindowHandle top, pid_t process) {
    const ScreenRect r = source.GetRect(top);
    for (int y = r.bottom - 5; y > r.top; y -= 5) {
        for (int x = r.left + 5; x < r.right; x += 5) {
            if (source.WindowAtPoint(x, y) == top && ProcessAtPoint(x, y) == process) return {x, y};
        }
    }
    return {-1, -1};
}

bool IsRed(const wxImage& image, const wxPoint& p) {
    return image.GetRed(p.x, p.y) == 255 && image.GetGreen(p.x, p.y) == 0 && image.GetBlue(p.x, p.y) == 0;
}

// One program under capture for the suite, and a spy dialog to its right for each test.
template <class Program>
class LiveSpyTest : public GuiTest {
protected:
    static void SetUpTestSuite() {
        source_ = StartAndWaitForWindows(Program::kPath, pid_);
        if (source_) Program::WaitUntilReady(pid_, source_);
    }

    static void TearDownTestSuite() {
        source_.reset();
        StopProgram(pid_);
    }

    void SetUp() override {
        ASSERT_NE(source_, nullptr) << Program::kPath << (pid_ ? " did not show up on the accessibility bus" : " ended");
        ASSERT_TRUE(CXMLDataManager().LoadPredefinedGuiBuilders()) << GetGlobalMessageBuffer();
        dialog_ = new GuiSpyDlgUi(nullptr, locator_, documents_, project_.App(), GetGuiBuilderDatabase());
        // Clear of the program.
        dialog_->SetPosition({source_->GetRect(Top()).right + 40, 40});
    }

    void TearDown() override {
        if (dialog_) dialog_->Destroy();
        GuiTest::TearDown();
    }

    static WindowHandle Top() { return source_->GetTopWindows()[0]; }

    static inline pid_t pid_ = 0;
    static inline std::unique_ptr<AtspiWindowSource> source_;
    TestProject project_;
    AtspiReaderProcess reader_{KAVRO_ATSPI_READER};
    AtspiWindowLocator locator_{reader_};
    ReaderHtmlSource documents_{reader_};
    GuiSpyDlgUi* dialog_ = nullptr;
};

struct Tarnel {
    static constexpr const char* kPath = KAVRO_TARNEL;
    static void WaitUntilReady(pid_t, std::unique_ptr<AtspiWindowSource>&) {}
};

// The page is read by the bus once it is loaded, after the window shows.
struct WebHost {
    static constexpr const char* kPath = KAVRO_WEB_HOST;
    static void WaitUntilReady(pid_t pid, std::unique_ptr<AtspiWindowSource>& source) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            source = std::make_unique<AtspiWindowSource>(pid);
            const WindowHandle view = source->GetTopWindows().empty() ? 0 : View(*source);
            if (view) {
                AtspiHtmlSource pages;
                HtmlDocument document = 0;
                const wxPoint centre = Centre(source->GetRect(view));
                if (pages.Connect() &&
                    pages.FindDocument({.process = pid, .topWindow = 0, .screenX = centre.x, .screenY = centre.y},
                                       document) == BrowserLookup::Found &&
                    pages.GetTitle(document) == "Spy Test Page" && pages.GetAllElements(document).size() > 5) {
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        source.reset();
    }
    static WindowHandle View(const WindowTreeSource& source) {
        return FindWindow(source, source.GetTopWindows()[0],
                          [&source](WindowHandle w) { return IsWebDocumentClass(source.GetClassName(w)); });
    }
};

using TarnelSpyTest = LiveSpyTest<Tarnel>;
using WebSpyTest = LiveSpyTest<WebHost>;

}  // namespace

// The pointer drags the cross-hair to the centre of "Search" (listed and framed in red, as a grab
// of the screen shows), over the spy (no frame), and is released on a free spot of the main window:
// OK puts the window with its controls into the project.
TEST_F(TarnelSpyTest, TheCrossHairFramesAButtonAndCapturesTheMainWindow) {
    const WindowHandle search =
        FindWindow(*source_, Top(), [](WindowHandle w) { return source_->GetText(w) == "Search"; });
    ASSERT_NE(search, 0u);
    const ScreenRect searchRect = source_->GetRect(search);
    const wxPoint freeSpot = FreeSpot(*source_, Top(), pid_);
    ASSERT_GE(freeSpot.x, 0);

    const RecorderPause pause(dialogs_);
    dialog_->CallAfter([&] {
        CGuiSpyDlg& spy = dialog_->Spy();
        wxUIActionSimulator input;
        const wxRect target = dialog_->TargetImage()->GetScreenRect();
        input.MouseMove(target.GetPosition() + target.GetSize() / 2);
        input.MouseDown();
        ASSERT_TRUE(WaitUntil([&] { return spy.IsDragging(); }));

        input.MouseMove(Centre(searchRect));
        ASSERT_TRUE(WaitUntil([&] { return Lists(spy, "Caption: Search"); })) << testing::PrintToString(Lines(spy));
        const std::vector<std::string> lines = Lines(spy);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "ID: 0");
        EXPECT_TRUE(lines[1].starts_with("Handle: ") && lines[1] != "Handle: 0") << lines[1];
        EXPECT_EQ(lines[2], "Class: gtk:push button");
        EXPECT_EQ(lines[4], "Rect: (" + std::to_string(searchRect.left) + "/" + std::to_string(searchRect.top) + "), (" +
                                std::to_string(searchRect.right) + "/" + std::to_string(searchRect.bottom) + ")");
        ASSERT_TRUE(dialog_->Highlight().IsShown());
        const wxPoint topBar{Centre(searchRect).x, searchRect.top + 1};
        const wxPoint leftBar{searchRect.left + 1, Centre(searchRect).y};
        wxImage screen;
        EXPECT_TRUE(WaitUntil([&] {
            screen = GrabScreen();
            return IsRed(screen, topBar) && IsRed(screen, leftBar);
        })) << "no red frame round Search";
        std::filesystem::create_directories(KAVRO_SCREENSHOT_DIR);
        screen.SaveFile(std::string(KAVRO_SCREENSHOT_DIR) + "/spy-frames-search.png", wxBITMAP_TYPE_PNG);
        EXPECT_FALSE(IsRed(screen, Centre(searchRect)));
        // The bars are the spy's own: the pointer on one still points at the button beneath.
        input.MouseMove(topBar);
        EXPECT_FALSE(WaitUntil([&] { return !dialog_->Highlight().IsShown(); }, std::chrono::milliseconds(500)));
        EXPECT_TRUE(Lists(spy, "Caption: Search"));

        // Over the spy itself nothing is framed, and the screen shows no red frame.
        input.MouseMove(dialog_->GetScreenPosition() + wxPoint(dialog_->GetSize().x / 2, 10));
        EXPECT_TRUE(WaitUntil([&] { return !dialog_->Highlight().IsShown(); }));
        const bool unframed = WaitUntil([&] { return !IsRed(screen = GrabScreen(), topBar); }, std::chrono::seconds(3));
        screen.SaveFile(std::string(KAVRO_SCREENSHOT_DIR) + "/spy-over-itself.png", wxBITMAP_TYPE_PNG);
        EXPECT_TRUE(unframed);

        input.MouseMove(freeSpot);
        ASSERT_TRUE(WaitUntil([&] { return Lists(spy, "Caption: Human Resources"); })) << testing::PrintToString(Lines(spy));
        input.MouseUp();
        ASSERT_TRUE(WaitUntil([&] { return !spy.IsDragging(); }));
        ASSERT_NE(spy.GetCapturedWindow(), nullptr);
        EXPECT_TRUE(PressButton(dialog_, wxID_OK));
    });
    CWindowKav* captured = dialog_->Spy().RunCapture();
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->GetName(), "HumanResources");
    EXPECT_EQ(captured->GetType(), kWndMain);
    CWindowList& table = project_.App().GetWindowList();
    EXPECT_EQ(table.FindByName("HumanResources", nullptr), captured);
    EXPECT_NE(table.FindByName("Search", nullptr), nullptr);
    EXPECT_GT(captured->GetChildren().size(), 10u);
    for (const CWindowKav* child : captured->GetChildren()) EXPECT_EQ(table.FindByName(child->GetName(), nullptr), child);
    EXPECT_TRUE(TestInteraction().messages.empty()) << TestInteraction().messages[0].text;
}

namespace {

// Runs the program with the toolkit's bridge to the accessibility bus on, as a user's program has
// it: its exit status, or nothing when it has not ended within the limit (it is killed then).
std::optional<int> RunWithBridge(std::vector<std::string> arguments, std::chrono::seconds limit) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (!std::string_view(*entry).starts_with("NO_AT_BRIDGE=")) environment.push_back(*entry);
    }
    environment.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environment.data()) != 0) return 127;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// After the spy recorded a window, a key pressed in a dialog is answered. The toolkit's bridge is
// the only party on the program's own connection to the bus: that connection calls no program,
// the program itself included, since the reader program does the reading. The program runs in a
// process of its own and is stopped should it hang.
TEST_F(TarnelSpyTest, AKeyInADialogIsAnsweredAfterTheSpyRecordedAWindow) {
    const wxPoint freeSpot = FreeSpot(*source_, Top(), pid_);
    ASSERT_GE(freeSpot.x, 0);
    const int clearLeft = source_->GetRect(Top()).right + 40;
    const std::string logFile =
        (std::filesystem::temp_directory_path() / ("kavro_bus_calls_" + std::to_string(getpid()))).string();
    BusCallLog bus(logFile);
    ASSERT_TRUE(bus.Watching()) << "dbus-monitor cannot watch the accessibility bus";
    const std::optional<int> status = RunWithBridge(
        {KAVRO_SPY_THEN_DIALOG, std::to_string(freeSpot.x), std::to_string(freeSpot.y), std::to_string(clearLeft)},
        std::chrono::seconds(90));
    const std::vector<BusCall> calls = bus.Stop();
    std::filesystem::remove(logFile);
    ASSERT_TRUE(status.has_value()) << "the program hung after the key";
    EXPECT_EQ(*status, 0) << "0 answered, 2 nothing recorded, 3 the dialog did not take the key, 4 no GUI builders";

    // The bridge joins the program to the bus.
    const auto joined = std::find_if(calls.begin(), calls.end(), [](const BusCall& call) { return call.member == "Embed"; });
    ASSERT_NE(joined, calls.end());
    for (const BusCall& call : calls) {
        EXPECT_FALSE(call.sender == joined->sender && call.destination.starts_with(":"))
            << "the program's connection called " << call.destination << " " << call.member;
    }
}

namespace {

const CWindowKav* FindByClass(const CWindowKav& window, const std::string& className) {
    for (const CWindowKav* child : window.GetChildren()) {
        if (child->GetClass() == className) return child;
    }
    return nullptr;
}

const CWindowKav* FindByCaption(const CWindowKav& window, const std::string& caption) {
    for (const CWindowKav* child : window.GetChildren()) {
        if (child->GetCaption() == caption) return child;
    }
    return nullptr;
}

bool Inside(const WindowRect& inner, const WindowRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Moves the display's pointer to the point, as a user's drag does, and tells the spy of the move:
// after a read the spy asks the display where the pointer is.
void MoveTo(CGuiSpyDlg& spy, int x, int y) {
    wxUIActionSimulator().MouseMove(x, y);
    WaitUntil([&] { return wxGetMousePosition() == wxPoint(x, y); });
    spy.OnMouseMove(x, y);
}

// The complete page as "Record complete webpage" captures it over the view.
const CWindowKav* CapturePage(GuiSpyDlgUi& dialog, const ScreenRect& view) {
    CGuiSpyDlg& spy = dialog.Spy();
    dialog.Show();
    if (!WaitUntil([&] { return dialog.IsShownOnScreen(); })) return nullptr;
    spy.SetCompletePage(true);
    spy.OnLButtonDown(true);
    MoveTo(spy, view.left + 30, view.top + 28);
    spy.OnLButtonUp();
    return spy.GetCapturedWindow();
}

}  // namespace

// Over the page the spy lists the element (a link's inner SPAN gives the link) and captures it;
// plain text gives the page.
TEST_F(WebSpyTest, TheElementUnderThePointerIsListedAndCaptured) {
    const ScreenRect view = source_->GetRect(WebHost::View(*source_));
    CGuiSpyDlg& spy = dialog_->Spy();
    dialog_->Show();
    ASSERT_TRUE(WaitUntil([&] { return dialog_->IsShownOnScreen(); }));

    spy.OnLButtonDown(true);
    MoveTo(spy, view.left + 30, view.top + 28);
    ASSERT_GE(Lines(spy).size(), 3u) << testing::PrintToString(TestInteraction().Texts());
    EXPECT_EQ(Lines(spy)[0], "HTML Tag: A");
    EXPECT_EQ(Lines(spy)[1], "Class: html_text_link");
    EXPECT_EQ(Lines(spy)[2], "Caption: Go home");
    EXPECT_TRUE(dialog_->Highlight().IsShown());
    spy.OnLButtonUp();
    const CWindowKav* link = spy.GetCapturedWindow();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetType(), kWndLink);
    const std::string address = static_cast<const CLinkKav*>(link)->GetInitialValue();
    EXPECT_TRUE(address.starts_with("file:///") && address.ends_with("/web/next.html")) << address;

    // Plain text finds the page itself: it is framed and listed, and the release records it.
    spy.OnLButtonDown(true);
    MoveTo(spy, view.left + 60, view.top + 68);
    EXPECT_TRUE(dialog_->Highlight().IsShown());
    ASSERT_FALSE(Lines(spy).empty());
    EXPECT_EQ(Lines(spy)[0], "HTML Tag: BrowserMain");
    spy.OnLButtonUp();
    ASSERT_NE(spy.GetCapturedWindow(), nullptr);
    EXPECT_EQ(spy.GetCapturedWindow()->GetName(), "BrowserMain");
    EXPECT_EQ(spy.GetCapturedWindow()->GetCaption(), "Spy Test Page");
    EXPECT_TRUE(TestInteraction().messages.empty()) << TestInteraction().messages[0].text;
}

TEST_F(WebSpyTest, RecordCompleteWebpageCapturesThePageWithItsFrame) {
    const CWindowKav* page = CapturePage(*dialog_, source_->GetRect(WebHost::View(*source_)));
    ASSERT_NE(page, nullptr) << testing::PrintToString(TestInteraction().Texts());
    EXPECT_EQ(page->GetName(), "BrowserMain");
    EXPECT_EQ(page->GetCaption(), "Spy Test Page");

    const CWindowKav* link = FindByClass(*page, "html_text_link");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(static_cast<const CLinkKav*>(link)->GetInitialValue().ends_with("/web/next.html"));
    const CWindowKav* agree = FindByClass(*page, "html_check_button");
    ASSERT_NE(agree, nullptr);
    EXPECT_EQ(agree->GetCaption(), "agree");
    const CWindowKav* combo = FindByClass(*page, "html_combobox");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCaption(), "size");
    const CWindowKav* list = FindByClass(*page, "html_listbox");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCaption(), "colours");
    EXPECT_EQ(static_cast<const CListBoxKav*>(list)->GetSelectionMode(), CListBoxKav::kMultiple);
    for (const CWindowKav* child : page->GetChildren()) EXPECT_NE(child->GetCaption(), "secret");

    const CWindowKav* frame = FindByClass(*page, "html_frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetCaption(), "Side");
    const CWindowKav* field = FindByClass(*frame, "html_edit");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetCaption(), "innerfield");
    const CWindowKav* button = FindByClass(*frame, "html_push_button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetCaption(), "Inner");
}

// The bus shows a file field as a push button and radio buttons without their HTML name: the
// field is still an input field named by its id, and the group that holds radio buttons on the
// page (a fieldset with its legend) stands in for their name, one group box for each.
TEST_F(WebSpyTest, AFileFieldAndTwoRadioGroupsAreCapturedAsThePageMakesThem) {
    const CWindowKav* page = CapturePage(*dialog_, source_->GetRect(WebHost::View(*source_)));
    ASSERT_NE(page, nullptr) << testing::PrintToString(TestInteraction().Texts());

    const CWindowKav* upload = FindByCaption(*page, "upload");
    ASSERT_NE(upload, nullptr) << "no window captioned upload";
    EXPECT_EQ(upload->GetType(), kWndInputField);
    EXPECT_EQ(upload->GetClass(), "html_file");
    EXPECT_EQ(FindByCaption(*page, "Choose File"), nullptr);
    const CWindowKav* send = FindByCaption(*page, "Send");
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->GetClass(), "html_push_button");

    std::map<std::string, std::vector<std::string>> radiosByGroup;
    std::map<std::string, WindowRect> groups;
    for (const CWindowKav* child : page->GetChildren()) {
        if (child->GetType() == kWndRadioButton) radiosByGroup[child->GetTag()].push_back(child->GetCaption());
        if (child->GetType() == kWndGroupBox) groups[child->GetCaption()] = child->GetRect();
    }
    EXPECT_EQ(radiosByGroup, (std::map<std::string, std::vector<std::string>>{{"Cup", {"Small", "Big"}},
                                                                              {"Drink", {"Tea", "Coffee"}}}));
    ASSERT_EQ(groups.size(), 2u) << testing::PrintToString(radiosByGroup);
    for (const CWindowKav* child : page->GetChildren()) {
        if (child->GetType() != kWndRadioButton || !groups.contains(child->GetTag())) continue;
        EXPECT_TRUE(Inside(child->GetRect(), groups[child->GetTag()])) << child->GetCaption();
    }
}

// What WebKit puts on the bus differs from a browser's offsets: an image map's areas come in the
// image's coordinates and are never shown, a radio button's box holds its label, and a frame
// without a title is named by its document. The image keeps its size with its areas inside it, a
// probe over an area lists the area, the radio buttons do not overlap, a frame with a title has
// it, and one without its name.
TEST_F(WebSpyTest, ImageMapsRadioButtonsAndNamedFramesAreCapturedAsThePageShowsThem) {
    const ScreenRect view = source_->GetRect(WebHost::View(*source_));
    const CWindowKav* page = CapturePage(*dialog_, view);
    ASSERT_NE(page, nullptr) << testing::PrintToString(TestInteraction().Texts());

    const CWindowKav* plan = FindByCaption(*page, "Plan");
    ASSERT_NE(plan, nullptr);
    const WindowRect image = plan->GetRect();
    EXPECT_EQ(image.right - image.left, 200);
    EXPECT_EQ(image.bottom - image.top, 101);
    ASSERT_EQ(plan->GetChildren().size(), 2u);
    EXPECT_EQ(plan->GetChildren()[0]->GetRect(), (WindowRect{0, 0, 100, 101}));
    EXPECT_EQ(plan->GetChildren()[1]->GetRect(), (WindowRect{100, 0, 200, 101}));

    std::vector<WindowRect> radios;
    for (const CWindowKav* child : page->GetChildren()) {
        if (child->GetType() == kWndRadioButton) radios.push_back(child->GetRect());
    }
    ASSERT_EQ(radios.size(), 4u);
    for (std::size_t i = 0; i + 1 < radios.size(); ++i) EXPECT_LE(radios[i].right, radios[i + 1].left) << i;

    std::vector<std::string> frames;
    for (const CWindowKav* child : page->GetChildren()) {
        if (child->GetClass() == "html_frame") frames.push_back(child->GetCaption() + "/" + child->GetHtmlText());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"Side/title", "extra/name"}));

    CGuiSpyDlg& spy = dialog_->Spy();
    spy.SetCompletePage(false);
    spy.OnLButtonDown(true);
    MoveTo(spy, view.left + image.left + 150, view.top + image.top + 50);
    ASSERT_GE(Lines(spy).size(), 4u) << testing::PrintToString(TestInteraction().Texts());
    EXPECT_EQ(Lines(spy)[0], "HTML Tag: AREA");
    EXPECT_EQ(Lines(spy)[1], "Class: html_area");
    EXPECT_EQ(Lines(spy)[3], "Rect: (" + std::to_string(image.left + 100) + "/" + std::to_string(image.top) + "), (" +
                                 std::to_string(image.right) + "/" + std::to_string(image.bottom) + ")");
    spy.OnLButtonUp();
}
