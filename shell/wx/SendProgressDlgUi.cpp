#include "shell/wx/SendProgressDlgUi.h"

#include <wx/evtloop.h>

namespace {

wxString ToWx(const std::string& text) { return wxString::FromUTF8(text); }

// Input the program's windows got while they were disabled: handled now, as they take none.
void DropWaitingInput() {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
}

}  // namespace

CSendProgressDlgUi::CSendProgressDlgUi(CSendProgressDlg& dialog, wxWindow* parent)
    : dialog_(dialog),
      window_(std::make_unique<wxProgressDialog>(ToWx(dialog.GetTitle()), ToWx(dialog.GetText()),
                                                 dialog.GetRange(), parent,
                                                 wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE)) {
    if (wxWindow* stop = window_->FindWindow(wxID_CANCEL)) stop->SetLabel(CSendProgressDlg::kStopLabel);
}

CSendProgressDlgUi::~CSendProgressDlgUi() {
    DropWaitingInput();
    window_.reset();
}

void CSendProgressDlgUi::Refresh() {
    if (window_->GetRange() != dialog_.GetRange()) window_->SetRange(dialog_.GetRange());
    // The window yields to the user here: Stop, repainting, and input elsewhere dropped.
    if (!window_->Update(dialog_.GetPosition(), ToWx(dialog_.GetText()))) dialog_.OnStop();
}
