// Where the window view puts the shown window and its controls, what it draws in which order,
// and which control a click finds.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/WindowBuilder.h"
#include "tests/views/CountingSurface.h"
#include "tests/views/FakeDialogViewHost.h"
#include "views/drawing/ControlParts.h"
#include "views/window/DialogView.h"
#include "views/window/WindowDrawing.h"

namespace {

// Each test gets a fresh project holding a 200 by 100 dialog with no parent. It also gets a fake
// host, whose title and scrollSize the tests read after each Show, and a counting surface to paint
// on.
class DialogViewLayoutTest : public ProjectTest {
protected:
    // The window rectangle is in the dialog's own units. The view shifts it right by 30 and down
    // by 60, so 0,0,200,100 becomes the view rectangle 30,60,230,160.
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 200, 100});

    // The flag bits are used here as the tests use them. 1 draws the arrows in blue, 4 colours
    // them by coverage, and 8 lets a click reach a group's children. Without 1 or 4, no boxes of
    // outside windows are drawn.
    CDialogView& Show(CWindowKav* window, int flags = 1) {
        view.SetDisplayedWindow(window, flags);
        return view;
    }
    // The names of the windows in the order their first primitive is drawn.
    std::vector<std::string> DrawnOrder(const std::vector<CWindowKav*>& windows) {
        // One paint supplies the whole list, so an index into it is a window's place in the
        // drawing order.
        const DrawList list = view.Paint(surface, false);
        std::vector<std::pair<std::size_t, std::string>> firsts;
        for (CWindowKav* window : windows) {
            // A window is recognised by a Fill whose rectangle equals its view rectangle. A window
            // that matches no fill is left out of the result, not reported as missing.
            const ViewRect rect = view.GetViewRect(window);
            for (std::size_t i = 0; i < list.size(); ++i)
                if (const auto* fill = std::get_if<draw::Fill>(&list[i]); fill && fill->rect == rect) {
                    firsts.emplace_back(i, window->GetName());
                    // Only the first matching fill counts, so a later fill over the same rectangle
                    // cannot move the window back.
                    break;
                }
        }
        // The pairs sort by list index first. A name decides only if two windows share a rectangle
        // and so match the same fill.
        std::sort(firsts.begin(), firsts.end());
        std::vector<std::string> names;
        for (const auto& [index, name] : firsts) names.push_back(name);
        return names;
    }

    FakeDialogViewHost host;
    // host is declared before view, so it is built first and view can hold it from construction
    // on.
    CDialogView view{host};
    CountingSurface surface;
};

}  // namespace

TEST_F(DialogViewLayoutTest, TheWindowSitsAtTheMarginsBelowItsTitle) {
    Show(dialog);
    EXPECT_EQ(view.GetViewRect(dialog), (ViewRect{30, 60, 230, 160}));
    EXPECT_EQ(view.Layout().GetTitleRect(), (ViewRect{30, 30, 230, 45}));
    EXPECT_EQ(view.Layout().GetBoxAnchor(), (ViewRect{215, 175, 230, 190}));
    // The scroll size is the window's right and bottom plus the 30 margin: 230 + 30 = 260 and 160
    // + 30 = 190.
    EXPECT_EQ(host.scrollSize, (ViewSize{260, 190}));
    EXPECT_EQ(host.title, "Dialog Box Dialog1");
    EXPECT_FALSE(view.IsReadOnly());

    // A control inside a group: moved by the group's corner too.
    CWindowKav* group = AddControl(project, "Group1", kWndGroupBox, dialog, {10, 20, 110, 90});
    CWindowKav* check = AddControl(project, "Checkbox1", kWndCheckBox, group, {5, 15, 60, 30});
    // The offsets add up through the parents. For x, 30 (view) + 10 (group) + 5 = 45, and 30 + 10
    // + 60 = 100. For y, 60 + 20 + 15 = 95, and 60 + 20 + 30 = 110.
    EXPECT_EQ(view.GetViewRect(check), (ViewRect{45, 95, 100, 110}));

    // Show is called again after the flag changes, and only then are the title and IsReadOnly
    // checked.
    project.Main()->SetReadOnly(true);
    Show(dialog);
    EXPECT_EQ(host.title, "Dialog Box Dialog1 (Read-Only)");
    EXPECT_TRUE(view.IsReadOnly());

    // With no window the view falls back to the placeholder title, a zero scroll size and an empty
    // draw list.
    Show(nullptr);
    EXPECT_EQ(host.title, "Draw a New Window");
    EXPECT_EQ(host.scrollSize, (ViewSize{0, 0}));
    EXPECT_TRUE(view.Paint(surface, false).empty());
}

TEST_F(DialogViewLayoutTest, ContainersComeFirstTheLargerOfTwoOverlapsThenSelectedAndPicked) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, WindowRect>> controls;  // in the order of the children
        std::vector<std::string> selected;
        std::string picked;
        std::vector<std::string> order;
    };
    // S spans 10 to 40 and L spans 30 to 100, so they overlap between 30 and 40. P and Q share no
    // point.
    const Case cases[] = {
        {"a container before what it holds", {{"B", {20, 20, 50, 40}}, {"G", {10, 10, 100, 90}}}, {}, "", {"G", "B"}},
        {"of two overlapping the larger first", {{"S", {10, 10, 40, 40}}, {"L", {30, 30, 100, 90}}}, {}, "", {"L", "S"}},
        {"apart: in the order of the children", {{"P", {10, 10, 40, 40}}, {"Q", {50, 50, 90, 90}}}, {}, "", {"P", "Q"}},
        {"selected after unselected, whatever the size",
         {{"S", {10, 10, 40, 40}}, {"L", {30, 30, 100, 90}}}, {"L"}, "", {"S", "L"}},
        {"the picked object last", {{"S", {10, 10, 40, 40}}, {"L", {30, 30, 100, 90}}}, {}, "L", {"S", "L"}},
    };
    for (const Case& c : cases) {
        // A separate project per case keeps the case's names apart from the fixture's project and
        // from the other cases.
        TestProject fresh;
        CWindowKav* shown = AddControl(fresh, "Dialog1", kWndDialogBox, nullptr, {0, 0, 200, 100});
        std::vector<CWindowKav*> controls, selection;
        for (const auto& [name, rect] : c.controls)
            controls.push_back(AddControl(fresh, name, kWndInputField, shown, rect));
        for (const std::string& name : c.selected) selection.push_back(fresh.App().GetWindowList().FindByName(name, nullptr));
        CWindowKav* picked = c.picked.empty() ? nullptr : fresh.App().GetWindowList().FindByName(c.picked, nullptr);
        std::vector<std::string> names;
        // OrderForDrawing is asked directly here, with the shown window, the selected windows and
        // the picked one (or null).
        for (const CWindowKav* window : OrderForDrawing(*shown, selection, picked)) names.push_back(window->GetName());
        EXPECT_EQ(names, c.order) << c.what;
    }

    // The same order in the view's drawing.
    AddControl(project, "Small", kWndInputField, dialog, {10, 10, 40, 40});
    AddControl(project, "Large", kWndInputField, dialog, {30, 30, 100, 90});
    Show(dialog);
    EXPECT_EQ(DrawnOrder(dialog->GetChildren()), (std::vector<std::string>{"Large", "Small"}));
}

TEST_F(DialogViewLayoutTest, AClickFindsTheControlWhoseCornerIsNearestTheLaterOfEqualOnes) {
    // In the view, First covers 40,70 to 90,90 and Second covers 40,70 to 110,100. Both top-left
    // corners sit at 40,70.
    CWindowKav* first = AddControl(project, "First", kWndPushButton, dialog, {10, 10, 60, 30});
    CWindowKav* second = AddControl(project, "Second", kWndPushButton, dialog, {10, 10, 80, 40});
    CWindowKav* group = AddControl(project, "Group", kWndGroupBox, dialog, {100, 10, 190, 90});
    // Inner lies at 140,90 to 210,110 in the view, inside Group at 130,70 to 220,150.
    CWindowKav* inner = AddControl(project, "Inner", kWndCheckBox, group, {10, 20, 80, 40});
    Show(dialog, 1);
    // The point 45,75 lies in both buttons and is equally far from their shared corner. The later
    // child, Second, wins.
    EXPECT_EQ(view.HitTest({45, 75}), second);  // both at the same distance
    EXPECT_EQ(view.HitTest({100, 95}), second);  // only the second holds it
    // Without flag 8, only direct children of the window are tested, so the point inside Inner
    // finds its group.
    EXPECT_EQ(view.HitTest({150, 95}), group);   // grandchildren not shown
    EXPECT_EQ(view.HitTest({200, 140}), group);
    EXPECT_EQ(view.HitTest({20, 50}), nullptr);  // outside the window
    // This point is the group's bottom-right corner, which the test expects to fall outside the
    // group.
    EXPECT_EQ(view.HitTest({220, 150}), nullptr) << "inside the window, on no control";
    (void)first;
    Show(dialog, 1 | 8);
    EXPECT_EQ(view.HitTest({150, 95}), inner);
    EXPECT_EQ(view.HitTest({200, 140}), group);
}

TEST_F(DialogViewLayoutTest, EachTypeDrawsItsParts) {
    // The table is 54 - 10 = 44 high and its top is at 60 + 10 = 70 in the view. That leaves room
    // for row lines at 15 and 30.
    CWindowKav* table = AddControl(project, "Table1", kWndTable, dialog, {10, 10, 110, 54});
    CWindowKav* combo = AddControl(project, "Combobox1", kWndComboBox, dialog, {120, 10, 190, 30});
    AddControl(project, "Button1", kWndPushButton, dialog, {120, 40, 190, 60}, "&OK");
    Show(dialog);
    // The rectangle is saved before painting so the last check can prove that painting left it
    // unchanged.
    const WindowRect comboRect = combo->GetRect();
    const DrawList list = view.Paint(surface, false);

    // A table 44 high: the column line and rows at 15 and 30 below its top (70 in the view).
    std::vector<int> rows;
    bool column = false;
    const ViewRect t = view.GetViewRect(table);
    for (const DrawPrimitive& primitive : list)
        if (const auto* lines = std::get_if<draw::Lines>(&primitive); lines && lines->points.size() == 2) {
            const ViewPoint a = lines->points[0], b = lines->points[1];
            // A row line runs from two right of the left edge to one left of the right edge. Its
            // offset from the table's top is recorded.
            if (a.y == b.y && a.x == t.left + 2 && b.x == t.right - 1) rows.push_back(a.y - t.top);
            // The column line is vertical at the table's horizontal middle and starts two below
            // its top.
            if (a.x == b.x && a.x == (t.left + t.right) / 2 && a.y == t.top + 2) column = true;
        }
    EXPECT_EQ(rows, (std::vector<int>{15, 30}));
    EXPECT_TRUE(column);

    // Real controls with their captions; a button is clipped to its rectangle.
    std::vector<std::pair<ControlKind, std::string>> controls;
    for (const DrawPrimitive& primitive : list)
        if (const auto* control = std::get_if<draw::Control>(&primitive)) controls.emplace_back(control->kind, control->label);
    // Of the three controls added, only the combo box and the button yield Control primitives: a
    // frame and a drop button for the combo box, and a push button that keeps its "&OK" label.
    EXPECT_EQ(controls, (std::vector<std::pair<ControlKind, std::string>>{
                            {ControlKind::BorderFrame, ""}, {ControlKind::DropButton, ""}, {ControlKind::PushButton, "&OK"}}));
    EXPECT_EQ(surface.Texts(), std::vector<std::string>{}) << "painting draws nothing itself";
    const std::vector<std::string> texts = [&] {
        std::vector<std::string> all;
        for (const DrawPrimitive& primitive : list)
            if (const auto* text = std::get_if<draw::Text>(&primitive)) all.push_back(text->text);
        return all;
    }();
    // Dialog1 appears twice, first in the title strip and then as the window's own caption. The
    // button's caption travels inside its Control primitive, not as Text.
    EXPECT_EQ(texts, (std::vector<std::string>{"Dialog1", "Dialog1", "Table1", "Combobox1"}));

    // Painting never changes the model: a combo box keeps the height it has.
    EXPECT_EQ(combo->GetRect(), comboRect);
}

// A combo box looks the same selected or not: a white field in a sunken edge, its drop button
// inside the edge at the right end, and its name.
TEST_F(DialogViewLayoutTest, AComboBoxIsAFieldWithItsDropButtonInEitherState) {
    CWindowKav* combo = AddControl(project, "Combobox1", kWndComboBox, dialog, {120, 10, 190, 31});
    Show(dialog);
    const ViewRect r = view.GetViewRect(combo);
    // An edge line is drawn with a 1-wide pen and lies entirely within the field grown by one
    // pixel on each side. That gives four such lines around the field.
    const auto inEdge = [&r](const draw::Lines& lines) {
        return lines.pen.width == 1 && std::all_of(lines.points.begin(), lines.points.end(), [&r](ViewPoint p) {
                   return r.Inflated(1, 1).Contains(p);
               });
    };
    const auto comboParts = [&] {
        std::vector<std::string> parts;
        for (const DrawPrimitive& primitive : view.Paint(surface, false)) {
            if (const auto* fill = std::get_if<draw::Fill>(&primitive); fill && fill->rect == r)
                parts.push_back(fill->colour == ViewColour::System(kColourWindow) ? "white field" : "field");
            if (const auto* lines = std::get_if<draw::Lines>(&primitive); lines && inEdge(*lines)) parts.push_back("edge");
            if (const auto* control = std::get_if<draw::Control>(&primitive); control && r.Encloses(control->rect)) {
                const bool dropButton = control->kind == ControlKind::DropButton &&
                                        control->rect == ViewRect{r.right - 19, r.top + 2, r.right - 2, r.bottom - 2};
                parts.push_back(dropButton ? "drop button" : "control");
            }
            if (const auto* text = std::get_if<draw::Text>(&primitive); text && text->text == "Combobox1")
                parts.push_back("name");
        }
        return parts;
    };
    const std::vector<std::string> expected{"white field", "edge", "edge", "edge", "edge", "drop button", "name"};
    EXPECT_EQ(comboParts(), expected);
    // Selecting the combo box must leave its parts and their order unchanged, so the same expected
    // list is checked again.
    view.SelectObject(combo);
    EXPECT_EQ(comboParts(), expected);
}

// Letters as wide as the font's height times the face's width in percent.
class FaceSurface : public CountingSurface {
public:
    explicit FaceSurface(int percent) : percent_(percent) {}
    ViewSize Measure(const std::string& text, const TextFont& font, int) const override {
        // The multiplication comes before the integer division, so a whole string is rounded once,
        // not letter by letter.
        return {static_cast<int>(text.size()) * font.height * percent_ / 100, font.height};
    }

private:
    int percent_;
};

// The rectangles were made for the desktop dialogs' 8-point font, whose cell is 13 pixels and
// whose letters are 6 pixels wide on average: whatever face the system gives, the controls'
// texts are drawn at the largest height up to 13 whose letters are no wider, the title strip
// in the view's own font.
TEST_F(DialogViewLayoutTest, ModelledControlsDrawInTheDialogFontTheirRectanglesWereMadeFor) {
    AddControl(project, "Label1", kWndStaticText, dialog, {10, 10, 60, 25}, "Name:");
    AddControl(project, "Check1", kWndCheckBox, dialog, {10, 30, 110, 45}, "Print to file");
    AddControl(project, "Field1", kWndInputField, dialog, {70, 10, 190, 30});
    Show(dialog);
    struct Case {
        int facePercent;
        int height;
    };
    // At 60 percent, a height of 11 would make letters 6.6 wide, over 6, so 10 is chosen. At 200
    // percent, even the floor of 8 is too wide, and 8 is kept anyway.
    const Case cases[] = {{40, 13}, {48, 12}, {60, 10}, {200, 8}};  // 8 at the least
    for (const Case& c : cases) {
        FaceSurface face(c.facePercent);
        // Whatever height is chosen, the face name and the weight 400 stay fixed.
        EXPECT_EQ(ControlFont(face), (TextFont{"Microsoft Sans Serif", c.height, 400})) << c.facePercent;
        std::vector<std::pair<std::string, int>> heights;
        for (const DrawPrimitive& primitive : view.Paint(face, false)) {
            if (const auto* text = std::get_if<draw::Text>(&primitive)) heights.emplace_back(text->text, text->font.height);
            if (const auto* control = std::get_if<draw::Control>(&primitive); control && !control->label.empty())
                heights.emplace_back(control->label, control->font.height);
        }
        // The title strip stays at 14 in every case. Every control text follows the chosen height.
        EXPECT_EQ(heights, (std::vector<std::pair<std::string, int>>{{"Dialog1", 14},
                                                                     {"Dialog1", c.height},
                                                                     {"Name:", c.height},
                                                                     {"Print to file", c.height},
                                                                     {"Field1", c.height}}))
            << c.facePercent;
    }
    // A check box's mark is the dialogs' 13 pixels, its label 4 pixels beside it.
    EXPECT_EQ(CheckMarkRect({10, 30, 110, 45}), (ViewRect{10, 31, 23, 44}));
    // The mark is 13 square, centred in the 15-high rectangle from 31 to 44. The label starts at
    // 23 + 4 = 27.
    EXPECT_EQ(CheckLabelRect({10, 30, 110, 45}), (ViewRect{27, 30, 110, 45}));
}

TEST_F(DialogViewLayoutTest, NamesBesideTheBoxesOfOutsideWindowsWidenTheScrollSize) {
    for (const char* name : {"Outside1", "Outside2", "Outside3"})
        project.AddTransition(dialog, std::string("T_") + name)->SetDestWindow(project.AddWindow(name));
    Show(dialog);
    // The extent is read only after a paint, which lays out the outside boxes with their names.
    view.Paint(surface, false);
    // The last box ends at 250; each name is 8 characters of 6 units, from 5 right of its box.
    EXPECT_EQ(view.GetScrollExtent(), (ViewSize{230 + 5 + 48, 250}));
    EXPECT_EQ(host.scrollSize, view.GetScrollExtent());

    // Without transitions or coverage shown the boxes are not drawn.
    Show(dialog, 8);
    view.Paint(surface, false);
    // With flag 8 alone no boxes are drawn, and the extent falls back to the window plus margins.
    EXPECT_EQ(view.GetScrollExtent(), (ViewSize{260, 190}));
}

TEST_F(DialogViewLayoutTest, ArrowsAreBlueOrShowTheirCoverage) {
    CWindowKav* button = AddControl(project, "Button1", kWndPushButton, dialog, {10, 20, 60, 40});
    CWindowKav* other = AddControl(project, "Button2", kWndPushButton, dialog, {100, 20, 150, 40});
    // Each button gets one transition to the other, so two arrows are drawn.
    project.AddTransition(button, "Covered")->SetDestWindow(other);
    project.AddTransition(other, "Open")->SetDestWindow(button);
    // Marking Button1's transition makes it the covered one, drawn green under coverage. The
    // unmarked transition is drawn grey.
    button->GetTransitions()[0]->SetMark(1);
    struct Case {
        int flags;
        std::vector<ViewColour> colours;  // of the arrows in list order
    };
    const ViewColour blue = ViewColour::Rgb(0, 0, 175), green = ViewColour::Rgb(0, 160, 0),
                     grey = ViewColour::Rgb(115, 115, 115);
    // In this picture only arrows are drawn as six-point line lists. With 1 and 4 together, blue
    // wins. Flag 8 alone draws no arrows.
    const Case cases[] = {{1, {blue, blue}}, {4, {green, grey}}, {1 | 4, {blue, blue}}, {8, {}}};
    for (const Case& c : cases) {
        Show(dialog, c.flags);
        std::vector<ViewColour> colours;
        for (const DrawPrimitive& primitive : view.Paint(surface, false))
            if (const auto* lines = std::get_if<draw::Lines>(&primitive); lines && lines->points.size() == 6)
                colours.push_back(lines->pen.colour);
        EXPECT_EQ(colours, c.colours) << c.flags;
    }
}
