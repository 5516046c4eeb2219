// A program under capture that shows a local web page in a browser view: the page given, or the
// spy's test page.
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/webview.h>

class WebHostApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Web Host", wxPoint(0, 0), wxSize(800, 600));
        const wxString page = argc > 1 ? argv[1] : wxString(KAVRO_WEB_PAGE);
        auto* view = wxWebView::New(frame, wxID_ANY, wxFileName::FileNameToURL(wxFileName(page)));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(WebHostApp);
