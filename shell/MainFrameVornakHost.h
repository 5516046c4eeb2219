/*
 * Implements VornakHost by forwarding each request to a CMainFrame held by reference, so the frame
 * must outlive the host. The implementations reach the frame's session, undo manager, close gate
 * and pages directly.
 */
#pragma once
// The main frame as the VORNAK interface's host.
#include "shell/VornakHost.h"

class CMainFrame;

class MainFrameVornakHost : public VornakHost {
public:
    explicit MainFrameVornakHost(CMainFrame& frame) : frame_(frame) {}

    CApplicationKav& Project() override;
    void CloseProject() override;
    void ReplaceProject(std::unique_ptr<CApplicationKav> project) override;
    bool IsProjectOpen() const override;
    void SetProjectOpen(bool open) override;
    void MarkModified() override;
    void ResetUndoHistory() override;
    void RevertToSnapshot() override;
    void ShowTitle(const std::string& title) override;
    void RefreshBarsAndTrees() override;
    void SelectTaskInTree(CTaskKav& task, bool expand) override;
    void OpenTaskFlow(CTaskKav& task) override;
    void HighlightLoadErrors() override;
    int EditProject(CApplicationKav& project, bool duringLoading) override;
    void SaveProjectAsXml() override;
    std::uint64_t ChangeCount() const override;
    bool OfferUnsentChanges() override;
    void SetLoadErrors(bool errors) override;
    bool ModalLoopRunning() const override;
    void AwaitModalLoops() override;

private:
    // A reference: the host never owns the frame.
    CMainFrame& frame_;
};
