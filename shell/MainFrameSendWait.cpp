// The close's wait until VORNAK's side has taken what the close sent: the progress window shows
// it once it lasts, and its Stop ends it.
#include <memory>

#include "shell/MainFrame.h"
#include "shell/SendProgressDlg.h"

bool CMainFrame::WaitUntilWrittenToVornak() {
    if (!vornak_ || vornak_->IsConnectionLost()) return true;
    CSendProgressDlg dialog;
    std::unique_ptr<SendProgressWindow> shown;
    return vornak_->WaitUntilWritten([this, &dialog, &shown](std::uint64_t acknowledged, std::uint64_t total) {
        dialog.OnReport(acknowledged, total);
        if (!shown) shown = window_.OpenSendProgress(dialog);
        shown->Refresh();
        return !dialog.IsStopped();
    });
}
