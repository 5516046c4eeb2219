// The task-flow view: selecting, connecting steps for the frame, the title, finding the task
// again after undo, what it draws and the information under the pointer.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "conditions/ValueTypes.h"
#include "model/ApplicationKav.h"
#include "model/TransitionKav.h"
#include "tests/views/CountingSurface.h"
#include "tests/views/TaskflowFixture.h"

namespace {

using Mode = CTaskflowView::Mode;

// Adds nothing to TaskflowTest and only gives these view tests their own suite name.
class TaskflowViewTest : public TaskflowTest {};

}  // namespace

// Showing the view selects the start step alone, in one-step mode, and the title follows the
// task's type and the project's read-only flag once UpdateTitle is called again.
TEST_F(TaskflowViewTest, TheStartStepIsSelectedFirstAndTheTitleNamesTheTask) {
    CTaskStep* s = Start();
    Show();
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{s});
    EXPECT_EQ(view.GetMode(), Mode::kModeOneStep);
    EXPECT_EQ(host.title, "Task Flow");

    task.SetType(kTaskBuildingBlock);
    project.Main()->SetReadOnly(true);
    view.UpdateTitle();
    EXPECT_EQ(host.title, "Building Block Flow (Read-Only)");
}

TEST_F(TaskflowViewTest, ClicksSelectStepsAndConnections) {
    CTaskStep* s = Start();
    CTaskStep* a = Add("A", {s});
    CTaskStep* b = Add("B", {s});
    Show();
    // A plain click replaces the selection and a click with Ctrl (true) adds to it, so here the
    // selection holds A then B in the order they were clicked.
    Click(*a);
    Click(*b, true);
    EXPECT_EQ(view.GetSelectedSteps(), (std::vector<CTaskStep*>{a, b}));
    EXPECT_EQ(view.GetMode(), Mode::kModeSeveral);
    // The start step never stays in a multiple selection.
    Click(*s, true);
    EXPECT_EQ(view.GetSelectedSteps(), (std::vector<CTaskStep*>{a, b}));
    // A Ctrl click on a selected step removes it, and with one step left the mode falls back to
    // kModeOneStep.
    Click(*a, true);
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{b});
    EXPECT_EQ(view.GetMode(), Mode::kModeOneStep);

    // A click on the arrow from S to A returns false, empties the step selection and selects that
    // connection instead.
    EXPECT_FALSE(view.OnLeftButtonDown(OnArrow(*s, *a), false));
    EXPECT_EQ(view.GetSelectedConnection()->GetDestination(), a);
    EXPECT_TRUE(view.GetSelectedSteps().empty());
    EXPECT_EQ(view.GetMode(), Mode::kModeConnection);

    // A click on empty space returns true and clears both the selected connection and the mode.
    EXPECT_TRUE(view.OnLeftButtonDown({1000, 1000}, false));
    EXPECT_EQ(view.GetSelectedConnection(), nullptr);
    EXPECT_EQ(view.GetMode(), Mode::kModeNone);
}

TEST_F(TaskflowViewTest, ACtrlBandAddsNoStepTwice) {
    CTaskStep* s = Start();
    CTaskStep* a = Add("A", {s});
    CTaskStep* b = Add("B", {a});
    Show();
    // A plain click on empty space returns true and a band follows. This band runs from just past
    // A's bottom-right corner back to its top-left, and it still selects A.
    EXPECT_TRUE(view.OnLeftButtonDown({5, 300}, false));
    const ViewRect boxA = view.BoxOf(*a);
    view.OnBandTracked({boxA.right + 1, boxA.bottom + 1, boxA.left, boxA.top});
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{a});

    // With Ctrl the band adds to the selection. It reaches from the origin to B's right edge and
    // covers A again, yet A appears only once.
    EXPECT_TRUE(view.OnLeftButtonDown({5, 300}, true));
    view.OnBandTracked({0, 0, view.BoxOf(*b).right, 100});
    EXPECT_EQ(view.GetSelectedSteps(), (std::vector<CTaskStep*>{a, b}));
    // Deleting A and B leaves only the start step S.
    view.DeleteSelection();
    EXPECT_EQ(StepNames(), std::vector<std::string>{"S"});

    // SetSelectedSteps keeps one copy of a repeated step and drops a step that the shown task does
    // not contain.
    const std::unique_ptr<CTaskStep> elsewhere(MakeStep("Elsewhere"));
    view.SetSelectedSteps({s, s, elsewhere.get()});
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{s});
}

TEST_F(TaskflowViewTest, ModesEmptyWhatTheyDoNotUse) {
    CTaskStep* s = Start();
    CTaskStep* a = Add("A", {s});
    Show();
    // Entering kModeConnectFirst empties the selection.
    view.SetMode(Mode::kModeConnectFirst);
    EXPECT_TRUE(view.GetSelectedSteps().empty());
    Click(*a);
    // Switching to kModeConnectSecond with A selected makes A the connection's start and keeps A
    // selected. Leaving for kModeOneStep clears the start but not the selection.
    view.SetMode(Mode::kModeConnectSecond);
    EXPECT_EQ(view.GetConnectionStart(), a);
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{a});
    view.SetMode(Mode::kModeOneStep);
    EXPECT_EQ(view.GetConnectionStart(), nullptr);
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{a});

    // In assign mode a click on empty space returns false, and a click on a step only records it
    // as the clicked step, so A stays selected. Turning assign mode off restores kModeOneStep.
    view.SetAssignMode(true);
    EXPECT_FALSE(view.OnLeftButtonDown({1000, 1000}, false));
    Click(*s);
    EXPECT_EQ(view.GetClickedStep(), s);
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{a});
    view.SetAssignMode(false);
    EXPECT_EQ(view.GetMode(), Mode::kModeOneStep);
}

TEST_F(TaskflowViewTest, ConnectingPicksTwoStepsAndJoinsThem) {
    CTaskStep* s = Start();
    CTaskStep* a = Add("A", {s});
    CTaskStep* b = Add("B", {s});
    Show();
    // As the frame does: the first pick moves on to the second, the second ends connecting.
    host.onPick = [&] { view.SetMode(view.GetMode() == Mode::kModeConnectFirst ? 5 : 0); };
    view.SetMode(Mode::kModeConnectFirst);
    // The pick cursor shows while the view waits for the first step of a connection.
    EXPECT_TRUE(view.ShowsPickCursor());
    // Connections and empty space do nothing while connecting, not even on the right button.
    EXPECT_FALSE(view.OnLeftButtonDown(OnArrow(*s, *a), false));
    EXPECT_FALSE(view.OnLeftButtonDown({1000, 1000}, false));
    view.OnContextMenuAt(OnArrow(*s, *a));
    EXPECT_EQ(view.GetSelectedConnection(), nullptr);
    EXPECT_EQ(view.GetMode(), Mode::kModeConnectFirst);
    // Only step clicks are reported to the host as picks, so nothing has been recorded yet.
    EXPECT_TRUE(host.pickedSteps.empty());

    // Each step click is reported to the host, whose onPick hook then moves the view to its next
    // mode.
    Click(*a);
    EXPECT_EQ(host.pickedSteps, std::vector<CTaskStep*>{a});
    EXPECT_EQ(view.GetMode(), Mode::kModeConnectSecond);
    Click(*b);
    EXPECT_EQ(host.pickedSteps, (std::vector<CTaskStep*>{a, b}));
    // The second pick joins A to B under a single undo step, and the host is told that the task
    // changed.
    EXPECT_EQ(SuccessorNames(*a), std::vector<std::string>{"B"});
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Create Task Step Connection"});
    EXPECT_EQ(host.changedTasks, std::vector<CTaskKav*>{&task});
    // There are now three connections: S to A, S to B and the new A to B. B is laid out again in
    // column 2, and no message was shown.
    EXPECT_EQ(view.GetConnections().size(), 3u);
    EXPECT_EQ(b->GetColumn(), 2);
    EXPECT_EQ(view.GetMode(), Mode::kModeNone);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TaskflowViewTest, ARefusedConnectionShowsTheModelsReasonAndStillEndsThePick) {
    CTaskStep* s = Start();
    CTaskStep* a = Add("A", {s});
    Show();
    // No onPick hook is set in this test, so the test itself moves the view from the first pick to
    // the second.
    view.SetMode(Mode::kModeConnectFirst);
    Click(*a);
    view.SetMode(Mode::kModeConnectSecond);
    // Picking S as A's successor is refused. One message carrying the model's code appears under
    // the caption Connection failed.
    Click(*s);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("[W0588]"), std::string::npos);
    EXPECT_EQ(Captions(), std::vector<std::string>{"Connection failed"});
    // Both picks still reach the host, but no connection, undo step or task change follows.
    EXPECT_EQ(host.pickedSteps, (std::vector<CTaskStep*>{a, s}));
    EXPECT_TRUE(SuccessorNames(*a).empty());
    EXPECT_TRUE(undoSteps.empty());
    EXPECT_TRUE(host.changedTasks.empty());
}

TEST_F(TaskflowViewTest, DoubleClickOpensTheCalledFlowOrTheStepEditor) {
    CTaskStep* s = Start();
    CTaskStep* call = Add("Call", {s});
    CTaskStep* plain = Add("Plain", {s});
    // Block is a separate building block, and Call is made to invoke it.
    CTaskKav* block = project.AddTask("Block", nullptr, kTaskBuildingBlock);
    call->SetSubTask(block);
    Show();
    // Double-clicking S opens nothing. Call opens its building block's flow instead of an editor,
    // and Plain opens the step editor.
    for (CTaskStep* step : {s, call, plain}) {
        Click(*step);
        view.OnDoubleClick();
    }
    EXPECT_EQ(host.openedFlows, std::vector<CTaskKav*>{block});
    EXPECT_EQ(host.editedSteps, std::vector<CTaskStep*>{plain});

    // The context menu selects what lies under the pointer; Edit Step edits it, the rest goes
    // to the frame.
    view.OnContextMenuAt(CentreOf(*call));
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{call});
    // kEditStepCommand edits the step that the context menu selected. Any other id, here 32915, is
    // passed on to the host as it is.
    view.OnContextCommand(CTaskflowView::kEditStepCommand);
    view.OnContextCommand(32915);
    EXPECT_EQ(host.editedSteps, (std::vector<CTaskStep*>{plain, call}));
    EXPECT_EQ(host.commands, std::vector<int>{32915});
    // A right click on an arrow selects that connection. A right click on empty space clears the
    // mode, after which Edit Step finds no step and edits nothing.
    view.OnContextMenuAt(OnArrow(*s, *plain));
    EXPECT_EQ(view.GetMode(), Mode::kModeConnection);
    view.OnContextMenuAt({1000, 1000});
    EXPECT_EQ(view.GetMode(), Mode::kModeNone);
    view.OnContextCommand(CTaskflowView::kEditStepCommand);
    EXPECT_EQ(host.editedSteps.size(), 2u);
}

TEST_F(TaskflowViewTest, UndoFindsTheTaskAndTheSelectedStepsAgainOrClosesTheView) {
    CTaskStep* s = Start();
    CTaskStep* a = Add("A", {s});
    CTaskStep* b = Add("B", {s});
    Show();
    Click(*a);
    Click(*b, true);
    // The restored project: the same task and steps by identifier, without B.
    CApplicationKav restored;
    // The new task gets the old task's id, and its S and A get the old step ids so RebindObjects
    // can match them. B has no counterpart.
    CTaskKav* again = restored.GetTasks().Add(new CTaskKav("Flow", kTaskPlain));
    again->SetID(task.GetID());
    CTaskStep* startAgain = AddStep(*again, "S");
    startAgain->SetId(s->GetId());
    CTaskStep* aAgain = AddStepAfter(*again, "A", {startAgain});
    aAgain->SetId(a->GetId());
    // The view now shows the restored task and keeps A's counterpart selected. B is dropped, which
    // leaves only the connection from S to A.
    view.RebindObjects(restored);
    EXPECT_EQ(view.GetTask(), again);
    EXPECT_EQ(view.GetSelectedSteps(), std::vector<CTaskStep*>{aAgain});
    EXPECT_EQ(view.GetConnections().size(), 1u);
    EXPECT_FALSE(host.closed);

    // When the project no longer contains the task, the view closes itself through the host.
    CApplicationKav empty;
    view.RebindObjects(empty);
    EXPECT_TRUE(host.closed);
}

TEST_F(TaskflowViewTest, BoxesAreColouredByWhatTheStepDoes) {
    CWindowKav* dialog = project.AddWindow("Dialog1");
    CTaskStep* s = Start();
    CTaskStep* call = Add("Call", {s});
    CTaskStep* emptyCall = Add("EmptyCall", {s});
    CTaskStep* performs = Add("Performs", {s});
    CTaskStep* defined = Add("Defined", {s});
    CTaskStep* blank = Add("ABlankStepWithALongName", {s});
    // Block holds two joined steps, BS and Z, while Empty holds only ES, and the boxes of the two
    // calls get different fills.
    CTaskKav* block = project.AddTask("Block", nullptr, kTaskBuildingBlock);
    AddStepAfter(*block, "Z", {AddStep(*block, "BS")});
    call->SetSubTask(block);
    // Loop mode 1 makes Call's box get a second frame, inflated by -2 on each side.
    call->SetLoopMode(1);
    emptyCall->SetSubTask(project.AddTask("Empty", nullptr, kTaskBuildingBlock));
    AddStep(*emptyCall->GetSubTask(), "ES");
    CTransitionKav* transition = project.AddTransition(dialog, "Dialog1_T1");
    performs->SetTransition(transition);
    defined->SetDescription("does something");
    Show();
    // Selecting the blank step draws its box last, with a 2-pixel pen and one pixel wider and
    // taller than BoxOf.
    Click(*blank);

    std::vector<draw::Box> boxes;
    std::vector<std::string> texts;
    int arrows = 0;
    for (const DrawPrimitive& primitive : view.Draw()) {
        if (const auto* box = std::get_if<draw::Box>(&primitive)) boxes.push_back(*box);
        if (const auto* text = std::get_if<draw::Text>(&primitive)) texts.push_back(text->text);
        if (std::holds_alternative<draw::Lines>(primitive)) ++arrows;
    }
    ASSERT_EQ(boxes.size(), 7u);  // the repeated call has a second frame
    // Boxes follow the step order, with Call's inner frame right after Call: S, Call, frame,
    // EmptyCall, Performs, Defined, then the selected blank step.
    EXPECT_EQ(boxes[0].fill, ViewColour::Rgb(0, 215, 18));
    EXPECT_EQ(boxes[1].fill, ViewColour::Rgb(255, 255, 0));
    EXPECT_EQ(boxes[2].rect, boxes[1].rect.Inflated(-2, -2));
    EXPECT_EQ(boxes[3].fill, ViewColour::Rgb(255, 255, 175));
    EXPECT_EQ(boxes[4].fill, ViewColour::Rgb(29, 189, 255));
    EXPECT_EQ(boxes[5].fill, ViewColour::Rgb(115, 245, 255));
    EXPECT_EQ(boxes[6].fill, ViewColour::Rgb(198, 195, 198));
    EXPECT_EQ(boxes[6].pen, (ViewPen{ViewColour::Rgb(255, 0, 0), 2}));
    const ViewRect box = view.BoxOf(*blank);
    EXPECT_EQ(boxes[6].rect, (ViewRect{box.left, box.top, box.right + 1, box.bottom + 1}));
    // Performs is labelled with its transition's name instead of its own. The long name that has
    // no space gets one where the view breaks it.
    EXPECT_EQ(texts, (std::vector<std::string>{"S", "Call", "EmptyCall", "Dialog1_T1", "Defined",
                                               "ABlankStepWith ALongName"}));
    // There is one arrow into each of the five steps after S.
    EXPECT_EQ(arrows, 5);
}

// A box's label breaks between words wherever a word fits the line, and leaves no ink outside
// the box.
TEST_F(TaskflowViewTest, BoxLabelsBreakBetweenWordsInsideTheBox) {
    CTaskStep* s = Start();
    CTaskStep* words = Add("Enter engine power", {s});
    CTaskStep* crowded = Add("Task: EnterClientAndCalculate /  Step: Enter engine power", {words});
    Show();
    CountingSurface surface;
    // Replay feeds the draw list to a CountingSurface, and Ink then gives each drawn text line
    // with the rectangle it covers.
    Replay(view.Draw(), surface);
    std::map<const CTaskStep*, std::vector<std::string>> lines;
    for (const CountingSurface::InkLine& line : surface.Ink()) {
        const CTaskStep* owner = nullptr;
        // A line belongs to the step whose box, shrunk by one pixel, encloses it. A line that
        // falls inside no box fails the check below.
        for (const CTaskStep* step : {s, words, crowded})
            if (view.BoxOf(*step).Inflated(-1, -1).Encloses(line.rect)) owner = step;
        EXPECT_NE(owner, nullptr) << line.text;
        lines[owner].push_back(line.text);
    }
    // "Enter engine" fits on one line, so only "power" moves to the second line.
    EXPECT_EQ(lines[words], (std::vector<std::string>{"Enter engine", "power"}));
    // Five lines of a box's four: the fifth is cut at the box's edge.
    EXPECT_EQ(lines[crowded], (std::vector<std::string>{"Task:", "EnterClientAnd", "Calculate / ", "Step: Enter",
                                                         "engine power"}));
}

TEST_F(TaskflowViewTest, ACallTellsItsLoopAndParameters) {
    CTaskStep* s = Start();
    CTaskStep* call = Add("Call", {s});
    CTaskKav* block = project.AddTask("Block", nullptr, kTaskBuildingBlock);
    call->SetSubTask(block);
    call->SetLoopMode(1);
    // Loop mode 1 with count 3 gives the L line and the parameter n gives the P line. Each line
    // ends with \r\n.
    call->SetLoopCount("3");
    call->GetAttributes().Add(new CAttributeKav("n", kTypeString, "v"));
    EXPECT_EQ(view.GetStepInfoText(*call), "L: repeat 3 times\r\nP: n = v\r\n");

    CDataSet* clients = project.AddDataSet("Clients");
    call->SetLoopMode(4);
    EXPECT_EQ(view.GetStepInfoText(*call), "P: n = v\r\n");  // records need the data set
    // Once the data set is given, the L line names it for loop mode 4.
    call->SetLoopDataSet(clients);
    EXPECT_EQ(view.GetStepInfoText(*call), "L: for invalid records of data set '~Clients'\r\nP: n = v\r\n");

    // With an ESA format, what the block does: its one step's description, values filled in.
    app.SetOutputFormat(3);
    // Loop mode 0 drops the L line. The block then gets the steps BS and Do, and Do's description
    // refers to #n#. The D line follows after an empty line.
    call->SetLoopMode(0);
    CTaskStep* only = AddStepAfter(*block, "Do", {AddStep(*block, "BS")});
    only->SetDescription("Enter #n# into the field");
    EXPECT_EQ(view.GetStepInfoText(*call), "P: n = v\r\n\r\nD: Enter v into the field");
}

TEST_F(TaskflowViewTest, AnyOtherStepTellsWhatItDoesAndItsTransitionsConditions) {
    CWindowKav* dialog = project.AddWindow("Dialog1");
    CTaskStep* s = Start();
    CTaskStep* step = Add("A", {s});
    step->SetEvent("Click");
    step->SetDescription("press");
    // A plain step's description, here "press", is not part of its text; only the event is shown.
    EXPECT_EQ(view.GetStepInfoText(*step), "E: Click\r\n");
    CTransitionKav* transition = project.AddTransition(dialog, "Dialog1_T1");
    transition->GetConditions().Add(new CConditionKav("C1", "#Dialog1:$Exist# = TRUE"));
    step->SetTransition(transition);
    step->SetCommands("Wait(1)");
    // Once commands are set, an S line replaces the E line, and the transition's condition text
    // follows on a C line.
    EXPECT_EQ(view.GetStepInfoText(*step), "S: Wait(1)\r\nC: #Dialog1:$Exist# = TRUE\r\n");
}

TEST_F(TaskflowViewTest, TheInfoBoxShowsForStepsThatHaveSomethingToSay) {
    CTaskStep* s = Start();
    CTaskStep* a = Add("A", {s});
    CTaskStep* b = Add("B", {s});
    a->SetEvent("Click");
    // kShowStepInfo turns the info box on, and SetDisplayFlags(0) later turns it off.
    Show(CTaskflowView::kShowStepInfo);
    CountingSurface surface;
    const ViewPoint over = CentreOf(*a);
    const auto box = view.InfoBoxAt(over, over, {800, 600}, surface);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, "E: Click\r\n");
    // "E: Click" has 8 characters, so the box is 8 character widths plus 10 wide and 24 high. It
    // is centred on the pointer's x and starts 20 pixels below it.
    const int width = 8 * CountingSurface::kCharWidth + 10;
    EXPECT_EQ(box->rect, (ViewRect{over.x - width / 2, over.y + 20, over.x - width / 2 + width, over.y + 44}));
    // The first point places the box and the second picks the step. B has nothing to say, and S
    // gets no box either.
    EXPECT_FALSE(view.InfoBoxAt(over, CentreOf(*b), {800, 600}, surface));
    EXPECT_FALSE(view.InfoBoxAt(over, CentreOf(*s), {800, 600}, surface));
    view.SetDisplayFlags(0);
    EXPECT_FALSE(view.InfoBoxAt(over, CentreOf(*a), {800, 600}, surface));
}

// The pointer left the view (the last place it was seen lies outside the client area) while the
// step under it reaches past the view's edge: no box.
TEST_F(TaskflowViewTest, APointerOutsideTheViewShowsNoInfoBox) {
    CTaskStep* s = Start();
    CTaskStep* a = Add("A", {s});
    a->SetEvent("Click");
    Show(CTaskflowView::kShowStepInfo);
    CountingSurface surface;
    const ViewPoint over = CentreOf(*a);
    // The client area ends one pixel past the pointer, so the step's box reaches beyond it.
    const ViewSize client{over.x + 1, over.y + 1};
    EXPECT_TRUE(view.InfoBoxAt(over, over, client, surface));
    // Points just past the right or bottom edge, or at -1 on either axis, lie outside the client
    // area.
    for (const ViewPoint outside : {ViewPoint{over.x + 1, over.y}, ViewPoint{over.x, over.y + 1}, ViewPoint{-1, over.y},
                                    ViewPoint{over.x, -1}})
        EXPECT_FALSE(view.InfoBoxAt(outside, over, client, surface)) << outside.x << "," << outside.y;
}

TEST_F(TaskflowViewTest, AFlowTooLargeForABitmapGivesNone) {
    CTaskStep* s = Start();
    for (int i = 0; i < 220; ++i) Add("P" + std::to_string(i), {s});
    Show();
    // The expected width is 115 × 3 − 20 + 20 = 345 and the height is 75 × 220 − 15 + 20 = 16505.
    // At that size GetBitmapSize gives no value.
    EXPECT_EQ(view.GetScrollSize(), (ViewSize{115 * 3 - 20 + 20, 75 * 220 - 15 + 20}));
    EXPECT_FALSE(view.GetBitmapSize());
}
