// The SilkTest suite: a script and a test plan per package, and the main test plan.
#include <charconv>
#include <iterator>

#include "conversion/framework/ConverterHelpers.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/ScriptLiterals.h"
#include "conversion/silktest/QAP4.h"
#include "conversion/silktest/SilkTestFormat.h"
#include "model/ApplicationKav.h"
#include "model/DisplayTexts.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/TestScript.h"
#include "platform/Interaction.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"

namespace {

// File name of the main test plan that Finish writes into the suite folder.
constexpr const char* kMainPlan = "Main.pln";

// The step's description as a comment behind its statement, on the statement's line, and the
// line's end.
void EndStatementLine(ScriptFile& file, const CTestStep& step) {
    // The description is bound by reference in the if's initializer, so it is not copied. A step
    // without a description gets only the line end.
    if (const std::string& description = step.GetDescriptionRef(); !description.empty()) {
        file.Write("  // ");
        // A description with line breaks is joined onto one line. This keeps all of it behind the
        // "//" on the statement's line.
        if (HasLineBreak(description)) file.Write(JoinLines(description));
        else file.Write(description);
    }
    // The line end is written in every case, so the caller's statement line is always closed.
    file.WriteLine();
}

// The delay in seconds as "%1.3f" writes the float of the milliseconds, without the formatter:
// steps with a delay are many.
void WriteSleep(ScriptFile& file, int delayMs) {
    char seconds[64];
    // The division is done in float and then widened. For 1234 ms this gives 1.234 after
    // three-decimal rounding, and for 1500 ms it gives 1.500.
    const double value = static_cast<float>(delayMs) / 1000.0f;
    // to_chars writes no terminating null, and 64 chars hold any fixed value of an int's
    // milliseconds. The returned end pointer gives the length used by the string_view below.
    const auto end = std::to_chars(std::begin(seconds), std::end(seconds), value, std::chars_format::fixed, 3).ptr;
    file.Write("\t[ ] Sleep(");
    file.Write(std::string_view(seconds, static_cast<size_t>(end - seconds)));
    file.WriteLine(")");
}

// The user's 4Test code, one tab deep; code without outline markers of its own gets "[ ] " on
// each line.
std::string UserCode(const std::string& commands) {
    // Precondition: commands is not empty, because front() is read. The caller checks this. Code
    // that already starts with a tab is kept as it is. Otherwise a tab is put in front and after
    // each newline, so "a\nb" becomes "\ta\n\tb".
    std::string code = commands.front() == '\t' ? ReplaceSeparators(commands, "\n", "\n")
                                                : ReplaceSeparators("\t" + commands, "\n", "\n\t");
    // When no '[' occurs anywhere, "[ ] " is put after every tab, so "\ta\n\tb" becomes "\t[ ]
    // a\n\t[ ] b".
    if (code.find('[') == std::string::npos) code = ReplaceSeparators(code, "\t", "\t[ ] ");
    return code;
}

}  // namespace

// Both files share one stem in the suite folder. The test case list is not used.
std::vector<std::filesystem::path> CQAP4::PlannedFiles(const TestCaseList&, const std::string& name) const {
    const std::string base = PackageFilePath("TP_" + name, ".t").stem().string();
    return {Suite() / (base + ".t"), Suite() / (base + ".pln")};
}

// Returns 1 once both files are committed. count counts every test case visited, including those
// that failed. path stays empty on any early return.
int CQAP4::Convert(TestCaseList& list, std::string name, int& count, std::string& path) {
    count = 0;
    path.clear();
    packageName_ = std::move(name);
    // The folder is checked before a package file name is claimed.
    if (!IsFolder(Suite())) return Fail(44444, kSuiteFolder);
    const std::string base = ClaimPackageFile("TP_" + packageName_, ".t").stem().string();

    ScriptFile script(Suite() / (base + ".t"), kSilkTestEncoding, LineEnd::CrLf);
    WriteHeader(script, "Scriptname:   " + base + ".t", "generated for project:   " + GetProjectName());
    script.WriteLine();
    script.WriteLine("[ ] use \"..\\Includes\\Incl.inc\" // global include");
    script.WriteLine("[ ] ");
    bool failed = false;
    for (const CTestCase* testCase : list) {
        ++count;
        // A test case that cannot be translated does not stop the package. The error text and a
        // separator are written, and the loop goes on with the next case.
        if (WriteTestCase(script, *testCase)) continue;
        failed = true;
        script.WriteText(LoadMessage(49215));
        // substr(4) drops the leading "[ ] ", so the separator here is a bare comment line.
        script.WriteLine(kOutlineSeparator.substr(4));
    }
    // If the script cannot be committed, no plan is written.
    if (!CommitFile(script)) return Fail(44448, base);

    ScriptFile plan(Suite() / (base + ".pln"), kSilkTestEncoding, LineEnd::CrLf);
    WriteHeader(plan, "Test Plan:   " + base + ".pln", "generated for project:   " + GetProjectName());
    plan.WriteLine();
    plan.WriteLine("[ ] ");
    plan.WriteLine("[-] " + base);
    for (const CTestCase* testCase : list) {
        const std::string displayName = testCase->GetDisplayName();
        plan.WriteLine("\t[-] " + displayName);
        plan.WriteLine("\t\t[ ] script: " + base + ".t");
        // Uses the same MakeScriptIdentifier as WriteTestCase, so the plan's testcase names match
        // the script's.
        plan.WriteLine("\t\t[ ] testcase: " + MakeScriptIdentifier(displayName));
    }
    plan.WriteLine("\t[ ]");
    if (!CommitFile(plan)) return Fail(44355, base);
    // The path reported is the plan's, not the script's.
    path = plan.Path().string();
    // The script says where; the run goes on and says which packages these were at its end.
    if (failed) packagesWithErrors_.push_back(packageName_);
    return 1;
}

// Returns 0 at the first step that cannot be translated, leaving the test case's later steps
// unwritten. Returns 1 otherwise.
int CQAP4::WriteTestCase(ScriptFile& file, const CTestCase& testCase) {
    file.WriteLine(kOutlineSeparator);
    file.Write("[-] testcase ");
    file.Write(MakeScriptIdentifier(testCase.GetDisplayName()));
    file.WriteLine(" ()");
    file.Write("\t[ ] // Type: ");
    file.Write(GetTestCaseKindName(testCase.GetType()));
    file.WriteLine(testCase.GetErrorCase() ? " (Error Case)" : " (Normal Case)");
    // Their room serves step after step.
    std::string statement, eventRoom;
    for (const CTestStep* step : testCase.GetSteps()) {
        // User code wins over the start window. A step with neither is skipped, delay included.
        if (const std::string& commands = step->GetCommandsRef(); !commands.empty()) {
            file.WriteLine("\t[ ] // User-defined code");
            file.WriteText(UserCode(commands));
            EndStatementLine(file, *step);
        } else if (CWindowKav* window = step->GetStartWindow()) {
            const std::string_view event = EventOnOneLine(*step, eventRoom);
            if (!translated_.Translate(event, window, statement)) {
                // The task prefix is only added when the step belongs to a task.
                const std::string task = step->GetTask() ? "Task '" + step->GetTask()->GetName() + "' / " : "";
                GetInteraction().Inform(FormatMessageId(45116, task, step->GetName(), GetGlobalMessageBuffer()),
                                        MessageIcon::Warning);
                file.WriteLine("\t[ ] // ERROR: Couldn't translate " + std::string(event) + " for window " +
                               window->GetName() + "!");
                // A space with no line end is written before returning, so the error text Convert
                // writes next starts on this line.
                file.Write(" ");
                return 0;
            }
            file.Write("\t[ ] ");
            file.WriteText(statement);
            EndStatementLine(file, *step);
        } else {
            continue;
        }
        // The sleep follows only a statement that was written.
        if (step->GetDelay() > 0) WriteSleep(file, step->GetDelay());
    }
    file.WriteLine();
    return 1;
}

// Lists every SilkTest-format test script of the current application, not only this run's
// packages. Returns 0, with a message naming the packages whose scripts hold errors, even after
// the main plan was committed.
int CQAP4::Finish() {
    if (!IsFolder(Suite())) return Fail(44445);
    ScriptFile plan(Suite() / kMainPlan, kSilkTestEncoding, LineEnd::CrLf);
    WriteHeader(plan, "Main Test Plan", "generated for project:   " + GetProjectName());
    plan.WriteLine();
    plan.WriteLine("[-] " + GetProjectName());
    for (const CTestScript* script : CurrentApplication->GetTestScripts()) {
        if (script->GetFormat() != kFormatSilkTest) continue;
        plan.WriteLine("\t[-] " + script->GetName());
        plan.WriteLine("\t\t[ ] include: " + script->GetPath());
        plan.WriteLine("\t[ ]");
    }
    if (!CommitFile(plan)) return Fail(44446, kMainPlan);
    if (packagesWithErrors_.empty()) return 1;
    SetGlobalMessage(FormatMessageId(44454) + "\n" + FormatMessageId(49931, ListNames(packagesWithErrors_)));
    return 0;
}
