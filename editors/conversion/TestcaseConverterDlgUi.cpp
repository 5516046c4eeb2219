/*
 * Builds the layout of the test case conversion dialog from toolkit controls that carry the
 * dialog's own ids, then binds the few controls that must react at once. No control gets its value
 * here. The EditorDialogUi base writes texts, checks, choices and labels from the dialog state
 * when the window opens and after each handler. That is why several labels and the options box are
 * created with empty text.
 */
#include "editors/conversion/TestcaseConverterDlgUi.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// A label above an edit with its Browse button (or none) beside it.
void AddPathRow(wxWindow* window, wxSizer* sizer, const char* label, wxTextCtrl* edit, wxButton* browse) {
    // The label sits above the row with a small gap. The row spans the sizer, and the edit
    // (proportion 1) takes whatever width the button leaves.
    sizer->Add(new wxStaticText(window, wxID_ANY, label), wxSizerFlags().Border(wxTOP, 4));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(edit, wxSizerFlags(1).CenterVertical());
    if (browse) row->Add(browse, wxSizerFlags().Border(wxLEFT, 6));
    sizer->Add(row, wxSizerFlags().Expand());
}

}  // namespace

TestcaseConverterDlgUi::TestcaseConverterDlgUi(TestcaseConverterDlgControls& dialog, wxWindow* parent)
    : EditorDialogUi(dialog, parent) {
    // Dialog units scale with the dialog font, so the wide edits keep their proportion. Width 220,
    // height -1 keeps the default height.
    const wxSize pathSize = ConvertDialogToPixels(wxSize(220, -1));
    auto* scope = new wxStaticBoxSizer(wxVERTICAL, this, "Convert Test Cases");
    // Only the first button starts a group, so the two scope buttons exclude each other.
    scope->Add(MakeRadioButton(kTccScopeElement, true));
    scope->Add(MakeRadioButton(kTccScopeProject));

    auto* format = new wxStaticBoxSizer(wxVERTICAL, this, "Output Format");
    format->Add(new wxChoice(this, kTccFormat), wxSizerFlags().Expand());

    auto* options = new wxStaticBoxSizer(new wxStaticBox(this, kTccOptionsGroup, wxEmptyString), wxVERTICAL);
    // Two columns, each label followed by its control. The spacer added below fills the label
    // column, so the wait checkbox lines up under the timeout edit.
    auto* optionFields = new wxFlexGridSizer(2, wxSize(8, 4));
    optionFields->Add(new wxStaticText(this, kTccTimeoutLabel, wxEmptyString), wxSizerFlags().CenterVertical());
    optionFields->Add(new wxTextCtrl(this, kTccTimeout));
    optionFields->AddSpacer(0);
    optionFields->Add(MakeCheckBox(kTccOptimizeWait));
    optionFields->Add(new wxStaticText(this, kTccKeyboardLabel, wxEmptyString), wxSizerFlags().CenterVertical());
    optionFields->Add(new wxChoice(this, kTccKeyboard));
    optionFields->Add(new wxStaticText(this, kTccExtraVariablesLabel, wxEmptyString), wxSizerFlags().CenterVertical());
    optionFields->Add(new wxTextCtrl(this, kTccExtraVariables, wxEmptyString, wxDefaultPosition, pathSize));
    options->Add(optionFields);
    options->Add(MakeCheckBox(kTccShowUft));
    options->Add(MakeCheckBox(kTccLeaveUftOpen));

    auto* output = new wxBoxSizer(wxVERTICAL);
    AddPathRow(this, output, "Test Script Directory",
               new wxTextCtrl(this, kTccOutputPath, wxEmptyString, wxDefaultPosition, pathSize),
               MakeButton(kTccBrowseOutput));

    auto* start = new wxStaticBoxSizer(wxVERTICAL, this, "Start Options");
    AddPathRow(this, start, "URL of Start Page", new wxTextCtrl(this, kTccStartPage), nullptr);
    start->Add(MakeCheckBox(kTccWebTest), wxSizerFlags().Border(wxTOP, 4));
    AddPathRow(this, start, "Root Directory (Optional Prefix for other Paths)", new wxTextCtrl(this, kTccRootFolder),
               MakeButton(kTccBrowseRoot));
    AddPathRow(this, start, "Path to Application's Executable", new wxTextCtrl(this, kTccExePath),
               MakeButton(kTccBrowseExe));
    AddPathRow(this, start, "Working Directory of Executable", new wxTextCtrl(this, kTccWorkingFolder),
               MakeButton(kTccBrowseWorking));
    AddPathRow(this, start, "Command Line Parameters", new wxTextCtrl(this, kTccParameters), nullptr);

    auto* top = new wxBoxSizer(wxVERTICAL);
    // Every block spans the dialog's width with 6-pixel margins at the sides and top. The button
    // row also gets a bottom margin, which closes off the last block.
    for (wxSizer* part : std::initializer_list<wxSizer*>{scope, format, options, output, start})
        top->Add(part, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 6));
    top->Add(MakeOkCancelRow(), wxSizerFlags().Expand().Border(wxALL, 6));
    SetSizerAndFit(top);
    FitToShownControls();

    // Each handler runs through the base's Forward. All controls are read into the dialog first
    // and its state is applied afterwards, so a handler sees current values and its changes show
    // at once.
    BindChoice(kTccFormat, [&dialog] { dialog.OnSelchangeOutputFormat(); });
    BindCheck(kTccWebTest, [&dialog] { dialog.OnWebTest(); });
    BindCheck(kTccShowUft, [&dialog] { dialog.OnShowUftWindow(); });
    BindButton(kTccBrowseOutput, [&dialog] { dialog.OnBrowseScriptDir(); });
    BindButton(kTccBrowseRoot, [&dialog] { dialog.OnBrowseRootDir(); });
    BindButton(kTccBrowseExe, [&dialog] { dialog.OnBrowseExecutable(); });
    BindButton(kTccBrowseWorking, [&dialog] { dialog.OnBrowseWorkingDir(); });
}
