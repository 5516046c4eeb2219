/*
 * Registers a frame part named "editors" that wires each main frame to its editor windows, editor
 * dialogs, generation and conversion runs, and repository importers. It also installs the test
 * data and requirements pages with the frame itself as their host.
 */
#include "editors/FrameEditorsUi.h"

#include "conversion/framework/TestcaseConverterDlg.h"
#include "conversion/ranorex/Ranorex.h"
#include "conversion/uft/QTP.h"
#include "editors/EditorWindows.h"
#include "editors/FrameEditorDialogs.h"
#include "editors/conversion/ConversionViews.h"
#include "editors/data/DataDlgUi.h"
#include "editors/generation/GenerationViews.h"
#include "editors/generation/TCGStatusDlg.h"
#include "editors/requirements/ReqDlgUi.h"
#include "shell/ConversionLog.h"
#include "shell/MainFrame.h"
#include "shell/wx/MainFrameUi.h"

namespace {

// The pages take a function from frame to host. Because CMainFrame is an EditorHost, this is a
// plain upcast.
EditorHost& FrameAsHost(CMainFrame& frame) { return frame; }

void GiveFrameTheEditors(CMainFrame& frame, wxWindow* window) {
    // Every editor window is shown over this toolkit window, which is captured by value.
    frame.SetEditorWindows([window](EditorDialog& dialog) { return ShowEditorWindow(dialog, window); });
    GiveFrameTheEditorDialogs(frame);
    FrameRunDialogs& run = frame.Services().run;
    run.generateTestCases = [&frame](CWindowKav* target, CTransitionKav* transition, CTaskKav* task) {
        CTCGDlg::Run(frame.Root(), target, transition, task, MakeGenerationViews(frame));
    };
    run.showGenerationRun = [&frame](CTCGRun& generation) { CTCGStatusDlg::ShowRun(frame, generation); };
    // Null when the window is not the main frame window. Conversion then runs without the message
    // log window and passes false.
    auto* frameWindow = dynamic_cast<MainFrameWindow*>(window);
    run.convertTestCases = [&frame, frameWindow](CWindowKav* target, CTaskKav* task) {
        CTestcaseConverterDlg driver;
        ShowConversionDialogsThrough(frame, driver);
        if (!frameWindow) return driver.ConvertTestCases(target, task, false);
        // The driver runs inside the frame window's message log, so conversion messages appear
        // there while it works.
        return ConvertWithMessageLog(
            driver, [frameWindow](CMessageLogDlg& log) { return frameWindow->RunMessageLog(log); }, target, task);
    };
    run.selectTestCase = [&frame](CWindowKav* target, CStepKav* transition, CTaskKav* task,
                                  const std::vector<CTestCase*>& testCases) {
        SelectTestCaseToView(frame, frame.Root(), target, transition, task, testCases);
    };
    // These three hooks are plain functions and capture no frame.
    run.setRepositoryOptions = RunUftIdentificationSettings;
    frame.Services().importers.importUftRepository = RunUftRepositoryImport;
    frame.Services().importers.importRanorexRepository = RunRanorexRepositoryImport;
}

}  // namespace

void InstallFrameEditors() {
    InstallFrameParts("editors", GiveFrameTheEditors);
    InstallTestDataPage(FrameAsHost);
    InstallRequirementsPage(FrameAsHost);
}
