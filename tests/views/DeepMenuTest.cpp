// The menu view and the menu printer for menus nested thousands deep (a captured program's), on
// a stack too small for a walk with a call per level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/TransitionKav.h"
#include "tests/import/SmallStack.h"
#include "tests/support/TaskChain.h"
#include "tests/support/WindowBuilder.h"
#include "tests/views/CountingSurface.h"
#include "tests/views/FakeMenuViewHost.h"
#include "views/menu/MenuScrollView.h"
#include "views/print/MenuPrinter.h"

namespace {

// Fixture for the deep-menu roads. Members are initialised in declaration order, and each of the
// first three uses the one before it: the menu is placed under the dialog, and the chain is built
// under the menu. The view is constructed from host, so host must be declared before view.
class DeepMenuTest : public ProjectTest {
public:  // the roads reach in
    using ProjectTest::app;

    // Gives the deepest item a transition whose other window is the dialog. This is what lets the
    // drawing road find "Dialog1" and the layout road find a non-empty polyline on the deepest
    // item.
    DeepMenuTest() {
        chain.deepest->GetTransitions().Add(new CTransitionKav("Leave", "Click", "", "", "", "", chain.deepest,
                                                               dialog, 0, nullptr, 0, "", 0));
    }

    CMenuItemKav& Deepest() const { return As<CMenuItemKav>(chain.deepest); }
    // Takes the parent through a static cast with no check, so it is only called on items of the
    // chain. The checks use it on the deepest item to reach the level just above it.
    CMenuItemKav* Above(const CWindowKav* item) const { return static_cast<CMenuItemKav*>(item->GetParent()); }
    // Displays the menu with its transitions and lays it out on the fixture's counting surface.
    // The draw rectangles that the later clicks and checks read come from this layout.
    void Show() {
        view.SetDisplayedWindow(&As<CMenuKav>(menu), CMenuScrollView::kShowTransitions);
        view.LayoutIfNeeded(surface);
    }
    // Sends a press and a release with no drag event between them. The two points may differ, as
    // in the road that presses on the deepest item and lets go far off.
    void Click(ViewPoint down, ViewPoint up) {
        view.OnLeftButtonDown(down);
        view.OnLeftButtonUp(up);
    }
    // Integer midpoint of the rectangle. For example, kFarOff gives (10001 / 2, 10001 / 2), which
    // truncates to (5000, 5000).
    static ViewPoint Centre(const WindowRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    // True when any Text primitive in drawn has exactly this string, spaces included. Primitives
    // of other kinds are passed over.
    bool Drawn(const std::string& text) const {
        return std::any_of(drawn.begin(), drawn.end(), [&](const DrawPrimitive& primitive) {
            const auto* shown = std::get_if<draw::Text>(&primitive);
            return shown && shown->text == text;
        });
    }

    // A top-level dialog box of 300 by 200.
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 300, 200});
    CWindowKav* menu = AddControl(project, "Menu1", kWndMenu, dialog, {});
    WindowChain chain = AddMenuChain(project, menu);
    CountingSurface surface;
    FakeMenuViewHost host;
    CMenuScrollView view{host};
    // Filled only by the drawing road. Drawn() searches it.
    DrawList drawn;
    // Set by the printing road to the page position reached after printing the whole menu once.
    int pages = 0;
};

// One parameter of the suite. Its name becomes the test's name, run is called inside
// RunOnSmallStack, and check reads the results once that call has returned.
struct DeepMenuRoad {
    const char* name;
    void (*run)(DeepMenuTest&);    // on the small stack
    void (*check)(DeepMenuTest&);  // afterwards
};

// Used only through Centre, as the click point (5000, 5000).
constexpr WindowRect kFarOff{5000, 5000, 5001, 5001};
// The page area given to both printers in the printing road.
constexpr ViewRect kPrintArea{0, 0, 500, 700};

// Each road walks every level of the chain.
const DeepMenuRoad kRoads[] = {
    {"DropDownTexts",
     [](DeepMenuTest& t) { t.view.SetDisplayedWindow(&As<CMenuKav>(t.menu), CMenuScrollView::kShowTransitions); },
     [](DeepMenuTest& t) {
         EXPECT_EQ(As<CMenuKav>(t.menu).GetDrawText(), " Level0    ");
         EXPECT_EQ(t.Above(t.chain.deepest)->GetDrawText(), "  Level4999\n");
     }},
    {"LayoutAndTransitionShapes", [](DeepMenuTest& t) { t.Show(); },
     [](DeepMenuTest& t) {
         const CMenuItemKav* above = t.Above(t.chain.deepest);
         EXPECT_EQ(t.Deepest().GetDrawRect(0).left, above->GetDrawRect(0).right);
         // The deepest item's first rectangle starts at the right edge of the level above it and
         // sits 4 units lower.
         EXPECT_EQ(t.Deepest().GetDrawRect(0).top, above->GetDrawRect(0).top + 4);
         EXPECT_FALSE(t.Deepest().GetTransitions().front()->GetPolyline().empty());
     }},
    {"DrawingTheChainOpenedToTheDeepest",
     [](DeepMenuTest& t) {
         t.Show();
         t.view.SelectMenuItem(t.chain.deepest);
         // Kept in the fixture so the check can search it with Drawn().
         t.drawn = t.view.Draw(t.surface);
     },
     [](DeepMenuTest& t) {
         EXPECT_TRUE(t.Drawn("  Level4999  "));
         EXPECT_TRUE(t.Drawn("Dialog1"));  // where the deepest item's transition leads
     }},
    {"AClickFarOffClosesTheChain",
     [](DeepMenuTest& t) {
         t.Show();
         t.view.SelectMenuItem(t.chain.deepest);
         t.Click(DeepMenuTest::Centre(kFarOff), DeepMenuTest::Centre(kFarOff));
     },
     [](DeepMenuTest& t) {
         EXPECT_EQ(OpenChildOf(t.menu), nullptr);
         EXPECT_EQ(OpenChildOf(t.Above(t.chain.deepest)), nullptr);
     }},
    {"AClickOnTheBarClosesTheChainBelowIt",
     [](DeepMenuTest& t) {
         t.Show();
         t.view.SelectMenuItem(t.chain.deepest);
         // The press and the release both fall on the centre of the top chain item's first draw
         // rectangle.
         const ViewPoint bar = DeepMenuTest::Centre(As<CMenuItemKav>(t.chain.top).GetDrawRect(0));
         t.Click(bar, bar);
     },
     [](DeepMenuTest& t) {
         // The top item stays open under the menu, and every level below it is closed.
         EXPECT_EQ(OpenChildOf(t.menu), t.chain.top);
         EXPECT_EQ(OpenChildOf(t.chain.top), nullptr);
         EXPECT_EQ(OpenChildOf(t.Above(t.chain.deepest)), nullptr);
     }},
    {"LettingGoFarOffAfterPressingTheDeepest",
     [](DeepMenuTest& t) {
         t.Show();
         t.view.SelectMenuItem(t.chain.deepest);
         t.Click(DeepMenuTest::Centre(t.Deepest().GetDrawRect(0)), DeepMenuTest::Centre(kFarOff));
     },
     [](DeepMenuTest& t) {
         EXPECT_EQ(t.view.GetSelection(), nullptr);
         EXPECT_EQ(OpenChildOf(t.menu), nullptr);
         EXPECT_EQ(OpenChildOf(t.Above(t.chain.deepest)), nullptr);
     }},
    {"PrintingTheLastPage",
     [](DeepMenuTest& t) {
         // Prints once onto a throwaway surface only to learn the final page from GetPosition(). A
         // second printer, given that page number, then prints onto t.surface, whose texts must
         // include the deepest level's.
         CountingSurface counting;
         CMenuPrinter pages(0, 1, kPrintArea, 0, counting, t.app.GetMetaConditions());
         pages.PrintMenu(As<CMenuKav>(t.menu));
         t.pages = pages.GetPosition().page;
         CMenuPrinter last(0, 1, kPrintArea, t.pages, t.surface, t.app.GetMetaConditions());
         last.PrintMenu(As<CMenuKav>(t.menu));
     },
     [](DeepMenuTest& t) {
         EXPECT_GT(t.pages, 1);
         const std::vector<std::string> texts = t.surface.Texts();
         EXPECT_NE(std::find(texts.begin(), texts.end(), "Level4999"), texts.end());
     }},
};

// Joins the fixture to the parameter interface, so each entry of kRoads runs as its own test.
class DeepMenuRoads : public DeepMenuTest, public ::testing::WithParamInterface<DeepMenuRoad> {};

}  // namespace

TEST_P(DeepMenuRoads, ReachTheDeepestLevelOnASmallStack) {
    RunOnSmallStack([this] { GetParam().run(*this); });
    GetParam().check(*this);
}

// Each instance is named after road.param.name. Under gtest's rules these names must be unique and
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Roads, DeepMenuRoads, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<DeepMenuRoad>& road) { return road.param.name; });
