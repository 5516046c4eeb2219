/*
 * Shows a CMessageLogDlg as a dialog. The list starts with the log's existing lines and then takes
 * each new line through a listener while the logic runs. ShowLog shows the dialog modeless and
 * disables the other windows and its own buttons while Run works. Afterwards, unless the logic
 * closes itself, it runs the dialog modally, and it returns the logic's result. Closing, OK and
 * Cancel are refused while the logic says it cannot close.
 */
#include "shell/wx/MessageLogDlgUi.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "shell/Help.h"
#include "shell/wx/ToolkitCalls.h"

CMessageLogDlgUi::CMessageLogDlgUi(wxWindow* parent, CMessageLogDlg& logic)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(logic.GetTitle()), wxDefaultPosition, wxSize(560, 360),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      logic_(logic) {
    list_ = new wxListBox(this, kListId, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL);
    // A line cut at the right edge is seen to go on.
    KeepScrollBarsInSight(*list_);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kSaveLogId, "&Save Log File"), 0, wxRIGHT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "OK"));
    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(list_, 1, wxEXPAND | wxALL, 8);
    layout->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(layout);

    for (const std::string& line : logic_.Log().Lines()) list_->Append(wxString::FromUTF8(line));
    // The listener captures this dialog, so the destructor clears it before the dialog goes.
    logic_.Log().SetLineListener([this](const std::string& line) { AddLine(line); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { logic_.SaveLog(); }, kSaveLogId);
    Bind(wxEVT_BUTTON, &CMessageLogDlgUi::OnCancel, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CMessageLogDlgUi::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CMessageLogDlgUi::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CMessageLogDlgUi::OnCharHook, this);
}

CMessageLogDlgUi::~CMessageLogDlgUi() { logic_.Log().SetLineListener(nullptr); }

void CMessageLogDlgUi::AddLine(const std::string& line) {
    list_->Append(wxString::FromUTF8(line));
    // Each new line is selected and painted at once, because Run keeps the event loop from
    // painting.
    list_->SetSelection(list_->GetCount() - 1);
    PaintNow(*list_);
}

void CMessageLogDlgUi::EnableButtons(bool enabled) {
    FindWindow(kSaveLogId)->Enable(enabled);
    FindWindow(wxID_OK)->Enable(enabled);
}

void CMessageLogDlgUi::OnClose(wxCloseEvent& event) {
    // A close that cannot be vetoed goes ahead even while the logic says it cannot close.
    if (!logic_.CanClose() && event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}

void CMessageLogDlgUi::OnCancel(wxCommandEvent& event) {
    if (!logic_.CanClose()) return;
    // OK and Cancel end a modal run with their own id, or hide the modeless dialog.
    if (IsModal()) EndModal(event.GetId());
    else Hide();
}

void CMessageLogDlgUi::OnCharHook(wxKeyEvent& event) {
    // F1 without Shift opens this log's help and is not passed on.
    if (event.GetKeyCode() == WXK_F1 && !event.ShiftDown()) {
        ShowHelp(logic_.GetHelpContext());
        return;
    }
    event.Skip();
}

int CMessageLogDlgUi::ShowLog(wxWindow* parent, CMessageLogDlg& logic) {
    CMessageLogDlgUi dialog(parent, logic);
    dialog.Show();
    PaintNow(dialog);
    {
        // Other windows take no input during Run. The scope ends the disabling and the busy cursor
        // before the modal run begins.
        wxWindowDisabler others(&dialog);
        wxBusyCursor wait;
        dialog.EnableButtons(false);
        logic.Run();
        dialog.EnableButtons(true);
    }
    // The result is the logic's own, not the modal return code.
    if (!logic.ClosesItself()) dialog.ShowModal();
    return logic.GetResult();
}
