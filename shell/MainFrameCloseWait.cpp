// The closes and VORNAK's replacements of the project that come while a modal loop runs: they
// wait until the loops have returned, each loop ended as Cancel ends it.
#include "shell/MainFrame.h"

void CMainFrame::RequestClose() {
    if (!closeGate_.LoopRunning()) {
        window_.RequestFrameClose();
        return;
    }
    closeGate_.FrameCloseWaits();
    window_.ResumeCloseLater();
}

void CMainFrame::CloseProjectUnasked() {
    if (!closeGate_.LoopRunning()) {
        CloseProject(false);
        return;
    }
    closeGate_.ProjectCloseWaits();
    window_.ResumeCloseLater();
}

void CMainFrame::OnModalLoopReturned() {
    closeGate_.LoopReturned();
    if (closeGate_.Waits()) window_.ResumeCloseLater();
}

void CMainFrame::ResumeClose() {
    if (IsClosed()) return;
    switch (closeGate_.Next()) {
        case CloseGate::Step::EndInnermostLoop: window_.EndInnermostModalLoop(); return;
        case CloseGate::Step::RunWaiting: {
            const CloseGate::Due due = closeGate_.TakeDue();
            if (due.replacement) TakeHeldVornakData();
            if (due.project && IsProjectOpen()) CloseProject(false);
            if (due.frame) window_.RequestFrameClose();
            return;
        }
        case CloseGate::Step::AwaitAnswer:
        case CloseGate::Step::Nothing: return;
    }
}
