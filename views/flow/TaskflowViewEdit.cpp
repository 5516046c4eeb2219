// What the task-flow view changes in its task: new steps, deleted steps and connections, and
// the window, transition or task that a step is given.
#include <algorithm>

#include "model/ApplicationKav.h"
#include "model/ShellServices.h"
#include "model/TransitionKav.h"
#include "model/windows/ButtonWindows.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "resources/MessageCatalogue.h"
#include "views/flow/DefaultEvent.h"
#include "views/flow/TaskflowView.h"

namespace {

// Message identifiers for LoadMessage and FormatMessageId, then the criticality and priority every
// new step starts with.
constexpr int kInvalidInsert = 41122;           // [F0122]
constexpr int kSubTaskToWindow = 43001;         // [Q0001]
constexpr int kSubTaskToTransition = 43002;     // [Q0002]
constexpr int kWindowToTask = 43003;            // [Q0003]
constexpr int kTransitionToTask = 43029;        // [Q0029]
constexpr int kRadioWithoutGroup = 45056;       // [W1056]
constexpr int kInvalidRelationshipCaption = 47008;
constexpr int kChangeStepCaption = 47033;
constexpr int kInsertFailedCaption = 47036;
constexpr int kGroupBoxMissingCaption = 47162;
constexpr int kDeletionFailedCaption = 47163;
constexpr int kAssignWindowUndo = 48078;
constexpr int kAssignTransitionUndo = 48079;
constexpr int kAssignTaskUndo = 48080;
constexpr int kCreateStepUndo = 48081;
constexpr int kNewStepName = 49255;
constexpr int kDefaultCriticality = 2;
constexpr int kDefaultPriority = 1;

void Show(const std::string& text, int caption, MessageIcon icon) {
    GetInteraction().ShowMessage({text, LoadMessage(caption), MessageButtons::Ok, icon});
}

// The model's reason for a refusal, as it left it in the message buffer.
void ShowRefusal(int caption) { Show(GetGlobalMessageBuffer(), caption, MessageIcon::Warning); }

// Only a Yes answer returns true.
bool ConfirmChange(int question, const std::string& name) {
    return GetInteraction().ShowMessage({FormatMessageId(question, name), LoadMessage(kChangeStepCaption),
                                         MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::Yes}) ==
           MessageAnswer::Yes;
}

// Null when no application is current; GiveProjectStepFields then leaves the step's fields
// unchanged.
const OwningList<CAttributeKav>* ProjectStepFields() {
    return CurrentApplication ? &CurrentApplication->GetStepFields() : nullptr;
}

void GiveProjectStepFields(CTaskStep& step) {
    if (const OwningList<CAttributeKav>* fields = ProjectStepFields()) step.SetAttributes(*fields);
}

}  // namespace

bool CTaskflowView::InsertStep() {
    if (!task_) return false;
    // Held by the unique_ptr until the task accepts it, so a refused step is freed on return;
    // release follows acceptance.
    auto step = std::make_unique<CTaskStep>(LoadMessage(kNewStepName), "", "", "", "", "", nullptr, nullptr, 0,
                                            ProjectStepFields(), kDefaultCriticality, "", kDefaultPriority);
    // One selected step: the step is inserted from it with no destination; otherwise it goes
    // between the ends of the selected connection.
    if (selection_.size() == 1) {
        if (task_->InsertStep(step.get(), selection_.front(), nullptr) != 1) {
            ShowRefusal(kInsertFailedCaption);
            return false;
        }
    } else if (selectedConnection_) {
        // The casts rely on this view's connections joining task steps, as LayoutSteps builds
        // them.
        auto* from = static_cast<CTaskStep*>(selectedConnection_->GetSource());
        auto* to = static_cast<CTaskStep*>(selectedConnection_->GetDestination());
        if (task_->InsertStep(step.get(), from, to) != 1) {
            ShowRefusal(kInsertFailedCaption);
            return false;
        }
        // The step is in the task now, whatever happens to the old connection.
        if (task_->DisconnectSteps(from, to) != 1) ShowRefusal(kInsertFailedCaption);
    } else {
        Show(LoadMessage(kInvalidInsert), kInsertFailedCaption, MessageIcon::Error);
        return false;
    }
    // LayoutSteps frees the connection selectedConnection_ pointed to, and ClearPicks then drops
    // that pointer.
    CTaskStep* inserted = step.release();
    LayoutSteps();
    SelectOnly(inserted);
    ClearPicks();
    mode_ = kModeOneStep;
    host_.Redraw();
    host_.ReportTaskChanged(task_);
    RecordUndoStep(LoadMessage(kCreateStepUndo));
    return true;
}

bool CTaskflowView::CanDeleteSelection() const {
    if (!task_) return false;
    if (!selection_.empty()) {
        return std::all_of(selection_.begin(), selection_.end(), [&](const CTaskStep* step) {
            // The start step never blocks a deletion, since DeleteSelection skips it.
            return step == task_->GetStartStep() || task_->CanDeleteStep(step);
        });
    }
    // With nothing selected the answer is true, and deleting then only resets the view.
    if (!selectedConnection_) return true;
    return task_->CanDisconnectSteps(static_cast<const CTaskStep*>(selectedConnection_->GetSource()),
                                     static_cast<const CTaskStep*>(selectedConnection_->GetDestination()));
}

void CTaskflowView::DeleteSelection() {
    if (!task_) return;
    // Cleared first, so a refusal shows only what this deletion's checks left in the buffer.
    ClearGlobalMessage();
    if (!CanDeleteSelection()) {
        ShowRefusal(kDeletionFailedCaption);
        return;
    }
    if (!selection_.empty()) {
        for (CTaskStep* step : selection_) {
            // Kept in every deletion; deleting several steps that include it removes the others.
            if (step == task_->GetStartStep()) continue;
            // Forgotten before it is freed.
            if (clickedStep_ == step) clickedStep_ = nullptr;
            if (connectionStart_ == step) connectionStart_ = nullptr;
            task_->DeleteStep(step);
        }
    } else if (selectedConnection_) {
        task_->DisconnectSteps(static_cast<CTaskStep*>(selectedConnection_->GetSource()),
                               static_cast<CTaskStep*>(selectedConnection_->GetDestination()));
    }
    // The layout is rebuilt before selection_ drops the deleted steps, and LayoutSteps does not
    // read selection_.
    LayoutSteps();
    selection_.clear();
    ClearPicks();
    mode_ = kModeNone;
    host_.Redraw();
}

CTaskStep* CTaskflowView::StepToAssign(const void* object) {
    if (object && task_ && selection_.size() == 1) return selection_.front();
    selection_.clear();
    mode_ = kModeNone;
    host_.Redraw();
    return nullptr;
}

void CTaskflowView::KeepStep() {
    mode_ = kModeOneStep;
    host_.Redraw();
}

void CTaskflowView::EndAssignment(const CTaskStep& step, int undoName) {
    if (CurrentApplication) CurrentApplication->UpdateWindowReferencesInTestCases(&step);
    mode_ = kModeOneStep;
    host_.Redraw();
    host_.ReportTaskChanged(task_);
    RecordUndoStep(LoadMessage(undoName));
}

void CTaskflowView::AssignWindowToStep(CWindowKav* window) {
    CTaskStep* step = StepToAssign(window);
    if (!step) return;
    // A call of a GUI building block keeps its task and takes the window as its test object.
    if (step->HasGuiBuildingBlock()) {
        step->AimGuiBuildingBlock(*window);
        EndAssignment(*step, kAssignWindowUndo);
        return;
    }
    // Found before anything changes: a refused radio button leaves the step as it was.
    CWindowKav* groupBox = nullptr;
    // A radio button goes in through its group box; the button's caption, say Yes, gives the event
    // Select("Yes").
    if (window->GetType() == kWndRadioButton) {
        groupBox = static_cast<CRadioButtonKav*>(window)->FindGroupBox();
        if (!groupBox) {
            Show(LoadMessage(kRadioWithoutGroup), kGroupBoxMissingCaption, MessageIcon::Warning);
            KeepStep();
            return;
        }
    }
    // Read before anything is cleared, so the project fields can be given again at the end.
    const bool calledTask = step->GetSubTask();
    const bool performedTransition = step->GetTransition();
    if (calledTask) {
        if (!ConfirmChange(kSubTaskToWindow, window->GetName())) {
            KeepStep();
            return;
        }
        // Leaving a task call needs consent; the step is cleared and refilled with the project's
        // fields.
        step->Clear();
        GiveProjectStepFields(*step);
    }
    if (groupBox) {
        step->SetName(groupBox->GetName());
        step->SetStartWindow(groupBox);
        step->SetEvent("Select(\"" + window->GetCaption() + "\")");
    } else {
        // A name the user gave stays; a cleared step has none left.
        const CWindowKav* current = step->GetStartWindow();
        const std::string name = step->GetName();
        // Renamed only while unnamed, still called by the new-step name, or named after its last
        // window: a step named after window A that gets window B takes B's name.
        if (name.empty() || name == LoadMessage(kNewStepName) || (current && name == current->GetName()))
            step->SetName(window->GetName());
        step->SetStartWindow(window);
    }
    step->SetTransition(nullptr);
    step->SetSubTask(nullptr);
    // An empty event gets the default for the window's type; the radio button's Select event
    // always stays.
    if (step->GetEvent().empty()) step->SetEvent(DefaultEventForWindowType(window->GetType()));
    // The fields come back when the step stopped calling a task or performing a transition, since
    // both set their own attributes.
    if (calledTask || performedTransition) GiveProjectStepFields(*step);
    EndAssignment(*step, kAssignWindowUndo);
}

void CTaskflowView::AssignTransitionToStep(CTransitionKav* transition) {
    CTaskStep* step = StepToAssign(transition);
    if (!step) return;
    // Only a task call asks for consent; a window or an earlier transition is replaced without
    // asking.
    if (step->GetSubTask() && !ConfirmChange(kSubTaskToTransition, transition->GetName())) {
        KeepStep();
        return;
    }
    // Performing the transition clears the step and takes the transition's step data.
    step->SetTransition(transition);
    step->SetAttributes(transition->GetAttributes());
    step->SetSubTask(nullptr);
    EndAssignment(*step, kAssignTransitionUndo);
}

void CTaskflowView::AssignTaskToStep(CTaskKav* task) {
    CTaskStep* step = StepToAssign(task);
    if (!step) return;
    CTaskKav* previous = step->GetSubTask();
    // Set before the recursion check so the check sees the new call; each refusal puts the
    // previous task back.
    step->SetSubTask(task);
    if (CurrentApplication && !CurrentApplication->CheckSubtaskRecursion()) {
        step->SetSubTask(previous);
        ShowRefusal(kInvalidRelationshipCaption);
        return;
    }
    // A transition asks before a window does; a step with neither changes without asking.
    const int question = step->GetTransition() ? kTransitionToTask : step->GetStartWindow() ? kWindowToTask : 0;
    if (question && !ConfirmChange(question, task->GetName())) {
        step->SetSubTask(previous);
        KeepStep();
        return;
    }
    // The step is rebuilt from Clear: named after the task, calling it, with the task's parameters
    // as its attributes.
    step->Clear();
    step->SetName(task->GetName());
    step->SetTransition(nullptr);
    step->SetSubTask(task);
    step->SetAttributes(task->GetParameters());
    EndAssignment(*step, kAssignTaskUndo);
}
