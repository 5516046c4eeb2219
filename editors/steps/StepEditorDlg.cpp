/*
 * Edits one step (a transition, a task step or a test step) in a modal dialog and writes the
 * accepted fields back. EditStep first settles which object is really edited: a task step that
 * performs a transition opens that transition, and keeps the task step in referringStep_ for its
 * priority and title. It copies the step's lists into lists_ and runs the dialog. OnInitDialog
 * fills and locks the controls. OnOK runs the validators in order, and the window checks fill
 * startWindow_ and destWindow_ as they pass. Only an OK on an editable step reaches WriteBack and
 * merges lists_ back; every other ending discards the copies.
 */
#include "editors/steps/StepEditorDlg.h"

#include "conditions/Designator.h"
#include "conditions/EventParser.h"
#include "model/ApplicationKav.h"
#include "model/Combination.h"
#include "model/ObjectNames.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/TransitionKav.h"
#include "model/WindowKav.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"
#include "shell/EditorHost.h"

namespace {

// Message catalogue keys for LoadMessage, Refuse and AskYesNo, grouped as message texts, their
// captions, the undo text and the title prefixes.
constexpr int kEventIgnored = 42015;
constexpr int kReallyCancel = 43028;
constexpr int kMissingDestWindow = 44681;
constexpr int kInvalidDestWindow = 44687;
constexpr int kNameTooLong = 44708;
constexpr int kIllegalNameCharacter = 44709;
constexpr int kInvalidDelay = 44710;
constexpr int kMissingStartWindow = 44711;
constexpr int kInvalidStartWindow = 44712;
constexpr int kInvalidPriority = 44713;
constexpr int kEventNotConstant = 44717;
constexpr int kEventWithoutStartWindow = 44721;
constexpr int kMissingName = 44922;

constexpr int kCaptionInvalidEventString = 47005;
constexpr int kCaptionInvalidName = 47006;
constexpr int kCaptionInvalidPriority = 47007;
constexpr int kCaptionInvalidStartWindow = 47010;
constexpr int kCaptionMissingName = 47016;
constexpr int kCaptionCancel = 47030;
constexpr int kCaptionMissingStartWindow = 47131;
constexpr int kCaptionMissingDestWindow = 47132;
constexpr int kCaptionInvalidDestWindow = 47133;
constexpr int kCaptionInvalidEvent = 47134;
constexpr int kCaptionEventIgnored = 47135;
constexpr int kCaptionInvalidDelay = 47137;

constexpr int kUndoEditStep = 48060;
constexpr int kTitleTaskStepTransition = 49220;
constexpr int kTitleTransition = 49221;
constexpr int kTitleTaskStep = 49222;
constexpr int kTitleTestStep = 49223;


// Bounds used by the validators: the name length goes to ::CheckName, and priority is inclusive,
// so 0 and 1000 are refused while 1 and 999 pass.
constexpr size_t kMaxNameLength = 50;
constexpr int kMaxDelay = 3600000;
constexpr int kMinPriority = 1;
constexpr int kMaxPriority = 999;
// The reference browser's mode bits: windows only, or every kind of designator.
constexpr int kWindowReferences = 1;
constexpr int kAllReferences = 23;

// The fields whose losing the focus makes them the target of Browse Designators.
constexpr int kBrowseTargets[] = {kStepEvent,     kStepDelay,      kStepCommands,    kStepExpectedResult,
                                  kStepStartWindow, kStepDestWindow, kStepInstruction, kStepInput};

// What a new transition does to its start window unless the user says otherwise.
std::string DefaultEvent(int windowType) {
    // A new transition starting at a check box shows "Check(TRUE)", and any window type not listed
    // here gets "Click".
    switch (windowType) {
        case kWndInputField:
            return "Input";
        case kWndCheckBox:
            return "Check(TRUE)";
        case kWndComboBox:
        case kWndListBox:
        case kWndTabControl:
        case kWndListView:
        case kWndTreeControl:
            return "Select(\"\")";
        default:
            return "Click";
    }
}

// A missing start window does not lock the step, so a transition without one stays editable.
bool IsLocked(const CWindowKav* startWindow) {
    return startWindow && !startWindow->IsEditable(false);
}

}  // namespace

// Edit fields are registered without a label, and the labelled controls carry the text they show.
CStepEditorDlg::CStepEditorDlg(EditorHost& host, CApplicationKav& project)
    : EditorDialog(host, kResourceId), project_(project) {
    for (int edit : {kStepName, kStepDelay, kStepPriority, kStepEvent, kStepStartWindow, kStepDestWindow,
                     kStepCommands, kStepInstruction, kStepInput, kStepExpectedResult})
        AddControl(edit);
    AddControl(kStepPriorityLabel, "Priority");
    AddControl(kStepConditions, "Conditions...");
    AddControl(kStepActions, "Actions...");
    AddControl(kStepFields, "User-Defined Fields...");
    AddControl(kStepErrorCase, "Error Case");
    AddControl(kStepBrowse, "Browse Designators");
}

// Returns 1 when the step was written and 0 otherwise, including for a null step. Every per-edit
// field is assigned here on each call, so nothing from an earlier call carries over.
int CStepEditorDlg::EditStep(CStepKav* step, bool isNew, CTaskKav* task) {
    if (!step) return 0;
    step_ = step;
    referringStep_ = nullptr;
    isNew_ = isNew;
    task_ = task;
    readOnly_ = false;
    switch (step->GetStepType()) {
        case kStepTransition:
            readOnly_ = IsLocked(step->GetStartWindow());
            break;
        case kStepTask:
            // The task step's transition becomes the edited object, and its lock comes from the
            // transition's start window, not from the task.
            if (CTransitionKav* transition = static_cast<CTaskStep*>(step)->GetTransition()) {
                referringStep_ = static_cast<CTaskStep*>(step);
                step_ = transition;
                readOnly_ = IsLocked(transition->GetStartWindow());
            } else {
                // A task step without a transition is locked only when a task was given and is not
                // editable.
                readOnly_ = task && !task->IsEditable(false);
            }
            break;
        default:
            break;
    }
    // The lists are copied before the dialog runs, so OnCancel can ask lists_ whether anything
    // changed.
    lists_.Take(*step_);
    // The opened windows are kept apart from the edited ones so that WriteBack can tell whether
    // the user moved the transition.
    startWindow_ = openedStart_ = step_->GetStartWindow();
    destWindow_ = openedDest_ = step_->GetDestWindow();

    const int end = Host().RunModal(*this);
    // A read-only dialog never writes, even when it is closed with OK.
    if (readOnly_ || end != kIdOk) {
        lists_.Discard();
        return 0;
    }
    // The field texts are written first, then the list copies are merged, then the change is
    // recorded under the undo text.
    WriteBack();
    lists_.MergeInto(*step_);
    Host().SetModified(LoadMessage(kUndoEditStep));
    return 1;
}

// Reports the type of step_, so a task step opened through its transition reports kStepTransition.
int CStepEditorDlg::EditedType() const {
    return step_->GetStepType();
}

void CStepEditorDlg::OnInitDialog() {
    SetText(kStepName, step_->GetName());
    SetText(kStepDelay, std::to_string(step_->GetDelay()));
    SetText(kStepCommands, step_->GetCommands());
    SetText(kStepInstruction, step_->GetDescription());
    SetText(kStepInput, step_->GetInput());
    SetText(kStepExpectedResult, step_->GetExpectedResult());
    SetText(kStepStartWindow, openedStart_ ? project_.GetObjectPathText(openedStart_) : std::string());
    SetText(kStepDestWindow, openedDest_ ? project_.GetObjectPathText(openedDest_) : std::string());
    // Only a new step that has a start window shows the default event for that window's type.
    // Otherwise the stored event is shown without line feeds, the same form CheckEvent compares
    // against.
    SetText(kStepEvent, isNew_ && openedStart_ ? DefaultEvent(openedStart_->GetType())
                                               : step_->GetEventWithoutLineFeeds());

    const int type = EditedType();
    // Priority belongs to a task step. For a transition opened through a task step, the dialog
    // shows that task step's priority.
    const CTaskStep* priorityStep = referringStep_ ? referringStep_
                                    : type == kStepTask ? static_cast<const CTaskStep*>(step_)
                                                        : nullptr;
    // For example, a transition reached through a task step gets kTitleTaskStepTransition, while
    // the same transition opened directly gets kTitleTransition.
    const int titlePrefix = type == kStepTask         ? kTitleTaskStep
                            : type == kStepTest       ? kTitleTestStep
                            : referringStep_ != nullptr ? kTitleTaskStepTransition
                                                        : kTitleTransition;
    SetText(kStepPriority, priorityStep ? std::to_string(priorityStep->GetPriority()) : std::string());
    Show(kStepPriorityLabel, priorityStep != nullptr);
    Show(kStepPriority, priorityStep != nullptr);
    Show(kStepErrorCase, type == kStepTransition);
    // The cast runs only after the type test has passed, because && short-circuits.
    SetChecked(kStepErrorCase, type == kStepTransition && static_cast<const CTransitionKav*>(step_)->GetErrorCase());
    Show(kStepConditions, type != kStepTest);
    Show(kStepActions, type != kStepTest);

    for (int edit : {kStepName, kStepEvent, kStepStartWindow, kStepDestWindow, kStepCommands, kStepInstruction,
                     kStepInput, kStepExpectedResult})
        SetReadOnly(edit, readOnly_);
    for (int control : {kStepDelay, kStepPriority, kStepErrorCase}) Enable(control, !readOnly_);
    Show(kStepBrowse, !readOnly_);
    // In a read-only dialog the focus goes to OK.
    if (readOnly_) SetFocus(kIdOk);
    SetTitle(LoadMessage(titlePrefix) + step_->GetName(), readOnly_);
    // Browse Designators used before any field has lost focus targets the start window.
    lastField_ = kStepStartWindow;
}

bool CStepEditorDlg::OnOK() {
    if (readOnly_) return true;
    // The checks stop at the first refusal, so one message is shown at a time. The window checks
    // must precede CheckEvent, which validates the event against startWindow_.
    return CheckPriority() && CheckName() &&
           CheckWindow(kStepStartWindow, kMissingStartWindow, kCaptionMissingStartWindow, kInvalidStartWindow,
                       kCaptionInvalidStartWindow, startWindow_) &&
           CheckWindow(kStepDestWindow, kMissingDestWindow, kCaptionMissingDestWindow, kInvalidDestWindow,
                       kCaptionInvalidDestWindow, destWindow_) &&
           CheckEvent() && CheckDelay();
}

bool CStepEditorDlg::CheckPriority() {
    // The condition matches the one that shows the priority field in OnInitDialog, so a hidden
    // field is never checked.
    if (EditedType() != kStepTask && !referringStep_) return true;
    const int priority = ParseLeadingInt(GetText(kStepPriority));
    if (priority < kMinPriority || priority > kMaxPriority)
        return Refuse(kInvalidPriority, kCaptionInvalidPriority, kStepPriority);
    return true;
}

bool CStepEditorDlg::CheckName() {
    const std::string name = GetText(kStepName);
    // Empty text gets its own message. ::CheckName reports a too-long name or an illegal character
    // through the global message buffer.
    if (name.empty()) return Refuse(kMissingName, kCaptionMissingName, kStepName);
    if (!::CheckName(name, {kMissingName, kNameTooLong, kMaxNameLength, kIllegalNameCharacter}))
        return RefuseWithText(GetGlobalMessageBuffer(), kCaptionInvalidName, kStepName);
    return true;
}

// The window is returned through the reference and is assigned only on success. An empty field is
// refused for a transition, while for other step types it clears the window.
bool CStepEditorDlg::CheckWindow(int control, int missingMessage, int missingCaption, int invalidMessage,
                                 int invalidCaption, CWindowKav*& window) {
    const std::string text = GetText(control);
    if (text.empty()) {
        if (EditedType() == kStepTransition) return Refuse(missingMessage, missingCaption, control);
        window = nullptr;
        return true;
    }
    // The text is resolved as a designator, and anything that is not a window object is refused.
    CKavroObj* named = ResolveDesignatorObject(text);
    if (!named || named->GetKind() != kKindWindow) return Refuse(invalidMessage, invalidCaption, control);
    window = static_cast<CWindowKav*>(named);
    return true;
}

bool CStepEditorDlg::CheckEvent() {
    const std::string event = GetText(kStepEvent);
    if (event.empty()) return true;
    // A non-empty event cannot be checked without a start window to check it against.
    if (!startWindow_) return Refuse(kEventWithoutStartWindow, kCaptionInvalidEvent, kStepEvent);
    CEventParser parser;
    if (!parser.CheckEventString(event, startWindow_))
        return RefuseWithText(GetGlobalMessageBuffer(), kCaptionInvalidEventString, kStepEvent);
    // A test step's event must evaluate to constant arguments with no combination values supplied,
    // otherwise it is refused.
    if (EditedType() == kStepTest) {
        const CCombination noValues;
        std::string evaluated;
        bool constant = true;
        if (!parser.EvaluateArguments(event, startWindow_, noValues, evaluated, constant))
            return RefuseWithText(GetGlobalMessageBuffer(), kCaptionInvalidEventString, kStepEvent);
        if (!constant) return Refuse(kEventNotConstant, kCaptionInvalidEventString, kStepEvent);
    }
    // The event as the dialog showed it, so that line feeds alone do not count as a change.
    const std::string commands = GetText(kStepCommands);
    // When commands are present and either the event or the commands changed, the user is told the
    // event is ignored, but OK still succeeds.
    if (!commands.empty() && (event != step_->GetEventWithoutLineFeeds() || commands != step_->GetCommands()))
        GetInteraction().ShowMessage({LoadMessage(kEventIgnored), LoadMessage(kCaptionEventIgnored),
                                      MessageButtons::Ok, MessageIcon::Information});
    return true;
}

bool CStepEditorDlg::CheckDelay() {
    const std::string text = GetText(kStepDelay);
    const int delay = ParseLeadingInt(text);
    // "abc" parses to 0 with text other than "0" and is refused, "0" is accepted, and "3600001"
    // exceeds kMaxDelay and is refused.
    if (delay < 0 || delay > kMaxDelay || (delay == 0 && text != "0"))
        return Refuse(kInvalidDelay, kCaptionInvalidDelay, kStepDelay);
    return true;
}

bool CStepEditorDlg::OnCancel() {
    // Only changed lists trigger the confirmation; edited fields alone close without asking.
    if (!lists_.AnyChanged()) return true;
    return AskYesNo(kReallyCancel, kCaptionCancel);
}

// Each sub-dialog edits the copies held in lists_ and passes the read-only state on, so nothing
// reaches the step until OK.
void CStepEditorDlg::OnConditions() {
    lists_.EditConditions(Host(), project_, task_, readOnly_);
}

void CStepEditorDlg::OnActions() {
    lists_.EditActions(Host(), task_, readOnly_);
}

void CStepEditorDlg::OnUserDefinedFields() {
    // The typed name is passed, not the stored one, because the step is not written until OK.
    lists_.EditFields(Host(), project_, readOnly_, GetText(kStepName));
}

void CStepEditorDlg::OnBrowseDesignators() {
    // Window fields browse windows only and insert the choice at the selection. Every other field,
    // except the delay, browses all designators through BrowseDesignatorsInto.
    if (lastField_ == kStepStartWindow || lastField_ == kStepDestWindow) {
        const std::string window = Host().SelectReference(kWindowReferences, nullptr, nullptr, nullptr);
        if (window.empty()) return;
        ReplaceSelection(lastField_, window);
        SetFocus(lastField_);
    } else if (lastField_ == kStepDelay) {
        // A designator has no place in the delay: the browser runs, but nothing goes in.
        if (!Host().SelectReference(kAllReferences, task_, nullptr, nullptr).empty()) SetFocus(kStepDelay);
    } else {
        BrowseDesignatorsInto(lastField_, task_);
    }
}

// Focus leaving a field that is not in kBrowseTargets, such as the name or the priority, leaves
// lastField_ unchanged.
void CStepEditorDlg::OnKillFocusField(int control) {
    for (int target : kBrowseTargets)
        if (target == control) lastField_ = control;
}

void CStepEditorDlg::WriteBack() {
    // The text fields are stored for every step type, and the per-type windows and priority
    // follow.
    step_->SetName(GetText(kStepName));
    step_->SetDelay(ParseLeadingInt(GetText(kStepDelay)));
    step_->SetEvent(GetText(kStepEvent));
    step_->SetCommands(GetText(kStepCommands));
    step_->SetDescription(GetText(kStepInstruction));
    step_->SetInput(GetText(kStepInput));
    step_->SetExpectedResult(GetText(kStepExpectedResult));
    const int priority = ParseLeadingInt(GetText(kStepPriority));
    switch (EditedType()) {
        // A test step takes the checked windows directly, including null for an emptied field.
        case kStepTest:
            step_->SetStartWindow(startWindow_);
            step_->SetDestWindow(destWindow_);
            break;
        case kStepTask:
            step_->SetStartWindow(startWindow_);
            step_->SetDestWindow(destWindow_);
            static_cast<CTaskStep*>(step_)->SetPriority(priority);
            // Window references in test cases are refreshed after the task step's windows change.
            project_.UpdateWindowReferencesInTestCases(step_);
            break;
        case kStepTransition: {
            auto* transition = static_cast<CTransitionKav*>(step_);
            // The check box is stored as 1 or 0.
            transition->SetErrorCase(IsChecked(kStepErrorCase) ? 1 : 0);
            if (referringStep_) referringStep_->SetPriority(priority);
            // Every step that performs the transition shows its fields, as it will when reopened.
            project_.UpdateWindowReferencesInTasks(transition->GetStartWindow());
            // With both windows unchanged there is nothing to move. A new transition takes the
            // windows directly, while an existing one is moved through the host.
            if (startWindow_ == openedStart_ && destWindow_ == openedDest_) break;
            if (isNew_) {
                transition->SetStartWindow(startWindow_);
                transition->SetDestWindow(destWindow_);
            } else {
                // The frame moves the transition and records its own undo step; a broken
                // structure it reports itself, leaving the transition where it was.
                Host().RedirectTransition(transition, startWindow_, destWindow_);
            }
            break;
        }
        default:
            break;
    }
}
