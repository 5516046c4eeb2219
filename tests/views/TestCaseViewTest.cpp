// The test case view: its arrangement, selection, insertion, deletion and assignment.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/TransitionKav.h"
#include "tests/support/GlobalState.h"
#include "tests/support/WindowBuilder.h"
#include "tests/views/CountingSurface.h"
#include "tests/views/FakeTestCaseViewHost.h"
#include "views/testcase/TestCaseView.h"

namespace {

// Holds a test case generated from the transition Login, the view over it with a fake host, and
// the names of the undo steps the view creates.
class TestCaseViewTest : public ProjectTest {
protected:
    // The hook captures this, so TearDown clears it before the fixture goes away.
    void SetUp() override { SetUndoStepHook([this](const std::string& name) { undoSteps.push_back(name); }); }
    void TearDown() override { SetUndoStepHook(nullptr); }

    // A test case of that many steps named S1, S2, ... shown in the view.
    void Show(int steps, int flags = 0) {
        // Steps are appended to the test case. Each gets a name S1, S2, ... and a matching id id1,
        // id2, ...
        for (int i = 1; i <= steps; ++i) {
            auto* step = new CTestStep("S" + std::to_string(i), "", "", "", "", "", nullptr, nullptr, 0, 0, "",
                                       nullptr, nullptr, nullptr, "");
            step->SetId("id" + std::to_string(i));
            testCase.GetSteps().Add(step);
        }
        // The test case is handed over first, and OnInitialUpdate then lays it out.
        view.SetTestCase(&testCase, flags);
        view.OnInitialUpdate();
    }
    // The index is 1-based, and the view's start step is not among these steps, so Step(1) is S1.
    CTestStep* Step(int i) { return testCase.GetSteps()[static_cast<std::size_t>(i - 1)]; }
    ViewPoint CentreOf(const CStepKav& step) {
        const ViewRect box = view.BoxOf(step);
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    // A point on the shaft of the arrow that leads into the step.
    ViewPoint ArrowInto(const CTestStep& step) {
        const ViewRect box = view.BoxOf(step);
        // Ten pixels left of the box at mid-height, which lies on the incoming arrow in the
        // horizontal layout.
        return {box.left - 10, (box.top + box.bottom) / 2};
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const CTestStep* step : testCase.GetSteps()) names.push_back(step->GetName());
        return names;
    }
    std::vector<std::string> Messages() const { return TestInteraction().Texts(); }

    // Its name, Login, appears in the view's title.
    CTransitionKav generatedFrom{"Login", "", "", "", "", "", nullptr, nullptr, 0, nullptr, 0, "", 0};
    CTestCase testCase{1, kTestCaseTransition, nullptr, &generatedFrom, nullptr, 0};
    FakeTestCaseViewHost host;
    CTestCaseView view{host};
    std::vector<std::string> undoSteps;
};

}  // namespace

TEST_F(TestCaseViewTest, AnEmptyTestCaseStillCountsAThreeByThreeGrid) {
    Show(0);
    // An empty test case still gets three columns: 3 × 115 − 20 + 20 = 345 wide. The host receives
    // the same scroll size.
    EXPECT_EQ(view.GetTotalSize(), (ViewSize{345, 230}));
    EXPECT_EQ(host.scrollSize, (ViewSize{345, 230}));
    view.SetDisplayFlags(CTestCaseView::kVertical);
    EXPECT_EQ(view.GetTotalSize(), (ViewSize{410, 210}));
    EXPECT_TRUE(view.GetConnections().empty());
    // The view supplies its own start step named Start, and that step starts out selected.
    EXPECT_EQ(view.GetSelection(), std::vector<CTestStep*>{view.GetStartStep()});
    EXPECT_EQ(view.GetStartStep()->GetName(), "Start");
}

TEST_F(TestCaseViewTest, StepsStandInARowOrAColumnJoinedToTheirPredecessor) {
    Show(4);
    for (int i = 1; i <= 4; ++i) {
        // Step i sits in column i at x = 115 × i + 10, so S4 is at 470. The start step takes the
        // first column.
        EXPECT_EQ(Step(i)->GetX(), 115 * i + 10);
        EXPECT_EQ(Step(i)->GetY(), 10);
        EXPECT_EQ(Step(i)->GetColumn(), i);
    }
    EXPECT_EQ(view.GetColumns(), 5);
    // Five columns give 5 × 115 − 20 + 20 = 575 pixels of width.
    EXPECT_EQ(view.GetTotalSize(), (ViewSize{5 * 115 - 20 + 20, 230}));
    ASSERT_EQ(view.GetConnections().size(), 4u);
    // Four arrows chain the start step to S1 and so on through S4 in order.
    EXPECT_EQ(view.GetConnections()[0]->GetSource(), view.GetStartStep());
    EXPECT_EQ(view.GetConnections()[3]->GetDestination(), Step(4));

    view.SetDisplayFlags(CTestCaseView::kVertical);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Step(i)->GetX(), 10);
        // In the vertical layout step i moves to row i at y = 70 × i + 10, so S2 is at 150.
        EXPECT_EQ(Step(i)->GetY(), 70 * i + 10);
        EXPECT_EQ(Step(i)->GetRow(), i);
    }
}

// The documentation's picture: the whole test case, its width a multiple of 4, none past 16384.
TEST_F(TestCaseViewTest, ThePictureOfALongRowIsNoneButStandsInAColumn) {
    Show(142);
    // 142 steps plus the start step make 143 columns: 143 × 115 = 16445 pixels, which is past
    // 16384.
    EXPECT_EQ(view.GetTotalSize().width, 143 * 115 - 20 + 20);
    EXPECT_FALSE(view.GetBitmapSize());
    view.SetDisplayFlags(CTestCaseView::kVertical);
    // In a column the picture is 412 wide, a multiple of 4, and keeps the total height.
    EXPECT_EQ(view.GetBitmapSize(), (ViewSize{412, view.GetTotalSize().height}));
}

TEST_F(TestCaseViewTest, TheTitleCountsTheSteps) {
    Show(1);
    EXPECT_EQ(host.title, "Test Case Login (1 step)");
    // S1 is the last step, so the insert appends a new step and selects it. That step is then
    // last, so the second insert appends again and the title counts 3 steps in the plural.
    view.OnLeftButtonDown(CentreOf(*Step(1)), false);
    view.InsertStep();
    view.InsertStep();
    view.UpdateTitle();
    EXPECT_EQ(host.title, "Test Case Login (3 steps)");
}

TEST_F(TestCaseViewTest, InsertingAfterTheLastStepAppendsAndSelectsTheNewStep) {
    // A project-wide step field with id f1 and value nobody. The inserted step carries a field
    // with the same id and value.
    app.GetStepFields().Add(new CAttributeKav("Tester", 4, "nobody"))->SetId("f1");
    Show(2);
    view.OnLeftButtonDown(CentreOf(*Step(2)), false);
    EXPECT_TRUE(view.InsertStep());
    EXPECT_EQ(Names(), (std::vector<std::string>{"S1", "S2", "NewStep"}));
    // The new step's id is 0, and it sits in column 3 at x = 115 × 3 + 10 = 355. The insert is one
    // undo step.
    EXPECT_EQ(Step(3)->GetId(), "0");
    // The step field as a reopened project gives it.
    ASSERT_EQ(Step(3)->GetAttributes().size(), 1u);
    EXPECT_EQ(Step(3)->GetAttributes()[0]->GetId(), "f1");
    EXPECT_EQ(Step(3)->GetAttributes()[0]->GetValue(), "nobody");
    EXPECT_EQ(view.GetSelection(), std::vector<CTestStep*>{Step(3)});
    EXPECT_EQ(view.GetMode(), CTestCaseView::kModeOneStep);
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Create Test Step"});
    EXPECT_EQ(Step(3)->GetX(), 115 * 3 + 10);
}

TEST_F(TestCaseViewTest, InsertingAfterAnInnerStepIsRefusedWithoutAChange) {
    Show(2);
    view.OnLeftButtonDown(CentreOf(*Step(1)), false);
    // S1 has a successor, so inserting after it is refused with W0714 under Insert Step Failed,
    // and nothing changes.
    EXPECT_FALSE(view.InsertStep());
    EXPECT_EQ(Names(), (std::vector<std::string>{"S1", "S2"}));
    ASSERT_EQ(TestInteraction().messages.size(), 1u);
    EXPECT_EQ(TestInteraction().messages[0].text,
              "There are no branches allowed in a test case. Please select an arrow if you want to insert a new "
              "step! [W0714]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Insert Step Failed");
    EXPECT_TRUE(undoSteps.empty());
}

TEST_F(TestCaseViewTest, InsertingIntoAnArrowPutsTheStepBetweenItsBoxes) {
    Show(2);
    view.OnLeftButtonDown(ArrowInto(*Step(1)), false);  // the arrow from the start step
    ASSERT_EQ(view.GetMode(), CTestCaseView::kModeArrow);
    // Inserting into the arrow from the start step puts NewStep first, which shifts S1 and S2 to
    // Step(2) and Step(3).
    view.InsertStep();
    EXPECT_EQ(Names(), (std::vector<std::string>{"NewStep", "S1", "S2"}));

    view.OnLeftButtonDown(ArrowInto(*Step(3)), false);  // from S1 to S2
    view.InsertStep();
    EXPECT_EQ(Names(), (std::vector<std::string>{"NewStep", "S1", "NewStep", "S2"}));
    // Each insert is its own undo step.
    EXPECT_EQ(undoSteps.size(), 2u);
}

TEST_F(TestCaseViewTest, InsertingWithNeitherOneStepNorAnArrowIsAFatalError) {
    Show(2);
    // A click on empty space leaves neither a single step nor an arrow selected, so InsertStep
    // reports F0134 and changes nothing.
    view.OnLeftButtonDown({1000, 1000}, false);
    EXPECT_FALSE(view.InsertStep());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Fatal Error: Invalid Insert Command! [F0134]"});
    EXPECT_EQ(TestInteraction().messages[0].caption, "Insert Step Failed");
    EXPECT_EQ(Names(), (std::vector<std::string>{"S1", "S2"}));
}

TEST_F(TestCaseViewTest, CtrlClickTogglesAStepAndTheStartStepLeavesAMultipleSelection) {
    Show(3);
    view.OnLeftButtonDown(CentreOf(*view.GetStartStep()), false);
    // The start step was selected. A Ctrl click on S1 leaves S1 alone, because the start step
    // drops out of a multiple selection.
    view.OnLeftButtonDown(CentreOf(*Step(1)), true);
    EXPECT_EQ(view.GetSelection(), std::vector<CTestStep*>{Step(1)});
    view.OnLeftButtonDown(CentreOf(*Step(2)), true);
    EXPECT_EQ(view.GetSelection(), (std::vector<CTestStep*>{Step(1), Step(2)}));
    EXPECT_EQ(view.GetMode(), CTestCaseView::kModeSeveral);
    view.OnLeftButtonDown(CentreOf(*Step(1)), true);
    EXPECT_EQ(view.GetSelection(), std::vector<CTestStep*>{Step(2)});
    EXPECT_EQ(view.GetMode(), CTestCaseView::kModeOneStep);
    // Toggling off the last selected step leaves an empty selection and kModeNone.
    view.OnLeftButtonDown(CentreOf(*Step(2)), true);
    EXPECT_TRUE(view.GetSelection().empty());
    EXPECT_EQ(view.GetMode(), CTestCaseView::kModeNone);
}

TEST_F(TestCaseViewTest, ABandSelectsTheBoxesWhollyInsideItOnce) {
    Show(3);
    EXPECT_TRUE(view.OnLeftButtonDown({5, 300}, false));
    // From the start box to half of S2's box: S2 is only grazed.
    const ViewRect s2 = view.BoxOf(*Step(2));
    // The band runs from (s2.left + 40, 80) back to (5, 5). The start box and S1 lie wholly inside
    // it, and the start step is then dropped.
    view.OnBandTracked({s2.left + 40, 80, 5, 5});
    EXPECT_EQ(view.GetSelection(), std::vector<CTestStep*>{Step(1)});  // the start step dropped

    // A Ctrl band over steps already selected adds none of them twice.
    EXPECT_TRUE(view.OnLeftButtonDown({5, 300}, true));
    // The band reaches one pixel past S2's right edge, so S2 now lies wholly inside it.
    view.OnBandTracked({5, 5, s2.right + 1, 80});
    EXPECT_EQ(view.GetSelection(), (std::vector<CTestStep*>{Step(1), Step(2)}));
    // Deleting S1 and S2 leaves S3.
    view.DeleteSelectedSteps();
    EXPECT_EQ(Names(), std::vector<std::string>{"S3"});
}

TEST_F(TestCaseViewTest, DeleteNeverRemovesTheStartStep) {
    Show(1);
    view.OnLeftButtonDown(CentreOf(*view.GetStartStep()), false);
    // With only the start step selected, deleting removes no step but still empties the selection.
    view.DeleteSelectedSteps();
    EXPECT_EQ(Names(), std::vector<std::string>{"S1"});
    EXPECT_TRUE(view.GetSelection().empty());
}

TEST_F(TestCaseViewTest, AssignModeClicksOnlyChangeTheClickedStep) {
    Show(2);
    view.OnLeftButtonDown(CentreOf(*Step(1)), false);
    // In assign mode a click records the clicked step and sets kModeAssign, while S1 stays
    // selected.
    view.SetAssignMode(true);
    view.OnLeftButtonDown(CentreOf(*Step(2)), false);
    EXPECT_EQ(view.GetClickedStep(), Step(2));
    EXPECT_EQ(view.GetSelection(), std::vector<CTestStep*>{Step(1)});
    EXPECT_EQ(view.GetMode(), CTestCaseView::kModeAssign);
}

TEST_F(TestCaseViewTest, AssigningAWindowSetsTheEventOfItsType) {
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 300, 200});
    struct Case {
        int type;
        const char* event;
    } cases[] = {
        {kWndCheckBox, "Check(TRUE)"}, {kWndInputField, "Input(\"\")"}, {kWndListView, "Select(\"\")"},
        {kWndComboBox, "Select(\"\")"}, {kWndPushButton, "Click"},
    };
    Show(1);
    view.OnLeftButtonDown(CentreOf(*Step(1)), false);
    int n = 0;
    // Each control in turn is assigned to S1. The step takes the control's name, uses it as both
    // start and destination window, and gets the event for its type.
    for (const Case& c : cases) {
        CWindowKav* control = AddControl(project, "Control" + std::to_string(++n), c.type, dialog, {10, 10, 50, 30});
        view.AssignWindowToStep(control);
        EXPECT_EQ(Step(1)->GetEvent(), c.event) << c.type;
        EXPECT_EQ(Step(1)->GetName(), control->GetName());
        EXPECT_EQ(Step(1)->GetStartWindow(), control);
        EXPECT_EQ(Step(1)->GetDestWindow(), control);
    }
    // Each assignment is one undo step.
    EXPECT_EQ(undoSteps.size(), std::size(cases));
    EXPECT_EQ(undoSteps.back(), "Assign Window to Test Step");
}

TEST_F(TestCaseViewTest, ARadioButtonSelectsItsCaptionInItsGroupBoxOrIsRefusedWithoutOne) {
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 300, 200});
    CWindowKav* lonely = AddControl(project, "Radio1", kWndRadioButton, dialog, {200, 150, 260, 170}, "Alone");
    Show(1);
    view.OnLeftButtonDown(CentreOf(*Step(1)), false);
    // Radio1 lies in no group box, so the assignment is refused with W1057, and the event and undo
    // list stay empty.
    view.AssignWindowToStep(lonely);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Radio buttons have to be surrounded by a group box. Please draw a "
                                                   "group box around the buttons that belong together! [W1057]"});
    EXPECT_EQ(TestInteraction().messages[0].caption, "Group Box Missing");
    EXPECT_EQ(Step(1)->GetEvent(), "");
    EXPECT_TRUE(undoSteps.empty());

    // Group1's rectangle encloses Radio2's. The step therefore takes the group's name and window
    // and selects the radio's caption, Left.
    CWindowKav* group = AddControl(project, "Group1", kWndGroupBox, dialog, {5, 5, 150, 100}, "Choice");
    CWindowKav* radio = AddControl(project, "Radio2", kWndRadioButton, dialog, {10, 20, 80, 40}, "Left");
    view.AssignWindowToStep(radio);
    EXPECT_EQ(Step(1)->GetName(), "Group1");
    EXPECT_EQ(Step(1)->GetStartWindow(), group);
    EXPECT_EQ(Step(1)->GetEvent(), "Select(\"Left\")");
    EXPECT_EQ(undoSteps.size(), 1u);
}

TEST_F(TestCaseViewTest, AssigningATransitionTakesItsFieldsAndMakesItTheSource) {
    CWindowKav* dialog = AddControl(project, "Dialog1", kWndDialogBox, nullptr, {0, 0, 300, 200});
    CWindowKav* button = AddControl(project, "OK", kWndPushButton, dialog, {10, 10, 50, 30});
    CTransitionKav transition("Confirm", "Click", "", "press it", "", "", button, dialog, 0, nullptr, 0, "", 0);
    transition.GetAttributes().Add(new CAttributeKav("Tester", 4, "me"))->SetId("f1");
    Show(1);
    view.OnLeftButtonDown(CentreOf(*Step(1)), false);
    // The step takes the transition's name, field and event and keeps the transition. Its info
    // text shows only the event, not the description.
    view.AssignTransitionToStep(&transition);
    EXPECT_EQ(Step(1)->GetName(), "Confirm");
    ASSERT_EQ(Step(1)->GetAttributes().size(), 1u);
    EXPECT_EQ(Step(1)->GetAttributes()[0]->GetId(), "f1");
    EXPECT_EQ(Step(1)->GetAttributes()[0]->GetValue(), "me");
    EXPECT_EQ(Step(1)->GetEvent(), "Click");
    EXPECT_EQ(Step(1)->GetTransition(), &transition);
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Assign Transition to Test Step"});
    EXPECT_EQ(view.GetStepInfoText(*Step(1)), "E: Click\r\n");
}

TEST_F(TestCaseViewTest, DoubleClickAndEditStepOpenTheEditorButNeverForTheStartStep) {
    Show(1);
    // Double-clicking the start step opens no editor.
    view.OnLeftButtonDown(CentreOf(*view.GetStartStep()), false);
    view.OnDoubleClick();
    EXPECT_TRUE(host.editedSteps.empty());
    view.OnLeftButtonDown(CentreOf(*Step(1)), false);
    view.OnDoubleClick();
    // Command 32924 opens the editor for the selected step as the double click did, and 40003 is
    // passed on to the host.
    view.OnContextCommand(32924);
    view.OnContextCommand(40003);
    EXPECT_EQ(host.editedSteps, (std::vector<CTestStep*>{Step(1), Step(1)}));
    EXPECT_EQ(host.commands, std::vector<int>{40003});
}

TEST_F(TestCaseViewTest, BoxesShowWhetherTheStepDoesSomethingAndTheSelectionInRed) {
    Show(2);
    Step(1)->SetCommands("Wait(1)");
    Step(2)->SetName("OpenTheMainWindowNow");
    view.OnLeftButtonDown(CentreOf(*Step(2)), false);
    // Boxes come in the order start, S1, S2. S1 has commands and gets a fill of its own, and the
    // selected S2 gets the 2-pixel red pen.
    const DrawList list = view.Draw();
    std::vector<draw::Box> boxes;
    std::vector<std::string> texts;
    int arrows = 0;
    for (const DrawPrimitive& primitive : list) {
        if (const auto* box = std::get_if<draw::Box>(&primitive)) boxes.push_back(*box);
        if (const auto* text = std::get_if<draw::Text>(&primitive)) texts.push_back(text->text);
        if (std::holds_alternative<draw::Lines>(primitive)) ++arrows;
    }
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].fill, ViewColour::Rgb(0, 215, 18));
    EXPECT_EQ(boxes[1].fill, ViewColour::Rgb(246, 148, 245));
    EXPECT_EQ(boxes[2].fill, ViewColour::Rgb(198, 195, 198));
    EXPECT_EQ(boxes[2].pen, (ViewPen{ViewColour::Rgb(255, 0, 0), 2}));
    // S2 sits at x = 115 × 2 + 10 = 240, y = 10.
    EXPECT_EQ(boxes[2].rect, (ViewRect{240, 10, 336, 71}));  // one pixel larger to the right and bottom
    // The name without spaces is shown split where it breaks.
    EXPECT_EQ(texts, (std::vector<std::string>{"Start", "S1", "OpenTheMain WindowNow"}));
    // There is one arrow into S1 and one into S2.
    EXPECT_EQ(arrows, 2);
}

TEST_F(TestCaseViewTest, TheInfoBoxShowsWhatAStepDoesNearThePointer) {
    Show(2, CTestCaseView::kShowStepInfo);
    Step(1)->SetEvent("Click");
    Step(1)->SetCommands("Wait(1)");
    CountingSurface surface;
    const ViewPoint over = CentreOf(*Step(1));
    // "S: Wait(1)" has 10 characters, so the box is 10 character widths plus 10 wide and 24 high.
    // The commands take the place of the event.
    const auto box = view.InfoBoxAt(over, over, {800, 600}, surface);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "S: Wait(1)\r\n");
    const int width = 10 * CountingSurface::kCharWidth + 10;
    EXPECT_EQ(box->rect, (ViewRect{over.x - width / 2, over.y + 20, over.x - width / 2 + width, over.y + 20 + 24}));
    // No room below: above the pointer; at the right edge: inside the client area.
    const auto moved = view.InfoBoxAt({790, 590}, over, {800, 600}, surface);
    ASSERT_TRUE(moved.has_value());
    // At y 590, 20 + 24 below the pointer would end at 634, past the 600-pixel bottom, so the box
    // ends 5 pixels above the pointer. Its right edge stays 5 pixels inside the 800-pixel width.
    EXPECT_EQ(moved->rect.top, 590 - 24 - 5);
    EXPECT_EQ(moved->rect.right, 800 - 5);
    EXPECT_FALSE(view.InfoBoxAt(over, CentreOf(*Step(2)), {800, 600}, surface));  // nothing to say
    EXPECT_FALSE(view.InfoBoxAt(over, CentreOf(*view.GetStartStep()), {800, 600}, surface));
}

// Generated steps of a building block carry long names: each box's label and the block's name
// beside or under it break between words and leave no ink outside their box-sized rectangle,
// so neighbouring labels never run into each other.
TEST_F(TestCaseViewTest, LabelsOfBuildingBlockStepsStayInsideTheirRectangles) {
    CTaskKav* block = project.AddTask("EnterClientAndCalculate");
    Show(3);
    // All three steps carry the same long name and belong to the block, so each has both a label
    // and a block name to fit.
    for (int i = 1; i <= 3; ++i) {
        Step(i)->SetName("Task: EnterClientAndCalculate /  Step: Enter engine power");
        Step(i)->SetTask(block);
    }
    for (const int flags : {0, CTestCaseView::kVertical}) {
        view.SetDisplayFlags(flags);
        const CTestCaseView::BoxLayout& boxes = view.Boxes();
        std::vector<ViewRect> labels{view.BoxOf(*view.GetStartStep())};
        std::vector<ViewRect> blockNames;
        for (int i = 1; i <= 3; ++i) {
            const ViewRect box = view.BoxOf(*Step(i));
            labels.push_back(box);
            // The block name's rectangle is box-sized. In the vertical layout it is shifted width
            // + 15 to the right and 5 down; in the horizontal layout it sits right below the box.
            blockNames.push_back(flags ? box.Offset(boxes.width + 15, 5) : box.Offset(0, boxes.height));
        }
        CountingSurface surface;
        Replay(view.Draw(), surface);
        const std::vector<CountingSurface::InkLine> ink = surface.Ink();
        std::string firstBlockName;
        for (const CountingSurface::InkLine& line : ink) {
            const auto encloses = [&line](const ViewRect& r) { return r.Encloses(line.rect); };
            const bool inLabel = std::any_of(labels.begin(), labels.end(), encloses);
            EXPECT_TRUE(inLabel || std::any_of(blockNames.begin(), blockNames.end(), encloses))
                << flags << ": " << line.text;
            // Ink lines of the first block name that are not label lines are joined with spaces to
            // show how the name broke.
            if (!inLabel && encloses(blockNames[0])) firstBlockName += (firstBlockName.empty() ? "" : " ") + line.text;
        }
        EXPECT_EQ(firstBlockName, "EnterClientAnd Calculate") << flags;
        // No two ink rectangles may overlap.
        for (std::size_t a = 0; a < ink.size(); ++a)
            for (std::size_t b = a + 1; b < ink.size(); ++b)
                EXPECT_TRUE(Intersection(ink[a].rect, ink[b].rect).IsEmpty()) << ink[a].text << " / " << ink[b].text;
    }
}
