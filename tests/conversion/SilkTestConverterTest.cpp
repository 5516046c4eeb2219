// The SilkTest converter: the project's include files, scripts and test plans as a conversion
// writes them, and what it reports.
#include <gtest/gtest.h>

#include <fstream>

#include "ConversionFixture.h"
#include "SilkTestWindows.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/silktest/QAP4.h"
#include "model/TaskKav.h"
#include "model/TestScript.h"
#include "model/Win32Styles.h"
#include "model/WindowList.h"
#include "platform/CommandLineSettings.h"
#include "platform/Progress.h"

namespace {

// A SilkTest outline comment line of 78 dashes ending in CR LF; the expected script starts with
// two of these and has one more after each header line and before each testcase.
const std::string kSeparator = "[ ] // " + std::string(78, '-') + "\r\n";

// Each test starts from the same windows: a main window captioned "Demo" set as start window, a
// "Login" window with a push button, an input field and a radio button, and a root task "SignIn"
// whose package becomes TP_SignIn. The radio button serves as the window type the converter cannot
// translate.
class SilkTestConverterTest : public ConversionTest {
protected:
    void SetUp() override {
        ConversionTest::SetUp();
        main_ = AddCaptionedWindow("Main", nullptr, kWndMain);
        main_->SetCaption("Demo");
        app.SetStartWindow(main_);
        login_ = AddCaptionedWindow("Login");
        login_->SetCaption("Log in");
        ok_ = project.AddWindow("OK", login_, kWndPushButton);
        ok_->SetCaption("OK");
        name_ = project.AddWindow("Name", login_, kWndInputField);
        red_ = project.AddWindow("Red", login_, kWndRadioButton);
        task_ = project.AddTask("SignIn", root_);
    }

    // Called before conversion in the tests whose steps address windows, so that each window has a
    // SilkTest tag.
    void GenerateTags() { ConversionTest::GenerateTags(kFormatSilkTest); }

    // Both readers return the raw bytes, so CR LF and 8-bit characters are compared exactly as
    // written.
    std::string Suite(const std::string& file) const { return ReadBytes(ProjectFolder() / "Test_Suite" / file); }
    std::string Include(const std::string& file) const { return ReadBytes(ProjectFolder() / "Includes" / file); }

    CWindowKav* main_ = nullptr;
    CWindowKav* login_ = nullptr;
    CWindowKav* ok_ = nullptr;
    CWindowKav* name_ = nullptr;
    CWindowKav* red_ = nullptr;
    CTaskKav* task_ = nullptr;
};

TEST_F(SilkTestConverterTest, IncludesTestFrameAndLibraryLieInIncludesAndTheLibraryIsWrittenOnce) {
    // Window includes give way to the converter's own files.
    AddCaptionedWindow("mainwin")->SetCaption("Frame?");
    // A window with a parent and a caption still gets its own include, with a "parent" line.
    AddCaptionedWindow("Sub", main_)->SetCaption("Options");
    AddTaskTestCase(task_, 1);
    GenerateTags();
    ConvertInBatch(kFormatSilkTest);

    // A window include is expected for every window but the main one that is top-level or has a
    // caption; "mainwin" matches the converter's own MainWin.inc but for case, so it is written as
    // mainwin_2.inc.
    std::vector<std::string> windowIncludes;
    for (const CWindowKav* window : app.GetWindowList().Snapshot())
        if (window != main_ && (!window->GetParent() || window->HasCaption()))
            windowIncludes.push_back(window->GetName() == "mainwin" ? "mainwin_2.inc" : window->GetName() + ".inc");
    // The three suite files and the converter's own three includes, plus one include per window,
    // sorted to match the listing of the folder.
    std::vector<std::string> expectedFiles = {"Test_Suite/Main.pln", "Test_Suite/TP_SignIn.pln", "Test_Suite/TP_SignIn.t",
                                              "Includes/Incl.inc", "Includes/Kavrolib.inc", "Includes/MainWin.inc"};
    // Incl.inc names MainWin.inc first, then the window includes in window-list order, and ends
    // with the library in lower case.
    std::string list = "[ ] // All Include Files created for Demo\r\n[ ]\r\n[ ] use \"MainWin.inc\"\r\n";
    for (const std::string& file : windowIncludes) {
        expectedFiles.push_back("Includes/" + file);
        list += "[ ] use \"" + file + "\"\r\n";
    }
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(FilesBelow(ProjectFolder()), expectedFiles);
    EXPECT_EQ(Include("Incl.inc"), list + "[ ] use \"kavrolib.inc\"\r\n");
    // A top-level window's tag starts with ~ActiveApp/; the child's tag has no such prefix and
    // names its parent instead.
    EXPECT_NE(Include("mainwin_2.inc").find("[+] window DialogBox mainwin\r\n\t[ ] tag \"~ActiveApp/[DialogBox]Frame?\"\r\n"),
              std::string::npos);
    EXPECT_NE(Include("Sub.inc").find("[+] window DialogBox Sub\r\n\t[ ] tag \"[DialogBox]Options\"\r\n\t[ ] parent Main\r\n"),
              std::string::npos);

    // The library starts with WaitForObjectProperty and ends with one 8-bit byte and no final line
    // break, read raw.
    const std::string library = Include("Kavrolib.inc");
    EXPECT_TRUE(library.starts_with("[ ] // Wait until the specified property of win reaches a certain value\r\n"
                                    "[-] public WaitForObjectProperty(WINDOW win, REAL timeout, STRING prop, ANYTYPE value)\r\n"));
    EXPECT_TRUE(library.ends_with("\t[ ] TimerDestroy(timer)\r\n\r\n\r\n[ ] // Add project-specific functions for setting "
                                  "the application\xB4s base-state and recovery from errors here"));

    // A second run keeps the user's library and writes everything else again.
    std::ofstream(ProjectFolder() / "Includes" / "Kavrolib.inc", std::ios::binary) << "[ ] // mine";
    // Incl.inc is spoiled as well, to show that it is written again while the user's library
    // stays.
    std::ofstream(ProjectFolder() / "Includes" / "Incl.inc", std::ios::binary) << "stale";
    ConvertInBatch(kFormatSilkTest);
    EXPECT_EQ(Include("Kavrolib.inc"), "[ ] // mine");
    EXPECT_EQ(Include("Incl.inc"), list + "[ ] use \"kavrolib.inc\"\r\n");
    // The whole written project must pass the outline reader script.
    ExpectOutsideReaderAccepts("silktest_outline.py", ProjectFolder());
}

// The test frame starts a web page in the browser, a Java applet in its page, and any other
// application from its command line.
TEST_F(SilkTestConverterTest, TheTestFrameSaysHowTheApplicationStarts) {
    // Each case gives the start window's kind, the web-test flag, its tag and how the frame must
    // end: a web page gets a BrowserChild with sLocation from the exe path, an applet gets no
    // location, and any other start window gets sDir and sCmdLine, the exe path and its parameters
    // joined by a space.
    const struct {
        WindowSpec start;
        int webTest;
        std::string tag;
        std::string expected;
    } cases[] = {
        {{.type = kWndCustom, .guiId = 995, .style = win32::WS_CAPTION}, 1, "tag \"Shop\"\r\nparent Browser",
         "[ ] const wMainWindow = Start\r\n[ ]\r\n[+] window BrowserChild Start\r\n\t[ ] tag \"Shop\"\r\n"
         "\t[ ] parent Browser\r\n\t[ ]\r\n\t[ ] // the URL of the start page\r\n"
         "\t[ ] const sLocation = \"http://shop\"\r\n\t[ ] \r\n\t[ ]\r\n"},
        {{.type = kWndMain, .guiId = 996, .style = win32::WS_CAPTION}, 1,
         "tag \"[JavaApplet]BEANSCONTROLWINDOW\"\r\nparent BrowserPage",
         "[+] window MainWin Start\r\n\t[ ] tag \"[JavaApplet]BEANSCONTROLWINDOW\"\r\n\t[ ] parent BrowserPage\r\n"
         "\t[ ] \r\n\t[ ]\r\n"},
        {{.type = kWndDialogBox, .style = win32::WS_CAPTION}, 0, "[DialogBox]Program Manager",
         "[+] window MainWin Start\r\n\t[ ] [DialogBox]Program Manager\r\n\t[ ]\r\n"
         "\t[ ] // The working directory of the application, when it is invoked\r\n\t[ ] const sDir = \"/work\"\r\n"
         "\t[ ] \r\n\t[ ] // The command line used to invoke the application\r\n"
         "\t[ ] const sCmdLine = \"http://shop -x\"\r\n\t[ ] \r\n"
         "\t[ ] // The first window to appear when the application is invoked\r\n\t[ ] // const wStartup = ?\r\n"
         "\t[ ] \r\n\t[ ] // The list of windows the recovery system is to leave open\r\n"
         "\t[ ] const lwLeaveOpen = {Taskbar}\r\n\t[ ] \r\n\t[ ]\r\n"},
    };
    // Numbers the case in a failure message.
    int n = 0;
    for (const auto& [spec, webTest, tag, expected] : cases) {
        CWindowKav* start = AddSpecWindow(project, "Start", nullptr, spec);
        start->SetTag(tag);
        app.SetStartWindow(start);
        app.SetWebTest(webTest);
        app.SetExePath("http://shop");
        app.SetExeParams("-x");
        app.SetExeDir("/work");
        ConvertInBatch(kFormatSilkTest);
        const std::string frame = Include("MainWin.inc");
        EXPECT_TRUE(frame.ends_with(expected)) << ++n << "\n" << frame;
        // The start window is removed, so the next case can add a fresh one named "Start".
        app.GetWindowList().DeleteWindow("Start", project.Main());
    }
}

TEST_F(SilkTestConverterTest, AnUntranslatableStepEndsItsTestCaseAndFailsThePackage) {
    CTestCase* first = AddTaskTestCase(task_, 1, 0);
    // 1500 ms becomes Sleep(1.500), and the description's CR LF becomes a space in the trailing
    // comment "Press OK once".
    AddEventStep(first, "Press", ok_, "Click", "Press OK\r\nonce")->SetDelay(1500);
    AddStep(first, "Own code")->SetCommands("Foo()\r\nBar()");
    // A step with neither window nor commands writes no line in the expected script.
    AddStep(first, "No window");
    CTestCase* second = AddTaskTestCase(task_, 2, 0);
    // The error flag turns the type comment into "(Error Case)".
    second->SetErrorCase(1);
    AddEventStep(second, "Pick red", red_, "Click");
    // Never written: after the ERROR lines the script goes on with the next testcase.
    AddEventStep(second, "Never", ok_, "Click");
    CTestCase* third = AddTaskTestCase(task_, 3, 0);
    AddEventStep(third, "Type", name_, "Input(\"ann\")");
    GenerateTags();
    ConvertInBatch(kFormatSilkTest);

    // One message per failed step, naming task and step, then a summary naming the package.
    EXPECT_EQ(TestInteraction().Texts(),
              (std::vector<std::string>{
                  "Error in Task 'SignIn' /  Step 'Pick red':\nThe type of window Red is not supported by the test "
                  "tool! [W0283] [W1116]",
                  "One or more errors occured while converting test cases. Look for string 'ERROR' in generated "
                  "files. [W0454]\nThese packages hold test cases that could not be converted: SignIn"}));
    const std::string script = Suite("TP_SignIn.t");
    // The header: two separators, the script name, the project name, and the use of the global
    // include.
    const std::string header = kSeparator + kSeparator + "[ ] // Scriptname:   TP_SignIn.t\r\n" + kSeparator +
                               "[ ] // generated for project:   Demo\r\n" + kSeparator +
                               "\r\n[ ] use \"..\\Includes\\Incl.inc\" // global include\r\n[ ] \r\n";
    EXPECT_EQ(script, header + kSeparator +
                          "[-] testcase SignIn_001 ()\r\n"
                          "\t[ ] // Type: Graph Coverage (Normal Case)\r\n"
                          "\t[ ] Login.OK.Click(1, 1, 1)  // Press OK once\r\n"
                          "\t[ ] Sleep(1.500)\r\n"
                          "\t[ ] // User-defined code\r\n"
                          "\t[ ] Foo()\r\n"
                          "\t[ ] Bar()\r\n"
                          "\r\n" +
                          kSeparator +
                          "[-] testcase SignIn_002 ()\r\n"
                          "\t[ ] // Type: Graph Coverage (Error Case)\r\n"
                          "\t[ ] // ERROR: Couldn't translate Click for window Red!\r\n"
                          " ERROR in conversion\r\n"
                          "Continuing with next testcase\r\n"
                          "// " + std::string(78, '-') + "\r\n" +
                          kSeparator +
                          "[-] testcase SignIn_003 ()\r\n"
                          "\t[ ] // Type: Graph Coverage (Normal Case)\r\n"
                          "\t[ ] Login.Name.SetText(\"ann\")\r\n"
                          "\r\n");
    // The test plan lists every test case, also the failed one.
    const std::string plan = Suite("TP_SignIn.pln");
    // The failed SignIn_002 is still listed in the plan, with its script and testcase name.
    EXPECT_TRUE(plan.ends_with("\r\n[ ] \r\n[-] TP_SignIn\r\n"
                               "\t[-] SignIn_001\r\n\t\t[ ] script: TP_SignIn.t\r\n\t\t[ ] testcase: SignIn_001\r\n"
                               "\t[-] SignIn_002\r\n\t\t[ ] script: TP_SignIn.t\r\n\t\t[ ] testcase: SignIn_002\r\n"
                               "\t[-] SignIn_003\r\n\t\t[ ] script: TP_SignIn.t\r\n\t\t[ ] testcase: SignIn_003\r\n"
                               "\t[ ]\r\n"))
        << plan;
    ExpectOutsideReaderAccepts("silktest_outline.py", ProjectFolder());
}

// A statement's line: the event read without its line breaks however they are written, the
// description joined onto the line, and the delay in seconds as the tool reads a REAL, rounded
// as a float of the milliseconds is (past 2^24 not every millisecond has a float of its own).
TEST_F(SilkTestConverterTest, AStatementLineJoinsItsTextsOntoOneLineAndSleepsItsDelay) {
    CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
    // Delays in milliseconds and the seconds expected in Sleep, with three decimals; 12345 gives
    // 12.345, and the largest values show the float rounding.
    const std::pair<int, const char*> delays[] = {{1, "0.001"},         {999, "0.999"},          {1000, "1.000"},
                                                  {12345, "12.345"},    {16777217, "16777.217"}, {123456789, "123456.789"},
                                                  {2147483647, "2147483.750"}};
    std::string expected;
    for (const auto& [delay, seconds] : delays) {
        AddEventStep(testCase, "Wait", ok_, "Click")->SetDelay(delay);
        // The leading whitespace of this literal is a tab character, the same as the "\t" after
        // it.
        expected += "	[ ] Login.OK.Click(1, 1, 1)\r\n\t[ ] Sleep(" + std::string(seconds) + ")\r\n";
    }
    // Each CR, LF and CR LF is removed from the event, giving SetText("abcd"), while in the
    // description each becomes a space, giving "one two three four".
    AddEventStep(testCase, "Type", name_, "Input(\"a\r\nb\rc\nd\")", "one\rtwo\nthree\r\nfour \"q\"");
    // A description of only CR LF still leaves the comment marker, followed by two spaces; a
    // negative delay writes no Sleep line.
    AddEventStep(testCase, "Type", name_, "\r\nInput(\"e\")\n", "\r\n")->SetDelay(-5);
    GenerateTags();
    ConvertInBatch(kFormatSilkTest);

    expected += "\t[ ] Login.Name.SetText(\"abcd\")  // one two three four \"q\"\r\n"
                "\t[ ] Login.Name.SetText(\"e\")  //  \r\n";
    const std::string script = Suite("TP_SignIn.t");
    EXPECT_NE(script.find("\t[ ] // Type: Graph Coverage (Normal Case)\r\n" + expected + "\r\n"), std::string::npos)
        << script;
}

// A test case that does not translate leaves its package written with the ERROR lines; the
// run goes on, writes the main test plan, and ends naming the packages that hold such test cases.
TEST_F(SilkTestConverterTest, AnUntranslatableStepLeavesTheRestOfTheRunWritten) {
    // Alpha and Zulu each hold an untranslatable step, while SignIn between them converts.
    AddEventStep(AddTaskTestCase(project.AddTask("Alpha", root_), 1, 0), "Pick red", red_, "Click");
    AddEventStep(AddTaskTestCase(task_, 1, 0), "Type", name_, "Input(\"ann\")");
    AddEventStep(AddTaskTestCase(project.AddTask("Zulu", root_), 1, 0), "Pick red", red_, "Click");
    GenerateTags();
    // The whole project is converted as from the command line; with two failed packages the run's
    // result is 0.
    GetCommandLineSettings().outputFormat = kFormatSilkTest;
    EXPECT_EQ(CTestcaseConverterDlg().ConvertTestCases(nullptr, nullptr, true), 0) << "the run failed";

    const std::string untranslated = "' /  Step 'Pick red':\nThe type of window Red is not supported by the test "
                                     "tool! [W0283] [W1116]";
    EXPECT_EQ(TestInteraction().Texts(),
              (std::vector<std::string>{
                  "Error in Task 'Alpha" + untranslated, "Error in Task 'Zulu" + untranslated,
                  "One or more errors occured while converting test cases. Look for string 'ERROR' in generated "
                  "files. [W0454]\nThese packages hold test cases that could not be converted: Alpha, Zulu"}));
    // Main.pln includes each package's plan by its full path under Test_Suite, in name order, and
    // the failed packages are among them.
    const std::string suite = (ProjectFolder() / "Test_Suite").string();
    std::string listed;
    for (const char* package : {"Alpha", "SignIn", "Zulu"})
        listed += "\t[-] " + std::string(package) + "\r\n\t\t[ ] include: " + suite + "/TP_" + package + ".pln\r\n\t[ ]\r\n";
    EXPECT_TRUE(Suite("Main.pln").ends_with("\r\n\r\n[-] Demo\r\n" + listed)) << Suite("Main.pln");
    EXPECT_NE(Suite("TP_Zulu.t").find("// ERROR: Couldn't translate Click for window Red!"), std::string::npos);
    EXPECT_NE(Suite("TP_SignIn.t").find("Login.Name.SetText(\"ann\")"), std::string::npos);
}

TEST_F(SilkTestConverterTest, TheMainTestPlanListsTheSilkTestScriptsOfEarlierRuns) {
    // A second window with a test case of its own, so that two separate runs each write one
    // package.
    CWindowKav* other = AddCaptionedWindow("Other");
    project.AddTestCase(1, kTestCaseGraphCoverage, project.AddTask("OnLogin", root_), login_);
    project.AddTestCase(1, kTestCaseGraphCoverage, project.AddTask("OnOther", root_), other);
    // A script of another format in the project's list must not appear in Main.pln.
    auto* plainText = new CTestScript;
    plainText->SetName("Elsewhere");
    plainText->SetFormat(kFormatPlainText);
    app.GetTestScripts().Add(plainText);
    app.SetOutputFormat(kFormatSilkTest);
    for (CWindowKav* window : {login_, other}) {
        // Each run converts one window's test cases only and must return 1; on failure the last
        // message is shown.
        CTestcaseConverterDlg dialog;
        ASSERT_EQ(dialog.ConvertTestCases(window, nullptr, false), 1) << TestInteraction().Texts().back();
    }

    const std::string suite = (ProjectFolder() / "Test_Suite").string();
    // Main.pln, written again by the second run, still includes the plan of the first.
    EXPECT_TRUE(Suite("Main.pln").ends_with("\r\n\r\n[-] Demo\r\n"
                                            "\t[-] Login\r\n\t\t[ ] include: " + suite + "/TP_Login.pln\r\n\t[ ]\r\n"
                                            "\t[-] Other\r\n\t\t[ ] include: " + suite + "/TP_Other.pln\r\n\t[ ]\r\n"))
        << Suite("Main.pln");
}

TEST_F(SilkTestConverterTest, AProjectWithoutStartWindowWritesNoTestFrame) {
    // Without a start window no frame can be written, and the Includes folder stays empty.
    app.SetStartWindow(nullptr);
    AddTaskTestCase(task_, 1);
    ConvertInBatch(kFormatSilkTest);
    EXPECT_EQ(TestInteraction().Texts(),
              (std::vector<std::string>{"Please Specify a valid Start Window in the Application Editor! [W0491]",
                                        "Cannot generate test frame! [W0458]"}));
    EXPECT_EQ(FilesBelow(ProjectFolder() / "Includes"), std::vector<std::string>{});
}

// A file where a folder of the project belongs ends the run with the folder's message.
TEST_F(SilkTestConverterTest, AFileInPlaceOfAFolderStopsTheRun) {
    // Each case names the file put where a folder belongs, whether a test case exists, and the
    // messages expected.
    const struct {
        const char* file;
        bool withTestCase;
        std::vector<std::string> messages;
    } cases[] = {
        {"Includes", true, {"Cannot change into directory 'Includes'! [W0457]"}},
        {"Test_Suite", true, {"Cannot change into directory 'Test_Suite'! [W0444]"}},
        {"Test_Suite", false,
         {"There are no test cases for the selected object.\nYou have to generate test cases before you can convert "
          "them! [W0516]",
          "Cannot change into suite directory! [W0445]"}},
    };
    for (const auto& [file, withTestCase, messages] : cases) {
        // Each case starts from an empty project folder, so a file left by the case before cannot
        // interfere.
        std::filesystem::remove_all(ProjectFolder());
        std::filesystem::create_directories(ProjectFolder());
        std::ofstream(ProjectFolder() / file) << "not a folder";
        app.GetTestCases().DeleteAll();
        // Without a test case the missing test cases are reported first, and the suite folder
        // gives another message than W0444.
        if (withTestCase) AddTaskTestCase(task_, 1);
        TestInteraction().messages.clear();
        ConvertInBatch(kFormatSilkTest);
        EXPECT_EQ(TestInteraction().Texts(), messages) << file;
    }
}

TEST_F(SilkTestConverterTest, CharactersBeyondTheCodePageAreWrittenAsQuestionMarksAndCounted) {
    CTestCase* testCase = AddTaskTestCase(task_, 1, 0);
    // Of the characters in this description, only one has no byte in the file's 8-bit code page;
    // it is written as "?", and the rest become single bytes.
    AddEventStep(testCase, "Pay", ok_, "Click", "Pay 5 € – “now” or 5 ¥ or 5 Ω");
    CTestcaseConverterDlg dialog;
    // With a progress attached, the count of replaced characters is logged there, naming the
    // script's full path.
    Progress progress;
    dialog.progress = &progress;
    GetCommandLineSettings().outputFormat = kFormatSilkTest;
    ASSERT_EQ(dialog.ConvertTestCases(nullptr, nullptr, true), 1);

    EXPECT_NE(Suite("TP_SignIn.t").find("Login.OK.Click(1, 1, 1)  // Pay 5 \x80 \x96 \x93now\x94 or 5 \xA5 or 5 ?\r\n"),
              std::string::npos);
    const std::string script = (ProjectFolder() / "Test_Suite" / "TP_SignIn.t").string();
    EXPECT_EQ(progress.Log().Lines(),
              std::vector<std::string>{"1 character(s) that the 8-bit file " + script + " cannot hold were written as \"?\"."});
}

TEST_F(SilkTestConverterTest, ThePlannedFilesAreThoseAConversionWrites) {
    CQAP4 converter;
    // Init must return 1 before planning or converting; Scripts() gives the scripts folder.
    ASSERT_EQ(converter.Init("Demo", Scripts().string(), "", "", ""), 1);
    TestCaseList none;
    const std::filesystem::path suite = ProjectFolder() / "Test_Suite";
    // PlannedFiles names the script and plan of a package; the slash in "a/b" becomes an
    // underscore.
    EXPECT_EQ(converter.PlannedFiles(none, "a/b"), (std::vector<std::filesystem::path>{suite / "TP_a_b.t", suite / "TP_a_b.pln"}));
    int count = 0;
    std::string path;
    // Even an empty list of test cases is converted, reporting the plan's path as the file
    // written.
    ASSERT_EQ(converter.Convert(none, "a/b", count, path), 1);
    EXPECT_EQ(path, (suite / "TP_a_b.pln").string());
    // Once TP_a_b is written, "A_B" matches it but for case, so the planned names take the suffix
    // _2.
    EXPECT_EQ(converter.PlannedFiles(none, "A_B"), (std::vector<std::filesystem::path>{suite / "TP_A_B_2.t", suite / "TP_A_B_2.pln"}));
}

}  // namespace
