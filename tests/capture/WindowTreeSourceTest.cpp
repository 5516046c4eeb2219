#include <gtest/gtest.h>

#include "platform/WindowTreeSource.h"

namespace {

TreeWindow Shown(ScreenRect rect) { return {.rect = rect, .style = kVisibleWindowStyle}; }

}  // namespace

// Overlapping siblings: the later one lies on top; the point picks the deepest window. A hidden
// window (a closed drop-down keeps its place) is looked through, with what it holds.
TEST(WindowTreeSourceTest, APointPicksTheDeepestVisibleWindowOnTop) {
    WindowTreeSource source;
    const WindowHandle top = source.Add(Shown({0, 0, 100, 100}));
    const WindowHandle lower = source.Add(Shown({10, 10, 60, 60}), top);
    const WindowHandle upper = source.Add(Shown({40, 40, 90, 90}), top);
    const WindowHandle inner = source.Add(Shown({12, 12, 20, 20}), lower);
    const WindowHandle hidden = source.Add({.rect = {70, 10, 95, 35}}, top);
    source.Add(Shown({72, 12, 80, 20}), hidden);
    const std::tuple<int, int, WindowHandle> cases[] = {{5, 5, top},    {15, 15, inner}, {30, 30, lower}, {50, 50, upper},
                                                        {100, 100, 0}, {-1, 0, 0},      {0, 0, top},     {75, 15, top}};
    for (const auto& [x, y, expected] : cases) EXPECT_EQ(source.WindowAtPoint(x, y), expected) << x << "," << y;
    EXPECT_EQ(source.GetTopWindows(), std::vector<WindowHandle>{top});
    EXPECT_EQ(source.GetNextSibling(hidden), 0u);
    EXPECT_EQ(source.GetNextSibling(top), 0u);
}

// A window without a place (GTK 3's page tab, whose text view has one) is never under the pointer
// itself, but what it holds may be; a hidden widget that Qt puts at the screen's origin is not.
TEST(WindowTreeSourceTest, APointFindsWhatAWindowWithoutAPlaceHolds) {
    WindowTreeSource source;
    const WindowHandle top = source.Add(Shown({0, 0, 400, 300}));
    const WindowHandle tabs = source.Add(Shown({0, 50, 400, 300}), top);
    const WindowHandle tab = source.Add(Shown({-1, -1, -2, -2}), tabs);
    const WindowHandle view = source.Add(Shown({1, 51, 399, 299}), tab);
    const WindowHandle drawnLater = source.Add(Shown({-2147483647 - 1, -2147483647 - 1, 10, 10}), top);
    source.Add(Shown({}), top);
    const std::tuple<int, int, WindowHandle> cases[] = {{100, 100, view}, {0, 50, tabs}, {0, 0, top}, {5, 5, top}};
    for (const auto& [x, y, expected] : cases) EXPECT_EQ(source.WindowAtPoint(x, y), expected) << x << "," << y;

    // Moved with what it holds; places that are unknown stay so.
    source.MoveWindowTree(top, 1000, 20);
    EXPECT_EQ(source.GetRect(top), (ScreenRect{1000, 20, 1400, 320}));
    EXPECT_EQ(source.GetRect(view), (ScreenRect{1001, 71, 1399, 319}));
    EXPECT_EQ(source.GetRect(tab), (ScreenRect{-1, -1, -2, -2}));
    EXPECT_EQ(source.GetRect(drawnLater).left, -2147483647 - 1);
    EXPECT_EQ(source.WindowAtPoint(1100, 120), view);
}

// GTK 4 shows a push button's text as a label inside it, as large as the button: the pointer on
// it finds the button. A label beside an icon in a button, or the only one in a group, is found
// itself.
TEST(WindowTreeSourceTest, ALabelThatIsAllItsButtonHoldsStandsForTheButton) {
    const auto shown = [](ScreenRect rect, int role) {
        return TreeWindow{.rect = rect, .style = kVisibleWindowStyle, .role = role};
    };
    constexpr int kGroupingRole = 20, kImageRole = 40;
    WindowTreeSource source;
    const WindowHandle top = source.Add(shown({0, 0, 400, 300}, 9));
    const WindowHandle open = source.Add(shown({10, 10, 110, 40}, kPushButtonRole), top);
    const WindowHandle openLabel = source.Add(shown({10, 10, 110, 40}, kStaticTextRole), open);
    const WindowHandle iconButton = source.Add(shown({10, 50, 110, 80}, kPushButtonRole), top);
    source.Add(shown({12, 52, 30, 78}, kImageRole), iconButton);
    const WindowHandle iconLabel = source.Add(shown({30, 50, 110, 80}, kStaticTextRole), iconButton);
    const WindowHandle group = source.Add(shown({10, 90, 110, 120}, kGroupingRole), top);
    const WindowHandle groupLabel = source.Add(shown({10, 90, 110, 120}, kStaticTextRole), group);
    const std::tuple<int, int, WindowHandle> cases[] = {{50, 20, open}, {50, 60, iconLabel}, {50, 100, groupLabel}};
    for (const auto& [x, y, expected] : cases) EXPECT_EQ(source.WindowAtPoint(x, y), expected) << x << "," << y;
    EXPECT_EQ(source.GetParent(openLabel), open) << "the label stays in the tree";
}

// What a window holds may lie beyond it where it still shows: GTK 3 gives a notebook's page tab
// the place of its header and holds the page below it. A view that scrolls (it holds something
// beyond it that does not show) shows only what lies inside it, and nothing shows beyond its top
// window.
TEST(WindowTreeSourceTest, APointFindsWhatAWindowShowsBeyondIt) {
    WindowTreeSource source;
    const WindowHandle top = source.Add(Shown({0, 0, 400, 500}));
    const WindowHandle tabs = source.Add(Shown({0, 40, 400, 300}), top);
    const WindowHandle first = source.Add(Shown({60, 44, 100, 70}), tabs);
    const WindowHandle page = source.Add(Shown({2, 75, 398, 298}), first);
    const WindowHandle check = source.Add(Shown({20, 200, 180, 222}), page);
    const WindowHandle second = source.Add(Shown({100, 44, 150, 70}), tabs);
    const WindowHandle hiddenPage = source.Add({.rect = {2, 75, 398, 298}}, second);
    source.Add(Shown({200, 200, 380, 222}), hiddenPage);
    const WindowHandle view = source.Add(Shown({0, 300, 400, 400}), top);
    const WindowHandle item = source.Add(Shown({0, 350, 400, 420}), view);
    source.Add({.rect = {0, 420, 400, 470}}, view);
    source.Add(Shown({350, 450, 450, 550}), top);
    const std::tuple<int, int, WindowHandle> cases[] = {
        {100, 210, check}, {50, 100, page}, {80, 55, first}, {120, 55, second}, {300, 210, page},
        {100, 380, item},  {100, 410, top}, {420, 500, 0},
    };
    for (const auto& [x, y, expected] : cases) EXPECT_EQ(source.WindowAtPoint(x, y), expected) << x << "," << y;
}
