/*
 * Writes a test package as one file in UTF-16LE with a BOM and CR LF line ends. mode_ picks the
 * ALM sheet, a block info sheet, or the commented text file. Convert claims the file, lets the
 * chosen writer fill it, and then commits it. It hands back the count and path only when
 * everything succeeded. In the text file each test case sits between banners, its steps' texts as
 * "# " comment lines followed by the step's commands as they are.
 */
#include "conversion/plaintext/PlainTextConverter.h"

#include "conversion/framework/OutputFormats.h"
#include "model/ApplicationKav.h"
#include "model/DisplayTexts.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"
#include "model/TestCase.h"
#include "model/TestCaseLookahead.h"
#include "platform/Clock.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"

namespace {

// The banner: "#" and 68 "*".
const std::string kBanner = "#" + std::string(68, '*');

// Each line of the text (LF or CR LF) as a comment line.
void WriteCommentLines(ScriptFile& file, const std::string& text) {
    // The loop runs at least once, so an empty text still writes a single "# " line.
    // SplitFirstLine sets last on the final line.
    std::string_view rest = text;
    bool last = false;
    while (!last) {
        file.Write("# ");
        file.WriteLine(SplitFirstLine(rest, last));
    }
}

// The user's script code as typed, every line ended as the file ends its lines.
void WriteCommandLines(ScriptFile& file, const std::string& commands) {
    // An empty text would give one empty line, but WriteTestStep calls this only for non-empty
    // commands.
    std::string_view rest = commands;
    bool last = false;
    while (!last) file.WriteLine(SplitFirstLine(rest, last));
}

// The description of the folder above the first test case's task: what a "Universal File"
// reader shows for the whole package.
std::string PackageDescription(const TestCaseList& list) {
    // Only the first test case is looked at. An empty list, or a first test case without a task,
    // gives no description block in the header.
    if (list.empty() || !list.front()->GetTask()) return {};
    const CTaskKav* parent = list.front()->GetTask()->GetParent();
    return parent ? parent->GetDescription() : std::string();
}

void WriteTestStep(ScriptFile& file, const CTestStep& step) {
    // Only a step that has a comment gets a blank line in front of it, separating it from the step
    // before.
    if (!step.GetComment().empty()) {
        file.WriteLine();
        WriteCommentLines(file, step.GetComment());
    }
    if (!step.GetDescriptionRef().empty()) {
        file.WriteLine("# Instruction:");
        WriteCommentLines(file, step.GetDescriptionRef());
    }
    if (!step.GetInputRef().empty()) {
        file.WriteLine("# Input:");
        WriteCommentLines(file, step.GetInputRef());
    }
    if (!step.GetExpectedResultRef().empty()) {
        file.WriteLine("# Result:");
        WriteCommentLines(file, step.GetExpectedResultRef());
    }
    // The commands are written as plain lines, not as comments.
    if (!step.GetCommandsRef().empty()) WriteCommandLines(file, step.GetCommandsRef());
}

}  // namespace

std::unique_ptr<CTestcaseConverter> CreatePlainTextConverter(const ConverterSettings& settings) {
    return std::make_unique<CPlainTextConverter>(settings.format, settings.replacements);
}

std::string_view CPlainTextConverter::Extension() const {
    // Only the two sheet formats get ".csv"; all other modes get ".txt". PlannedFiles reports a
    // single file with this same extension.
    return mode_ == kFormatAlmSheet || mode_ == kFormatBlockInfoSheet ? ".csv" : ".txt";
}

std::vector<std::filesystem::path> CPlainTextConverter::PlannedFiles(const TestCaseList&,
                                                                     const std::string& name) const {
    return {PackageFilePath(name, Extension())};
}

int CPlainTextConverter::Convert(TestCaseList& list, std::string name, int& count, std::string& path) {
    // count stays 0 on every failure and gets the writer's tally only after the commit succeeds.
    count = 0;
    packageName_ = std::move(name);
    ScriptFile file(ClaimPackageFile(packageName_, Extension()), ScriptEncoding::Utf16LeWithBom, LineEnd::CrLf);
    int written = 0;
    int result;
    switch (mode_) {
        case kFormatAlmSheet: result = WriteAlmSheet(file, list, written); break;
        case kFormatBlockInfoSheet:
            // The ESA variant is chosen by the application's setting, not by mode_.
            result = CurrentApplication->IsEsaOutputFormat() ? WriteEsaBlockInfoSheet(file, list, written)
                                                             : WriteBlockInfoSheet(file, list, written);
            break;
        default: result = WriteTextFile(file, list, written); break;
    }
    // A failing writer returns 0 without committing and without setting a message here.
    if (result != 1) return 0;
    // Nothing reads the file back during the run, so it may wait for the run's other files.
    const bool committed =
        replacements_ ? file.CommitTo(*replacements_, FormatMessageId(44772, packageName_)) : file.Commit();
    if (!committed) {
        // The same message id, with the package name, is set when either way of committing fails.
        SetMessage(44772, packageName_);
        return 0;
    }
    count = written;
    path = file.Path().string();
    return 1;
}

int CPlainTextConverter::WriteTextFile(ScriptFile& file, const TestCaseList& list, int& count) const {
    file.WriteLine(kBanner);
    file.WriteLine("# Project:\t\t" + GetProjectName());
    file.WriteLine("# Testpackage:\t" + packageName_);
    file.WriteLine(kBanner);
    // Only the plain text mode gets a creation date. The other text modes show the package
    // description instead, and only when there is one.
    if (mode_ == kFormatPlainText) {
        file.WriteLine("# Creation date:\t" + FormatCTime(GetClock().LocalNow()));
        file.WriteLine(kBanner);
    } else if (const std::string description = PackageDescription(list); !description.empty()) {
        WriteCommentLines(file, description);
        file.WriteLine(kBanner);
    }
    file.WriteLine();

    for (const CTestCase* testCase : TestCaseLookahead(list)) {
        ++count;
        file.WriteLine(kBanner);
        file.Write("# Test case: ");
        file.WriteLine(testCase->GetDisplayName());
        file.Write("# Type: ");
        file.Write(GetTestCaseKindName(testCase->GetType()));
        // The type line shows the kind's name followed by whether the test case is an error case
        // or a normal one.
        file.WriteLine(testCase->GetErrorCase() ? " (Error Case)" : " (Normal Case)");
        for (const CTestStep* step : testCase->GetSteps()) WriteTestStep(file, *step);
        // Each test case ends with a banner and two blank lines.
        file.WriteLine(kBanner);
        file.WriteLine();
        file.WriteLine();
    }
    return 1;
}
