/*
 * Edits a task step or test step whose commands name a template. The commands text holds the
 * template name, its instruction and one name=value line per parameter; ParseApiCommands reads it
 * and BuildApiCommands writes it. EditApiStep loads the step's lists into lists_, runs the dialog
 * modally, and merges or discards them depending on the outcome. OnInitDialog fills the fields and
 * the parameter list, and the parameter handlers rebuild commands_ from the list rows. OnOK runs
 * the checks in turn, and WriteBack copies the fields to the step; a read-only step changes
 * nothing.
 */
#include "editors/steps/StepApiEditorDlg.h"

#include <algorithm>

#include "conditions/Designator.h"
#include "model/ApplicationKav.h"
#include "model/DovaTemplate.h"
#include "model/ObjectNames.h"
#include "model/TaskKav.h"
#include "model/TaskStep.h"
#include "model/WindowKav.h"
#include "platform/Interaction.h"
#include "platform/MessageBuffer.h"
#include "platform/TextUtil.h"
#include "resources/MessageCatalogue.h"
#include "shell/EditorHost.h"

namespace {

constexpr int kReallyDeleteParameter = 43017;
constexpr int kReallyCancel = 43032;
constexpr int kInvalidStartWindow = 44712;
constexpr int kParameterTextCorrupted = 44916;
constexpr int kInvalidPriority = 44917;
constexpr int kInvalidTimeout = 44918;
constexpr int kNameTooLong = 44919;
constexpr int kIllegalNameCharacter = 44920;
constexpr int kMissingTemplate = 44921;
constexpr int kMissingName = 44923;
constexpr int kMissingParameterName = 44924;
constexpr int kDuplicateParameter = 44925;
constexpr int kUnknownTemplate = 44939;

constexpr int kCaptionInvalidName = 47006;
constexpr int kCaptionInvalidPriority = 47007;
constexpr int kCaptionInvalidStartWindow = 47010;
constexpr int kCaptionMissingName = 47016;
constexpr int kCaptionCancel = 47030;
constexpr int kCaptionUnknownTemplate = 47126;
constexpr int kCaptionInvalidParameter = 47127;
constexpr int kCaptionDeleteParameter = 47128;
constexpr int kCaptionMissingTemplate = 47129;
constexpr int kCaptionInvalidTimeout = 47130;

constexpr int kUndoEditStep = 48059;
constexpr int kTitleTaskStep = 49218;
constexpr int kTitleTestStep = 49219;

const char kLineBreak[] = "\r\n";

// Limits used by the checks: the name length given to CheckName, timeouts from 0 to 3600000
// inclusive and priorities from 1 to 999 inclusive.
constexpr size_t kMaxNameLength = 50;
constexpr int kMaxTimeout = 3600000;
constexpr int kMinPriority = 1;
constexpr int kMaxPriority = 999;
// The reference browser's mode bits: windows only, or every kind of designator.
constexpr int kWindowReferences = 1;
constexpr int kAllReferences = 23;

// A step's criticality is an index into this list, and WriteBack maps the chosen text back to its
// index.
const std::vector<std::string> kCriticalities{"Negligible", "Significant", "Major", "Critical", "Catastrophic"};

// The fields whose losing the focus makes them the target of Browse Designators.
constexpr int kBrowseTargets[] = {kApiTimeout,        kApiResultValue, kApiExpectedResult,
                                  kApiParameterValue, kApiDescription, kApiWindow};
// The fields that take a designator between "#".
constexpr int kDesignatorFields[] = {kApiResultValue, kApiExpectedResult, kApiParameterValue, kApiDescription};

// Membership test over a fixed array of control ids.
bool Contains(const int* first, const int* last, int control) {
    return std::find(first, last, control) != last;
}

}  // namespace

// The first line is the template name, the second the instruction, and each further line is a
// parameter split at its first '=', so "Path=a=b" gives name "Path" and value "a=b". An empty name
// gives an empty result with no fault. An unknown name keeps only that name, for the message.
ApiCommands ParseApiCommands(const std::string& commands) {
    ApiCommands parsed;
    std::string_view rest = commands;
    bool lastLine = false;
    const std::string name(SplitFirstLine(rest, lastLine));
    if (name.empty()) return parsed;
    CDovaTemplate* found = GetDovaTemplateList().FindTemplate(name);
    if (!found) {
        parsed.fault = kUnknownTemplate;
        parsed.unknownTemplate = name;
        return parsed;
    }
    parsed.instruction = SplitFirstLine(rest, lastLine);
    // A line break at the very end starts no parameter.
    while (!rest.empty()) {
        const std::string line(SplitFirstLine(rest, lastLine));
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            // Everything read so far is dropped, chosenTemplate stays null and only the fault
            // remains.
            parsed = {};
            parsed.fault = kParameterTextCorrupted;
            return parsed;
        }
        parsed.parameters.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    // Set only once the whole text has parsed, so a faulted result never names a template.
    parsed.chosenTemplate = found;
    return parsed;
}

std::string BuildApiCommands(const CDovaTemplate* chosenTemplate, const std::vector<ApiParameter>& parameters) {
    if (!chosenTemplate) return {};
    std::string commands = chosenTemplate->GetName() + kLineBreak + chosenTemplate->GetInstruction();
    for (const auto& [name, value] : parameters) commands += kLineBreak + name + "=" + value;
    return commands;
}

CStepApiEditorDlg::CStepApiEditorDlg(EditorHost& host, CApplicationKav& project)
    : EditorDialog(host, kResourceId), project_(project) {
    for (int edit : {kApiName, kApiTimeout, kApiPriority, kApiWindow, kApiCriticality, kApiTemplate, kApiInstruction,
                     kApiParameterName, kApiParameterValue, kApiDescription, kApiExpectedResult, kApiResultValue})
        AddControl(edit);
    AddControl(kApiPriorityLabel, "Priority");
    AddControl(kApiTemplateHelp, "Template Help:");
    AddControl(kApiParameterHelp, "Parameter Help:");
    AddControl(kApiBrowse, "Browse Designators");
    AddControl(kApiConditions, "Conditions...");
    AddControl(kApiActions, "Actions...");
    AddControl(kApiFields, "User-Defined Fields...");
    AddControl(kApiNewParameter, "New");
    AddControl(kApiDeleteParameter, "Delete");
    AddControl(kApiSetParameter, "Set");
    AddList(kApiParameters);
}

bool CStepApiEditorDlg::IsTaskStep() const {
    return step_->GetStepType() == kStepTask;
}

int CStepApiEditorDlg::EditApiStep(CStepKav* step, CTaskKav* task) {
    // Only task and test steps open; anything else returns 0 without showing a dialog. The result
    // is 1 only when the step was changed.
    if (!step || (step->GetStepType() != kStepTask && step->GetStepType() != kStepTest)) return 0;
    step_ = step;
    task_ = task;
    // Only a task step whose task is given and cannot be edited opens read-only; test steps never
    // do.
    readOnly_ = IsTaskStep() && task && !task->IsEditable(false);
    // lists_ holds the step's lists while the dialog runs, and MergeInto writes them back only
    // after OK.
    lists_.Take(*step);

    const int end = Host().RunModal(*this);
    // When the step is read-only or the dialog did not end with OK, the working lists are
    // discarded and the step is left untouched.
    if (readOnly_ || end != kIdOk) {
        lists_.Discard();
        return 0;
    }
    lists_.MergeInto(*step);
    Host().SetModified(LoadMessage(kUndoEditStep));
    return 1;
}

void CStepApiEditorDlg::OnInitDialog() {
    // Every control starts enabled, visible and writable, and the step-type and read-only rules
    // below then switch some of them off.
    for (const auto& [id, control] : Controls()) {
        Enable(id);
        Show(id);
        SetReadOnly(id, false);
    }
    SetText(kApiName, step_->GetName());
    SetText(kApiTimeout, std::to_string(step_->GetDelay()));
    SetText(kApiDescription, step_->GetDescription());
    SetText(kApiExpectedResult, step_->GetExpectedResult());
    SetText(kApiResultValue, step_->GetResultValue());
    window_ = step_->GetStartWindow();
    SetText(kApiWindow, window_ ? project_.GetObjectPathText(window_) : std::string());

    SetItems(kApiCriticality, kCriticalities);
    const int criticality = step_->GetCriticality();
    const bool known = criticality >= 0 && criticality < static_cast<int>(kCriticalities.size());
    // A code outside the list leaves the field blank, and WriteBack then keeps the step's
    // criticality.
    SetText(kApiCriticality, known ? kCriticalities[static_cast<size_t>(criticality)] : std::string());

    std::vector<std::string> templates;
    for (const CDovaTemplate* entry : GetDovaTemplateList()) templates.push_back(entry->GetName());
    std::stable_sort(templates.begin(), templates.end(),
                     [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    SetItems(kApiTemplate, templates);
    // The instruction comes from the chosen template, never from typing.
    SetReadOnly(kApiInstruction);

    EditList(kApiParameters).SetColumns({{"Name", 170}, {"Value", 450}});
    ParseCommands(step_->GetCommands());
    ChooseParameterRow(-1);

    const bool taskStep = IsTaskStep();
    // The cast is reached only for task steps; test steps hide the priority, conditions and
    // actions.
    SetText(kApiPriority, taskStep ? std::to_string(static_cast<const CTaskStep*>(step_)->GetPriority()) : "");
    for (int control : {kApiPriorityLabel, kApiPriority, kApiConditions, kApiActions}) Show(control, taskStep);
    SetTitle(LoadMessage(taskStep ? kTitleTaskStep : kTitleTestStep) + step_->GetName(), readOnly_);
    if (readOnly_) {
        for (int edit : {kApiName, kApiWindow, kApiParameterName, kApiParameterValue, kApiDescription, kApiResultValue,
                         kApiExpectedResult})
            SetReadOnly(edit);
        for (int control : {kApiTimeout, kApiCriticality, kApiPriority, kApiTemplate}) Enable(control, false);
        for (int control : {kApiBrowse, kApiNewParameter, kApiDeleteParameter, kApiSetParameter}) Show(control, false);
        SetDefaultButton(kIdOk);
        SetFocus(kIdOk);
    }
    // Browse Designators targets the window field until another browse target loses focus.
    lastField_ = kApiWindow;
}

void CStepApiEditorDlg::ParseCommands(const std::string& commands) {
    const ApiCommands parsed = ParseApiCommands(commands);
    template_ = parsed.chosenTemplate;
    // The raw text is kept even when parsing faults, so an untouched step writes back what it
    // held; RebuildCommands replaces it on the first parameter change.
    commands_ = commands;
    SetText(kApiInstruction, parsed.instruction);
    SetText(kApiTemplate, template_ ? template_->GetName() : std::string());
    SetText(kApiTemplateHelp, template_ ? template_->GetHelpText() : std::string());
    Enable(kApiNewParameter, template_ && template_->AllowsNewParameters());
    EditorList& rows = EditList(kApiParameters);
    rows.Clear();
    for (const auto& [name, value] : parsed.parameters) rows.AddRow({name, value}, nullptr);
    // On a fault the template and the list are empty, and a warning names the cause, including the
    // unknown name when there is one.
    if (parsed.fault == 0) return;
    if (parsed.fault == kUnknownTemplate) SetMessage(kUnknownTemplate, parsed.unknownTemplate);
    else SetMessage(parsed.fault);
    const int caption = parsed.fault == kUnknownTemplate ? kCaptionUnknownTemplate : kCaptionInvalidParameter;
    GetInteraction().ShowMessage(
        {GetGlobalMessageBuffer(), LoadMessage(caption), MessageButtons::Ok, MessageIcon::Warning});
}

void CStepApiEditorDlg::RebuildCommands() {
    std::vector<ApiParameter> parameters;
    const EditorList& rows = List(kApiParameters);
    // Each row gives its name and value in order, so the commands follow the list's order.
    for (int row = 0; row < rows.RowCount(); ++row) parameters.emplace_back(rows.RowTexts(row)[0], rows.RowTexts(row)[1]);
    commands_ = BuildApiCommands(template_, parameters);
}

void CStepApiEditorDlg::OnListRowChosen(int list, int row) {
    if (list == kApiParameters) ChooseParameterRow(row);
}

// A row of -1 clears the parameter fields and hands Enter back to OK.
void CStepApiEditorDlg::ChooseParameterRow(int row) {
    EditorList& rows = EditList(kApiParameters);
    if (row < 0) {
        rows.Highlight(-1);
        for (int field : {kApiParameterName, kApiParameterValue, kApiParameterHelp}) SetText(field, "");
        for (int control : {kApiDeleteParameter, kApiParameterName, kApiParameterValue, kApiSetParameter})
            Enable(control, false);
        SetFocus(kApiName);
        SetDefaultButton(kIdOk);
        return;
    }
    // Without a template, choosing a row changes nothing.
    if (!template_) return;
    rows.Highlight(row);
    const std::string& name = rows.RowTexts(row)[0];
    SetText(kApiParameterName, name);
    SetText(kApiParameterValue, rows.RowTexts(row)[1]);
    const CDovaParameter* parameter = template_->FindParameter(name);
    SetText(kApiParameterHelp, parameter ? parameter->GetHelpText() : std::string());
    // A parameter the template does not know, or an optional one, may be deleted or renamed. A
    // fixed-value parameter keeps its value locked and sends Enter to OK.
    const bool removable = !parameter || parameter->IsOptional();
    Enable(kApiDeleteParameter, removable);
    Enable(kApiParameterName, removable);
    const bool fixed = parameter && parameter->IsFixedValue();
    Enable(kApiParameterValue, !fixed);
    Enable(kApiSetParameter, !fixed);
    SetFocus(fixed ? kApiName : kApiParameterValue);
    // Otherwise Enter reaches OnOK, which first commits the value through SetParameter.
    SetDefaultButton(fixed ? kIdOk : static_cast<int>(kApiSetParameter));
}

// Picking a template replaces the commands with its name, its instruction and every parameter at
// its default value, then highlights the first row. A name that matches no template yields an
// empty text, which parses to an empty list without a fault.
void CStepApiEditorDlg::OnTemplateChosen() {
    const std::string chosen = GetText(kApiTemplate);
    const CDovaTemplate* entry = nullptr;
    for (const CDovaTemplate* candidate : GetDovaTemplateList())
        if (candidate->GetName() == chosen) entry = candidate;
    std::vector<ApiParameter> defaults;
    if (entry)
        for (const CDovaParameter* parameter : entry->GetParameters())
            defaults.emplace_back(parameter->GetName(), parameter->GetDefaultValue());
    ParseCommands(BuildApiCommands(entry, defaults));
    ChooseParameterRow(List(kApiParameters).RowCount() > 0 ? 0 : -1);
}

void CStepApiEditorDlg::OnNewParameter() {
    // With nothing highlighted, SetParameter treats the entry as a new row.
    EditList(kApiParameters).Highlight(-1);
    for (int field : {kApiParameterName, kApiParameterValue, kApiParameterHelp}) SetText(field, "");
    Enable(kApiDeleteParameter, false);
    for (int control : {kApiParameterName, kApiParameterValue, kApiSetParameter}) Enable(control);
    SetFocus(kApiParameterName);
    SetDefaultButton(kApiSetParameter);
}

bool CStepApiEditorDlg::SetParameter() {
    const std::string name = GetText(kApiParameterName);
    const std::string value = GetText(kApiParameterValue);
    if (name.empty()) return Refuse(kMissingParameterName, kCaptionMissingName, kApiParameterName);
    EditorList& rows = EditList(kApiParameters);
    const int row = rows.GetHighlighted();
    // A new row is refused when its name equals an existing one without regard to case.
    if (row < 0) {
        for (int other = 0; other < rows.RowCount(); ++other)
            if (EqualsNoCase(rows.RowTexts(other)[0], name))
                return Refuse(kDuplicateParameter, kCaptionInvalidName, kApiParameterName);
        rows.AddRow({name, value}, nullptr);
        ChooseParameterRow(-1);
    } else {
        rows.SetRowTexts(row, {name, value});
        // After an edit the next row is highlighted; after the last row, for example row 2 of 3,
        // the highlight clears.
        ChooseParameterRow(row + 1 < rows.RowCount() ? row + 1 : -1);
    }
    RebuildCommands();
    return true;
}

void CStepApiEditorDlg::OnDeleteParameter() {
    EditorList& rows = EditList(kApiParameters);
    const int row = rows.GetHighlighted();
    if (row < 0) return;
    const MessageRequest question{LoadMessage(kReallyDeleteParameter), LoadMessage(kCaptionDeleteParameter),
                                  MessageButtons::YesNo, MessageIcon::Warning, MessageAnswer::Yes};
    // Yes is the default answer, and only No keeps the row.
    if (GetInteraction().ShowMessage(question) == MessageAnswer::No) return;
    rows.RemoveRow(row);
    RebuildCommands();
    ChooseParameterRow(-1);
}

void CStepApiEditorDlg::OnBrowseDesignators() {
    // The window field takes the window browser's text as it is, while other fields take any
    // designator wrapped in "#".
    if (lastField_ == kApiWindow) {
        const std::string window = Host().SelectReference(kWindowReferences, nullptr, nullptr, nullptr);
        if (window.empty()) return;
        ReplaceSelection(kApiWindow, window);
        SetFocus(kApiWindow);
        return;
    }
    const std::string reference = Host().SelectReference(kAllReferences, task_, nullptr, nullptr);
    if (reference.empty()) return;
    // A designator has no place in the timeout: the browser runs, but nothing goes in.
    if (Contains(std::begin(kDesignatorFields), std::end(kDesignatorFields), lastField_))
        ReplaceSelection(lastField_, "#" + reference + "#");
    SetFocus(lastField_);
}

void CStepApiEditorDlg::OnKillFocusField(int control) {
    // Focus leaving any other control keeps the previous target.
    if (Contains(std::begin(kBrowseTargets), std::end(kBrowseTargets), control)) lastField_ = control;
}

void CStepApiEditorDlg::OnConditions() {
    lists_.EditConditions(Host(), project_, task_, readOnly_);
}

void CStepApiEditorDlg::OnActions() {
    lists_.EditActions(Host(), task_, readOnly_);
}

void CStepApiEditorDlg::OnUserDefinedFields() {
    lists_.EditFields(Host(), project_, readOnly_, GetText(kApiName));
}

bool CStepApiEditorDlg::OnCancel() {
    if (!lists_.AnyChanged()) return true;
    // Only changes made through Conditions, Actions or User-Defined Fields prompt the question.
    return AskYesNo(kReallyCancel, kCaptionCancel);
}

bool CStepApiEditorDlg::OnOK() {
    // A read-only dialog closes at once, and EditApiStep then discards everything.
    if (readOnly_) return true;
    // An unfinished parameter edit is committed first, and if it is refused the dialog stays open.
    if (GetDefaultButton() == kApiSetParameter && !SetParameter()) return false;
    // Checks stop at the first refusal, and WriteBack runs only after all of them pass, so a
    // refused OK leaves the step as it was.
    if (!CheckPriority() || !CheckName() || !CheckWindow() || !CheckTimeout()) return false;
    WriteBack();
    return true;
}

bool CStepApiEditorDlg::CheckPriority() {
    if (!IsTaskStep()) return true;
    const int priority = ParseLeadingInt(GetText(kApiPriority));
    if (priority < kMinPriority || priority > kMaxPriority)
        return Refuse(kInvalidPriority, kCaptionInvalidPriority, kApiPriority);
    return true;
}

bool CStepApiEditorDlg::CheckName() {
    const std::string name = GetText(kApiName);
    if (name.empty()) return Refuse(kMissingName, kCaptionMissingName, kApiName);
    // The global CheckName applies the length limit and the character rules, and its reason is
    // shown from the global message buffer.
    if (!::CheckName(name, {kMissingName, kNameTooLong, kMaxNameLength, kIllegalNameCharacter}))
        return RefuseWithText(GetGlobalMessageBuffer(), kCaptionInvalidName, kApiName);
    return true;
}

bool CStepApiEditorDlg::CheckWindow() {
    const std::string text = GetText(kApiWindow);
    // Cleared first, so an empty field removes the start window and a refused text leaves none.
    window_ = nullptr;
    if (text.empty()) return true;
    CKavroObj* named = ResolveDesignatorObject(text);
    if (!named || named->GetKind() != kKindWindow)
        return Refuse(kInvalidStartWindow, kCaptionInvalidStartWindow, kApiWindow);
    window_ = static_cast<CWindowKav*>(named);
    return true;
}

bool CStepApiEditorDlg::CheckTimeout() {
    // A test step needs a template before its timeout is checked, while a task step may have none.
    if (!IsTaskStep() && !template_) return Refuse(kMissingTemplate, kCaptionMissingTemplate, kApiTemplate);
    const std::string text = GetText(kApiTimeout);
    const int timeout = ParseLeadingInt(text);
    // A result of 0 passes only when the text is exactly "0"; any other text that parses to 0 is
    // refused, as are values above 3600000.
    if (timeout < 0 || timeout > kMaxTimeout || (timeout == 0 && text != "0"))
        return Refuse(kInvalidTimeout, kCaptionInvalidTimeout, kApiTimeout);
    return true;
}

void CStepApiEditorDlg::WriteBack() {
    step_->SetName(GetText(kApiName));
    step_->SetDelay(ParseLeadingInt(GetText(kApiTimeout)));
    const auto chosen = std::find(kCriticalities.begin(), kCriticalities.end(), GetText(kApiCriticality));
    // Criticality text that matches no entry leaves the step's value as it was.
    if (chosen != kCriticalities.end()) step_->SetCriticality(static_cast<int>(chosen - kCriticalities.begin()));
    step_->SetCommands(commands_);
    step_->SetDescription(GetText(kApiDescription));
    step_->SetResultValue(GetText(kApiResultValue));
    step_->SetExpectedResult(GetText(kApiExpectedResult));
    step_->SetStartWindow(window_);
    // The start window and the destination window both take the checked window.
    step_->SetDestWindow(window_);
    if (!IsTaskStep()) return;
    static_cast<CTaskStep*>(step_)->SetPriority(ParseLeadingInt(GetText(kApiPriority)));
    // Only task steps get a priority and the update of window references in test cases.
    project_.UpdateWindowReferencesInTestCases(step_);
}
