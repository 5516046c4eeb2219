// Undo and Redo of the main frame, with the tool tips that name their steps.
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "shell/MainFrame.h"

namespace {

constexpr int kUndoFailedCaption = 47109;
constexpr int kRedoFailedCaption = 47110;
constexpr int kUndoTip = 49955;  // "Undo: %s"
constexpr int kRedoTip = 49956;  // "Redo: %s"

// With no step description the plain word is the tip; otherwise the step fills the catalogue's
// format, so a redo step described as "Delete window" gives "Redo: Delete window".
std::string Tip(int tipId, const std::string& step, const char* plain) {
    return step.empty() ? std::string(plain) : FormatMessageId(tipId, step);
}

}  // namespace

void CMainFrame::Undo() { StepUndoHistory(&CUndoManager::Undo, kUndoFailedCaption); }

void CMainFrame::Redo() { StepUndoHistory(&CUndoManager::Redo, kRedoFailedCaption); }

// Undo and Redo share this body, with the member pointer picking the manager's step. changes_
// counts even a failed step, and the wait cursor goes off before the error box shows what the step
// left in the global message buffer.
void CMainFrame::StepUndoHistory(int (CUndoManager::*step)(), int failureCaption) {
    window_.SetWaitCursor(true);
    ClearGlobalMessage();
    const int result = (undo_.*step)();
    ++changes_;
    window_.SetWaitCursor(false);
    if (result != 1)
        GetInteraction().ShowMessage(
            {GetGlobalMessageBuffer(), LoadMessage(failureCaption), MessageButtons::Ok, MessageIcon::Error});
}

std::string CMainFrame::GetUndoTip() const { return Tip(kUndoTip, undo_.GetUndoDescription(), "Undo"); }

std::string CMainFrame::GetRedoTip() const { return Tip(kRedoTip, undo_.GetRedoDescription(), "Redo"); }
