// The WinRunner test suite: per package a function library with one function per test case
// and a main test that runs them, and the suite's main test that runs every package.
#include <algorithm>
#include <fstream>

#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/ScriptLiterals.h"
#include "conversion/winrunner/WinRunner.h"
#include "conversion/winrunner/WinRunnerFormat.h"
#include "model/ApplicationKav.h"
#include "model/DisplayTexts.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/TestScript.h"
#include "model/WindowKav.h"
#include "model/windows/WindowTypes.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/TextUtil.h"

namespace {

// Banner, empty comment line and separator of the script and function headers; every line starts
// with "##", a TSL comment.
constexpr const char* kBanner = "##********************************************************************\n";
constexpr const char* kCommentLine = "## \n";
constexpr const char* kSeparator = "##--------------------------------------------------------------------\n";
// Folder name of each package's library test. With kMainTest, the package's main test is named
// "<package folder>_Main" and the suite's main test folder is named "Main". The library's header
// also gives kMainTest as its script name.
constexpr const char* kFunctionLibrary = "Func_Lib";
constexpr const char* kMainTest = "Main";

// The bookkeeping files that WinRunner keeps in every test's db folder.
constexpr const char* kTestDatabase =
    "G track \"000000\" 0\n"
    "G sync \"000000\" 0\n"
    "G tlist \"000000\" 0\n"
    "G tests \"000000\" 0\n"
    "G x_product_name \"WinRunner\" 0\n"
    "G x_product_versn \"WR10\" 0\n";

// The C library's date form of the local time, with its line end.
std::string CreationTime() { return FormatCTime(GetClock().LocalNow()) + "\n"; }

// A TSL wait of whole seconds and milliseconds.
std::string WaitStatement(int milliseconds) {
    // Splits the delay into whole seconds and the rest: 2500 ms gives "wait(2, 500);" on a line of
    // its own, indented by a tab.
    return "\twait(" + std::to_string(milliseconds / 1000) + ", " + std::to_string(milliseconds % 1000) + ");\n";
}

// The closing comment line after a function's brace; each caller adds its own line end, in one
// case with a space before it.
std::string EndOfFunction(const std::string& name) {
    return "#### * * * * * * * * * * * * *   End of function " + name;
}

}  // namespace

// Lists the library's script, header and two db files, and the main test's script and two db
// files; the test list is not used, and the empty exp folders are not files.
std::vector<std::filesystem::path> CWinRunner::PlannedFiles(const TestCaseList&, const std::string& name) const {
    const std::string package = PackageFilePath("TP_" + name, "").filename().string();
    const std::filesystem::path library = Suite() / package / kFunctionLibrary;
    const std::filesystem::path main = Suite() / package / (package + "_" + kMainTest);
    return {library / "script", library / "header",       library / "db" / "crvx.asc", library / "db" / "tm.asc",
            main / "script",    main / "db" / "crvx.asc", main / "db" / "tm.asc"};
}

// Makes a WinRunner test folder with db/crvx.asc and db/tm.asc (both holding kTestDatabase), an
// exp folder and, if asked, a header file. Returns false as soon as a folder cannot be made or a
// file cannot be committed.
bool CWinRunner::CreateTestFolder(const std::filesystem::path& folder, bool withHeader) const {
    const std::filesystem::path database = folder / "db";
    // Both folders are made and then checked to be folders before any file is written into them.
    if (!MakeFolder(folder) || !IsFolder(folder) || !MakeFolder(database) || !IsFolder(database)) return false;
    for (const char* name : {"crvx.asc", "tm.asc"}) {
        ScriptFile file = NewFile(database / name);
        file.WriteText(kTestDatabase);
        if (!CommitFile(file)) return false;
    }
    // The result is not checked: a missing exp folder does not fail the test.
    MakeFolder(folder / "exp");
    if (!withHeader) return true;
    ScriptFile header = NewFile(folder / "header");
    // One "#!" line whose line end comes from CreationTime, then the TDDB_ID and TYPE lines.
    header.WriteText("#! asci, 100 , 100 , Test Header , " + CreationTime() + "TDDB_ID = 0\nTYPE = \"CM\"\n");
    return CommitFile(header);
}

void CWinRunner::WriteScriptHeader(ScriptFile& file, const std::string& testPackage,
                                   const std::string& scriptName) const {
    // Three banner-framed blocks: project, test package with script name, then creation date and
    // an empty comment line, followed by a blank line.
    file.WriteText(std::string(kBanner) + "## Project:\t\t" + GetProjectName() + "\n## Testpackage:\t" + testPackage +
                   "\t\t Scriptname:\t" + scriptName + "\n" + kBanner + "## Creation date:\t" + CreationTime() +
                   kCommentLine + kBanner + "\n");
}

void CWinRunner::WriteFunctionHeader(ScriptFile& file, const std::string& name, const std::string& parameters) const {
    // Opens the function with "{" and a line that begins with a space; the caller writes the body,
    // the closing brace and EndOfFunction.
    file.WriteText(std::string(kSeparator) + kCommentLine + "## Function : " + name + " (" + parameters + ");   \n" +
                   kCommentLine + kSeparator + "public function " + name + " (" + parameters + ")\n{\n ");
}

// Steps in order: package folder, library test, main test. usedGuiMaps_ is cleared first because
// WriteTestCaseBody fills it and tc_gui_load/tc_gui_unload list it. count and path are cleared so
// that a failure leaves neither from an earlier package.
int CWinRunner::Convert(TestCaseList& list, std::string name, int& count, std::string& path) {
    count = 0;
    path.clear();
    packageName_ = std::move(name);
    usedGuiMaps_.clear();
    if (!IsFolder(Suite())) return Fail(44543, kSuiteFolder);
    // The claimed name, "TP_" plus the package name, becomes packageFolder_, which heads both
    // scripts and ends the main test's closing line.
    packageFolder_ = ClaimPackageFile("TP_" + packageName_, "").filename().string();
    const std::filesystem::path package = Suite() / packageFolder_;
    if (!MakeFolder(package)) return Fail(44695, packageFolder_);
    if (!IsFolder(package)) return Fail(44544, packageFolder_);

    // Only the library's test folder gets a header file; the main test's gets none.
    if (!CreateTestFolder(package / kFunctionLibrary, true)) return Fail(44546, packageFolder_);
    ScriptFile library = NewFile(package / kFunctionLibrary / "script");
    const int converted = WriteFunctionLibrary(library, list, count);
    // A library that ends in an error is written too: it says where the conversion stopped.
    if (!CommitFile(library)) return Fail(44546, packageFolder_);
    // The message was already set by WriteTestCaseBody (W1121 or W0557), so no main test is
    // written and 0 is returned as is.
    if (!converted) return 0;

    const std::string mainTest = packageFolder_ + "_" + kMainTest;
    if (!CreateTestFolder(package / mainTest, false)) return Fail(44552, packageFolder_);
    ScriptFile main = NewFile(package / mainTest / "script");
    if (!WritePackageMain(main, mainTest)) return 0;
    if (!CommitFile(main)) return Fail(44552, packageFolder_);
    // Set only when both scripts are committed; on every failure path it stays empty.
    path = main.Path().string();
    return 1;
}

// tp_all fills tc_arr from index 1 with each test case's function name and returns their count;
// with three test cases it writes tc_arr[1] to tc_arr[3] and "return ( 3 );". The functions follow
// in list order.
int CWinRunner::WriteFunctionLibrary(ScriptFile& file, const TestCaseList& list, int& count) {
    WriteScriptHeader(file, packageFolder_, kMainTest);
    WriteFunctionHeader(file, "tp_all", "out tc_arr[]");
    for (size_t k = 0; k < list.size(); ++k)
        file.WriteText(Fmt("\ttc_arr[%d]\t= \"", static_cast<int>(k + 1)) +
                       MakeScriptIdentifier(list[k]->GetDisplayName()) + "\";\n");
    file.WriteText(Fmt("\n\treturn ( %d );\t\t\n", static_cast<int>(list.size())) + "}" + MakeTabs(14) + "\n" +
                   EndOfFunction("tp_all") + "\n\n");

    for (const CTestCase* testCase : list) {
        // The main test calls the function by the name that tp_all lists.
        const std::string name = MakeScriptIdentifier(testCase->GetDisplayName());
        WriteFunctionHeader(file, name, "");
        // Counted before the body is written, so a test case whose translation fails is included
        // in count.
        ++count;
        if (!WriteTestCaseBody(file, *testCase)) {
            // The library then ends here: the rest of the test cases and both GUI-map functions
            // are left out.
            file.WriteText(std::string(">ERROR in conversion\n") + kBanner);
            return 0;
        }
        file.WriteText("\treturn (rc);\n}\n" + EndOfFunction(name) + " \n\n");
    }
    // These come last because usedGuiMaps_ is complete only once every test case body has been
    // written.
    WriteGuiMapFunction(file, "tc_gui_load", "GUI_load");
    WriteGuiMapFunction(file, "tc_gui_unload", "GUI_unload");
    file.WriteText("#### * * * * * * * * * * * * *   End of function_Lib \n\n");
    return 1;
}

// A function that loads (or unloads) the GUI map of every window that the test cases use.
void CWinRunner::WriteGuiMapFunction(ScriptFile& file, const std::string& name, const std::string& call) const {
    // Each used window's file name comes from the map that Init built. A window missing from it
    // falls back to its name plus ".gui".
    WriteFunctionHeader(file, name, "");
    for (const CWindowKav* window : usedGuiMaps_) {
        const auto known = guiMapFiles_.find(window);
        const std::string fileName = known != guiMapFiles_.end() ? known->second : window->GetName() + ".gui";
        // The path's backslashes are doubled in the TSL literal, for example
        // GUI_load("..\\..\\Gui_Maps\\Login.gui");.
        file.WriteText("\t" + call + "(\"..\\\\..\\\\Gui_Maps\\\\" + fileName + "\");\n");
    }
    file.WriteText("\treturn ( 0 );\n}\n" + EndOfFunction(name) + "\n\n");
}

// The loop starts the application (or browser) for each test case named by tp_all, calls its
// function through eval, reports and cleans up. mem_rc keeps the first result that is not E_OK. A
// failed start unloads everything and ends the run with aut_rc.
int CWinRunner::WritePackageMain(ScriptFile& file, const std::string& mainTest) const {
    const CApplicationKav& app = *CurrentApplication;
    WriteScriptHeader(file, packageFolder_, mainTest);
    file.WriteText(
        "  public DEFAULT_BROWSER; ## The value of this variable can be changed in kavrolib::m_init\n"
        "  m_init(); ## Initialize WinRunner options\n"
        "  reload(\"Func_Lib\",0,0);\n\n");
    // A web test starts at GetExePath as URL and needs no start window. Otherwise a missing start
    // window fails with W0494 before the loop is written.
    if (webTest_) {
        file.WriteText("  ## URL of Start Page\n  start_page \t= \"" + EscapeTslString(GetExePath()) + "\";\n\n");
    } else {
        const CWindowKav* start = app.GetStartWindow();
        if (!start) return Fail(44494);
        file.WriteText("  ## Path to the application\u00B4s executable\n");
        file.WriteText("  work_dir \t= \"" + EscapeTslString(GetWorkingFolder()) + "\";\n");
        file.WriteText("  aut_name \t= \"" + EscapeTslString(GetExePath()) + "\";\n");
        file.WriteText("  aut_param \t= \"" + EscapeTslString(GetParameters()) + "\";\n");
        file.WriteText("  ## Name of the application\u00B4s start window (use KAVRO\u00B4s Application Editor to change it)\n");
        file.WriteText("  exp_Wnd_name \t= \"" + start->GetName() + "\";\n\n");
    }
    file.WriteText(
        "  tc_cnt \t= 1;\t\t\t\t## test case counter\n"
        "  mem_rc \t= E_OK;\t\t\t\t## 1 if at least one test case has failed\n\n"
        "  tc_gui_load ();\t\t\t\t## load all necessary GUI maps\n\n"
        "  tc_max\t= tp_all(tcase_arr);\t## fill test case array and get the number of test cases\n\n"
        " ## call all existing test cases in this test package\n"
        " while (tc_cnt <= tc_max)\n"
        " {\n");
    file.WriteText(webTest_
                       ? "\t aut_rc = web_browser_invoke(DEFAULT_BROWSER, start_page); ## Call the default browser "
                         "(can be changed in kavrolib::m_init)\n"
                       : "\t aut_rc = aut_launch(work_dir, aut_name, aut_param, exp_Wnd_name);\n");
    file.WriteText(
        "\t if (aut_rc == 0)\n"
        "\t {\n"
        "\t\t m_report(tcase_arr[tc_cnt]&\" : Start\", 0, \"****** S T A R T ****** \");\n"
        "\t\t eval(\"tc_rc = \" &tcase_arr[tc_cnt] &\"();\");\n"
        "\t\t m_report(tcase_arr[tc_cnt]&\" : Finished\", tc_rc, \"****** F I N I S H E D ****** \");\n");
    // Cleanup after each test case: the browser's main window for web tests, m_cleanup_java for
    // the Java GUI builder, and m_cleanup with the start window otherwise.
    file.WriteText(webTest_                              ? "\t\t m_cleanup(tc_rc, \"Browser Main Window\");\n"
                   : app.GetGuiId() == kJavaGuiBuilderId ? "\t\t m_cleanup_java(tc_rc, exp_Wnd_name);\n"
                                                         : "\t\t m_cleanup(tc_rc, exp_Wnd_name);\n");
    file.WriteText(
        "\t\t if (mem_rc == E_OK)\tmem_rc = tc_rc;\n"
        "\t }\n"
        "\t else\n"
        "\t {\n"
        "\t\t m_report(tcase_arr[tc_cnt]&\" : Finished\",1,\" FAILED => testrun aborted.\");\n"
        "\t\t tc_gui_unload ();\t## unload all used GUI maps\n"
        "\t\t unload(\"Func_Lib\");\n"
        "\t\t treturn (aut_rc);\n"
        "\t }\t## else\n"
        "\t tc_cnt++;\n"
        " }  ## while\n"
        " tc_gui_unload ();\t\t## unload all used GUI maps\n"
        " unload(\"Func_Lib\");\n"
        " treturn(mem_rc);\n");
    file.WriteText("#### * * * * * * * * * * * * *   End of " + packageFolder_ + "-" + mainTest + " \n\n");
    return 1;
}

// Linear search keeps each window once, in the order of first use, which is the order of the
// GUI_load lines.
void CWinRunner::UseGuiMap(const CWindowKav& window) {
    if (std::find(usedGuiMaps_.begin(), usedGuiMaps_.end(), &window) == usedGuiMaps_.end())
        usedGuiMaps_.push_back(&window);
}

// Writes the function body of one test case: its type comment, the auto declarations (rc, help and
// the project's WinRunner variables), then one statement per step. set_window and wait statements
// go in between. Returns 0 after an error comment when a step fails.
int CWinRunner::WriteTestCaseBody(ScriptFile& file, const CTestCase& testCase) {
    const CApplicationKav& app = *CurrentApplication;
    file.WriteText("\t## Type: " + GetTestCaseKindName(testCase.GetType()) +
                   (testCase.GetErrorCase() ? " (Error Case)\n" : " (Normal Case)\n"));
    const std::string variables = app.GetWinRunnerVariables();
    file.WriteText(variables.empty() ? "\tauto rc = E_OK, help = 0;\n"
                                     : "\tauto rc = E_OK, help = 0, " + variables + ";\n");
    const std::string timeout = std::to_string(app.GetTimeout());

    const CWindowKav* current = nullptr;
    int pendingDelay = 0;
    const auto& steps = testCase.GetSteps();
    std::string eventRoom;
    for (size_t at = 0; at < steps.size(); ++at) {
        const CTestStep& step = *steps[at];
        const CWindowKav* window = step.GetStartWindow();
        std::string code = step.GetCommands();
        // Skipped steps also drop their own delay; a delay still pending from an earlier step
        // stays pending.
        if (code.empty() && !window) continue;

        const std::string_view event = EventOnOneLine(step, eventRoom);
        std::string statement;
        if (!code.empty()) {
            // User code is written as it is, after key names are translated in place; every
            // further line is indented by a tab.
            parser_.TranslateKeyNames(code);
            statement = "# User-defined code\n\t" + ReplaceSeparators(code, "\n", "\n\t");
        } else if (!translated_.Translate(event, window, statement)) {
            const std::string reason = GetGlobalMessageBuffer();
            const std::string task = step.GetTask() ? "Task '" + step.GetTask()->GetName() + "' / " : "";
            SetMessage(45121, task, step.GetName(), reason);
            file.WriteText("\t##[ 9] // ERROR: Couldn't translate " + std::string(event) + "\n");
            return 0;
        }

        if (window) {
            // The statements of a window run in the window with a title bar that holds it.
            const CWindowKav* captioned = window;
            // Walks up from the window to the first window with a title bar (possibly itself);
            // reaching a window without a parent fails with W0557.
            for (; !captioned->HasCaption(); captioned = captioned->GetParent())
                if (!captioned->GetParent()) return Fail(44557, captioned->GetName());
            // set_window is written only when the captioned window changes. A pending delay
            // becomes its timeout when the project optimizes waits; otherwise a wait comes first
            // and the project's timeout is used. For example, delay 1500 and timeout 10 give
            // wait(1, 500); then set_window("Main", 10);.
            if (captioned != current) {
                UseGuiMap(*captioned);
                const std::string name = "\n\tset_window(\"" + captioned->GetName() + "\", ";
                if (pendingDelay > 0 && app.GetOptimizeWait()) {
                    file.WriteText(name + SecondsText(pendingDelay) + ");\n");
                } else {
                    if (pendingDelay > 0) file.WriteText(WaitStatement(pendingDelay));
                    file.WriteText(name + timeout + ");\n");
                }
                current = captioned;
                pendingDelay = 0;
            }
        }
        // Reached with a delay only when no set_window took it, so the delay is waited just before
        // this statement.
        if (pendingDelay > 0) file.WriteText(WaitStatement(pendingDelay));
        const std::string comment = step.GetComment();
        file.WriteText("\t" + statement + (comment.empty() ? "" : "  # " + JoinLines(comment)) + "\n");
        // A step's delay is waited before the next written statement, which places it after the
        // step's own statement; zero and negative delays count as none.
        pendingDelay = step.GetDelay() > 0 ? step.GetDelay() : 0;
        // The last step has no next statement, so its delay is written at once.
        if (pendingDelay > 0 && at + 1 == steps.size()) {
            file.WriteText(WaitStatement(pendingDelay));
            pendingDelay = 0;
        }
    }
    // The wait of a step that only skipped steps follow.
    if (pendingDelay > 0) file.WriteText(WaitStatement(pendingDelay));
    return 1;
}

// Writes the suite's main test in the project's Main folder. It calls each package recorded as
// WinRunner whose script file exists, and keeps the first result that is not E_OK. It returns 1,
// or 0 with W0558 or W0447.
int CWinRunner::Finish() {
    const std::filesystem::path main = GetProjectFolder() / kMainTest;
    if (!CreateTestFolder(main, false)) return Fail(44558, kSuiteFolder);
    ScriptFile script = NewFile(main / "script");
    WriteScriptHeader(script, kSuiteFolder, kMainTest);
    script.WriteText("\n ## Paths of all generated test packages\n");
    int packages = 0;
    for (const CTestScript* recorded : CurrentApplication->GetTestScripts()) {
        if (recorded->GetFormat() != kFormatWinRunner || !std::ifstream(recorded->GetPath()).good()) continue;
        // The package's main test, as a path in a TSL string inside the TSL string of an eval.
        const std::string path = recorded->GetPath();
        const size_t separator = path.find_last_of("/\\");
        // The folder that holds the recorded script, which is the package's main test. A path with
        // no separator gives an empty folder.
        const std::string folder = path.substr(0, separator == std::string::npos ? 0 : separator);
        // Packages are numbered from 1 as they are written, so tp_arr has no gaps and tpAmount is
        // the last index.
        script.WriteText(Fmt(" tp_arr[%d] = \"", ++packages) + EscapeTslString(EscapeTslString(folder)) + "\";\n");
    }
    script.WriteText(Fmt(" tpAmount = %d;\t\t\n\n", packages) +
                     " m_report(\"Test-Suite-Main: START \",0, \"***** Testrun S T A R T *****\");\n"
                     " loopInd = 1;\n"
                     " mem_rc = E_OK;  ## 1 if at least one test case has failed\n\n"
                     " while ( loopInd <= tpAmount )\n"
                     " {\n"
                     "\t eval(\"tp_rc = call \\\"\"&tp_arr[loopInd]&\"\\\" ();\");\n"
                     "\t if (mem_rc == E_OK) mem_rc = tp_rc;\n"
                     "\t loopInd++;\n"
                     " }\n"
                     " m_report(\"Test_Suite-Main\", mem_rc, \"***** Testrun F I N I S H E D *****\");\t\n\n"
                     " treturn( mem_rc );" +
                     MakeTabs(7) +
                     "\n"
                     "##********** End of Test_Suite-Main *********\n");
    // Committed even with no packages; tpAmount is then 0 and the loop never runs.
    return CommitFile(script) || Fail(44447);
}
