// The window, task and test case hierarchies.
#include <gtest/gtest.h>

#include <algorithm>

#include "DocsFixture.h"
#include "docs/SortedLists.h"
#include "tests/import/SmallStack.h"
#include "tests/support/FlowBuilder.h"
#include "tests/support/TaskChain.h"
#include "tests/support/WindowBuilder.h"

namespace {

using HierarchyPagesTest = DocsTest;

// The table rows of a hierarchy page, one per line.
std::string Rows(const std::string& page) {
    // The page must contain the table's opening line and its "</TABLE>".
    const std::string content = PageContent(page);
    const size_t start = content.find("<TABLE WIDTH=620>\n");
    const size_t end = content.find("</TABLE>");
    // 18 is the length of "<TABLE WIDTH=620>\n", so the result starts at the first row and keeps
    // the "\n" after the last one.
    return content.substr(start + 18, end - start - 18);
}

// Each level indents by an empty cell of two of the row's 40 columns, given their width in
// percent so that browsers do not collapse it.
TEST_F(HierarchyPagesTest, WindowsShowTwentyLevelsWithLinksForThoseWithPagesOfTheirOwn) {
    CWindowKav* parent = project.AddWindow("Level00");
    for (int level = 1; level <= 20; ++level) {
        // The names are padded to two digits ("Level01" up to "Level20"), so sorting by name keeps
        // them in level order.
        parent = project.AddWindow((level < 10 ? "Level0" : "Level") + std::to_string(level), parent, kWndDialogBox);
        parent->SetHasCaption(true);
    }
    ASSERT_TRUE(Generate());
    const std::vector<std::string> lines = PageLines(Page("KAVRO_Window.htm"));
    std::vector<std::string> rows;
    for (const std::string& line : lines)
        if (line.starts_with("<TR>")) rows.push_back(line);
    // Twenty-one windows are chained, but only twenty rows are written: Level20, at depth 20, gets
    // none.
    ASSERT_EQ(rows.size(), 20u);
    // Depth d gets an empty cell of 2·d of the 40 columns at 5·d percent, and the name takes the
    // other 40 − 2·d. The root has no empty cell; Level19 gets 38 columns at 95% and keeps 2.
    EXPECT_EQ(rows[0], "<TR><TD COLSPAN=\"40\"><FONT SIZE=2><A href=\"WND_Level00.htm\">Level00</A></FONT>");
    EXPECT_EQ(rows[1], "<TR><TD COLSPAN=\"2\" WIDTH=\"5%\"><TD COLSPAN=\"38\"><FONT SIZE=2><A href=\"WND_Level01.htm\">Level01</A></FONT>");
    EXPECT_EQ(rows[19],
              "<TR><TD COLSPAN=\"38\" WIDTH=\"95%\"><TD COLSPAN=\"2\"><FONT SIZE=2><A href=\"WND_Level19.htm\">Level19</A></FONT>");
}

TEST_F(HierarchyPagesTest, ControlsAreListedWithoutLinkAndChildrenSortedByName) {
    CWindowKav* main = project.AddWindow("Main");
    CWindowKav* login = project.AddWindow("Login", main, kWndDialogBox);
    login->SetHasCaption(true);
    project.AddWindow("name", login, kWndInputField);
    project.AddWindow("Cancel", login, kWndPushButton);
    project.AddWindow("About", nullptr, kWndDialogBox);
    ASSERT_TRUE(Generate());
    // About comes before Main at the top, and Cancel before name under Login. The input field and
    // the push button appear as plain text, without a link.
    EXPECT_EQ(Rows(Page("KAVRO_Window.htm")),
              "<TR><TD COLSPAN=\"40\"><FONT SIZE=2><A href=\"WND_About.htm\">About</A></FONT>\n"
              "<TR><TD COLSPAN=\"40\"><FONT SIZE=2><A href=\"WND_Main.htm\">Main</A></FONT>\n"
              "<TR><TD COLSPAN=\"2\" WIDTH=\"5%\"><TD COLSPAN=\"38\"><FONT SIZE=2><A href=\"WND_Login.htm\">Login</A></FONT>\n"
              "<TR><TD COLSPAN=\"4\" WIDTH=\"10%\"><TD COLSPAN=\"36\"><FONT SIZE=2>Cancel</FONT>\n"
              "<TR><TD COLSPAN=\"4\" WIDTH=\"10%\"><TD COLSPAN=\"36\"><FONT SIZE=2>name</FONT>\n");
}

// A captured program's controls may nest deeper than the stack, with no caption to end a page.
TEST_F(HierarchyPagesTest, ControlsNestedDeeperThanTheStackAreListedOnTheirWindowsPage) {
    CWindowKav* dialog = project.AddWindow("Dialog", nullptr, kWndDialogBox);
    dialog->SetHasCaption(true);
    const WindowChain chain = AddWindowChain(project, dialog);
    chain.deepest->SetHasCaption(true);
    project.AddWindow("Below", chain.deepest, kWndPushButton);
    std::vector<CWindowKav*> controls;
    // The collection runs on a small stack, so it is checked not to need a stack deeper than the
    // limited one.
    RunOnSmallStack([&] { controls = CollectWindowControls(*dialog); });
    // The dialog and every level above the deepest, which has a page of its own.
    ASSERT_EQ(controls.size(), static_cast<size_t>(kDeepHierarchyLevels));
    // The deepest window has a caption, which ends its own page. It is left out, along with the
    // button under it, while its parent is listed once.
    EXPECT_EQ(std::count(controls.begin(), controls.end(), chain.deepest->GetParent()), 1);
    EXPECT_EQ(std::count(controls.begin(), controls.end(), chain.deepest), 0);
}

TEST_F(HierarchyPagesTest, TasksWithStepsBesidesTheStartStepAreLinked) {
    CTaskKav* root = project.AddTask("Root", nullptr, kTaskFolder);
    app.SetRootTask(root);
    CTaskKav* login = project.AddTask("Login", root);
    AddStep(*login, "Start");
    AddStepAfter(*login, "Type name", {login->GetStartStep()});
    CTaskKav* empty = project.AddTask("Empty", root);
    AddStep(*empty, "Start");
    project.AddTask("Check", login, kTaskBuildingBlock);
    ASSERT_TRUE(Generate());
    // Only Login has a step after its start step, so it alone is linked. Root is a folder, Empty
    // has only its start step and the building block Check has no steps, so none of them gets a
    // link. Empty sorts before Login.
    EXPECT_EQ(Rows(Page("KAVRO_Task.htm")),
              "<TR><TD COLSPAN=\"40\"><FONT SIZE=2>Root</FONT>\n"
              "<TR><TD COLSPAN=\"2\" WIDTH=\"5%\"><TD COLSPAN=\"38\"><FONT SIZE=2>Empty</FONT>\n"
              "<TR><TD COLSPAN=\"2\" WIDTH=\"5%\"><TD COLSPAN=\"38\"><FONT SIZE=2><A href=\"TASK_Login.htm\">Login</A></FONT>\n"
              "<TR><TD COLSPAN=\"4\" WIDTH=\"10%\"><TD COLSPAN=\"36\"><FONT SIZE=2>Check</FONT>\n");
}

TEST_F(HierarchyPagesTest, TestCasesAreGroupedByKindWithARowForEachTaskPrefix) {
    CTaskKav* login = project.AddTask("Login");
    CWindowKav* dialogWindow = project.AddWindow("Dlg");
    project.AddTestCase(2, kTestCaseGraphCoverage, login);
    project.AddTestCase(4, kTestCaseRandom, login);
    project.AddTestCase(1, kTestCaseGraphCoverage, login);
    project.AddTestCase(1, kTestCaseGraphCoverage, nullptr, dialogWindow, project.AddTransition(dialogWindow, "a"));
    project.AddTestCase(1, kTestCaseTransition, nullptr, dialogWindow, project.AddTransition(dialogWindow, "Dlg_T1"));
    project.AddTestCase(3, kTestCaseDataCoverage, login);
    project.AddTestCase(1, kTestCaseManual, project.AddTask("Manual"));
    ASSERT_TRUE(Generate());
    // The groups come in the order Graph Coverage, Data Coverage, Transition Test, Random Test,
    // each ending in "<BR><BR>". The manual test case has no group at all. The number given
    // becomes a three-digit suffix, so 2 gives Login_002. Cases of one task sit one level below a
    // row for that task, while the case named a is listed at that level with no row above it.
    EXPECT_EQ(Rows(Page("KAVRO_TC.htm")),
              "<TR><TD COLSPAN=\"40\"><FONT SIZE=2><B>Graph Coverage</B></FONT>\n"
              "<TR><TD COLSPAN=\"4\" WIDTH=\"10%\"><TD COLSPAN=\"36\"><FONT SIZE=2><A href=\"TC_a.htm\">a</A></FONT>\n"
              "<TR><TD COLSPAN=\"2\" WIDTH=\"5%\"><TD COLSPAN=\"38\"><FONT SIZE=2>Login</FONT>\n"
              "<TR><TD COLSPAN=\"4\" WIDTH=\"10%\"><TD COLSPAN=\"36\"><FONT SIZE=2><A href=\"TC_Login_001.htm\">Login_001</A></FONT>\n"
              "<TR><TD COLSPAN=\"4\" WIDTH=\"10%\"><TD COLSPAN=\"36\"><FONT SIZE=2><A href=\"TC_Login_002.htm\">Login_002</A></FONT>\n"
              "<BR><BR>\n"
              "<TR><TD COLSPAN=\"40\"><FONT SIZE=2><B>Data Coverage</B></FONT>\n"
              "<TR><TD COLSPAN=\"2\" WIDTH=\"5%\"><TD COLSPAN=\"38\"><FONT SIZE=2>Login</FONT>\n"
              "<TR><TD COLSPAN=\"4\" WIDTH=\"10%\"><TD COLSPAN=\"36\"><FONT SIZE=2><A href=\"TC_Login_003.htm\">Login_003</A></FONT>\n"
              "<BR><BR>\n"
              "<TR><TD COLSPAN=\"40\"><FONT SIZE=2><B>Transition Test</B></FONT>\n"
              "<TR><TD COLSPAN=\"2\" WIDTH=\"5%\"><TD COLSPAN=\"38\"><FONT SIZE=2>Dlg</FONT>\n"
              "<TR><TD COLSPAN=\"4\" WIDTH=\"10%\"><TD COLSPAN=\"36\"><FONT SIZE=2><A href=\"TC_Dlg_T1.htm\">Dlg_T1</A></FONT>\n"
              "<BR><BR>\n"
              "<TR><TD COLSPAN=\"40\"><FONT SIZE=2><B>Random Test</B></FONT>\n"
              "<TR><TD COLSPAN=\"2\" WIDTH=\"5%\"><TD COLSPAN=\"38\"><FONT SIZE=2>Login</FONT>\n"
              "<TR><TD COLSPAN=\"4\" WIDTH=\"10%\"><TD COLSPAN=\"36\"><FONT SIZE=2><A href=\"TC_Login_004.htm\">Login_004</A></FONT>\n"
              "<BR><BR>\n");
}

// Files are named without regard to case, as on the systems the pages are read on: a later
// object of a name taken gets a number, so no page is written over another.
TEST_F(HierarchyPagesTest, TestCasesOfOneNameLinkPagesOfTheirOwn) {
    CWindowKav* dialogWindow = project.AddWindow("Login");
    for (const char* name : {"Login_T1", "login_t1", "Login_T1_2"})
        project.AddTestCase(1, kTestCaseTransition, nullptr, dialogWindow, project.AddTransition(dialogWindow, name));
    // Names are compared without regard to case. "login_t1" clashes with "Login_T1" and becomes
    // login_t1_2. "Login_T1_2" then clashes with that and becomes Login_T1_2_2. Each link keeps
    // the object's own name as its text.
    ASSERT_TRUE(Generate());
    const std::string rows = Rows(Page("KAVRO_TC.htm"));
    EXPECT_NE(rows.find("<A href=\"TC_Login_T1.htm\">Login_T1</A>"), std::string::npos) << rows;
    EXPECT_NE(rows.find("<A href=\"TC_login_t1_2.htm\">login_t1</A>"), std::string::npos) << rows;
    EXPECT_NE(rows.find("<A href=\"TC_Login_T1_2_2.htm\">Login_T1_2</A>"), std::string::npos) << rows;
}

TEST_F(HierarchyPagesTest, EmptyHierarchiesHaveTheirTableAndNoRow) {
    ASSERT_TRUE(Generate());
    // With nothing in the project, each of the three pages still has its table, but there are no
    // rows in it.
    for (const char* page : {"KAVRO_Window.htm", "KAVRO_Task.htm", "KAVRO_TC.htm"}) EXPECT_EQ(Rows(Page(page)), "") << page;
    // The whole content is only the heading followed by an empty table.
    EXPECT_EQ(PageContent(Page("KAVRO_TC.htm")), "<H1>Test Case Hierarchy</H1>\n<TABLE WIDTH=620>\n</TABLE><BR>\n");
}

TEST_F(HierarchyPagesTest, NamesThatAreNoFileNamesAreLinkedAsTheirFilesAreNamed) {
    CTaskKav* root = project.AddTask("All tasks", nullptr, kTaskFolder);
    app.SetRootTask(root);
    AddStep(*root, "Start");
    // The second step makes the root task linked even though it is a folder. It is renamed only
    // after its steps are added.
    AddStep(*root, "Step");
    root->SetName("A/B & C");
    ASSERT_TRUE(Generate());
    // In the file name "/" becomes "_", and in the link a space is written as %20 and "&" as %26.
    // The visible name escapes "&" as &amp;.
    EXPECT_EQ(Rows(Page("KAVRO_Task.htm")),
              "<TR><TD COLSPAN=\"40\"><FONT SIZE=2><A href=\"TASK_A_B%20%26%20C.htm\">A/B &amp; C</A></FONT>\n");
}

}  // namespace
