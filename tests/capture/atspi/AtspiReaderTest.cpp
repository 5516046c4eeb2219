// What the reader of the accessibility bus sends the spy, and the spy's side of talking to it:
// trees and pages arrive whole and with their handles, anything malformed is refused, and a
// reader that fails never stalls or ends the program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/atspi/AtspiReaderProcess.h"
#include "platform/atspi/ReaderHtmlSource.h"
#include "platform/atspi/ReaderWire.h"
#include "platform/atspi/TopWindowPlacement.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Two programs' worth of windows: nested children, texts that look like the wire's own marks,
// a window without a role, child roles, full style words, and a menu bar with a sub-menu.
WindowTreeSource SampleWindows() {
    WindowTreeSource source;
    const MenuHandle file = source.AddMenu({{.text = "&Open", .state = 0, .id = 0, .subMenu = 0},
                                            {.text = "Separator", .state = 0x800, .id = 0, .subMenu = 0}});
    const MenuHandle bar = source.AddMenu({{.text = "File", .state = 0x10, .id = 0, .subMenu = file},
                                           {.text = "Quit", .state = 0x9, .id = 7, .subMenu = 0}});
    const WindowHandle main = source.Add({.className = "gtk:frame", .text = "Human Resources",
                                          .rect = {-5, 0, 600, 400}, .style = 0x10C80000, .role = 14, .menu = bar});
    const WindowHandle group = source.Add({.className = "gtk:panel", .text = "12:3 \n4 ", .rect = {10, 20, 300, 200},
                                           .style = kVisibleWindowStyle, .role = 20, .childRoles = {{1, 43}, {2, 44}}},
                                          main);
    source.Add({.className = "gtk:push button", .text = "Größe", .rect = {15, 25, 80, 45}, .controlId = -1,
                .style = 0xFFFFFFFF, .exStyle = 0x10000, .role = 43},
               group);
    source.Add({.className = "gtk:filler", .text = "", .rect = {0, 0, 0, 0}}, group);
    source.Add({.className = "gtk:label", .text = "", .rect = {310, 20, 400, 40}, .role = 41}, main);
    source.Add({.className = "gtk:dialog", .text = "About", .rect = {700, 0, 900, 100}, .role = 18});
    return source;
}

void ExpectSameMenus(const WindowTreeSource& expected, const WindowTreeSource& actual) {
    for (MenuHandle menu = 1;; ++menu) {
        const int count = expected.GetMenuItemCount(menu);
        ASSERT_EQ(actual.GetMenuItemCount(menu), count) << "menu " << menu;
        if (count < 0) return;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(actual.GetMenuString(menu, i), expected.GetMenuString(menu, i));
            EXPECT_EQ(actual.GetMenuState(menu, i), expected.GetMenuState(menu, i));
            EXPECT_EQ(actual.GetMenuItemId(menu, i), expected.GetMenuItemId(menu, i));
            EXPECT_EQ(actual.GetSubMenu(menu, i), expected.GetSubMenu(menu, i));
        }
    }
}

void ExpectSameWindow(const WindowTreeSource& expected, WindowHandle e, const WindowTreeSource& actual, WindowHandle a) {
    ASSERT_NE(a, 0u) << expected.GetText(e);
    EXPECT_EQ(actual.GetClassName(a), expected.GetClassName(e));
    EXPECT_EQ(actual.GetText(a), expected.GetText(e));
    EXPECT_EQ(actual.GetRect(a), expected.GetRect(e));
    EXPECT_EQ(actual.GetControlId(a), expected.GetControlId(e));
    EXPECT_EQ(actual.GetStyle(a), expected.GetStyle(e));
    EXPECT_EQ(actual.GetExStyle(a), expected.GetExStyle(e));
    EXPECT_EQ(actual.GetRole(a), expected.GetRole(e));
    EXPECT_EQ(actual.Window(a).childRoles, expected.Window(e).childRoles);
    EXPECT_EQ(actual.GetMenu(a), expected.GetMenu(e));
    WindowHandle ac = actual.GetFirstChild(a);
    for (WindowHandle ec = expected.GetFirstChild(e); ec; ec = expected.GetNextSibling(ec), ac = actual.GetNextSibling(ac)) {
        ExpectSameWindow(expected, ec, actual, ac);
    }
    EXPECT_EQ(ac, 0u) << "more children than " << expected.GetText(e) << " has";
}

std::string Written(const WindowTreeSource& source) {
    WireWriter out;
    WriteWindowTree(source, out);
    return out.Data();
}

bool Reads(const std::string& data, WindowTreeSource& source) {
    WireReader in(data);
    return ReadWindowTree(in, source) && in.AtEnd();
}

}  // namespace

TEST(ReaderWire, AWindowTreeArrivesWithEveryWindowMenuAndOrder) {
    const WindowTreeSource sent = SampleWindows();
    WindowTreeSource received;
    ASSERT_TRUE(Reads(Written(sent), received));
    ASSERT_EQ(received.GetTopWindows().size(), sent.GetTopWindows().size());
    for (std::size_t i = 0; i < sent.GetTopWindows().size(); ++i) {
        ExpectSameWindow(sent, sent.GetTopWindows()[i], received, received.GetTopWindows()[i]);
    }
    ExpectSameMenus(sent, received);
    EXPECT_EQ(received.GetText(received.WindowAtPoint(20, 30)), "Größe");

    WindowTreeSource none;
    ASSERT_TRUE(Reads(Written(WindowTreeSource()), none));
    EXPECT_TRUE(none.GetTopWindows().empty());
}

// The reply to a read of windows says how the read ended; only a read that is done has windows.
TEST(ReaderWire, AReadOfWindowsArrivesWithHowItEnded) {
    const WindowTreeSource sample = SampleWindows();
    for (const WindowRead read : {WindowRead::Done, WindowRead::NoWindows, WindowRead::TimedOut, WindowRead::Failed}) {
        WireWriter out;
        WriteWindowsReply(read, read == WindowRead::Done ? sample : WindowTreeSource(), out);
        WireReader in(out.Data());
        WindowTreeSource received;
        WindowRead result = WindowRead::Stopped;
        EXPECT_TRUE(ReadWindowsReply(in, result, received) && in.AtEnd()) << static_cast<int>(read);
        EXPECT_EQ(result, read);
        EXPECT_EQ(received.GetTopWindows().size(), read == WindowRead::Done ? sample.GetTopWindows().size() : 0u);
    }
    for (const std::string& malformed : {"3 " + Written(sample), "9 " + Written(WindowTreeSource()),
                                         "-1 " + Written(WindowTreeSource()), std::string("0 ")}) {
        WireReader in(malformed);
        WindowTreeSource received;
        WindowRead result = WindowRead::Done;
        EXPECT_FALSE(ReadWindowsReply(in, result, received) && in.AtEnd()) << malformed.substr(0, 20);
    }
}

// Every cut-off reply, and replies whose references would lead a walk round in a ring or out of
// the tree, are refused.
TEST(ReaderWire, MalformedWindowTreesAreRefused) {
    const std::string whole = Written(SampleWindows());
    for (std::size_t size = 0; size < whole.size(); ++size) {
        WindowTreeSource source;
        EXPECT_FALSE(Reads(whole.substr(0, size), source)) << size;
    }
    // A window: parent, class, text, rect, id, style, ex-style, role flag, role, child roles, menu.
    const std::string window = "9:gtk:frame0:0 0 10 10 0 0 0 0 0 0 ";
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"a window its own parent", "0 1 1 " + window + "0 "},
        {"a parent read later", "0 2 2 " + window + "0 0 " + window + "0 "},
        {"a menu holding itself", "1 1 1:x0 0 1 0 "},
        {"a menu that is not there", "0 1 0 " + window + "1 "},
        {"a count beyond the data", "0 99999999 0 " + window + "0 "},
        {"a negative count", "-1 0 "},
        {"a style beyond a word", "0 1 0 9:gtk:frame0:0 0 10 10 0 4294967296 0 0 0 0 0 "},
        {"a text longer than the data", "0 1 0 99:gtk:frame"},
        {"no blank after a number", "0 1 0 9:gtk:frame0:0 0 10 10 0 0 0 0 0 00"},
        {"garbage", "windows 1\n"},
    };
    for (const auto& [what, data] : cases) {
        WindowTreeSource source;
        EXPECT_FALSE(Reads(data, source)) << what;
    }
    WindowTreeSource source;
    EXPECT_TRUE(Reads("0 1 0 " + window + "0 ", source)) << "the well-formed window of the cases";
}

namespace {

// A page as the reader of the bus makes it: a frame's document is read before the frame element,
// and an image map is an image of its document.
void AddSamplePage(HtmlTreeSource& pages) {
    const HtmlDocument page = pages.AddDocument("Spy Test Page", "file:///page.html");
    const HtmlElement body = pages.Add(page, {.tag = "BODY", .offsets = {0, 0, 800, 600}});
    pages.Add(page, {.tag = "A", .offsets = {10, 20, 60, 16}, .innerText = "Go home", .href = "file:///next.html"}, body);
    pages.Add(page, {.tag = "IMG", .offsets = {0, 50, 40, 40}, .alt = "logo", .fileName = "logo.png"}, body);
    const HtmlElement map = pages.Add(page, {.tag = "MAP", .offsets = {0, 100, 90, 90}, .useMap = "#nav"}, body);
    pages.AddImage(page, map);
    const HtmlElement area = pages.Add(page, {.tag = "AREA", .href = "file:///a.html"}, map);
    pages.Element(map).areas = {area};
    pages.Add(page, {.tag = "INPUT", .offsets = {5, 5, 3, 3}, .offsetParent = map, .visible = false,
                     .value = "secret", .name = "hide", .inputType = "hidden"},
              body);
    pages.Add(page, {.tag = "SELECT", .multiple = true, .name = "colours"}, body);
    const HtmlDocument side = pages.AddDocument("Side", "file:///side.html");
    pages.Add(side, {.tag = "INPUT", .name = "innerfield", .inputType = "text"});
    pages.Add(page, {.tag = "IFRAME", .offsets = {400, 0, 200, 200}, .name = "Side", .frameDocument = side}, body);
}

void ExpectSameElement(const HtmlTreeSource& expected, const HtmlTreeSource& actual, HtmlElement element) {
    const TreeElement& e = expected.Element(element);
    const TreeElement& a = actual.Element(element);
    EXPECT_EQ(a.tag, e.tag);
    EXPECT_EQ(std::vector<int>({a.offsets.left, a.offsets.top, a.offsets.width, a.offsets.height}),
              std::vector<int>({e.offsets.left, e.offsets.top, e.offsets.width, e.offsets.height}));
    EXPECT_EQ(a.offsetParent, e.offsetParent);
    EXPECT_EQ(a.visible, e.visible);
    EXPECT_EQ(a.multiple, e.multiple);
    EXPECT_EQ(std::vector<std::string>({a.innerText, a.href, a.value, a.name, a.inputType, a.alt, a.fileName, a.useMap}),
              std::vector<std::string>({e.innerText, e.href, e.value, e.name, e.inputType, e.alt, e.fileName, e.useMap}));
    EXPECT_EQ(a.frameDocument, e.frameDocument);
    EXPECT_EQ(a.areas, e.areas);
    EXPECT_EQ(actual.GetParentElement(element), expected.GetParentElement(element));
    EXPECT_EQ(actual.GetChildren(element), expected.GetChildren(element));
}

void ExpectSamePages(const HtmlTreeSource& expected, const HtmlTreeSource& actual) {
    ASSERT_EQ(CountPages(actual), CountPages(expected));
    for (HtmlDocument document = 1; document <= expected.GetDocumentCount(); ++document) {
        EXPECT_EQ(actual.GetTitle(document), expected.GetTitle(document));
        EXPECT_EQ(actual.GetUrl(document), expected.GetUrl(document));
        EXPECT_EQ(actual.GetAllElements(document), expected.GetAllElements(document));
        EXPECT_EQ(actual.GetImages(document), expected.GetImages(document));
    }
    for (HtmlElement element = 1; element <= expected.GetElementCount(); ++element) {
        ExpectSameElement(expected, actual, element);
    }
}

std::string PagesSince(const HtmlTreeSource& pages, const PageCounts& since) {
    WireWriter out;
    WritePagesSince(pages, since, out);
    return out.Data();
}

bool ReadsPages(const std::string& data, HtmlTreeSource& pages) {
    WireReader in(data);
    return ReadPagesSince(in, pages) && in.AtEnd();
}

}  // namespace

// Each read sends only what it added; the copy ends up with the same pages and handles, so that
// the handles the reader names are the copy's.
TEST(ReaderWire, PagesArriveAsTheyAreReadWithTheirHandles) {
    HtmlTreeSource read, copy;
    AddSamplePage(read);
    ASSERT_TRUE(ReadsPages(PagesSince(read, {}), copy));
    ExpectSamePages(read, copy);

    const PageCounts before = CountPages(read);
    const HtmlDocument next = read.AddDocument("Next", "file:///next.html");
    read.Add(next, {.tag = "BUTTON", .innerText = "OK"});
    const std::string added = PagesSince(read, before);
    ASSERT_TRUE(ReadsPages(added, copy));
    ExpectSamePages(read, copy);
    EXPECT_EQ(copy.GetTagName(copy.ElementFromPoint(1, 0, 0)), "BODY");

    // A copy that does not hold what the reader started from takes none of it.
    HtmlTreeSource behind;
    EXPECT_FALSE(ReadsPages(added, behind));
    EXPECT_EQ(CountPages(behind), PageCounts{});
}

TEST(ReaderWire, MalformedPagesAreRefused) {
    HtmlTreeSource read;
    AddSamplePage(read);
    const std::string whole = PagesSince(read, {});
    for (std::size_t size = 0; size < whole.size(); ++size) {
        HtmlTreeSource copy;
        EXPECT_FALSE(ReadsPages(whole.substr(0, size), copy)) << size;
    }
    // An element: document, parent, tag, offsets, offset parent, visible, multiple, eight texts,
    // frame document, areas, extra image.
    const auto element = [](const std::string& document, const std::string& parent, const std::string& offsetParent,
                            const std::string& frame, const std::string& areas) {
        return document + " " + parent + " 3:DIV0 0 5 5 " + offsetParent + " 1 0 0:0:0:0:0:0:0:0:0:" + frame + " " + areas +
               "0 ";
    };
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"an element of no document", "0 0 1 0:0:1 " + element("0", "0", "0", "0", "0 ")},
        {"an element its own parent", "0 0 1 0:0:1 " + element("1", "1", "0", "0", "0 ")},
        {"an offset parent read later", "0 0 1 0:0:2 " + element("1", "0", "2", "0", "0 ") + element("1", "0", "0", "0", "0 ")},
        {"a frame showing its own document", "0 0 1 0:0:1 " + element("1", "0", "0", "1", "0 ")},
        {"an area that is no element", "0 0 1 0:0:1 " + element("1", "0", "0", "0", "1 0 ")},
        {"an area beyond the elements", "0 0 1 0:0:1 " + element("1", "0", "0", "0", "1 2 ")},
        {"more documents than the data holds", "0 0 5 0:0:0 "},
    };
    for (const auto& [what, data] : cases) {
        HtmlTreeSource copy;
        EXPECT_FALSE(ReadsPages(data, copy)) << what;
    }
    HtmlTreeSource copy;
    EXPECT_TRUE(ReadsPages("0 0 1 0:0:1 " + element("1", "0", "0", "0", "1 1 "), copy)) << "the well-formed element";
}

namespace {

// Reader programs that misbehave, as shell scripts.
class FakeReader {
public:
    explicit FakeReader(const std::string& script) {
        path_ = folder_.Write("reader", "#!/bin/sh\n" + script);
        ::chmod(path_.c_str(), 0755);
    }
    const std::string& Path() const { return path_; }
    std::string Requests() const { return ScratchFolder::Read(folder_.Path() / "requests"); }
    std::string File(const std::string& name) const { return (folder_.Path() / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const { folder_.Write(name, bytes); }

private:
    ScratchFolder folder_;
    std::string path_;
};

}  // namespace

TEST(ReaderProcess, RepliesComeBackAndAFailedReaderIsStartedAgain) {
    // Answers one request, then ends.
    const FakeReader once("cd \"$(dirname \"$0\")\"\necho started >> starts\nread line\nprintf '5\\nhello'\n");
    AtspiReaderProcess reader(once.Path());
    EXPECT_EQ(reader.Ask("connect"), "hello");
    EXPECT_EQ(reader.Ask("connect"), std::nullopt);
    EXPECT_EQ(reader.Ask("connect"), "hello");
    EXPECT_EQ(ScratchFolder::Read(once.File("starts")), "started\nstarted\n");
}

// None of these stalls or ends the program: the request just gets no reply.
TEST(ReaderProcess, AReaderThatFailsGivesNoReply) {
    const struct {
        const char* what;
        std::string script;
    } cases[] = {
        {"ends at once", "exit 0\n"},
        {"echoes the request", "exec cat\n"},
        {"claims a reply longer than any", "read line\nprintf '99999999999\\n'\nexec sleep 30\n"},
        {"sends less than it claims", "read line\nprintf '10\\nshort'\n"},
        {"never answers", "read line\nexec sleep 30\n"},
        {"garbles its progress", "read line\nprintf '+1x\\n5\\nhello'\nexec sleep 30\n"},
        {"tells progress, then nothing", "read line\nprintf '+100\\n'\nexec sleep 30\n"},
    };
    for (const auto& [what, script] : cases) {
        const FakeReader fake(script);
        AtspiReaderProcess reader(fake.Path(), std::chrono::milliseconds(500));
        EXPECT_EQ(reader.Ask("windows 1"), std::nullopt) << what;
    }
    AtspiReaderProcess missing("/nonexistent/kavro-atspi-reader");
    EXPECT_EQ(missing.Ask("connect"), std::nullopt);
}

// A long read tells its progress: the time limit counts from its last line, and the caller may
// stop the read, which ends the reader.
TEST(ReaderProcess, ProgressKeepsALongReadGoingAndCanStopIt) {
    const FakeReader slow(
        "cd \"$(dirname \"$0\")\"\necho started >> starts\n"
        "while read line; do\n"
        "  for n in 1 2 3 4; do sleep 0.4; printf '+%s00\\n' $n; done\n"
        "  printf '4\\ndone'\n"
        "done\n");
    AtspiReaderProcess reader(slow.Path(), std::chrono::milliseconds(1000));
    std::vector<std::size_t> counts;
    const auto record = [&counts](const ReadSoFar& soFar) {
        if (counts.empty() || counts.back() != soFar.controls) counts.push_back(soFar.controls);
        return true;
    };
    EXPECT_EQ(reader.Ask("windows 1", record), "done") << "1.6 s in all, but never 1 s without news";
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 100, 200, 300, 400}));

    counts.clear();
    const auto stopAt200 = [&](const ReadSoFar& soFar) { return record(soFar) && soFar.controls < 200; };
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(reader.Ask("windows 1", stopAt200), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1500));
    EXPECT_EQ(counts.back(), 200u);
    // Stopped only after its first progress, so the new reader has surely started.
    EXPECT_EQ(reader.Ask("windows 1", [](const ReadSoFar& soFar) { return soFar.controls < 100; }), std::nullopt);
    EXPECT_EQ(ScratchFolder::Read(slow.File("starts")), "started\nstarted\n") << "a stopped reader is ended";
}

// While the program under the read has not yet given its tree, the reader tells how long it has
// waited: that keeps the read going past the limit, and the caller hears of it.
TEST(ReaderProcess, WaitingForTheProgramKeepsTheReadGoingAndIsTold) {
    const FakeReader busy(
        "read line\n"
        "for n in 1 2 3 4; do sleep 0.4; printf '~%s\\n' $n; done\n"
        "printf '+100\\n4\\ndone'\n"
        "exec sleep 30\n");
    AtspiReaderProcess reader(busy.Path(), std::chrono::milliseconds(1000));
    std::vector<ReadSoFar> told;
    const auto record = [&told](const ReadSoFar& soFar) {
        if (told.empty() || told.back() != soFar) told.push_back(soFar);
        return true;
    };
    EXPECT_EQ(reader.Ask("windows 1", record), "done");
    EXPECT_EQ(told, (std::vector<ReadSoFar>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {100, 0}}));
}

// GTK 4 gives each top window's place as 0,0 on the bus: a top window that lies where the display
// shows none of the program's is moved, with what it holds, to the one that has its size (its
// content's, without a toolkit's shadows), the title deciding among several; windows the display
// shows where the bus has them stay, and places that are unknown stay unknown.
TEST(TopWindowPlacement, ATopWindowReadInItsOwnCoordinatesIsPutWhereTheDisplayShowsIt) {
    const auto shown = [](ScreenRect rect, std::string title, ScreenRect content = {}) {
        return ShownTopWindow{.drawn = rect, .content = content == ScreenRect{} ? rect : content, .title = std::move(title)};
    };
    WindowTreeSource windows;
    const WindowHandle dialogs = windows.Add({.text = "Dialogs", .rect = {0, 0, 392, 139}, .style = kVisibleWindowStyle});
    const WindowHandle button = windows.Add({.text = "OK", .rect = {25, 13, 129, 37}, .style = kVisibleWindowStyle}, dialogs);
    const WindowHandle unplaced = windows.Add({.rect = {-1, -1, -2, -2}}, dialogs);
    const WindowHandle settled = windows.Add({.text = "Main", .rect = {500, 600, 900, 900}, .style = kVisibleWindowStyle});
    const WindowHandle twin = windows.Add({.text = "Second", .rect = {0, 0, 100, 50}, .style = kVisibleWindowStyle});
    const WindowHandle hidden = windows.Add({.text = "Hidden", .rect = {0, 0, 392, 139}});
    EXPECT_EQ(PlaceTopWindowsOnScreen(windows, {shown({500, 600, 900, 900}, "Main"), shown({30, 30, 130, 80}, "First"),
                                                shown({1200, 32, 1416, 163}, "Dialogs", {1208, 40, 1600, 179}),
                                                shown({60, 300, 160, 350}, "Second")})
                  .shownAs,
              (std::vector<WindowHandle>{settled, 0, dialogs, twin}));
    EXPECT_EQ(windows.GetRect(dialogs), (ScreenRect{1208, 40, 1600, 179}));
    EXPECT_EQ(windows.GetRect(button), (ScreenRect{1233, 53, 1337, 77}));
    EXPECT_EQ(windows.GetRect(unplaced), (ScreenRect{-1, -1, -2, -2}));
    EXPECT_EQ(windows.GetRect(settled), (ScreenRect{500, 600, 900, 900}));
    EXPECT_EQ(windows.GetRect(twin), (ScreenRect{60, 300, 160, 350}));
    EXPECT_EQ(windows.GetRect(hidden), (ScreenRect{0, 0, 392, 139}));
    EXPECT_EQ(windows.WindowAtPoint(1250, 60), button);

    // Two windows of its size and neither of its title: where it lies cannot be told, and is said.
    WindowTreeSource same;
    const WindowHandle alone = same.Add({.text = "Third", .rect = {0, 0, 100, 50}, .style = kVisibleWindowStyle});
    EXPECT_EQ(PlaceTopWindowsOnScreen(same, {shown({30, 30, 130, 80}, "First"), shown({60, 300, 160, 350}, "Second")}).shownAs,
              (std::vector<WindowHandle>{0, 0}));
    EXPECT_EQ(same.GetRect(alone), (ScreenRect{0, 0, 100, 50}));
}

// GTK 4 with libadwaita keeps a border of 5 pixels round its window to be resized by, where no
// compositor draws shadows, and tells nothing of it: the window read is placed inside the display's
// window of its title by that border; among windows of other titles, only one that holds it within
// a border of a few pixels takes it; a window larger than its display window, or smaller by more
// than such a border, is not placed.
TEST(TopWindowPlacement, ATopWindowInsideTheBorderOfItsDisplayWindowIsPlacedByIt) {
    const auto shown = [](ScreenRect rect, std::string title) {
        return ShownTopWindow{.drawn = rect, .content = rect, .title = std::move(title)};
    };
    const struct {
        ScreenRect read;
        std::vector<ShownTopWindow> display;
        std::optional<ScreenRect> placed;
    } cases[] = {
        {{0, 0, 361, 485}, {shown({617, 264, 988, 759}, "Calculator")}, ScreenRect{622, 269, 983, 754}},
        {{0, 0, 361, 485}, {shown({617, 264, 988, 759}, "Other")}, ScreenRect{622, 269, 983, 754}},
        {{0, 0, 361, 485}, {shown({10, 10, 380, 500}, "Other"), shown({617, 264, 988, 759}, "Calculator")},
         ScreenRect{622, 269, 983, 754}},
        {{0, 0, 361, 485}, {shown({10, 10, 380, 500}, "Other"), shown({617, 264, 988, 759}, "More")}, std::nullopt},
        {{0, 0, 361, 485}, {shown({617, 264, 1017, 759}, "Calculator")}, std::nullopt},
        {{0, 0, 361, 485}, {shown({617, 264, 977, 759}, "Calculator")}, std::nullopt},
        // Exactly the widest border on each side, and one pixel more.
        {{0, 0, 361, 485}, {shown({617, 264, 994, 765}, "Calculator")}, ScreenRect{625, 272, 986, 757}},
        {{0, 0, 361, 485}, {shown({617, 264, 995, 765}, "Calculator")}, std::nullopt},
        {{0, 0, 361, 485}, {shown({617, 264, 994, 766}, "Calculator")}, std::nullopt},
        // An odd difference leaves the odd pixel on the right and at the bottom.
        {{0, 0, 361, 485}, {shown({617, 264, 993, 764}, "Calculator")}, ScreenRect{624, 271, 985, 756}},
        {{0, 0, 361, 485}, {shown({617, 264, 979, 750}, "Other")}, ScreenRect{617, 264, 978, 749}},
    };
    for (const auto& c : cases) {
        WindowTreeSource windows;
        const WindowHandle top = windows.Add({.text = "Calculator", .rect = c.read, .style = kVisibleWindowStyle});
        const WindowHandle key = windows.Add({.text = "7", .rect = {10, 100, 60, 140}, .style = kVisibleWindowStyle}, top);
        const std::vector<WindowHandle> shownAs = PlaceTopWindowsOnScreen(windows, c.display).shownAs;
        if (!c.placed) {
            EXPECT_EQ(std::count(shownAs.begin(), shownAs.end(), top), 0) << c.display.back().title;
            EXPECT_EQ(windows.GetRect(top), c.read);
            continue;
        }
        EXPECT_EQ(std::count(shownAs.begin(), shownAs.end(), top), 1);
        EXPECT_EQ(windows.GetRect(top), *c.placed) << c.display.back().title;
        EXPECT_EQ(windows.WindowAtPoint(c.placed->left + 20, c.placed->top + 110), key);
    }
}

// GTK 4 says of a dialog that it is visible, never that it shows, and gives it at 0,0 like its main
// window: the dialog the display shows over the main window takes its display window and is
// shown, and the point there finds what the dialog holds, not the main window beneath it. A
// hidden window of no display window's size stays hidden where it was.
TEST(TopWindowPlacement, ADialogTheBusDoesNotCallShowingIsPlacedWhereTheDisplayShowsIt) {
    WindowTreeSource windows;
    const WindowHandle main = windows.Add({.text = "Alarms", .rect = {0, 0, 470, 350}, .style = kVisibleWindowStyle});
    const WindowHandle add = windows.Add({.text = "Add Alarm", .rect = {29, 84, 441, 108}, .style = kVisibleWindowStyle}, main);
    const WindowHandle dialog = windows.Add({.text = "Save Changes?", .rect = {0, 0, 300, 143}});
    const WindowHandle save = windows.Add({.text = "Save", .rect = {165, 109, 286, 133}, .style = kVisibleWindowStyle}, dialog);
    const WindowHandle hidden = windows.Add({.text = "About", .rect = {0, 0, 200, 100}});
    const std::vector<ShownTopWindow> display{
        {.drawn = {600, 300, 910, 453}, .content = {600, 300, 910, 453}, .title = "Save Changes?", .window = 0x200009},
        {.drawn = {500, 200, 980, 560}, .content = {500, 200, 980, 560}, .title = "Alarms", .window = 0x200004}};
    const TopWindowsOnScreen placed = PlaceTopWindowsOnScreen(windows, display);
    EXPECT_EQ(placed.shownAs, (std::vector<WindowHandle>{dialog, main}));
    EXPECT_EQ(windows.GetRect(dialog), (ScreenRect{605, 305, 905, 448}));
    EXPECT_EQ(windows.GetStyle(dialog) & kVisibleWindowStyle, kVisibleWindowStyle);
    EXPECT_EQ(windows.GetRect(add), (ScreenRect{534, 289, 946, 313}));
    EXPECT_EQ(windows.WindowAtPointIn(dialog, 800, 425), save);
    EXPECT_EQ(windows.WindowAtPointIn(main, 800, 300), add);
    EXPECT_EQ(windows.GetRect(hidden), (ScreenRect{0, 0, 200, 100}));
    EXPECT_EQ(windows.GetStyle(hidden) & kVisibleWindowStyle, 0u);
}

// KCalc gives its main window no name on the bus, while its title bar names it: a top window
// without a name takes the title of the display window that shows it, whether it lay there or
// was moved there; a window with a name of its own keeps it, and one the display does not show
// stays without.
TEST(TopWindowPlacement, ATopWindowWithoutANameTakesItsDisplayWindowsTitle) {
    WindowTreeSource windows;
    const WindowHandle settled = windows.Add({.rect = {100, 50, 500, 450}, .style = kVisibleWindowStyle});
    const WindowHandle moved = windows.Add({.rect = {0, 0, 300, 200}, .style = kVisibleWindowStyle});
    const WindowHandle named = windows.Add({.text = "Settings", .rect = {0, 0, 200, 100}, .style = kVisibleWindowStyle});
    const WindowHandle hidden = windows.Add({.rect = {0, 0, 50, 50}});
    const std::vector<ShownTopWindow> display{
        {.drawn = {100, 50, 500, 450}, .content = {100, 50, 500, 450}, .title = "KCalc", .window = 0x400003},
        {.drawn = {700, 50, 1000, 250}, .content = {700, 50, 1000, 250}, .title = "Statistics", .window = 0x400009},
        {.drawn = {700, 400, 900, 500}, .content = {700, 400, 900, 500}, .title = "Configure", .window = 0x40000c}};
    EXPECT_EQ(PlaceTopWindowsOnScreen(windows, display).shownAs, (std::vector<WindowHandle>{settled, moved, named}));
    EXPECT_EQ(windows.GetText(settled), "KCalc");
    EXPECT_EQ(windows.GetText(moved), "Statistics");
    EXPECT_EQ(windows.GetText(named), "Settings");
    EXPECT_EQ(windows.GetText(hidden), "");
}

// Java gives its frames no place on the bus, and a dialog the place it asked for before the window
// manager put it elsewhere (larger by the manager's frame), while what they hold lies where the
// display shows it: a top window that no place matches is the display's window of its name, where
// that is the only one left of the name and no other top window left has it, and the bus places it
// nowhere or what it holds inside that window. It takes that window's place; what it holds keeps
// its own.
TEST(TopWindowPlacement, ATopWindowThatNoPlaceMatchesIsTheDisplaysWindowOfItsName) {
    const auto shown = [](std::string title, ScreenRect rect, unsigned long id) {
        return ShownTopWindow{.drawn = rect, .content = rect, .title = std::move(title), .window = id};
    };
    const ScreenRect unknown{-1, -1, -2, -2}, editor{420, 257, 1172, 754};
    const struct {
        const char* what;
        std::string name;
        ScreenRect read;
        std::vector<ShownTopWindow> display;
        bool twin;
        bool claimed;
    } cases[] = {
        {"no place", "Editor", unknown, {shown("Help", {51, 70, 809, 575}, 3), shown("Editor", editor, 2)}, false, true},
        {"a place of another size", "Editor", {888, 524, 1415, 984}, {shown("Editor", editor, 2)}, false, true},
        {"a place of its own that holds nothing there", "Editor", {0, 0, 600, 400}, {shown("Editor", {900, 400, 1400, 900}, 2)},
         false, false},
        {"two display windows of the name", "Editor", unknown, {shown("Editor", editor, 2), shown("Editor", {0, 0, 300, 200}, 3)},
         false, false},
        {"two top windows of the name", "Editor", unknown, {shown("Editor", editor, 2)}, true, false},
        {"another name", "Editor", unknown, {shown("Editor - Untitled", editor, 2)}, false, false},
        {"no name", "", unknown, {shown("", editor, 2)}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowTreeSource windows;
        const WindowHandle top = windows.Add({.text = c.name, .rect = c.read, .style = kVisibleWindowStyle});
        const ScreenRect toolBar{430, 280, 800, 314};
        const WindowHandle tools = windows.Add({.rect = toolBar, .style = kVisibleWindowStyle}, top);
        if (c.twin) windows.Add({.text = c.name, .style = kVisibleWindowStyle});
        const TopWindowsOnScreen placed = PlaceTopWindowsOnScreen(windows, c.display);
        const std::optional<WindowHandle> found = WindowAtPointShownBy(windows, c.display, placed, 2, 440, 290);
        EXPECT_EQ(windows.GetRect(tools), toolBar);
        if (!c.claimed) {
            EXPECT_EQ(std::count(placed.shownAs.begin(), placed.shownAs.end(), top), 0);
            EXPECT_EQ(windows.GetRect(top), c.read);
            EXPECT_EQ(found, std::nullopt);
            continue;
        }
        EXPECT_EQ(placed.shownAs.back(), top);
        EXPECT_EQ(windows.GetRect(top), editor);
        EXPECT_EQ(found, tools);
    }
}

// GTK 4's file chooser is a filler at the top of the bus, and says nothing there of being a dialog:
// a main window that the display marks a dialog, or shows transient for another window, is a
// dialog; a top window of another role keeps it.
TEST(TopWindowPlacement, AMainWindowTheDisplayMarksADialogIsOne) {
    WindowTreeSource windows;
    const WindowHandle chooser = windows.Add({.text = "Open File", .rect = {0, 0, 825, 385}, .role = kApplicationRole});
    const WindowHandle main = windows.Add({.text = "Text Editor", .rect = {0, 0, 690, 510}, .role = kApplicationRole});
    const WindowHandle popup = windows.Add({.rect = {40, 50, 140, 250}, .role = 9});
    const std::vector<ShownTopWindow> display{
        {.drawn = {774, 555, 1599, 940}, .content = {774, 555, 1599, 940}, .title = "Open File", .window = 3, .dialog = true},
        {.drawn = {900, 480, 1600, 1000}, .content = {900, 480, 1600, 1000}, .title = "Text Editor", .window = 2},
        {.drawn = {40, 50, 140, 250}, .content = {40, 50, 140, 250}, .window = 4, .dialog = true}};
    EXPECT_EQ(PlaceTopWindowsOnScreen(windows, display).shownAs, (std::vector<WindowHandle>{chooser, main, popup}));
    EXPECT_EQ(windows.GetRole(chooser), kDialogRole);
    EXPECT_EQ(windows.GetRole(main), kApplicationRole);
    EXPECT_EQ(windows.GetRole(popup), 9);
}

// The display's window under the point decides which top window is looked into: where the bus
// has another top window over the one shown there, the one shown is looked into; a display window
// of the program that shows none of the top windows read finds nothing, not what lies under the
// point on the bus.
TEST(TopWindowPlacement, OnlyTheTopWindowTheDisplayShowsThereIsLookedInto) {
    WindowTreeSource windows;
    const WindowHandle main = windows.Add({.text = "Main", .rect = {100, 100, 500, 400}, .style = kVisibleWindowStyle});
    const WindowHandle button = windows.Add({.rect = {120, 120, 200, 150}, .style = kVisibleWindowStyle}, main);
    const WindowHandle help = windows.Add({.text = "Help", .rect = {100, 100, 400, 300}, .style = kVisibleWindowStyle});
    const WindowHandle text = windows.Add({.rect = {100, 100, 400, 300}, .style = kVisibleWindowStyle}, help);
    const std::vector<ShownTopWindow> display{
        {.drawn = {100, 100, 500, 400}, .content = {100, 100, 500, 400}, .title = "Main", .window = 1},
        {.drawn = {100, 100, 400, 300}, .content = {100, 100, 400, 300}, .title = "Help", .window = 2},
        {.drawn = {140, 120, 160, 140}, .content = {140, 120, 160, 140}, .title = "Tip", .window = 3}};
    const TopWindowsOnScreen placed = PlaceTopWindowsOnScreen(windows, display);
    const struct {
        unsigned long window;
        std::optional<WindowHandle> found;
    } cases[] = {{1, button}, {2, text}, {3, std::nullopt}, {99, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(WindowAtPointShownBy(windows, display, placed, c.window, 150, 130), c.found) << c.window;
}

// A reader that lost its pages (it was started again) sends a page that does not fit the copy:
// both sides forget their pages and start again, and the lookup finds no browser.
TEST(ReaderProcess, PagesThatDoNotFitTheCopyAreForgottenOnBothSides) {
    HtmlTreeSource read;
    AddSamplePage(read);
    const FakeReader fake(
        "cd \"$(dirname \"$0\")\"\n"
        "while read word rest; do\n"
        "  echo \"$word\" >> requests\n"
        "  case \"$word\" in\n"
        "    page) printf '%s\\n' \"$(wc -c < page)\"; cat page ;;\n"
        "    *) printf '0\\n' ;;\n"
        "  esac\n"
        "done\n");
    WireWriter page;
    page.Number(static_cast<int>(BrowserLookup::Found));
    page.Number(1);
    WritePagesSince(read, {}, page);
    fake.Write("page", page.Data());

    AtspiReaderProcess reader(fake.Path());
    ReaderHtmlSource pages(reader);
    HtmlDocument document = 0;
    ASSERT_EQ(pages.FindDocument({.process = 1, .topWindow = 2, .screenX = 3, .screenY = 4}, document),
              BrowserLookup::Found);
    EXPECT_EQ(document, 1u);
    ExpectSamePages(read, pages);

    EXPECT_EQ(pages.FindDocument({.process = 1, .topWindow = 2, .screenX = 3, .screenY = 4}, document),
              BrowserLookup::NoBrowsers);
    EXPECT_EQ(document, 0u);
    EXPECT_EQ(CountPages(pages), PageCounts{});
    EXPECT_EQ(fake.Requests(), "page\npage\nforget\n");
}
