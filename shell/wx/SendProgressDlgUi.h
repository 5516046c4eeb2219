#pragma once
// The progress window over the close's wait for VORNAK, the toolkit's own as every long run of
// the program shows: text, bar and Stop. While it is open the program's other windows take no
// input; each refresh repaints and handles what the user did, and what the user did elsewhere is
// dropped before the other windows take input again.
#include <memory>

#include <wx/progdlg.h>

#include "shell/SendProgressDlg.h"

class CSendProgressDlgUi : public SendProgressWindow {
public:
    CSendProgressDlgUi(CSendProgressDlg& dialog, wxWindow* parent);
    ~CSendProgressDlgUi() override;

    void Refresh() override;
    wxProgressDialog& Window() { return *window_; }

private:
    CSendProgressDlg& dialog_;
    std::unique_ptr<wxProgressDialog> window_;
};
