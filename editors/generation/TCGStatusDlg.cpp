/*
 * Shows one generation run in a modal status window and drives it from the window's timer. The
 * constructor subscribes to the run's progress, so OnCountsChanged rewrites the four counters as
 * they change, and the destructor unsubscribes. OnTimer runs the whole run in one call, with the
 * event pump installed so Stop and close requests are handled in the middle of it. Afterwards it
 * switches the buttons over to OK and Save Log. OnCloseRequest and closeWhenFinished_ decide
 * whether the window closes now, or as soon as the run ends.
 */
#include "editors/generation/TCGStatusDlg.h"

#include "platform/Format.h"
#include "platform/Interaction.h"
#include "platform/LogFile.h"
#include "platform/MessageBuffer.h"
#include "shell/EditorHost.h"

namespace {

constexpr int kResourceId = 239;

}  // namespace

// The dialog becomes an observer here, so the run must outlive it; the destructor removes it
// again.
CTCGStatusDlg::CTCGStatusDlg(EditorHost& host, CTCGRun& run) : EditorDialog(host, kResourceId), run_(run) {
    SetTitle("Test Case Generation Status", false);
    for (int counter : {kStatusTotal, kStatusCompleted, kStatusFailures, kStatusRemaining}) AddControl(counter);
    AddControl(kStatusStop, "Stop");
    AddControl(kStatusSaveLog, "Save Log File");
    run_.GetProgress().AddObserver(this);
}

CTCGStatusDlg::~CTCGStatusDlg() { run_.GetProgress().RemoveObserver(this); }

// The run lives on this stack frame only while the modal window is open, and the 1 is returned
// once it closes.
int CTCGStatusDlg::SetParameters(EditorHost& host, const GenerationRequest& request, bool autoClose) {
    CTCGRun run;
    run.SetParameters(request, autoClose);
    ShowRun(host, run);
    return 1;
}

void CTCGStatusDlg::ShowRun(EditorHost& host, CTCGRun& run) {
    CTCGStatusDlg dialog(host, run);
    host.RunModal(dialog);
}

void CTCGStatusDlg::OnInitDialog() {
    for (int counter : {kStatusTotal, kStatusCompleted, kStatusFailures, kStatusRemaining}) SetText(counter, "0");
    Enable(kIdOk, false);
    Enable(kStatusSaveLog, false);
}

void CTCGStatusDlg::OnTimer() {
    // A finished run is never started again, so a second timer tick does nothing.
    if (run_.IsFinished()) return;
    // The pump is installed only for the length of Run, so the run's polls never call into the
    // window after generation is over.
    run_.GetProgress().SetPollHook(pump_);
    run_.Run();
    run_.GetProgress().SetPollHook(nullptr);

    Enable(kIdOk);
    Enable(kStatusSaveLog);
    Enable(kStatusStop, false);
    SetDefaultButton(kIdOk);
    SetFocus(kIdOk);
    // Marking the dialog stopped at the end lets OnOK accept, and makes OnCloseRequest's first
    // test pass.
    stopped_ = true;
    // Auto-closing runs end with OK; otherwise a close asked for during the run
    // (closeWhenFinished_) ends with Cancel.
    if (run_.ClosesByItself()) EndDialog(kIdOk);
    else if (closeWhenFinished_) EndDialog(kIdCancel);
}

void CTCGStatusDlg::OnStop() {
    stopped_ = true;
    run_.Stop();
}

void CTCGStatusDlg::OnSaveLog() {
    CLogFile file;
    if (run_.SaveLog(file))
        GetInteraction().ShowMessage(
            {GetGlobalMessageBuffer(), "Logfile saved", MessageButtons::Ok, MessageIcon::Information});
}

bool CTCGStatusDlg::OnCloseRequest() {
    // Before Stop or the end of the run, Escape and the close box are refused.
    if (!stopped_) return false;
    if (run_.IsFinished()) return true;
    // Stopped but still running: refuse for now, and let OnTimer end the dialog once Run returns.
    closeWhenFinished_ = true;
    return false;
}

void CTCGStatusDlg::OnCountsChanged(const ProgressCounts& counts) {
    SetText(kStatusTotal, Fmt("%d", counts.total));
    SetText(kStatusCompleted, Fmt("%d", counts.completed));
    SetText(kStatusFailures, Fmt("%d", counts.failures));
    SetText(kStatusRemaining, Fmt("%d", counts.remaining));
}
