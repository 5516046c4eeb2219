/*
 * Runs the command-line steps on the current application once its project is open. Each step takes
 * its input from the parsed line and reports problems as warnings through Interaction.
 * RunCommandLineSteps calls them in a fixed order. Only generation and conversion decide its
 * result; -d, -w and -x warn but never make the line fail. The long steps either run inside the
 * window program's windows, when StepWindows supplies them, or run on their own in batch.
 */
#include "shell/BatchSteps.h"

#include "conditions/ConditionContext.h"
#include "conditions/Designator.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/framework/TestcaseConverterDlg.h"
#include "conversion/xml/XMLConverter.h"
#include "generation/TCGRun.h"
#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/WindowKav.h"
#include "platform/CommandLineSettings.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/Progress.h"
#include "shell/ConversionLog.h"

namespace {

// Message codes for the three reasons a start window is refused; SetMessage fills the global
// message buffer from them.
constexpr int kStartWindowMissing = 44985;     // [W0985]
constexpr int kStartWindowHasParent = 44986;   // [W0986]
constexpr int kStartWindowNotUsable = 44987;   // [W0987]

void ShowWarning(const std::string& text) { GetInteraction().Inform(text, MessageIcon::Warning); }

}  // namespace

void ApplyNameValuePairs(const std::vector<NameValuePair>& pairs) {
    InitConditionContext();
    // The message buffer is cleared before each name so that a warning shows only what resolving
    // this name reported.
    for (const NameValuePair& pair : pairs) {
        ClearGlobalMessage();
        CKavroObj* object = ResolveDesignatorObject(pair.name);
        if (!object) {
            ShowWarning(GetGlobalMessageBuffer());
            continue;
        }
        // Only attributes take a value; a resolved window or other object is skipped without a
        // warning.
        if (object->GetKind() == kKindAttribute) static_cast<CAttributeKav*>(object)->SetValue(pair.value);
    }
}

int SetStartWindowFromCommandLine(const std::string& name) {
    CWindowKav* window = CurrentApplication->GetWindowList().FindByName(name, nullptr);
    int refusal = 0;
    // The checks run in this order and the first that fails gives the code: a window that has a
    // parent and is also hidden is refused with kStartWindowHasParent.
    if (!window) refusal = kStartWindowMissing;
    else if (window->GetParent()) refusal = kStartWindowHasParent;
    else if (!window->IsVisible() || !window->IsEnabled()) refusal = kStartWindowNotUsable;
    if (refusal) {
        SetMessage(refusal, name);
        ShowWarning(GetGlobalMessageBuffer());
        return 0;
    }
    CurrentApplication->SetStartWindow(window);
    return 1;
}

int GenerateInBatch(int methodCode, ProgressObserver* observer, GeneratorTable generators,
                    const std::function<void(CTCGRun& run)>& showGeneration) {
    GenerationRequest request;
    request.project = CurrentApplication;
    request.methodCode = methodCode;
    request.random = kBatchRandomTestSettings;
    CTCGRun run(std::move(generators));
    // The observer is attached before the parameters are set and detached after the run, so it
    // gets only this run's log lines.
    if (observer) run.GetProgress().AddObserver(observer);
    run.SetParameters(request, true);
    // A status window, when given, runs the run itself; otherwise it runs here without one.
    if (showGeneration) showGeneration(run);
    else run.Run();
    if (observer) run.GetProgress().RemoveObserver(observer);
    if (run.Succeeded()) return 1;
    // The log holds the reason too, but the log and the messages may go to different places.
    if (!GetGlobalMessageBuffer().empty()) ShowWarning(GetGlobalMessageBuffer());
    return 0;
}

int ConvertInBatch(Progress* progress, const ConverterTable& converters) {
    CTestcaseConverterDlg converter(converters);
    converter.progress = progress;
    return converter.ConvertTestCases(nullptr, nullptr, true);
}

int ConvertInWindows(const StepWindows& windows, const ConverterTable& converters) {
    // Without a message log window this is the plain batch conversion, with no progress reporting.
    if (!windows.showMessageLog) return ConvertInBatch(nullptr, converters);
    CTestcaseConverterDlg converter(converters);
    return ConvertWithMessageLog(converter, windows.showMessageLog, nullptr, nullptr, true);
}

int ExportSmurfInBatch(const std::string& exportPath) {
    CXMLConverter exporter(XmlConverterMode::SmurfObjectMaps);
    int count = 0;
    // Only a result of exactly 1 counts as success; any other value shows the exporter's message.
    if (exporter.ExportSmurfObjectMaps(exportPath, count, "") == 1) return 1;
    ShowWarning(GetGlobalMessageBuffer());
    return 0;
}

bool RunCommandLineSteps(const CommandLine& line, ProgressObserver* observer, Progress* progress,
                         const StepWindows& windows) {
    bool succeeded = true;
    if (!line.pairs.empty()) ApplyNameValuePairs(line.pairs);
    if (!line.startWindow.empty()) SetStartWindowFromCommandLine(line.startWindow);
    if (line.generate && !GenerateInBatch(line.generationMethod, observer, DefaultGeneratorTable(), windows.showGeneration))
        succeeded = false;
    // The window path is taken only when a message log window exists, since ConvertInWindows would
    // otherwise fall back to batch without progress.
    if (line.convert && !(windows.showMessageLog ? ConvertInWindows(windows) : ConvertInBatch(progress))) succeeded = false;
    if (!line.exportKeyword.empty()) ExportSmurfInBatch(line.settings.exportPath);
    return succeeded;
}
