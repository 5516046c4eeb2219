/*
 * Tests the capture of a window tree from a fake window source into a CWindowKav tree. The tests
 * cover types, captions, places relative to the top window, ids, menus read from menu handles,
 * refused windows and the messages they raise, cut texts, coordinate limits, and nesting deeper
 * than a small stack. Each test adds windows to source_ with screen rectangles, captures from a
 * top handle, and inspects the tree. TestInteraction records each message shown.
 */
#include <limits>

#include "CaptureFixture.h"
#include "model/PreOrder.h"
#include "model/WindowList.h"
#include "model/windows/MenuWindows.h"
#include "platform/Coordinates.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"

namespace {

// A style with both bits of this mask set counts as having a caption bar. The combo box's
// 0x00800000 has only one of them and gets method 0.
constexpr std::uint32_t kCaption = 0x00C00000;

// Only direct children are listed, in the order the capture keeps them.
std::vector<std::string> Captions(const CWindowKav& window) {
    std::vector<std::string> captions;
    for (const CWindowKav* child : window.GetChildren()) captions.push_back(child->GetCaption());
    return captions;
}

// The window's rectangle in the captured top window.
WindowRect PlaceInTop(const CWindowKav& window) {
    // Rectangles are stored relative to their parent, so the loop adds the offset of every parent
    // below the root. It stops before the root, whose own rectangle is its size at the origin.
    WindowRect place = window.GetRect();
    for (const CWindowKav* parent = window.GetParent(); parent && parent->GetParent(); parent = parent->GetParent()) {
        const WindowRect& outer = parent->GetRect();
        place = {place.left + outer.left, place.top + outer.top, place.right + outer.left, place.bottom + outer.top};
    }
    return place;
}

const CWindowKav* ByCaption(const CWindowKav& window, const std::string& caption) {
    // The first match in pre-order is returned, so an outer window wins over a nested one with the
    // same caption.
    for (const CWindowKav* each : PreOrder(window))
        if (each->GetCaption() == caption) return each;
    return nullptr;
}

std::vector<WindowRect> Rects(const CWindowKav& window) {
    std::vector<WindowRect> rects;
    // In pre-order, so two lists compare equal only when every window kept its rectangle and the
    // shape of the tree did not change.
    for (const CWindowKav* each : PreOrder(window)) rects.push_back(each->GetRect());
    return rects;
}

}  // namespace

TEST_F(CaptureTest, ATreeKeepsPlacesRectanglesAndIdentifyingData) {
    // Rectangles given to source_ are on screen. The top at {100,20,500,320} is recorded at
    // {0,0,400,300}, and the OK button at {110,35,354,69} becomes {10,15,254,49}, each less the
    // top's corner.
    const WindowHandle top = source_.Add(
        {.className = "#32770", .text = "Main\tDialog", .rect = {100, 20, 500, 320}, .controlId = 7, .style = kCaption | 0x10000000});
    source_.Add({.className = "Button", .text = "OK", .rect = {110, 35, 354, 69}, .controlId = 1, .style = 1}, top);
    // Role 12 makes this a menu window, which the capture refuses with a warning.
    source_.Add({.className = "Foo", .role = 12}, top);
    const WindowHandle combo =
        source_.Add({.className = "ComboBox", .text = "Pick", .rect = {100, 100, 200, 120}, .style = 0x00800000}, top);
    // The combo box's own edit is not captured, and the combo ends with no children.
    source_.Add({.className = "Edit", .text = "in the combo"}, combo);
    // This rectangle is a point at the top's corner, so less that corner it becomes the empty
    // WindowRect{}.
    source_.Add({.className = "Edit", .text = "Name", .rect = {100, 20, 100, 20}, .style = kCaption}, top);

    const CapturedTree tree = Capture(top);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetType(), kWndDialogBox);
    // The tab character in the caption comes back as a space.
    EXPECT_EQ(tree->GetCaption(), "Main Dialog");
    EXPECT_EQ(tree->GetRect(), (WindowRect{0, 0, 400, 300}));
    EXPECT_EQ(tree->GetNumID(), 7);
    EXPECT_EQ(tree->GetGuiID(), 999);
    EXPECT_EQ(tree->GetClass(), "#32770");
    EXPECT_EQ(tree->GetTabNr(), 0);
    EXPECT_EQ(tree->GetMethod(), 1);
    EXPECT_EQ(tree->GetName(), "");
    EXPECT_EQ(tree->GetParent(), nullptr);

    // The menu item in place 1 is refused and left out; the others keep their places.
    ASSERT_EQ(Captions(*tree), (std::vector<std::string>{"OK", "Pick", "Name"}));
    const CWindowKav* ok = tree->GetChildren()[0];
    EXPECT_EQ(ok->GetType(), kWndPushButton);
    EXPECT_EQ(ok->GetRect(), (WindowRect{10, 15, 254, 49}));
    EXPECT_EQ(ok->GetNumID(), 1);
    EXPECT_EQ(ok->GetStyle(), 1u);
    EXPECT_EQ(ok->GetMethod(), 0);
    EXPECT_EQ(ok->GetParent(), tree.get());
    const CWindowKav* comboBox = tree->GetChildren()[1];
    EXPECT_EQ(comboBox->GetType(), kWndComboBox);
    EXPECT_EQ(comboBox->GetTabNr(), 2);
    EXPECT_EQ(comboBox->GetMethod(), 0);  // one caption bit alone is no caption bar
    EXPECT_TRUE(comboBox->GetChildren().empty());
    EXPECT_EQ(tree->GetChildren()[2]->GetTabNr(), 3);
    EXPECT_EQ(tree->GetChildren()[2]->GetMethod(), 1);
    EXPECT_EQ(tree->GetChildren()[2]->GetRect(), (WindowRect{}));

    // A single refused window gives the warning without a count, unlike the browser test below.
    EXPECT_EQ(TestInteraction().Texts(), (std::vector<std::string>{"Recording Error: Illegal Window Class! [W0368]"}));
    EXPECT_EQ(TestInteraction().messages[0].caption, "Recording Error");
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Warning);
}

// Texts come through a buffer of 999 characters: 998 UTF-16 code units, no pair split.
TEST_F(CaptureTest, LongCaptionsAndClassNamesAreCut) {
    // 1200 characters go past the 998 kept, so both the caption and the class name are cut to 998.
    const std::string longText(1200, 'x');
    const std::string emoji = "\xF0\x9F\x98\x80";
    const WindowHandle top = source_.Add({.className = longText, .text = longText});
    // The 997 letters leave room for one more UTF-16 unit of the 998. A four-byte UTF-8 character
    // needs two units, so it is left out whole.
    source_.Add({.className = "Static", .text = std::string(997, 'a') + emoji}, top);
    const CapturedTree tree = Capture(top);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetCaption(), std::string(998, 'x'));
    EXPECT_EQ(tree->GetClass(), std::string(998, 'x'));
    EXPECT_EQ(tree->GetChildren()[0]->GetCaption(), std::string(997, 'a'));
}

TEST_F(CaptureTest, AMenuWindowIsRefusedAsAWhole) {
    // A refused role at the top refuses the whole capture, and its button child is not kept
    // either.
    for (const int role : {11, 12}) {
        const WindowHandle top = source_.Add({.className = "Foo", .role = role});
        source_.Add({.className = "Button"}, top);
        EXPECT_EQ(Capture(top), nullptr);
    }
    // A zero handle gives no tree. The three failed captures show only two messages, and the
    // second is the refused-class warning.
    EXPECT_EQ(Capture(0), nullptr);
    ASSERT_EQ(TestInteraction().messages.size(), 2u);
    EXPECT_EQ(TestInteraction().messages[1].text, "Recording Error: Illegal Window Class! [W0368]");
    EXPECT_EQ(TestInteraction().messages[1].caption, "Recording Error");
}

TEST_F(CaptureTest, ARefusedAttachmentShowsTheModelsMessageAndDropsTheSubtree) {
    // A button attached under a menu bar is refused by the model. The capture returns null, the
    // bar stays empty, and the model's own message is shown.
    CMenuKav menuBar("", 0, 999, "");
    const WindowHandle window = source_.Add({.className = "Button", .text = "Go"});
    source_.Add({.className = "Static"}, window);
    EXPECT_EQ(spy_.CaptureWindowTree(window, &menuBar, 0), nullptr);
    EXPECT_TRUE(menuBar.GetChildren().empty());
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text, "Menus can only have menu items as children! [W0529]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Recording Error");
}

TEST_F(CaptureTest, ATopWindowBringsItsMenuBarLast) {
    // The empty-text item with state 0x800 comes back with the caption "Separator".
    const MenuHandle file = source_.AddMenu({{.text = "&Open", .state = 0x8, .id = 101},
                                             {.text = "", .state = 0x800, .id = 0},
                                             {.text = "E&xit", .state = 0x1, .id = 102}});
    const MenuHandle bar = source_.AddMenu({{.text = "&File", .state = 0x10, .subMenu = file},
                                            {.text = "&Help", .state = 0, .id = 201}});
    const WindowHandle top = source_.Add({.className = "#32770", .text = "Editor", .menu = bar});
    // The inner dialog names the same menu handle, but only the top window brings a menu bar:
    // Inner holds just OK.
    const WindowHandle child = source_.Add({.className = "#32770", .text = "Inner", .menu = bar}, top);
    source_.Add({.className = "Button", .text = "OK"}, child);

    const CapturedTree tree = Capture(top);
    ASSERT_NE(tree, nullptr);
    // The menu bar comes last among the top's children, after the windows, and its caption is
    // empty.
    ASSERT_EQ(Captions(*tree), (std::vector<std::string>{"Inner", ""}));
    EXPECT_EQ(Captions(*tree->GetChildren()[0]), (std::vector<std::string>{"OK"}));
    const CWindowKav* menuBar = tree->GetChildren()[1];
    EXPECT_EQ(menuBar->GetType(), kWndMenu);
    EXPECT_EQ(tree->FindMenu(), menuBar);
    ASSERT_EQ(Captions(*menuBar), (std::vector<std::string>{"&File", "&Help"}));

    struct ItemCase {
        const CWindowKav* item;
        int numId;
        std::uint32_t style;
        int tabNr;
    };
    const CWindowKav* fileItem = menuBar->GetChildren()[0];
    ASSERT_EQ(Captions(*fileItem), (std::vector<std::string>{"&Open", "Separator", "E&xit"}));
    // A popup item with state 0x10 gets numeric id 0. Tab numbers count from 1 within each menu,
    // so Help is 2 and Exit is 3.
    const ItemCase items[] = {
        {fileItem, 0, 0x10, 1},
        {fileItem->GetChildren()[0], 101, 0x8, 1},
        {fileItem->GetChildren()[1], 0, 0x800, 2},
        {fileItem->GetChildren()[2], 102, 0x1, 3},
        {menuBar->GetChildren()[1], 201, 0, 2},
    };
    for (const ItemCase& c : items) {
        EXPECT_EQ(c.item->GetType(), kWndMenuItem) << c.item->GetCaption();
        EXPECT_EQ(c.item->GetNumID(), c.numId) << c.item->GetCaption();
        EXPECT_EQ(c.item->GetStyle(), c.style) << c.item->GetCaption();
        EXPECT_EQ(c.item->GetTabNr(), c.tabNr) << c.item->GetCaption();
        EXPECT_EQ(c.item->GetGuiID(), 999);
    }
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(CaptureTest, AMenuThatCannotBeReadFailsTheWholeCapture) {
    // Handle 42 names no menu added to source_, so it cannot be read. An unreadable bar fails the
    // whole capture, while an unreadable sub-menu only empties its popup.
    const WindowHandle top = source_.Add({.className = "#32770", .menu = 42});
    source_.Add({.className = "Button"}, top);
    EXPECT_EQ(Capture(top), nullptr);

    // A popup whose sub-menu cannot be read stays an empty popup.
    const MenuHandle bar = source_.AddMenu({{.text = "File", .state = 0x10, .subMenu = 42}});
    const WindowHandle other = source_.Add({.className = "#32770", .menu = bar});
    const CapturedTree tree = Capture(other);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->FindMenu()->GetChildren()[0]->GetChildren().empty());
}

TEST_F(CaptureTest, FormsControlsHaveNoNumbers) {
    // Forms class names are recorded with their variable parts replaced by "*". For example,
    // WindowsForms10.Foo.app.0.1 becomes WindowsForms*.Foo.*. The control ids 5 and 6 are both
    // recorded as 0.
    const WindowHandle top = source_.Add({.className = "WindowsForms10.Window.8.app.0.1", .controlId = 5});
    source_.Add({.className = "WindowsForms10.Foo.app.0.1", .controlId = 6}, top);
    const CapturedTree tree = Capture(top);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetNumID(), 0);
    EXPECT_EQ(tree->GetGuiID(), 990);
    EXPECT_EQ(tree->GetChildren()[0]->GetNumID(), 0);
    EXPECT_EQ(tree->GetChildren()[0]->GetClass(), "WindowsForms*.Foo.*");
}

// Each window is recorded where the display shows it, inside what holds it, so that no parent grows
// round it when the capture enters the project or is read again: the top window keeps its size
// and cuts what lies beyond it; what does not show grows nothing; a view that scrolls (it holds
// something beyond it that does not show) shows only what lies inside it; a page tab, which has
// the place of its header, covers the page it holds.
TEST_F(CaptureTest, EachWindowIsRecordedWhereTheDisplayShowsIt) {
    // The top {100,100,900,700} is recorded as {0,0,800,600}. "Beyond the top" lies at
    // {750,550,850,650} relative to it, and is cut at 800 and 600. "Hidden below" lies at y 900 to
    // 1100 relative to the top, past the group's bottom at 210, so both its edges are pulled to
    // 210, leaving a zero-height rectangle.
    constexpr std::uint32_t kShown = kVisibleWindowStyle;
    const auto add = [this](const char* caption, ScreenRect rect, std::uint32_t style, WindowHandle parent) {
        return source_.Add({.className = "gtk:filler", .text = caption, .rect = rect, .style = style, .role = 20}, parent);
    };
    const WindowHandle top = add("Top", {100, 100, 900, 700}, kShown, 0);
    add("Beyond the top", {850, 650, 950, 750}, kShown, top);
    const WindowHandle group = add("Group", {110, 110, 310, 310}, kShown, top);
    add("Hidden below", {120, 1000, 300, 1200}, 0, group);
    const WindowHandle view = add("View", {320, 110, 520, 310}, kShown, top);
    add("First page", {330, 120, 700, 800}, kShown, view);
    add("Second page", {330, 820, 700, 1500}, 0, view);
    const WindowHandle tabs = add("Tabs", {530, 110, 890, 690}, kShown, top);
    const WindowHandle tab = add("Tab", {600, 115, 650, 140}, kShown, tabs);
    // Relative to the top, this page is {432,45,788,588}. The tab header at {500,15,550,40}
    // therefore grows to their union, {432,15,788,588}.
    const WindowHandle page = add("Page", {532, 145, 888, 688}, kShown, tab);
    add("Check box", {560, 300, 700, 322}, kShown, page);
    const WindowHandle otherTab = add("Other tab", {650, 115, 700, 140}, kShown, tabs);
    // The hidden page gets no room of its own and collapses onto the bottom edge of its tab.
    add("Other page", {532, 145, 888, 688}, 0, otherTab);

    const CapturedTree tree = Capture(top);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetRect(), (WindowRect{0, 0, 800, 600}));
    const std::pair<const char*, WindowRect> places[] = {
        {"Beyond the top", {750, 550, 800, 600}}, {"Group", {10, 10, 210, 210}},
        {"Hidden below", {20, 210, 200, 210}},    {"View", {220, 10, 420, 210}},
        {"First page", {230, 20, 420, 210}},      {"Second page", {230, 210, 420, 210}},
        {"Tab", {432, 15, 788, 588}},             {"Page", {432, 45, 788, 588}},
        {"Check box", {460, 200, 600, 222}},      {"Other tab", {550, 15, 600, 40}},
        {"Other page", {550, 40, 600, 40}},
    };
    for (const auto& [caption, place] : places) {
        const CWindowKav* window = ByCaption(*tree, caption);
        ASSERT_NE(window, nullptr) << caption;
        EXPECT_EQ(PlaceInTop(*window), place) << caption;
    }
    const std::vector<WindowRect> recorded = Rects(*tree);
    // Fitting the parents of every window below the top must change no rectangle, which shows that
    // each child already lies inside its parent.
    CWindowList::FitParentsOfAll(BelowTop(*tree));
    EXPECT_EQ(Rects(*tree), recorded) << "a parent grew";
}

// Rectangles from another program may lie anywhere in int's range: the capture computes without
// overflow and keeps the model's range.
TEST_F(CaptureTest, CoordinatesNearTheIntegerLimitsStayInTheModelsRange) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    struct Case {
        ScreenRect top, child;
        WindowRect topRecorded, childRecorded;
    };
    // In the third case, the child's corner kMax-547 less the top's kMax-647 gives 100. In the
    // second case, the top's width from kMin+1 to kMax does not fit in an int; it is recorded as
    // kCoordinateLimit, and the child at the far right is pulled to that limit with zero width. In
    // the first case, the child keeps its 5 by 20 size at the corner.
    const Case cases[] = {
        // A top window at the lowest int has no known place: its child lies in its corner.
        {{kMin, kMin, kMin + 300, kMin + 200}, {kMax - 5, 5, kMax, 25}, {0, 0, 300, 200}, {0, 0, 5, 20}},
        {{kMin + 1, 0, kMax, 100}, {kMax - 5, 0, kMax, 10}, {0, 0, kCoordinateLimit, 100},
         {kCoordinateLimit, 0, kCoordinateLimit, 10}},
        {{kMax - 647, kMax - 647, kMax, kMax}, {kMax - 547, kMax - 547, kMax - 447, kMax - 447}, {0, 0, 647, 647},
         {100, 100, 200, 200}},
    };
    for (const Case& c : cases) {
        WindowTreeSource source;
        const WindowHandle top = source.Add({.className = "gtk:frame", .rect = c.top});
        source.Add({.className = "gtk:push button", .rect = c.child}, top);
        // A separate source and spy for each case keep the cases from sharing windows.
        const CGuiSpyDlg spy(source, GetGuiBuilderDatabase(), nullptr);
        const CapturedTree tree(spy.CaptureWindowTree(top, nullptr, 0));
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->GetRect(), c.topRecorded);
        ASSERT_EQ(tree->GetChildren().size(), 1u);
        EXPECT_EQ(tree->GetChildren()[0]->GetRect(), c.childRecorded);
    }
}

// A browser's main window holds a hidden pop-up menu for each of its menus: they are left out and
// named in one warning with their count; a single one gets the warning of its own.
TEST_F(CaptureTest, TheMenusHeldByAWindowAreNamedInOneWarning) {
    const WindowHandle top = source_.Add({.className = "gecko:frame", .text = "Firefox", .role = 14});
    // 28 hidden menus: each is left out, but all are counted in the one warning.
    for (int i = 0; i < 28; ++i) source_.Add({.className = "gecko:menu", .role = 11}, top);
    source_.Add({.className = "gecko:push button", .text = "Back", .role = 43}, top);
    const CapturedTree tree = Capture(top);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Captions(*tree), std::vector<std::string>{"Back"});
    // The button's tab number of 28 shows that the refused menus still take places before it.
    EXPECT_EQ(tree->GetChildren()[0]->GetTabNr(), 28);
    EXPECT_EQ(TestInteraction().Texts(),
              std::vector<std::string>{"Recording Error: Illegal Window Class! 28 windows were left out. [W1843]"});
    EXPECT_EQ(TestInteraction().messages[0].caption, "Recording Error");
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Warning);
}

// A program whose windows nest deeper than a small stack (a call per level takes little of it, so
// many levels) is captured whole, each window below the one it lies in, in the order of the
// program's children.
TEST_F(CaptureTest, WindowsNestedDeeperThanTheStackAreCapturedWhole) {
    // Each level adds a button beside the next dialog, so every dialog has two children, with the
    // button first, and the chain runs four times kDeepHierarchyLevels deep.
    constexpr int kLevels = 4 * kDeepHierarchyLevels;
    const WindowHandle top = source_.Add({.className = "#32770", .text = "Level0", .rect = {0, 0, 100, 100}});
    WindowHandle deepest = top;
    for (int level = 1; level < kLevels; ++level) {
        source_.Add({.className = "Button", .text = "Beside" + std::to_string(level)}, deepest);
        deepest = source_.Add({.className = "#32770", .text = "Level" + std::to_string(level)}, deepest);
    }
    CapturedTree tree;
    // Capturing on a small stack shows that the depth does not depend on how much stack the call
    // has.
    RunOnSmallStack([&] { tree = Capture(top); });
    ASSERT_NE(tree, nullptr);
    const CWindowKav* window = tree.get();
    for (int level = 1; level < kLevels; ++level) {
        ASSERT_EQ(Captions(*window), (std::vector<std::string>{"Beside" + std::to_string(level), "Level" + std::to_string(level)}));
        window = window->GetChildren()[1];
    }
    EXPECT_TRUE(window->GetChildren().empty());
}

// A program's menus nested deeper than a small stack are read whole, each popup holding the next;
// a menu that holds a menu being read above it (menus that loop) leaves that popup empty.
TEST_F(CaptureTest, MenusNestedDeeperThanTheStackAreReadWholeAndALoopEnds) {
    constexpr std::uint32_t kPopup = 0x10;
    // The menus are built from the leaf upward, each new menu holding the one before it as its
    // popup.
    MenuHandle menu = source_.AddMenu({{.text = "Leaf", .state = 0, .id = 1}});
    for (int level = kDeepHierarchyLevels - 1; level > 0; --level)
        menu = source_.AddMenu({{.text = "Level" + std::to_string(level), .state = kPopup, .subMenu = menu}});
    const WindowHandle deep = source_.Add({.className = "#32770", .text = "Deep", .menu = menu});
    // Each of these two menus holds the other.
    const MenuHandle first = source_.AddMenu({}) + 1;
    source_.AddMenu({{.text = "To second", .state = kPopup, .subMenu = first + 1}});
    source_.AddMenu({{.text = "To first", .state = kPopup, .subMenu = first}});
    const WindowHandle looping = source_.Add({.className = "#32770", .text = "Looping", .menu = first});

    CapturedTree deepTree, loopingTree;
    RunOnSmallStack([&] {
        deepTree = Capture(deep);
        loopingTree = Capture(looping);
    });
    ASSERT_NE(deepTree, nullptr);
    const CWindowKav* item = deepTree->FindMenu();
    ASSERT_NE(item, nullptr);
    for (int level = 1; level < kDeepHierarchyLevels; ++level) {
        ASSERT_EQ(Captions(*item), std::vector<std::string>{"Level" + std::to_string(level)});
        item = item->GetChildren()[0];
    }
    EXPECT_EQ(Captions(*item), std::vector<std::string>{"Leaf"});

    ASSERT_NE(loopingTree, nullptr);
    const CWindowKav* bar = loopingTree->FindMenu();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(Captions(*bar), std::vector<std::string>{"To second"});
    ASSERT_EQ(Captions(*bar->GetChildren()[0]), std::vector<std::string>{"To first"});
    // Following "To first" reaches the first menu again while it is still being read, so that
    // popup stays empty and the reading ends.
    EXPECT_TRUE(bar->GetChildren()[0]->GetChildren()[0]->GetChildren().empty());
}
