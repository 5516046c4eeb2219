/*
 * Carries out the VORNAK interface's requests by forwarding each one to the frame, its window, its
 * session, its undo manager or its close gate. Replacing the project has an order: the views and
 * the clipboard are cleared while the old root still exists, a pending project close is dropped,
 * and only then does the session take the new root and mark it open. Modal loops are seen through
 * the frame's close gate.
 */
#include "shell/MainFrameVornakHost.h"

#include "model/ApplicationKav.h"
#include "shell/ClipboardObjects.h"
#include "shell/MainFrame.h"
#include "shell/ProjectSession.h"
#include "shell/StartUp.h"

CApplicationKav& MainFrameVornakHost::Project() { return frame_.Root(); }

void MainFrameVornakHost::CloseProject() { frame_.CloseProjectUnasked(); }

void MainFrameVornakHost::ReplaceProject(std::unique_ptr<CApplicationKav> project) {
    // The views and the clipboard point into the project that goes.
    frame_.CloseAllViews();
    ClearClipboardObjects();
    // A close of the project that waits for a modal loop is done by the replace.
    frame_.closeGate_.DropProjectClose();
    frame_.session_->ReplaceRoot(std::move(project));
    frame_.session_->SetProjectOpen(true);
    frame_.UpdateControlBars(PaneKind::TasksPage);
}

bool MainFrameVornakHost::IsProjectOpen() const { return frame_.session_->IsProjectOpen(); }

void MainFrameVornakHost::SetProjectOpen(bool open) { frame_.session_->SetProjectOpen(open); }

void MainFrameVornakHost::MarkModified() { frame_.Root().SetModified(1); }

void MainFrameVornakHost::ResetUndoHistory() { frame_.undo_.Reset(); }

void MainFrameVornakHost::RevertToSnapshot() {
    // Views are rebound only when the revert reports 1.
    if (frame_.undo_.Revert() == 1) frame_.RebindAfterUndo();
}

void MainFrameVornakHost::ShowTitle(const std::string& title) { frame_.window_.ShowTitle(title); }

void MainFrameVornakHost::RefreshBarsAndTrees() {
    frame_.window_.ShowBar(FrameBar::Application, true);
    // Every workspace page's tree is enabled and rebuilt.
    for (WorkspacePage* page : frame_.Pages()) {
        page->EnableTree(true);
        page->RebuildTree();
    }
}

void MainFrameVornakHost::SelectTaskInTree(CTaskKav& task, bool expand) {
    frame_.window_.SelectWorkspacePage(WorkspacePageIndex::Tasks);
    if (!frame_.tasksPage_) return;
    frame_.tasksPage_->SelectTask(&task);
    if (expand) frame_.tasksPage_->ExpandTask(&task);
}

void MainFrameVornakHost::OpenTaskFlow(CTaskKav& task) { frame_.OpenTaskFlow(&task); }

void MainFrameVornakHost::HighlightLoadErrors() { frame_.ShowLoadErrors(); }

int MainFrameVornakHost::EditProject(CApplicationKav& project, bool duringLoading) {
    return RunProjectEditor(frame_, project, duringLoading);
}

void MainFrameVornakHost::SaveProjectAsXml() { frame_.SaveOrSendProject(0, true); }

std::uint64_t MainFrameVornakHost::ChangeCount() const { return frame_.GetChangeCount(); }

// Any answer but Cancel lets the interface go on.
bool MainFrameVornakHost::OfferUnsentChanges() { return frame_.OfferUnsentChanges() != MessageAnswer::Cancel; }

void MainFrameVornakHost::SetLoadErrors(bool errors) { frame_.SetLoadErrors(errors ? 1 : 0); }

bool MainFrameVornakHost::ModalLoopRunning() const { return frame_.closeGate_.LoopRunning(); }

void MainFrameVornakHost::AwaitModalLoops() {
    // The gate notes that a replacement waits, and the frame's ResumeClose then runs from the
    // event loop once the current call has returned.
    frame_.closeGate_.ReplacementWaits();
    frame_.window_.ResumeCloseLater();
}
