// Programs nobody here wrote, as they answered the spy's reads on the accessibility bus, played
// back from recordings (bus/): a GTK 4 window, GTK 3's notebook page without extents, a program
// busy with its tree, and pages in Firefox, WebKit and Chromium.
#include <atspi/atspi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "DemoProgram.h"
#include "ReplayedProgram.h"
#include "capture/GuiSpyDlg.h"
#include "capture/HtmlCapture.h"
#include "model/GUIBuilderList.h"
#include "model/PreOrder.h"
#include "model/WindowKav.h"
#include "model/WindowList.h"
#include "persistence/XMLDataManager.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/atspi/AtspiHtmlSource.h"
#include "platform/atspi/ReaderWire.h"
#include "platform/atspi/TopWindowPlacement.h"
#include "tests/capture/CaptureFixture.h"
#include "tests/capture/SpyFixture.h"
#include "tests/capture/atspi/SmallStack.h"
#include "tests/support/ScratchFolder.h"

namespace {

std::string Wire(const WindowTreeSource& source) {
    WireWriter out;
    WriteWindowTree(source, out);
    return out.Data();
}

// The first window of the tree, itself included, that passes the test.
const CWindowKav* Find(const CWindowKav& window, const std::function<bool(const CWindowKav&)>& test) {
    if (test(window)) return &window;
    for (const CWindowKav* child : window.GetChildren()) {
        if (const CWindowKav* found = Find(*child, test)) return found;
    }
    return nullptr;
}

const CWindowKav* ByClass(const CWindowKav& window, const std::string& className) {
    return Find(window, [&](const CWindowKav& w) { return w.GetClass() == className; });
}

const CWindowKav* ByCaption(const CWindowKav& window, const std::string& caption) {
    return Find(window, [&](const CWindowKav& w) { return w.GetCaption() == caption; });
}

std::size_t Count(const CWindowKav& window, const std::function<bool(const CWindowKav&)>& test) {
    std::size_t count = test(window) ? 1 : 0;
    for (const CWindowKav* child : window.GetChildren()) count += Count(*child, test);
    return count;
}

// Grows every ancestor round its descendants, as OK does when the capture enters the project.
void FitParents(CWindowKav& window) {
    for (CWindowKav* child : window.GetChildren()) {
        FitParents(*child);
        CWindowList::FitParents(child);
    }
}

class BusReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallInteraction(std::make_unique<ScriptedInteraction>());
        ASSERT_TRUE(CXMLDataManager().LoadPredefinedGuiBuilders()) << GetGlobalMessageBuffer();
    }
    void TearDown() override { GetGuiBuilderDatabase().DeleteAll(); }

    static std::vector<std::string> Messages() { return static_cast<ScriptedInteraction&>(GetInteraction()).Texts(); }
};

}  // namespace

// GTK 4's cache counts no children of the application, whose windows name it as their parent: the
// read from the cache falls back to the plain walk and gives its windows.
TEST_F(BusReplayTest, AGtk4WindowIsReadFromItsCacheAsThePlainWalkReadsIt) {
    const ReplayedProgram demo("gtk4-demo-dialogs.fixture");
    ASSERT_TRUE(demo.Ready());
    const AtspiWindowSource cached(demo.Pid(), AtspiRead::Cached);
    const AtspiWindowSource plain(demo.Pid(), AtspiRead::Plain);
    EXPECT_EQ(cached.Result(), WindowRead::Done);
    EXPECT_GE(CountWindows(plain), 10u);
    EXPECT_EQ(Wire(cached), Wire(plain));
}

// Mousepad's notebook page tab has the library's extents of -1s; its text view has a place. The
// tab takes the place its text view covers, the view keeps its own, neither is named as placed by
// the capture, no parent grows round them, and the pointer finds the text view.
TEST_F(BusReplayTest, AGtk3PageTabWithoutExtentsTakesThePlaceOfItsTextView) {
    const ReplayedProgram mousepad("mousepad.fixture");
    ASSERT_TRUE(mousepad.Ready());
    const AtspiWindowSource windows(mousepad.Pid(), AtspiRead::Cached);
    ASSERT_FALSE(windows.GetTopWindows().empty());
    const WindowHandle top = windows.GetTopWindows().at(0);
    WindowHandle text = 0;
    const std::function<void(WindowHandle)> findText = [&](WindowHandle w) {
        if (windows.GetClassName(w) == "gtk:text" && windows.GetClassName(windows.GetParent(w)) == "gtk:page tab") text = w;
        for (WindowHandle c = windows.GetFirstChild(w); c; c = windows.GetNextSibling(c)) findText(c);
    };
    findText(top);
    ASSERT_NE(text, 0u);
    const ScreenRect r = windows.GetRect(text);
    const ScreenRect tabs = windows.GetRect(windows.GetParent(windows.GetParent(text)));
    EXPECT_EQ(windows.WindowAtPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), text);

    const CGuiSpyDlg spy(windows, GetGuiBuilderDatabase(), nullptr);
    const CapturedTree tree(spy.CaptureWindowTree(top, nullptr, 0));
    ASSERT_NE(tree, nullptr);
    const WindowRect size = tree->GetRect();
    FitParents(*tree);
    EXPECT_EQ(tree->GetRect(), size) << "no parent grows";
    const CWindowKav* tab = ByClass(*tree, "gtk:page tab");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetRect(), (WindowRect{r.left - tabs.left, r.top - tabs.top, r.right - tabs.left, r.bottom - tabs.top}));
    const CWindowKav* view = ByClass(*tab, "gtk:text");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetRect(), (WindowRect{0, 0, r.right - r.left, r.bottom - r.top}));
    const std::vector<std::string>& log = spy.GetCaptureLog();
    const auto names = [&log](const std::string& what) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(what) != std::string::npos; });
    };
    EXPECT_FALSE(names("(gtk:page tab)")) << testing::PrintToString(log);
    EXPECT_FALSE(names("(gtk:text)")) << testing::PrintToString(log);
}

// Evince (GTK 3) holds every page of a document in its view and shows those that lie inside it;
// gnome-characters (GTK 4) holds a list longer than the window, in a scrolled pane the bus gives
// as a scroll pane, which the capture keeps no window of. Each top window is recorded at the size
// the display shows, every window inside the one that holds it, and no parent grows when the
// capture enters the project or is read again; Evince's view keeps its size, and its first page,
// partly showing, its place.
TEST_F(BusReplayTest, AWindowWhoseContentLiesBeyondItKeepsTheSizeTheDisplayShows) {
    for (const char* fixture : {"evince-pages.fixture", "gnome-characters.fixture"}) {
        SCOPED_TRACE(fixture);
        const ReplayedProgram program(fixture);
        ASSERT_TRUE(program.Ready());
        const AtspiWindowSource windows(program.Pid(), AtspiRead::Cached);
        ASSERT_FALSE(windows.GetTopWindows().empty());
        const WindowHandle top = windows.GetTopWindows().at(0);
        const ScreenRect frame = windows.GetRect(top);

        const CGuiSpyDlg spy(windows, GetGuiBuilderDatabase(), nullptr);
        const CapturedTree tree(spy.CaptureWindowTree(top, nullptr, 0));
        ASSERT_NE(tree, nullptr);
        std::vector<WindowRect> recorded;
        for (const CWindowKav* each : PreOrder(*tree)) recorded.push_back(each->GetRect());
        FitParents(*tree);
        std::vector<WindowRect> fitted;
        for (const CWindowKav* each : PreOrder(*tree)) fitted.push_back(each->GetRect());
        EXPECT_EQ(fitted, recorded) << "a parent grew";
        EXPECT_EQ(tree->GetRect(), (WindowRect{0, 0, frame.right - frame.left, frame.bottom - frame.top}));
        if (std::string(fixture) != "evince-pages.fixture") continue;
        const CWindowKav* view = ByCaption(*tree, "Document View");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetRect().right - view->GetRect().left, 890);
        EXPECT_EQ(view->GetRect().bottom - view->GetRect().top, 644);
        ASSERT_EQ(view->GetChildren().size(), 37u);
        EXPECT_EQ(view->GetChildren()[0]->GetRect(), (WindowRect{16, 15, 890, 644}));
    }
}

// A program still building its tree when the read's time is up (its cache waits 4 s to answer):
// the read says so and gives no windows, and so does a read right after, which the program
// answers only after the one before; a read that waits long enough gets the windows. While the
// program has not answered, the read tells how long it has waited.
TEST_F(BusReplayTest, AProgramBusyWithItsTreeGivesNoEmptyRead) {
    const ReplayedProgram busy("form-host-slow.fixture");
    ASSERT_TRUE(busy.Ready());
    std::vector<int> waited;
    const AtspiReadProgress progress = [&waited](const ReadSoFar& soFar) {
        if (soFar.secondsWaited > 0) waited.push_back(soFar.secondsWaited);
    };
    const AtspiReadLimits shortWait{.tree = std::chrono::milliseconds(2500), .call = std::chrono::milliseconds(2500)};
    for (int read = 0; read < 2; ++read) {
        waited.clear();
        const AtspiWindowSource windows(busy.Pid(), AtspiRead::Cached, progress, shortWait);
        EXPECT_EQ(windows.Result(), WindowRead::TimedOut) << read;
        EXPECT_TRUE(windows.GetTopWindows().empty()) << read;
        EXPECT_EQ(waited, (std::vector<int>{1, 2})) << read;
    }
    const AtspiWindowSource windows(busy.Pid(), AtspiRead::Cached, {},
                                    {.tree = std::chrono::seconds(30), .call = std::chrono::seconds(30)});
    EXPECT_EQ(windows.Result(), WindowRead::Done);
    EXPECT_EQ(windows.ReadBy(), AtspiRead::Cached);
    EXPECT_GE(CountWindows(windows), 7u);
}

namespace {

// The desktop of a spy test: left of x = 500 the replayed program, read as the spy's reader reads
// it; right of it an editor of the test's own.
class ReplayedDesktop : public WindowLocator {
public:
    explicit ReplayedDesktop(pid_t program) : program_(program) {
        const WindowHandle editor = editor_.Add({.className = "gtk:frame", .text = "Editor", .rect = {600, 0, 900, 300},
                                                 .style = kVisibleWindowStyle});
        editor_.Add({.className = "gtk:text", .rect = {610, 40, 890, 290}, .style = kVisibleWindowStyle}, editor);
    }

    PointedWindow WindowAt(int x, int y, const WindowReadProgress& progress) override {
        if (x >= 500) return {.source = &editor_, .window = editor_.WindowAtPoint(x, y), .process = 2, .topWindow = 2};
        if (!read_) {
            read_ = std::make_unique<AtspiWindowSource>(program_, AtspiRead::Cached,
                                                        [&progress](const ReadSoFar& soFar) { progress(soFar); });
        }
        return {.source = read_.get(), .window = read_->WindowAtPoint(x, y), .process = program_, .topWindow = 1,
                .read = read_->Result()};
    }
    void Forget() override { read_.reset(); }

private:
    pid_t program_;
    std::unique_ptr<AtspiWindowSource> read_;
    WindowTreeSource editor_;
};

}  // namespace

// The pointer leaves a program whose tree takes seconds to come (the recorded slow GetItems) and
// rests on an editor before the read ends: the spy then frames and lists the editor's window under
// the pointer, and the release records it, not the program where the read began.
TEST_F(BusReplayTest, AfterASlowReadTheSpyFramesWhatLiesUnderThePointerThen) {
    const ReplayedProgram busy("form-host-slow.fixture");
    ASSERT_TRUE(busy.Ready());
    TestProject project;
    ReplayedDesktop desktop(busy.Pid());
    HtmlTreeSource pages;
    RecordingSpyHost host;
    CGuiSpyDlg spy(host, desktop, pages, project.App(), GetGuiBuilderDatabase());
    int waits = 0;
    host.duringRead = [&] {
        if (++waits == 1) spy.OnMouseMove(700, 100);
    };
    spy.OnLButtonDown(true);
    spy.OnMouseMove(100, 100);
    EXPECT_GE(waits, 2) << "the read waited for the program";
    EXPECT_EQ(host.Highlights(), std::vector<std::string>{"highlight 610,40,890,290"});
    ASSERT_FALSE(spy.GetWindowInformation().empty());
    EXPECT_EQ(spy.GetWindowInformation().at(2), "Class: gtk:text");
    spy.OnLButtonUp();
    ASSERT_NE(spy.GetCapturedWindow(), nullptr);
    EXPECT_EQ(spy.GetCapturedWindow()->GetClass(), "gtk:text");
}

namespace {

// A page of the test's own (web/form.html) as a browser shows it, captured whole.
struct CapturedPage {
    std::string url;
    CapturedTree page;
};

// The capture of the form in the browser's view that holds the screen point (300, 200).
struct FormCapture {
    explicit FormCapture(pid_t browser) : at{.process = browser, .topWindow = 0, .screenX = 300, .screenY = 200} {
        capture.InitBrowserInterface();
    }

    AtspiHtmlSource pages;
    CHtmlCapture capture{pages, nullptr};
    BrowserWindow at;
};

// What the spy's probe finds at a point of the form's client area: the name and caption of the
// window made for it.
std::string ProbeForm(pid_t browser, int x, int y) {
    FormCapture form(browser);
    CWindowKav* probe = nullptr;
    WindowRect rect;
    if (form.capture.CaptureAt(x, y, false, false, form.at, probe, rect) != 1) return "nothing: " + GetGlobalMessageBuffer();
    const CapturedTree found(probe);
    return found->GetName() + " " + found->GetCaption();
}

CapturedPage CaptureForm(pid_t browser) {
    FormCapture form(browser);
    CWindowKav* page = nullptr;
    WindowRect rect;
    if (form.capture.CaptureAt(0, 0, true, true, form.at, page, rect) != 1) return {"", CapturedTree(page)};
    HtmlDocument document = 0;
    form.pages.FindDocument(form.at, document);
    return {document ? form.pages.GetUrl(document) : "", CapturedTree(page)};
}

}  // namespace

// The same form in Firefox, in WebKit and in Chromium gives the same windows: push buttons for
// "Send" and "Reset" (Firefox gives every button a text), the image input an image, the file field
// alone an input field (Chromium gives it as a push button named by its label, "Upload: No file
// chosen", with no text shown); an image map's areas inside their image (Firefox shows the image
// holding them, in page coordinates); one group per radio name with its fieldset's legend; a
// SELECT one combo box (Firefox shows its list as a second one); an image by its alternative text
// (Chromium adds a hint of its own to a short one); a frame with a name and a title by the title,
// as the name is not on the bus; and the page's address. The probe finds the element under the point, and on the page's text the page.
TEST_F(BusReplayTest, AFirefoxPageIsCapturedAsTheSamePageInWebKitAndChromium) {
    for (const char* fixture : {"firefox-form.fixture", "webkit-form.fixture", "chromium-form.fixture"}) {
        SCOPED_TRACE(fixture);
        const ReplayedProgram browser(fixture);
        ASSERT_TRUE(browser.Ready());
        const CapturedPage captured = CaptureForm(browser.Pid());
        ASSERT_NE(captured.page, nullptr) << GetGlobalMessageBuffer();
        const CWindowKav& page = *captured.page;
        EXPECT_TRUE(captured.url.starts_with("file:///") && captured.url.ends_with("/web/form.html")) << captured.url;
        EXPECT_EQ(page.GetCaption(), "Order Form");

        for (const char* button : {"Send", "Reset"}) {
            const CWindowKav* found = ByCaption(page, button);
            ASSERT_NE(found, nullptr) << button;
            EXPECT_EQ(found->GetClass(), "html_push_button") << button;
        }
        const CWindowKav* upload = ByClass(page, "html_file");
        ASSERT_NE(upload, nullptr);
        EXPECT_EQ(upload->GetCaption(), "upload");
        EXPECT_EQ(Count(page, [](const CWindowKav& w) { return w.GetClass() == "html_file"; }), 1u);
        const CWindowKav* go = ByCaption(page, "go");
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->GetType(), kWndImage);

        const CWindowKav* logo = ByCaption(page, "Logo");
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->GetClass(), "html_rect");
        EXPECT_EQ(logo->GetHtmlText(), "alt");
        const CWindowKav* plan = ByCaption(page, "Plan");
        ASSERT_NE(plan, nullptr);
        ASSERT_EQ(plan->GetChildren().size(), 2u);
        EXPECT_EQ(plan->GetChildren()[0]->GetClass(), "html_area");
        EXPECT_EQ(plan->GetChildren()[0]->GetRect(), (WindowRect{0, 0, 100, 101}));
        EXPECT_EQ(plan->GetChildren()[1]->GetRect(), (WindowRect{100, 0, 200, 101}));

        // The radio buttons' names: Chromium gives their own, the others their fieldsets' legends.
        std::vector<std::vector<std::string>> radiosByName;
        std::map<std::string, std::size_t> names;
        std::vector<std::string> groups;
        for (const CWindowKav* child : page.GetChildren()) {
            if (child->GetType() == kWndRadioButton) {
                const auto [name, added] = names.emplace(child->GetTag(), radiosByName.size());
                if (added) radiosByName.emplace_back();
                radiosByName[name->second].push_back(child->GetCaption());
            }
            if (child->GetType() == kWndGroupBox) groups.push_back(child->GetCaption());
        }
        EXPECT_EQ(radiosByName, (std::vector<std::vector<std::string>>{{"Tea", "Coffee"}, {"Small", "Big"}}));
        EXPECT_EQ(groups, (std::vector<std::string>{"Drink", "Cup"}));

        EXPECT_EQ(Count(page, [](const CWindowKav& w) { return w.GetType() == kWndComboBox; }), 1u);
        const CWindowKav* size = ByClass(page, "html_combobox");
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->GetCaption(), "size");
        EXPECT_TRUE(size->GetChildren().empty());

        const CWindowKav* frame = Find(page, [&](const CWindowKav& w) { return &w != &page && w.GetClass() == "html_frame"; });
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetCaption() + "/" + frame->GetHtmlText(), "Side frame/title");
        const CWindowKav* inner = ByCaption(*frame, "Inner");
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->GetClass(), "html_push_button");

        EXPECT_EQ(ProbeForm(browser.Pid(), 30, 70), "INPUT Send");
        EXPECT_EQ(ProbeForm(browser.Pid(), 40, 187), "BrowserMain Order Form") << "the legend's text";
    }
}

// Chromium gives each radio button its own HTML name: two names in one fieldset are two groups,
// captioned by their names; a fieldset that holds one name alone captions its group by its
// legend; names outside any fieldset are groups of their own.
TEST_F(BusReplayTest, ChromiumsRadioButtonsAreGroupedByTheirOwnNames) {
    const ReplayedProgram chromium("chromium-radios.fixture");
    ASSERT_TRUE(chromium.Ready());
    const CapturedPage captured = CaptureForm(chromium.Pid());
    ASSERT_NE(captured.page, nullptr) << GetGlobalMessageBuffer();
    std::map<std::string, std::vector<std::string>> radiosByName;
    std::vector<std::string> groups;
    for (const CWindowKav* child : captured.page->GetChildren()) {
        if (child->GetType() == kWndRadioButton) radiosByName[child->GetTag()].push_back(child->GetCaption());
        if (child->GetType() == kWndGroupBox) groups.push_back(child->GetCaption());
    }
    EXPECT_EQ(radiosByName, (std::map<std::string, std::vector<std::string>>{{"colour", {"Red", "Blue"}},
                                                                             {"size", {"Small", "Medium"}},
                                                                             {"drink", {"Tea", "Coffee"}},
                                                                             {"extra", {"Yes", "No"}},
                                                                             {"more", {"A"}}}));
    EXPECT_EQ(groups, (std::vector<std::string>{"colour", "size", "Drink", "extra", "more"}));
}

// gnome-calculator (GTK 4 with libadwaita) gives its top window at 0,0 in its own coordinates, and
// its X window keeps a border of 5 pixels round it to be resized by, without _GTK_FRAME_EXTENTS
// (the fixture notes how the display showed it): the window is placed inside that border and the
// pointer finds its keys, not the labels inside them.
TEST_F(BusReplayTest, ALibadwaitaWindowIsPlacedInsideItsResizeBorder) {
    const ReplayedProgram calculator("gnome-calculator.fixture");
    ASSERT_TRUE(calculator.Ready());
    AtspiWindowSource windows(calculator.Pid(), AtspiRead::Cached);
    ASSERT_EQ(windows.Result(), WindowRead::Done);
    ASSERT_EQ(windows.GetTopWindows().size(), 1u);
    const WindowHandle top = windows.GetTopWindows()[0];
    EXPECT_EQ(windows.GetText(top), "Calculator");
    ASSERT_EQ(windows.GetRect(top), (ScreenRect{0, 0, 355, 498}));
    const ScreenRect shown{617, 264, 617 + 365, 264 + 508};
    PlaceTopWindowsOnScreen(windows, {{.drawn = shown, .content = shown, .title = "Calculator"}});
    EXPECT_EQ(windows.GetRect(top), (ScreenRect{622, 269, 977, 767}));
    WindowHandle seven = 0;
    const std::function<void(WindowHandle)> findSeven = [&](WindowHandle w) {
        if (windows.GetText(w) == "7") seven = w;
        for (WindowHandle c = windows.GetFirstChild(w); c; c = windows.GetNextSibling(c)) findSeven(c);
    };
    findSeven(top);
    ASSERT_NE(seven, 0u);
    const ScreenRect r = windows.GetRect(seven);
    EXPECT_GE(r.left, 622);
    // The key's label, all its button holds, stands for the key.
    const WindowHandle key = windows.GetParent(seven);
    EXPECT_EQ(windows.GetRole(key), kPushButtonRole);
    EXPECT_EQ(windows.WindowAtPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), key);
}

namespace {

// The window whose class ends so, among the window and its ancestors, or 0.
WindowHandle SelfOrAncestorOfClass(const WindowSource& windows, WindowHandle window, const std::string& ending) {
    for (; window; window = windows.GetParent(window)) {
        if (windows.GetClassName(window).ends_with(ending)) return window;
    }
    return 0;
}

WindowHandle TopOf(const WindowSource& windows, WindowHandle window) {
    while (windows.GetParent(window)) window = windows.GetParent(window);
    return window;
}

}  // namespace

// jEdit (Java Swing through the ATK wrapper) with its Search And Replace dialog over its main
// window and its Help window behind both: the bus gives the frames no place and the dialog one the
// display does not show (888,524 and 527 x 460; the display's 470,307 and 525 x 435), while what
// they hold lies where the display shows it, and Help's text area lies on the bus where the main
// window's tool bar shows. Each top window is the display's window of its name and lies where that
// shows it; the point on the dialog's "Text" button finds that button, the point on the main
// window's tool bar finds the tool bar, with Help shown or minimised, and the dialog is recorded
// at the size the display shows.
TEST_F(BusReplayTest, JavaTopWindowsAreTheDisplaysWindowsOfTheirNames) {
    const ReplayedProgram jedit("jedit-search-and-help.fixture");
    ASSERT_TRUE(jedit.Ready());
    constexpr unsigned long kDialog = 0x40006c, kMain = 0x400030, kHelp = 0x400042;
    const ShownTopWindow dialog{.drawn = {470, 307, 995, 742}, .content = {470, 307, 995, 742}, .title = "Search And Replace",
                                .window = kDialog, .dialog = true};
    const ShownTopWindow main{.drawn = {420, 257, 1172, 754}, .content = {420, 257, 1172, 754}, .title = "jEdit - Untitled-1",
                              .window = kMain};
    const ShownTopWindow help{.drawn = {51, 70, 809, 575}, .content = {51, 70, 809, 575}, .title = "jEdit Help", .window = kHelp};
    for (const std::vector<ShownTopWindow>& display : {std::vector{dialog, main, help}, std::vector{dialog, main}}) {
        SCOPED_TRACE(display.size());
        AtspiWindowSource windows(jedit.Pid(), AtspiRead::Cached);
        ASSERT_EQ(windows.Result(), WindowRead::Done);
        ASSERT_EQ(windows.GetTopWindows().size(), 3u);
        const TopWindowsOnScreen placed = PlaceTopWindowsOnScreen(windows, display);

        const std::optional<WindowHandle> text = WindowAtPointShownBy(windows, display, placed, kDialog, 492, 473);
        ASSERT_TRUE(text && *text);
        EXPECT_EQ(windows.GetText(*text), "Text");
        EXPECT_EQ(windows.GetRole(*text), 45) << "a radio button";
        EXPECT_EQ(windows.GetText(TopOf(windows, *text)), "Search And Replace");
        const std::optional<WindowHandle> tool = WindowAtPointShownBy(windows, display, placed, kMain, 438, 295);
        ASSERT_TRUE(tool && *tool);
        EXPECT_NE(SelfOrAncestorOfClass(windows, *tool, ":tool bar"), 0u) << windows.GetClassName(*tool);
        EXPECT_EQ(windows.GetText(TopOf(windows, *tool)), "jEdit - Untitled-1");
        EXPECT_EQ(windows.GetRect(TopOf(windows, *tool)), main.content);

        const CGuiSpyDlg spy(windows, GetGuiBuilderDatabase(), nullptr);
        const CapturedTree tree(spy.CaptureWindowTree(TopOf(windows, *text), nullptr, 0));
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->GetType(), kWndDialogBox);
        EXPECT_EQ(tree->GetRect(), (WindowRect{0, 0, 525, 435}));
    }
}

// gnome-text-editor's file chooser (GTK 4, Ctrl+O) is a filler at the top of the bus, which says
// nothing there of a dialog; the display marks its window a dialog, transient for the editor's:
// it is recorded as a Dialog, and the editor as a Main Window.
TEST_F(BusReplayTest, ATopWindowTheDisplayMarksADialogIsRecordedAsOne) {
    const ReplayedProgram editor("gnome-text-editor-open.fixture");
    ASSERT_TRUE(editor.Ready());
    AtspiWindowSource windows(editor.Pid(), AtspiRead::Cached);
    ASSERT_EQ(windows.Result(), WindowRead::Done);
    const std::vector<ShownTopWindow> display{
        {.drawn = {774, 555, 1599, 940}, .content = {774, 555, 1599, 940}, .title = "Open File", .window = 0xa0001b,
         .dialog = true},
        {.drawn = {900, 480, 1600, 1000}, .content = {900, 480, 1600, 1000}, .title = "New Document (Draft) - Text Editor",
         .window = 0xa00004}};
    const TopWindowsOnScreen placed = PlaceTopWindowsOnScreen(windows, display);
    const CGuiSpyDlg spy(windows, GetGuiBuilderDatabase(), nullptr);
    const struct {
        std::string caption;
        int type;
    } expected[] = {{"Open File", kWndDialogBox}, {"New Document (Draft) - Text Editor", kWndMain}};
    for (std::size_t i = 0; i < display.size(); ++i) {
        ASSERT_NE(placed.shownAs[i], 0u) << display[i].title;
        const CapturedTree tree(spy.CaptureWindowTree(placed.shownAs[i], nullptr, 0));
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->GetCaption(), expected[i].caption);
        EXPECT_EQ(tree->GetType(), expected[i].type) << expected[i].caption;
    }
}

// GTK 4 names what has no name of its own after its type: gnome-font-viewer's main window is
// "GtkApplicationWindow" on the bus, its title bar "gnome-font-viewer"; its stack pages are
// "GtkStackPage", its buttons of an icon alone "GtkImage". Such a name is none: the main window
// takes its title bar's, and no window is recorded with a caption or an ID made of a type name.
TEST_F(BusReplayTest, ANameThatIsTheToolkitsTypeNameIsNone) {
    const ReplayedProgram viewer("gnome-font-viewer.fixture");
    ASSERT_TRUE(viewer.Ready());
    AtspiWindowSource windows(viewer.Pid(), AtspiRead::Cached);
    ASSERT_EQ(windows.Result(), WindowRead::Done);
    ASSERT_EQ(windows.GetTopWindows().size(), 1u);
    PlaceTopWindowsOnScreen(windows, {{.drawn = {800, 0, 1600, 600}, .content = {800, 0, 1600, 600},
                                       .title = "gnome-font-viewer", .window = 0x800004}});
    const CGuiSpyDlg spy(windows, GetGuiBuilderDatabase(), nullptr);
    const CapturedTree tree(spy.CaptureWindowTree(windows.GetTopWindows()[0], nullptr, 0));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetCaption(), "gnome-font-viewer");
    EXPECT_NE(ByCaption(*tree, "DejaVu Sans"), nullptr);
    TestProject project;
    const std::regex typeName("(Gtk|Adw)[A-Z].*");
    const std::function<void(const CWindowKav&)> check = [&](const CWindowKav& w) {
        EXPECT_FALSE(std::regex_match(w.GetCaption(), typeName)) << w.GetCaption();
        const std::string id = project.App().MakeWindowIdFromCaption(&w);
        EXPECT_FALSE(std::regex_search(id, std::regex("Gtk|Adw"))) << id;
        for (const CWindowKav* child : w.GetChildren()) check(*child);
    };
    check(*tree);
}

// GTK 4 names a button with a mnemonic after its label twice on the bus ("Cancel Cancel" in
// gnome-text-editor's Open File dialog, "7 7" for gnome-calculator's keys): a button's caption is
// the text it shows, its label's.
TEST_F(BusReplayTest, AGtk4ButtonsCaptionIsTheTextOfItsLabel) {
    const struct {
        const char* fixture;
        ShownTopWindow shown;
        std::vector<std::string> buttons;
    } programs[] = {
        {"gnome-text-editor-open.fixture",
         {.drawn = {774, 555, 1599, 940}, .content = {774, 555, 1599, 940}, .title = "Open File", .window = 0xa0001b,
          .dialog = true},
         {"Cancel", "Open"}},
        {"gnome-calculator.fixture",
         {.drawn = {617, 264, 982, 772}, .content = {617, 264, 982, 772}, .title = "Calculator"},
         {"7", "=", "mod", "\u00d7", "\u221a"}},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.fixture);
        const ReplayedProgram replayed(program.fixture);
        ASSERT_TRUE(replayed.Ready());
        AtspiWindowSource windows(replayed.Pid(), AtspiRead::Cached);
        ASSERT_EQ(windows.Result(), WindowRead::Done);
        const TopWindowsOnScreen placed = PlaceTopWindowsOnScreen(windows, {program.shown});
        ASSERT_NE(placed.shownAs[0], 0u);
        const CGuiSpyDlg spy(windows, GetGuiBuilderDatabase(), nullptr);
        const CapturedTree tree(spy.CaptureWindowTree(placed.shownAs[0], nullptr, 0));
        ASSERT_NE(tree, nullptr);
        for (const std::string& caption : program.buttons) {
            const CWindowKav* button = ByCaption(*tree, caption);
            ASSERT_NE(button, nullptr) << caption;
            EXPECT_EQ(button->GetType(), kWndPushButton) << caption;
        }
        EXPECT_EQ(Count(*tree, [](const CWindowKav& w) {
                      const std::string& caption = w.GetCaption();
                      const std::size_t half = caption.size() / 2;
                      return caption.size() % 2 == 1 && caption[half] == ' ' &&
                             caption.compare(0, half, caption, half + 1) == 0;
                  }),
                  0u);
    }
}

// Firefox's main window holds a hidden pop-up menu for each of its menus: the capture names them
// in one warning with their count.
TEST_F(BusReplayTest, FirefoxsHiddenMenusAreNamedInOneWarning) {
    const ReplayedProgram firefox("firefox-window.fixture");
    ASSERT_TRUE(firefox.Ready());
    const AtspiWindowSource windows(firefox.Pid(), AtspiRead::Cached);
    ASSERT_FALSE(windows.GetTopWindows().empty());
    const CGuiSpyDlg spy(windows, GetGuiBuilderDatabase(), nullptr);
    const CapturedTree tree(spy.CaptureWindowTree(windows.GetTopWindows().at(0), nullptr, 0));
    ASSERT_NE(tree, nullptr);
    EXPECT_NE(ByCaption(*tree, "Reload"), nullptr);
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
    std::smatch count;
    ASSERT_TRUE(std::regex_match(messages[0], count,
                                 std::regex(R"(Recording Error: Illegal Window Class! (\d+) windows were left out\. \[W1843\])")))
        << messages[0];
    EXPECT_GE(std::stoi(count[1]), 20);
}

// A browser's page lies under the pointer: Chromium shows it in a document below its frame; a
// Firefox that nobody asked before says its page has no extents when first asked, and the page is
// taken to fill its browser view.
TEST_F(BusReplayTest, ABrowsersPageLiesUnderThePointer) {
    const struct {
        const char* fixture;
        int x, y;
        const char* className;
        std::optional<ScreenRect> rect;
    } cases[] = {
        {"firefox-window.fixture", 300, 200, "gecko:document web", std::nullopt},
        {"chromium-form.fixture", 300, 300, "chromium:document web", ScreenRect{100, 193, 1000, 750}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const ReplayedProgram browser(c.fixture);
        ASSERT_TRUE(browser.Ready());
        const AtspiWindowSource windows(browser.Pid(), AtspiRead::Cached);
        ASSERT_EQ(windows.Result(), WindowRead::Done);
        const WindowHandle page = windows.WindowAtPoint(c.x, c.y);
        ASSERT_NE(page, 0u);
        EXPECT_EQ(windows.GetClassName(page), c.className);
        EXPECT_EQ(windows.GetText(page), "Order Form");
        EXPECT_EQ(windows.GetRect(page), c.rect ? *c.rect : windows.GetRect(windows.GetParent(page)));
    }
}

namespace {

// A browser made up by the test, as a fixture of what it answers: its window holds panels nested
// that deep, then its page; the page holds frames nested that deep, each frame's page below that
// many panels. Every object fills the screen's first 1000 pixels square.
std::string NestedBrowserFixture(int panelsAbovePage, int nestedFrames, int panelsBelowFrame) {
    struct Object {
        std::string path;
        AtspiRole role;
        std::string tag;
    };
    std::vector<Object> chain{{"/org/a11y/atspi/accessible/root", ATSPI_ROLE_APPLICATION, ""},
                              {"/1", ATSPI_ROLE_FRAME, ""}};
    const auto add = [&chain](AtspiRole role, const std::string& tag = "") {
        chain.push_back({"/" + std::to_string(chain.size()), role, tag});
    };
    for (int i = 0; i < panelsAbovePage; ++i) add(ATSPI_ROLE_PANEL);
    add(ATSPI_ROLE_DOCUMENT_WEB);
    for (int frame = 0; frame < nestedFrames; ++frame) {
        add(ATSPI_ROLE_INTERNAL_FRAME, "IFRAME");
        for (int i = 0; i < panelsBelowFrame; ++i) add(ATSPI_ROLE_PANEL);
        add(ATSPI_ROLE_DOCUMENT_WEB);
    }
    const std::string shown = std::to_string(1u << ATSPI_STATE_SHOWING | 1u << ATSPI_STATE_VISIBLE);
    const auto reference = [](const std::string& path) { return "(':1.9', objectpath '" + path + "')"; };
    std::string items;
    std::string calls;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const bool last = i + 1 == chain.size();
        items += std::string(i ? ", " : "") + "(" + reference(chain[i].path) + ", " + reference(chain[0].path) + ", " +
                 (i ? reference(chain[i - 1].path) : "(':1.1', objectpath '/org/a11y/atspi/accessible/root')") + ", " +
                 (i ? "0" : "-1") + ", " + (last ? "0" : "1") +
                 ", ['org.a11y.atspi.Accessible', 'org.a11y.atspi.Component'], 'Nested', uint32 " +
                 std::to_string(chain[i].role) + ", '', [uint32 " + shown + ", uint32 0])";
        const std::string call = "call :1.9 " + chain[i].path + " ";
        if (!last) {
            calls += call + "org.a11y.atspi.Accessible GetChildAtIndex (0,)\nreply (" + reference(chain[i + 1].path) + ",)\n";
        }
        calls += call + "org.a11y.atspi.Component GetExtents (uint32 0,)\nreply ((0, 0, 1000, 1000),)\n";
        if (!chain[i].tag.empty()) {
            calls += call + "org.a11y.atspi.Accessible GetAttributes ()\nreply ({'tag': '" + chain[i].tag + "'},)\n";
        }
    }
    return "name :1.9\ncall :1.9 /org/a11y/atspi/accessible/root org.a11y.atspi.Application GetApplicationBusAddress ()\n"
           "reply ('',)\ncall :1.9 /org/a11y/atspi/cache org.a11y.atspi.Cache GetItems ()\nreply ([" +
           items + "],)\n" + calls;
}

}  // namespace

// A browser may nest its page below objects without end, frames in its page, and a frame's page
// below objects: the page under the pointer is found and read with every frame's page, on a
// small stack.
TEST_F(BusReplayTest, AProgramsNestingSizesNoStackOfThePagesRead) {
    const struct {
        int panelsAbovePage, nestedFrames, panelsBelowFrame;
    } cases[] = {{200, 0, 0}, {0, 20, 1}, {0, 1, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panelsAbovePage << " " << c.nestedFrames << " " << c.panelsBelowFrame);
        const ScratchFolder folder;
        const ReplayedProgram browser(
            folder.Write("nested.fixture", NestedBrowserFixture(c.panelsAbovePage, c.nestedFrames, c.panelsBelowFrame)));
        ASSERT_TRUE(browser.Ready());
        AtspiHtmlSource pages;
        ASSERT_TRUE(pages.Connect());
        HtmlDocument document = 0;
        BrowserLookup lookup = BrowserLookup::NoBrowsers;
        const BrowserWindow at{.process = browser.Pid(), .topWindow = 0, .screenX = 500, .screenY = 500};
        OnSmallStack(32, [&] { lookup = pages.FindDocument(at, document); });
        ASSERT_EQ(lookup, BrowserLookup::Found);
        EXPECT_EQ(pages.GetDocumentCount(), static_cast<std::size_t>(c.nestedFrames) + 1);
        for (int frame = 0; frame < c.nestedFrames; ++frame) {
            const std::vector<HtmlElement> elements = pages.GetAllElements(document);
            ASSERT_EQ(elements.size(), 1u);
            EXPECT_EQ(pages.GetTagName(elements[0]), "IFRAME");
            document = pages.GetFrameDocument(document, elements[0]);
            ASSERT_NE(document, 0u) << frame;
        }
        EXPECT_TRUE(pages.GetAllElements(document).empty());
    }
}
