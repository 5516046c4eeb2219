// The pages of windows, tasks and test cases: their tables, rows and pictures.
#include <gtest/gtest.h>

#include "DocsFixture.h"
#include "conditions/ValueTypes.h"
#include "model/ActionKav.h"
#include "model/ConditionKav.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/WindowBuilder.h"

namespace {

using ObjectPagesTest = DocsTest;

// The rows of the page's table with that caption, from its first data row to its end.
std::string TableRows(const std::string& content, const std::string& caption) {
    // Looks for the caption exactly as the page writes it, colon and newline included; a missing
    // table yields a marker string, so the comparison that follows fails and shows which table was
    // missing.
    const size_t table = content.find("<CAPTION ALIGN=\"LEFT\"><B>" + caption + ":</B></CAPTION>\n");
    if (table == std::string::npos) return "(no table " + caption + ")";
    // Skips the header row: the first "</TR>\n" after the caption closes it, and adding its six
    // characters lands on the first data row.
    const size_t start = content.find("</TR>\n", table) + 6;
    // The rows run up to the table's closing tag, so the last row keeps its trailing "</TR>\n".
    return content.substr(start, content.find("</TABLE>", start) - start);
}

// The row of a table whose first cell holds the text.
std::string Row(const std::string& rows, const std::string& firstCell) {
    // The match is a prefix, so the first row whose first cell begins with the text is chosen;
    // Row(rows, "<A href") relies on this to find a call step by its link.
    const size_t cell = rows.find("<FONT SIZE=2><P>" + firstCell);
    if (cell == std::string::npos) return "(no row " + firstCell + ")";
    // Searches backwards from the matched cell to the "<TR>" that opens its row.
    const size_t start = rows.rfind("<TR>", cell);
    const size_t end = rows.find("<TR>", cell);
    // The next row's "<TR>" ends this row; the last row has none and runs to the end of the rows.
    return rows.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A cell of the row by its width (the nth of that width), from its opening to its "</TD>".
std::string Cell(const std::string& row, int width, int occurrence = 1) {
    // Cells are told apart only by their WIDTH percentage, so several cells of one width are
    // picked by occurrence, counting from 1.
    const std::string opening = "<TD WIDTH=\"" + std::to_string(width) + "%\" VALIGN=\"TOP\">\n";
    size_t start = 0;
    for (int i = 0; i < occurrence; ++i) {
        // Each later search starts one past the previous hit so that the next cell of the same
        // width is found; rows begin with "<TR>", so no hit falls at position 0.
        start = row.find(opening, start ? start + 1 : 0);
        if (start == std::string::npos) return "(no cell)";
    }
    start += opening.size();
    // The result keeps the closing "</TD>" (five characters), so an empty cell compares as just
    // "</TD>".
    return row.substr(start, row.find("</TD>", start) + 5 - start);
}

// Builds a captioned top-level window Main holding the captioned dialog Login, which holds the OK
// button; tests read the tables of Login's page.
class WindowPageTest : public ObjectPagesTest {
protected:
    WindowPageTest() {
        main = project.AddWindow("Main");
        main->SetHasCaption(true);
        // The rectangle {10, 20, 210, 120} appears in Login's row as position 10/20 and size
        // 200/100, that is 210-10 by 120-20.
        login = AddControl(project, "Login", kWndDialogBox, main, {10, 20, 210, 120}, "Login");
        login->SetHasCaption(true);
        ok = AddControl(project, "OK", kWndPushButton, login, {10, 70, 90, 95}, "OK");
    }

    // Each call reads the page anew, so a test that regenerates sees the new content.
    std::string Windows() { return TableRows(PageContent(Page("WND_Login.htm")), "Windows"); }
    std::string Transitions() { return TableRows(PageContent(Page("WND_Login.htm")), "Transitions"); }

    CWindowKav* main;
    CWindowKav* login;
    CWindowKav* ok;
};

// Alpha sits inside Group and still gets its own row, so nesting inside a plain control does not
// hide a control; Help is a captioned dialog with a page of its own, so its child Close is left
// off Login's table.
TEST_F(WindowPageTest, TheWindowsTableListsTheWindowAndItsControlsByNameButNoCaptionedChild) {
    AddControl(project, "name", kWndInputField, login, {});
    CWindowKav* group = AddControl(project, "Group", kWndGroupBox, login, {});
    AddControl(project, "Alpha", kWndRadioButton, group, {});
    CWindowKav* help = AddControl(project, "Help", kWndDialogBox, login, {}, "Help");
    help->SetHasCaption(true);
    AddControl(project, "Close", kWndPushButton, help, {});
    ASSERT_TRUE(Generate());

    const std::string content = PageContent(Page("WND_Login.htm"));
    // The title is checked on the whole page, while the heading and picture are checked on the
    // body that PageContent returns.
    EXPECT_NE(Page("WND_Login.htm").find("<TITLE>Dialog Box Login</TITLE>"), std::string::npos);
    EXPECT_TRUE(content.starts_with("<H2>Dialog Box Login</H2>\n<BR><BR>\n<IMG SRC=\"WND_Login.png\"><BR><BR>\n"
                                    "<TABLE BORDER CELLSPACING=1 CELLPADDING=4 WIDTH=633>\n"))
        << content;
    std::vector<std::string> names;
    const std::string rows = Windows();
    // Every data row opens with "<TR><TD"; the name is the first cell's text between "<P>" and the
    // "<BR>" that comes before the caption.
    for (size_t at = rows.find("<TR><TD"); at != std::string::npos; at = rows.find("<TR><TD", at + 1)) {
        const size_t name = rows.find("<P>", at) + 3;
        names.push_back(rows.substr(name, rows.find("<BR>", name) - name));
    }
    // The names come sorted without regard to case, which is why "name" falls between "Login" and
    // "OK".
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Group", "Login", "name", "OK"}));
    EXPECT_TRUE(Exists("WND_Help.htm"));
    EXPECT_EQ(Windows().find("Close"), std::string::npos);
}

TEST_F(WindowPageTest, WindowRowsShowTypePositionSizeAndTheTypeSpecificAndUserDefinedLines) {
    // The check box is built directly with value 2 and hooked into both the application's window
    // list and Login's children, the two links AddControl otherwise makes.
    auto* box = new CCheckBoxKav(WindowFields{.id = "Remember"}, 2);
    app.GetWindowList().Add(box);
    login->AddChild(box);
    CWindowKav* field = AddControl(project, "Field", kWndInputField, login, {}, "", win32::WS_DISABLED);
    As<CInputFieldKav>(field).SetInitialValue("<none>");
    CWindowKav* link = AddControl(project, "Link", kWndLink, login, {});
    As<CLinkKav>(link).SetInitialValue("https://example.org");
    CWindowKav* cancel = AddControl(project, "Cancel", kWndPushButton, login, {}, "", win32::WS_VISIBLE);
    cancel->GetAttributes().Add(new CAttributeKav("x", kTypeNum, "1"));
    cancel->GetAttributes().Add(new CAttributeKav("y", kTypeString, "a & b"));
    ASSERT_TRUE(Generate());

    const std::string rows = Windows();
    EXPECT_EQ(Row(rows, "Login"),
              "<TR><TD WIDTH=\"30%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P>Login<BR>Login</FONT></TD>\n"
              "<TD WIDTH=\"13%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P>Dialog Box</FONT></TD>\n"
              "<TD WIDTH=\"6%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P>N</FONT></TD>\n"
              "<TD WIDTH=\"5%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P>Y</FONT></TD>\n"
              "<TD WIDTH=\"9%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P>10/20</FONT></TD>\n"
              "<TD WIDTH=\"9%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P>200/100</FONT></TD>\n"
              "<TD WIDTH=\"28%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P><B>T: </B>SystemModal = N</FONT></TD>\n"
              "</TR>\n");
    // Each window's 28% cell holds its type-specific "T:" lines and user-defined "U:" lines; OK
    // has neither, so its cell holds only a space before "</TD>".
    const struct {
        const char* window;
        const char* lastCell;
    } cases[] = {
        {"OK", " </TD>"},
        {"Cancel", "<FONT SIZE=2><P><B>U: </B>x = 1\n<BR><B>U: </B>y = a &amp; b\n</FONT></TD>"},
        {"Remember", "<FONT SIZE=2><P><B>T: </B>Value = UNDETERMINED</FONT></TD>"},
        {"Field", "<FONT SIZE=2><P><B>T: </B>Value = &lt;none&gt;</FONT></TD>"},
        {"Link", "<FONT SIZE=2><P><B>T: </B>URL = https://example.org</FONT></TD>"},
    };
    for (const auto& expected : cases) EXPECT_EQ(Cell(Row(rows, expected.window), 28), expected.lastCell) << expected.window;
    // Field was created with WS_DISABLED, so its 5% cell reads N where Login's reads Y.
    EXPECT_EQ(Cell(Row(rows, "Field"), 5), "<FONT SIZE=2><P>N</FONT></TD>");
    // Cancel was created with WS_VISIBLE, so its 6% cell reads Y where Login's reads N.
    EXPECT_EQ(Cell(Row(rows, "Cancel"), 6), "<FONT SIZE=2><P>Y</FONT></TD>");

    // Only the style flag changes before the second run; the page must be rewritten for
    // SystemModal to switch to Y.
    login->SetStyle(login->GetStyle() | win32::DS_SYSMODAL);
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Cell(Row(Windows(), "Login"), 28), "<FONT SIZE=2><P><B>T: </B>SystemModal = Y</FONT></TD>");
}

TEST_F(WindowPageTest, TransitionRowsShowEachTextConditionAndActionInItsCell) {
    // Accept starts at OK and ends at Main; Away below starts at Login with a delay and no
    // destination, so the two rows cover both shapes of the source cell.
    CTransitionKav* accept = project.AddTransition(ok, "Accept");
    accept->SetDestWindow(main);
    accept->SetEvent("Click()\nWait()");
    accept->SetCommands("a\nb");
    accept->SetExpectedResult("Main <shows>");
    accept->GetAttributes().Add(new CAttributeKav("Priority", kTypeNum, "1"));
    accept->GetConditions().Add(new CConditionKav("c1", "#Age# > 17"));
    accept->GetActions().Add(new CActionKav(9, "Close"));
    CActionKav* set = accept->GetActions().Add(new CActionKav(2, "SetInputField"));
    set->GetArguments().Add(new CArgumentKav(2, "Name"));
    set->GetArguments().Add(new CArgumentKav(7, "ann"));
    CTransitionKav* away = project.AddTransition(login, "Away");
    away->SetDelay(4);
    ASSERT_TRUE(Generate());

    const std::string rows = Transitions();
    // The windows in the order of the list, each window's transitions by name.
    EXPECT_LT(rows.find("<P>Away</FONT>"), rows.find("<P>Accept</FONT>"));
    const std::string acceptRow = Row(rows, "Accept");
    EXPECT_EQ(Cell(acceptRow, 20), "<FONT SIZE=2><P><B>S: </B>OK<BR><B>D: </B>Main</FONT></TD>");
    // The first 10% cell is some other column; the delay sits in the second, and Accept never set
    // one, so it shows 0.
    EXPECT_EQ(Cell(acceptRow, 10, 2), "<FONT SIZE=2><P>0</FONT></TD>");
    // The event keeps its raw newline while the commands have theirs turned into "<BR>"; the
    // expected result is escaped, and attributes show their type as "Priority(Num) = 1".
    EXPECT_EQ(Cell(acceptRow, 30),
              "<FONT SIZE=2><B>E: </B>Click()\nWait()</FONT><BR>\n"
              "<FONT SIZE=2><B>C: </B>a<BR>b</FONT><BR>\n"
              "<FONT SIZE=2><B>R: </B>Main &lt;shows&gt;</FONT><BR>\n"
              "<FONT SIZE=2><B>U: </B>Priority(Num) = 1</FONT><BR>\n"
              "</TD>");
    // Conditions and actions share the second 30% cell; an action's arguments are listed in
    // parentheses after its name, separated by commas.
    EXPECT_EQ(Cell(acceptRow, 30, 2),
              "<FONT SIZE=2><P><B>C: </B>#Age# &gt; 17\n<BR><B>A: </B>Close()\n"
              "<BR><B>A: </B>SetInputField(Name, ann)\n</FONT></TD>");
    EXPECT_TRUE(acceptRow.ends_with("</FONT></TD>\n</TR>\n"));

    // Without destination the cell ends after its label; an empty cell has no font to close.
    const std::string awayRow = Row(rows, "Away");
    EXPECT_EQ(Cell(awayRow, 20), "<FONT SIZE=2><P><B>S: </B>Login<BR><B>D: </B></FONT></TD>");
    EXPECT_EQ(Cell(awayRow, 10, 2), "<FONT SIZE=2><P>4</FONT></TD>");
    EXPECT_EQ(Cell(awayRow, 30), "</TD>");
    EXPECT_EQ(Cell(awayRow, 30, 2), "</TD>");
}

// Gives every test a task Login that already has its start step, so Step can add steps after that
// start step.
class TaskPageTest : public ObjectPagesTest {
protected:
    TaskPageTest() {
        task = project.AddTask("Login");
        AddStep(*task, "Start");
    }

    std::string Content() { return PageContent(Page("TASK_Login.htm")); }
    std::string Steps() { return TableRows(Content(), "Task Steps"); }
    // Each added step follows the start step directly, so steps are siblings rather than a chain.
    CTaskStep* Step(const std::string& name) { return AddStepAfter(*task, name, {task->GetStartStep()}); }

    CTaskKav* task;
};

TEST_F(TaskPageTest, ATaskPageShowsItsPropertiesAndLeavesOutTheBlocksItHasNothingFor) {
    Step("Type");
    task->SetTestGoal("Log in");
    task->SetPrecondition("Started\nnobody in");
    ASSERT_TRUE(Generate());
    EXPECT_NE(Page("TASK_Login.htm").find("<TITLE>Task Login</TITLE>"), std::string::npos);
    const std::string content = Content();
    // Every property line is written even when empty; a multi-line precondition puts each line on
    // its own line indented by three non-breaking spaces, and an empty description or
    // postcondition still gets one empty indented line.
    EXPECT_EQ(content.substr(0, content.find("<TABLE")),
              "<H2>Task Login</H2>\n"
              "<IMG SRC=\"TASK_Login.png\"><BR><BR>\n"
              "<B>Test Goal: </B>Log in<BR>\n"
              "<B>Test Level: </B><BR>\n"
              "<B>Test Category: </B><BR>\n"
              "<B>Configuration: </B><BR>\n"
              "<B>Documentation File: </B><BR>\n"
              "<B>Precondition: </B><BR>\n"
              "&nbsp;&nbsp;&nbsp;Started<BR>\n&nbsp;&nbsp;&nbsp;nobody in<BR>\n"
              "<B>Description: </B><BR>\n&nbsp;&nbsp;&nbsp;<BR>\n"
              "<B>Postcondition: </B><BR>\n&nbsp;&nbsp;&nbsp;<BR>\n"
              "<BR>\n");

    // The data set, parameters and requirements blocks appear only once these are set; the data
    // set line goes between Documentation File and Precondition, and the other two go after
    // Postcondition, just before the table.
    task->SetDataSet(project.AddDataSet("Clients"));
    task->GetParameters().Add(new CAttributeKav("User", kTypeString, "ann"));
    CRequirement* requirement = project.AddRequirement("REQ-1");
    requirement->SetTitle("Log in");
    task->GetRequirements().push_back(requirement);
    ASSERT_TRUE(Generate());
    const std::string withAll = Content();
    EXPECT_NE(withAll.find("<B>Documentation File: </B><BR>\n<B>Assigned to Data Set: </B>Clients<BR>\n<B>Precondition"),
              std::string::npos);
    EXPECT_NE(withAll.find("&nbsp;&nbsp;&nbsp;<BR>\n"
                           "<B>Parameters: </B><BR>\n&nbsp;&nbsp;&nbsp;User(String) = ann<BR>\n"
                           "<B>Associated Requirements: </B><BR>\n&nbsp;&nbsp;&nbsp;REQ-1 = Log in<BR>\n<BR>\n<TABLE"),
              std::string::npos)
        << withAll;
}

TEST_F(TaskPageTest, TheKindWordIsBuildingBlockOnlyForTypeOne) {
    Step("Type");
    CTaskKav* folder = project.AddTask("Folder", nullptr, kTaskFolder);
    AddStep(*folder, "Start");
    AddStep(*folder, "Step");
    // Only the task switched to kTaskBuildingBlock changes its heading and title word; the
    // kTaskFolder task keeps "Task".
    task->SetType(kTaskBuildingBlock);
    ASSERT_TRUE(Generate());
    EXPECT_TRUE(Content().starts_with("<H2>Building Block Login</H2>\n"));
    EXPECT_NE(Page("TASK_Login.htm").find("<TITLE>Building Block Login</TITLE>"), std::string::npos);
    EXPECT_TRUE(PageContent(Page("TASK_Folder.htm")).starts_with("<H2>Task Folder</H2>\n"));
}

TEST_F(TaskPageTest, StepRowsLeaveOutTheStartStepAndGiveWindowDelayTextsConditionsAndActions) {
    CTaskStep* wait = Step("Wait");
    wait->SetDelay(5);
    CTaskStep* type = Step("Enter");
    type->SetStartWindow(project.AddWindow("Dlg"));
    type->SetEvent("Input(\"a\")\nTab()");
    type->SetDescription("Types\nthe name");
    type->GetConditions().Add(new CConditionKav("c", "#Age# > 17"));
    type->GetActions().Add(new CActionKav(9, "Close"));
    ASSERT_TRUE(Generate());

    const std::string rows = Steps();
    // The start step has no row at all.
    EXPECT_EQ(rows.find("Start"), std::string::npos);
    // Rows are sorted by step name, so Enter comes before Wait even though Wait was added first.
    EXPECT_LT(rows.find("<P>Enter</FONT>"), rows.find("<P>Wait</FONT>"));
    // With no start window the 20% cell opens with a bare "<BR>" before the delay line; the empty
    // 70% cell is closed without a newline before "</TR>".
    EXPECT_EQ(Row(rows, "Wait"),
              "<TR><TD WIDTH=\"10%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P>Wait</FONT></TD>\n"
              "<TD WIDTH=\"20%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P><BR><B>D: </B>5</FONT></TD>\n"
              "<TD WIDTH=\"70%\" VALIGN=\"TOP\">\n</TD></TR>\n");
    const std::string enter = Row(rows, "Enter");
    // A zero delay leaves out the "D:" line entirely, unlike a transition, which shows 0.
    EXPECT_EQ(Cell(enter, 20), "<FONT SIZE=2><P><B>S: </B>Dlg</FONT></TD>");
    // Step texts use longer labels than transitions (Ev, Ins, Cnd, Act); the description's newline
    // becomes "<BR>" and the condition is escaped.
    EXPECT_EQ(Cell(enter, 70),
              "<FONT SIZE=2><B>Ev: </B>Input(\"a\")\nTab()</FONT><BR>\n"
              "<FONT SIZE=2><B>Ins: </B>Types<BR>the name</FONT><BR>\n"
              "<FONT SIZE=2><B>Cnd: </B>#Age# &gt; 17</FONT><BR>\n"
              "<FONT SIZE=2><B>Act: </B>Close()</FONT><BR>\n"
              "</TD>");
}

// One call step is set up once, then each loop row only changes its loop mode, count and data set
// before the page is generated again.
TEST_F(TaskPageTest, ACallLinksTheCalledTaskAndShowsItsParametersAndLoop) {
    CTaskKav* sub = project.AddTask("Sub");
    CDataSet* clients = project.AddDataSet("Clients");
    CTaskStep* call = Step("Call");
    call->SetSubTask(sub);
    call->SetStartWindow(project.AddWindow("Dlg"));
    call->SetDelay(3);
    call->GetAttributes().Add(new CAttributeKav("Answer", kTypeBool, "TRUE"));
    const struct {
        int mode;
        const char* count;
        bool dataSet;
        const char* loopLine;
    } loops[] = {
        {1, "3", false, "<FONT SIZE=2><B>Loop: </B>repeat 3 time(s)</FONT><BR>\n"},
        {1, "1", false, ""},
        {1, "#n#", false, ""},
        {8, "1", false, "<FONT SIZE=2><B>Loop: </B>repeat 1 time(s)</FONT><BR>\n"},
        {6, "1", true, "<FONT SIZE=2><B>Loop: </B>for all records of data set 'Clients'</FONT><BR>\n"},
        {2, "1", true, "<FONT SIZE=2><B>Loop: </B>for valid records of data set 'Clients'</FONT><BR>\n"},
        {4, "1", true, "<FONT SIZE=2><B>Loop: </B>for invalid records of data set 'Clients'</FONT><BR>\n"},
        {4, "1", false, ""},
        {0, "5", true, ""},
    };
    // Each row pairs a mode, count and data-set choice with the loop line the page must show, or
    // an empty string where no loop line is expected.
    for (const auto& loop : loops) {
        // Labels a failure with the row's mode and count, since every row checks the same call
        // row.
        SCOPED_TRACE(std::to_string(loop.mode) + " " + loop.count);
        call->SetLoopMode(loop.mode);
        call->SetLoopCount(loop.count);
        call->SetLoopDataSet(loop.dataSet ? clients : nullptr);
        ASSERT_TRUE(Generate());
        // Although the call has a start window and a delay, its 20% cell stays empty; the 70% cell
        // shows the call's attributes as "P:" lines, followed by the loop line.
        EXPECT_EQ(Row(Steps(), "<A href"),
                  "<TR><TD WIDTH=\"10%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P><A href=\"TASK_Sub.htm\">Call</A></FONT></TD>\n"
                  "<TD WIDTH=\"20%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P></FONT></TD>\n"
                  "<TD WIDTH=\"70%\" VALIGN=\"TOP\">\n<FONT SIZE=2><B>P: </B>Answer(Bool) = TRUE</FONT><BR>\n" +
                      std::string(loop.loopLine) + "</TD></TR>\n");
    }
    // The called task has no page of its own; the link names the page it would have.
    EXPECT_FALSE(Exists("TASK_Sub.htm"));
}

// Each test case here hangs off a task named Login, whose name appears in the page names such as
// TC_Login_001.
class TestCasePageTest : public ObjectPagesTest {
protected:
    TestCasePageTest() { login = project.AddTask("Login"); }

    // Builds a step with only a name, an optional window and a delay; every other text is empty.
    CTestStep* AddTestStep(CTestCase& testCase, const std::string& name, CWindowKav* window = nullptr, int delay = 0) {
        return testCase.GetSteps().Add(
            new CTestStep(name, "", "", "", "", "", window, nullptr, delay, 2, "", nullptr, nullptr, nullptr, ""));
    }

    CTaskKav* login;
};

TEST_F(TestCasePageTest, ATestCasePageShowsItsKindAndItsStepsInTheirOwnOrder) {
    CTestCase* testCase = project.AddTestCase(1, kTestCaseGraphCoverage, login);
    AddTestStep(*testCase, "Zero", project.AddWindow("Dlg"), 2);
    CTestStep* second = AddTestStep(*testCase, "Alpha");
    second->SetCommands("a\nb");
    second->GetConditions().Add(new CConditionKav("c", "#x# = 1"));
    second->GetActions().Add(new CActionKav(9, "Close"));
    AddTestStep(*testCase, "Middle");
    ASSERT_TRUE(Generate());

    // The page name and title join the task name to the test case number padded to three digits.
    EXPECT_NE(Page("TC_Login_001.htm").find("<TITLE>Test Case Login_001</TITLE>"), std::string::npos);
    const std::string content = PageContent(Page("TC_Login_001.htm"));
    EXPECT_TRUE(content.starts_with("<H2>Test Case Login_001</H2>\n<IMG SRC=\"TC_Login_001.png\"><BR><BR>\n"
                                    "<B>Type: </B>Graph Coverage (Normal Case)<BR><BR>\n"))
        << content;
    const std::string rows = TableRows(content, "Test Steps");
    // Test case steps keep their insertion order, Zero then Alpha then Middle, unlike task steps,
    // which are sorted by name.
    EXPECT_LT(rows.find("<P>Zero"), rows.find("<P>Alpha"));
    EXPECT_LT(rows.find("<P>Alpha"), rows.find("<P>Middle"));
    EXPECT_EQ(Cell(Row(rows, "Zero"), 20), "<FONT SIZE=2><P><B>S: </B>Dlg<BR><B>D: </B>2</FONT></TD>");
    // Alpha has commands, a condition and an action, yet its 70% cell shows only the "Cmd:" line;
    // without a window or delay its 20% cell is empty.
    EXPECT_EQ(Row(rows, "Alpha"),
              "<TR><TD WIDTH=\"10%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P>Alpha</FONT></TD>\n"
              "<TD WIDTH=\"20%\" VALIGN=\"TOP\">\n<FONT SIZE=2><P></FONT></TD>\n"
              "<TD WIDTH=\"70%\" VALIGN=\"TOP\">\n<FONT SIZE=2><B>Cmd: </B>a<BR>b</FONT><BR>\n</TD>\n</TR>\n");
}

TEST_F(TestCasePageTest, ErrorCasesAndManualTestsGetTheirPages) {
    // The error flag turns the kind's suffix into "(Error Case)".
    project.AddTestCase(1, kTestCaseRandom, login)->SetErrorCase(1);
    project.AddTestCase(2, kTestCaseManual, login);
    ASSERT_TRUE(Generate());
    EXPECT_NE(PageContent(Page("TC_Login_001.htm")).find("<B>Type: </B>Random Test (Error Case)<BR><BR>\n"),
              std::string::npos);
    EXPECT_NE(PageContent(Page("TC_Login_002.htm")).find("<B>Type: </B>Manual Test (Normal Case)<BR><BR>\n"),
              std::string::npos);
    // The manual test case still gets its own page, but the test case hierarchy page does not link
    // to it.
    EXPECT_EQ(Page("KAVRO_TC.htm").find("TC_Login_002.htm"), std::string::npos);
}

// Both pages are written; the hierarchy links each once.
TEST_F(TestCasePageTest, TestCasesOfOneNameKeepAPageEach) {
    // Both windows get a transition named Login_T1 and a transition test case numbered 1, so both
    // test cases are named after the transition and would want the same file.
    for (const char* windowName : {"First", "Second"}) {
        CWindowKav* window = project.AddWindow(windowName);
        CTestCase* testCase =
            project.AddTestCase(1, kTestCaseTransition, nullptr, window, project.AddTransition(window, "Login_T1"));
        AddTestStep(*testCase, std::string("Step in ") + windowName);
    }
    ASSERT_TRUE(Generate());
    EXPECT_NE(Page("TC_Login_T1.htm").find("Step in First"), std::string::npos);
    // The second page, and its picture, take a "_2" suffix instead of overwriting the first.
    EXPECT_NE(Page("TC_Login_T1_2.htm").find("Step in Second"), std::string::npos);
    EXPECT_NE(Page("TC_Login_T1_2.htm").find("<IMG SRC=\"TC_Login_T1_2.png\">"), std::string::npos);
    const std::string hierarchy = Page("KAVRO_TC.htm");
    for (const char* link : {"<A href=\"TC_Login_T1.htm\">", "<A href=\"TC_Login_T1_2.htm\">"}) {
        const size_t first = hierarchy.find(link);
        EXPECT_NE(first, std::string::npos) << link;
        // Searching again from one past the first hit shows that each link appears exactly once.
        EXPECT_EQ(hierarchy.find(link, first + 1), std::string::npos) << link;
    }
}

// A name that cannot stand in a file name (only a folder's may hold any character) is mapped
// alike in the page, its picture and every link to it; nothing lands outside the folder.
TEST_F(ObjectPagesTest, NamesThatCannotBeFileNamesAreMappedInPagesPicturesAndLinks) {
    CTaskKav* called = project.AddTask("../Up", nullptr, kTaskFolder);
    // The model keeps the name as given; only the file names are mapped.
    ASSERT_EQ(called->GetName(), "../Up");
    AddStep(*called, "Start");
    AddStepAfter(*called, "Step", {called->GetStartStep()});
    CTaskKav* caller = project.AddTask("Caller");
    AddStep(*caller, "Start");
    AddStepAfter(*caller, "Call", {caller->GetStartStep()})->SetSubTask(called);
    ASSERT_TRUE(Generate());

    // The slash becomes an underscore, so "../Up" is written as TASK_.._Up inside the target
    // folder.
    EXPECT_TRUE(Exists("TASK_.._Up.htm"));
    EXPECT_TRUE(Exists("TASK_.._Up.png"));
    // Checks that no page named after the tail of the name was written into the folder's parent.
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "Up.htm"));
    EXPECT_NE(Page("TASK_.._Up.htm").find("<IMG SRC=\"TASK_.._Up.png\">"), std::string::npos);
    // The calling task's link uses the same mapped file name as the page itself.
    EXPECT_NE(Page("TASK_Caller.htm").find("<A href=\"TASK_.._Up.htm\">Call</A>"), std::string::npos);
}

// Provides one of each object that has a picture: the dialog Login, the task Flow and its graph
// coverage test case.
class PicturesTest : public ObjectPagesTest {
protected:
    PicturesTest() {
        login = project.AddWindow("Login", nullptr, kWndDialogBox);
        CTaskKav* task = project.AddTask("Flow");
        AddStep(*task, "Start");
        AddStep(*task, "Step");
        project.AddTestCase(1, kTestCaseGraphCoverage, task);
    }

    CWindowKav* login;
};

TEST_F(PicturesTest, EachObjectPageAsksForItsPictureAndShowsIt) {
    ASSERT_TRUE(Generate());
    // The fake picture source records each request as kind, name and file, in the order the pages
    // are written.
    EXPECT_EQ(pictures.requests, (std::vector<std::string>{"window Login WND_Login.png", "task Flow TASK_Flow.png",
                                                           "test case Flow_001 TC_Flow_001.png"}));
    EXPECT_NE(PageContent(Page("WND_Login.htm")).find("<BR><BR>\n<IMG SRC=\"WND_Login.png\"><BR><BR>\n<TABLE"),
              std::string::npos);
    for (const char* picture : {"WND_Login.png", "TASK_Flow.png", "TC_Flow_001.png"}) EXPECT_TRUE(Exists(picture));
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(PicturesTest, APictureTooLargeIsReplacedByALine) {
    pictures.result = PictureResult::TooLarge;
    ASSERT_TRUE(Generate());
    // With TooLarge, a fixed line takes the place of the image, no picture file is left, and this
    // run adds no message.
    EXPECT_NE(PageContent(Page("WND_Login.htm"))
                  .find("<BR><BR>\nScreenshot would have exceeded maximum size.<BR><BR>\n<TABLE"),
              std::string::npos);
    EXPECT_FALSE(Exists("WND_Login.png"));
    EXPECT_TRUE(TestInteraction().messages.empty());
}

TEST_F(PicturesTest, APictureThatCannotBeSavedIsReportedAndThePageGoesOn) {
    pictures.result = PictureResult::Failed;
    ASSERT_TRUE(Generate());
    // One warning per picture: the window, the task and the test case.
    ASSERT_EQ(TestInteraction().messages.size(), 3u);
    EXPECT_EQ(TestInteraction().messages[0].text, "Could not create image 'WND_Login.png'! [W0875]");
    EXPECT_EQ(TestInteraction().messages[0].caption, "Image Conversion Error");
    EXPECT_EQ(TestInteraction().messages[0].icon, MessageIcon::Warning);
    const std::string content = PageContent(Page("WND_Login.htm"));
    EXPECT_EQ(content.find("<IMG"), std::string::npos);
    EXPECT_NE(content.find("<BR><BR>\n<TABLE"), std::string::npos);
    EXPECT_NE(content.find("<CAPTION ALIGN=\"LEFT\"><B>Transitions:</B></CAPTION>"), std::string::npos);
    // The page still closes its HTML, with CRLF line endings, after the image is dropped.
    EXPECT_TRUE(Page("WND_Login.htm").ends_with("</BODY>\r\n</HTML>\r\n"));
}

// A run that left out a picture names each one and why, where a run that left out none is
// announced as successful; a picture that could not be saved was also named at once.
TEST_F(PicturesTest, ARunThatLeavesOutAPictureSaysWhichAndWhyInsteadOfSuccess) {
    const std::string tooLarge = "Screenshot would have exceeded maximum size.";
    struct Case {
        PictureResult result;
        std::vector<std::string> texts;
        const char* caption;
    };
    const Case cases[] = {
        {PictureResult::Saved, {"HTML Generation successful! [I0004]"}, "HTML Export"},
        {PictureResult::TooLarge,
         {"Could not create image 'WND_Login.png'! [W0875]\n" + tooLarge +
          "\nCould not create image 'TASK_Flow.png'! [W0875]\n" + tooLarge +
          "\nCould not create image 'TC_Flow_001.png'! [W0875]\n" + tooLarge},
         "Image Conversion Error"},
        {PictureResult::Failed,
         {"Could not create image 'WND_Login.png'! [W0875]", "Could not create image 'TASK_Flow.png'! [W0875]",
          "Could not create image 'TC_Flow_001.png'! [W0875]",
          "Could not create image 'WND_Login.png'! [W0875]\nCould not create image 'TASK_Flow.png'! [W0875]\n"
          "Could not create image 'TC_Flow_001.png'! [W0875]"},
         "Image Conversion Error"},
    };
    // dialog.Generate, unlike the fixture's Generate, reads the target folder from the
    // application's HTML path, so it is set once before the runs.
    app.SetHtmlPath(folder.Path().string());
    for (const Case& run : cases) {
        SCOPED_TRACE(static_cast<int>(run.result));
        // Messages are cleared before each run, so each run's texts are compared on their own.
        TestInteraction().messages.clear();
        pictures.result = run.result;
        dialog.Generate();
        // A saved run gives only the success message; TooLarge gives one warning listing each file
        // followed by the reason; Failed gives the three immediate warnings plus a summary that
        // lists the files without a reason.
        EXPECT_EQ(TestInteraction().Texts(), run.texts);
        ASSERT_FALSE(TestInteraction().messages.empty());
        EXPECT_EQ(TestInteraction().messages.back().caption, run.caption);
        EXPECT_EQ(TestInteraction().messages.back().icon,
                  run.result == PictureResult::Saved ? MessageIcon::Information : MessageIcon::Warning);
    }
}

TEST_F(PicturesTest, WithoutScreenshotsOrPicturesNoPictureIsAskedFor) {
    // With screenshots off, no picture is requested at all, not just left out of the page.
    dialog.SetIncludeScreenshots(false);
    ASSERT_TRUE(Generate());
    EXPECT_TRUE(pictures.requests.empty());
    EXPECT_EQ(Page("WND_Login.htm").find("<IMG"), std::string::npos);

    // A second dialog with a null third constructor argument and screenshots switched on writes
    // into the same folder; its pages still show no picture, but Logo.png is still written.
    CHTMLDlg withoutPictures(app, window, nullptr);
    withoutPictures.SetTargetFolder(folder.Path().string());
    withoutPictures.SetIncludeScreenshots(true);
    Progress progress;
    ASSERT_TRUE(withoutPictures.GenerateDocumentation(progress));
    EXPECT_EQ(Page("WND_Login.htm").find("<IMG"), std::string::npos);
    EXPECT_TRUE(Exists("Logo.png"));
}

// Pages follow their hierarchies: windows by name, tasks and test cases in list order.
TEST_F(PicturesTest, ObjectPagesAreWrittenAfterTheirHierarchyPage) {
    // Records the name of each item the progress reports, in order.
    struct ItemRecorder : ProgressObserver {
        void OnCurrentItem(const std::string& item) override { items.push_back(item); }
        std::vector<std::string> items;
    } recorder;
    // About is added after Login yet comes first among the window pages, since window pages follow
    // name order.
    project.AddWindow("About");
    Progress progress;
    progress.AddObserver(&recorder);
    ASSERT_TRUE(dialog.GenerateDocumentation(progress));
    EXPECT_EQ(recorder.items, (std::vector<std::string>{"KAVRO_Title.htm", "KAVRO_Project.htm", "KAVRO_Window.htm",
                                               "WND_About.htm", "WND_Login.htm", "KAVRO_Task.htm", "TASK_Flow.htm",
                                               "KAVRO_TC.htm", "TC_Flow_001.htm", "KAVRO_GlobalAtt.htm",
                                               "KAVRO_Req.htm", "KAVRO_Data.htm", "KAVRO_Metacond.htm"}));
}

}  // namespace
