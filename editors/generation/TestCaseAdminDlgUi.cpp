/*
 * Builds the window of the test case admin dialog. A heading sits above a list that widens to fit
 * its columns, with View and Cancel at the bottom right, and View is forwarded to the dialog's
 * OnView.
 */
#include "editors/generation/TestCaseAdminDlgUi.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

TestCaseAdminDlgUi::TestCaseAdminDlgUi(TestCaseAdminDlgControls& dialog, wxWindow* parent)
    : EditorDialogUi(dialog, parent) {
    auto* heading = new wxStaticText(this, kAdminHeading, wxEmptyString);
    // 330 by 150 dialog units, converted so the list scales with the dialog font.
    wxListView* list = MakeList(kAdminList, ConvertDialogToPixels(wxSize(330, 150)), ListWidth::FitsColumns);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(MakeButton(kAdminView), wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(MakeButton(kIdCancel));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(heading, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 6));
    top->Add(list, wxSizerFlags(1).Expand().Border(wxALL, 6));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
    SetSizerAndFit(top);

    // The lambda holds the dialog by reference, so the dialog must outlive this window.
    BindButton(kAdminView, [&dialog] { dialog.OnView(); });
}
