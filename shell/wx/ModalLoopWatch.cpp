#include "shell/wx/ModalLoopWatch.h"

#include <algorithm>
#include <vector>

#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "shell/MainFrame.h"

namespace {

// The toolkit's boxes and file choosers run loops of their own that end only by an answer.
ModalLoopEnd EndOf(wxDialog& dialog) {
    const bool asks = dynamic_cast<wxMessageDialogBase*>(&dialog) || dynamic_cast<wxFileDialogBase*>(&dialog) ||
                      dynamic_cast<wxDirDialogBase*>(&dialog);
    return asks ? ModalLoopEnd::ByAnswer : ModalLoopEnd::AsCancel;
}

class ModalLoopHook : public wxModalDialogHook {
public:
    ModalLoopHook() { Register(); }

    CMainFrame* frame = nullptr;
    // The dialogs whose loops run, innermost last.
    std::vector<wxDialog*> dialogs;

protected:
    int Enter(wxDialog* dialog) override {
        dialogs.push_back(dialog);
        if (frame) frame->OnModalLoopStarted(EndOf(*dialog));
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override {
        const auto found = std::find(dialogs.rbegin(), dialogs.rend(), dialog);
        if (found != dialogs.rend()) dialogs.erase(std::next(found).base());
        if (frame) frame->OnModalLoopReturned();
    }
};

ModalLoopHook& Hook() {
    static ModalLoopHook hook;
    return hook;
}

// Registered as the program starts, before any other hook: one registered later is asked first,
// and a dialog it answers unshown (a test's) never runs a loop, nor reaches this one.
[[maybe_unused]] const bool kHookRegistered = (Hook(), true);

}  // namespace

void WatchModalLoops(CMainFrame* frame) { Hook().frame = frame; }

void EndInnermostModalDialog() {
    if (Hook().dialogs.empty()) return;
    wxDialog& innermost = *Hook().dialogs.back();
    if (EndOf(innermost) == ModalLoopEnd::AsCancel && innermost.IsModal()) innermost.EndModal(wxID_CANCEL);
}
