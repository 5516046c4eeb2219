/*
 * Tests CHtmlCapture, which turns the elements of an HtmlTreeSource's documents into trees of
 * CWindowKav windows. The fixture builds one page with a BODY and links it to the browser window
 * kTopWindow. Each test then adds elements and takes one of three paths. A probe calls CaptureAt
 * with release false and gets the window and rectangle under a point. A release calls CaptureAt
 * with release true and captures what the last probe found, or the complete page. CaptureElement
 * captures one given element directly. Failures return -1 and leave their message in the global
 * message buffer. Every captured tree is freed through Tree, so each probe or capture hands its
 * result to one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "capture/GuiSpyDlg.h"
#include "capture/HtmlCapture.h"
#include "model/WindowKav.h"
#include "model/windows/WindowTypes.h"
#include "platform/Coordinates.h"
#include "platform/HtmlTreeSource.h"
#include "platform/MessageBuffer.h"
#include "tests/support/GlobalState.h"

namespace {

// The browser window that SetUp links to the fixture's page; every fixture probe and capture
// passes it as topWindow so that the lookup reaches page_.
constexpr std::uint64_t kTopWindow = 0x2A0007;

// Frees a captured tree that no table owns.
struct TreeDeleter {
    // Tree uses this deleter, so a captured tree is freed even when an ASSERT ends the test early.
    // unique_ptr never calls a deleter on null, so a capture that made no window needs no extra
    // case.
    void operator()(CWindowKav* window) const { CGuiSpyDlg::DeleteWindowTree(window); }
};
using Tree = std::unique_ptr<CWindowKav, TreeDeleter>;

// Builds an element with only a tag and its offsets (left, top, width, height), which are relative
// to its offset parent; every other field keeps its default. For example, Box("BODY", 0, 0, 800,
// 600) spans the page's 800 by 600 client area.
TreeElement Box(const std::string& tag, int left, int top, int width, int height) {
    return {.tag = tag, .offsets = {left, top, width, height}};
}

class HtmlCaptureTest : public ::testing::Test {
protected:
    // The order matters: the document must exist before SetBrowser links it to kTopWindow, and the
    // browser interface must be set up before any capture. The BODY is added last, so that every
    // later Add without a parent lands under it.
    void SetUp() override {
        page_ = pages_.AddDocument("Shop", "http://shop/index.html");
        pages_.SetBrowser(kTopWindow, page_);
        capture_.InitBrowserInterface();
        body_ = pages_.Add(page_, Box("BODY", 0, 0, 800, 600));
    }

    // A parent of 0 means body_, so this helper cannot put an element directly at the document's
    // root; pages_.Add can, as the frame tests show.
    HtmlElement Add(TreeElement element, HtmlElement parent = 0) { return pages_.Add(page_, std::move(element), parent ? parent : body_); }

    // The probe at a point of the client area: the result, the window and its rectangle there.
    int Probe(int x, int y, Tree& window, WindowRect& rect) {
        // The caller owns what CaptureAt makes, and the Tree takes it over.
        CWindowKav* made = nullptr;
        // completePage and release are both false, so this is a probe: it reports the element at
        // (x, y) and its rectangle without recording the page.
        const int result = capture_.CaptureAt(x, y, false, false, {.topWindow = kTopWindow}, made, rect);
        // Reusing one Tree across probes frees the previous probe's window here.
        window.reset(made);
        return result;
    }
    // The capture of what the last probe found, or of the complete page.
    Tree Capture(bool completePage, int* result = nullptr) {
        CWindowKav* made = nullptr;
        WindowRect rect;
        // A release: with completePage false it captures what the last probe found, whatever the
        // point. The test at 184 shows that the point is not used, which is why 0, 0 is passed.
        const int r = capture_.CaptureAt(0, 0, completePage, true, {.topWindow = kTopWindow}, made, rect);
        if (result) *result = r;
        return Tree(made);
    }
    Tree CaptureOne(HtmlElement element, int* result = nullptr) {
        CWindowKav* made = nullptr;
        WindowRect rect;
        // Captures one element of page_ with release true, so no probe has to find it first; the
        // rectangle is discarded.
        const int r = capture_.CaptureElement(page_, element, 0, 0, nullptr, true, made, rect);
        if (result) *result = r;
        return Tree(made);
    }

    // pages_ is declared before capture_, so it is constructed first and already exists when
    // capture_ is built from it. Swapping the two declarations would hand capture_ a source that
    // has not been constructed yet.
    HtmlTreeSource pages_;
    CHtmlCapture capture_{pages_, nullptr};
    // 0 marks "not set yet"; SetUp fills both handles before any test body runs.
    HtmlDocument page_ = 0;
    HtmlElement body_ = 0;
};

}  // namespace

// One window per kind of element, each as the table of element kinds makes it.
TEST_F(HtmlCaptureTest, EachKindOfElementBecomesItsWindow) {
    // One expected window per element: its type, class, style, caption, the property the caption
    // came from, and its rectangle as left, top, right, bottom.
    struct Case {
        TreeElement element;
        int type;
        std::string className;
        std::uint32_t style;
        std::string caption;
        std::string property;
        WindowRect rect;
    };
    // Turns a designated-initializer element into an INPUT of the given type. The "Submit" case
    // checks that a capitalised type still gives a push button.
    const auto input = [](const std::string& type, TreeElement e) {
        e.tag = "INPUT";
        e.inputType = type;
        return e;
    };
    // Caption sources follow priorities. A BUTTON takes innertext, then name; a submit INPUT takes
    // value "Send" over innertext "x"; an IMG takes alt, then name, then its file name. Rectangles
    // are left, top, left+width, top+height: {1, 2, 30, 20} gives {1, 2, 31, 22}. A check box is
    // widened by 35 (10+13+35 = 58) and a radio button by 25 (10+13+25 = 48). The two SELECT
    // heights, 30 and 31, give a combo box and a list box.
    const Case cases[] = {
        {{.tag = "BUTTON", .offsets = {1, 2, 30, 20}, .innerText = "Press", .name = "b1"}, kWndPushButton, "html_push_button",
         0x10010000, "Press", "innertext", {1, 2, 31, 22}},
        {{.tag = "BUTTON", .offsets = {1, 2, 30, 20}}, kWndPushButton, "html_push_button", 0x10010000, "", "name", {1, 2, 31, 22}},
        {input("Submit", {.offsets = {0, 0, 40, 20}, .innerText = "x", .value = "Send"}), kWndPushButton,
         "html_push_button", 0x10010000, "Send", "value", {0, 0, 40, 20}},
        {input("reset", {.offsets = {0, 0, 40, 20}, .name = "clear"}), kWndPushButton, "html_push_button", 0x10010000,
         "clear", "name", {0, 0, 40, 20}},
        {input("checkbox", {.offsets = {10, 10, 13, 13}, .name = "agree"}), kWndCheckBox, "html_check_button", 0x10010003,
         "agree", "name", {10, 10, 58, 23}},
        {input("radio", {.offsets = {10, 10, 13, 13}, .value = "yes", .name = "answer"}), kWndRadioButton,
         "html_radio_button", 0x10000009, "yes", "value", {10, 10, 48, 23}},
        {input("password", {.offsets = {5, 5, 100, 20}, .name = "secret"}), kWndInputField, "html_edit", 0x10010000,
         "secret", "name", {5, 5, 105, 25}},
        {input("file", {.offsets = {5, 5, 100, 20}, .name = "upload"}), kWndInputField, "html_file", 0x10010000,
         "upload", "name", {5, 5, 105, 25}},
        {input("image", {.offsets = {5, 5, 16, 16}, .name = "go"}), kWndImage, "html_rect", 0x10000000, "go", "name",
         {5, 5, 21, 21}},
        {{.tag = "TEXTAREA", .offsets = {0, 0, 200, 80}, .name = "notes"}, kWndInputField, "html_textarea", 0x10010000,
         "notes", "name", {0, 0, 200, 80}},
        // The drop-down list's box type replaces the low bits of 0x10010102.
        {{.tag = "SELECT", .offsets = {0, 0, 90, 30}, .name = "size"}, kWndComboBox, "html_combobox", 0x10010103, "size",
         "name", {0, 0, 90, 30}},
        {{.tag = "SELECT", .offsets = {0, 0, 90, 31}, .name = "colours"}, kWndListBox, "html_listbox", 0x10010002,
         "colours", "name", {0, 0, 90, 31}},
        {{.tag = "IMG", .offsets = {0, 0, 40, 40}, .name = "logo", .alt = "Logo", .fileName = "logo.png"}, kWndImage,
         "html_rect", 0x10000000, "Logo", "alt", {0, 0, 40, 40}},
        {{.tag = "IMG", .offsets = {0, 0, 40, 40}, .name = "logo", .fileName = "logo.png"}, kWndImage, "html_rect",
         0x10000000, "logo", "name", {0, 0, 40, 40}},
        {{.tag = "IMG", .offsets = {0, 0, 40, 40}, .fileName = "logo.png"}, kWndImage, "html_rect", 0x10000000, "logo.png",
         "file name", {0, 0, 40, 40}},
    };
    // Each case adds a fresh element under BODY, so the cases cannot interfere; the what string
    // names the failing case in each message.
    for (const Case& c : cases) {
        const std::string what = c.element.tag + " " + c.element.inputType + " " + c.caption;
        const Tree window = CaptureOne(Add(c.element));
        ASSERT_NE(window, nullptr) << what;
        EXPECT_EQ(window->GetType(), c.type) << what;
        EXPECT_EQ(window->GetClass(), c.className) << what;
        EXPECT_EQ(window->GetStyle(), c.style) << what;
        EXPECT_EQ(window->GetCaption(), c.caption) << what;
        EXPECT_EQ(window->GetHtmlText(), c.property) << what;
        EXPECT_EQ(window->GetRect(), c.rect) << what;
        EXPECT_EQ(window->GetName(), c.element.tag) << what;
        EXPECT_EQ(window->GetGuiID(), 995) << what;
        EXPECT_EQ(window->GetNumID(), 0) << what;
        EXPECT_EQ(window->GetMethod(), 0) << what;
        EXPECT_EQ(window->GetExStyle(), 0u) << what;
        // Only the radio button carries its name ("answer") as its tag; every other kind leaves
        // the tag empty.
        EXPECT_EQ(window->GetTag(), c.type == kWndRadioButton ? "answer" : "") << what;
    }
}

// A SELECT with multiple set is a list box in multiple-selection mode even at height 60; a 20-high
// single SELECT is a drop-down list combo box whose initial value is empty.
TEST_F(HtmlCaptureTest, SelectionListsKeepTheirKind) {
    const Tree list = CaptureOne(Add({.tag = "SELECT", .offsets = {0, 0, 90, 60}, .multiple = true}));
    EXPECT_EQ(static_cast<CListBoxKav*>(list.get())->GetSelectionMode(), CListBoxKav::kMultiple);
    const Tree combo = CaptureOne(Add({.tag = "SELECT", .offsets = {0, 0, 90, 20}}));
    EXPECT_EQ(static_cast<CComboBoxKav*>(combo.get())->GetBoxType(), CComboBoxKav::kDroplist);
    EXPECT_EQ(static_cast<CComboBoxKav*>(combo.get())->GetInitialValue(), "");
}

// A point over a SPAN inside a link reports the link; tiny elements report their relevant
// ancestor; plain text, and a point on no element, report the page itself, without a rectangle,
// and the release then records the complete page.
TEST_F(HtmlCaptureTest, AProbeReportsTheRelevantElementUnderThePoint) {
    // The SPAN spans 12..52 by 12..28 inside the link, so the probe at (20, 20) hits both the SPAN
    // and the link. The link's rectangle is {10, 10, 10+80, 10+20} = {10, 10, 90, 30}.
    const HtmlElement link = Add({.tag = "A", .offsets = {10, 10, 80, 20}, .innerText = "Go home", .href = "http://shop/next"});
    Add(Box("SPAN", 12, 12, 40, 16), link);
    const HtmlElement link2 = Add({.tag = "A", .offsets = {200, 10, 80, 20}, .innerText = "Tiny"});
    // The 2 by 2 IMG under the second link is hit exactly at (205, 12), and the probe reports the
    // enclosing link's caption "Tiny".
    Add(Box("IMG", 205, 12, 2, 2), link2);
    // (50, 45) lies on this paragraph and (900, 900) lies outside the 800 by 600 BODY; both report
    // the page.
    Add({.tag = "P", .offsets = {10, 40, 300, 20}, .innerText = "Plain text"});

    Tree window;
    WindowRect rect;
    ASSERT_EQ(Probe(20, 20, window, rect), 1);
    EXPECT_EQ(window->GetType(), kWndLink);
    EXPECT_EQ(window->GetName(), "A");
    EXPECT_EQ(window->GetClass(), "html_text_link");
    EXPECT_EQ(window->GetCaption(), "Go home");
    EXPECT_EQ(window->GetHtmlText(), "innertext");
    EXPECT_EQ(static_cast<CLinkKav*>(window.get())->GetInitialValue(), "http://shop/next");
    EXPECT_EQ(rect, (WindowRect{10, 10, 90, 30}));

    ASSERT_EQ(Probe(205, 12, window, rect), 1);
    EXPECT_EQ(window->GetCaption(), "Tiny");
    for (const auto& [x, y] : {std::pair{50, 45}, {900, 900}}) {
        ASSERT_EQ(Probe(x, y, window, rect), 1) << x;
        EXPECT_EQ(window->GetName(), "BrowserMain");
        EXPECT_EQ(window->GetClass(), "html_frame");
        EXPECT_EQ(window->GetCaption(), "Shop");
        EXPECT_EQ(rect, WindowRect{});
        // Releasing after a probe that found the page captures the page. Its two children are the
        // two links, and the paragraph adds none.
        const Tree page = Capture(false);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetName(), "BrowserMain");
        EXPECT_EQ(page->GetChildren().size(), 2u);
    }

    // The release captures the element found last, not what lies at the point given.
    ASSERT_EQ(Probe(20, 20, window, rect), 1);
    // The previous probe found the first link, so this release yields it even though Capture
    // passes the point (0, 0).
    const Tree captured = Capture(false);
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->GetCaption(), "Go home");
}

// A hidden INPUT makes no window, and nothing below it is walked; so does a MAP that no image
// uses.
TEST_F(HtmlCaptureTest, SkippedElementsTakeWhatTheyHoldWithThem) {
    // The BUTTON under the hidden INPUT sits at (100, 70), so the probe at (110, 75) would hit it
    // if it were walked.
    const HtmlElement hidden = Add({.tag = "INPUT", .offsets = {100, 70, 50, 20}, .inputType = "hidden"});
    Add({.tag = "BUTTON", .offsets = {100, 70, 30, 15}, .visible = false, .innerText = "Inside"}, hidden);
    const HtmlElement map = Add({.tag = "MAP", .offsets = {0, 200, 50, 50}, .name = "nomap"});
    Add({.tag = "BUTTON", .offsets = {0, 200, 30, 15}, .innerText = "In the map"}, map);

    // Starts at -1 so that the checks below prove CaptureOne wrote 0, which marks "nothing made"
    // as distinct from the -1 of a failure.
    int result = -1;
    EXPECT_EQ(CaptureOne(hidden, &result), nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(CaptureOne(map, &result), nullptr);
    EXPECT_EQ(result, 0);
    Tree window;
    WindowRect rect;
    ASSERT_EQ(Probe(110, 75, window, rect), 1);
    EXPECT_EQ(window->GetName(), "BrowserMain") << "no element there makes a window: the page is found";
    // BODY holds only the hidden INPUT and the unused MAP; both are skipped with their contents,
    // so the complete page has no children.
    const Tree page = Capture(true);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetChildren().empty());
}

TEST_F(HtmlCaptureTest, AnImageMapIsTheImageWithOneLinkPerArea) {
    // useMap "#m1" refers to the MAP named "m1", which lets FindMapImage go from the map back to
    // this image.
    const HtmlElement image = Add({.tag = "IMG", .offsets = {100, 100, 60, 40}, .alt = "Map", .useMap = "#m1"});
    const HtmlElement map = Add({.tag = "MAP", .offsets = {100, 100, 60, 40}, .name = "m1"});
    // Areas lie on the page like every element.
    const HtmlElement left = Add({.tag = "AREA", .offsets = {100, 100, 30, 40}, .href = "left.html"}, map);
    const HtmlElement right = Add({.tag = "AREA", .offsets = {130, 100, 30, 40}, .href = "right.html"}, map);
    // The map's area list is set explicitly after both AREA elements exist, in the order left,
    // right; child index 1 below therefore relies on it.
    pages_.Element(map).areas = {left, right};
    EXPECT_EQ(capture_.FindMapImage(page_, map), image);

    // In a capture the image comes with its map, and only there.
    EXPECT_EQ(CaptureOne(image), nullptr);
    const Tree captured = CaptureOne(map);
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->GetName(), "IMG");
    EXPECT_EQ(captured->GetCaption(), "Map");
    // The image's rectangle stays in page coordinates: {100, 100, 100+60, 100+40}.
    EXPECT_EQ(captured->GetRect(), (WindowRect{100, 100, 160, 140}));
    ASSERT_EQ(captured->GetChildren().size(), 2u);
    const CWindowKav* area = captured->GetChildren()[1];
    EXPECT_EQ(area->GetName(), "AREA");
    EXPECT_EQ(area->GetClass(), "html_area");
    EXPECT_EQ(area->GetType(), kWndLink);
    EXPECT_EQ(area->GetCaption(), "");
    EXPECT_EQ(area->GetHtmlText(), "");
    EXPECT_EQ(static_cast<const CLinkKav*>(area)->GetInitialValue(), "right.html");
    // An area is placed on the image: the right area's left is 130-100 = 30 and its top is 100-100
    // = 0, so it spans {30, 0, 60, 40}.
    EXPECT_EQ(area->GetRect(), (WindowRect{30, 0, 60, 40}));

    // A probe of an area reports the area, placed on the image.
    CWindowKav* made = nullptr;
    WindowRect rect;
    // With release false, CaptureElement reports the rectangle in page coordinates: the right area
    // is {130, 100, 130+30, 100+40}.
    ASSERT_EQ(capture_.CaptureElement(page_, right, 0, 0, nullptr, false, made, rect), 1);
    const Tree probed(made);
    EXPECT_EQ(probed->GetName(), "AREA");
    EXPECT_EQ(rect, (WindowRect{130, 100, 160, 140}));
    ASSERT_EQ(capture_.CaptureElement(page_, map, 0, 0, nullptr, false, made, rect), 1);
    const Tree probedImage(made);
    EXPECT_EQ(probedImage->GetName(), "IMG");
    EXPECT_EQ(rect, (WindowRect{100, 100, 160, 140}));

    // The pointer over an area lists the area's link.
    Tree pointed;
    // (140, 110) lies within the right area's 130..160 by 100..140, so the probe reports that area
    // and its link target.
    ASSERT_EQ(Probe(140, 110, pointed, rect), 1);
    EXPECT_EQ(pointed->GetName(), "AREA");
    EXPECT_EQ(static_cast<const CLinkKav*>(pointed.get())->GetInitialValue(), "right.html");
    EXPECT_EQ(rect, (WindowRect{130, 100, 160, 140}));
}

TEST_F(HtmlCaptureTest, AnElementsRectangleAddsUpItsOffsetParents) {
    // Each offset is relative to its offsetParent: the table at (10, 20), the cell at +(5, 6) =
    // (15, 26), the field at +(1, 2) = (16, 28). Adding the field's 80 by 20 gives {16, 28, 96,
    // 48}.
    const HtmlElement table = Add(Box("TABLE", 10, 20, 300, 200));
    const HtmlElement cell = Add({.tag = "TD", .offsets = {5, 6, 100, 50}, .offsetParent = table}, table);
    const HtmlElement field = Add({.tag = "INPUT", .offsets = {1, 2, 80, 20}, .offsetParent = cell}, cell);
    EXPECT_EQ(capture_.GetElementRect(field), (WindowRect{16, 28, 96, 48}));
}

// Radio buttons of a name get one group box, framing them with margins of 7, 12, 7 and 7.
TEST_F(HtmlCaptureTest, RadioButtonsAreGroupedByName) {
    // Builds a page by hand: three radio buttons whose tags "a", "a" and "b" are their names.
    auto page = Tree(CreateWindowOfType(kWndCustom, {.className = "html_frame"}));
    const std::tuple<std::string, WindowRect> radios[] = {{"a", {10, 10, 20, 20}}, {"a", {10, 30, 20, 40}}, {"b", {50, 10, 60, 20}}};
    for (const auto& [name, rect] : radios) {
        CWindowKav* radio = CreateWindowOfType(kWndRadioButton, {.tag = name});
        radio->SetRect(rect);
        page->AddChild(radio);
    }
    // The group boxes are appended after the radio buttons, at indices 3 and 4, one per name in
    // order of first appearance.
    capture_.GroupRadioButtons(page.get());
    ASSERT_EQ(page->GetChildren().size(), 5u);
    const CWindowKav* first = page->GetChildren()[3];
    EXPECT_EQ(first->GetType(), kWndGroupBox);
    EXPECT_EQ(first->GetName(), "GROUP");
    EXPECT_EQ(first->GetClass(), "html_group");
    EXPECT_EQ(first->GetGuiID(), 995);
    EXPECT_EQ(first->GetStyle(), 0x10000007u);
    EXPECT_EQ(first->GetHtmlText(), "name");
    EXPECT_EQ(first->GetCaption(), "a");
    // Group "a" frames the union {10, 10, 20, 40} of its two buttons with margins left 7, top 12,
    // right 7 and bottom 7: 10-7 = 3, 10-12 = -2, 20+7 = 27, 40+7 = 47. Group "b" from {50, 10,
    // 60, 20} becomes {43, -2, 67, 27}.
    EXPECT_EQ(first->GetRect(), (WindowRect{3, -2, 27, 47}));
    EXPECT_EQ(page->GetChildren()[4]->GetCaption(), "b");
    EXPECT_EQ(page->GetChildren()[4]->GetRect(), (WindowRect{43, -2, 67, 27}));
    // Grouping leaves the radio buttons direct children of the page; the group boxes only frame
    // them.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page->GetChildren()[i]->GetParent(), page.get());
}

// A captured page groups its radio buttons by their own names, one group per name: two names in
// one fieldset are two groups, each captioned by its name; a fieldset that holds one name alone
// captions its group with its legend; names outside any fieldset are groups of their own.
TEST_F(HtmlCaptureTest, RadioButtonsOfAPageAreGroupedByTheirOwnNames) {
    // Each radio button's name, its value (which becomes its caption), and the group of the
    // fieldset holding it; an empty group means it sits directly in BODY.
    const struct {
        std::string name, value, group;
    } radios[] = {{"colour", "Red", "Choice"}, {"size", "Small", "Choice"}, {"colour", "Blue", "Choice"},
                  {"size", "Medium", "Choice"}, {"drink", "Tea", "Drink"},  {"drink", "Coffee", "Drink"},
                  {"extra", "Yes", ""},         {"more", "A", ""},          {"extra", "No", ""}};
    const HtmlElement choice = Add(Box("FIELDSET", 10, 10, 300, 100));
    const HtmlElement drink = Add(Box("FIELDSET", 10, 120, 300, 50));
    // top += 20 places the radio buttons 20 apart, the first at 40, so none of them overlap.
    int top = 20;
    for (const auto& [name, value, group] : radios) {
        // Picks the holder from the group: Choice and Drink map to their fieldsets, and an empty
        // group maps to BODY.
        const HtmlElement holder = group == "Choice" ? choice : group == "Drink" ? drink : body_;
        Add({.tag = "INPUT", .offsets = {20, top += 20, 13, 13}, .value = value, .name = name, .inputType = "radio",
             .group = group},
            holder);
    }
    int result = 0;
    const Tree page = Capture(true, &result);
    ASSERT_EQ(result, 1);
    std::vector<std::string> captions;
    std::map<std::string, std::vector<std::string>> byName;
    // The radio buttons stay direct children of the page, next to the group boxes, so one pass
    // collects both. Radio buttons are keyed by their tag, which holds their name.
    for (const CWindowKav* child : page->GetChildren()) {
        if (child->GetType() == kWndGroupBox) captions.push_back(child->GetCaption());
        if (child->GetType() == kWndRadioButton) byName[child->GetTag()].push_back(child->GetCaption());
    }
    // The Choice fieldset holds two names, so its groups take their names; the Drink fieldset
    // holds one name, so its group takes "Drink"; extra and more, outside any fieldset, take their
    // names. The order follows each name's first appearance.
    EXPECT_EQ(captions, (std::vector<std::string>{"colour", "size", "Drink", "extra", "more"}));
    EXPECT_EQ(byName, (std::map<std::string, std::vector<std::string>>{
                          {"colour", {"Red", "Blue"}}, {"size", {"Small", "Medium"}}, {"drink", {"Tea", "Coffee"}},
                          {"extra", {"Yes", "No"}}, {"more", {"A"}}}));
}

// Windows directly under the page or a frame keep page coordinates; deeper ones are placed in
// their parent. Each frame holds the windows of its own document.
TEST_F(HtmlCaptureTest, TheCompletePageHoldsItsElementsAndFrames) {
    // A link at (10, 10) sized 300 by 100 that holds a BUTTON at page position (20, 30).
    const HtmlElement form = Add({.tag = "A", .offsets = {10, 10, 300, 100}, .innerText = "Form link"});
    Add({.tag = "BUTTON", .offsets = {20, 30, 50, 20}, .value = "Inner"}, form);
    // A radio button with no name, which ends up in the unnamed group box checked at the end.
    Add({.tag = "INPUT", .offsets = {10, 150, 13, 13}, .value = "yes", .inputType = "radio"});
    const HtmlDocument inner = pages_.AddDocument("Inner Page", "http://shop/inner.html");
    pages_.Add(inner, {.tag = "INPUT", .offsets = {5, 5, 100, 20}, .name = "innerfield", .inputType = "text"});
    // The IFRAME shows the inner document, whose text field becomes the frame's only child.
    Add({.tag = "IFRAME", .offsets = {400, 10, 200, 80}, .frameDocument = inner});

    int result = 0;
    const Tree page = Capture(true, &result);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(page->GetName(), "BrowserMain");
    EXPECT_EQ(page->GetCaption(), "Shop");
    EXPECT_EQ(page->GetClass(), "html_frame");
    EXPECT_EQ(page->GetHtmlText(), "name");
    EXPECT_EQ(page->GetStyle(), 0x10C80000u);
    EXPECT_EQ(page->GetMethod(), 1);
    EXPECT_EQ(page->GetRect(), WindowRect{});
    // Four children in this order: the link, the radio button, the frame, then the group box
    // appended after them.
    ASSERT_EQ(page->GetChildren().size(), 4u);

    const CWindowKav* link = page->GetChildren()[0];
    EXPECT_EQ(link->GetRect(), (WindowRect{10, 10, 310, 110}));
    ASSERT_EQ(link->GetChildren().size(), 1u);
    // The button is one level below the page, so it is placed in its parent link: 20-10 = 10,
    // 30-10 = 20, giving {10, 20, 60, 40}.
    EXPECT_EQ(link->GetChildren()[0]->GetRect(), (WindowRect{10, 20, 60, 40}));
    EXPECT_EQ(page->GetChildren()[1]->GetType(), kWndRadioButton);

    const CWindowKav* frame = page->GetChildren()[2];
    EXPECT_EQ(frame->GetName(), "IFRAME");
    EXPECT_EQ(frame->GetCaption(), "Inner Page");
    EXPECT_EQ(frame->GetHtmlText(), "title");
    EXPECT_EQ(frame->GetMethod(), 1);
    EXPECT_EQ(frame->GetRect(), (WindowRect{400, 10, 600, 90}));
    ASSERT_EQ(frame->GetChildren().size(), 1u);
    // A window directly under a frame keeps the coordinates of its own document, (5, 5) sized 100
    // by 20, and is not moved by the frame's (400, 10).
    EXPECT_EQ(frame->GetChildren()[0]->GetRect(), (WindowRect{5, 5, 105, 25}));
    EXPECT_EQ(frame->GetChildren()[0]->GetCaption(), "innerfield");

    // Radio buttons without a name share a group box with an empty caption.
    const CWindowKav* group = page->GetChildren()[3];
    EXPECT_EQ(group->GetType(), kWndGroupBox);
    EXPECT_EQ(group->GetCaption(), "");
}

TEST_F(HtmlCaptureTest, AFrameIsNamedByItsNameTitleOrAddress) {
    // A document with an empty title, so a frame without a name must fall back to the document's
    // address.
    const HtmlDocument untitled = pages_.AddDocument("", "http://shop/untitled.html");
    const HtmlElement named = Add({.tag = "FRAME", .offsets = {0, 0, 100, 100}, .name = "left", .frameDocument = untitled});
    const HtmlElement unnamed = Add({.tag = "FRAME", .offsets = {100, 0, 100, 100}, .frameDocument = untitled});
    // A frame's name wins over its document's title and address.
    EXPECT_EQ(CaptureOne(named)->GetCaption(), "left");
    const Tree byAddress = CaptureOne(unnamed);
    EXPECT_EQ(byAddress->GetCaption(), "http://shop/untitled.html");
    EXPECT_EQ(byAddress->GetHtmlText(), "url");

    // A frame whose document cannot be reached fails the capture.
    const HtmlElement empty = Add({.tag = "IFRAME", .offsets = {200, 0, 100, 100}, .name = "gone"});
    int result = 0;
    EXPECT_EQ(CaptureOne(empty, &result), nullptr);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: Could not get client document! [F0082]");
}

// A probe inside a frame reports the frame's element, placed in the page's client area; where
// the frame's document has nothing, the frame itself.
TEST_F(HtmlCaptureTest, AProbeLooksIntoFrames) {
    // The inner document holds one BUTTON at (5, 5), 50 by 20, shown through the IFRAME at (400,
    // 10).
    const HtmlDocument inner = pages_.AddDocument("Inner Page", "http://shop/inner.html");
    pages_.Add(inner, {.tag = "BUTTON", .offsets = {5, 5, 50, 20}, .innerText = "Inner"});
    Add({.tag = "IFRAME", .offsets = {400, 10, 200, 80}, .name = "side", .frameDocument = inner});

    Tree window;
    WindowRect rect;
    ASSERT_EQ(Probe(410, 20, window, rect), 1);
    EXPECT_EQ(window->GetCaption(), "Inner");
    // (410, 20) is (10, 10) inside the frame and hits the button; its rectangle is moved by the
    // frame's offset: {400+5, 10+5, 405+50, 15+20} = {405, 15, 455, 35}.
    EXPECT_EQ(rect, (WindowRect{405, 15, 455, 35}));
    const Tree captured = Capture(false);
    EXPECT_EQ(captured->GetCaption(), "Inner");

    // (500, 60) is (100, 50) inside the frame, beyond the button, so the probe reports the frame
    // itself with its name as caption.
    ASSERT_EQ(Probe(500, 60, window, rect), 1);
    EXPECT_EQ(window->GetName(), "IFRAME");
    EXPECT_EQ(window->GetCaption(), "side");
    EXPECT_EQ(rect, (WindowRect{400, 10, 600, 90}));
    EXPECT_EQ(Capture(false)->GetName(), "IFRAME");
}

// Each failure is -1 with its message; a capture that fails leaves no window behind.
TEST_F(HtmlCaptureTest, BrowserAndPageFailuresAreReported) {
    Tree window;
    WindowRect rect;
    CWindowKav* made = nullptr;
    // Each lookup asks for a complete-page release from the given top window; made and rect are
    // shared so the test can check that no window was left behind.
    const auto lookup = [&](std::uint64_t topWindow) {
        return capture_.CaptureAt(0, 0, true, true, {.topWindow = topWindow}, made, rect);
    };
    // 99 was never linked to a page, which gives the W0726 message.
    EXPECT_EQ(lookup(99), -1);
    EXPECT_EQ(GetGlobalMessageBuffer(),
              "You are pointing at an Explorer window that cannot be reached via the COM interface! [W0726]");
    // Window 7 is linked to no document (0), which gives F0082 instead.
    pages_.SetBrowser(7, 0);
    EXPECT_EQ(lookup(7), -1);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: Could not get client document! [F0082]");
    EXPECT_EQ(made, nullptr);

    const HtmlElement link = Add({.tag = "A", .offsets = {0, 0, 50, 20}});
    const HtmlElement span = Add(Box("SPAN", 0, 0, 20, 10), link);
    // Breaks an item under the link; with the flag true the capture fails with F0119, and
    // capturing the whole page fails too, because the page holds the link.
    pages_.AddBrokenItem(page_, span, true);
    int result = 0;
    EXPECT_EQ(CaptureOne(link, &result), nullptr);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: Could not create childDispatch object! [F0119]");
    EXPECT_EQ(Capture(true, &result), nullptr);
    EXPECT_EQ(result, -1);

    const HtmlElement other = Add(Box("BUTTON", 0, 0, 20, 10));
    // With the flag false the broken item gives the other message, F0120.
    pages_.AddBrokenItem(page_, other, false);
    EXPECT_EQ(CaptureOne(other, &result), nullptr);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: Could not create child! [F0120]");
}

TEST(HtmlCaptureDocumentTest, BrokenItemsOfTheDocumentFailTheCompletePage) {
    // Each pass builds its own source and capture, so the broken item of one pass cannot reach the
    // next. The flag picks which failure the document's broken item raises: F0083 or F0084.
    for (const bool missing : {true, false}) {
        HtmlTreeSource pages;
        const HtmlDocument page = pages.AddDocument("Page", "");
        pages.Add(page, Box("BUTTON", 0, 0, 20, 20));
        // Element 0 puts the broken item at the document level rather than under an element.
        pages.AddBrokenItem(page, 0, missing);
        pages.SetBrowser(1, page);
        CHtmlCapture capture(pages, nullptr);
        capture.InitBrowserInterface();
        CWindowKav* window = nullptr;
        WindowRect rect;
        EXPECT_EQ(capture.CaptureAt(0, 0, true, true, {.topWindow = 1}, window, rect), -1);
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(GetGlobalMessageBuffer(), missing ? "Fatal Error: Could not create allDispatch object! [F0083]"
                                                    : "Fatal Error: Could not create HtmlElement! [F0084]");
    }
}

// No browser at all: W0725 when the spy opens, F0081 for every look after.
TEST(HtmlCaptureBrowserTest, UnreachableBrowsersAreReportedOnceAndFailEveryLook) {
    // An unconnectable source makes InitBrowserInterface report W0725 once to the user; every
    // later CaptureAt fails with F0081.
    HtmlTreeSource pages;
    pages.SetConnectable(false);
    CHtmlCapture capture(pages, nullptr);
    capture.InitBrowserInterface();
    EXPECT_EQ(TestInteraction().Texts(),
              (std::vector<std::string>{"Internet Explorer interface could not be initialized! [W0725]"}));
    CWindowKav* window = nullptr;
    WindowRect rect;
    EXPECT_EQ(capture.CaptureAt(5, 5, false, false, {}, window, rect), -1);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: No ShellWindow available! [F0081]");

    // A connectable source with no browser linked at all also fails each look with F0081.
    HtmlTreeSource none;
    CHtmlCapture noBrowsers(none, nullptr);
    noBrowsers.InitBrowserInterface();
    EXPECT_EQ(noBrowsers.CaptureAt(5, 5, false, false, {}, window, rect), -1);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Fatal Error: No ShellWindow available! [F0081]");
}

// The bus's box of a radio button or check box takes in its label already: widening it would let
// it overlap its neighbours.
TEST_F(HtmlCaptureTest, BoxesThatHoldTheirLabelsAreNotWidened) {
    // With this set, the box given for a radio button or check box is used as is, with no 25 or 35
    // added.
    pages_.SetBoxesHoldLabels(true);
    const HtmlElement cash =
        Add({.tag = "INPUT", .offsets = {10, 10, 60, 20}, .value = "Cash", .name = "pay", .inputType = "radio"});
    const HtmlElement card =
        Add({.tag = "INPUT", .offsets = {70, 10, 60, 20}, .value = "Card", .name = "pay", .inputType = "radio"});
    const HtmlElement agree = Add({.tag = "INPUT", .offsets = {10, 40, 80, 20}, .name = "agree", .inputType = "checkbox"});
    // Each expected rectangle is exactly the offsets: cash {10, 10, 10+60, 10+20}, card {70, 10,
    // 130, 30}, agree {10, 40, 90, 60}.
    for (const auto& [element, expected] : {std::pair{cash, WindowRect{10, 10, 70, 30}}, {card, WindowRect{70, 10, 130, 30}},
                                            {agree, WindowRect{10, 40, 90, 60}}}) {
        const Tree window = CaptureOne(element);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetRect(), expected) << window->GetCaption();
    }
}

// Offsets from a page may lie anywhere in int's range: they add up without overflow, within the
// model's range.
TEST_F(HtmlCaptureTest, OffsetsNearTheIntegerLimitAddUpWithinTheModelsRange) {
    // The button's left of 2147483647 is the int maximum; adding the DIV's 5 would overflow an
    // int.
    const HtmlElement outer = Add(Box("DIV", 5, 5, 100, 100));
    const HtmlElement far = Add({.tag = "BUTTON", .offsets = {2147483647, 0, 2147483647, 20}, .offsetParent = outer,
                                 .value = "Far"},
                                outer);
    // The page box clamps the summed left to kCoordinateLimit instead of wrapping around.
    EXPECT_EQ(pages_.GetPageBox(far).left, kCoordinateLimit);
    // The right edge, left plus a width of 2147483647, is clamped to the same limit, while top 5+0
    // = 5 and bottom 5+20 = 25 add up normally.
    EXPECT_EQ(capture_.GetElementRect(far), (WindowRect{kCoordinateLimit, 5, kCoordinateLimit, 25}));
    Tree pointed;
    WindowRect rect;
    // (50, 50) lies only on the DIV, which makes no window, and the far button is nowhere near, so
    // the probe reports the page.
    ASSERT_EQ(Probe(50, 50, pointed, rect), 1);
    EXPECT_EQ(pointed->GetName(), "BrowserMain");
}

// A page nested deeper than any stack reaches: the pointer finds its deepest element, and the
// capture records what lies above its bound and says where it stopped.
TEST_F(HtmlCaptureTest, APageNestedBeyondTheStacksReachIsRecordedDownToTheBound) {
    // A shallow button that the complete-page capture must still record.
    Add({.tag = "BUTTON", .offsets = {10, 10, 50, 20}, .value = "Top"});
    HtmlElement parent = body_;
    // 100000 nested DIVs, each covering the whole 800 by 600 page, so every point lies on all of
    // them.
    for (int level = 0; level < 100000; ++level) parent = Add(Box("DIV", 0, 0, 800, 600), parent);
    Add({.tag = "BUTTON", .offsets = {100, 100, 50, 20}, .value = "Deep"}, parent);

    // The probe must reach the button below the 100000 DIVs; (110, 110) lies inside its 100..150
    // by 100..120.
    Tree pointed;
    WindowRect rect;
    ASSERT_EQ(Probe(110, 110, pointed, rect), 1);
    EXPECT_EQ(pointed->GetCaption(), "Deep");

    int result = 0;
    // The capture still succeeds at this depth. It keeps only "Top" and logs W1842, naming the DIV
    // where it stopped below 1000 levels.
    const Tree page = Capture(true, &result);
    ASSERT_EQ(result, 1) << GetGlobalMessageBuffer();
    ASSERT_EQ(page->GetChildren().size(), 1u);
    EXPECT_EQ(page->GetChildren()[0]->GetCaption(), "Top");
    EXPECT_EQ(capture_.GetCaptureLog(),
              (std::vector<std::string>{"The page nests its elements deeper than 1000 levels: what lies below the "
                                        "element DIV there was not recorded. [W1842]"}));
}
