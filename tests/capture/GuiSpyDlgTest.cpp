#include <limits>

#include "SpyFixture.h"
#include "model/windows/WindowTypes.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"

namespace {

constexpr std::uint32_t kShown = kVisibleWindowStyle;
constexpr std::uint32_t kCaptionBar = 0x00C00000;
constexpr std::uint64_t kLoginHandle = 0x2A0007;

// The dialog "Login" of a program under test, on the screen at (100, 100).
class LoginSpyTest : public SpyTest {
protected:
    void SetUp() override {
        SpyTest::SetUp();
        WindowTreeSource& s = locator_.source;
        login_ = s.Add({.className = "#32770", .text = "Login", .rect = {100, 100, 350, 250}, .style = kShown | kCaptionBar});
        user_ = s.Add({.className = "Static", .text = "User:", .rect = {110, 110, 150, 122}, .style = kShown}, login_);
        field_ = s.Add({.className = "Edit", .rect = {160, 108, 300, 124}, .style = kShown}, login_);
        ok_ = s.Add({.className = "Button", .text = "OK", .rect = {200, 200, 260, 230}, .style = kShown}, login_);
        locator_.topWindowIds[login_] = kLoginHandle;
    }

    WindowHandle login_ = 0, user_ = 0, field_ = 0, ok_ = 0;
};

// A model window outside any table, at the rectangle, attached to the parent.
CWindowKav* NewWindow(int type, const std::string& caption, const WindowRect& rect, CWindowKav* parent) {
    CWindowKav* window = CreateWindowOfType(type, {.caption = caption});
    window->SetRect(rect);
    if (parent) parent->AddChild(window);
    return window;
}

std::vector<std::string> Names(const CWindowKav& window) {
    std::vector<std::string> names{window.GetName()};
    for (const CWindowKav* child : window.GetChildren()) names.push_back(child->GetName());
    return names;
}

}  // namespace

// Each window is named after its caption (an uncaptioned one after its label), enters the table,
// and parents grow round their children.
TEST_F(SpyTest, InsertingACaptureNamesAndEntersEveryWindow) {
    CWindowKav* login = NewWindow(kWndDialogBox, "Login", {0, 0, 250, 150}, nullptr);
    NewWindow(kWndStaticText, "User:", {10, 10, 50, 22}, login);
    NewWindow(kWndInputField, "", {60, 8, 200, 24}, login);
    NewWindow(kWndPushButton, "OK", {100, 100, 260, 130}, login);

    ASSERT_TRUE(Spy().InsertCapture(login));
    EXPECT_EQ(Names(*login), (std::vector<std::string>{"Login", "User_TXT", "User", "OK"}));
    for (const std::string& name : Names(*login)) EXPECT_NE(Table().FindByName(name, project_.Main()), nullptr) << name;
    EXPECT_EQ(Table().GetCount(), 4u);
    EXPECT_EQ(login->GetRect(), (WindowRect{0, 0, 260, 150}));
}

TEST_F(LoginSpyTest, OkInsertsTheCaptureAndGivesItTags) {
    std::vector<std::pair<int, CWindowKav*>> tagged;
    Spy().SetTagGenerator([&](int format, CWindowKav* window) {
        tagged.emplace_back(format, window);
        return true;
    });
    project_.App().SetOutputFormat(6);
    project_.App().SetModified(0);
    host_.steps = [&] {
        EXPECT_EQ(host_.calls, (std::vector<std::string>{"hide main window", "modal"}));
        Drag({{340, 240}});
        return static_cast<int>(CGuiSpyDlg::kOk);
    };
    CWindowKav* window = Spy().RunCapture();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(host_.calls.back(), "show main window");
    EXPECT_EQ(Names(*window), (std::vector<std::string>{"Login", "User_TXT", "User", "OK"}));
    EXPECT_EQ(Table().GetCount(), 4u);
    EXPECT_EQ(Table().FindByName("Login", project_.Main()), window);
    EXPECT_EQ(window->GetChildren()[1]->GetRect(), (WindowRect{60, 8, 200, 24}));
    EXPECT_EQ(tagged, (std::vector<std::pair<int, CWindowKav*>>{{6, window}}));
    EXPECT_EQ(Spy().GetCapturedWindow(), nullptr);
    // The frame marks the project modified; the spy does not.
    EXPECT_EQ(project_.App().IsModified(), 0);
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(LoginSpyTest, AFailedTagGenerationKeepsTheWindows) {
    Spy().SetTagGenerator([](int, CWindowKav*) {
        SetGlobalMessage("No tags today");
        return false;
    });
    host_.steps = [&] {
        Drag({{340, 240}});
        return static_cast<int>(CGuiSpyDlg::kOk);
    };
    CWindowKav* window = Spy().RunCapture();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Table().GetCount(), 4u);
    EXPECT_EQ(TestInteraction().Texts(), (std::vector<std::string>{"No tags today"}));
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Warning);
}

TEST_F(LoginSpyTest, CancelOrNothingCapturedLeavesTheProjectAlone) {
    bool generated = false;
    Spy().SetTagGenerator([&](int, CWindowKav*) { return generated = true; });
    host_.steps = [&] {
        Drag({{340, 240}});
        EXPECT_NE(Spy().GetCapturedWindow(), nullptr);
        return static_cast<int>(CGuiSpyDlg::kCancel);
    };
    EXPECT_EQ(Spy().RunCapture(), nullptr);
    EXPECT_EQ(Spy().GetCapturedWindow(), nullptr);
    EXPECT_EQ(host_.calls.back(), "show main window");

    host_.steps = [] { return static_cast<int>(CGuiSpyDlg::kOk); };
    EXPECT_EQ(Spy().RunCapture(), nullptr);
    EXPECT_EQ(Table().GetCount(), 0u);
    EXPECT_EQ(project_.App().IsModified(), 0);
    EXPECT_FALSE(generated);
}

// The third window is refused by the table (its file has a window of that name): the whole
// capture leaves the table again, and the message is shown.
TEST_F(LoginSpyTest, ARefusedInsertionLeavesTableAndProjectAsBefore) {
    project_.AddWindow("User", nullptr, kWndMain, project_.Lib());
    project_.App().SetModified(0);
    bool generated = false;
    Spy().SetTagGenerator([&](int, CWindowKav*) { return generated = true; });
    host_.steps = [&] {
        Drag({{340, 240}});
        Spy().GetCapturedWindow()->GetChildren()[1]->SetFile(project_.Lib());
        return static_cast<int>(CGuiSpyDlg::kOk);
    };
    EXPECT_EQ(Spy().RunCapture(), nullptr);
    EXPECT_EQ(Table().GetCount(), 1u);
    EXPECT_EQ(Table().FindByName("Login", nullptr), nullptr);
    EXPECT_EQ(Table().FindByName("User_TXT", nullptr), nullptr);
    EXPECT_EQ(project_.App().IsModified(), 0);
    EXPECT_FALSE(generated);
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_NE(TestInteraction().messages[0].text.find("[W0536]"), std::string::npos);
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Warning);
}

TEST_F(LoginSpyTest, APressOnTheTargetStartsADragAndDropsTheLastCapture) {
    Drag({{120, 115}});
    ASSERT_NE(Spy().GetCapturedWindow(), nullptr);
    EXPECT_EQ(Spy().GetCapturedWindow()->GetCaption(), "User:");

    Spy().OnLButtonDown(false);
    EXPECT_FALSE(Spy().IsDragging());
    EXPECT_NE(Spy().GetCapturedWindow(), nullptr);

    host_.calls.clear();
    const int forgotten = locator_.forgotten;
    Spy().OnLButtonDown(true);
    EXPECT_TRUE(Spy().IsDragging());
    EXPECT_EQ(Spy().GetCapturedWindow(), nullptr);
    EXPECT_EQ(host_.calls, (std::vector<std::string>{"capture mouse"}));
    EXPECT_EQ(host_.Cursor(), SpyCursor::CrossHair);
    // The programs are read anew for every drag.
    EXPECT_EQ(locator_.forgotten, forgotten + 1);
    Spy().OnLButtonUp();
    EXPECT_EQ(host_.Cursor(), SpyCursor::Arrow);
    EXPECT_EQ(host_.calls.back(), "release mouse");
}

// One window twice is framed once; moving on unframes the old window first. Moves without a
// drag do nothing.
TEST_F(LoginSpyTest, TheFrameFollowsThePointer) {
    Spy().OnMouseMove(120, 115);
    EXPECT_TRUE(host_.calls.empty());
    Spy().OnLButtonDown(true);
    for (const auto& [x, y] : {std::pair{120, 115}, {121, 116}, {170, 115}, {900, 900}}) Spy().OnMouseMove(x, y);
    EXPECT_EQ(host_.Highlights(), (std::vector<std::string>{"highlight 110,110,150,122", "remove highlight",
                                                             "highlight 160,108,300,124", "remove highlight"}));
    // Over nothing the list empties and a release captures nothing.
    EXPECT_TRUE(Spy().GetWindowInformation().empty());
    EXPECT_TRUE(host_.shownLines.empty());
    Spy().OnLButtonUp();
    EXPECT_EQ(Spy().GetCapturedWindow(), nullptr);
    EXPECT_EQ(host_.Highlights().size(), 4u);
}

TEST_F(LoginSpyTest, TheProgramsOwnWindowsAreNeitherFramedNorCaptured) {
    const WindowHandle spy = locator_.source.Add({.text = "GUI Spy", .rect = {400, 100, 600, 300}, .style = kShown});
    locator_.own.insert(spy);
    Spy().OnLButtonDown(true);
    Spy().OnMouseMove(120, 115);
    Spy().OnMouseMove(450, 150);
    Spy().OnMouseMove(460, 160);
    EXPECT_EQ(host_.Highlights(), (std::vector<std::string>{"highlight 110,110,150,122", "remove highlight"}));
    Spy().OnLButtonUp();
    EXPECT_EQ(Spy().GetCapturedWindow(), nullptr);
}

TEST_F(SpyTest, TheWindowUnderThePointerIsListed) {
    const WindowHandle frame = locator_.source.Add({.className = "gtk:frame", .text = "Human Resources",
                                                    .rect = {0, 0, 500, 400}, .style = kShown});
    locator_.source.Add({.className = "gtk:push button", .text = "Search", .rect = {362, 35, 447, 69}, .style = kShown}, frame);
    locator_.topWindowIds[frame] = 0x2A0007;
    Spy().OnLButtonDown(true);
    Spy().OnMouseMove(400, 50);
    const std::vector<std::string> expected{"ID: 0", "Handle: 2A0007", "Class: gtk:push button", "Caption: Search",
                                            "Rect: (362/35), (447/69)"};
    EXPECT_EQ(Spy().GetWindowInformation(), expected);
    EXPECT_EQ(host_.shownLines, expected);
    Spy().OnLButtonUp();
    ASSERT_NE(Spy().GetCapturedWindow(), nullptr);
    EXPECT_EQ(Spy().GetCapturedWindow()->GetCaption(), "Search");
}

// A long read of a program's windows lists how far it got and lets the window handle the user's
// events; stopped, it frames and lists nothing, and that program stays unread until the next drag.
TEST_F(SpyTest, AReadShowsItsProgressAndCanBeStopped) {
    const WindowHandle frame = locator_.source.Add({.className = "gtk:frame", .text = "Form", .rect = {0, 0, 500, 400},
                                                    .style = kShown});
    locator_.source.Add({.className = "gtk:push button", .text = "Go", .rect = {10, 10, 90, 40}, .style = kShown}, frame);
    locator_.readProgress = {0, 100, 100, 200, 300};
    host_.duringRead = [this] {
        EXPECT_TRUE(Spy().IsReading());
        if (host_.calls.back().find("200") != std::string::npos) Spy().StopRead();
    };
    Spy().OnLButtonDown(true);
    Spy().OnMouseMove(400, 50);
    EXPECT_EQ(host_.calls, (std::vector<std::string>{"capture mouse", "events: Reading windows: 0 controls (Esc stops)",
                                                     "events: Reading windows: 100 controls (Esc stops)",
                                                     "events: Reading windows: 100 controls (Esc stops)",
                                                     "events: Reading windows: 200 controls (Esc stops)"}));
    EXPECT_FALSE(Spy().IsReading());
    EXPECT_TRUE(host_.shownLines.empty()) << "the list shows again what it showed before";
    Spy().OnMouseMove(50, 20);
    EXPECT_TRUE(host_.Highlights().empty());
    EXPECT_TRUE(Spy().IsDragging());
    Spy().OnLButtonUp();
    EXPECT_EQ(Spy().GetCapturedWindow(), nullptr);

    // A new drag reads the program again; let be, the read ends with the window under the pointer.
    host_.duringRead = nullptr;
    Drag({{50, 20}});
    EXPECT_EQ(host_.Highlights(), (std::vector<std::string>{"highlight 10,10,90,40", "remove highlight"}));
    ASSERT_NE(Spy().GetCapturedWindow(), nullptr);
    EXPECT_EQ(Spy().GetCapturedWindow()->GetCaption(), "Go");
}

// Moves that come while a read goes on are answered when it ends, for where the pointer is then:
// the window there is framed and listed, not the one where the read began; a release meanwhile
// lets the read end and records what lies under the pointer at the release.
TEST_F(LoginSpyTest, AfterAReadTheSpyAnswersForWhereThePointerIsThen) {
    for (const bool release : {false, true}) {
        SCOPED_TRACE(release);
        locator_.Forget();
        locator_.readProgress = {100, 200};
        host_.calls.clear();
        int events = 0;
        host_.duringRead = [&] {
            ++events;
            Spy().OnMouseMove(130, 112);
            Spy().OnMouseMove(170, 115);
            if (release) Spy().OnLButtonUp();
            EXPECT_TRUE(Spy().IsDragging());
        };
        Spy().OnLButtonDown(true);
        Spy().OnMouseMove(120, 115);
        EXPECT_EQ(events, 2) << "the read went on to its end";
        ASSERT_FALSE(host_.Highlights().empty());
        EXPECT_EQ(host_.Highlights().front(), "highlight 160,108,300,124");
        EXPECT_EQ(Spy().GetWindowInformation().at(2), "Class: Edit");
        EXPECT_EQ(Spy().IsDragging(), !release);
        if (!release) Spy().OnLButtonUp();
        ASSERT_NE(Spy().GetCapturedWindow(), nullptr);
        EXPECT_EQ(Spy().GetCapturedWindow()->GetClass(), "Edit");
    }
}

// The pointer leaves the label for the field while a read goes on, and no move reaches the spy
// (the toolkit handles none then): as the read ends the spy asks where the pointer rests, frames
// and lists the field there, and the release without a further move records it. A release during
// the read records where it was released, wherever the pointer went after it.
TEST_F(LoginSpyTest, AfterAReadThePointerIsAskedWhereItRests) {
    for (const bool release : {false, true}) {
        SCOPED_TRACE(release);
        locator_.Forget();
        locator_.readProgress = {100, 200};
        host_.calls.clear();
        host_.pointer.reset();
        host_.duringRead = [&] {
            host_.pointer = SpyPoint{170, 115};
            if (!release) return;
            Spy().OnMouseMove(170, 115);
            Spy().OnLButtonUp();
            host_.pointer = SpyPoint{340, 240};
        };
        Spy().OnLButtonDown(true);
        Spy().OnMouseMove(120, 115);
        ASSERT_FALSE(host_.Highlights().empty());
        EXPECT_EQ(host_.Highlights().front(), "highlight 160,108,300,124");
        ASSERT_FALSE(Spy().GetWindowInformation().empty());
        EXPECT_EQ(Spy().GetWindowInformation().at(2), "Class: Edit");
        if (!release) Spy().OnLButtonUp();
        ASSERT_NE(Spy().GetCapturedWindow(), nullptr);
        EXPECT_EQ(Spy().GetCapturedWindow()->GetClass(), "Edit");
    }
}

// The list's texts are read as far as buffers of 99 and 199 characters hold them.
TEST_F(SpyTest, LongClassNamesAndCaptionsAreListedAsFarAsTheyFit) {
    locator_.source.Add({.className = std::string(150, 'c'), .text = std::string(300, 't'), .rect = {0, 0, 50, 50},
                         .style = kShown});
    Spy().OnLButtonDown(true);
    Spy().OnMouseMove(10, 10);
    ASSERT_EQ(Spy().GetWindowInformation().size(), 5u);
    EXPECT_EQ(Spy().GetWindowInformation()[2], "Class: " + std::string(98, 'c'));
    EXPECT_EQ(Spy().GetWindowInformation()[3], "Caption: " + std::string(198, 't'));
}

namespace {

// A program with a browser view at (0, 100) showing a page with a link.
class WebSpyTest : public SpyTest {
protected:
    void SetUp() override {
        SpyTest::SetUp();
        const WindowHandle frame =
            locator_.source.Add({.className = "gtk:frame", .text = "Web Host", .rect = {0, 0, 800, 700}, .style = kShown});
        locator_.source.Add({.className = "gtk:document web", .rect = {0, 100, 800, 700}, .style = kShown}, frame);
        locator_.topWindowIds[frame] = 0x400003;
        page_ = pages_.AddDocument("Web Host Page", "file:///page.html");
        const HtmlElement link =
            pages_.Add(page_, {.tag = "A", .offsets = {20, 30, 80, 18}, .innerText = "Go home", .href = "file:///next.html"});
        pages_.Add(page_, {.tag = "SPAN", .offsets = {22, 31, 50, 16}, .innerText = "Go home"}, link);
        pages_.Add(page_, {.tag = "P", .offsets = {20, 60, 300, 20}, .innerText = "Plain text"});
        pages_.SetBrowser(0x400003, page_);
    }

    HtmlDocument page_ = 0;
};

}  // namespace

TEST_F(WebSpyTest, OverAPageTheElementIsListedFramedAndCaptured) {
    Spy().OnLButtonDown(true);
    Spy().OnMouseMove(30, 135);
    EXPECT_EQ(Spy().GetWindowInformation(), (std::vector<std::string>{"HTML Tag: A", "Class: html_text_link",
                                                                       "Caption: Go home", "Rect: (20/30), (100/48)"}));
    EXPECT_EQ(host_.Highlights(), (std::vector<std::string>{"highlight 20,130,100,148"}));
    Spy().OnLButtonUp();
    const CWindowKav* captured = Spy().GetCapturedWindow();
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->GetType(), kWndLink);
    EXPECT_EQ(static_cast<const CLinkKav*>(captured)->GetInitialValue(), "file:///next.html");
    EXPECT_EQ(host_.Cursor(), SpyCursor::Arrow);
}

// A point on the page's text, or on no element at all, finds the page itself: the browser view is
// framed and the page listed, and the release records the complete page, with or without "Record
// complete webpage", as it does from a field.
TEST_F(WebSpyTest, OnThePagesTextThePageIsFramedAndRecorded) {
    for (const bool completePage : {false, true}) {
        SCOPED_TRACE(completePage);
        Spy().SetCompletePage(completePage);
        host_.calls.clear();
        Spy().OnLButtonDown(true);
        Spy().OnMouseMove(30, 135);
        Spy().OnMouseMove(100, 165);
        EXPECT_EQ(Spy().GetWindowInformation(), (std::vector<std::string>{"HTML Tag: BrowserMain", "Class: html_frame",
                                                                           "Caption: Web Host Page",
                                                                           "Rect: (0/0), (800/600)"}));
        EXPECT_EQ(host_.Highlights(), (std::vector<std::string>{"highlight 20,130,100,148", "remove highlight",
                                                                 "highlight 0,100,800,700"}));
        Spy().OnLButtonUp();
        const CWindowKav* captured = Spy().GetCapturedWindow();
        ASSERT_NE(captured, nullptr);
        EXPECT_EQ(captured->GetName(), "BrowserMain");
        EXPECT_EQ(captured->GetChildren().size(), 1u);
    }
}

TEST_F(WebSpyTest, RecordCompleteWebpageCapturesThePage) {
    Spy().SetCompletePage(true);
    Drag({{30, 135}});
    const CWindowKav* captured = Spy().GetCapturedWindow();
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->GetName(), "BrowserMain");
    EXPECT_EQ(captured->GetCaption(), "Web Host Page");
    ASSERT_EQ(captured->GetChildren().size(), 1u);
    EXPECT_EQ(captured->GetChildren()[0]->GetCaption(), "Go home");
}

// A browser that cannot be reached is reported under "Browser Interface Error" and ends the drag.
TEST_F(WebSpyTest, ABrowserFailureEndsTheDrag) {
    pages_.SetBrowser(0x400003, 0);
    Spy().OnLButtonDown(true);
    Spy().OnMouseMove(30, 135);
    EXPECT_FALSE(Spy().IsDragging());
    EXPECT_EQ(host_.calls.back(), "release mouse");
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text, "Fatal Error: Could not get client document! [F0082]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Browser Interface Error");
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Error);
    Spy().OnLButtonUp();
    EXPECT_EQ(Spy().GetCapturedWindow(), nullptr);
}

namespace {

// Every window of the tree lies inside the one that holds it.
void ExpectInsideParents(const CWindowKav& window) {
    const WindowRect& outer = window.GetRect();
    for (const CWindowKav* child : window.GetChildren()) {
        const WindowRect& r = child->GetRect();
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom &&
                    r.right <= outer.right - outer.left && r.bottom <= outer.bottom - outer.top)
            << child->GetName() << " (" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ") in "
            << window.GetName();
        ExpectInsideParents(*child);
    }
}

}  // namespace

// GTK puts objects it does not draw (a spare scroll bar, a closed popover and what it holds,
// fields of a scrolled form outside its view) at the lowest int, with their sizes. They are kept,
// each in its parent's corner and no larger than it, the dialog keeps its size, and the spy
// names them after the window's data.
TEST_F(SpyTest, ControlsWithoutAKnownPlaceAreKeptInsideTheirParentsAndListed) {
    constexpr int kUnknown = std::numeric_limits<int>::min();
    WindowTreeSource& s = locator_.source;
    const WindowHandle dialog =
        s.Add({.className = "gtk:dialog", .text = "Password", .rect = {100, 100, 419, 594}, .style = kShown | kCaptionBar});
    s.Add({.className = "gtk:push button", .text = "OK", .rect = {300, 550, 400, 580}, .style = kShown}, dialog);
    s.Add({.className = "gtk:scroll bar", .text = "", .rect = {kUnknown, kUnknown, kUnknown + 15, kUnknown + 900}}, dialog);
    const WindowHandle popover = s.Add({.className = "gtk:panel", .text = "Menu", .rect = {kUnknown, kUnknown, kUnknown + 120, kUnknown + 80}}, dialog);
    s.Add({.className = "gtk:push button", .text = "Copy", .rect = {kUnknown, kUnknown, kUnknown + 200, kUnknown + 20}}, popover);
    const WindowHandle form = s.Add({.className = "gtk:panel", .text = "Form", .rect = {110, 110, 410, 310}, .style = kShown}, dialog);
    s.Add({.className = "gtk:text", .text = "Seen", .rect = {120, 120, 300, 140}, .style = kShown}, form);
    s.Add({.className = "gtk:text", .text = "Scrolled away", .rect = {120, kUnknown, 300, kUnknown + 20}}, form);
    locator_.topWindowIds[dialog] = 0x2A0009;

    host_.steps = [&] {
        Drag({{110, 105}});
        return static_cast<int>(CGuiSpyDlg::kOk);
    };
    CWindowKav* window = Spy().RunCapture();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetRect(), (WindowRect{0, 0, 319, 494}));
    EXPECT_EQ(Table().GetCount(), 8u);
    ExpectInsideParents(*window);
    const CWindowKav* scrollBar = window->GetChildren()[1];
    EXPECT_EQ(scrollBar->GetRect(), (WindowRect{0, 0, 15, 494}));
    const CWindowKav* copy = window->GetChildren()[2]->GetChildren()[0];
    EXPECT_EQ(copy->GetRect(), (WindowRect{0, 0, 120, 20}));
    EXPECT_EQ(window->GetChildren()[3]->GetChildren()[1]->GetRect(), (WindowRect{0, 0, 180, 20}));

    const std::vector<std::string>& lines = host_.shownLines;
    ASSERT_EQ(lines.size(), 5u + 4u);
    EXPECT_EQ(lines[5], "The program does not say where the window '' (gtk:scroll bar) lies: it was recorded in the "
                        "top left corner of its parent. [W1841]");
    EXPECT_NE(lines[6].find("'Menu' (gtk:panel)"), std::string::npos);
    EXPECT_NE(lines[7].find("'Copy' (gtk:push button)"), std::string::npos);
    EXPECT_NE(lines[8].find("'Scrolled away' (gtk:text)"), std::string::npos);
    EXPECT_EQ(Spy().GetCaptureLog(), std::vector<std::string>(lines.begin() + 5, lines.end()));
    EXPECT_TRUE(TestInteraction().messages.empty());
}

// The bus says "no place" in other ways too: the library's rectangle of -1s (GTK 3's page tab of
// a notebook, whose text view has a place of its own), and Qt's empty rectangle at the screen's
// origin for a hidden widget. The tab takes the place its text view covers, which keeps its own;
// the hidden widget, which holds nothing, is kept in its parent's corner and named. The dialog
// keeps its size. Under the pointer the text view is found through its tab.
TEST_F(SpyTest, EveryKindOfUnknownPlaceIsKeptInsideItsParentAndNamed) {
    WindowTreeSource& s = locator_.source;
    const WindowHandle frame = s.Add({.className = "gtk:frame", .text = "Untitled 1 - Mousepad", .rect = {959, 64, 1601, 569},
                                      .style = kShown | kCaptionBar});
    const WindowHandle tabs = s.Add({.className = "gtk:page tab list", .rect = {959, 115, 1599, 542}, .style = kShown}, frame);
    const WindowHandle tab = s.Add({.className = "gtk:page tab", .rect = {-1, -1, -2, -2}, .style = kShown}, tabs);
    const ScreenRect viewRect{960, 116, 1598, 541};
    s.Add({.className = "gtk:text", .text = "Text", .rect = viewRect, .style = kShown}, tab);
    s.Add({.className = "qt:push button", .text = "Hidden", .rect = {}}, frame);
    locator_.topWindowIds[frame] = 0x2A0011;

    host_.steps = [&] {
        Spy().OnLButtonDown(true);
        Spy().OnMouseMove(1200, 300);
        EXPECT_EQ(host_.Highlights(), (std::vector<std::string>{"highlight 960,116,1598,541"}));
        Spy().OnMouseMove(1000, 80);
        Spy().OnLButtonUp();
        return static_cast<int>(CGuiSpyDlg::kOk);
    };
    CWindowKav* window = Spy().RunCapture();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetRect(), (WindowRect{0, 0, 642, 505})) << "no parent grows";
    ExpectInsideParents(*window);
    const CWindowKav* tabWindow = window->GetChildren()[0]->GetChildren()[0];
    EXPECT_EQ(tabWindow->GetRect(), (WindowRect{1, 1, 639, 426}));
    ASSERT_EQ(tabWindow->GetChildren().size(), 1u);
    EXPECT_EQ(tabWindow->GetChildren()[0]->GetRect(), (WindowRect{0, 0, 638, 425}));

    const std::vector<std::string>& log = Spy().GetCaptureLog();
    ASSERT_EQ(log.size(), 1u) << testing::PrintToString(log);
    EXPECT_EQ(log[0], "The program does not say where the window 'Hidden' (qt:push button) lies: it was recorded in the "
                      "top left corner of its parent. [W1841]");
}

// A read of a program's windows that does not end well frames and captures nothing and says why;
// while the program has not yet given its tree the list says that it is still answering. A new
// drag reads the program again.
TEST_F(SpyTest, AReadThatDoesNotEndWellSaysSoAndCapturesNothing) {
    const WindowHandle frame = locator_.source.Add({.className = "gtk:frame", .text = "Form", .rect = {0, 0, 500, 400},
                                                    .style = kShown});
    locator_.source.Add({.className = "gtk:push button", .text = "Go", .rect = {10, 10, 90, 40}, .style = kShown}, frame);
    const struct {
        WindowRead read;
        std::string line;
    } cases[] = {
        {WindowRead::TimedOut, "The program did not give its windows in time: it may still be busy with them. Drag again "
                               "to retry. [W1844]"},
        {WindowRead::Failed, "The windows of the program could not be read from the accessibility bus. Drag again to "
                             "retry. [W1845]"},
        {WindowRead::NoWindows, "The program shows no windows on the accessibility bus: it may have been started "
                                "without its bridge to it. [W1846]"},
        {WindowRead::Unplaced, "The program's window under the pointer is none of its windows on the accessibility bus, "
                               "neither by place nor by name: what lies there cannot be found. [W1847]"},
    };
    for (const auto& [read, line] : cases) {
        locator_.readResult = read;
        locator_.readWaits = {1, 2};
        host_.calls.clear();
        Spy().OnLButtonDown(true);
        Spy().OnMouseMove(50, 20);
        EXPECT_EQ(host_.calls,
                  (std::vector<std::string>{"capture mouse",
                                            "events: Reading windows: the program is still answering after 1 s (Esc stops)",
                                            "events: Reading windows: the program is still answering after 2 s (Esc stops)"}));
        EXPECT_EQ(Spy().GetWindowInformation(), std::vector<std::string>{line});
        Spy().OnMouseMove(60, 30);
        EXPECT_EQ(host_.shownLines, std::vector<std::string>{line});
        EXPECT_TRUE(host_.Highlights().empty());
        Spy().OnLButtonUp();
        EXPECT_EQ(Spy().GetCapturedWindow(), nullptr);
    }
    EXPECT_TRUE(TestInteraction().messages.empty());

    locator_.readResult = WindowRead::Done;
    Drag({{50, 20}});
    ASSERT_NE(Spy().GetCapturedWindow(), nullptr);
    EXPECT_EQ(Spy().GetCapturedWindow()->GetCaption(), "Go");
}

// A captured program whose windows nest deeper than a small stack: each window is named and
// entered, and each parent grows round the child below it; one refused window takes the whole
// capture back.
TEST_F(SpyTest, ACaptureDeeperThanTheStackIsInsertedOrRefusedWhole) {
    const auto capture = [] {
        return AddChain<CWindowKav>(kDeepHierarchyLevels, [](const std::string& name, CWindowKav* parent, bool) {
            return NewWindow(kWndGroupBox, name, {1, 1, 11, 11}, parent);
        });
    };
    const WindowChain inserted = capture();
    bool done = false;
    RunOnSmallStack([&] { done = Spy().InsertCapture(inserted.top); });
    ASSERT_TRUE(done);
    EXPECT_EQ(Table().GetCount(), static_cast<std::size_t>(kDeepHierarchyLevels));
    EXPECT_EQ(Table().FindByName("Level4999_GRP", project_.Main()), inserted.deepest);
    EXPECT_EQ(inserted.deepest->GetRect(), (WindowRect{1, 1, 11, 11}));
    EXPECT_EQ(inserted.deepest->GetParent()->GetRect(), (WindowRect{1, 1, 12, 12}));
    EXPECT_EQ(inserted.top->GetRect(), (WindowRect{1, 1, 11 + kDeepHierarchyLevels - 1, 11 + kDeepHierarchyLevels - 1}));

    // Named as a library's window already is, the deepest window of a second capture is refused.
    const WindowChain refused = capture();
    refused.deepest->SetFile(project_.Lib());
    project_.AddWindow("Level4999_GRP1", nullptr, kWndMain, project_.Lib());
    RunOnSmallStack([&] { done = Spy().InsertCapture(refused.top); });
    EXPECT_FALSE(done);
    EXPECT_EQ(Table().GetCount(), static_cast<std::size_t>(kDeepHierarchyLevels + 1));
    EXPECT_EQ(Table().FindByName("Level0_GRP1", project_.Main()), nullptr);
}
