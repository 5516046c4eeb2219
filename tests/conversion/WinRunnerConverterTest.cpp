// The WinRunner converter: the test suite's folders, GUI maps and scripts as a conversion writes
// them, and what it reports.
#include <gtest/gtest.h>

#include <fstream>

#include "ConversionFixture.h"
#include "SilkTestWindows.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/winrunner/WinRunner.h"
#include "model/TaskKav.h"
#include "model/TestScript.h"
#include "model/Win32Styles.h"
#include "model/WindowList.h"
#include "platform/CommandLineSettings.h"
#include "platform/Progress.h"

namespace {

// The frame of the header block at the top of every generated script, "##" followed by 68
// asterisks.
const std::string kBanner = "##" + std::string(68, '*') + "\r\n";
// Each function header in the library is framed by "##" followed by 68 dashes.
const std::string kSeparator = "##" + std::string(68, '-') + "\r\n";
// The exact content expected in both db/crvx.asc and db/tm.asc of every test the conversion
// writes.
const std::string kTestDatabase =
    "G track \"000000\" 0\r\nG sync \"000000\" 0\r\nG tlist \"000000\" 0\r\nG tests \"000000\" 0\r\n"
    "G x_product_name \"WinRunner\" 0\r\nG x_product_versn \"WR10\" 0\r\n";
// The time the fixed clock reports, which scripts and the library header write as their creation
// date.
const std::string kNow = "Fri May 17 09:30:00 2024";

class WinRunnerConverterTest : public ConversionTest {
protected:
    void SetUp() override {
        ConversionTest::SetUp();
        // Fixing the clock makes the creation dates equal kNow, so whole scripts can be compared
        // byte for byte.
        InstallFixedClock();
        // Main is the start window and holds the input field Find. Login is a second captioned
        // top-level window with the button OK, the radio button Red and the child Pane holding the
        // button Deep. These window names are what the expected scripts and maps quote.
        main_ = AddCaptionedWindow("Main", nullptr, kWndMain);
        app.SetStartWindow(main_);
        find_ = project.AddWindow("Find", main_, kWndInputField);
        login_ = AddCaptionedWindow("Login");
        ok_ = project.AddWindow("OK", login_, kWndPushButton);
        ok_->SetCaption("OK");
        CWindowKav* pane = project.AddWindow("Pane", login_, kWndChild);
        deep_ = project.AddWindow("Deep", pane, kWndPushButton);
        red_ = project.AddWindow("Red", login_, kWndRadioButton);
        task_ = project.AddTask("SignIn", root_);
        // The timeout becomes the second argument of every set_window call in the expected
        // scripts, as in set_window("Login", 10).
        app.SetTimeout(10);
    }

    // Only windows without a parent are passed to the tag generator. The GUI maps are then written
    // from these tags, which is why one test can edit a tag after this call and see it in the map.
    void GenerateTags() {
        for (CWindowKav* window : app.GetWindowList().Snapshot())
            if (!window->GetParent()) GenerateWinRunnerTags(*window, 0);
    }

    CTestStep* AddEventStep(CTestCase* testCase, const std::string& name, CWindowKav* window, const std::string& event,
                            int delay = 0) {
        CTestStep* step = AddStep(testCase, name, window);
        step->SetEvent(event);
        // A delay of 2500 appears in the scripts as wait(2, 500) or as a set_window timeout of
        // 2.500, so the value is split into seconds and thousandths.
        step->SetDelay(delay);
        return step;
    }

    // A task's package folder is named "TP_" plus the task name. Its library script lies in
    // Func_Lib and its main script in "<package>_Main".
    std::filesystem::path Package() const { return ProjectFolder() / "Test_Suite" / "TP_SignIn"; }
    std::string Library() const { return ReadBytes(Package() / "Func_Lib" / "script"); }
    std::string PackageMain() const { return ReadBytes(Package() / "TP_SignIn_Main" / "script"); }

    // The statements of the test case's function in the library.
    static std::string FunctionBody(const std::string& library, const std::string& name) {
        // The header ends in a space after the opening brace, so the returned statements begin
        // just after it. For example, the body of SignIn_001 starts with "\t## Type:".
        const std::string begin = "public function " + name + " ()\r\n{\r\n ";
        const size_t start = library.find(begin);
        if (start == std::string::npos) return "no function " + name;
        // Everything up to the common closing "\treturn (rc);" counts as the body. The start of a
        // later function is not the boundary.
        const size_t end = library.find("\treturn (rc);", start);
        return library.substr(start + begin.size(), end - start - begin.size());
    }

    CWindowKav* main_ = nullptr;
    CWindowKav* find_ = nullptr;
    CWindowKav* login_ = nullptr;
    CWindowKav* ok_ = nullptr;
    CWindowKav* deep_ = nullptr;
    CWindowKav* red_ = nullptr;
    CTaskKav* task_ = nullptr;
};

TEST_F(WinRunnerConverterTest, TheSuiteHoldsGuiMapsPackagesAndItsMainTest) {
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    GenerateTags();
    ConvertInBatch(kFormatWinRunner);
    // A successful conversion shows no messages at all.
    ASSERT_EQ(TestInteraction().Texts(), std::vector<std::string>{});

    // Only Login and Main get a map here because they are the top-level windows. Find, OK and the
    // rest appear inside those maps.
    std::vector<std::string> expected = {"Gui_Maps/Gui_Maps_All.txt", "Gui_Maps/Login.gui", "Gui_Maps/Main.gui"};
    for (const std::string test : {"Main", "Test_Suite/TP_SignIn/Func_Lib", "Test_Suite/TP_SignIn/TP_SignIn_Main"}) {
        // Each of the suite's main test, the library and the package's main test is a WinRunner
        // test folder. Each folder holds two db files and a script, plus an exp folder that stays
        // empty.
        for (const char* file : {"db/crvx.asc", "db/tm.asc", "script"}) expected.push_back(test + "/" + file);
        EXPECT_EQ(ReadBytes(ProjectFolder() / test / "db" / "crvx.asc"), kTestDatabase) << test;
        EXPECT_EQ(ReadBytes(ProjectFolder() / test / "db" / "tm.asc"), kTestDatabase) << test;
        EXPECT_TRUE(std::filesystem::is_directory(ProjectFolder() / test / "exp")) << test;
    }
    // Only the library folder gets a header file, with test type "CM".
    expected.push_back("Test_Suite/TP_SignIn/Func_Lib/header");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesBelow(ProjectFolder()), expected);
    EXPECT_EQ(ReadBytes(Package() / "Func_Lib" / "header"),
              "#! asci, 100 , 100 , Test Header , " + kNow + "\r\nTDDB_ID = 0\r\nTYPE = \"CM\"\r\n");

    // The list of maps is built from the top-level windows in the order the window list holds
    // them, so the test does not fix that order itself.
    std::string list = "#// All Included GUI-Map Files created for Demo\r\n#";
    for (const CWindowKav* window : app.GetWindowList().Snapshot())
        if (!window->GetParent()) list += window->GetName() + ".gui\r\n";
    EXPECT_EQ(ReadBytes(ProjectFolder() / "Gui_Maps" / "Gui_Maps_All.txt"), list);
    // Find, the window below Main, is listed under Main with one more tab of indentation and class
    // edit.
    EXPECT_EQ(ReadBytes(ProjectFolder() / "Gui_Maps" / "Main.gui"),
              "\"Main\":\r\n\t{class: window}\r\n\r\n\t\"Main\".\"Find\":\r\n\t{class: edit}\r\n\r\n \r\n");

    const std::string suite = ReadBytes(ProjectFolder() / "Main" / "script");
    // The suite's main script lists every package's main test in tp_arr and calls each in a loop
    // with eval. It keeps the first failing result in mem_rc and returns that at the end.
    EXPECT_EQ(suite, kBanner + "## Project:\t\tDemo\r\n## Testpackage:\tTest_Suite\t\t Scriptname:\tMain\r\n" +
                         kBanner + "## Creation date:\t" + kNow + "\r\n## \r\n" + kBanner + "\r\n\r\n" +
                         " ## Paths of all generated test packages\r\n"
                         " tp_arr[1] = \"" +
                         Package().string() +
                         "/TP_SignIn_Main\";\r\n"
                         " tpAmount = 1;\t\t\r\n\r\n"
                         " m_report(\"Test-Suite-Main: START \",0, \"***** Testrun S T A R T *****\");\r\n"
                         " loopInd = 1;\r\n"
                         " mem_rc = E_OK;  ## 1 if at least one test case has failed\r\n\r\n"
                         " while ( loopInd <= tpAmount )\r\n"
                         " {\r\n"
                         "\t eval(\"tp_rc = call \\\"\"&tp_arr[loopInd]&\"\\\" ();\");\r\n"
                         "\t if (mem_rc == E_OK) mem_rc = tp_rc;\r\n"
                         "\t loopInd++;\r\n"
                         " }\r\n"
                         " m_report(\"Test_Suite-Main\", mem_rc, \"***** Testrun F I N I S H E D *****\");\t\r\n\r\n"
                         " treturn( mem_rc );\t\t\t\t\t\t\t\r\n"
                         "##********** End of Test_Suite-Main *********\r\n");
    // The outside reader latin1_crlf.py checks every file below the project folder.
    ExpectOutsideReaderAccepts("latin1_crlf.py", ProjectFolder());
}

// Each top-level or captioned window has a map with an entry for every window below it that
// has no title bar of its own; windows that WinRunner finds through others have none.
TEST_F(WinRunnerConverterTest, AGuiMapListsTheWindowsBelowItsWindow) {
    // The drop-down combo box gets both a list and an edit entry, while the drop-down list box
    // gets only a list. Within Menu, only the captioned item File gets an entry, placed at Login's
    // level, and the separator Line gets none. The image becomes static_text, and the HTML_AREA
    // link and the captioned Sub have no entry in Login's map.
    CWindowKav* country =
        AddSpecWindow(project, "Country", login_, {.type = kWndComboBox, .style = win32::CBS_DROPDOWN});
    AddSpecWindow(project, "Region", login_, {.type = kWndComboBox, .style = win32::CBS_DROPDOWNLIST});
    CWindowKav* menu = AddSpecWindow(project, "Menu", login_, {.type = kWndMenu});
    CWindowKav* file = AddSpecWindow(project, "File", menu, {.type = kWndMenuItem, .caption = "File"});
    AddSpecWindow(project, "Line", file, {.type = kWndMenuItem, .style = win32::MF_SEPARATOR});
    CWindowKav* map = AddSpecWindow(project, "Map", login_, {.type = kWndImage});
    AddSpecWindow(project, "Area", map, {.type = kWndLink, .className = "HTML_AREA"});
    AddCaptionedWindow("Sub", login_);
    GenerateTags();
    // A tag edited with line feeds alone is written with the file's line ends.
    country->SetTag("{class: list}\n{class: edit, parent: \"Country_list\"}");
    ConvertInBatch(kFormatWinRunner);

    EXPECT_EQ(ReadBytes(ProjectFolder() / "Gui_Maps" / "Login.gui"),
              "\"Login\":\r\n\t{class: window}\r\n\r\n"
              "\t\"Login\".\"OK\":\r\n\t{class: push_button, label: \"!OK\"}\r\n\r\n"
              "\t\"Login\".\"Pane\":\r\n\t{class: object}\r\n\r\n"
              "\t\t\"Login\".\"Deep\":\r\n\t\t{class: push_button}\r\n\r\n"
              "\t\"Login\".\"Red\":\r\n\t{class: radio_button}\r\n\r\n"
              "\t\"Login\".\"Country_list\":\r\n\t{class: list}\r\n\r\n"
              "\t\"Login\".\"Country_edit\":\r\n\t{class: edit, parent: \"Country_list\"}\r\n\r\n"
              "\t\"Login\".\"Region_list\":\r\n\t{class: list}\r\n\r\n"
              "\t\"Login\".\"File\":\r\n\t{class: menu_item, label: \"!File\"}\r\n\r\n"
              "\t\"Login\".\"Map\":\r\n\t{class: static_text}\r\n\r\n"
              " \r\n");
    // The captioned child window Sub gets a map of its own, with only its window entry.
    EXPECT_EQ(ReadBytes(ProjectFolder() / "Gui_Maps" / "Sub.gui"), "\"Sub\":\r\n\t{class: window}\r\n\r\n \r\n");
}

TEST_F(WinRunnerConverterTest, EachTestCaseIsAFunctionThatSwitchesWindowsAndWaits) {
    CTestCase* first = AddTaskTestCase(task_, 1, 0);
    first->SetErrorCase(1);
    // The step of 2500 both leaves Login and waits. What follows shows either a wait before the
    // switch or the delay folded into the switch's timeout.
    AddEventStep(first, "Press", ok_, "Click", 2500);
    AddEventStep(first, "Search", find_, "Input(\"x\")");
    // The code step lies in Main, which the step before already switched to, so no set_window
    // comes before the user's code.
    CTestStep* code = AddStep(first, "Own code", main_);
    // "<enter>" in user code is written as "<kReturn>". The comment's line break becomes a space
    // and is appended to the last command line.
    code->SetCommands("Foo();\r\nBar(\"<enter>\");");
    code->SetComment("Check\r\nit");
    // A step without a window writes nothing into the function.
    AddStep(first, "Nothing");
    AddEventStep(first, "Deep", deep_, "Click(R)", 1500);
    AddTaskTestCase(task_, 2, 0);
    AddEventStep(AddTaskTestCase(task_, 3, 0), "Press", ok_, "Click");
    app.SetWinRunnerVariables("");
    app.SetExeDir("C:\\App");

    // With optimizeWait off, the delay is a wait followed by a set_window with the usual timeout.
    // With it on, the wait is dropped and the delay becomes the timeout of set_window.
    const struct {
        int optimizeWait;
        std::string switchToMain;
    } cases[] = {
        {0, "\twait(2, 500);\r\n\r\n\tset_window(\"Main\", 10);\r\n"},
        {1, "\r\n\tset_window(\"Main\", 2.500);\r\n"},
    };
    for (const auto& [optimizeWait, switchToMain] : cases) {
        app.SetOptimizeWait(optimizeWait);
        // Each batch run rewrites the library, so Library reads the result of the current option.
        ConvertInBatch(kFormatWinRunner);
        const std::string library = Library();
        EXPECT_EQ(FunctionBody(library, "SignIn_001"),
                  "\t## Type: Graph Coverage (Error Case)\r\n"
                  "\tauto rc = E_OK, help = 0;\r\n"
                  "\r\n\tset_window(\"Login\", 10);\r\n"
                  "\tbutton_press(\"OK\");\r\n" +
                      switchToMain +
                      "\tedit_set(\"Find\", \"x\");\r\n"
                      "\t# User-defined code\r\n\tFoo();\r\n\tBar(\"<kReturn>\");  # Check it\r\n"
                      "\r\n\tset_window(\"Login\", 10);\r\n"
                      "\tobj_mouse_click(\"Deep\", 1, 1, RIGHT);\r\n"
                      "\twait(1, 500);\r\n")
            << optimizeWait;
    }

    const std::string library = Library();
    // The library opens with tp_all, which fills tc_arr with the names of the functions in test
    // case order and returns their count, here 3.
    EXPECT_TRUE(
        library.starts_with(kBanner + "## Project:\t\tDemo\r\n## Testpackage:\tTP_SignIn\t\t Scriptname:\tMain\r\n" +
                            kBanner + "## Creation date:\t" + kNow + "\r\n## \r\n" + kBanner + "\r\n" + kSeparator +
                            "## \r\n## Function : tp_all (out tc_arr[]);   \r\n## \r\n" + kSeparator +
                            "public function tp_all (out tc_arr[])\r\n{\r\n \ttc_arr[1]\t= \"SignIn_001\";\r\n"
                            "\ttc_arr[2]\t= \"SignIn_002\";\r\n\ttc_arr[3]\t= \"SignIn_003\";\r\n\r\n"
                            "\treturn ( 3 );\t\t\r\n}" +
                            std::string(14, '\t') + "\r\n"))
        << library;
    // A test case without steps still gets a function that only declares rc and returns it.
    EXPECT_NE(library.find("public function SignIn_002 ()\r\n{\r\n \t## Type: Graph Coverage (Normal Case)\r\n"
                           "\tauto rc = E_OK, help = 0;\r\n\treturn (rc);\r\n}\r\n"
                           "#### * * * * * * * * * * * * *   End of function SignIn_002 \r\n\r\n"),
              std::string::npos);
    // The library ends with the functions that load and unload the maps, Login before Main. Each
    // path climbs two folders to Gui_Maps and has its backslashes doubled inside the string.
    EXPECT_TRUE(library.ends_with(
        "public function tc_gui_load ()\r\n{\r\n \tGUI_load(\"..\\\\..\\\\Gui_Maps\\\\Login.gui\");\r\n"
        "\tGUI_load(\"..\\\\..\\\\Gui_Maps\\\\Main.gui\");\r\n\treturn ( 0 );\r\n}\r\n"
        "#### * * * * * * * * * * * * *   End of function tc_gui_load\r\n\r\n" +
        kSeparator + "## \r\n## Function : tc_gui_unload ();   \r\n## \r\n" + kSeparator +
        "public function tc_gui_unload ()\r\n{\r\n \tGUI_unload(\"..\\\\..\\\\Gui_Maps\\\\Login.gui\");\r\n"
        "\tGUI_unload(\"..\\\\..\\\\Gui_Maps\\\\Main.gui\");\r\n\treturn ( 0 );\r\n}\r\n"
        "#### * * * * * * * * * * * * *   End of function tc_gui_unload\r\n\r\n"
        "#### * * * * * * * * * * * * *   End of function_Lib \r\n\r\n"))
        << library;

    const std::string main = PackageMain();
    EXPECT_NE(main.find("## Testpackage:\tTP_SignIn\t\t Scriptname:\tTP_SignIn_Main\r\n"), std::string::npos);
    // The executable folder set with SetExeDir is written as work_dir, with each backslash
    // doubled.
    EXPECT_NE(main.find("  ## Path to the application\xB4s executable\r\n  work_dir \t= \"C:\\\\App\";\r\n"
                        "  aut_name \t= \"\";\r\n  aut_param \t= \"\";\r\n"),
              std::string::npos)
        << main;
    // The start window's name is what aut_launch waits for and what m_cleanup is given.
    EXPECT_NE(main.find("  exp_Wnd_name \t= \"Main\";\r\n"), std::string::npos);
    EXPECT_NE(main.find("\t aut_rc = aut_launch(work_dir, aut_name, aut_param, exp_Wnd_name);\r\n"), std::string::npos);
    EXPECT_NE(main.find("\t\t m_cleanup(tc_rc, exp_Wnd_name);\r\n"), std::string::npos);
    EXPECT_TRUE(main.ends_with(
        " treturn(mem_rc);\r\n#### * * * * * * * * * * * * *   End of TP_SignIn-TP_SignIn_Main \r\n\r\n"));
    ExpectOutsideReaderAccepts("latin1_crlf.py", ProjectFolder());
}

// A web test starts the browser at the start page and needs no start window; any other test
// starts the application in its start window.
TEST_F(WinRunnerConverterTest, ThePackageStartsTheApplicationOrTheBrowser) {
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    const struct {
        int webTest;
        int guiId;
        bool startWindow;
        // A line ending in "]" is the expected text of the only message shown. Any other line must
        // appear somewhere in the package's main script.
        std::vector<std::string> lines;  // in the package's main script, or the messages shown
    } cases[] = {
        {1,
         999,
         false,
         {"  ## URL of Start Page\r\n  start_page \t= \"http:\\\\\\\\shop\";\r\n\r\n",
          "\t aut_rc = web_browser_invoke(DEFAULT_BROWSER, start_page); ## Call the default browser (can be changed in "
          "kavrolib::m_init)\r\n",
          "\t\t m_cleanup(tc_rc, \"Browser Main Window\");\r\n"}},
        {0, 996, true, {"\t\t m_cleanup_java(tc_rc, exp_Wnd_name);\r\n"}},
        {0, 999, false, {"Please Specify a valid Start Window in the Application Editor! [W0494]"}},
    };
    for (const auto& [webTest, guiId, startWindow, lines] : cases) {
        app.SetWebTest(webTest);
        app.SetGuiId(guiId);
        app.SetExePath("http:\\\\shop");
        // Clearing the messages and the project folder keeps an earlier run's script and message
        // from satisfying this case.
        app.SetStartWindow(startWindow ? main_ : nullptr);
        TestInteraction().messages.clear();
        std::filesystem::remove_all(ProjectFolder());
        ConvertInBatch(kFormatWinRunner);
        // The third case writes no main script, so an empty text stands in for it and only the
        // message is compared.
        const bool written = std::filesystem::exists(Package() / "TP_SignIn_Main" / "script");
        const std::string main = written ? PackageMain() : "";
        for (const std::string& line : lines) {
            // The web case doubles each backslash of the start page inside its string. GUI ID 996
            // calls m_cleanup_java in place of m_cleanup.
            if (line.ends_with("]")) EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{line});
            else EXPECT_NE(main.find(line), std::string::npos) << line << "\n" << main;
        }
    }
}

TEST_F(WinRunnerConverterTest, AStepThatCannotBeTranslatedEndsTheLibraryAndStopsTheRun) {
    const struct {
        CWindowKav* window;
        std::string message;
        std::string lastLines;
    } cases[] = {
        {red_,
         "Error in Task 'SignIn' / Step 'Broken':\nThe type of window Red is not supported by the test tool! [W0283] "
         "[W1121]",
         "\t##[ 9] // ERROR: Couldn't translate Click\r\n"},
        {nullptr, "Specification Error: Window Bare is a top-level window but has no titlebar! [W0557]", ""},
    };
    for (const auto& [window, message, lastLines] : cases) {
        // Deleting every test case lets each case build its own two test cases from scratch.
        app.GetTestCases().DeleteAll();
        std::filesystem::remove_all(ProjectFolder());
        TestInteraction().messages.clear();
        CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
        AddEventStep(testCase, "Press", ok_, "Click");
        // With nullptr, a new top-level main window without caption is used. It fails with a
        // specification error and writes no error line into the library.
        AddEventStep(testCase, "Broken", window ? window : project.AddWindow("Bare", nullptr, kWndMain), "Click");
        AddEventStep(AddTaskTestCase(task_, 2, 0), "Never", ok_, "Click");
        ConvertInBatch(kFormatWinRunner);

        EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{message});
        const std::string library = Library();
        EXPECT_TRUE(
            library.ends_with("\r\n\tbutton_press(\"OK\");\r\n" + lastLines + ">ERROR in conversion\r\n" + kBanner))
            << library;
        // The test case after the failing one is never written, and neither the package's main
        // test nor the suite's main test is created.
        EXPECT_EQ(library.find("SignIn_002 ()"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(Package() / "TP_SignIn_Main"));
        EXPECT_FALSE(std::filesystem::exists(ProjectFolder() / "Main"));
    }
}

// The suite runs the main test of every WinRunner package the project records whose script is
// still there, as a path inside a string inside a string.
TEST_F(WinRunnerConverterTest, TheSuiteRunsThePackagesOfEarlierRunsWhoseScriptsRemain) {
    // The earlier script is a real file, so the suite lists its package. "Gone" names a script
    // that does not exist and is left out, as is the SilkTest entry.
    const std::filesystem::path earlier = folder_ / "C:\\T\\TP_Old\\TP_Old_Main\\script";
    std::ofstream(earlier) << "script";
    const struct {
        std::string name;
        int format;
        std::filesystem::path path;
    } recorded[] = {
        {"Old", kFormatWinRunner, earlier},
        {"Gone", kFormatWinRunner, folder_ / "gone" / "script"},
        {"Silk", kFormatSilkTest, earlier},
    };
    for (const auto& [name, format, path] : recorded) {
        auto* script = new CTestScript;
        script->SetName(name);
        script->SetFormat(format);
        script->SetPath(path.string());
        app.GetTestScripts().Add(script);
    }
    // The task's test case is tied to Login, and converting that window's test cases writes a
    // package named TP_Login.
    project.AddTestCase(1, kTestCaseGraphCoverage, project.AddTask("OnLogin", root_), login_);
    app.SetOutputFormat(kFormatWinRunner);
    CTestcaseConverterDlg dialog;
    ASSERT_EQ(dialog.ConvertTestCases(login_, nullptr, false), 1)
        << ::testing::PrintToString(TestInteraction().Texts());

    const std::string suite = ReadBytes(ProjectFolder() / "Main" / "script");
    // The recorded script path loses its last part "script". Each backslash is written four times,
    // doubled once for each of the two nested strings. The new package's main test follows as the
    // second entry.
    EXPECT_NE(suite.find(" ## Paths of all generated test packages\r\n"
                         " tp_arr[1] = \"" +
                         folder_.string() +
                         "/C:\\\\\\\\T\\\\\\\\TP_Old\\\\\\\\TP_Old_Main\";\r\n"
                         " tp_arr[2] = \"" +
                         (ProjectFolder() / "Test_Suite" / "TP_Login").string() +
                         "/TP_Login_Main\";\r\n"
                         " tpAmount = 2;\t\t\r\n"),
              std::string::npos)
        << suite;
}

// A file or folder where the converter needs the other ends the run with the message of that
// place.
TEST_F(WinRunnerConverterTest, AnOccupiedPlaceStopsTheRun) {
    const struct {
        const char* path;
        bool folder;
        std::vector<std::string> messages;
    } cases[] = {
        {"Gui_Maps", false, {"Cannot change into directory Gui_Maps! [W0554]"}},
        {"Gui_Maps/Login.gui", true, {"Login.gui", ">ERROR while generating window declarations! [W0555]"}},
        {"Gui_Maps/Gui_Maps_All.txt", true, {"Cannot open file Gui_Maps_All.txt! [W0461]"}},
        {"Test_Suite", false, {"Could not change to directory Test_Suite! [W0543]"}},
        {"Test_Suite/TP_SignIn", false, {"Could not change into test package TP_SignIn [W0544]"}},
        {"Test_Suite/TP_SignIn/Func_Lib/db",
         false,
         {"Could not generate Func_lib script in test package TP_SignIn! [W0546]"}},
        {"Test_Suite/TP_SignIn/TP_SignIn_Main",
         false,
         {"Could not generate main script in test package :TP_SignIn [W0552]"}},
        {"Main", false, {"Cannot change into directory : Test_Suite ! [W0558]"}},
        {"Main/script", true, {"Cannot open main test script! [W0447]"}},
    };
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Press", ok_, "Click");
    // Each case clears the project folder and puts either a file or a folder where the conversion
    // needs the other. It then compares the messages, which are sometimes more than one.
    for (const auto& [path, folder, messages] : cases) {
        std::filesystem::remove_all(ProjectFolder());
        const std::filesystem::path occupied = ProjectFolder() / path;
        // For a file, only its parent folders are created, so the file can be written into them.
        std::filesystem::create_directories(folder ? occupied : occupied.parent_path());
        if (!folder) std::ofstream(occupied) << "in the way";
        TestInteraction().messages.clear();
        ConvertInBatch(kFormatWinRunner);
        EXPECT_EQ(TestInteraction().Texts(), messages) << path;
    }
    // A file standing in place of the scripts folder stops the run before any project folder is
    // used. The message names the full path with code W0783.
    std::filesystem::remove_all(Scripts());
    std::ofstream(Scripts()) << "in the way";
    TestInteraction().messages.clear();
    ConvertInBatch(kFormatWinRunner);
    EXPECT_EQ(TestInteraction().Texts(),
              std::vector<std::string>{"Cannot change into directory " + Scripts().string() + "! [W0783]"});
}

TEST_F(WinRunnerConverterTest, CharactersBeyondTheCodePageAreWrittenAsQuestionMarksAndCounted) {
    // €, ¥ and … each have a byte in the library's 8-bit code page, but Ω has none. Only Ω becomes
    // "?", which gives the count of one in the log.
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Pay", ok_, "Click")->SetComment("5 € or 5 ¥ or 5 Ω…");
    CTestcaseConverterDlg dialog;
    Progress progress;
    dialog.progress = &progress;
    GetCommandLineSettings().outputFormat = kFormatWinRunner;
    // The output format comes from the command line settings, and progress gets the log line about
    // characters written as "?".
    ASSERT_EQ(dialog.ConvertTestCases(nullptr, nullptr, true), 1);

    EXPECT_NE(Library().find("\tbutton_press(\"OK\");  # 5 \x80 or 5 \xA5 or 5 ?\x85\r\n"), std::string::npos);
    EXPECT_EQ(progress.Log().Lines(), std::vector<std::string>{"1 character(s) that the 8-bit file " +
                                                               (Package() / "Func_Lib" / "script").string() +
                                                               " cannot hold were written as \"?\"."});
}

TEST_F(WinRunnerConverterTest, ThePlannedFilesAreThoseAConversionWrites) {
    CWinRunner converter;
    // The converter is set up directly, with only the project name and the scripts folder.
    ASSERT_EQ(converter.Init("Demo", Scripts().string(), "", "", ""), 1);
    TestCaseList none;
    // The plan is taken before converting, so the comparison shows it foresees every file the
    // conversion then writes below Test_Suite.
    const std::vector<std::filesystem::path> planned = converter.PlannedFiles(none, "a/b");
    int count = 0;
    std::string path;
    ASSERT_EQ(converter.Convert(none, "a/b", count, path), 1);
    // The slash in the package name becomes an underscore, so "a/b" gives TP_a_b. Convert reports
    // the path of the package's main script.
    EXPECT_EQ(path, (ProjectFolder() / "Test_Suite" / "TP_a_b" / "TP_a_b_Main" / "script").string());
    std::vector<std::string> written;
    for (const std::string& file : FilesBelow(ProjectFolder() / "Test_Suite")) written.push_back(file);
    std::vector<std::string> plannedNames;
    for (const std::filesystem::path& file : planned)
        plannedNames.push_back(file.lexically_relative(ProjectFolder() / "Test_Suite").string());
    std::sort(plannedNames.begin(), plannedNames.end());
    EXPECT_EQ(plannedNames, written);
    // After the conversion, TP_a_b exists, and the name "A_B", differing from it only in letter
    // case, is planned as TP_A_B_2.
    EXPECT_EQ(converter.PlannedFiles(none, "A_B")[0].parent_path().parent_path().filename(), "TP_A_B_2");
}

}  // namespace
