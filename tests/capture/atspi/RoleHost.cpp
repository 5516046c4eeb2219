// A program under capture with controls whose roles on the accessibility bus the capture maps: a
// password field and a notebook, whose second page GTK does not draw.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

class RoleHostApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Role Host");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD));
        auto* notebook = new wxNotebook(frame, wxID_ANY);
        notebook->AddPage(new wxButton(notebook, wxID_ANY, "Shown"), "First");
        notebook->AddPage(new wxButton(notebook, wxID_ANY, "Not drawn"), "Second");
        sizer->Add(notebook, 1, wxEXPAND);
        frame->SetSizerAndFit(sizer);
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(RoleHostApp);
